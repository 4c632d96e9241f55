#include "Collection/CollectionTipUtil.h"

CollectionTipUtil::~CollectionTipUtil() = default;

void CollectionTipUtil::onCollectionItemStatusChanged(long id, int type, bool flag)
{
    if (flag)
        showCollectionGetAnimation(id, static_cast<CollectionType>(type), nullptr);
}

void CollectionTipUtil::showCollectionGetAnimation(long, CollectionType, std::function<void()>) {}
void CollectionTipUtil::onCongratulateEvent(engine::Ref*) {}
void CollectionTipUtil::onStandby() {}
void CollectionTipUtil::onDrain() {}

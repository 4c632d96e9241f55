/*
 * Sets up the dressing room in a fixed order and turns a tap on the grid into clothes on the
 * model. The subclass supplies the model, the grid and the adapter through the init steps. On a
 * tap the adapter gives the item, DressUtils changes the model, SuitDataManager records the item
 * as viewed and DressDataManager stores it as worn; the adapter then updates the mark and the
 * badge. The adapter's remembered position decides between wearing one item and acting on its
 * whole suit.
 */
#include "DressUp/DressLayer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "Collection/CollectionItemPage.h"
#include "DressUp/DressAdapter.h"
#include "DressUp/DressDataManager.h"
#include "DressUp/DressUtils.h"
#include "GameData/SuitComponent.h"
#include "GameData/SuitDataManager.h"
#include "VimbaFramework/LayerBase/View/GridView.h"
#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonModel.h"

const char* const DressLayer::kItemVoices[] = {
    "sound/voice/Narrator_010.mp3", "sound/voice/Narrator_011.mp3", "sound/voice/Narrator_012.mp3",
    "sound/voice/VO_011.mp3",       "sound/voice/VO_012.mp3",       "sound/voice/VO_023.mp3",
    "sound/voice/VO_028.mp3",
};
const char* const DressLayer::kSuitVoices[] = {
    "sound/voice/VO_019.mp3", "sound/voice/VO_020.mp3", "sound/voice/VO_021.mp3",
    "sound/voice/VO_024.mp3", "sound/voice/VO_025.mp3", "sound/voice/VO_027.mp3",
};

namespace {

// One voice of the list: the list shuffled with the C library's generator,
// its first entry played.
template <std::size_t N>
void playOneOf(const char* const (&voices)[N]) {
    // Shuffles a copy, so the shared voice list keeps its order. For six voices i runs from 5 down
    // to 1, and each entry is swapped with one at 0 to i.
    std::vector<const char*> list(voices, voices + N);
    for (std::size_t i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[static_cast<std::size_t>(std::rand()) % (i + 1)]);
    TQAudioUtil::getInstance()->playEffect(list.front(), false);
}

// The path has no file ending: with the default root, "shoes" and 12 give "dress/shoes/12".
std::string picturePath(DressAdapter* adapter, const std::string& category, long id) {
    return adapter->getDressRootPath() + "/" + category + "/" + std::to_string(id);
}

} // namespace

// Gives back the reference the subclass took when it retained the adapter.
DressLayer::~DressLayer() {
    if (_adapter) _adapter->release();
}

// The layout comes first because the later steps may look up nodes in it, and the model must exist
// before replaceModel can dress it. The steps are virtual, so this has to run after construction,
// not from a constructor.
bool DressLayer::initWithCSBFile(const std::string& layoutFile) {
    if (!StudioLayer::initWithCSBFile(layoutFile)) return false;
    initModel();
    replaceModel();
    initGridAndAdapter();
    return true;
}

// Position 0 means no mark for a category opened for the first time; one seen before keeps its
// remembered position.
void DressLayer::changeGridData(const std::string& type) {
    if (!_adapter) {
        ENGINE_ASSERT(false, "数据适配器Apdapter未初始化");
        return;
    }
    _adapter->setDataType(type, 0);
}

void DressLayer::itemClick(GridView*, long index) {
    SuitComponent* item = _adapter ? _adapter->getComponentByIndex(static_cast<int>(index)) : nullptr;
    if (_model && item) {
        SuitDataManager* suits = SuitDataManager::getInstance();
        DressDataManager* outfits = DressDataManager::getInstance();
        // A first tap on item 4 finds another position remembered, wears the item and stores 4. A
        // second tap finds 4 and goes on to the suit.
        if (index == _adapter->getCurrentChooseIndex()) {
            TQAudioUtil::getInstance()->playEffect(kSuitSound, false);
            const long suit = item->get_suit_id();
            if (!suits->isSuitUnlocked(suit)) {
                // Bought on the page or not: the grid is rebuilt (items bought
                // there appear) and the tapped place is marked again. The page
                // is a child of this layer, so the layer outlives its callback.
                DressLayer* self = this;
                CollectionItemPage::showCollectionItemPage(
                    this, COLLECTION_SUIT, suit,
                    [self, index]() {
                        self->updateTypeGuideNode();
                        if (self->_gridView) self->_gridView->refresh();
                        // Has to follow the refresh, which replaces the nodes that carried the
                        // earlier mark.
                        if (self->_adapter) self->_adapter->setChoose(index, "");
                    },
                    kDetailPageZOrder, true);
            } else {
                // Collects the parts by category for a single save. Should two parts share a
                // category, the later one wins both on the model and in the file.
                std::map<std::string, long> worn;
                for (SuitComponent* part : suits->getSuitComponentsByID(suit)) {
                    if (!part) continue;
                    DressUtils::changeClothesWithSpine(
                        _model, part->get_type(), picturePath(_adapter, part->get_type(), part->get_id()),
                        true);
                    worn[part->get_type()] = part->get_id();
                    suits->setComponentViewed(part->get_id(), true);
                    _adapter->refreshItemAtIndex(index);
                }
                // The whole suit in one rewrite of the outfit file.
                if (!worn.empty()) outfits->saveUserLatestDressData(worn);
                playOneOf(kSuitVoices);
            }
        } else {
            playOneOf(kItemVoices);
            const std::string category = _adapter->getType();
            DressUtils::changeClothesWithSpine(_model, category,
                                               picturePath(_adapter, category, item->get_id()), true);
            // Viewed is recorded before refreshItemAtIndex below, which takes the badge off only
            // for a viewed item.
            suits->setComponentViewed(item->get_id(), true);
            outfits->saveUserLatestDressData(item->get_type(), item->get_id());
            _adapter->setChoose(index, "");
            _adapter->refreshItemAtIndex(index);
        }
    }
    // Runs after the clothes have changed, when the pictures they replaced may no longer be in
    // use.
    engine::TextureCache::instance().removeUnused();
}

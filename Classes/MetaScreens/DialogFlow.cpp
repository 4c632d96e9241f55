#include "MetaScreens/DialogFlow.h"

#include "VimbaFramework/Util/TQAudioUtil.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/WidgetKinds.h"

namespace metascreens {

void playInWithPopSound(engine::Timeline* timeline)
{
    if (timeline)
        timeline->play("in", false);
    TQAudioUtil::getInstance()->playEffect("sound/ui/bt_pop.mp3", false);
}

engine::Button* endedPress(engine::Ref* sender, int type, bool closing)
{
    if (type != engine::kTouchEnded || closing)
        return nullptr;
    return dynamic_cast<engine::Button*>(sender);
}

bool playOutThen(engine::Timeline* timeline, std::function<void()> finish)
{
    if (!timeline || !timeline->hasAnimation("out")) {
        if (finish)
            finish();
        return false;
    }
    timeline->setLastFrameCallback([timeline, finish] {
        timeline->clearLastFrameCallback();
        if (finish)
            finish();
    });
    timeline->play("out", false);
    return true;
}

bool playOutAndRemove(engine::Node* layer, engine::Timeline* timeline)
{
    return playOutThen(timeline, [layer] { layer->removeFromParent(true); });
}

} // namespace metascreens

#include "MetaScreens/ClosingAnimation.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace metascreens {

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

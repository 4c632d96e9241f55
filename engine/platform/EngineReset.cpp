#include "engine/platform/EngineReset.h"

#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

void resetAll() {
    // The scenes go first: their nodes may hold textures and observe notifications.
    Director::instance().reset();
    TextureCache::instance().removeAll();
    Notifications::instance().removeEverything();
    AudioPlayer::instance().reset();
    Settings::instance().unload();
}

} // namespace engine

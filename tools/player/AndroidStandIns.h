// The Android side for the player's --android: the Java stand-ins of
// android/ hosted in a Java VM, as the bridge tests host them. Sessions set
// their answers (remote switches and integers, video availability) and make
// them deliver rewarded results; every call the game makes to them is told.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace player {

class AndroidStandIns {
public:
    // Starts the VM and registers the stand-ins, with `storage` as the
    // device's external storage (where the gallery saves go); null (after a
    // message) when this player was built without them or they do not register.
    static std::unique_ptr<AndroidStandIns> start(const std::string& storage);
    virtual ~AndroidStandIns() = default;

    // The calls received since the last time asked: "ads showNative(80, 480, 485, 260, loading)".
    virtual std::vector<std::string> newCalls() = 0;
    // remote switch KEY on|off, remote int KEY N, video PLACEMENT on|off,
    // reward PLACEMENT earned|not, share RESULT; false with the reason when malformed.
    virtual bool command(const std::vector<std::string>& words, std::string& error) = 0;
};

} // namespace player

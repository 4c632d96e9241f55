#include "AndroidStandIns.h"

#include <cstdio>
#include <cstdlib>

#include "JvmSupport.h"
#include "engine/scene/Director.h"

namespace player {

namespace {

// The stand-ins the game talks to, with the short names calls are told by.
struct Side {
    const char* label;
    const char* className;
};
// Their places in kSides (and in JavaSide's list of stand-ins).
enum SideIndex { kAds, kRemote, kSystem, kAnalytics, kShare };
const Side kSides[] = {
    {"ads", "com.zorvik.library.tolm.ads.ZVAdsManager"},
    {"remote", "com.zorvik.library.tolm.ZVTolm"},
    {"system", "com.common.android.systemfunction.TQSystemFunction"},
    {"analytics", "com.zorvik.library.analyticssdk.TQAnalytics"},
    {"share", "com.common.android.social_network.SocialNetworkCenter"},
};

class JavaSide : public AndroidStandIns {
public:
    bool registerAll(const std::string& storage) {
        for (const Side& side : kSides) {
            stands_.emplace_back(side.className);
            if (!stands_.back().registerSelf()) {
                std::fprintf(stderr, "player: the stand-in %s did not register\n", side.className);
                return false;
            }
            // Calls recorded up to here are dropped, so the count of told calls can start at zero.
            stands_.back().clearCalls();
            told_.push_back(0);
        }
        stands_[kSystem].answerString("getSdCardPath", storage.c_str());
        return true;
    }

    std::vector<std::string> newCalls() override {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < stands_.size(); ++i) {
            const std::vector<std::string> calls = stands_[i].calls();
            // With 3 calls told and 5 recorded, this hands over indices 3 and 4, and the count
            // then becomes 5.
            for (std::size_t k = told_[i]; k < calls.size(); ++k) {
                std::string call = calls[k];
                // Searching from the end keeps an '@' that belongs to an argument; just the last
                // one and what follows it is cut.
                const std::size_t at = call.rfind('@'); // the calling thread
                if (at != std::string::npos) call.erase(at);
                out.push_back(std::string(kSides[i].label) + " " + call);
            }
            told_[i] = calls.size();
        }
        return out;
    }

    bool command(const std::vector<std::string>& w, std::string& error) override {
        bridge_test::StandIn& ads = stands_[kAds];
        bridge_test::StandIn& remote = stands_[kRemote];
        // The return tells whether the word is known, and the meaning goes into value, so "off"
        // returns true with value false.
        auto onOff = [&](const std::string& word, bool& value) {
            value = word == "on" || word == "earned";
            return value || word == "off" || word == "not";
        };
        bool flag = false;
        if (w[0] == "remote" && w.size() == 4 && w[1] == "switch" && onOff(w[3], flag) && w[3].size() <= 3) {
            remote.answerBool("getSwitchState:" + w[2], flag);
            return true;
        }
        if (w[0] == "remote" && w.size() == 3 && w[1] == "rating" && onOff(w[2], flag) && w[2].size() <= 3) {
            remote.answerBool("showRatingentrance", flag);
            return true;
        }
        if (w[0] == "remote" && w.size() == 4 && w[1] == "int") {
            char* end = nullptr;
            const long value = std::strtol(w[3].c_str(), &end, 10);
            // strtol stops at the first character it cannot use: "12x" leaves end on the 'x' and
            // falls through to the usage message at the bottom.
            if (*end == '\0' && !w[3].empty()) {
                remote.answerInt("getRemoteConfigInt:" + w[2], static_cast<int>(value));
                return true;
            }
        }
        if (w[0] == "video" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
            ads.answerBool("isRewardAdsAvailable:" + w[1], w[2] == "on");
            ads.answerBool("showRewardedAds", w[2] == "on");
            return true;
        }
        if (w[0] == "reward" && w.size() == 3 && (w[2] == "earned" || w[2] == "not")) {
            bridge_test::JavaText placement(w[1].c_str());
            // The last argument is true for "not" and false for "earned", the reverse of how the
            // session words read.
            ads.deliver("sendRewarded", "(Ljava/lang/String;IZ)V", placement.get(), 1,
                        static_cast<jboolean>(w[2] == "not"));
            // The result reaches the game on the engine thread at the next frame.
            return true;
        }
        if (w[0] == "share" && w.size() == 2) {
            char* end = nullptr;
            const long value = std::strtol(w[1].c_str(), &end, 10);
            if (*end == '\0' && !w[1].empty()) {
                // From the share sheet's own thread, as the Android side reports it.
                stands_[kShare].deliver("sendResult", "(I)V", static_cast<jint>(value));
                return true;
            }
        }
        error = "expected: remote switch KEY on|off | remote rating on|off | remote int KEY N | "
                "video PLACEMENT on|off | "
                "reward PLACEMENT earned|not | share RESULT";
        return false;
    }

private:
    std::vector<bridge_test::StandIn> stands_;
    std::vector<std::size_t> told_;
};

} // namespace

std::unique_ptr<AndroidStandIns> AndroidStandIns::start(const std::string& storage) {
    if (!bridge_test::jvm()) {
        std::fprintf(stderr, "player: the Java VM did not start\n");
        return nullptr;
    }
    auto side = std::make_unique<JavaSide>();
    if (!side->registerAll(storage)) return nullptr;
    return side;
}

} // namespace player

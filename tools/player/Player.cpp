#include "Player.h"

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "AndroidStandIns.h"
#include "AppShell/GameApplication.h"
#include "DressUp/DressDataManager.h"
#include "Floriculture/GroundNode.h"
#include "GameData/OwedRewards.h"
#include "GameData/SeedInfoManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "VimbaFramework/LayerBase/StudioLayer.h"
#include "VimbaFramework/Util/CSVParse.h"
#include "VimbaFramework/Util/DBUtil.h"
#include "Window.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TextEntry.h"

namespace player {

namespace {

// The walk without a session: logo, title, play, loading, garden.
const char* const kBuiltInWalk[] = {
    "wait scene DefaultScene 2s",
    "seconds 1.3",
    "shot logo.png",
    "wait scene HomeScene 5s",
    "seconds 1",
    "shot title.png",
    "tap btn_play",
    "wait scene LoadingScene 3s",
    "seconds 0.6",
    "shot loading.png",
    "wait scene garden 6s",
    "seconds 0.5",
    "shot garden.png",
};

// The failure message of "wait" spells this default out as "10s", so the two have to be changed
// together.
constexpr double kDefaultWaitSeconds = 10;
// Sessions including sessions, at most this deep.
constexpr std::size_t kMaxIncludeDepth = 8;

// The buffer from __cxa_demangle is allocated with malloc and belongs to the caller, hence the
// free, which accepts null too. A name that cannot be demangled is returned as it came.
std::string demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : name;
    std::free(readable);
    return out;
}

bool visibleWithAncestors(const engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

// Children in drawing order: by z-order, then as added.
std::vector<engine::Node*> drawOrder(engine::Node* node) {
    // Sorts a copy, so the scene keeps its own child order. The sort has to be stable: children of
    // equal z-order must stay in the order they were added.
    std::vector<engine::Node*> children(node->children().begin(), node->children().end());
    std::stable_sort(children.begin(), children.end(),
                     [](engine::Node* a, engine::Node* b) { return a->localZOrder() < b->localZOrder(); });
    return children;
}

// Walks in drawing order and lets later matches replace earlier ones, so the result is the match
// drawn last among those walked. With two nodes named "btn_ok", one on the screen and one on a
// popup above it, the popup's is found. A hidden node ends the walk for its whole subtree.
void collect(engine::Node* node, const std::string& name, engine::Node*& last) {
    if (!node->isVisible()) return;
    if (node->name() == name) last = node;
    for (engine::Node* child : drawOrder(node)) collect(child, name, last);
}

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->contentSize();
    // The middle is taken in the node's own space and then converted, so the position, scale and
    // rotation of its ancestors are counted in.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Named buttons whose centre is on the screen (pages scrolled away are not).
void collectButtons(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) return;
    if (dynamic_cast<engine::Button*>(node) && !node->name().empty()) {
        const engine::Vec2 at = centreOf(node);
        const engine::Vec2 origin = engine::Director::instance().visibleOrigin();
        const engine::Size size = engine::Director::instance().visibleSize();
        // Points exactly on the edge count as on the screen. A button that fails this test still
        // has its children visited below, since they may lie elsewhere.
        if (at.x >= origin.x && at.y >= origin.y && at.x <= origin.x + size.width &&
            at.y <= origin.y + size.height)
            out.push_back(node);
    }
    for (engine::Node* child : drawOrder(node)) collectButtons(child, out);
}

// The front-most edit box being edited or text entry attached to the keyboard.
void collectFocus(engine::Node* node, engine::Node*& last) {
    if (!node->isVisible()) return;
    if (auto* box = dynamic_cast<engine::EditBox*>(node); box && box->isEditing()) last = node;
    if (auto* entry = dynamic_cast<engine::TextEntry*>(node); entry && entry->isAttached()) last = node;
    for (engine::Node* child : drawOrder(node)) collectFocus(child, last);
}

engine::Node* focused() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    engine::Node* last = nullptr;
    // During a transition nothing counts as focused, so typing then fails instead of reaching a
    // scene that is on its way in or out.
    if (scene && !dynamic_cast<engine::TransitionScene*>(scene)) collectFocus(scene, last);
    return last;
}

std::string focusedText() {
    engine::Node* node = focused();
    // A null node passes through both casts as null, so having no focus gives the empty string,
    // the same as an empty box.
    if (auto* box = dynamic_cast<engine::EditBox*>(node)) return box->text();
    if (auto* entry = dynamic_cast<engine::TextEntry*>(node)) return entry->text();
    return "";
}

// The box a node's content covers on the screen.
void worldBox(engine::Node* node, float& x0, float& y0, float& x1, float& y1) {
    const engine::Size box = node->contentSize();
    // All four corners are converted because a rotated or mirrored node can have its extremes at
    // any of them. The result is the upright rectangle around them, which for a rotated node is
    // larger than the node itself.
    const engine::Vec2 corners[4] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                     node->convertToWorldSpace(engine::Vec2(box.width, 0)),
                                     node->convertToWorldSpace(engine::Vec2(0, box.height)),
                                     node->convertToWorldSpace(engine::Vec2(box.width, box.height))};
    x0 = x1 = corners[0].x;
    y0 = y1 = corners[0].y;
    for (const engine::Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
}

// Every visible named button or check box (a tab, a fold box), wherever it lies.
void collectAllButtons(engine::Node* node, std::vector<engine::Node*>& out) {
    // Unlike collectButtons(), this keeps buttons that lie off the screen and takes in check
    // boxes, because the onscreen check has to judge positions itself.
    if (!node->isVisible()) return;
    if ((dynamic_cast<engine::Button*>(node) || dynamic_cast<engine::CheckBox*>(node)) &&
        !node->name().empty())
        out.push_back(node);
    for (engine::Node* child : drawOrder(node)) collectAllButtons(child, out);
}

// "2s", "1.5", "500ms", "90f" (frames): seconds, or -1.
double parseDuration(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An end still at the start means no number was read. The negated comparison turns away NaN as
    // well as negative values, and infinity is refused separately. What follows the number is the
    // unit: "500ms" gives 0.5, while "5m" is five minutes, 300 seconds.
    if (end == text.c_str() || !(value >= 0) || !std::isfinite(value)) return -1;
    const std::string unit = end;
    if (unit.empty() || unit == "s") return value;
    if (unit == "ms") return value / 1000;
    if (unit == "m") return value * 60;
    if (unit == "h") return value * 3600;
    if (unit == "f") return value / Player::kFramesPerSecond;
    return -1;
}

// "+2h", "-30m", "+45s", "+1d": microseconds to move by; false when not that form.
bool parseShift(const std::string& text, long long& micros) {
    // The sign is required, as it tells a shift from a moment in time: "+2h" is read here, while
    // "7200" returns false and is left for parseClock(). Three characters are the least that can
    // hold sign, digit and unit.
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return false;
    const char unit = text.back();
    const double per = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
    if (per == 0) return false;
    char* end = nullptr;
    const std::string number = text.substr(1, text.size() - 2);
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    // For "-30m" the number is 30 and the unit 60 seconds, so micros becomes -30 * 60 * 1000000 =
    // -1800000000. The output is written on success alone.
    micros = std::llround((text[0] == '-' ? -value : value) * per * 1e6);
    return true;
}

// A point "x,y" in design points, or a visible node's centre.
bool parsePlace(const std::string& text, engine::Vec2& point, std::string& error) {
    float x = 0, y = 0;
    char rest = 0;
    // The extra %c catches trailing text: "10,20" converts two values and is a point, "10,20x"
    // converts three and is then looked up as a node name.
    if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &rest) == 2) {
        point = engine::Vec2(x, y);
        return true;
    }
    engine::Node* node = Player::findVisible(text);
    if (!node) {
        error = "no visible node named '" + text + "'";
        return false;
    }
    point = centreOf(node);
    return true;
}

// The tutorial shows its step on a node of that name (its spotlight and tap hint there).
bool tutorialPointsAt(const std::string& name) {
    GuidanceLayer* layer = GuidanceController::getInstance()->getGuidanceLayer();
    // The order matters: the layer may be absent, and a layer that exists may be off the stage or
    // have no target at the moment. Each of these counts as not pointing there yet, so a wait goes
    // on.
    return layer && layer->isRunning() && layer->getTargetNode() && layer->getTargetNode()->name() == name;
}

// Where the tutorial stands, for a wait that ran out.
std::string tutorialStep() {
    GuidanceLayer* layer = GuidanceController::getInstance()->getGuidanceLayer();
    if (!layer) return "no tutorial runs";
    const engine::Node* target = layer->getTargetNode();
    // The step index starts at zero, so index 0 of 5 reads as "step 1 of 5".
    return "tutorial at step " + std::to_string(layer->getStepIndex() + 1) + " of " +
           std::to_string(layer->getStepCount()) + (target ? ", on " + target->name() : ", no target shown") +
           (layer->isRunning() ? "" : ", off the stage");
}

// ---- the stored state, read without changing it ------------------------------
// Each reporter reads what the game keeps across launches (the settings store,
// the game database, the outfit file) and changes nothing: no mission draw, no
// cache filled, no credit.

std::string seedsLine() {
    // Seeds with a count of zero are left out, so seed 3 held twice and nothing else gives "seeds
    // 3:2". A line still equal to its heading means that none are held.
    std::string out = "seeds";
    for (SeedInfo* seed : SeedInfoManager::getInstance()->getAllSeedInfoOrderById())
        if (seed->get_seedcount() > 0)
            out += " " + std::to_string(seed->get_id()) + ":" + std::to_string(seed->get_seedcount());
    return out == "seeds" ? out + " (none)" : out;
}

std::string itemsLine() {
    DBUtil* db = DBUtil::getInstance();
    // Opens the database just when it is closed, and closes it again only in that case. Closing it
    // regardless would take it away from game code that had it open.
    const bool opened = !db->isOpen() && db->openDefaultDatabase();
    const DBTable rows = db->findAllData("SuitComponent", "where unlock = 1 order by id");
    if (opened) db->closeDatabase();
    // The first row of a result is not an item, so four rows count as three items and the loop
    // starts at 1. An empty table is tested first, because subtracting one from an unsigned zero
    // would wrap round.
    std::string out = "items " + std::to_string(rows.empty() ? 0 : rows.size() - 1);
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (!rows[r].empty()) out += " " + rows[r][0];
    return out;
}

std::string outfitsLine() {
    const engine::PropertyValue::Dictionary all = DressDataManager::getInstance()->getAllCustomSuit();
    std::string out = "outfits " + std::to_string(all.size());
    for (const auto& entry : all) {
        // Each outfit reads as KEY(NAME:ITEM=VALUE,ITEM=VALUE). The name comes from the settings
        // store and the items from the outfit dictionary, so an outfit without a stored name shows
        // nothing before the colon.
        out += " " + entry.first + "(" +
               engine::Settings::instance().getString(DressDataManager::kNamePrefix + entry.first, "") + ":";
        bool first = true;
        for (const auto& item : entry.second.asDictionary()) {
            out += (first ? "" : ",") + item.first + "=" + item.second.asString();
            first = false;
        }
        out += ")";
    }
    return out;
}

// Today's picks, the extra award, and every mission type's stored progress,
// completion and reward flags (the stored ones, not a progress held in memory
// beyond the target).
std::string missionsLine() {
    const engine::Settings& settings = engine::Settings::instance();
    const std::string picks = settings.getString("KEY_DAILY", "");
    std::string out = "missions daily " + (picks.empty() ? std::string("-") : picks) + " extra " +
                      (settings.getBool("KEY_ALL_MISSSION", false) ? "1" : "0");
    // Without the table the line ends after the extra award, so the mission types are missing from
    // it but the report still comes out.
    if (vimbaFramework::CSVParse* table =
            vimbaFramework::CSVParse::create("config/mission_daily.csv", false)) {
        // The first two rows are skipped. A mission type "water" with progress 2, neither complete
        // nor rewarded, adds " water:2:open:unrewarded".
        for (uint32_t row = 2; row < table->getRows(); ++row) {
            const std::string type = table->getDatas(row, "mission_type");
            if (type.empty()) continue;
            out += " " + type + ":" + std::to_string(settings.getInt("KEY_MISSION_PROGRESS" + type, 0)) +
                   ":" + (settings.getBool("KEY_MISSION_DONE" + type, false) ? "done" : "open") + ":" +
                   (settings.getBool("KEY_MISSION_REWARD" + type, false) ? "rewarded" : "unrewarded");
        }
    }
    return out;
}

std::string owedLine() {
    const std::string stored = engine::Settings::instance().getString(OwedRewards::kKey, "");
    std::string out = "owed";
    std::string piece;
    // The index runs one past the last character so that the final piece is added even without a
    // closing ';'. Empty pieces are dropped: "a;;b" gives "owed a b".
    for (std::size_t at = 0; at <= stored.size(); ++at) {
        if (at == stored.size() || stored[at] == ';') {
            if (!piece.empty()) out += " " + piece;
            piece.clear();
        } else {
            piece += stored[at];
        }
    }
    return out == "owed" ? out + " (none)" : out;
}

// Each plot: locked, empty, or its flower with the level, the water state and
// "ready" while a reached level's reward waits.
std::string plotsLine() {
    const engine::Settings& settings = engine::Settings::instance();
    std::string out = "plots";
    for (int plot = 1; plot <= 8; ++plot) {
        char key[64];
        out += " " + std::to_string(plot) + "=";
        // Plots 1 to 4 are not checked for a lock. Plots 5 to 8 count as locked until the store
        // says otherwise, which is why the default is true.
        if (plot > 4 && settings.getBool(GroundNode::kLockedKeyPrefix + std::to_string(plot), true)) {
            out += "locked";
            continue;
        }
        std::snprintf(key, sizeof key, GroundNode::kPlantedFlowerKey, plot);
        const int flower = settings.getInt(key, -1);
        // Nothing stored gives -1, and zero is treated the same way: the plot is empty.
        if (flower <= 0) {
            out += "empty";
            continue;
        }
        // The flower's number and the plot's are joined without a separator: flower 12 on plot 3
        // gives "123". This stays unambiguous because plot numbers here have one digit.
        const std::string growth = std::to_string(flower) + std::to_string(plot);
        // Reuses the buffer of the planted-flower key, which has been read by now; the ":ready"
        // test below depends on this second key.
        std::snprintf(key, sizeof key, GroundNode::kUpgradedKey, plot);
        out += std::to_string(flower) + ":L" + std::to_string(settings.getInt("LEVEL_KEY_" + growth, 1)) +
               ":" + (settings.getBool("WATERED_KEY_" + growth, false) ? "watered" : "thirsty") +
               (settings.getBool(key, false) ? ":ready" : "");
    }
    return out;
}

std::string timersLine() {
    // The stored times are printed as the strings they are kept as, with "0" when absent. The last
    // figure is the game's own clock, so a session that shifts the clock sees the shift here.
    const engine::Settings& settings = engine::Settings::instance();
    return "timers bonus_claims " + settings.getString("key_bonus_times", "0") + " bonus_day " +
           settings.getString("key_last_bonus_day", "0") + " wheel " + settings.getString("key_timer", "0") +
           " now " + std::to_string(static_cast<long long>(engine::Clock::nowSeconds()));
}

} // namespace

// Declared after the unnamed namespace has closed, because inside it the name would get internal
// linkage and be a different function. A negative result means the text could not be read as a
// time.
long long parseClock(const std::string& text);

Player::Player(const Options& options) : options_(options) {}

Player::~Player() { engine::Director::instance().reset(); }

bool Player::start() {
    namespace fs = std::filesystem;
    // The filesystem calls report into this object instead of throwing. It is not read: whether
    // the data folder exists afterwards is what decides.
    std::error_code error;
    if (options_.fresh) fs::remove_all(options_.data, error);
    fs::create_directories(options_.data, error);
    if (!fs::is_directory(options_.data)) {
        std::fprintf(stderr, "player: cannot make the writable folder '%s'\n", options_.data.c_str());
        return false;
    }
    if (!options_.shots.empty()) fs::create_directories(options_.shots, error);

    if (options_.android) {
        // The device's external storage, where photos are saved before a share.
        const std::string storage = options_.data + "/external";
        fs::create_directories(storage, error);
        android_ = AndroidStandIns::start(storage);
        if (!android_) return false;
    }
    // A negative option means that the present time is read once and then held. From here on the
    // clock moves when the player advances or sets it, not with real time.
    engine::Clock::setFixedSeconds(options_.clock >= 0 ? options_.clock : engine::Clock::nowSeconds());
    engine::Clock::setTimeZoneOffset(options_.timeZone);
    engine::Application::setDeviceLanguage(options_.language);
    engine::Files::instance().setWritablePath(options_.data);
    engine::Files::instance().setResourceRoot(GARDENROBE_PACKAGE "/");
    engine::Director::instance().setView(engine::View::create("player", options_.frame));
    if (options_.window) {
        window_ = Window::open(*this);
        if (!window_) return false;
    }
    app_ = std::make_unique<GameApplication>();
    app_->start();
    printAndroidCalls();
    if (window_) window_->present();
    return true;
}

void Player::step() {
    // Pictures asked for asynchronously arrive at the next frame, however busy
    // the machine, so that a session's pictures repeat.
    engine::TextureCache::instance().finishPendingDecodes();
    // The clock moves before the tick, so that what runs in the frame sees that frame's time. Both
    // advance by one frame's length, which keeps clock-based and scene-based timing together.
    engine::Clock::advanceMicros(1000000 / kFramesPerSecond);
    engine::Director::instance().tick(1.0f / kFramesPerSecond);
    reportScene();
    printAndroidCalls();
    if (window_) {
        window_->present();
        // Closing the window just sets a flag here. The loops of the session look at it and end
        // the run from there.
        if (!window_->pumpEvents()) closed_ = true;
    }
}

// For frames of varying length. The clock takes the whole interval but the tick is capped: 2000000
// microseconds move the clock by two seconds and the scene by 0.25. Unlike step(), it neither
// presents the window nor reads its events, and it does not wait for pending pictures.
void Player::stepBy(long long micros) {
    engine::Clock::advanceMicros(micros);
    // A long stall (the window dragged, the machine asleep) is one frame of at most a quarter second.
    engine::Director::instance().tick(static_cast<float>(std::min(micros, 250000LL) / 1e6));
    reportScene();
    printAndroidCalls();
}

// The focus is searched anew on each call, so the text goes to whichever field is focused at that
// moment. False means there was none and nothing was typed.
bool Player::typeInFocus(const std::string& text) {
    engine::Node* node = focused();
    if (auto* box = dynamic_cast<engine::EditBox*>(node))
        box->insertText(text);
    else if (auto* entry = dynamic_cast<engine::TextEntry*>(node))
        entry->insertText(text);
    return node != nullptr;
}

bool Player::deleteBackwardInFocus() {
    engine::Node* node = focused();
    if (auto* box = dynamic_cast<engine::EditBox*>(node))
        box->deleteBackward();
    else if (auto* entry = dynamic_cast<engine::TextEntry*>(node))
        entry->deleteBackward();
    return node != nullptr;
}

bool Player::pressReturnInFocus() {
    engine::Node* node = focused();
    if (auto* box = dynamic_cast<engine::EditBox*>(node))
        box->pressReturn();
    else if (auto* entry = dynamic_cast<engine::TextEntry*>(node))
        entry->detach();
    return node != nullptr;
}

void Player::stepSeconds(double seconds) {
    // Rounds to the nearest whole frame, so a time shorter than half a frame runs none.
    const long frames = std::lround(seconds * kFramesPerSecond);
    for (long i = 0; i < frames; ++i) step();
}

void Player::reportScene() {
    const std::string now = sceneClass(engine::Director::instance().runningScene());
    // Transitions and an absent scene are passed over without being remembered. Going from one
    // scene through a transition to another of the same class therefore prints nothing new.
    if (now == lastScene_ || now == "(transition)" || now == "(none)") return;
    lastScene_ = now;
    std::printf("scene %s\n", now.c_str());
    std::fflush(stdout);
}

void Player::printAndroidCalls() {
    if (!android_) return;
    for (const std::string& call : android_->newCalls()) std::printf("android %s\n", call.c_str());
}

// Game screens may be layers placed in a plain engine scene. In that case the first child whose
// class lies outside the engine namespace gives the name, in the order children are stored, not
// drawn. If there is none, the scene's own class is returned.
std::string Player::sceneClass(engine::Scene* scene) {
    if (!scene) return "(none)";
    if (dynamic_cast<engine::TransitionScene*>(scene)) return "(transition)";
    const std::string own = demangle(typeid(*scene).name());
    if (own != "engine::Scene") return own;
    for (engine::Node* child : scene->children()) {
        const std::string name = demangle(typeid(*child).name());
        if (name.rfind("engine::", 0) != 0) return name;
    }
    return own;
}

bool Player::isGarden(const std::string& sceneClass) {
    return sceneClass == "FloricultureScene" || sceneClass == "GardenPlaceholderScene";
}

// Finds nothing while a transition runs. A wait for a node therefore lasts until the new scene has
// taken over, and "wait gone" is met as soon as a transition begins.
engine::Node* Player::findVisible(const std::string& name) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    engine::Node* last = nullptr;
    if (scene && !dynamic_cast<engine::TransitionScene*>(scene)) collect(scene, name, last);
    return last && visibleWithAncestors(last) ? last : nullptr;
}

std::string Player::visibleButtons() {
    std::vector<engine::Node*> buttons;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene && !dynamic_cast<engine::TransitionScene*>(scene)) collectButtons(scene, buttons);
    std::ostringstream out;
    out << "buttons";
    if (buttons.empty()) out << " (none)";
    for (engine::Node* button : buttons) {
        const engine::Vec2 at = centreOf(button);
        out << ' ' << button->name() << '(' << std::lround(at.x) << ',' << std::lround(at.y) << ')';
    }
    return out.str();
}

// Every report is one line that starts with its subject. An unknown subject gives the empty
// string, which the print command turns into its usage message, so a new report must not return an
// empty one.
std::string Player::describe(const std::string& what) const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (what == "scene") return "running " + sceneClass(scene);
    if (what == "buttons") return visibleButtons();
    if (what == "balances") {
        VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
        return "balances gold " + std::to_string(money->getGoldValue()) + " diamonds " +
               std::to_string(money->getDiamondValue());
    }
    if (what == "seeds") return seedsLine();
    if (what == "items") return itemsLine();
    if (what == "outfits") return outfitsLine();
    if (what == "missions") return missionsLine();
    if (what == "owed") return owedLine();
    if (what == "plots") return plotsLine();
    if (what == "timers") return timersLine();
    if (what == "tutorial")
        return engine::Settings::instance().getBool("key_init_guidance", false) ? "tutorial done"
                                                                                : "tutorial not done";
    if (what == "state") {
        // One line, so that a reader of output cut anywhere sees all of it or none.
        return "state " + describe("balances") + " | " + seedsLine() + " | " + itemsLine() + " | " +
               outfitsLine() + " | " + missionsLine() + " | " + owedLine() + " | " + plotsLine() + " | " +
               timersLine() + " | " + describe("tutorial");
    }
    if (what == "popups") {
        // What sits above the screen: the scene's children after the screen
        // itself, and what the screen put on its interface layer above its layout.
        std::vector<engine::Node*> popups;
        if (scene && !dynamic_cast<engine::TransitionScene*>(scene)) {
            const std::vector<engine::Node*> children = drawOrder(scene);
            // The child drawn first is taken to be the screen. If it is not a CFLayer, its
            // interface layer is not searched and just the scene's other children are considered.
            if (!children.empty())
                if (auto* screen = dynamic_cast<CFLayer*>(children.front()))
                    for (engine::Node* child : drawOrder(screen->getUILayer()))
                        if (child->localZOrder() > StudioLayer::kRootZOrder) popups.push_back(child);
            // Skips the screen itself. The test for an empty list is needed because begin() + 1
            // would lie beyond the end of one.
            popups.insert(popups.end(), children.begin() + (children.empty() ? 0 : 1), children.end());
        }
        std::string out = "popups";
        bool any = false;
        for (engine::Node* popup : popups) {
            if (!popup->isVisible() || dynamic_cast<engine::Button*>(popup)) continue;
            const std::string kind = demangle(typeid(*popup).name());
            if (kind.rfind("engine::", 0) == 0 && popup->name().empty()) continue; // a plain decoration
            // A game class is told by its class, with the node's name in brackets if it has one,
            // such as "SomeLayer(shop)". An engine class says little, so such a node is told by
            // its name alone.
            out += " " + (kind.rfind("engine::", 0) == 0 ? popup->name() : kind);
            if (kind.rfind("engine::", 0) != 0 && !popup->name().empty()) out += "(" + popup->name() + ")";
            any = true;
        }
        return any ? out : out + " (none)";
    }
    return "";
}

// Returns 0 when the session ran through or the window was closed, 1 when a line failed and 2 when
// the session file could not be opened.
int Player::run() {
    std::vector<std::string> lines;
    builtIn_ = options_.session.empty();
    if (builtIn_ && window_) {
        // A window without a session: a person plays, in real time, until the window is closed.
        window_->play();
        return 0;
    }
    if (builtIn_) {
        lines.assign(std::begin(kBuiltInWalk), std::end(kBuiltInWalk));
    } else {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (options_.session != "-") {
            file.open(options_.session);
            if (!file) {
                std::fprintf(stderr, "player: cannot read the session '%s'\n", options_.session.c_str());
                return 2;
            }
            in = &file;
        }
        std::error_code error;
        // The resolved path lets include() recognise a file already running, and its folder is
        // where relative includes start. Standard input has no path and is held as an empty
        // string. The list below runs in parallel and keeps names as written, for messages.
        files_.push_back(options_.session == "-"
                             ? std::string()
                             : std::filesystem::weakly_canonical(options_.session, error).string());
        fileNames_.push_back(options_.session);
        if (options_.session == "-") {
            // Standard input runs line by line as it comes, so a driving program
            // can read what one command printed before it sends the next.
            for (std::string line; !closed_ && std::getline(*in, line);) {
                lines.push_back(line);
                if (const int code = runLines(lines, false, lines.size() - 1)) return code;
            }
            return 0;
        }
        for (std::string line; std::getline(*in, line);) lines.push_back(line);
    }
    return runLines(lines, builtIn_);
}

bool Player::include(const std::string& name, std::string& error) {
    namespace fs = std::filesystem;
    // The list is empty during the built-in walk, which has no file an include could be relative
    // to.
    if (files_.empty()) {
        error = "include needs a session file";
        return false;
    }
    // The list also holds the session itself. Eight nested includes make nine entries, so the
    // eighth include is accepted and a ninth is refused.
    if (files_.size() > kMaxIncludeDepth) {
        error = "includes nested deeper than " + std::to_string(kMaxIncludeDepth) + " levels";
        return false;
    }
    // A relative name stands beside the including session (standard input: the working folder).
    std::error_code failed;
    const fs::path base =
        files_.back().empty() ? fs::current_path(failed) : fs::path(files_.back()).parent_path();
    const fs::path path =
        fs::weakly_canonical(fs::path(name).is_absolute() ? fs::path(name) : base / name, failed);
    // Comparing resolved paths catches the same file under another spelling, such as "a.txt" and
    // "./a.txt". Files that have finished are off the list again, so including one twice in a row
    // is allowed.
    if (std::find(files_.begin(), files_.end(), path.string()) != files_.end()) {
        error = "'" + name + "' is already running (an include cycle)";
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the session '" + path.string() + "'";
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    files_.push_back(path.string());
    fileNames_.push_back(name);
    // The entries are taken off again whether the lines succeeded or not, so that the including
    // session resolves its next names against its own folder. On a failure the error stays empty,
    // since the details travel in includedFailure_.
    const int code = runLines(lines, false);
    files_.pop_back();
    fileNames_.pop_back();
    return code == 0;
}

// Runs the lines from the given index and stops at the first failure. A closed window ends the
// loop with 0, as the end of the game and not as a failed session.
int Player::runLines(const std::vector<std::string>& lines, bool builtIn, std::size_t from) {
    for (std::size_t i = from; i < lines.size() && !closed_; ++i) {
        std::string line = lines[i];
        // Session files with Windows line endings leave a carriage return on each line, which
        // would otherwise become part of the text given to "type".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        const bool done = runLine(line.substr(first), error);
        // Calls made by a command that ran no frame are told here, before a failure message, so
        // the output keeps the order of events.
        printAndroidCalls();
        if (!done && closed_) break; // the window was closed: the game ends
        if (!done) {
            // An included file's failing line is told with the lines that included it.
            const bool nested = files_.size() > 1;
            const std::string here =
                "line " + std::to_string(i + 1) + (nested ? " of " + fileNames_.back() : "");
            Failure failure{here, line, error};
            if (includedFailure_) {
                failure = *includedFailure_;
                includedFailure_.reset();
                failure.at += ", included at " + here;
            }
            // An included run hands its failure up without printing, so the message and the list
            // of buttons come out once, from the outermost session.
            if (nested) {
                includedFailure_ = std::make_unique<Failure>(failure);
                return 1;
            }
            if (builtIn)
                std::printf("failed: %s: %s\n", line.c_str(), error.c_str());
            else
                std::printf("failed at %s: %s: %s\n", failure.at.c_str(), failure.line.c_str(),
                            failure.why.c_str());
            std::printf("%s\n", visibleButtons().c_str());
            std::fflush(stdout);
            return 1;
        }
        // What a line printed is out before the next line runs: a reader of a
        // game killed at any moment has every line the game finished.
        std::fflush(stdout);
    }
    return 0;
}

// The line has to hold at least one word, as words[0] is read straight away. False with an empty
// error means the window was closed during a wait; other failures set the error here or leave it
// to what was called.
bool Player::runLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    const std::string& verb = words[0];
    const std::size_t n = words.size();
    // Returns false so that a branch can set the message and leave in one statement.
    auto wrongArguments = [&](const char* form) {
        error = std::string("expected: ") + form;
        return false;
    };

    if (verb == "tap") {
        engine::Vec2 point;
        if (n == 3) {
            char* endX = nullptr;
            char* endY = nullptr;
            const float x = std::strtof(words[1].c_str(), &endX);
            const float y = std::strtof(words[2].c_str(), &endY);
            if (*endX || *endY) return wrongArguments("tap NAME | tap X Y");
            point = engine::Vec2(x, y);
        } else if (n == 2) {
            if (!parsePlace(words[1], point, error)) return false;
        } else {
            return wrongArguments("tap NAME | tap X Y");
        }
        // No frame is run here. What the tap sets off over time needs a following "frames",
        // "seconds" or "wait".
        engine::inject::tap(point);
        return true;
    }
    if (verb == "drag") {
        if (n != 3) return wrongArguments("drag FROM TO (names or x,y)");
        engine::Vec2 from, to;
        // Both places are resolved before the touch begins, so a missing target cannot leave a
        // finger down.
        if (!parsePlace(words[1], from, error) || !parsePlace(words[2], to, error)) return false;
        constexpr int kSteps = 10;
        engine::inject::touchBegan(from);
        // Spreads the movement over ten frames, one move after each. From (0,0) to (100,50) the
        // finger passes (10,5), (20,10) and so on, and the tenth move lands on the target before
        // the touch ends there.
        for (int s = 1; s <= kSteps; ++s) {
            step();
            engine::inject::touchMoved(from + (to - from) * (static_cast<float>(s) / kSteps));
        }
        engine::inject::touchEnded(to);
        return true;
    }
    if (verb == "back") {
        if (n != 1) return wrongArguments("back");
        engine::inject::backKey();
        return true;
    }
    if (verb == "frames") {
        char* end = nullptr;
        const long frames = n == 2 ? std::strtol(words[1].c_str(), &end, 10) : -1;
        // The word count is tested first because end is still null when no number was parsed; the
        // same order protects "credit" and "random" below.
        if (n != 2 || *end || frames < 0) return wrongArguments("frames N");
        for (long f = 0; f < frames; ++f) step();
        return true;
    }
    if (verb == "seconds") {
        const double seconds = n == 2 ? parseDuration(words[1]) : -1;
        if (seconds < 0) return wrongArguments("seconds S");
        stepSeconds(seconds);
        return true;
    }
    if (verb == "clock") {
        if (n != 2) return wrongArguments("clock +2h | clock ISO-TIME | clock EPOCH-SECONDS");
        long long micros = 0;
        if (parseShift(words[1], micros)) {
            // The clock jumps without a frame being run, so the game notices the new time at the
            // next step.
            engine::Clock::advanceMicros(micros);
        } else {
            const long long seconds = parseClock(words[1]);
            if (seconds < 0) return wrongArguments("clock +2h | clock ISO-TIME | clock EPOCH-SECONDS");
            engine::Clock::setFixedSeconds(seconds);
        }
        return true;
    }
    if (verb == "wait") {
        // wait NAME [LIMIT] | wait scene CLASS [LIMIT] | wait gone NAME [LIMIT] | wait tutorial NAME [LIMIT]
        const char* form = "wait NAME [LIMIT] | wait scene|gone|tutorial NAME [LIMIT]";
        // The words scene, gone and tutorial are keywords just when something follows them. "wait
        // scene" therefore waits for a node of that name, and "wait gone 5s" waits for a node
        // named "5s" to vanish.
        const std::string kind =
            n >= 3 && (words[1] == "scene" || words[1] == "gone" || words[1] == "tutorial") ? words[1] : "";
        const std::size_t first = kind.empty() ? 1 : 2;
        if (n < first + 1 || n > first + 2) return wrongArguments(form);
        const std::string& target = words[first];
        const double limit = n == first + 2 ? parseDuration(words[first + 1]) : kDefaultWaitSeconds;
        if (limit < 0) return wrongArguments(form);
        auto arrived = [&] {
            if (kind.empty()) return findVisible(target) != nullptr;
            if (kind == "gone") return findVisible(target) == nullptr;
            if (kind == "tutorial") return tutorialPointsAt(target);
            const std::string now = sceneClass(engine::Director::instance().runningScene());
            return now == target || (target == "garden" && isGarden(now));
        };
        const long frames = std::lround(limit * kFramesPerSecond);
        // The condition is tested before the first step, so a wait already met runs no frame and a
        // limit of 0 is a plain test. After the last permitted frame it is tested once more before
        // the wait fails.
        for (long f = 0; !arrived(); ++f) {
            if (closed_) return false;
            if (f >= frames) {
                const std::string within = n == first + 2 ? words[first + 1] : "10s";
                const std::string running = sceneClass(engine::Director::instance().runningScene());
                if (kind == "gone")
                    error = "node " + target + " did not go within " + within + " (running: " + running + ")";
                else if (kind == "tutorial")
                    error = "the tutorial did not show a step on " + target + " within " + within + " (" +
                            tutorialStep() + ")";
                else
                    error = (kind == "scene" ? "scene " : "node ") + target + " did not arrive within " +
                            within + " (running: " + running + ")";
                return false;
            }
            step();
        }
        return true;
    }
    if (verb == "include") {
        if (n != 2) return wrongArguments("include FILE");
        return include(words[1], error);
    }
    if (verb == "type") {
        // The rest of the line, as typed on the keyboard.
        const std::size_t at = line.find_first_not_of(" \t", line.find("type") + 4);
        if (at == std::string::npos) return wrongArguments("type TEXT");
        if (!typeInFocus(line.substr(at))) {
            error = "no edit box is focused";
            return false;
        }
        return true;
    }
    if (verb == "erase") {
        if (n != 1) return wrongArguments("erase");
        if (!focused()) {
            error = "no edit box is focused";
            return false;
        }
        // Backspace until the box is empty; each press takes at least one byte.
        for (std::size_t left = focusedText().size(); left > 0 && !focusedText().empty(); --left)
            deleteBackwardInFocus();
        return true;
    }
    if (verb == "hold") {
        // The window stays on the last frame for a real time, or until it is closed.
        const double seconds = n == 2 ? parseDuration(words[1]) : -1;
        if (seconds < 0) return wrongArguments("hold S");
        std::printf("holding\n");
        std::fflush(stdout);
        // The pause uses the real clock and runs no game frames. Without a window there is nothing
        // to look at, so the command returns at once.
        if (window_) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (std::chrono::steady_clock::now() < until && window_->pumpEvents()) {
                window_->present();
                std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond));
            }
            // Time left over means the loop ended because the window's events reported a close.
            if (std::chrono::steady_clock::now() < until) closed_ = true;
        }
        return true;
    }
    if (verb == "check") {
        if (n != 2 || words[1] != "onscreen") return wrongArguments("check onscreen");
        // No visible named button is cut by the edge of the visible screen.
        std::vector<engine::Node*> buttons;
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene && !dynamic_cast<engine::TransitionScene*>(scene)) collectAllButtons(scene, buttons);
        const engine::Vec2 origin = engine::Director::instance().visibleOrigin();
        const engine::Size size = engine::Director::instance().visibleSize();
        // Half a point of overhang is tolerated, so rounding in a layout does not count as a cut.
        constexpr float kSlack = 0.5f;
        std::string outside;
        for (engine::Node* button : buttons) {
            float x0, y0, x1, y1;
            worldBox(button, x0, y0, x1, y1);
            // What a clipping ancestor (a page view, a scroll view) hides does not count.
            for (engine::Node* up = button->parent(); up; up = up->parent()) {
                auto* widget = dynamic_cast<engine::Widget*>(up);
                if (!widget || !widget->clipsChildren()) continue;
                float cx0, cy0, cx1, cy1;
                worldBox(up, cx0, cy0, cx1, cy1);
                x0 = std::max(x0, cx0);
                y0 = std::max(y0, cy0);
                x1 = std::min(x1, cx1);
                y1 = std::min(y1, cy1);
            }
            if (x1 <= x0 || y1 <= y0) continue; // wholly clipped: on a page scrolled away
            // Wholly off the screen is parked (a closed drawer, a page scrolled away); cut by its edge is a fault.
            const float left = origin.x - kSlack, bottom = origin.y - kSlack;
            const float right = origin.x + size.width + kSlack, top = origin.y + size.height + kSlack;
            // On a screen 640 points wide starting at 0, a button from 650 to 730 is parked and
            // passes, one from 600 to 680 is reported, and one from 600 to 640.3 falls within the
            // slack.
            const bool parked = x1 <= left || x0 >= right || y1 <= bottom || y0 >= top;
            if (!parked && (x0 < left || y0 < bottom || x1 > right || y1 > top)) {
                const engine::Vec2 at = centreOf(button);
                outside += " " + button->name() + "(" + std::to_string(std::lround(at.x)) + "," +
                           std::to_string(std::lround(at.y)) + ")";
            }
        }
        if (!outside.empty()) {
            error = "buttons cut by the edge of the visible screen (" +
                    std::to_string(std::lround(size.width)) + " x " +
                    std::to_string(std::lround(size.height)) + " points):" + outside;
            return false;
        }
        // The number covers the buttons examined, including clipped and parked ones, not just
        // those in view.
        std::printf("onscreen %zu buttons\n", buttons.size());
        return true;
    }
    if (verb == "background") {
        if (n != 1) return wrongArguments("background");
        app_->enterBackground();
        return true;
    }
    if (verb == "foreground") {
        if (n != 1) return wrongArguments("foreground");
        app_->enterForeground();
        return true;
    }
    if (verb == "shot") {
        if (n != 2) return wrongArguments("shot FILE.png");
        if (builtIn_ && options_.shots.empty()) return true; // the walk saves pictures only when asked
        // An absolute path is used as it stands; other names go into the pictures folder if one
        // was given.
        const std::string path =
            options_.shots.empty() || words[1][0] == '/' ? words[1] : options_.shots + "/" + words[1];
        if (!engine::ScreenCapture::saveRunningScene(path)) {
            error = "could not save the screen to '" + path + "'";
            return false;
        }
        std::printf("shot %s\n", path.c_str());
        return true;
    }
    if (verb == "print") {
        const std::string text = n == 2 ? describe(words[1]) : "";
        if (text.empty())
            return wrongArguments(
                "print scene | popups | buttons | balances | seeds | items | outfits | missions | "
                "owed | plots | timers | tutorial | state");
        std::printf("%s\n", text.c_str());
        return true;
    }
    if (verb == "credit") {
        // Progress the tour cannot play through in minutes: an amount earned as any earning is.
        char* end = nullptr;
        const long amount = n == 3 ? std::strtol(words[2].c_str(), &end, 10) : -1;
        if (n != 3 || *end || amount < 1 || amount > 1000000 ||
            (words[1] != "gold" && words[1] != "diamonds"))
            return wrongArguments("credit gold|diamonds N (1 to 1000000)");
        VirtualCurrencyManager* money = VirtualCurrencyManager::getInstance();
        if (words[1] == "gold")
            money->addGold(static_cast<int>(amount));
        else
            money->addDiamond(static_cast<int>(amount));
        return true;
    }
    if (verb == "random") {
        // The C library's generator the game draws from, started again from a given seed
        // (the launch seeds it from the clock), so that a session picks the outcome of a draw.
        char* end = nullptr;
        errno = 0;
        const unsigned long seed = n == 2 ? std::strtoul(words[1].c_str(), &end, 10) : 0;
        // strtoul accepts a minus sign and wraps the value, so the sign is refused by itself. A
        // number too large for unsigned long sets errno, and one that fits there but not in
        // unsigned is caught by the last test.
        if (n != 2 || *end || errno || words[1][0] == '-' || seed > UINT_MAX)
            return wrongArguments("random SEED");
        std::srand(static_cast<unsigned>(seed));
        return true;
    }
    if (verb == "setting") {
        // A value written into the settings store and flushed, as the game writes it.
        const char* form = "setting KEY int N | setting KEY bool true|false | setting KEY text WORD";
        if (n != 4) return wrongArguments(form);
        engine::Settings& settings = engine::Settings::instance();
        if (words[2] == "int") {
            char* end = nullptr;
            // strtol sets errno on overflow but does not clear it, so an old value has to be
            // removed first or a valid number could be refused.
            errno = 0;
            const long value = std::strtol(words[3].c_str(), &end, 10);
            if (*end || errno || value < INT_MIN || value > INT_MAX) return wrongArguments(form);
            settings.setInt(words[1], static_cast<int>(value));
        } else if (words[2] == "bool" && (words[3] == "true" || words[3] == "false")) {
            settings.setBool(words[1], words[3] == "true");
        } else if (words[2] == "text") {
            settings.setString(words[1], words[3]);
        } else {
            return wrongArguments(form);
        }
        // The value is already set in memory at this point. A failed write is told as an error
        // because the setting might not survive to the next launch.
        if (!settings.flush()) {
            error = "the settings store could not be written";
            return false;
        }
        return true;
    }
    if (verb == "remote" || verb == "video" || verb == "reward" || verb == "share") {
        if (!android_) {
            error = "needs --android";
            return false;
        }
        return android_->command(words, error);
    }
    error = "unknown command '" + verb + "'";
    return false;
}

} // namespace player

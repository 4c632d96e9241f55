// The message and question dialogs through their shipped layouts: which
// buttons show, the event each button reports (once, however often it is
// pressed), removal after "out", the go-to-store button in both languages,
// the back key passing to the screens below, and where the pop sound falls
// against "in" for these two and the price dialog.
#include "ScreensTest.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "GameData/VirtualCurrencyManager.h"
#include "MetaScreens/GoldExchangeLayer.h"
#include "MetaScreens/MessageAlertView.h"
#include "MetaScreens/PurchaseEnsureLayer.h"
#include "MetaScreens/ShopLayer.h"
#include "MetaScreens/ZVAlertView.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "VimbaFramework/Util/Localization.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"

using screens_test::ScreensTest;

namespace {

// Each test puts a dialog into the running scene and drives its timeline by hand: arrive() plays
// "in", a tap makes the dialog report its event and start to close, and leave() plays "out", after
// which the dialog must have left the scene. Both helpers go by layout file, so one call can serve
// two open dialogs of the same layout. Tests that look at a dialog after its removal hold it in a
// RefPtr. Stores opened by a dialog do not leave with it, so the loops clear them before the next
// case.
class DialogsTest : public ScreensTest {
protected:
    // Arrival: enter, then the transition's end plays "in".
    void arrive(const char* layout = ZVAlertView::kLayoutFile) { playToEnd(layout, "in"); }
    // The question dialog has a layout of its own, so its test passes
    // MessageAlertView::kLayoutFile both here and to arrive().
    void leave(const char* layout = ZVAlertView::kLayoutFile) { playToEnd(layout, "out"); }
    // A missing node counts as hidden, so a false result alone does not prove that the layout has
    // the name. The first test covers this by finding each of the three buttons shown in one
    // dialog and hidden in the other.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* node = find(root, name);
        return node && node->isVisible();
    }
    // Looked up at every call, so the text follows the language set last. The go-to-store button
    // has only the message to tell a gold shortage from a diamond one, so the tests must pass
    // exactly this string.
    static std::string gold() { return vimbaFramework::Localization::getInstance()->getString(500100101); }
    static std::string diamonds() {
        return vimbaFramework::Localization::getInstance()->getString(500100102);
    }
};

TEST_F(DialogsTest, AShortageShowsCloseAndGoToStoreAndANoticeOnlyConfirm) {
    // The second argument chooses the set of buttons: true for a shortage, false for a notice.
    // Both dialogs are open together, and the single arrive() below brings in both.
    ZVAlertView* shortage = ZVAlertView::show("short", true, nullptr);
    ZVAlertView* notice = ZVAlertView::show("notice", false, nullptr);
    ASSERT_NE(shortage, nullptr);
    ASSERT_NE(notice, nullptr);
    arrive();
    // The largest 32-bit int, so no other child of the scene can have a higher order.
    EXPECT_EQ(shortage->localZOrder(), 2147483647);
    EXPECT_EQ(textOf(shortage, "Text_1"), "short");
    EXPECT_FALSE(shown(shortage, "btn_confirm"));
    EXPECT_TRUE(shown(shortage, "btn_close"));
    EXPECT_TRUE(shown(shortage, "btn_gostore"));
    EXPECT_EQ(textOf(notice, "Text_1"), "notice");
    EXPECT_TRUE(shown(notice, "btn_confirm"));
    EXPECT_FALSE(shown(notice, "btn_close"));
    EXPECT_FALSE(shown(notice, "btn_gostore"));
    // One pop for each of the two dialogs. The whole list is compared, so a missing, extra or
    // different sound fails.
    const std::vector<std::string> pops(2, "sound/ui/bt_pop.mp3");
    EXPECT_EQ(effectsPlayed(), pops);
}

// Drawn: the frame over the dimmed scene, the close button only on a shortage.
TEST_F(DialogsTest, TheDialogIsDrawnWithTheButtonsItShowsAndGoneAfterOut) {
    // Scene points count y from the bottom and image rows count from the top, so y is flipped
    // against the 960 high scene: y 340 reads row 620. If the capture fails, the returned colour
    // equals none of the expected ones and the check fails.
    const auto pixelAt = [](int x, int y) {
        engine::Image* shot = engine::ScreenCapture::captureRunningScene();
        return shot ? shot->pixel(x, 960 - y) : engine::Color4B(1, 2, 3, 4);
    };
    const engine::Color4B frame(250, 235, 215, 255); // ui/public/popup_bg.png
    const engine::Color4B close(200, 80, 80, 255);   // ui/public/btn_close.png
    const engine::Color4B black(0, 0, 0, 255);
    for (const bool goStore : {true, false}) {
        ZVAlertView* view = ZVAlertView::show("", goStore, nullptr);
        arrive();
        EXPECT_EQ(pixelAt(120, 340), frame) << goStore;
        // On a notice the same spot must show the plain frame, which proves that the hidden close
        // button is not drawn either.
        EXPECT_EQ(pixelAt(525, 605), goStore ? close : frame) << goStore;
        // Each case leaves through a button it shows. The shortage uses close and not go-to-store,
        // so no store comes up to cover the pixel checked after "out".
        tapNode(find(view, goStore ? "btn_close" : "btn_confirm"));
        leave();
        EXPECT_EQ(pixelAt(120, 340), black) << goStore;
    }
}

// goStore must fit the button: btn_confirm shows only with false, the other two only with true.
struct ButtonCase {
    bool goStore;
    const char* button;
    ZVAlertView::EventType event;
};

TEST_F(DialogsTest, EachButtonReportsItsEventOnceAndTheDialogLeavesAfterOut) {
    const ButtonCase cases[] = {
        {false, "btn_confirm", ZVAlertView::EVENT_CONFIRM},
        {true, "btn_close", ZVAlertView::EVENT_CLOSE},
        {true, "btn_gostore", ZVAlertView::EVENT_GO_STORE},
    };
    for (const ButtonCase& c : cases) {
        std::vector<ZVAlertView::EventType> events;
        // The reference keeps the view and its buttons alive after the scene lets go of them, so
        // the checks after leave() read live objects. events is declared first and so outlives the
        // view whose callback writes to it.
        engine::RefPtr<ZVAlertView> view(ZVAlertView::show(
            "text", c.goStore, [&events](ZVAlertView::EventType e) { events.push_back(e); }));
        arrive();
        engine::Node* button = find(view.get(), c.button);
        tapNode(button);
        tapNode(button); // during "out": ignored
        EXPECT_EQ(events, std::vector<ZVAlertView::EventType>{c.event}) << c.button;
        EXPECT_TRUE(view->isClosing()) << c.button;
        // The event is reported at the tap, but the dialog stays in the scene until "out" has
        // played.
        EXPECT_EQ(view->parent(), scene_) << c.button;
        leave();
        // A third press, now on a dialog that has left the scene, must not add an event.
        tapNode(button);
        EXPECT_EQ(view->parent(), nullptr) << c.button;
        EXPECT_EQ(events.size(), 1u) << c.button;
        // The go-to-store case can leave a store behind, which would still lie in the scene in
        // later cases.
        for (ShopLayer* store : childrenOfScene<ShopLayer>()) store->removeFromParent();
    }
}

// A null callback only drops the report; the tap must still start "out" and the removal that
// follows.
TEST_F(DialogsTest, WithoutACallbackTheButtonsStillClose) {
    engine::RefPtr<ZVAlertView> view(ZVAlertView::show("text", false, nullptr));
    arrive();
    tapNode(find(view.get(), "btn_confirm"));
    leave();
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(DialogsTest, NoDialogWithoutARunningScene) {
    // The reset leaves no running scene to put a dialog in. Both show() functions then return
    // null, so a caller that uses the result has to check it.
    engine::Director::instance().reset();
    EXPECT_EQ(ZVAlertView::show("text", true, nullptr), nullptr);
    EXPECT_EQ(MessageAlertView::show("text", nullptr), nullptr);
}

// opensGoldPage equals aboutGold in every row of the table: the message decides, and the language
// must make no difference.
struct GoStoreCase {
    const char* language;
    bool aboutGold; // the gold text, else the diamond text
    bool opensGoldPage;
};

// The gold page opens for the gold-shortage text in either language; the
// diamond text only takes the open store away.
TEST_F(DialogsTest, GoToStoreReplacesTheOpenStoreByTheGoldPageForAGoldShortage) {
    const GoStoreCase cases[] = {
        {"zh", true, true},
        {"en", true, true},
        {"zh", false, false},
        {"en", false, false},
    };
    for (const GoStoreCase& c : cases) {
        // Must come before gold() and diamonds() are read below, or the dialog would carry the
        // text of the previous case's language.
        useLanguage(c.language);
        // Opened on the seed page, so a gold page found later cannot be this store's first page.
        // Holding the reference also keeps its address in use, so the check that the new store is
        // a different object means something.
        engine::RefPtr<ShopLayer> open(ShopLayer::show(STORE_SEED, 100));
        ASSERT_TRUE(open);
        frames(1);
        ZVAlertView* view = ZVAlertView::show(c.aboutGold ? gold() : diamonds(), true, nullptr);
        arrive();
        tapNode(find(view, "btn_gostore"));

        // The old store goes at the tap already, before the dialog's own "out" is played.
        EXPECT_EQ(open->parent(), nullptr) << c.language;
        const std::vector<ShopLayer*> stores = childrenOfScene<ShopLayer>();
        if (c.opensGoldPage) {
            ASSERT_EQ(stores.size(), 1u) << c.language;
            EXPECT_NE(stores[0], open.get()) << c.language;
            EXPECT_EQ(stores[0]->localZOrder(), 2147483647) << c.language;
            EXPECT_EQ(stores[0]->storeType(), STORE_GOLD) << c.language;
            // The store's type can be read at once; its page is looked at one frame later.
            frames(1);
            EXPECT_NE(dynamic_cast<ShopLayer::GoldExchangeLayer*>(stores[0]->currentPage()), nullptr);
        } else {
            EXPECT_TRUE(stores.empty()) << c.language;
        }
        leave();
        for (ShopLayer* store : childrenOfScene<ShopLayer>()) store->removeFromParent();
        EXPECT_TRUE(childrenOfScene<ZVAlertView>().empty());
    }
}

// The balance manager's spend operations end here on a shortage.
TEST_F(DialogsTest, ASpendAboveTheBalanceOpensTheShortageDialogWithItsText) {
    // 11 is one more than the balance, the smallest spend that must fail. Each refused spend opens
    // a dialog of its own, in the order of the calls, so views[0] is about gold and views[1] about
    // diamonds.
    VirtualCurrencyManager::getInstance()->setGoldValue(10);
    EXPECT_FALSE(VirtualCurrencyManager::getInstance()->costGold(11));
    EXPECT_FALSE(VirtualCurrencyManager::getInstance()->costDiamond(1));
    arrive();
    const std::vector<ZVAlertView*> views = childrenOfScene<ZVAlertView>();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->message(), gold());
    EXPECT_EQ(views[1]->message(), diamonds());
    EXPECT_TRUE(shown(views[0], "btn_gostore"));
    // A refused spend takes nothing, not even the part that the balance could cover.
    EXPECT_EQ(VirtualCurrencyManager::getInstance()->getGoldValue(), 10);
}

// A layer below that handles the back key, entered before the dialogs.
class BackKeyLayer : public CFLayer {
public:
    // autorelease() gives up the creator's reference, so the test hands the layer to the scene
    // right away and the scene keeps it alive.
    static BackKeyLayer* create() {
        auto* layer = new BackKeyLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool onBackKeyDown() override {
        ++presses;
        return true;
    }
    int presses = 0;
};

// Exactly one press must arrive below: 0 would mean that a dialog kept the key, 2 that it was
// passed on twice. Both dialogs also have to stay open, so the key does not count as an answer.
TEST_F(DialogsTest, TheBackKeyPassesToTheScreenBelowBothDialogs) {
    BackKeyLayer* below = BackKeyLayer::create();
    scene_->addChild(below);
    ZVAlertView::show("text", true, nullptr);
    MessageAlertView::show("question", nullptr);
    arrive();
    engine::inject::backKey();
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(childrenOfScene<ZVAlertView>().size(), 1u);
    EXPECT_EQ(childrenOfScene<MessageAlertView>().size(), 1u);
}

TEST_F(DialogsTest, TheQuestionReportsItsAnswerOnceWithTheFolderSound) {
    const std::pair<const char*, MessageAlertView::EventType> cases[] = {
        {"btn_confirm", MessageAlertView::EVENT_CONFIRM},
        {"btn_cancel", MessageAlertView::EVENT_CANCEL},
    };
    for (const auto& c : cases) {
        std::vector<MessageAlertView::EventType> answers;
        engine::RefPtr<MessageAlertView> view(MessageAlertView::show(
            "sure?", [&answers](MessageAlertView::EventType e) { answers.push_back(e); }));
        arrive(MessageAlertView::kLayoutFile);
        EXPECT_EQ(textOf(view.get(), "Text_1"), "sure?");
        EXPECT_EQ(view->localZOrder(), 2147483647);
        // Drops the entrance's pop, so the list compared below holds only what the taps played.
        clearEffects();
        tapNode(find(view.get(), c.first));
        // Both buttons are pressed again, so neither a repeat nor a change of mind gets through.
        // In the cancel case the taps are cancel, confirm, cancel, and the answers must be just
        // EVENT_CANCEL, with one sound.
        tapNode(find(view.get(), "btn_confirm"));
        tapNode(find(view.get(), "btn_cancel"));
        EXPECT_EQ(answers, std::vector<MessageAlertView::EventType>{c.second}) << c.first;
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/bt_folder.mp3"}) << c.first;
        leave(MessageAlertView::kLayoutFile);
        EXPECT_EQ(view->parent(), nullptr) << c.first;
    }
}

struct EntranceCase {
    const char* what;
    // Uses create() and not show(), because the listener has to be set before the dialog enters
    // the scene.
    std::function<StudioLayer*()> build;
    // Whether the pop has already been played when the first frame of "in" sends its event.
    bool popBeforeIn;
};

// What was heard when "in" began: layouts like the shipped ones, in front of
// them on the search path, whose "in" sends an event at its first frame.
TEST_F(DialogsTest, ThePriceDialogPopsBeforeItsEntranceAndTheOtherDialogsAfterIt) {
    const std::string folder = writable_ + "entrance/";
    std::filesystem::create_directories(folder + "csb");
    // The event sits on frame 0, where "in" starts, so it marks the very beginning of the
    // entrance. All three files get this same text, so the dialogs share one timing and the loop
    // can call arrive() without naming a layout.
    const char* const layout = R"({"format": "gardenrobe-layout", "version": 1,
        "root": {"kind": "panel", "name": "dialog", "size": [640, 960]},
        "timeline": {"duration": 20,
            "animations": [{"name": "in", "start": 0, "end": 10}, {"name": "out", "start": 11, "end": 20}],
            "tracks": [{"target": "", "property": "event", "frames": [{"frame": 0, "value": "in"}]}]}})";
    for (const char* file : {"affirm_1.csb", "affirm_0.csb", "affirm.csb"})
        std::ofstream(folder + "csb/" + file) << layout;
    // Has to be done before a case's build() loads its layout.
    engine::Files::instance().addSearchPath(folder, true);

    const EntranceCase cases[] = {
        {"message", [] { return ZVAlertView::create("text", false, nullptr); }, false},
        {"question", [] { return MessageAlertView::create("text", nullptr); }, false},
        {"price", [] { return PurchaseEnsureLayer::create(PURCHASE_GOLD, 10, nullptr); }, true},
    };
    const std::vector<std::string> pop{"sound/ui/bt_pop.mp3"};
    for (const EntranceCase& c : cases) {
        engine::RefPtr<StudioLayer> dialog(c.build());
        ASSERT_NE(dialog.get(), nullptr) << c.what;
        ASSERT_NE(dialog->getTimeline(), nullptr) << c.what;
        // One entry for each "in" event, holding the sounds played up to then. The message dialog
        // must give one empty list and the price dialog one list with the pop; no entry at all
        // would mean that the event never came.
        std::vector<std::vector<std::string>> heardAtIn;
        dialog->getTimeline()->setFrameEventCallback(
            [&heardAtIn](engine::Node*, const std::string& event, int) {
                if (event == "in") heardAtIn.push_back(effectsPlayed());
            });
        clearEffects();
        scene_->addChild(dialog.get(), 100);
        arrive();
        EXPECT_EQ(heardAtIn,
                  std::vector<std::vector<std::string>>{c.popBeforeIn ? pop : std::vector<std::string>{}})
            << c.what;
        // By the end of the entrance each dialog has popped exactly once, so the cases differ only
        // in the order.
        EXPECT_EQ(effectsPlayed(), pop) << c.what;
        // The listener refers to heardAtIn, which is destroyed before the dialog at the end of
        // this turn, so it is taken off first.
        dialog->getTimeline()->setFrameEventCallback(nullptr);
        dialog->removeFromParent();
    }
}

} // namespace

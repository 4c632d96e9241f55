/*
 * Sends key events to KeypadDispatchCenter and checks which layers are asked, in what order, and
 * where the walk stops. A layer is registered when it enters the running scene and taken out when
 * it leaves; registrations are asked newest first until one returns true. BackLayer writes its
 * name into a list owned by the test when it is asked, so that list is the record of a walk. It
 * answers as told and can change the scene in the middle of a walk through onAsked.
 */
#include "LayerBaseTest.h"

#include <functional>

#include "VimbaFramework/LayerBase/KeypadDispatchCenter.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace {

// A screen layer that notes when it is asked and answers as told.
class BackLayer : public CFLayer {
public:
    static BackLayer* create(const std::string& name, std::vector<std::string>* asked, bool answer) {
        auto* layer = new BackLayer();
        layer->init();
        layer->autorelease();
        layer->setName(name);
        // Just the pointer is kept, so the list must outlive any back key that can still reach
        // this layer.
        layer->asked_ = asked;
        layer->answer_ = answer;
        return layer;
    }

    bool onBackKeyDown() override {
        // Noted before onAsked, which may take this layer off the stage. answer_ is read after it,
        // so whoever asks must hold a reference until the answer is returned.
        asked_->push_back(name());
        if (onAsked) onAsked();
        return answer_;
    }

    std::function<void()> onAsked;

private:
    std::vector<std::string>* asked_ = nullptr;
    bool answer_ = false;
};

struct OrderCase {
    const char* what;
    bool popupAnswer;
    bool screenAnswer;
    std::vector<std::string> asked;
};

TEST_F(LayerBaseTest, TheBackKeyIsOfferedNewestFirstUntilOneTakesIt) {
    const OrderCase cases[] = {
        {"the popup takes it", true, true, {"popup"}},
        {"the popup lets it pass", false, true, {"popup", "screen"}},
        {"nobody takes it", false, false, {"popup", "screen"}},
    };
    for (const OrderCase& c : cases) {
        std::vector<std::string> asked;
        BackLayer* screen = BackLayer::create("screen", &asked, c.screenAnswer);
        BackLayer* popup = BackLayer::create("popup", &asked, c.popupAnswer);
        scene_->addChild(screen);
        scene_->addChild(popup, 2147483647);
        engine::inject::backKey();
        EXPECT_EQ(asked, c.asked) << c.what;
        // Both must leave before the next round: they would still be asked there, and their list
        // lives for this round only.
        popup->removeFromParent();
        screen->removeFromParent();
    }
}

TEST_F(LayerBaseTest, ANestedLayerIsAskedBeforeTheLayerHoldingIt) {
    std::vector<std::string> asked;
    BackLayer* outer = BackLayer::create("outer", &asked, false);
    BackLayer* inner = BackLayer::create("inner", &asked, false);
    // The inner layer goes in before the outer one reaches the scene, so a single addChild brings
    // both on stage. To be asked first, the inner one has to be registered after its holder.
    outer->addToUILayer(inner, 0, 1);
    scene_->addChild(outer);
    engine::inject::backKey();
    EXPECT_EQ(asked, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(LayerBaseTest, OnlyTheReleaseOfTheBackKeyIsOffered) {
    std::vector<std::string> asked;
    scene_->addChild(BackLayer::create("screen", &asked, false));
    engine::LogCapture log;
    engine::inject::keyPressed(engine::KEY_BACK);
    EXPECT_TRUE(asked.empty());
    // The log line carries the key's number, 6 for back and 15 for menu. Press and release are
    // both logged, but of the three events here only the release of back asks a layer.
    EXPECT_TRUE(log.contains("operator() 6 onKeyPressed"));
    engine::inject::keyReleased(engine::KEY_BACK);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(log.contains("operator() 6 onKeyReleased"));
    engine::inject::keyReleased(engine::KEY_MENU);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(log.contains("operator() 15 onKeyReleased"));
}

TEST_F(LayerBaseTest, ALayerIsRegisteredFromItsEnterToItsExit) {
    KeypadDispatchCenter* center = KeypadDispatchCenter::getInstance();
    std::vector<std::string> asked;
    BackLayer* screen = BackLayer::create("screen", &asked, false);
    EXPECT_FALSE(center->isRegistered(screen));
    const int before = screen->refCount();
    scene_->addChild(screen);
    EXPECT_TRUE(center->isRegistered(screen));
    EXPECT_EQ(screen->refCount(), before + 2); // the scene and the center

    // The extra reference keeps the layer valid for the checks after the scene and the center have
    // dropped theirs.
    screen->retain();
    screen->removeFromParent();
    EXPECT_FALSE(center->isRegistered(screen));
    EXPECT_EQ(center->delegateCount(), 0u);
    engine::inject::backKey();
    EXPECT_TRUE(asked.empty());
    screen->release();
}

TEST_F(LayerBaseTest, TheBackFunctionAnswersForAPlainLayer) {
    struct Case {
        const char* what;
        std::function<bool()> backFunc;
        bool answer;
    };
    const Case cases[] = {
        {"no function", nullptr, false},
        {"a function that takes it", [] { return true; }, true},
        {"a function that lets it pass", [] { return false; }, false},
    };
    for (const Case& c : cases) {
        CFLayer* layer = CFLayer::create();
        int calls = 0;
        if (c.backFunc) {
            // The wrapper counts the calls and holds its own copy of the function. It is not set
            // when there is none, because calling an empty std::function throws.
            layer->setBackFunc([&calls, f = c.backFunc] {
                ++calls;
                return f();
            });
        }
        EXPECT_EQ(layer->onBackKeyDown(), c.answer) << c.what;
        EXPECT_EQ(calls, c.backFunc ? 1 : 0) << c.what;
    }

    // Through the key: a popup with a consuming function hides the screen.
    std::vector<std::string> asked;
    scene_->addChild(BackLayer::create("screen", &asked, false));
    CFLayer* popup = CFLayer::create();
    popup->setBackFunc([] { return true; });
    scene_->addChild(popup);
    engine::inject::backKey();
    EXPECT_TRUE(asked.empty());
}

TEST_F(LayerBaseTest, AHandlerThatRemovesLayersDuringTheWalk) {
    // A handler that closes its own popup (dropping its last reference) or
    // takes other layers off the stage: the walk goes on over what is still
    // registered, and layers that left are not asked.
    struct Case {
        const char* what;
        bool closeSelf;
        bool closeScreen;
        bool answer;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"closes itself and takes the key", true, false, true, {"popup"}},
        {"closes itself and lets it pass", true, false, false, {"popup", "screen"}},
        {"closes the screen below", false, true, false, {"popup"}},
        {"closes both", true, true, false, {"popup"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        auto* screen = BackLayer::create("screen", &asked, false);
        auto* popup = BackLayer::create("popup", &asked, c.answer);
        scene_->addChild(screen);
        scene_->addChild(popup);
        popup->onAsked = [&c, popup, screen] {
            if (c.closeScreen) screen->removeFromParent();
            // The popup goes last: its removal may drop the layer that owns the running function,
            // and nothing captured is used after it.
            if (c.closeSelf) popup->removeFromParent();
        };
        engine::inject::backKey();
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_FALSE(KeypadDispatchCenter::getInstance()->isRegistered(popup) && c.closeSelf) << c.what;
        // The cases leave different layers behind, so the stage is cleared before the count is
        // checked and the next round begins.
        scene_->removeAllChildren();
        EXPECT_EQ(KeypadDispatchCenter::getInstance()->delegateCount(), 0u) << c.what;
    }
}

TEST_F(LayerBaseTest, RegistrationsAreCountedAndObjectsOfOtherKindsSkipped) {
    KeypadDispatchCenter* center = KeypadDispatchCenter::getInstance();
    std::vector<std::string> asked;
    BackLayer* layer = BackLayer::create("layer", &asked, false);
    engine::Node* plain = engine::Node::create();

    center->addDelegate(layer);
    center->addDelegate(plain); // no back-key answer: skipped
    center->addDelegate(layer);
    // The same object can be registered more than once, and a node that cannot answer counts too,
    // though the walk passes over it.
    EXPECT_EQ(center->delegateCount(), 3u);
    engine::inject::backKey();
    EXPECT_EQ(asked, (std::vector<std::string>{"layer", "layer"}));

    // A removal takes out one entry, so the layer stays registered until the second. These objects
    // never entered a scene, so no exit would remove them.
    center->removeDelegate(layer);
    EXPECT_TRUE(center->isRegistered(layer));
    center->removeDelegate(layer);
    center->removeDelegate(layer); // not there any more: nothing
    center->removeDelegate(plain);
    EXPECT_EQ(center->delegateCount(), 0u);
}

TEST_F(LayerBaseTest, TheCenterIsMadeOnceWithItsKeyListener) {
    engine::LogCapture log;
    KeypadDispatchCenter* first = KeypadDispatchCenter::getInstance();
    EXPECT_EQ(KeypadDispatchCenter::getInstance(), first);
    // Exactly one line shows that the second call made nothing new. It also requires that no
    // center exists yet when the capture starts.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"KeypadDispatchCenter"}));
}

} // namespace

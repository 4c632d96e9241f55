// Fixture of the screen tests: the shipped resources and a copy of the
// packaged game database in the temporary writable folder, the text table of
// one language, the 640 x 960 screen fit, the seams the screens install into
// the layers below and a running scene, plus helpers to find what is on stage
// and to touch a node where the player would.
#pragma once

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetKinds.h"

class VirtualCurrencyLayer;

namespace screens_test {

class ScreensTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    // Text table and search paths of the language ("zh" or "en"); the first
    // call builds the table, later calls switch it.
    void useLanguage(const std::string& code);

    // Runs SQL on the game database copy; fails the test on an error.
    void sql(const std::string& statements);

    // World centre of the node's content.
    static engine::Vec2 centreOf(engine::Node* node);
    // A tap at the node's centre.
    static void tapNode(engine::Node* node);
    // The first node of that name under root (root first, depth first), as T.
    template <class T = engine::Node>
    static T* find(engine::Node* root, const std::string& name) {
        return engine::findAs<T>(root, name);
    }
    template <class T = engine::Node>
    T* onStage(const std::string& name) const {
        return find<T>(scene_, name);
    }
    // Text of the text widget of that name under root, or "<none>".
    static std::string textOf(engine::Node* root, const std::string& name);
    // Every direct child of the node that is a T.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->children())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }
    template <class T>
    std::vector<T*> childrenOfScene() const {
        return childrenOf<T>(scene_);
    }
    // A new counter strip on the parent (the scene when null) at z-order 101,
    // over the screens as the garden carries it.
    VirtualCurrencyLayer* addStrip(engine::Node* parent = nullptr);
    // The flying icons of a counter strip: the sprites among its direct children.
    static std::vector<engine::Sprite*> icons(engine::Node* strip) {
        return childrenOf<engine::Sprite>(strip);
    }
    // The amount popups ("csb/get.csb", its root named "get") on the running scene.
    std::vector<engine::Node*> amountPopups() const;
    // The first of them, or null.
    engine::Node* amountPopup() const;
    // The effects played since the last clear, by path, in order.
    static std::vector<std::string> effectsPlayed();
    static void clearEffects();

    engine::Scene* scene_ = nullptr;
};

} // namespace screens_test

// Fixture of the game's screen tests, on the screen-test kit (ScreenTest.h):
// the shipped resources and a copy of the packaged game database in the
// temporary writable folder, the text table of one language, the 640 x 960
// screen fit, the seams the screens install into the layers below and a
// running scene, plus the game's counter strip and amount popups.
#pragma once

#include <string>
#include <vector>

#include "ScreenTest.h"
#include "engine/scene/Sprite.h"

class VirtualCurrencyLayer;

namespace screens_test {

class ScreensTest : public testing_support::ScreenTest {
protected:
    void SetUp() override;
    // Text table and search paths of the language ("zh" or "en"); the first
    // call builds the table, later calls switch it.
    void useLanguage(const std::string& code);

    // Runs SQL on the game database copy; fails the test on an error.
    void sql(const std::string& statements);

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
};

} // namespace screens_test

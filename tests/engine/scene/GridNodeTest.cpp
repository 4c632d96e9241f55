// A grid node under the page turn: drawn plainly without a grid, partly
// turned away mid-turn (the corner where the turn starts shows the stage,
// the far corner still the page), gone from its own area at the end, and a
// sequence that removes it at the turn's end.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Scene.h"

namespace {

const engine::Color4B kPage(200, 30, 30, 255);

class GridNodeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        grid = engine::GridNode::create();
        grid->setContentSize(engine::Size(640, 960));
        grid->addChild(engine::LayerColor::create(kPage, 640, 960));
        scene->addChild(grid);
        frames(1);
    }
    // The colour drawn at a point of the 640 x 960 screen (y up).
    static engine::Color4B at(int x, int y) {
        engine::Image* shot = engine::ScreenCapture::captureRunningScene();
        return shot ? shot->pixel(x, 959 - y) : engine::Color4B(1, 2, 3, 4);
    }
    engine::Scene* scene = nullptr;
    engine::GridNode* grid = nullptr;
};

TEST_F(GridNodeTest, ThePageTurnsAwayFromItsCornerAndTheSequenceRemovesIt) {
    EXPECT_EQ(at(620, 20), kPage);
    EXPECT_EQ(grid->grid(), nullptr);
    const engine::Color4B stage = engine::Color4B(0, 0, 0, 255);
    grid->runAction(
        engine::act::sequence({engine::act::pageTurn3D(0.8f, 10, 15), engine::act::removeSelf()}));
    frames(24); // 0.4 s
    ASSERT_NE(grid->grid(), nullptr);
    EXPECT_EQ(grid->grid()->columns, 10);
    EXPECT_EQ(grid->grid()->rows, 15);
    EXPECT_NE(at(620, 20), kPage) << "the corner where the turn starts is still drawn";
    EXPECT_EQ(at(20, 940), kPage) << "the far corner is not drawn";
    EXPECT_EQ(grid->parent(), scene);
    frames(23); // 0.783 s
    EXPECT_EQ(grid->parent(), scene);
    EXPECT_NE(at(320, 480), kPage);
    frames(2); // past 0.8 s
    EXPECT_EQ(scene->children().size(), 0u);
    EXPECT_EQ(at(320, 480), stage);
}

TEST_F(GridNodeTest, OnAPlainNodeTheTurnIsLoggedAndChangesNothing) {
    engine::Node* plain = engine::LayerColor::create(kPage, 100, 100);
    scene->addChild(plain);
    engine::LogCapture log;
    plain->runAction(engine::act::pageTurn3D(0.8f, 10, 15));
    frames(30);
    EXPECT_TRUE(log.contains("pageTurn3D: the target is not a grid node"));
    EXPECT_EQ(at(50, 50), kPage);
}

} // namespace

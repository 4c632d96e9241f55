// The seed tray on the garden's stage: a finger that lifts a seed or scrolls
// the tray, the glide and the spring-back of the grid view, the clipped view
// through scaled ancestors, the items kept in line with every seed count, and
// a seed dropped on a plot.
#include <cmath>

#include "Floriculture/FarmLandsController.h"
#include "Floriculture/GroundNode.h"
#include "Floriculture/SeedNode.h"
#include "Floriculture/SeedPageContrler.h"
#include "GameData/SeedInfoManager.h"
#include "GardenStage.h"
#include "MetaScreens/GuidanceController.h"
#include "MetaScreens/GuidanceLayer.h"
#include "VimbaFramework/LayerBase/CFLayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextWidget.h"

using garden_test::GardenStage;

// Puts GuidanceController into or out of a running tutorial without playing one. The flag and the
// layer are set together, so the controller is not left running with a null layer; passing null
// ends the tutorial. The caller has to keep the layer alive until then.
struct GuidanceControllerTestAccess {
    static void run(GuidanceLayer* layer) {
        GuidanceController* c = GuidanceController::getInstance();
        c->m_bRunning = layer != nullptr;
        c->m_pGuidanceLayer = layer;
    }
};

namespace {

// Hears the steps the game reports, and how many seeds were left then.
class RecordingGuidance : public GuidanceLayer {
public:
    // autorelease gives up the creating reference, so the layer has to be added to a parent soon
    // or it is destroyed.
    static RecordingGuidance* create() {
        auto* layer = new RecordingGuidance();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Records the step and does not call the base class. The two vectors grow together, so entry i
    // of seedsLeft is the stock of seed 2001001 at the moment steps[i] was reported, which reveals
    // whether a seed was consumed before or after.
    void stepComlete(int step) override {
        steps.push_back(step);
        seedsLeft.push_back(SeedInfoManager::getInstance()->getSeedCount(2001001));
    }
    std::vector<int> steps, seedsLeft;
};

class SeedTrayTest : public GardenStage {
protected:
    void SetUp() override {
        GardenStage::SetUp();
        // The seeds are given before the garden is built, so the tray starts with eight items.
        // Seed 2001001 gets 3, so its item survives a drop; the others get 1, so taking one away
        // removes the item.
        for (int id = 2001001; id <= 2001008; ++id) giveSeeds(id, id == 2001001 ? 3 : 1);
        buildGarden(true);
    }
    // The controller is a singleton and would otherwise keep pointing at a guidance layer that
    // goes away with the stage.
    void TearDown() override {
        GuidanceControllerTestAccess::run(nullptr);
        GardenStage::TearDown();
    }
    std::vector<int> itemIds() const {
        std::vector<int> ids;
        // Items are numbered from 1, and the first null past the last item ends the loop.
        for (long i = 1; tray_->getItemNode(i); ++i) ids.push_back(tray_->getItemNode(i)->getSeedId());
        return ids;
    }
    float containerX() const { return tray_->getContainer()->positionX(); }
    // A finger down on the first item, then moves of the given deltas.
    void pressAndMove(const std::vector<engine::Vec2>& moves) {
        // The deltas add up from the centre of the first item: two moves of (0, 6) end 12 points
        // above it. The finger stays down and finger_ remembers where, so the caller has to end or
        // cancel the touch.
        engine::Vec2 at = centreOf(tray_->getItemNode(1));
        engine::inject::touchBegan(at);
        for (engine::Vec2 move : moves) {
            at = at + move;
            engine::inject::touchMoved(at);
        }
        finger_ = at;
    }
    // The drag picture over the plot, then the finger lifted there.
    void dropOn(GroundNode* target) {
        const engine::Vec2 over = centreOf(target);
        engine::inject::touchMoved(over);
        engine::inject::touchEnded(over);
    }
    engine::Vec2 finger_;
};

engine::Vec2 atAngle(float length, float degrees) {
    // 57.29578 is the number of degrees in a radian. A length of 6 at 60 degrees gives about (3,
    // 5.2), and at 30 degrees about (5.2, 3).
    const float r = degrees / 57.29578f;
    return engine::Vec2(length * std::cos(r), length * std::sin(r));
}

TEST_F(SeedTrayTest, ItemsAreTheOwnedSeedsInIdOrderEdgeToEdgeFromTheTop) {
    EXPECT_EQ(itemIds(),
              (std::vector<int>{2001001, 2001002, 2001003, 2001004, 2001005, 2001006, 2001007, 2001008}));
    frames(1);
    SeedNode* first = tray_->getItemNode(1);
    SeedNode* second = tray_->getItemNode(2);
    const engine::Size size = first->contentSize();
    // Positions are item centres, with y counted from the container's bottom. The first centre
    // lies half an item in from the left and down from the top, and the second at 1.5 widths,
    // which leaves no gap.
    EXPECT_EQ(first->position(),
              engine::Vec2(size.width / 2, tray_->getContainer()->contentSize().height - size.height / 2));
    EXPECT_FLOAT_EQ(second->positionX(), size.width * 1.5f);
    EXPECT_EQ(first->name(), "2001001");
    EXPECT_EQ(textOf(first, "Text_2"), "3");
    EXPECT_EQ(tray_->getItemNode(0), nullptr);
    EXPECT_EQ(tray_->getItemNode(9), nullptr);
}

TEST_F(SeedTrayTest, AMoveSteeperThanFortyFiveDegreesPastTenPointsLiftsTheSeed) {
    struct Case {
        const char* what;
        std::vector<engine::Vec2> moves;
        bool lifted;          // after the last move
        float containerShift; // by the last move
    };
    // The threshold applies to the distance from where the finger went down: 6 + 6 = 12 passes ten
    // points, 4 + 4 = 8 does not, however steep the move.
    const Case cases[] = {
        {"6 then 6 at 60 degrees", {atAngle(6, 60), atAngle(6, 60)}, true, atAngle(6, 60).x},
        {"6 then 6 at 30 degrees", {atAngle(6, 30), atAngle(6, 30)}, false, atAngle(6, 30).x},
        {"straight up", {engine::Vec2(0, 6), engine::Vec2(0, 6)}, true, 0},
        {"below the threshold", {atAngle(4, 80), atAngle(4, 80)}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one tray, and a case that scrolled would leave the container shifted for
        // the next one.
        tray_->setContentOffset(0);
        const float before = containerX();
        std::vector<engine::Vec2> first(c.moves.begin(), c.moves.end() - 1);
        pressAndMove(first);
        EXPECT_EQ(containerX(), before) << "below the threshold the container stays";
        const float middle = containerX();
        // The last move is sent by hand, because pressAndMove would start a new touch. This allows
        // a look at the container just before the threshold is crossed.
        finger_ = finger_ + c.moves.back();
        engine::inject::touchMoved(finger_);
        SeedNode* item = tray_->getItemNode(1);
        EXPECT_EQ(tray_->isDraggingOut(), c.lifted);
        EXPECT_EQ(item->getDragPicture() != nullptr && item->getDragPicture()->isVisible(), c.lifted);
        // The shift is the horizontal part of the crossing move alone, about 3 at 60 degrees and
        // 5.2 at 30. The 6 points before it are not made up for, and a lifted seed shifts the
        // container too.
        EXPECT_NEAR(containerX() - middle, c.containerShift, 1e-4)
            << "the crossing move shifts the container";
        // Cancelling ends the drag without a drop, and the 30 frames give the container time to
        // come to rest.
        engine::inject::touchCancelled(finger_);
        frames(30);
    }
}

TEST_F(SeedTrayTest, AFlatMovePastTheThresholdScrollsAndCancelsThePressOnTheNextMove) {
    pressAndMove({atAngle(6, 30), atAngle(6, 30)});
    // The move that crosses the threshold scrolls but still leaves the item pressed; the press
    // goes with the move after it, which shifts the container by its horizontal 8 points and
    // ignores the vertical one.
    EXPECT_NE(tray_->getTouchedItem(), nullptr);
    const float before = containerX();
    engine::inject::touchMoved(finger_ + engine::Vec2(-8, 1));
    EXPECT_EQ(tray_->getTouchedItem(), nullptr) << "the press is cancelled";
    EXPECT_FLOAT_EQ(containerX(), before - 8);
}

TEST_F(SeedTrayTest, TheDragOutTestInSinglePrecision) {
    struct Case {
        engine::Vec2 delta;
        bool lifts;
    };
    // The vertical part has to be strictly larger than the horizontal one, signs aside: (6, 6)
    // does not lift, (5, 6) does, and so does (0, -3). Distance plays no part here, so the
    // ten-point threshold is kept apart from this test.
    const Case cases[] = {{{0, 3}, true}, {{0, -3}, true}, {{6, 6}, false},  {{-6, 6}, false},
                          {{5, 6}, true}, {{6, 5}, false}, {{1, -20}, true}, {{20, 1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SeedPageContrler::isDragOut(c.delta), c.lifts) << c.delta.x << "," << c.delta.y;
}

TEST_F(SeedTrayTest, AReleasedScrollGlidesByNineTenthsAFrameThenSpringsBackInAThirdOfASecond) {
    // Glide: the last move's horizontal part, times 0.9 every frame.
    tray_->setContentOffset(tray_->getMaxOffset() / 2);
    const engine::Vec2 start = centreOf(tray_) + engine::Vec2(0, -60);
    engine::inject::touchBegan(start);
    engine::inject::touchMoved(start + engine::Vec2(-20, 0));
    engine::inject::touchEnded(start + engine::Vec2(-20, 0));
    float x = containerX();
    float velocity = -20;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        velocity *= 0.9f;
        EXPECT_NEAR(containerX() - x, velocity, 1e-3) << "frame " << i;
        x = containerX();
    }
    // Spring-back: pushed past the start, back to 0 at distance / 0.3 a second.
    tray_->setContentOffset(0);
    const engine::Vec2 from = centreOf(tray_) + engine::Vec2(-100, -60);
    engine::inject::touchBegan(from);
    engine::inject::touchMoved(from + engine::Vec2(30, 0));
    engine::inject::touchMoved(from + engine::Vec2(60, 0));
    engine::inject::touchEnded(from + engine::Vec2(60, 0));
    const float pushed = containerX();
    EXPECT_GT(pushed, 0);
    frames(1); // the glide ends beyond the bound
    const float beyond = containerX();
    frames(9);
    // At 60 frames a second, 0.3 s are 18 frames, so 9 frames cover half the distance. The
    // tolerance of 6 percent is a little more than one frame's step, which is 1/18 or about 5.6
    // percent.
    EXPECT_NEAR(containerX(), beyond / 2, beyond * 0.06f) << "half way at half its time";
    frames(12);
    // 21 frames have passed since the glide ended, more than the 18 needed. The exact comparison
    // demands that the last step is cut to the bound and does not overshoot it.
    EXPECT_EQ(containerX(), 0.0f) << "lands exactly";
}

TEST_F(SeedTrayTest, AutomaticScrollsLandExactlyOnTheirEnds) {
    frames(1);
    // 0.37 s is 22.2 frames and 0.29 s is 17.4, so both scrolls end between two frames. The last
    // step has to be clamped to the target for these exact comparisons to hold.
    tray_->scrollToRightAndBottom(0.37f, false);
    frames(60);
    EXPECT_EQ(tray_->getContentOffset(), tray_->getMaxOffset());
    tray_->scrollToLeftAndTop(0.29f, false);
    frames(60);
    EXPECT_EQ(tray_->getContentOffset(), 0.0f);
}

TEST_F(SeedTrayTest, TheViewIsClippedAndTouchedThroughEveryAncestorsScale) {
    garden_->setScale(0.5f);
    frames(1);
    const engine::Rect view = tray_->getViewRect();
    // The tray itself measures 560 by 150, and the garden's scale of 0.5 halves both sides.
    EXPECT_FLOAT_EQ(view.size.width, 280);
    EXPECT_FLOAT_EQ(view.size.height, 75);
    EXPECT_EQ(view.origin, tray_->convertToWorldSpace(engine::Vec2(0, 0)));
    // A touch inside the unscaled size but outside the scaled view is not taken.
    const engine::Vec2 outside(view.maxX() + 20, view.midY());
    engine::inject::touchBegan(outside);
    EXPECT_EQ(tray_->getTouchedItem(), nullptr);
    engine::inject::touchEnded(outside);
    engine::inject::touchBegan(centreOf(tray_->getItemNode(1)));
    EXPECT_EQ(tray_->getTouchedItem(), tray_->getItemNode(1));
    engine::inject::touchEnded(centreOf(tray_->getItemNode(1)));
}

TEST_F(SeedTrayTest, DrawingIsClippedToTheViewScaledByEveryAncestor) {
    // The tray alone in a scaled node: nothing else draws on the canvas.
    garden_->setVisible(false);
    engine::Node* holder = engine::Node::create();
    // The two scales differ so that a mix-up of the axes would show: 300 * 0.5 gives a width of
    // 150, and 150 * 0.8 a height of 120.
    holder->setScale(0.5f, 0.8f);
    holder->setPosition(40, 300);
    scene_->addChild(holder);
    SeedPageContrler* tray = SeedPageContrler::create(engine::Size(300, 150));
    tray->setDirection(GridView::HORIZONTAL, 1);
    tray->setPosition(150, 75);
    holder->addChild(tray);
    frames(1);
    const engine::Rect view = tray->getViewRect();
    EXPECT_FLOAT_EQ(view.size.width, 150);
    EXPECT_FLOAT_EQ(view.size.height, 120);

    engine::RefPtr<engine::RenderTarget> target(engine::RenderTarget::create(640, 960));
    // Everything starts fully transparent, so an alpha above 0 means that something was drawn at
    // that pixel.
    target->beginWithClear(engine::Color4B(0, 0, 0, 0));
    target->drawNode(scene_);
    target->end();
    engine::Image* picture = target->newImage(); // released below
    const auto alphaAt = [&](engine::Vec2 world) {
        // World y counts from the bottom and image rows from the top, so y = 0 is row 959. Each
        // pixel takes 4 bytes, with alpha at offset 3. There is no range check, so the point has
        // to lie within 640 by 960.
        const int x = static_cast<int>(world.x), row = 959 - static_cast<int>(world.y);
        return picture->data()[(static_cast<std::size_t>(row) * 640 + x) * 4 + 3];
    };
    // The seed picture of the first item lies inside, the fourth's outside.
    const auto iconOf = [&](long item) { return centreOf(find(tray->getItemNode(item), "seed_icon")); };
    // These two make the alpha checks meaningful: if the layout moved either icon to the other
    // side of the edge, the test would stop here.
    ASSERT_TRUE(view.contains(iconOf(1)));
    ASSERT_FALSE(view.contains(iconOf(4)));
    EXPECT_GT(alphaAt(iconOf(1)), 0);
    EXPECT_EQ(alphaAt(iconOf(4)), 0) << "outside the scaled view nothing is drawn";
    EXPECT_EQ(alphaAt(engine::Vec2(view.maxX() + 1, iconOf(1).y)), 0);
    picture->release();
}

TEST_F(SeedTrayTest, EveryCountChangedBetweenTwoFramesShowsOnTheNextFrame) {
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    // Two kinds at once, as the seventh login-bonus box gives them.
    seeds->syncSeedCountByID(2001020, 2);
    seeds->syncSeedCountByID(2001010, 1);
    seeds->syncSeedCountByID(2001002, 4);
    frames(1);
    EXPECT_EQ(itemIds(), (std::vector<int>{2001001, 2001002, 2001003, 2001004, 2001005, 2001006, 2001007,
                                           2001008, 2001010, 2001020}));
    EXPECT_EQ(textOf(tray_->getItemNode(2), "Text_2"), "5");
    // -1 means that no change is waiting: the frame has taken up all three.
    EXPECT_EQ(seeds->getDataDirtyId(), -1);
    // The last seed of a kind goes, and the gap closes.
    seeds->syncSeedCountByID(2001003, -1);
    frames(1);
    EXPECT_EQ(itemIds(), (std::vector<int>{2001001, 2001002, 2001004, 2001005, 2001006, 2001007, 2001008,
                                           2001010, 2001020}));
    // The third item is now 2001004, and its centre at 2.5 widths shows that it moved up into the
    // free place.
    EXPECT_FLOAT_EQ(tray_->getItemNode(3)->positionX(), tray_->getItemNode(1)->contentSize().width * 2.5f);
}

TEST_F(SeedTrayTest, AnItemRemovedWhileTouchedIsForgotten) {
    const engine::Vec2 at = centreOf(tray_->getItemNode(2));
    engine::inject::touchBegan(at);
    EXPECT_EQ(tray_->getTouchedItem(), tray_->getItemNode(2));
    // This takes the last seed of the kind, so the item goes away under the finger. The move and
    // the lift below then reach a tray without a touched item, which must not use the old pointer.
    SeedInfoManager::getInstance()->syncSeedCountByID(2001002, -1);
    frames(1);
    EXPECT_EQ(tray_->getTouchedItem(), nullptr);
    engine::inject::touchMoved(at + engine::Vec2(0, 30));
    engine::inject::touchEnded(at + engine::Vec2(0, 30));
}

TEST_F(SeedTrayTest, SeedNamesAreCutAtACharacterBoundaryWithinTheirBudget) {
    // Lengths are in UTF-8 bytes, three for each Chinese character here. For "zh" the last 6 bytes
    // are dropped, for "en" 12 bytes are kept at most. The last case has 5 + 12 = 17 bytes; a cut
    // at 12 would leave two characters and one stray byte, so it moves back to 11.
    struct Case {
        const char* name;
        const char* language;
        const char* shown;
    };
    const Case cases[] = {
        {"玫瑰花种子包", "zh", "玫瑰花种"},         // 18 bytes: the last 6 dropped
        {"玫瑰", "zh", ""},                         // 6 bytes: all of it is the dropped end
        {"ab", "zh", "ab"},                         // fewer than 6 bytes stays whole
        {"玫瑰abc", "zh", "玫"},                    // 9 bytes: 3 kept
        {"Rose of Sharon!!", "en", "Rose of Shar"}, // 16 > 12
        {"Sweet Violet", "en", "Sweet Violet"},     // 12 stays whole
        {"Rose 玫瑰花朵", "en", "Rose 玫瑰"},       // 12 bytes would cut a character: 11
    };
    for (const Case& c : cases) EXPECT_EQ(SeedNode::shortName(c.name, c.language), c.shown) << c.name;
}

TEST_F(SeedTrayTest, ASeedDroppedOnAnEmptyPlotIsSownThereAfterItsAnimation) {
    GroundNode* target = plot(1);
    pressAndMove({engine::Vec2(0, 6), engine::Vec2(0, 6)});
    dropOn(target);
    // The seed is taken at the drop, 3 to 2, although the plot holds no flower until the animation
    // has ended. During that time isSowing, and not isFree, is what tells the plot is taken.
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 2);
    EXPECT_TRUE(target->isSowing());
    EXPECT_TRUE(target->isFree()) << "free until the animation's last frame";
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/drop.mp3"}));
    // A second drop during the animation takes no seed.
    pressAndMove({engine::Vec2(0, 6), engine::Vec2(0, 6)});
    dropOn(target);
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 2);
    playToEnd("csb/sow.csb", "in");
    frames(1);
    EXPECT_FALSE(target->isFree());
    EXPECT_EQ(target->getFlowerId(), 2001001);
    EXPECT_FALSE(target->isSowing());
    // Over a plot that holds a flower nothing is sown.
    pressAndMove({engine::Vec2(0, 6), engine::Vec2(0, 6)});
    dropOn(target);
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 2);
    // A tap on the item that was dragged out before reports no drop.
    engine::inject::tap(centreOf(tray_->getItemNode(1)));
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 2);
}

TEST_F(SeedTrayTest, DuringTheTutorialOnlyPlotFourTakesASeedAndStepEightComesFirst) {
    RecordingGuidance* guidance = RecordingGuidance::create();
    // The scene holds the layer from here on, so it is still alive when the controller is given
    // its pointer in the next line.
    scene_->addChild(guidance, 65555);
    GuidanceControllerTestAccess::run(guidance);
    pressAndMove({engine::Vec2(0, 6), engine::Vec2(0, 6)});
    dropOn(plot(3));
    // A refused plot leaves no trace: the stock stays at 3, the plot is not highlighted and no
    // step is reported.
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 3);
    EXPECT_FALSE(plot(3)->getHighlight()->isVisible());
    EXPECT_TRUE(guidance->steps.empty());
    pressAndMove({engine::Vec2(0, 6), engine::Vec2(0, 6)});
    dropOn(plot(4));
    EXPECT_EQ(guidance->steps, (std::vector<int>{8}));
    EXPECT_EQ(guidance->seedsLeft, (std::vector<int>{3})) << "reported before the seed is consumed";
    EXPECT_EQ(SeedInfoManager::getInstance()->getSeedCount(2001001), 2);
    EXPECT_TRUE(plot(4)->isSowing());
}

} // namespace

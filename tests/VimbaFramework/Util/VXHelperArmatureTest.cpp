// Armature helpers of the helper singleton on a small armature fixture:
// movement sequences over stepped frames, bone picture swaps and blending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperTest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureNode.h"
#include "engine/skeleton/ArmatureSkin.h"

namespace {

using engine::Vec2;

class VXHelperArmatureTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        armature = engine::ArmatureNode::create("armature/hero.json");
        ASSERT_NE(armature, nullptr);
        scene->addChild(armature);
    }

    // The movement playing at each frame, once per change.
    std::vector<std::string> playedOver(int frameCount) {
        std::vector<std::string> played = {armature->animation().currentMovement()};
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            const std::string now = armature->animation().currentMovement();
            if (now != played.back()) played.push_back(now);
        }
        return played;
    }

    engine::ArmatureNode* armature = nullptr;
};

TEST_F(VXHelperArmatureTest, ASequencePlaysEachMovementWhenThePreviousCompletes) {
    helper->sequenceAniamtions(armature, "a", "b", "c", "SequenceEnd", "never");
    EXPECT_EQ(playedOver(60), std::vector<std::string>({"a", "b", "c"}));
    // The start of the last one ended the sequence.
    EXPECT_FALSE(armature->animation().hasMovementListener());
    EXPECT_TRUE(log.contains("a = a, t = 0, size = 2"));
    EXPECT_TRUE(log.contains("a = a, t = 1, size = 2"));
    EXPECT_TRUE(log.contains("b = b, t = 1, size = 1"));
    EXPECT_TRUE(log.contains("c = c, t = 0, size = 0"));
}

TEST_F(VXHelperArmatureTest, ALoopCompleteDoesNotAdvanceTheSequence) {
    helper->sequenceAniamtions(armature, "spin", "a", "SequenceEnd");
    EXPECT_EQ(playedOver(60), std::vector<std::string>({"spin"}));
    EXPECT_TRUE(armature->animation().hasMovementListener());
    EXPECT_TRUE(log.contains("spin = spin, t = 2, size = 1"));
}

TEST_F(VXHelperArmatureTest, ASequenceOfOneIsAPlainPlay) {
    helper->sequenceAniamtions(armature, "a", "SequenceEnd");
    EXPECT_EQ(armature->animation().currentMovement(), "a");
    EXPECT_TRUE(armature->animation().hasMovementListener());
    frames(1); // the start event
    EXPECT_FALSE(armature->animation().hasMovementListener());
    EXPECT_EQ(playedOver(30), std::vector<std::string>({"a"}));
}

TEST_F(VXHelperArmatureTest, ANewSequenceTakesOverTheQueue) {
    engine::ArmatureNode* other = engine::ArmatureNode::create("armature/hero.json");
    ASSERT_NE(other, nullptr);
    scene->addChild(other);
    helper->sequenceAniamtions(armature, "a", "b", "c", "SequenceEnd");
    helper->sequenceAniamtions(other, "b", "a", "SequenceEnd");
    frames(60);
    EXPECT_EQ(other->animation().currentMovement(), "a");
    // The first armature's "a" is not the current name any more: it stays.
    EXPECT_EQ(armature->animation().currentMovement(), "a");
    helper->sequenceAniamtions(nullptr, "a", "SequenceEnd");
}

TEST_F(VXHelperArmatureTest, ASkinDisplayTakesOverTheGivenPicture) {
    engine::ArmatureBone* bone = armature->bone("body");
    ASSERT_NE(bone, nullptr);
    auto* skin = dynamic_cast<engine::ArmatureSkin*>(bone->displayNode());
    ASSERT_NE(skin, nullptr);
    helper->changeBoneSkin(armature, "body", "pictures/swap.png");
    EXPECT_EQ(bone->displayNode(), skin);
    EXPECT_EQ(skin->texture(), engine::TextureCache::instance().find("pictures/swap.png"));
    EXPECT_EQ(skin->contentSize(), engine::Size(32, 32));

    // No sprite and a missing picture leave the skin as it is.
    helper->changeBoneSkin(armature, "body", static_cast<engine::Sprite*>(nullptr));
    helper->changeBoneSkin(armature, "body", "pictures/none.png");
    EXPECT_EQ(skin->texture(), engine::TextureCache::instance().find("pictures/swap.png"));
    helper->changeBoneSkin(armature, "nobody", "pictures/red.png");
}

TEST_F(VXHelperArmatureTest, AnyOtherDisplayIsReplacedByTheSprite) {
    engine::ArmatureBone* bone = armature->bone("body");
    engine::Node* plain = engine::Node::create();
    helper->changeSkinWithScale(armature, "body", plain, 0.5f);
    EXPECT_EQ(bone->displayNode(), plain);
    EXPECT_EQ(plain->position(), Vec2(50, 100)); // the bone at (100, 200)
    EXPECT_EQ(plain->parent(), bone);

    engine::Sprite* sprite = engine::Sprite::create("pictures/red.png");
    helper->changeBoneSkin(armature, "body", sprite);
    EXPECT_EQ(bone->displayNode(), sprite);
    EXPECT_EQ(bone->displayIndex(), 0);
    EXPECT_EQ(plain->parent(), nullptr);

    helper->changeSkinWithScale(armature, "nobody", plain, 0.5f);
    EXPECT_EQ(plain->parent(), nullptr);
}

TEST_F(VXHelperArmatureTest, HideAndShowABone) {
    engine::ArmatureBone* bone = armature->bone("body");
    engine::Node* display = bone->displayNode();
    ASSERT_NE(display, nullptr);
    helper->hideBone(armature, "body");
    EXPECT_EQ(bone->displayIndex(), -1);
    EXPECT_EQ(bone->displayNode(), nullptr);
    EXPECT_EQ(display->opacity(), 0);
    helper->showBone(armature, "body");
    EXPECT_EQ(bone->displayIndex(), 0);
    EXPECT_EQ(bone->displayNode(), display);
    EXPECT_EQ(display->opacity(), 255);
    // A bone without displays and a missing bone change nothing.
    helper->hideBone(armature, "bare");
    helper->showBone(armature, "bare");
    helper->hideBone(armature, "nobody");
    EXPECT_EQ(armature->bone("bare")->displayNode(), nullptr);
}

TEST_F(VXHelperArmatureTest, ANullArmatureIsReportedAndChangesNothing) {
    helper->changeBoneSkin(nullptr, "body", "pictures/red.png");
    const std::vector<std::string> lines = log.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Assert failed: The Armature is nullptr");
    EXPECT_EQ(lines.back().rfind("Classes/VimbaFramework/Util/VXHelper function:changeBoneSkin line:", 0),
              0u);
    log.clear();
    helper->hideBone(nullptr, "body");
    helper->showBone(nullptr, "body");
    EXPECT_EQ(log.lines(),
              std::vector<std::string>({"Armature can not be nullptr!", "Armature can not be nullptr!"}));
    helper->setBonesBlendFuncAlpha(nullptr);
    EXPECT_FALSE(helper->isTouchInBone(armature->bone("body"), Vec2(100, 200)));
}

TEST_F(VXHelperArmatureTest, EveryBoneGetsPremultipliedBlending) {
    armature->setBlendFunc(engine::BlendFunc::additive());
    helper->setBonesBlendFuncAlpha(armature);
    for (const auto& entry : armature->bones()) {
        SCOPED_TRACE(entry.first);
        EXPECT_EQ(entry.second->blendFunc(), engine::BlendFunc::premultipliedAlpha());
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(armature->bone("body")->displayNode());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->blendFunc(), engine::BlendFunc::premultipliedAlpha());
}

} // namespace

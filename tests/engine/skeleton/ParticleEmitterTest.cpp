#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SkeletonTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/PropertyValue.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ParticleEmitter.h"

namespace {

using engine::ParticleEmitter;
using engine::ParticleSettings;

class ParticleEmitterTest : public skeleton_tests::StageTest {};

// "burst": 100 particles a second for 0.1 s, each living 0.2 s, still, 8 points wide.
TEST_F(ParticleEmitterTest, RemovesItselfOnceStoppedAndEmpty) {
    ParticleEmitter* burst = ParticleEmitter::create("particles/burst.json");
    ASSERT_NE(burst, nullptr);
    burst->setAutoRemoveOnFinish(true);
    burst->retain();
    scene_->addChild(burst, 100);
    frames(3);
    EXPECT_GT(burst->particleCount(), 0u);
    EXPECT_TRUE(burst->isActive());
    frames(4); // past 0.1 s
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->parent(), scene_);
    frames(12); // the last particles live 0.2 s from about 0.1 s
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_EQ(scene_->childCount(), 0u);
    burst->release();
}

TEST_F(ParticleEmitterTest, StaysWithoutAutoRemoveAndStartsOverOnReset) {
    ParticleEmitter* burst = ParticleEmitter::create("particles/burst.json");
    ASSERT_NE(burst, nullptr);
    scene_->addChild(burst);
    frames(30);
    EXPECT_EQ(burst->parent(), scene_);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_FALSE(burst->isActive());
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    EXPECT_FLOAT_EQ(burst->elapsed(), 0);
    frames(3);
    EXPECT_GT(burst->particleCount(), 0u);
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateWithinThePositionVarianceUpToItsLimit) {
    ParticleSettings s;
    s.maxParticles = 1000;
    s.duration = -1;
    s.emissionRate = 60;
    s.life = 10;
    s.positionVariance = engine::Vec2(4, 2);
    ParticleEmitter* e = ParticleEmitter::createWithSettings(s);
    ASSERT_NE(e, nullptr);
    scene_->addChild(e);
    frames(60);
    EXPECT_NEAR(static_cast<double>(e->particleCount()), 60, 1);
    float maxX = 0, maxY = 0;
    for (const auto& p : e->particles()) {
        EXPECT_LE(std::fabs(p.position.x), 4.0f);
        EXPECT_LE(std::fabs(p.position.y), 2.0f);
        maxX = std::fmax(maxX, std::fabs(p.position.x));
        maxY = std::fmax(maxY, std::fabs(p.position.y));
    }
    EXPECT_GT(maxX, 2.0f); // the variance is used, not just the centre
    EXPECT_GT(maxY, 1.0f);
    EXPECT_TRUE(e->isActive()); // -1 emits until stopped

    e->setEmissionRate(6000);
    frames(60);
    EXPECT_EQ(e->particleCount(), 1000u);

    e->stopSystem();
    const size_t alive = e->particleCount();
    frames(60);
    EXPECT_EQ(e->particleCount(), alive); // stopping lets the living ones play out
    advance(10);
    EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(ParticleEmitterTest, ReadsThePropertyListFormat) {
    ParticleSettings s;
    ASSERT_TRUE(ParticleSettings::readFile("particles/burst.plist", s));
    EXPECT_EQ(s.maxParticles, 30);
    EXPECT_FLOAT_EQ(s.duration, 0.5f);
    EXPECT_FLOAT_EQ(s.life, 1.5f);
    EXPECT_FLOAT_EQ(s.lifeVariance, 0.25f);
    EXPECT_FLOAT_EQ(s.emissionRate, 20); // as many as the limit allows at a steady rate
    EXPECT_EQ(s.positionVariance, engine::Vec2(7, 3));
    EXPECT_EQ(s.gravity, engine::Vec2(0, -20));
    EXPECT_FLOAT_EQ(s.startSize, 12);
    EXPECT_FLOAT_EQ(s.endSize, 2);
    EXPECT_FLOAT_EQ(s.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(s.endColor.a, 0);
    // Source alpha with premultiplied texels becomes one.
    EXPECT_EQ(s.blend, engine::BlendFunc(engine::BlendFactor::One, engine::BlendFactor::One));
    EXPECT_EQ(s.texturePath, "particles/star.png");

    ParticleEmitter* e = ParticleEmitter::create("particles/burst.plist");
    ASSERT_NE(e, nullptr);
    e->setAutoRemoveOnFinish(true);
    scene_->addChild(e);
    advance(0.5 + 1.75 + 0.1);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(ParticleEmitterTest, DrawsParticlesAsTexturedQuads) {
    ParticleSettings s;
    s.maxParticles = 1;
    s.emissionRate = 60;
    s.life = 5;
    s.startSize = 8;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {1, 0, 0, 1};
    s.texturePath = "particles/star.png";
    ParticleEmitter* e = ParticleEmitter::createWithSettings(s);
    ASSERT_NE(e, nullptr);
    e->setPosition(16, 16);
    scene_->addChild(e);
    frames(2);
    ASSERT_EQ(e->particleCount(), 1u);
    skeleton_tests::Snapshot shot(e, 32, 32);
    EXPECT_EQ(shot.at(16, 16), engine::Color4B(255, 0, 0, 255)); // white star tinted red
    EXPECT_EQ(shot.at(13, 18), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(shot.at(24, 24), engine::Color4B(0, 0, 0, 0));
}

// A rate of 2e9 or more (or infinite) never counted down in the emitter's
// update, and 1e9 cost a long loop every frame: such files are refused.
TEST(ParticleSettingsTest, NonFiniteAndAbsurdEmissionRatesAreRefused) {
    struct Case {
        const char* name;
        std::string json;  // our format: the value of "emissionRate"
        std::string plist; // the property-list format: the value element
        bool loads;
    };
    const Case cases[] = {
        {"infinite", "1e39", "<real>inf</real>", false}, // 1e39 is beyond a float
        {"not a number", "", "<real>nan</real>", false},
        {"two billion", "2e9", "<real>2e9</real>", false},
        {"just above the limit", "1000001", "<integer>1000001</integer>", false},
        {"at the limit", "1e6", "<real>1e6</real>", true},
        {"usual", "30", "<integer>30</integer>", true},
    };
    const std::string line = "emission rate not a number or above 1000000 a second";
    for (const Case& c : cases) {
        ParticleSettings s;
        if (!c.json.empty()) {
            engine::LogCapture log;
            EXPECT_EQ(ParticleSettings::fromJson("{\"maxParticles\": 10, \"emissionRate\": " + c.json + "}",
                                                 "rate.json", s),
                      c.loads)
                << c.name;
            EXPECT_EQ(log.contains("Failed to load particles 'rate.json': " + line), !c.loads) << c.name;
        }
        engine::LogCapture log;
        const engine::PropertyValue dict = engine::PropertyList::parse(
            "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>10</integer>"
            "<key>particleLifespan</key><real>1</real><key>emissionRate</key>" +
                c.plist + "</dict></plist>",
            "rate.plist");
        EXPECT_EQ(ParticleSettings::fromPropertyList(dict, "rate.plist", s), c.loads) << c.name;
        EXPECT_EQ(log.contains("Failed to load particles 'rate.plist': " + line), !c.loads) << c.name;
    }
    // Without a rate the property-list format derives one from the life.
    engine::LogCapture log;
    const engine::PropertyValue shortLived = engine::PropertyList::parse(
        "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>10</integer>"
        "<key>particleLifespan</key><real>1e-9</real></dict></plist>",
        "short.plist");
    ParticleSettings s;
    EXPECT_FALSE(ParticleSettings::fromPropertyList(shortLived, "short.plist", s));
    EXPECT_TRUE(log.contains("Failed to load particles 'short.plist': " + line));
}

// A number beyond a float (1e39 in JSON, inf in a property list) would make
// positions, sizes and colours NaN: the file is refused. Settings made in
// code are not checked: their NaN colours draw as none.
TEST_F(ParticleEmitterTest, ValuesBeyondAFloatAreRefusedAndNaNColoursDraw) {
    ParticleSettings s;
    engine::LogCapture log;
    EXPECT_FALSE(ParticleSettings::fromJson(R"({"maxParticles": 10, "startSize": 1e39})", "size.json", s));
    EXPECT_FALSE(
        ParticleSettings::fromJson(R"({"maxParticles": 10, "gravity": [0, -1e39]})", "gravity.json", s));
    const engine::PropertyValue dict = engine::PropertyList::parse(
        "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>10</integer>"
        "<key>particleLifespan</key><real>1</real><key>startColorRed</key><real>-inf</real></dict></plist>",
        "colour.plist");
    EXPECT_FALSE(ParticleSettings::fromPropertyList(dict, "colour.plist", s));
    for (const char* name : {"size.json", "gravity.json", "colour.plist"})
        EXPECT_TRUE(log.contains(std::string("Failed to load particles '") + name +
                                 "': a value is not a finite number"))
            << name;

    ParticleSettings made;
    made.maxParticles = 4;
    made.emissionRate = 60;
    made.life = 5;
    made.startSize = 8;
    const float inf = std::numeric_limits<float>::infinity();
    made.startColor = {inf, inf, inf, inf}; // inf - inf: NaN for half of the particles
    made.startColorVariance = {inf, inf, inf, inf};
    ParticleEmitter* e = ParticleEmitter::createWithSettings(made);
    ASSERT_NE(e, nullptr);
    e->setPosition(16, 16);
    scene_->addChild(e);
    frames(3);
    EXPECT_EQ(e->particleCount(), 3u);
    skeleton_tests::Snapshot shot(e, 32, 32); // no undefined conversion of NaN to a byte
}

// However long the frame and fast the rate, a frame emits at most the room
// left under the particle limit.
TEST_F(ParticleEmitterTest, AFrameEmitsAtMostWhatCanStillLive) {
    ParticleSettings s;
    s.maxParticles = 50;
    s.emissionRate = ParticleSettings::kMaxEmissionRate;
    s.life = 1e5f; // outlives the long frame
    ParticleEmitter* e = ParticleEmitter::createWithSettings(s);
    ASSERT_NE(e, nullptr);
    scene_->addChild(e);
    engine::Director::instance().tick(1000); // one frame of 1000 s: 1e9 due
    EXPECT_EQ(e->particleCount(), 50u);
    e->setEmissionRate(std::numeric_limits<float>::infinity()); // held to the limit
    frames(3);
    EXPECT_EQ(e->particleCount(), 50u);
    e->setEmissionRate(std::nanf(""));
    e->resetSystem();
    frames(3);
    EXPECT_EQ(e->particleCount(), 0u);
    e->setEmissionRate(60);
    frames(60);
    EXPECT_EQ(e->particleCount(), 50u); // counting goes on after all that
}

struct BadParticles {
    const char* name;
    const char* path;
    const char* logLine;
};

class ParticleLoadFailureTest : public skeleton_tests::StageTest,
                                public ::testing::WithParamInterface<BadParticles> {};

TEST_P(ParticleLoadFailureTest, GivesNullAndALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(ParticleEmitter::create(GetParam().path), nullptr);
    EXPECT_TRUE(log.contains(GetParam().logLine)) << (log.lines().empty() ? "" : log.lines().back());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParticleLoadFailureTest,
    ::testing::Values(
        BadParticles{"MissingJson", "particles/none.json",
                     "Failed to load particles 'particles/none.json': no such file"},
        BadParticles{"MissingPlist", "particles/none.plist",
                     "Failed to load particles 'particles/none.plist': no such file"},
        BadParticles{"WrongType", "particles/damaged.json",
                     "Failed to load particles 'particles/damaged.json': 'maxParticles' is not a number"},
        BadParticles{"PlistWithoutLife", "particles/incomplete.plist",
                     "Failed to load particles 'particles/incomplete.plist': missing maxParticles or "
                     "particleLifespan"},
        BadParticles{"DamagedPlist", "particles/damaged.plist",
                     "Failed to load particles 'particles/damaged.plist': not a property-list dictionary"}),
    [](const ::testing::TestParamInfo<BadParticles>& info) { return std::string(info.param.name); });

} // namespace

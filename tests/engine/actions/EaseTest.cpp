/*
 * Checks easeValue on its own, without nodes or a director: each curve at its start, at half time
 * and at its end, from a table of values. One more test shows that the elastic period has an
 * effect.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"

namespace {

using engine::Ease;

struct EaseCase {
    const char* name;
    Ease ease;
    // The exponent for In and Out: at 0.5, In gives 0.25 for rate 2 and 0.125 for rate 3, and Out
    // gives the square root 0.7071 for rate 2. For the elastic curves it is the period. 0 asks for
    // the default, which the table pins at 2 for In and 0.3 for ElasticOut.
    float rate;
    // May lie outside 0 to 1, as for BackIn and ElasticOut, so callers must not expect a clamped
    // value.
    float atHalf;
};

// Values at t = 0.5 worked out by hand from each curve's formula.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0, 0.5f},
    {"InRate2", Ease::In, 2, 0.25f},
    {"InRate3", Ease::In, 3, 0.125f},
    {"InDefaultRate", Ease::In, 0, 0.25f},
    {"OutRate2", Ease::Out, 2, 0.70710678f},
    {"InOutRate2", Ease::InOut, 2, 0.5f},
    {"SineIn", Ease::SineIn, 0, 0.29289322f},
    {"SineOut", Ease::SineOut, 0, 0.70710678f},
    {"SineInOut", Ease::SineInOut, 0, 0.5f},
    {"ExponentialIn", Ease::ExponentialIn, 0, 0.03125f},
    {"ExponentialOut", Ease::ExponentialOut, 0, 0.96875f},
    {"ExponentialInOut", Ease::ExponentialInOut, 0, 0.5f},
    {"BackIn", Ease::BackIn, 0, -0.0876975f},
    {"BackOut", Ease::BackOut, 0, 1.0876975f},
    {"BackInOut", Ease::BackInOut, 0, 0.5f},
    {"ElasticIn", Ease::ElasticIn, 0, -0.015625f},
    {"ElasticOut", Ease::ElasticOut, 0, 1.015625f},
    {"ElasticOutDefaultPeriod", Ease::ElasticOut, 0.3f, 1.015625f},
    {"ElasticInOut", Ease::ElasticInOut, 0, 0.5f},
    {"BounceIn", Ease::BounceIn, 0, 0.234375f},
    {"BounceOut", Ease::BounceOut, 0, 0.765625f},
    {"BounceInOut", Ease::BounceInOut, 0, 0.5f},
};

// Found by googletest through the argument's type, so a failure shows the row's name instead of
// the struct's raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, StartHalfAndEnd) {
    const EaseCase& c = GetParam();
    // Ends are exact so that eased actions land on their end state.
    EXPECT_EQ(engine::easeValue(c.ease, 0, c.rate), 0.0f);
    EXPECT_EQ(engine::easeValue(c.ease, 1, c.rate), 1.0f);
    EXPECT_NEAR(engine::easeValue(c.ease, 0.5f, c.rate), c.atHalf, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EaseValues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

TEST(EaseValues, ElasticPeriodChangesTheCurve) {
    // Looked for inside the curve, because the ends are 0 and 1 whatever the period is.
    EXPECT_NE(engine::easeValue(Ease::ElasticOut, 0.3f, 0.3f),
              engine::easeValue(Ease::ElasticOut, 0.3f, 0.6f));
}

} // namespace

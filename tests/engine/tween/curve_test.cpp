/*
 * Checks easing functions and the curves read from YAML: their values, their smoothness and the
 * refusal of malformed ones. The curve tests go through Parse, which lets the ContentError of a
 * faulty text out to the caller.
 */
#include "engine/tween/curve.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

template <class T = float>
CurveOf<T> Parse(std::string_view yaml) {
  return Reader().Read<CurveOf<T>>(Node::Parse(yaml, "curve.yaml"));
}

TEST(Ease, EveryEaseRunsFromNoughtToOneWithoutAJump) {
  for (const Ease ease : ValuesOf<Ease>()) {
    if (ease == Ease::Hold) continue;
    // A change of 0.04 within 0.0005 is a slope of 80, which leaves room for steep eases and still
    // catches a jump.
    for (float t = 0; t < 1.001f; t += 0.0005f) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t - 0.0005f), 0.04) << NameOf(ease) << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Eased(kDefaultEase, 0.5f), 0.75f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 0.001);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 0.001);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75, 0.001);
}

TEST(Curve, EachWayOfWritingOneGivesItsValues) {
  // A plain list is spread evenly over 0 to 1, so 0.75 lies midway between 10 and 0. Outside its
  // keys a curve keeps its end values. An ease belongs to the key it leads to: InQuad halfway to 8
  // gives 0.25 * 8 = 2.
  const struct {
    const char* yaml;
    float time, value;
  } kCases[] = {
      {"3", 9, 3},
      {"[0, 10, 0]", 0.75f, 5},
      {"{1: 4, 2: 8}", 0, 4},
      {"{1: 4, 2: 8}", 3, 8},
      {"{0: 0, 2 InQuad: 8}", 1, 2},
      {"{ease: Hold, 0: 1, 1: 2, 2: 3}", 1.9f, 2},
      {"{sway: 2, around: 5, times: 2}", 0.125f, 7},
      {"{sway: 2, phase: 0.25}", 0.5f, 2},
  };
  for (const auto& [yaml, time, value] : kCases) EXPECT_NEAR(Parse(yaml).At(time), value, 1e-5) << yaml;
  EXPECT_EQ(Parse<Vec2>("[1, 2]").At(0.5f), Vec2(1, 2));
  EXPECT_EQ(Parse<Color>(R"(["#FFFFFF", "#FFFFFF00"])").At(0.5f), kWhite.WithAlpha(0.5f));
}

TEST(Curve, ASmoothOneFlowsThroughKeysAndNeverOvershoots) {
  const Curve curve = Parse("{ease: Smooth, 0: 0, 0.1: 9, 1: 10, 2: 2}");
  // A straight line from 9 to 10 would climb 0.011 here, while an ease that came to rest at the
  // key would climb far less.
  EXPECT_GT(curve.At(0.11f) - curve.At(0.1f), 0.01f);
  for (float time = 0; time < 2; time += 0.01f) ASSERT_LE(curve.At(time), 10);
}

TEST(Curve, MistakesAreRefused) {
  for (const char* yaml : {"{}", "{1: 0, 0.5: 1}", "{0 OutBak: 1}", "{soon: 1}", "{sway: 1, phaze: 0}"}) {
    EXPECT_THROW(Parse(yaml), ContentError) << yaml;
  }
}

}  // namespace
}  // namespace engine

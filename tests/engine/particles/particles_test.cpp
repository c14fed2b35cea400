/*
 * Plays emitters in small scenes and checks them by the number of dots, their bounds, whether they
 * still play, or a pixel of a screenshot. Most tests build a scene from YAML text, let the app's
 * clock run for a set time and compare with a sum worked out from rate, bursts, speed or gravity.
 * The canvas test needs drawing and UI as well, so it makes its own app for each case.
 */
#include "engine/particles/particles.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/particles/register.h"
#include "engine/render/graphics.h"
#include "engine/scene/templates.h"
#include "engine/ui/register.h"
#include "engine/window/offscreen.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  // The path must lead to an object that has Particles, as both lookups are dereferenced.
  static Particles& The(std::string_view path) { return *scenes::Active().Top().Find(path)->Get<Particles>(); }

  /// An emitter of round dots named "Dots".
  Particles& StartDots(std::string_view fields, std::string_view placement = "") {
    // Doubled braces are fmt's escape for single ones. The fields land inside the Particles map,
    // the placement beside it in the object's own map; an empty placement leaves a trailing comma,
    // which YAML allows.
    app.StartWith(fmt::format("[{{name: Dots, with: {{Particles: {{pictures: [common/effects/bits#dot], {}}}}}, {}}}]",
                              fields, placement));
    return The("Dots");
  }

  TestApp app{RegisterParticles};
};

TEST_F(ParticlesTest, RateAndBurstsGiveTheirNumbersAndFollowChanges) {
  Particles& dots = StartDots("loop: true, life: 100, rate: 10, burst: 3, bursts: [{at: 0.5, count: 4}]");
  app.Wait(1);
  EXPECT_EQ(dots.Count(), 0);

  dots.Play();
  app.Wait(0.75f);
  dots.Play();  // a loop that is going does not start again
  app.Wait(1);
  // Played for 1.75 in all: 10 a second gives 17 whole dots, and with rounds of 1 the burst of 3
  // comes at 0 and 1, the burst of 4 at 0.5 and 1.5. That makes 31, and a life of 100 lets none
  // die.
  EXPECT_EQ(dots.Count(), 17 + 2 * 3 + 2 * 4);

  dots.Clear();
  dots.emitting = false;
  // Time in the round runs on while nothing is emitted. The clock stands at 3.1 afterwards, so the
  // 0.3 that follows falls between the bursts at 3 and 3.5 and shows the new rate alone: 200 * 0.3
  // = 60.
  app.Wait(1.35f);
  EXPECT_EQ(dots.Count(), 0);
  dots.emitting = true;
  dots.rate = 200;
  app.Wait(0.3f);
  EXPECT_NEAR(dots.Count(), 60, 1);
}

TEST_F(ParticlesTest, TheyAreThrownAsTheObjectIsTurnedAndScaledAndThenLeftBehind) {
  Particles& dots =
      StartDots("autoplay: true, burst: 1, life: 9, speed: 1, direction: 0", "angle: [0, 180, 0], scale: 3");
  app.Wait(0.5f);
  dots.GetObject().SetY(50);
  app.Wait(0.5f);
  // Speed 1 times scale 3 for 1 second gives 3, and the half turn about Y points it to the left. Y
  // stays 0 because the dot had left before the object moved up.
  EXPECT_LT(glm::distance(dots.Bounds().Center(), {-3, 0}), 0.05);
}

TEST_F(ParticlesTest, LocalOnesGoAlongFallDownwardsAndIgnoreAPauseIfUnscaled) {
  Particles& dots =
      StartDots("autoplay: true, burst: 1, life: 9, gravity: 2, local: true, unscaled: true", "angle: 90");
  clock::SetScale(0);
  app.Wait(1);
  dots.GetObject().SetX(7);
  // A fall of 2 * 1 * 1 / 2 = 1 goes down in the world, although the object is turned by 90; the 7
  // comes from the object's move.
  EXPECT_LT(glm::distance(dots.Bounds().Center(), {7, -1}), 0.05);
}

TEST_F(ParticlesTest, AFireShrinksWithItsStartSizeAndGoesOutWithItsChildren) {
  app.StartWith("[{name: Fire, template: common/effects/fire}]");
  Particles& fire = The("Fire");
  const Particles& face = The("Fire/Face");
  app.Wait(1);
  const float width = face.Bounds().Size().x;
  fire.start_size /= 2;
  EXPECT_FLOAT_EQ(face.Bounds().Size().x, width / 2);

  fire.Stop();
  app.Wait(1.5f);
  EXPECT_FALSE(fire.IsPlaying() || face.IsPlaying());

  fire.GetObject().SetActive(false);
  fire.Play();
  EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(ParticlesTest, ASpawnedEffectGoesOnlyWhenItsLastChildIsOver) {
  app.Write("pop.template.yaml", R"(
with: {Particles: {pictures: [common/effects/bits#dot], burst: 5, life: 0.2}}
children: [{name: Smoke, with: {Particles: {pictures: [common/effects/bits#dot], burst: 1, life: 1}}}]
)");
  const Ref<Particles> pop = SpawnEffect(LoadTemplate("pop"), {1, 2, 0});
  // At 0.9 the parent's own dots, with a life of 0.2, are long gone, but Smoke's lives until 1. At
  // 1.1 the whole effect has been removed and the Ref turns empty.
  app.Wait(0.9f);
  EXPECT_TRUE(pop);
  app.Wait(0.2f);
  EXPECT_FALSE(pop);
}

TEST(ParticlesInACanvas, AreDrawnOverOrUnderItByTheirOwnOrderAlsoInAnOverlay) {
  for (const auto& [space, order, seen] :
       {std::tuple{"Overlay", 1, true}, {"Overlay", -1, false}, {"Camera", 1, true}}) {
    TestApp app([](Registry& registry) {
      RegisterRender(registry);
      RegisterUi(registry);
      RegisterParticles(registry);
    });
    app.StartWith(fmt::format(R"([
      {{at: [0, 0, -10], with: {{Camera: }}}},
      {{with: {{ui.Canvas: {{space: {}}}}}, children: [
        {{with: {{ui.Rect: {{anchor: Fill}}, ui.Image: {{color: "#000000"}}}}}},
        {{scale: 72, with: {{Particles: {{pictures: [common/effects/bits#dot], autoplay: true, burst: 1, life: 9,
                                         sizes: 3, order: {}}}}}}}]}}])",
                              space, order));
    app.Frames();
    const Bitmap picture = offscreen::Screenshot();
    // The image is black, so a bright red channel in the middle can only come from the dot lying
    // over it.
    EXPECT_EQ(picture.Get(picture.Size() / 2).r > 0.5f, seen) << space << " " << order;
  }
}

}  // namespace
}  // namespace engine

#include "engine/particles/particles.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/particles/register.h"
#include "engine/scene/templates.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  static Particles& The(std::string_view path) { return *scenes::Active().Top().Find(path)->Get<Particles>(); }

  /// An emitter of round dots named "Dots".
  Particles& StartDots(std::string_view fields, std::string_view placement = "") {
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
  EXPECT_EQ(dots.Count(), 17 + 2 * 3 + 2 * 4);

  dots.Clear();
  dots.emitting = false;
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
  EXPECT_LT(glm::distance(dots.Bounds().Center(), {-3, 0}), 0.05);
}

TEST_F(ParticlesTest, LocalOnesGoAlongFallDownwardsAndIgnoreAPauseIfUnscaled) {
  Particles& dots =
      StartDots("autoplay: true, burst: 1, life: 9, gravity: 2, local: true, unscaled: true", "angle: 90");
  clock::SetScale(0);
  app.Wait(1);
  dots.GetObject().SetX(7);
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
  app.Wait(0.9f);
  EXPECT_TRUE(pop);
  app.Wait(0.2f);
  EXPECT_FALSE(pop);
}

}  // namespace
}  // namespace engine

/*
 * Feeds the scene loader infinite, huge or tiny numbers and expects each scene to be refused with
 * a single log entry that contains "must be". Each case runs in an app of its own, so files and
 * log entries do not carry over to the next.
 */
#include <gtest/gtest.h>

#include "engine/all/register.h"
#include "engine/scene/scenes.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(Limits, ANumberThatWouldAbortOrHangAFrameIsRefusedOnLoading) {
  for (const char* components :
       {"{Body: {mass: inf}, BoxCollider: }", "{Rig: {file: rig/doll, speed: 1e30}}",
        "{Animator: {clip: {loop: true, length: 1}, speed: inf}}", "{Rig: {file: blink, play: Blink}}",
        "{Animator: {clip: {loop: true, length: 1e-10}}}",
        "{Particles: {pictures: [common/effects/bits#dot], loop: true, duration: 1e-10, burst: 1}}",
        "{Particles: {pictures: [common/effects/bits#dot], bursts: [{at: 0, count: 2000000000}]}}"}) {
    TestApp app(RegisterEngine);
    app.Write("blink.rig.yaml", "{drawing: rig/doll, clips: {Blink: {length: 1, speed: 1e10}}}");
    // Doubled braces are literal ones in fmt; the single pair takes the components.
    app.Write("Bad.scene.yaml", fmt::format("objects: [{{name: A, with: {}}}]", components));
    std::vector<std::string> texts;
    log::OnEntry() += {WholeRun(), [&](const log::Entry& entry) { texts.push_back(entry.text); }};

    EXPECT_FALSE(scenes::Load("Bad")) << components;
    ASSERT_EQ(texts.size(), 1u) << components;
    // Searches from both ends meet at one position unless the suffix occurs more than once.
    EXPECT_EQ(texts[0].find(".yaml:"), texts[0].rfind(".yaml:")) << "the place is named once: " << texts[0];
    EXPECT_EQ(app.Claim("must be"), 1) << components;
  }
}

}  // namespace
}  // namespace engine

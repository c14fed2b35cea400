#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

/// A singleton whose claim can be moved out of its wake, for the rule's sake.
class Solo final : public Component {
 public:
  enum class Claims { InWake, Never, InFirstFrame, ForPeerInWake };

  static void Register(Registry& registry) { registry.Add<Solo>(); }
  /// Made on an inactive object, so that it wakes as the test activates it, with these set.
  static Ref<Solo> Make(std::string name, Claims claims = Claims::InWake, Ref<Solo> peer = {}) {
    const Ref<Object> object = Object::Create(std::move(name));
    object->SetActive(false);
    const Ref<Solo> solo = object->Add<Solo>();
    solo->claims = claims;
    solo->peer = peer;
    return solo;
  }

  static inline StaticRef<Solo> instance;

  Claims claims = Claims::InWake;
  Ref<Solo> peer;
  /// Wakes a component of its own making before it claims.
  bool makes_one_first = false;

 private:
  void OnWake() override {
    if (makes_one_first) Make("Made", Claims::Never)->GetObject().SetActive(true);
    if (claims == Claims::InWake) instance.Claim(this);
    if (claims == Claims::ForPeerInWake) instance.Claim(peer.Get());
  }
  void OnFirstFrame() override {
    if (claims == Claims::InFirstFrame) instance.Claim(this);
  }
};

class StaticRefTest : public testing::Test {
 protected:
  TestApp app{Solo::Register};
};

TEST_F(StaticRefTest, TheInstanceClaimsItInItsOwnWakeAndItEmptiesAsTheInstanceDies) {
  // Made by code, it wakes and claims inside the call that adds it.
  const Ref<Solo> first = Object::Create("First")->Add<Solo>();
  EXPECT_EQ(Solo::instance, first);
  first->GetObject().Destroy();
  app.Frames();
  EXPECT_FALSE(Solo::instance);

  // A wake that causes another still claims once that one has woken.
  const Ref<Solo> second = Solo::Make("Second");
  second->makes_one_first = true;
  second->GetObject().SetActive(true);
  EXPECT_EQ(Solo::instance, second);
  EXPECT_TRUE(FindObject("Made"));
}

TEST_F(StaticRefTest, ASecondInstanceIsRefusedWhileTheFirstLives) {
  const Ref<Solo> first = Object::Create("First")->Add<Solo>();
  const Ref<Solo> second = Object::Create("Second")->Add<Solo>();
  EXPECT_EQ(app.Claim("Solo on Untitled/Second claims the instance of Solo, which Solo on Untitled/First still is"), 1);
  EXPECT_TRUE(second->IsAwake());
  EXPECT_EQ(Solo::instance, first);

  // One that goes at the end of the frame gives way at once to its replacement, be it removed or below a destroyed
  // object.
  first->Remove();
  const Ref<Solo> third = Object::Create("Third", Object::Create("Parent"))->Add<Solo>();
  EXPECT_EQ(Solo::instance, third);
  third->GetObject().Parent()->Destroy();
  const Ref<Solo> fourth = Object::Create("Fourth")->Add<Solo>();
  app.Frames();
  EXPECT_EQ(Solo::instance, fourth);
}

TEST_F(StaticRefTest, AClaimOutsideItsOwnWakeIsRefused) {
  const Ref<Solo> quiet = Solo::Make("Quiet", Solo::Claims::Never);
  quiet->GetObject().SetActive(true);
  EXPECT_THROW(Solo::instance.Claim(quiet.Get()), ClaimRefused);
  EXPECT_THROW(Solo::instance.Claim(nullptr), ClaimRefused);

  // Another component's wake may not claim for it.
  Solo::Make("Other", Solo::Claims::ForPeerInWake, quiet)->GetObject().SetActive(true);
  EXPECT_EQ(app.Claim("Solo on Untitled/Quiet claims the instance of Solo outside its own OnWake"), 1);

  Solo::Make("Late", Solo::Claims::InFirstFrame)->GetObject().SetActive(true);
  app.Frames();
  EXPECT_EQ(app.Claim("Solo on Untitled/Late claims the instance of Solo outside its own OnWake"), 1);
  EXPECT_FALSE(Solo::instance);
}

}  // namespace
}  // namespace engine

/*
 * A window is furnished one frame after Init and joins the hints a frame after that. From then on
 * a fire looks after itself: OnFrame asks the hose whether its water is near, lowers `strength_`,
 * and lets GoOut report to FireLocation. An animal waits instead until a tap goes through
 * WindowTap to the location and ClaimAnimal is called.
 */
#include "game/firebrigade/fire/window.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "framework/core/next_frame_call.h"
#include "game/firebrigade/fire/fire_location.h"

using namespace engine;

namespace {

constexpr float kFireSize = 1.14f;  // the strength of a new fire
constexpr float kSmokeSize = 1.46f;
// A new fire of 1.14 therefore needs about 2.85 seconds of water, which need not come in one go,
// as nothing restores the strength in between.
constexpr float kShrinkPerSecond = 0.4f;
/// The share of its size that a fire keeps until it is out: one that still needs water must be plain to see.
constexpr float kLeastShown = 0.5f;
constexpr float kSplashRadius = 1;
constexpr Vec3 kOnTheSill{0.02f, -0.654f, 1};

}  // namespace

void Window::Fire::Describe(Fields<Fire>& fields) {
  fields.Required("fireGameObject", &Fire::fireGameObject);
  fields.Required("fire", &Fire::fire);
  fields.Required("smoke", &Fire::smoke);
}

void Window::Describe(Fields<Window>& fields) {
  fields.Required("smoke", &Window::smoke);
  fields.Required("personage", &Window::personage);
  fields.Required("fire", &Window::fire);
}

void Window::Init(int numPar, std::string nameSkin, Ref<HintScript> hs, int index) {
  hints_ = hs;
  // Until the next frame the window still answers with the flags of its former contents.
  Qor::NextFrameCall::Add({this, [this, numPar, skin = std::move(nameSkin), index] { Furnish(numPar, skin, index); }});
}

void Window::Furnish(int kind, const std::string& skin, int index) {
  numParam = kind;
  fire_t = kind == kFire;
  personage_t = kind == kAnimal;
  smoke_t = kind == kSmoke;
  // Both are hidden first, so that a window used in an earlier game keeps nothing of it when its
  // new kind is another.
  fire.fireGameObject->SetActive(false);
  PersonageTransform().SetActive(false);
  smoke->SetActive(smoke_t);

  if (fire_t) Ignite();
  if (personage_t) ShowAnimal(skin);
  if (fire_t || personage_t) Start(JoinHints(index));
}

void Window::Ignite() {
  strength_ = kFireSize;
  ShowStrength();
  fire.fireGameObject->SetActive(true);
}

void Window::ShowStrength() {
  // At a strength of 0.57, half of a new fire's, `shown` is 0.75, giving sizes of 0.855 for the
  // fire and 1.095 for the smoke. The last step can take the strength below 0, hence the max.
  const float shown = kLeastShown + (1 - kLeastShown) * std::max(strength_, 0.f) / kFireSize;
  fire.fire->start_size = shown * kFireSize;
  fire.smoke->start_size = shown * kSmokeSize;
}

void Window::ShowAnimal(const std::string& skin) {
  PersonageTransform().SetLocalPosition(kOnTheSill);
  personage->SetSkin(skin);
  PersonageTransform().SetActive(true);
  const char* const clip = chance::Range(0, 10) % 2 == 1 ? "HelpL" : "HelpR";
  personage->Queue(clip, Rig::kLoop, 0, chance::Range(0.f, 1.f));
}

Routine Window::JoinHints(int index) {
  co_await NextFrame{};
  auto& states = hints_->hintStates;
  auto& places = numParam == kFire ? states.at(kFireHints).hintLastPosition : states.at(kAnimalHints).hintObjects;
  // The place must already exist in the list, as `index` only picks it. `id` keeps the number for
  // LeaveHints.
  places.at(index) = &GetObject();
  id = index;
}

void Window::LeaveHints(Hints stage) {
  auto& states = hints_->hintStates;
  if (stage < std::ssize(states) && id < std::ssize(states[stage].hintObjects)) states[stage].hintObjects[id] = nullptr;
}

void Window::WindowTap() { (*FireLocation::Instance)->TapToWindow(*this); }

void Window::ClaimAnimal() {
  // Only the flag and the hint go; the animal stays visible in the window.
  personage_t = false;
  LeaveHints(kAnimalHints);
}

void Window::OnFrame() {
  if (!fire_t || !IsUnderWater()) return;
  // Tested before the strength is lowered, so a fire that reaches 0 goes out in the next frame
  // that finds it under water.
  if (strength_ <= 0) return GoOut();

  strength_ -= kShrinkPerSecond * clock::Delta();
  ShowStrength();
  (*FireLocation::Instance)->ShowRamka(GetObject(), Vec3{1}, strength_);
}

bool Window::IsUnderWater() const {
  const Hose& hose = (*FireLocation::Instance)->GetHose();
  // Depth is left out: only the distance across the screen plane counts.
  return hose.IsActive() && glm::distance(GetObject().XY(), hose.PointWater().XY()) < kSplashRadius;
}

void Window::GoOut() {
  FireLocation& location = **FireLocation::Instance;
  location.Hide();
  location.AddAchievement(false, true);
  fire.fire->start_size = 0;
  fire.smoke->start_size = 0;
  Instantiate(location.PrefabFX(), GetObject().Position());
  log::Info("Excellent");
  // Clearing the flag makes OnFrame pass this window by, so a fire is counted once. It is still
  // set while AddAchievement runs.
  fire_t = false;
  LeaveHints(kFireHints);
}

void House::Describe(Fields<House>& fields) {
  fields.Required("windows", &House::windows);
  fields.Required("spriteR", &House::spriteR);
}

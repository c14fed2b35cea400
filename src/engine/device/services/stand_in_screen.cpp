/*
 * Runs the screens that a phone would lay over the game. Open makes one from a template; in each
 * frame it adds real time to its age, runs its timer and follows the touch. A tap on the close
 * button destroys the object, and one elsewhere on the screen raises on_tap. Screens with a close
 * button also enter a shared list, through which the back key reaches the one in front.
 */
#include "engine/device/services/stand_in_screen.h"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/device/device.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The screens with a close button, in the order in which they came up. The phone gives its back key to the last that
/// is up, which is in front, before the game's UI and components hear the keys of the frame.
class Covers final : public Tracked {
 public:
  Covers() { OnPhase(Phase::Pointer) += {this, &Covers::TakeBackKey}; }

  void Add(Ref<StandInScreen> screen) {
    // A screen that is enabled again moves to the end, which is the front, and is not listed
    // twice.
    std::erase(screens_, screen);
    screens_.push_back(screen);
  }

 private:
  void TakeBackKey() {
    std::erase_if(screens_, [](const Ref<StandInScreen>& screen) { return !screen; });
    const auto front = std::ranges::find_if(screens_ | std::views::reverse, &StandInScreen::IsRunning);
    // With no such screen running the key is not taken, and is left to the game.
    if (front != screens_.rend() && input::TakeKey(Key::Back)) (*front)->Close();
  }

  std::vector<Ref<StandInScreen>> screens_;
};

PerRun<Covers> covers;

}  // namespace

void StandInScreen::Describe(Fields<StandInScreen>& fields) {
  fields.Add("close", &StandInScreen::close_);
  fields.Add("swaying", &StandInScreen::swaying_);
  fields.Add("timer", &StandInScreen::timer_);
  fields.Add("prize", &StandInScreen::prize_);
  fields.Add("words", &StandInScreen::words_);
  fields.Add("translations", &StandInScreen::translations_);
}

Ref<StandInScreen> StandInScreen::Open(std::string_view template_name) {
  const Ref<Object> original = LoadTemplate(template_name);
  if (!original) {
    log::Fault("the stand-in screen {} cannot be shown", template_name);
    return {};
  }
  const Ref<Object> screen = Instantiate(original);
  screen->KeepAcrossLoads();
  return screen->Get<StandInScreen>();
}

std::optional<Ref<Object>> StandInScreen::HitAt(Vec2 point) {
  const Ref<Object> graphic = IsRunning() ? Get<ui::Canvas>()->GraphicAt(point) : nullptr;
  return graphic ? std::optional(graphic) : std::nullopt;
}

void StandInScreen::OnWake() {
  // Without a translation the template's own words stay.
  const auto translation = translations_.find(NameOf(Device::Current().Language()));
  if (translation != translations_.end()) words_->text = translation->second;
}

void StandInScreen::OnEnable() {
  picking::AddSource(HitLayer::StandIn, this);
  if (close_) covers->Add(this);
}

void StandInScreen::OnFrame() {
  age_ += clock::RealDelta();
  // Swings between -7 and 7, there and back in about 3.1 real seconds.
  if (swaying_) swaying_->SetLocalAngle(7 * std::sin(2 * age_));
  if (timer_seconds_) RunTimer();
  if (const auto& touch = input::Pointer()) FollowTouch(*touch);
  if (close_) close_->SetLocalScale(pressed_ == close_ ? 0.9f : 1.f);
}

void StandInScreen::RunTimer() {
  // With a timer of 5 seconds, an age of 2 fills 0.4 of the image.
  if (timer_) timer_->SetFillAmount(age_ / *timer_seconds_);
  if (age_ < *timer_seconds_) return;
  // Cleared before the event, so that the time is up once and a listener may set a new timer.
  timer_seconds_.reset();
  if (prize_) prize_->SetActive(true);
  on_time_up();
}

void StandInScreen::FollowTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // Asks picking and not HitAt, so a press that picking gives to another object does not count
    // here.
    const std::optional<Hit> hit = picking::At(touch.position);
    pressed_ = hit && hit->object && hit->object->IsWithin(GetObject()) ? hit->object : nullptr;
  }
  if (!touch.IsOver()) return;
  // The press ends here, whatever comes of it. A touch that began before the screen was up has
  // none, so lifting it does nothing.
  const Ref<Object> pressed = std::exchange(pressed_, {});
  if (!pressed || touch.phase == TouchPhase::Canceled) return;
  // A drag must end on the object where it began, so sliding off the close button calls the press
  // off.
  if (touch.dragged && HitAt(touch.position) != std::optional(pressed)) return;
  if (pressed == close_) {
    Close();
  } else {
    on_tap();
  }
}

}  // namespace engine

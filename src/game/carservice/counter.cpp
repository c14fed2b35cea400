/*
 * Shows the stored money as text and counts it up when a reward comes in. Calculation starts the
 * effects, a pulse and a value tween; the tween feeds Show with the running amount, and its end
 * calls Settle, which stores the reward and stops the pulse.
 */
#include "game/carservice/counter.h"

#include "engine/core/math.h"
#include "engine/particles/particles.h"
#include "engine/tween/placement.h"
#include "engine/ui/text.h"
#include "game/carservice/game_settings.h"
#include "services/audio/audio_controller.h"

namespace tween = engine::tween;
using Qor::AudioController;

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSpeed = 1;

}  // namespace

void Counter::Describe(engine::Fields<Counter>& fields) {
  fields.Required("quantityMoney", &Counter::quantityMoney);
  fields.Add("speed", &Counter::speed);
  fields.Add("congratulation", &Counter::congratulation);
  fields.Operation("Calculation", &Counter::Calculation);
}

void Counter::OnFirstFrame() { quantityMoney->SetText(std::to_string(GameSettings::GetGameMoney())); }

void Counter::Calculation(int reward) {
  AudioController::PlaySound("cash");
  AudioController::PlayRandom({"n-22", "n-23", "n-24", "n-25", "n-26"}).Group(Qor::StreamGroup::VOICE).Start();
  for (const auto& effect : congratulation) effect->Play();

  tween::ScaleTo(this, kPulseScale, kPulseSpeed).BySpeed().Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
  const int money = GameSettings::GetGameMoney();
  // BySpeed makes `speed` a rate rather than a duration: a reward of 100 at 20 coins a second
  // counts for 5 seconds.
  tween::Value(static_cast<float>(money), static_cast<float>(engine::AddClamped(money, reward)), speed,
               {this, &Counter::Show})
      .BySpeed()
      .Linear()
      .OnComplete(this, [this, reward] { Settle(reward); });
}

void Counter::Show(float money) { quantityMoney->SetText(std::to_string(engine::TruncatedClamped(money))); }

void Counter::Settle(int reward) {
  // The balance is read again here, so money stored while the count was running is kept.
  GameSettings::SetGameMoney(engine::AddClamped(GameSettings::GetGameMoney(), reward));
  // The pulse loops for ever, so it has to be ended before the scale goes back to 1.
  tween::KillAllOf(&GetObject());
  tween::ScaleTo(this, 1, kPulseSpeed).BySpeed();
}

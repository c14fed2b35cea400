/*
 * Runs the pipe puzzle from the building of a board to the event that ends it. SetLevel
 * instantiates a board and hooks CheckPiping to its controllers, so the whole board is judged
 * again whenever a piece starts to turn. Once every piece is right, the controllers are unhooked
 * and locked, the lamp shines, and Finish raises GameOverEvent. Checking, hinting and skipping all
 * work on currentLevel, so a board has to be set first.
 */
#include "game/carservice/workshop/pipes/piping_manager.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/particles/particles.h"
#include "engine/scene/templates.h"
#include "framework/core/next_frame_call.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

constexpr float kLampSeconds = 3;
constexpr float kPauseAfterSkipping = 2;
constexpr engine::Vec2 kFingerOffset{0.2f, -0.7f};

}  // namespace

void PipingManager::Describe(engine::Fields<PipingManager>& fields) {
  fields.Required("levels", &PipingManager::levels);
  fields.Required("wellDone", &PipingManager::wellDone);
  fields.Required("stars", &PipingManager::stars);
  fields.Required("fon", &PipingManager::fon);
  fields.Required("lamp", &PipingManager::lamp);
  fields.Required("fingerPipingTouch", &PipingManager::fingerPipingTouch);
  fields.Required("angle", &PipingManager::angle);
  fields.Required("triangle", &PipingManager::triangle);
  fields.Required("pipe", &PipingManager::pipe);
  fields.Required("start_end", &PipingManager::start_end);
  fields.Required("cross", &PipingManager::cross);
  fields.Operation("GameOverEditor", &PipingManager::GameOverEditor);
}

// TutorialManager decides when a hint is due, ShowHelp where it points.
void PipingManager::OnEnable() {
  const auto hints = TutorialManager::Instance();
  if (!hints) return;
  Listen(hints, &TutorialManager::ShowHelpPiping, {this, &PipingManager::ShowHelp});
  Listen(hints, &TutorialManager::HideHelpPiping, {this, &PipingManager::HideHelp});
}

void PipingManager::SetLevel(bool random, int level) {
  const int count = static_cast<int>(levels.size());
  if (random) level = engine::chance::Range(0, count);
  if (level >= 0 && level < count) setLevel(levels[static_cast<std::size_t>(level)]);
}

void PipingManager::setLevel(const engine::Ref<LevelInfo>& board) {
  // Positions and background are read from the template, but taps have to be heard from the pieces
  // of this new copy.
  currentLevel = engine::Instantiate(board, board->levelPosition);
  lamp->SetLampPosition(board->lampPosition, board->lampAnglePosition);
  fon->picture = board->fon;
  // Heard from the board's building until it is solved, whether this manager is enabled or not.
  for (const auto& piece : currentLevel->pipingListControllers)
    piece->PressPiping += {this, &PipingManager::CheckPiping};
  SetSprites(*currentLevel, wiresType::redWires);
}

void PipingManager::SetSprites(const LevelInfo& level, wiresType type) const {
  if (type != wiresType::redWires) return;
  // Must keep the order of PipingType, whose value is the index: an `angle` piece has the value 2
  // and takes the third entry.
  const std::array by_type = {&pipe, &triangle, &angle, &start_end, &cross};
  for (const auto& piece : level.pipingInfoList) piece->SetSprite(*by_type.at(static_cast<std::size_t>(piece->Type())));
}

void PipingManager::HideCurrentLevel() {
  if (currentLevel) currentLevel->GetObject().SetActive(false);
}

void PipingManager::Release() {
  if (currentLevel) currentLevel->GetObject().Destroy();
  GetObject().SetActive(false);
  HideHelp();
}

void PipingManager::CheckPiping() {
  if (!std::ranges::all_of(currentLevel->pipingInfoList, [](const auto& piece) { return piece->rightPosition; }))
    return;
  Celebrate();
  TutorialManager::Instance()->SwitchOff();
  for (const auto& piece : currentLevel->pipingListControllers) piece->Enable = false;
  Qor::NextFrameCall::Add({this, [this] { lamp->TurnOn(); }});
  engine::tween::AfterRealTime(kLampSeconds, {this, &PipingManager::Finish});
}

// Pieces can still be turned during the two seconds, but Celebrate has unhooked CheckPiping, so
// solving the board meanwhile does not end the puzzle a second time.
void PipingManager::GameOverEditor() {
  Celebrate();
  engine::tween::AfterRealTime(kPauseAfterSkipping, {this, [this] { GameOverEvent(); }});
}

void PipingManager::Celebrate() {
  Qor::AudioController::PlaySound("StarsSound");
  wellDone->Play();
  stars->Play();
  for (const auto& piece : currentLevel->pipingListControllers)
    piece->PressPiping -= {this, &PipingManager::CheckPiping};
}

void PipingManager::Finish() {
  lamp->TurnOff();
  // CheckPiping has switched the hint off already, but it ran inside the tap that solved the
  // board, and that tap then called SetState(piping), which can begin a new wait. This ends it.
  TutorialManager::Instance()->SwitchOff();
  GameOverEvent();
}

void PipingManager::ShowHelp() {
  engine::Vec2 wrong{};
  for (const auto& piece : currentLevel->pipingInfoList) {
    // There is no early exit, so a later wrong piece replaces an earlier one. Zero stands for none
    // found.
    if (!piece->rightPosition) wrong = piece->GetObject().XY();
  }
  if (engine::Near(wrong, engine::Vec2{})) return;
  // A piece at (1, 2) puts the finger at (1.2, 1.3).
  fingerPipingTouch->SetXY(wrong + kFingerOffset);
  fingerPipingTouch->SetActive(true);
}

}  // namespace Workshop

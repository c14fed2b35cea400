#include "game/laboratory/analysis/laboratory_table_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/tutorial_controller.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using namespace Qor;

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kFillSeconds = 0.7f;
constexpr float kIdleSeconds = 15;
constexpr float kCheerSeconds = 3;
constexpr float kLeftInTube = 0.7f;
constexpr float kLeftInBottle = 0.6f;

// Where the pipette goes, for a vessel at that point.
constexpr float kHoverY = 5.6f;
constexpr float kOutOfViewY = 10;
Vec2 Above(Vec2 vessel) { return {vessel.x + 0.42f, kHoverY}; }
Vec2 BackUp(Vec2 vessel, float y = kHoverY) { return {vessel.x + 0.3f, y}; }
float Into(Vec2 vessel) { return vessel.y + 2.9f; }

}  // namespace

void RecLevel::Describe(Fields<RecLevel>& fields) {
  fields.Required("numberColor1", &RecLevel::numberColor1);
  fields.Required("numberColor2", &RecLevel::numberColor2);
}

void LaboratoryTableController::Describe(Fields<LaboratoryTableController>& fields) {
  using Self = LaboratoryTableController;
  fields.Required("levels", &Self::levels);
  fields.Required("colors", &Self::colors);
  fields.Required("signs", &Self::signs);
  fields.Required("bottles", &Self::bottles);
  fields.Required("mainBottle", &Self::mainBottle);
  fields.Required("fotoWantedMicrobe", &Self::fotoWantedMicrobe);
  fields.Required("pipette", &Self::pipette);
  fields.Required("wrongChoice", &Self::wrongChoice);
  fields.Required("rightChoice", &Self::rightChoice);
  fields.Required("bloopers", &Self::bloopers);
  fields.Required("degreeMix", &Self::degreeMix);
  fields.Required("helperBottle1", &Self::helperBottle1);
  fields.Required("helperBottle2", &Self::helperBottle2);
  fields.Required("helperSign1", &Self::helperSign1);
  fields.Required("helperSign2", &Self::helperSign2);
}

void LaboratoryTableController::OnLoaded() {
  if (bottles.size() < 2 || colors.size() < bottles.size()) {
    throw ContentError("the table needs two tubes or more, and at least as many colours");
  }
  if (signs.size() != colors.size()) throw ContentError("\"signs\" needs a picture for each colour");
  if (std::ssize(levels) < kMicrobeKinds) throw ContentError("\"levels\" needs a pair for each kind of microbe");
}

void LaboratoryTableController::OnFirstFrame() {
  m_ClickTime = clock::Time();
  AudioController::PlayMusic("Loop 25 song");
  AudioController::PlaySound("laboratoryFon");
  AudioController::PlaySound("nb-10", StreamGroup::VOICE);

  gameMode = GameMode::Chosen();
  numberMicrobe = BufferManager::GetVar<int>(Buffer::Vars::NumberWantedMicrobe);
  degreeMix->GetObject().SetActive(false);
  DealColors();
  fotoWantedMicrobe->Init(numberMicrobe);
  ready = true;
  ShowRecipe();

  TutorialController::Instance->TapToPoint(TubeOf(Recipe().numberColor2)->GetObject().XY());
  fotoWantedMicrobe->PointOut();
}

void LaboratoryTableController::DealColors() {
  testTubeColors = {Recipe().numberColor1, Recipe().numberColor2};
  for (int number = 0; testTubeColors.size() < bottles.size(); ++number) {
    if (number != Recipe().numberColor1 && number != Recipe().numberColor2) testTubeColors.push_back(number);
  }
  Utils::ShuffleEachWithAny(testTubeColors);
  for (std::size_t i = 0; i < bottles.size(); ++i) {
    const int number = testTubeColors[i];
    bottles[i]->Init(colors.at(number), number);
    bottles[i]->ShowSign(signs.at(number));
  }
}

void LaboratoryTableController::ShowRecipe() {
  helperBottle1->color = colors.at(Recipe().numberColor1);
  helperBottle2->color = colors.at(Recipe().numberColor2);
  helperSign1->picture = signs.at(Recipe().numberColor1);
  helperSign2->picture = signs.at(Recipe().numberColor2);
}

Ref<TestTube> LaboratoryTableController::TubeOf(int number) const {
  const auto found = std::ranges::find(bottles, number, [](const Ref<TestTube>& tube) { return tube->GetNumber(); });
  return found == bottles.end() ? bottles.front() : *found;
}

void LaboratoryTableController::OnPhysicsStep() {
  if (mainBottle->IsMixing() || clock::Time() - m_ClickTime <= kIdleSeconds) return;
  const bool has_first = mainBottle->GetComponentNumber1() == Recipe().numberColor1;
  const Ref<TestTube> next = TubeOf(has_first ? Recipe().numberColor2 : Recipe().numberColor1);
  TutorialController::Instance->DestroyAllHelps();
  TutorialController::Instance->TapToPoint(next->GetObject().XY(), {}, /*checkEnd=*/false);
  m_ClickTime = clock::Time();
}

void LaboratoryTableController::TapToBottle(Ref<TestTube> bottle, Vec2 position, Color color, int numColor,
                                            bool isEmpty, Callback<> callback) {
  if (!ready) return;
  if (pipette->IsUsed() && pipette->NumberSelection() == numColor) {
    Start(PutBack(bottle));
  } else if (!isEmpty) {
    const TubeTap tap{bottle, position, color, numColor, std::move(callback)};
    Start(pipette->IsUsed() ? Switch(tap) : Draw(tap));
  }
}

void LaboratoryTableController::TapEmptiedCapacity(Ref<EmptyBottle> bottle, Vec2 position, Ref<ui::Image> freeSlot,
                                                   int countSlotsCoplete) {
  if (ready && pipette->IsUsed()) Start(Pour(bottle, position, freeSlot, countSlotsCoplete == 2));
}

Tween LaboratoryTableController::Exchange(float pipette_level, Ref<ui::Image> vessel, float level) {
  tween::FillTo(pipette->GetImage(), pipette_level, kFillSeconds).Ease(Ease::OutBack);
  return tween::FillTo(vessel, level, kFillSeconds).Ease(Ease::OutBack);
}

Routine LaboratoryTableController::Draw(TubeTap tap) {
  m_ClickTime = clock::Time();
  ready = false;
  co_await tween::MoveXYTo(pipette, Above(tap.position), kMoveSeconds).Ease(Ease::InOutCubic);
  co_await tween::MoveYTo(pipette, Into(tap.position), kMoveSeconds).Ease(Ease::InOutCubic);
  pipette->GetImage()->color = tap.color;
  co_await Exchange(1, tap.tube->GetImage(), kLeftInTube);
  pipette->NumberSelection(tap.number);
  pipette->IsUsed(true);
  tap.tube->IsEmpty(true);
  co_await tween::MoveXYTo(pipette, BackUp(tap.position), kMoveSeconds).Ease(Ease::InOutCubic);

  tap.on_drawn();
  TutorialController::Instance->DestroyAllHelps();
  ready = true;
  if (gameMode == EnumeratorsType::GameMode::easy) {
    mainBottle->TapEaseMode();
  } else {
    TutorialController::Instance->TapToPoint(mainBottle->GetObject().XY());
  }
}

Routine LaboratoryTableController::GiveBack(Ref<TestTube> tube) {
  const Vec2 position = tube->GetObject().XY();
  ready = false;
  co_await tween::MoveYTo(pipette, Into(position), kMoveSeconds);
  co_await Exchange(0, tube->GetImage(), 1);
  pipette->NumberSelection(Pipette::kNoColor);
  pipette->IsUsed(false);
  tube->IsEmpty(false);
  co_await tween::MoveXYTo(pipette, BackUp(position), kMoveSeconds);
}

Routine LaboratoryTableController::PutBack(Ref<TestTube> tube) {
  co_await GiveBack(tube);
  ready = true;
}

Routine LaboratoryTableController::Switch(TubeTap tap) {
  const Ref<TestTube> tmpBottle = TubeOf(pipette->NumberSelection());
  co_await GiveBack(tmpBottle);
  Start(Draw(tap));
}

Routine LaboratoryTableController::Pour(Ref<EmptyBottle> bottle, Vec2 position, Ref<ui::Image> slot, bool last) {
  ready = false;
  co_await tween::MoveXYTo(pipette, Above(position), kMoveSeconds);
  co_await tween::MoveYTo(pipette, Into(position), kMoveSeconds);
  slot->color = pipette->GetImage()->color;
  bottle->SetColorNumber(pipette->NumberSelection());
  co_await Exchange(0, slot, 1);
  pipette->IsUsed(false);
  pipette->NumberSelection(Pipette::kNoColor);
  co_await tween::MoveXYTo(pipette, BackUp(position, last ? kOutOfViewY : kHoverY), kMoveSeconds);

  if (!last) {
    ready = true;
  } else if (IsPairRight()) {
    AcceptPair();
  } else {
    RejectPair();
  }
}

bool LaboratoryTableController::IsPairRight() const {
  return std::minmax({mainBottle->GetComponentNumber1(), mainBottle->GetComponentNumber2()}) ==
         std::minmax({Recipe().numberColor1, Recipe().numberColor2});
}

void LaboratoryTableController::AcceptPair() {
  AudioController::PlaySound("nb-14", StreamGroup::VOICE);
  degreeMix->GetObject().SetActive(true);
  degreeMix->SetFillAmount(0);
  mainBottle->MixingActivate(degreeMix);
}

void LaboratoryTableController::RejectPair() {
  AudioController::PlaySound("nb-12", StreamGroup::VOICE);
  wrongChoice->Play();
  bloopers->PlayFX(mainBottle->FirstColor(), mainBottle->SecondColor());
  mainBottle->Clear();
  for (const Ref<TestTube>& tube : bottles) tube->Clear();
  ready = true;
}

void LaboratoryTableController::Win() {
  TutorialController::Instance->CurrentSceneTutorialEnd();
  rightChoice->Play();
  AudioController::PlaySound("nb-15", StreamGroup::VOICE);
  Start(CarryMixtureAway());
}

Routine LaboratoryTableController::CarryMixtureAway() {
  co_await Seconds{kCheerSeconds};
  co_await tween::MoveYTo(pipette, mainBottle->GetObject().XY().y + 3, kMoveSeconds);
  pipette->GetImage()->color = mainBottle->GetResult()->color;
  co_await Exchange(1, mainBottle->GetResult(), kLeftInBottle);
  co_await tween::MoveYTo(pipette, kOutOfViewY, 1);
  staging::GoOnTo(Scenes::OpenMicroscope);
}

void ScrollTable::Describe(Fields<ScrollTable>& fields) {
  fields.Operation("ChangValueScroll", &ScrollTable::ChangValueScroll);
}

void ScrollTable::ChangValueScroll() { TutorialController::Instance->DestroyAllHelps(); }

}  // namespace Deepmora

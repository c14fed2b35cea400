/*
 * Sets up a round at the burning houses and decides when it is over. Init deals animals and fires
 * to the windows; a tap on a window sends the truck, and AddAchievement counts what is rescued and
 * put out. When both counts reach visit_count::Rescues(), Win lets a voice finish and Finish shows
 * the result. The flag end marks the round as over, and carIsOccupied holds back further taps
 * while a rescue runs.
 */
#include "game/firebrigade/fire/fire_location.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/firebrigade/visit_count.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;
using Qor::StreamGroup;

namespace {

constexpr float kCrackleVolume = 0.5f;
constexpr float kAlarmVolume = 0.3f;

// Seconds
constexpr float kHeadStart = 2;
constexpr float kBreathBetweenVoices = 0.5f;
constexpr float kHintPutOff = 4;

}  // namespace

void FireLocation::Describe(Fields<FireLocation>& fields) {
  fields.Inherit<BaseController>();
  fields.Required("car", &FireLocation::car);
  fields.Required("houses", &FireLocation::houses);
  fields.Required("hose", &FireLocation::hose);
  fields.Required("colors", &FireLocation::colors);
  fields.Required("nameSkinPersonage", &FireLocation::nameSkinPersonage);
  fields.Required("prefabFxExellent", &FireLocation::prefabFxExellent);
  fields.Required("tablePause", &FireLocation::tablePause);
  fields.Required("btnPause", &FireLocation::btnPause);
  fields.Required("carMaket", &FireLocation::carMaket);
  fields.Required("hintScript", &FireLocation::hintScript);
  fields.Required("tableFinish", &FireLocation::tableFinish);
  fields.Required("timer", &FireLocation::timer);
  fields.Required("music", &FireLocation::music);
  fields.Required("fire", &FireLocation::fire);
  fields.Required("engine", &FireLocation::engine);
  fields.Required("alarm", &FireLocation::alarm);
  fields.Required("din", &FireLocation::din);
  fields.Add("mainCamera", &FireLocation::mainCamera);
  fields.Required("ramka", &FireLocation::ramka);
  fields.Required("canvas", &FireLocation::canvas);
  fields.Required("canvasRectTransform", &FireLocation::canvasRectTransform);
  fields.Required("ramkaScript", &FireLocation::ramkaScript);
}

void FireLocation::OnWake() {
  *Instance = this;
  if (!mainCamera) mainCamera = Camera::Main();
  // One entry for each window. FurnishHouses walks the deck alongside Windows(), so CountWindows()
  // must agree with the length of that list.
  for (const Ref<House>& house : houses) windowParameters.resize(windowParameters.size() + house->CountWindows());
}

void FireLocation::Init() {
  AudioController::PlayMusic(music->GetClip());
  fireSound = AudioController::PlaySound(fire->GetClip(), StreamGroup::FX, kCrackleVolume, true);
  engineSound = AudioController::PlaySound(engine->GetClip(), StreamGroup::FX, 1, true);

  end = false;
  carIsOccupied = false;
  countAnimals = countFire = 0;
  lastRescued_.clear();
  timer->Init();
  timer->GetObject().SetActive(true);
  tableFinish->Init();
  tablePause->Init();
  btnPause->SetActive(true);
  carMaket->SetActive(false);
  car->GetObject().SetActive(true);
  car->Init();
  hose->Init();

  // Drops the fire hints of the round before, ahead of FurnishHouses handing the hint script to
  // the windows again.
  hintScript->hintStates.at(Window::kFireHints).hintObjects.clear();
  hintScript->hintState = Window::kAnimalHints;
  hintScript->SetEnabled(true);

  ShuffleInt(windowParameters);
  ShuffleString(nameSkinPersonage);
  ShuffleColor(colors);
  // Has to follow the three shuffles, since it deals out the decks in their present order.
  FurnishHouses();

  tween::AfterRealTime(kHeadStart, {this, &FireLocation::SoundTheAlarm});
  const float voice = AudioController::PlaySound("pp-25");
  // Waits for the first voice to end and half a second more: after a clip of 3 seconds it speaks
  // at 3.5.
  tween::AfterRealTime(voice + kBreathBetweenVoices, {this, [] { AudioController::PlaySound("pp-26"); }});
}

// Each animal is paired with a fire, and the rest stay empty. Seven windows and 3 rescues give
// three pairs and one empty window; with 5 rescues the windows still hold only three pairs.
// AddAchievement compares with the uncapped number, so a layout needs two windows for each rescue.
std::vector<int>& FireLocation::SetCountPersonageAndFire(std::vector<int>& deck) {
  std::ranges::fill(deck, Window::kNothing);
  const int pairs = std::min(visit_count::Rescues(), static_cast<int>(deck.size()) / 2);
  for (int pair = 0; pair < pairs; ++pair) {
    deck[2 * pair] = Window::kAnimal;
    deck[2 * pair + 1] = Window::kFire;
  }
  return deck;
}

// Deals the deck anew before mixing it, so nothing of the last round remains. The other two
// shuffles only reorder what they hold.
std::vector<int>& FireLocation::ShuffleInt(std::vector<int>& deck) {
  Qor::Utils::ShuffleEachWithAny(SetCountPersonageAndFire(deck));
  return deck;
}

std::vector<std::string>& FireLocation::ShuffleString(std::vector<std::string>& deck) {
  Qor::Utils::ShuffleEachWithAny(deck);
  return deck;
}

std::vector<Color>& FireLocation::ShuffleColor(std::vector<Color>& deck) {
  Qor::Utils::ShuffleEachWithAny(deck);
  return deck;
}

// Animals and fires are numbered separately from 0: animal, empty, fire, animal become animal 0, a
// window with nothing, fire 0 and animal 1. There must be at least as many colors as houses and as
// many skins as animals dealt, or at() throws.
void FireLocation::FurnishHouses() {
  std::size_t color = 0;
  auto parameter = windowParameters.begin();
  int animals = 0;
  int fires = 0;
  for (const Ref<House>& house : houses) {
    house->Init(colors.at(color++));
    for (const Ref<Window>& window : house->Windows()) {
      const int kind = *parameter++;
      if (kind == Window::kAnimal) {
        window->Init(kind, nameSkinPersonage.at(animals), hintScript, animals);
        ++animals;
      } else {
        window->Init(kind, {}, hintScript, fires);
        if (kind == Window::kFire) ++fires;
      }
    }
  }
}

void FireLocation::SoundTheAlarm() {
  timer->StartTimer();
  AudioController::PlaySound(alarm, StreamGroup::FX, kAlarmVolume);
}

// An open pause table can be closed even after the end, but a new one opens only while the round
// runs.
void FireLocation::OnEsc() {
  if (tablePause->IsActive()) {
    tablePause->Off();
  } else if (!end) {
    tablePause->On();
  }
}

void FireLocation::TapToWindow(Window& window) {
  if (end || carIsOccupied || !window.Personage_t()) return;
  log::Info("{}", Label());
  // Set before anything moves, and cleared by the truck in EndRescue. Until then other taps are
  // ignored, because the truck keeps the data of a single rescue.
  carIsOccupied = true;
  window.ClaimAnimal();
  car->DriveUnder(window.GetObject().Position().x);
  // The ladder runs out while the truck is still driving. That works because its reach is worked
  // out from heights alone.
  car->LadderActivate(&window);
  hintScript->counter = -kHintPutOff;
}

void FireLocation::AddAchievement(bool animal, bool extinguished) {
  if (end) return;
  AudioController::PlaySound(din);
  if (animal) ++countAnimals;
  if (extinguished) ++countFire;
  // Fires put out earlier are counted, but the round cannot be won before the last animal is down.
  // With 3 rescues, the third animal brings the hose if no fire is out yet, and the third fire
  // after that wins.
  if (countAnimals < visit_count::Rescues()) return;

  car->EndAnimationCar();
  if (countFire == 0) {
    AudioController::PlaySound({"pp-27", "pp-28"}, StreamGroup::VOICE);
    hose->SlideIn();
  }
  if (countFire >= visit_count::Rescues()) Win();
}

void FireLocation::Win() {
  hose->StopWater();
  hose->GetObject().SetActive(false);
  const float voice = AudioController::PlaySound("pp-24", StreamGroup::VOICE);
  // The flag end stays false until the voice is over, so the round still counts as running
  // meanwhile.
  tween::AfterRealTime(voice, {this, &FireLocation::Finish});
}

void FireLocation::Finish() {
  // Lets only the first call of a round through; Init clears the flag for the next one.
  if (end) return;
  end = true;
  timer->StopTimer();
  timer->GetObject().SetActive(false);
  AudioController::Release(false);
  engineSound.Stop();
  fireSound.Stop();
  // Uses the skins noted since Init emptied the list, so the table shows this round's animals.
  tableFinish->ShowRescued(lastRescued_);
  tableFinish->Activate(countFire, countAnimals);
  hintScript->Reset();
  hintScript->SetEnabled(false);
  hose->PutAway();
  btnPause->SetActive(false);
}

void FireLocation::ShowRamka(const Object& trf, Vec3 scl, float value) {
  ramkaScript->Show(trf, scl, *mainCamera, *canvasRectTransform, value);
}

void FireLocation::AddRamka(const Object& trf, Vec3 scl) {
  visibleRamka = true;
  ramkaGo = Instantiate(ramka, canvas);
  ramkaGo->MoveToFirst();
  // The negative x mirrors the frame while it grows to the given size within a second.
  tween::ScaleTo(ramkaGo, {-scl.x, scl.y, scl.z}, 1);
  Bla(*ui::Rect::Of(*ramkaGo), trf.Position());
}

// Reaches only the frame added last, since AddRamka overwrites the reference. Remove one before
// adding another, or the earlier frame can no longer be deleted from here.
void FireLocation::RemoveRamka() {
  visibleRamka = false;
  if (ramkaGo) ramkaGo->Get<RamkaScript>()->Delete();
}

void FireLocation::Bla(ui::Rect& go, Vec3 v) const { RamkaScript::PlaceOver(go, v, *mainCamera, *canvasRectTransform); }

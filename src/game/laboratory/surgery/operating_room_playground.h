#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/run.h"
#include "game/laboratory/surgery/internal_organ.h"
#include "game/laboratory/surgery/patch.h"
#include "game/laboratory/surgery/scanner_controller.h"
#include "services/audio/playing_sound.h"

namespace Deepmora {

/// Three times over: the scanner finds a hole, a tap zooms in on it, and the patch that fits is dragged onto it.
class OperatingRoomPlayground final : public engine::Component {
 public:
  static inline engine::StaticRef<OperatingRoomPlayground> Instance;

  static void Describe(engine::Fields<OperatingRoomPlayground>& fields);

  /// The hole last chosen by an organ with that id, or -1.
  static int GetLastOrganId(int organId);
  static void SetLastOrganId(int organId, int value);

  /// `position` is where the whole group of organs goes.
  void ZoomToOrgan(engine::Vec2 position, float zoom);
  /// Hands the patch to the gesture, if it is the one that fits.
  void SelectionPatch(int numSelectionPatch, engine::Vec2 position, engine::Gesture& gesture);
  void SelectedPatch(engine::Ref<Patch> held) { selectedPatch = held; }
  /// Trades a patch that is out for the panel.
  void CancelChoice();
  /// A patch that fits flies to the hole by itself.
  void EaseTapToPatch(engine::Ref<Patch> tapped);
  /// Leaves a patch on the hole for good.
  void MissionCompleted(engine::Ref<engine::Object> hole, int numberSkin);
  /// Zooms out, and then goes on to the next organ or to the stars.
  void EndSetMission();
  void ScrMsg(std::string txt) { msg->SetText(std::move(txt)); }

  /// A patch has been placed.
  engine::Event<> OnMissionCompleted;

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  void OnFrame() override;

  void BeginTurn();
  void AskForOrgan();
  void OfferPatches();
  engine::Tween SlidePanelTo(float x) const;
  bool Fits(int number) const { return selectHole && selectHole->Number() == number; }
  void StickPatch();
  void CountOrgan();

  engine::Ref<ScannerController> scanner;
  engine::Ref<engine::Rig> patient;                // as the scanner shows them
  std::vector<engine::Ref<InternalOrgan>> organs;  // three at least
  engine::Ref<engine::Object> setOrgansTransform, cameraOrgans;
  engine::Ref<engine::Object> panelPatches, pointPanel;
  engine::Ref<Patch> patch;
  std::vector<engine::Ref<engine::Object>> patches;
  engine::Ref<engine::Object> prefabPatch;
  engine::Ref<engine::ui::Text> msg;

  std::vector<int> arrayIndexes;  // the order in which the organs come
  int numOrganNext = 0;
  int countComletedOrgans = 0;
  std::map<int, int> m_UniqueOrganIds;
  engine::Ref<InternalOrgan> selectOrgan;
  engine::Ref<HoleOfOrgane> selectHole;
  engine::Ref<Patch> selectedPatch;
  bool isCompleted = false;
  Qor::PlayingSound tempSource;  // the voice that asks for the tap
};

}  // namespace Deepmora

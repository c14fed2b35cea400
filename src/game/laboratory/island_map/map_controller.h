#pragma once

#include <memory>
#include <vector>

#include "engine/core/run.h"
#include "game/kit/pool_manager.h"
#include "game/laboratory/island_map/map_object.h"

namespace Deepmora {

/// The sea chart of the laboratory. Its scene needs a `ui::Router` and the pools "Warning" and "MapButton".
/// No shipped scene places it.
class MapController final : public engine::Component {
 public:
  static inline engine::StaticRef<MapController> instance;

  static void Describe(engine::Fields<MapController>& fields);

  /// Whether the map takes taps.
  static bool IsEnabled() { return instance->m_IsEnabled; }
  static void SetIsEnabled(bool enabled) { instance->m_IsEnabled = enabled; }
  static engine::Ref<MapObject> SelectedMapObject() { return instance->m_SelectedMapObject; }
  /// A place's buttons are still popping out.
  static bool IsBusy() { return instance->m_IsBusy; }
  /// Whether the next game's button pulses.
  static bool EnableActiveObject() { return instance->m_EnableActiveObject; }
  static void SetEnableActiveObject(bool enabled) { instance->m_EnableActiveObject = enabled; }

  /// Pops the place's buttons out. `state` is the number of its finished games; those after the next one are locked.
  static void Show(MapObject& mapObject, int objectId, int state);
  /// Also disables the map.
  static void HideButtons();
  /// Disables the map, calls "off we go" and then opens the scene.
  static void SailTo(Qor::Scenes game);
  /// Records a finished game. One that is played again leaves the zone's counter alone.
  static void NextState(int levelObjectId, int levelId);

  /// Marks that place and lets it be tapped, if a marker is free.
  void ActivateMapObject(int id);

 private:
  void OnWake() override { instance.Claim(this); }
  void OnFirstFrame() override;

  int MoveOnIfZoneIsFinished() const;
  void InitZone(int zone) const;
  void BringShipIn() const;
  void PopButton(int game, int zone, int finished_games);
  engine::Routine Pulse(engine::Ref<engine::Object> button);

  engine::Ref<engine::Object> m_Ship;
  engine::Vec3 m_ShipMovePosition;
  std::vector<engine::Ref<MapObject>> m_MapObjects;  // in the order of `MapObjectType`
  bool m_IsEnabled = false;
  std::vector<engine::Ref<engine::Object>> m_SelectedButtons;
  engine::Ref<MapObject> m_SelectedMapObject;
  std::shared_ptr<Pool> m_WarningPool, m_MapButtonPool;
  bool m_IsBusy = false;
  bool m_EnableActiveObject = false;
  engine::Routine m_PingPongCoroutine;
};

}  // namespace Deepmora

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "game/shell/scenes_fwd.h"
#include "services/audio/playing_sound.h"

namespace engine {
class Rig;
}

namespace QorStudio {

class OfficeCharacter;

/// The briefing before a flight: the alarm rings, the news shows the level chosen on the map, and the pilot runs off to
/// the garage.
class OfficeController final : public engine::Component {
 public:
  struct Level {
    static void Describe(engine::Fields<Level>& fields);

    Qor::Scenes Scene() const { return m_Scene; }
    engine::Ref<engine::Object> TVAnimation() const { return m_TVAnimation; }

    Qor::Scenes m_Scene{};
    /// Its picture in the news, hidden at first.
    engine::Ref<engine::Object> m_TVAnimation;
  };

  static inline engine::StaticRef<OfficeController> instance;

  static void Describe(engine::Fields<OfficeController>& fields);

  /// Hands the level on to the garage, and goes there.
  static void LoadLevel();
  /// The same at any point of the briefing, for a button that skips it.
  void LoadNextScene();

  /// Only the first call of a visit counts.
  void EnableAlert();
  void MoveExit();

 private:
  void OnLoaded() override;
  void OnWake() override { instance.Claim(this); }
  void OnFirstFrame() override;
  void OnDestroy() override;

  OfficeCharacter& Pilot() const { return *m_Characters[0]; }
  OfficeCharacter& Dispatcher() const { return *m_Characters[1]; }

  void Welcome();
  void SelectLevel();
  void EnableTV();
  void ChangePresenter();
  void Announce(std::string_view voice);
  void OpenGarage() const;

  /// The welcome has been heard in this run.
  static engine::PerRun<bool> m_FirstLoad;

  engine::Ref<engine::Rig> m_Alert;
  /// The pilot, the dispatcher at the desk, and any others.
  std::vector<engine::Ref<OfficeCharacter>> m_Characters;
  std::vector<Level> m_Levels;
  engine::Ref<engine::Rig> m_TVAnimation;
  engine::Ref<engine::Rig> m_TVCharacterAnimation;
  Level m_CurrentLevel;
  Qor::PlayingSound m_TVAudio, m_SirenAudio, m_KolokolAudio;
  bool isGameLevelInit = false;
  bool alerted_ = false;
};

}  // namespace QorStudio

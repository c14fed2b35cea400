/*
 * Hooks the sound services into the engine: its components, a hidden menu entry and the time scale
 * switch.
 */
#include "services/audio/register.h"

#include "framework/core/audio_core_bridge.h"
#include "framework/core/hidden_menu_extension.h"
#include "services/audio/audio_controller_base.h"
#include "services/audio/audio_toggle.h"
#include "services/audio/button_click_sound.h"
#include "services/audio/language_audio.h"

namespace Qor::Audio {

void RegisterSound(engine::Registry& registry) {
  // The leading colons pick the global component; inside this namespace the plain name means the
  // class that asks `LocalizationManager`.
  registry.Add<AudioToggle, ButtonClickSound, ::LanguageAudio>();
  Utility::HiddenMenuExtensions::AddUtility("AudioControllerBase.AddMuteMusicToHiddenMenu",
                                            &AudioControllerBase::AddMuteMusicToHiddenMenu);
  Utility::AudioCoreBridge::Connect([](bool handle) {
    // Groups are fetched at each call, so later ones are reached too.
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
  });
}

}  // namespace Qor::Audio

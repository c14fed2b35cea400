/*
 * Shows a microbe as two rigs, body and eyes, which must wear the same numbered skin to match.
 */
#include "game/laboratory/foto_bad_microbe.h"

#include "engine/tween/placement.h"
#include "game/laboratory/tutorial_controller.h"

namespace Deepmora {

using namespace engine;

void DressMicrobe(Rig& body, Rig& eyes, int numSkin) {
  const std::string skin = fmt::format("microbe{}", numSkin);
  body.SetSkin(skin);
  eyes.SetSkin(skin);
}

void FotoBadMicrobe::Describe(Fields<FotoBadMicrobe>& fields) {
  fields.Required("microbeAn", &FotoBadMicrobe::microbeAn);
  fields.Required("microbeEyes", &FotoBadMicrobe::microbeEyes);
  fields.Add("useStartTransform", &FotoBadMicrobe::useStartTransform);
}

void FotoBadMicrobe::Init(int num) {
  // Turns a kind into a skin number: 0 wears "microbe1" and 4 wears "microbe5".
  DressMicrobe(*microbeAn, *microbeEyes, num + 1);
  microbeAn->Reset();
  microbeEyes->Reset();
}

void FotoBadMicrobe::PointOut() const {
  TutorialController::Instance->HighlightTheObject(GetObject().XY(), 1.5f, EnumeratorsType::PositionOnTheDcreen::Left);
}

void FotoBadMicrobe::OnFirstFrame() {
  // Rests 1 s, doubles in 1 s and returns in 1 s. It ends at scale 1, whatever scale it began
  // with.
  if (useStartTransform) Sequence(this).ThenWait(1).Then(tween::ScaleTo(this, 2, 1)).Then(tween::ScaleTo(this, 1, 1));
}

}  // namespace Deepmora

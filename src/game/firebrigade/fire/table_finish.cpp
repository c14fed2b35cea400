/*
 * Brings the final board down from above the screen, then pops up both counters and the medals one
 * after another in a single sequence. Init has to run before each Activate: it puts the board back
 * up, hides the cheering figure and shrinks the medals, none of which Activate does itself. Both
 * counts are measured against the same number, visit_count::Rescues().
 */
#include "game/firebrigade/fire/table_finish.h"

#include "engine/tween/placement.h"
#include "game/firebrigade/above_the_view.h"
#include "game/firebrigade/visit_count.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace {

constexpr Vec3 kAboveTheScreen{0, 8, -5};
constexpr Vec3 kCounterScale{0.013f, 0.013f, 0};
constexpr Vec3 kMedalScale{1, 1, 0};
constexpr float kCounterSeconds = 0.3f;
constexpr float kMedalSeconds[] = {0.2f, 0.3f, 0.5f};

/// One medal missed bars those after it.
int MedalsFor(int fires, int animals, int all) {
  // The result is 0, 2 or 3, never 1. With 6 to reach, 5 animals and 5 fires earn nothing, 6
  // animals and 4 fires earn two medals, and 6 of both earn three.
  if (animals != all && fires != all) return 0;
  return animals == all && fires == all ? 3 : 2;  // all of either kind is also the half that the second asks for
}

Tween PopUp(const Ref<Object>& object, Vec3 scale, float seconds) {
  return tween::ScaleTo(object, scale, seconds).Ease(Ease::OutBounce);
}

}  // namespace

void TableFinish::Describe(Fields<TableFinish>& fields) {
  fields.Required("tableTransform", &TableFinish::tableTransform);
  fields.Required("countFire", &TableFinish::countFire);
  fields.Required("countPersone", &TableFinish::countPersone);
  fields.Required("countF_ob", &TableFinish::countF_ob);
  fields.Required("countP_ob", &TableFinish::countP_ob);
  fields.Required("animalIcon", &TableFinish::animalIcon);
  fields.Required("medals", &TableFinish::medals);
  fields.Required("figure", &TableFinish::figure);
  fields.Required("fanfar", &TableFinish::fanfar);
  fields.Required("fanfarNot", &TableFinish::fanfarNot);
  fields.Required("din", &TableFinish::din);
}

void TableFinish::Init() {
  figure->SetActive(false);
  ShowRescued({});
  tableTransform->SetPosition({kAboveTheScreen.x, AboveTheView(kAboveTheScreen.y), kAboveTheScreen.z});
  for (const Ref<Object>& medal : medals) medal->SetLocalScale(0);
}

void TableFinish::Activate(int countF, int countP) {
  countFire->text = fmt::format("x{}", countF);
  countPersone->text = fmt::format("x{}", countP);
  countF_ob->SetLocalScale(0);
  countP_ob->SetLocalScale(0);

  const int all = visit_count::Rescues();
  // Only the animals decide the figure and the fanfare. With all 6 fires out but 5 animals saved,
  // `fanfarNot` plays, though two medals still follow.
  const bool all_safe = countP >= all;
  if (all_safe) figure->SetActive(true);
  AudioController::PlaySound((all_safe ? fanfar : fanfarNot)->GetClip());

  const Sequence show(this);
  show.Then(tween::MoveYTo(tableTransform, 0, 1))
      .Then(PopUp(countF_ob, kCounterScale, kCounterSeconds))
      .Then(PopUp(countP_ob, kCounterScale, kCounterSeconds));
  for (int medal = 0; medal < MedalsFor(countF, countP, all); ++medal) {
    // `medals` needs an object for each medal earned, so three for a full win; `kMedalSeconds` has
    // three entries to match.
    show.Then(PopUp(medals.at(medal), kMedalScale, kMedalSeconds[medal])).ThenCall(this, [this] {
      AudioController::PlaySound(din);
    });
  }
}

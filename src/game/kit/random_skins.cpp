/*
 * Gives rigs a random look when their first frame comes, so that like rigs don't move and dress in
 * step. One component varies a single rig's skin, animation and starting time. The other deals
 * distinct skins to a whole group from one shrinking list of names.
 */
#include "game/kit/random_skins.h"

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "game/kit/extensions.h"

using namespace engine;

namespace {

void JumpToRandomFrame(Rig& rig) {
  const Ref<Take> take = rig.Current();
  take->time = chance::Range(0.f, take->Length());
}

}  // namespace

void RandomSkeletonAnimation::Describe(Fields<RandomSkeletonAnimation>& fields) {
  fields.Add("m_RandomizeSkins", &RandomSkeletonAnimation::m_RandomizeSkins);
  fields.Add("m_IgnoredSkins", &RandomSkeletonAnimation::m_IgnoredSkins);
  fields.Add("m_RandomizeAnimations", &RandomSkeletonAnimation::m_RandomizeAnimations);
  fields.Add("m_RandomAnimations", &RandomSkeletonAnimation::m_RandomAnimations);
  fields.Add("m_RandomizeStartFrame", &RandomSkeletonAnimation::m_RandomizeStartFrame);
}

void RandomSkeletonAnimation::OnFirstFrame() {
  Rig& rig = *Get<Rig>();
  if (m_RandomizeSkins) {
    auto skins = rig.SkinNames();
    for (const std::string& ignored : m_IgnoredSkins) std::erase(skins, ignored);
    rig.SetSkin(Extensions::GetRandomValue(skins));
  }
  if (m_RandomizeAnimations) rig.Play(Extensions::GetRandomValue(m_RandomAnimations), Rig::kLoop);
  // This has to follow `Play`, since it moves the time of whichever take is current: a 2 s take
  // starts somewhere between 0 and 2 s.
  if (m_RandomizeStartFrame) JumpToRandomFrame(rig);
  Remove();
}

void SkeletonsRandomSkinsController::Describe(Fields<SkeletonsRandomSkinsController>& fields) {
  fields.Add("skeletons", &SkeletonsRandomSkinsController::skeletons);
  fields.Add("randomizeFrame", &SkeletonsRandomSkinsController::randomizeFrame);
  fields.Operation("InitSkins", &SkeletonsRandomSkinsController::InitSkins);
}

void SkeletonsRandomSkinsController::InitSkins() {
  if (skeletons.empty()) return;
  // The first rig's names serve for the whole group, so the rigs must have the same skins.
  auto candidates = skeletons.front()->SkinNames();
  // The first name is dropped as the default skin, so three rigs need at least four names.
  candidates.erase(candidates.begin());
  // With too few names no rig is changed, not even those that could have had a skin of their own.
  if (candidates.size() < skeletons.size()) {
    return log::Warning("Not enough unique skins for this amount of skeletons!");
  }
  for (const Ref<Rig>& rig : skeletons) {
    const std::string skin = Extensions::GetRandomValue(candidates);
    // Taking the name out of the list is what keeps the skins distinct.
    std::erase(candidates, skin);
    rig->SetSkin(skin);
    if (randomizeFrame) JumpToRandomFrame(*rig);
  }
}

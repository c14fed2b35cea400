/*
 * Draws random elements, skins and clips, and starts clips and camera moves. The picking templates
 * in the header go through `DrawIndex` and `DrawIndices`, which check the size and throw before
 * they draw.
 */
#include "game/kit/extensions.h"

#include <stdexcept>

#include "engine/core/chance.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/kit/get_screen.h"

using namespace engine;

// Draws again until the index differs from `ignored`; -1 rules out nothing, as no index is
// negative. The first test also keeps the loop finite, since a lone ignored element could never
// give another index.
int Extensions::DrawIndex(std::size_t size, int ignored) {
  if (size == 0 || (size == 1 && ignored == 0)) throw std::out_of_range("there is nothing to pick from");
  while (true) {
    const int index = chance::Range(0, static_cast<int>(size));
    if (index != ignored) return index;
  }
}

std::vector<int> Extensions::DrawIndices(std::size_t size, int count) {
  // The loop below ends only when it has `count` different indices, which a larger count than
  // `size` could never reach. A count of 0 gives an empty list.
  if (count > static_cast<int>(size)) throw std::out_of_range("there is too little to pick from");
  std::vector<int> drawn;
  while (std::ssize(drawn) < count) {
    const int index = DrawIndex(size, -1);
    if (std::ranges::find(drawn, index) == drawn.end()) drawn.push_back(index);
  }
  return drawn;
}

const RigFile::Skin& Extensions::GetRandomSkin(const Rig& skeleton, bool useDefaultSkin) {
  const auto& skins = skeleton.File().skins;
  // The file must hold at least one skin, as `front` needs an element. With three skins the draw
  // below gives 1 or 2, or also 0 with `useDefaultSkin`.
  if (skins.size() < 2) return skins.front();
  return skins[chance::Range(useDefaultSkin ? 0 : 1, static_cast<int>(skins.size()))];
}

std::string Extensions::GetRandomSkinName(const Rig& skeleton, bool useDefaultSkin) {
  return GetRandomSkin(skeleton, useDefaultSkin).name;
}

void Extensions::SetRandomSkin(Rig& skeleton, bool useDefaultSkin) {
  skeleton.SetSkin(GetRandomSkinName(skeleton, useDefaultSkin));
}

Ref<Take> Extensions::SetAnimationAtFrame(Rig& skeleton, int trackIndex, std::string_view animationName, bool loop,
                                          float frame) {
  const Ref<Take> take = skeleton.Play(animationName, loop, trackIndex);
  take->time = Clamp(frame, 0, take->Length());
  return take;
}

Ref<Take> Extensions::SetAnimationAtRandomFrame(Rig& skeleton, int trackIndex, std::string_view animationName,
                                                bool loop) {
  const Ref<Take> take = skeleton.Play(animationName, loop, trackIndex);
  take->time = chance::Range(0.f, take->Length());
  return take;
}

Ref<Take> Extensions::SetRandomAnimation(Rig& skeleton, int trackIndex, bool loop) {
  return SetAnimationAtRandomFrame(skeleton, trackIndex, GetRandomValue(skeleton.ClipNames()), loop);
}

Tween Extensions::OnComplete(Ref<Take> trackEntry, Callback<> callback, float offset) {
  // Counts the whole clip, wherever the take stands: a 2 s clip started at 1.5 s still calls back
  // after 2 s.
  return tween::AfterGameTime(trackEntry->Length() + offset, std::move(callback));
}

void Extensions::Zoom(Camera& camera, float ortoSize, float duration, Vec3 position, bool clamp, Ease ease,
                      Callback<> onComplete) {
  if (clamp) {
    // The sides are read once, before the camera moves: at -10 and 10, with a size of 3, x is held
    // between -4 and 4.
    position.x = Clamp(position.x, GetScreen::left() + 2 * ortoSize, GetScreen::right() - 2 * ortoSize);
    position.y = Clamp(position.y, GetScreen::bottom(), GetScreen::top());
  }
  tween::MoveXYTo(camera, Vec2(position), duration).Ease(ease);
  // Both tweens share duration and ease; the callback hangs on this one alone, so that it is not
  // made twice.
  tween::ZoomTo(&camera, ortoSize, duration).Ease(ease).OnComplete(std::move(onComplete));
}

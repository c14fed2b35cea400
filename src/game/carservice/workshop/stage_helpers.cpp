/*
 * Plays randomly chosen variants of two workshop sounds and cuts text at a separator.
 */
#include "game/carservice/workshop/stage_helpers.h"

#include <fmt/format.h>

#include "engine/core/chance.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

constexpr int kVariants = 3;

std::string AnyVariantOf(std::string_view sound) {
  // The upper bound is exclusive, hence the + 1: "trash" gives trash_1, trash_2 or trash_3.
  return fmt::format("{}_{}", sound, engine::chance::Range(1, kVariants + 1));
}

}  // namespace

void PlayTrashSound() { Qor::AudioController::PlaySound(AnyVariantOf("trash")); }
void SayMistake() { Qor::AudioController::PlayVoice(AnyVariantOf("mistake")); }

// Drops one leading piece per call: "a,b,c" with index 1 becomes "b,c" with index 0, which gives
// "b". The result points into `text`, which must outlive it.
std::string_view PieceOf(std::string_view text, char separator, int index) {
  const std::size_t end = text.find(separator);
  if (index == 0) return text.substr(0, end);
  return end == std::string_view::npos ? "" : PieceOf(text.substr(end + 1), separator, index - 1);
}

}  // namespace Workshop

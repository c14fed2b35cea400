#include "engine/core/chance.h"
#include "engine/tween/looks.h"

namespace engine::tween {
namespace {

class Typing final : public Motion {
 public:
  Typing(std::string& shown, std::string text, Scramble scramble)
      : shown_(shown), text_(std::move(text)), scramble_(scramble), dice_(chance::TheDice().Bits()) {
    for (std::string_view rest = text_; !rest.empty(); rest.remove_prefix(pieces_.back().size())) {
      pieces_.push_back(rest.substr(0, LengthOfFirstPiece(rest)));
    }
    letters_ = static_cast<float>(std::ssize(pieces_) - std::ranges::count_if(pieces_, IsTag));
  }

  float Begin() override { return letters_; }

  void Show(float progress) override {
    long left = std::lround(progress * letters_);
    shown_.clear();
    for (const std::string_view piece : pieces_) {
      if (IsTag(piece) || left-- > 0) {
        shown_ += piece;
      } else if (scramble_ == Scramble::Numerals) {
        shown_ += piece == "\n" ? '\n' : static_cast<char>('0' + dice_.Range(0, 10));
      }
    }
  }

 private:
  static bool IsTag(std::string_view piece) { return piece.size() > 1 && piece.front() == '<'; }

  /// A tag, or the bytes of one letter.
  static std::size_t LengthOfFirstPiece(std::string_view text) {
    if (const auto close = text.find('>'); text.front() == '<' && close != text.npos) return close + 1;
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
  }

  std::string& shown_;
  std::string text_;
  Scramble scramble_;
  Dice dice_;
  std::vector<std::string_view> pieces_;
  float letters_ = 0;
};

}  // namespace

Tween TypeText(Owner owner, std::string& shown, std::string text, float seconds, Scramble scramble) {
  return Start(owner, seconds, std::make_unique<Typing>(shown, std::move(text), scramble));
}

}  // namespace engine::tween

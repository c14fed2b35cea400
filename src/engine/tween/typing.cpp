/*
 * Types a text over the one already shown, letter by letter. The constructor cuts both texts into
 * pieces, each a tag or one letter, and Show rebuilds the whole string from them: the letters
 * typed so far, then numerals or the old letters in the places still to come.
 */
#include "engine/core/chance.h"
#include "engine/tween/looks.h"

namespace engine::tween {
namespace {

class Typing final : public Motion {
 public:
  Typing(std::string& shown, std::string text, Scramble scramble)
      : shown_(shown), text_(std::move(text)), old_text_(shown), scramble_(scramble), dice_(chance::TheDice().Bits()) {
    // The pieces are views into text_ and old_text_, so they are cut from the members and stay
    // valid only while this object is not moved.
    pieces_ = PiecesOf(text_);
    old_letters_ = PiecesOf(old_text_);
    std::erase_if(old_letters_, IsTag);
    letters_ = static_cast<float>(std::ssize(pieces_) - std::ranges::count_if(pieces_, IsTag));
  }

  // The distance is in letters, so a tween by speed types that many letters a second.
  float Begin() override { return letters_; }

  void Show(float progress) override {
    const long typed = std::lround(progress * letters_);
    long letter = 0;
    shown_.clear();
    for (const std::string_view piece : pieces_) {
      if (!IsTag(piece)) ++letter;
      // Tags are written at every step and not counted, so the markup is whole even while letters
      // are missing.
      if (IsTag(piece) || letter <= typed) {
        shown_ += piece;
      } else if (scramble_ == Scramble::Numerals) {
        shown_ += piece == "\n" ? '\n' : static_cast<char>('0' + dice_.Range(0, 10));
      } else if (letter <= std::ssize(old_letters_)) {
        shown_ += old_letters_[letter - 1];
      }
    }
  }

 private:
  static bool IsTag(std::string_view piece) { return piece.size() > 1 && piece.front() == '<'; }

  /// A tag, or the bytes of one letter.
  static std::size_t LengthOfFirstPiece(std::string_view text) {
    if (const auto close = text.find('>'); text.front() == '<' && close != text.npos) return close + 1;
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx, so a two-byte letter gives
    // 2.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
  }

  static std::vector<std::string_view> PiecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (; !text.empty(); text.remove_prefix(pieces.back().size())) {
      pieces.push_back(text.substr(0, LengthOfFirstPiece(text)));
    }
    return pieces;
  }

  std::string& shown_;
  std::string text_, old_text_;
  Scramble scramble_;
  Dice dice_;
  std::vector<std::string_view> pieces_, old_letters_;
  float letters_ = 0;
};

}  // namespace

Tween TypeText(Owner owner, std::string& shown, std::string text, float seconds, Scramble scramble) {
  // The string is held by reference and has to live as long as the owner.
  return Start(owner, seconds, std::make_unique<Typing>(shown, std::move(text), scramble));
}

}  // namespace engine::tween

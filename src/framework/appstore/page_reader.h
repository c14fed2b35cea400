#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Qor::AppStore {

/// Walks forwards through a web page from marker to marker.
class PageReader {
 public:
  explicit PageReader(std::string_view page) : page_(page) {}

  /// Stays where it is, and answers false, when the marker does not follow. One at the very start doesn't count.
  bool SkipPast(std::string_view marker) {
    const std::size_t found = page_.find(marker, at_);
    if (found == 0 || found == page_.npos) return false;
    at_ = found + marker.size();
    return true;
  }

  /// Steps back over the letters just passed, for as long as they are among `letters`.
  void BackOver(std::string_view letters) { at_ = page_.find_last_not_of(letters, at_ - 1) + 1; }

  /// These throw when the page ends first.
  std::string ReadUpTo(std::string_view terminator) { return ReadUpToIndex(page_.find(terminator, at_)); }
  std::string ReadUpToAnyOf(std::string_view letters) { return ReadUpToIndex(page_.find_first_of(letters, at_)); }

 private:
  std::string ReadUpToIndex(std::size_t end) {
    if (end == page_.npos) throw std::runtime_error("the page ends in the middle of a value");
    const std::size_t start = std::exchange(at_, end);
    return std::string(page_.substr(start, end - start));
  }

  std::string_view page_;
  std::size_t at_ = 0;
};

}  // namespace Qor::AppStore

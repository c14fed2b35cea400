#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// A content file is missing or wrong. The message starts with the file and line once it is `located`.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message, bool located = false) : runtime_error(message), located_(located) {}

  /// Whether the message already names the file and line, so that no reader adds them again.
  bool located() const { return located_; }

 private:
  bool located_;
};

/// A value in a YAML file that remembers where it was written. Asking for the wrong kind throws a `ContentError`.
class Node {
 public:
  static Node Parse(std::string_view yaml, std::string file_name);

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;
  /// Of a list; null counts as an empty one.
  std::span<const Node> Items() const;
  /// The values of a map in the file's order, each with its `Key`; null counts as an empty one.
  std::span<const Node> Entries() const;
  const std::string& Key() const { return key_; }

  /// Null when the map has no such key.
  const Node* Find(std::string_view key) const;
  /// Of the map under that key; none when there is no such key.
  std::span<const Node> EntriesOf(std::string_view key) const;
  const Node& Require(std::string_view key) const;
  /// Fails at the first key that is not among these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& File() const { return *file_; }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> problem, Args&&... args) const {
    Throw(fmt::format(problem, std::forward<Args>(args)...));
  }

 private:
  friend class NodeBuilder;

  enum class Kind { Null, Text, List, Map };

  [[noreturn]] void Throw(const std::string& problem) const;

  Kind kind_ = Kind::Null;
  int line_ = 1;
  std::shared_ptr<const std::string> file_;
  std::string key_;
  std::string text_;
  std::vector<Node> children_;
};

/// The items of a list, or the one value that is written in its place. None for null.
std::span<const Node> OneOrMany(const Node* node);

}  // namespace engine

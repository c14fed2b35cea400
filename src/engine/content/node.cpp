/*
 * Converts yaml-cpp's tree into `Node`s that carry their file and line, so that readers can report
 * a wrong value where it was written. `NodeBuilder` copies the whole tree at once; the accessors
 * check a node's kind only when asked. The references, pointers and spans they return point into
 * the node and last no longer than it does.
 */
#include "engine/content/node.h"

#include <algorithm>

#include <fmt/ranges.h>
#include <yaml-cpp/yaml.h>

namespace engine {

class NodeBuilder {
 public:
  explicit NodeBuilder(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}

  Node Parse(std::string_view yaml) const {
    try {
      return Build(YAML::Load(std::string(yaml)), 1, 0);
    } catch (const YAML::Exception& error) {
      // Marks count lines from zero, messages from one. A `ContentError` from `Build` is no
      // `YAML::Exception`, so it passes through with its own line.
      throw ContentError(fmt::format("{}:{}: {}", *file_, error.mark.line + 1, error.msg), true);
    }
  }

 private:
  static constexpr int kDeepest = 100;  // an alias can make a value contain itself

  Node Build(const YAML::Node& source, int line, int depth) const {
    Node node;
    node.file_ = file_;
    node.line_ = line;
    // Must follow the file and line, as `Fail` prints both. The root has depth 0, so depth 100
    // still passes and 101 fails.
    if (depth > kDeepest) node.Fail("nested too deeply");

    if (source.IsScalar()) {
      node.kind_ = Node::Kind::Text;
      node.text_ = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind_ = Node::Kind::List;
      for (const auto& item : source) node.children_.push_back(Build(item, item.Mark().line + 1, depth + 1));
    } else if (source.IsMap()) {
      node.kind_ = Node::Kind::Map;
      for (const auto& entry : source) {
        // Takes the key's line, not the value's: a list that starts below its key is reported at
        // the key.
        Node value = Build(entry.second, entry.first.Mark().line + 1, depth + 1);
        value.key_ = entry.first.Scalar();
        if (node.Find(value.key_)) value.Fail("\"{}\" is given twice", value.key_);
        node.children_.push_back(std::move(value));
      }
    }
    // A null value or an empty document matches no branch and stays `Kind::Null`.
    return node;
  }

  std::shared_ptr<const std::string> file_;
};

Node Node::Parse(std::string_view yaml, std::string file_name) { return NodeBuilder(std::move(file_name)).Parse(yaml); }

const std::string& Node::Text() const {
  if (!IsText()) Fail("expected a single value");
  return text_;
}

std::span<const Node> Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list, like [a, b]");
  return children_;
}

std::span<const Node> Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map, like {{key: value}}");
  return children_;
}

const Node* Node::Find(std::string_view key) const {
  const auto entries = Entries();
  const auto found = std::ranges::find(entries, key, &Node::key_);
  return found == entries.end() ? nullptr : &*found;
}

std::span<const Node> Node::EntriesOf(std::string_view key) const {
  const Node* map = Find(key);
  return map ? map->Entries() : std::span<const Node>{};
}

const Node& Node::Require(std::string_view key) const {
  const Node* value = Find(key);
  if (!value) Fail("\"{}\" is missing", key);
  return *value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : Entries()) {
    if (std::ranges::find(keys, entry.key_) != keys.end()) continue;
    entry.Fail("unknown key \"{}\"; use one of: {}", entry.key_, fmt::join(keys, ", "));
  }
}

void Node::Throw(const std::string& problem) const {
  throw ContentError(fmt::format("{}:{}: {}", *file_, line_, problem), true);
}

std::span<const Node> OneOrMany(const Node* node) {
  if (!node) return {};
  // A single value becomes a span of one over `node` itself; null goes to `Items`, which gives
  // none.
  return node->IsText() || node->IsMap() ? std::span(node, 1) : node->Items();
}

}  // namespace engine

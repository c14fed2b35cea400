#include "engine/core/prefs.h"

#include <map>
#include <variant>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"

// The file has a line for each value, "i|f|s <tab> key <tab> value", and ends with a checksum of those lines.
// Every save writes it twice, so that one copy is whole whatever happens to the other.

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : std::string_view(&c, 1);
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\' || i + 1 == escaped.size()) {
      text += escaped[i];
    } else {
      const char code = escaped[++i];
      text += code == 't' ? '\t' : code == 'n' ? '\n' : code;
    }
  }
  return text;
}

std::string LastLine(std::string_view lines) {
  std::uint64_t sum = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char c : lines) sum = (sum ^ c) * 0x100000001b3;
  return fmt::format("end\t{:016x}\n", sum);
}

std::string Encode(const Values& values) {
  std::string lines;
  for (const auto& [key, value] : values) {
    const std::string text = std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
    lines += fmt::format("{}\t{}\t{}\n", "ifs"[value.index()], Escape(key), Escape(text));
  }
  return lines + LastLine(lines);
}

std::optional<Value> DecodeValue(std::string_view type, std::string_view text) {
  if (type == "i") return ParseNumber<int>(text);
  if (type == "f") return ParseNumber<float>(text);
  if (type == "s") return Unescape(text);
  return std::nullopt;
}

std::optional<Values> Decode(std::string_view bytes) {
  const std::size_t ending = std::min(bytes.size(), LastLine({}).size());
  const std::string_view lines = bytes.substr(0, bytes.size() - ending);
  if (bytes.substr(lines.size()) != LastLine(lines)) return std::nullopt;

  Values values;
  for (const std::string_view line : Split(lines, '\n')) {
    if (line.empty()) continue;
    const auto columns = Split(line, '\t');
    const auto value = columns.size() == 3 ? DecodeValue(columns[0], columns[2]) : std::nullopt;
    if (!value) return std::nullopt;
    values[Unescape(columns[1])] = *value;
  }
  return values;
}

struct Store {
  Store() {
    if (Load(file)) return;
    changed = Load(spare);  // so that the next save mends the first copy
  }

  bool Load(const fs::path& from) {
    const auto bytes = ReadFile(from);
    if (!bytes) return false;
    if (auto decoded = Decode(*bytes)) {
      values = std::move(*decoded);
      return true;
    }
    const fs::path aside = fs::path(from) += ".damaged";
    std::error_code ignored;
    fs::rename(from, aside, ignored);
    log::Warning("{} is damaged and has been set aside as {}", from.string(), aside.filename().string());
    return false;
  }

  const fs::path file = Run::Current().Settings().data_dir / "prefs";
  const fs::path spare = Run::Current().Settings().data_dir / "prefs.spare";
  Values values;
  bool changed = false;
  bool failing = false;
};

PerRun<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store->values.find(key);
  const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto [entry, added] = store->values.try_emplace(std::string(key), value);
  store->changed |= added || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::Has(std::string_view key) { return store->values.contains(key); }

void Prefs::Delete(std::string_view key) { store->changed |= store->values.erase(std::string(key)) > 0; }

void Prefs::DeleteAll() {
  store->changed |= !store->values.empty();
  store->values.clear();
}

void Prefs::Save() {
  if (!store.IfMade() || !store->changed) return;
  const std::string bytes = Encode(store->values);
  std::error_code error = WriteFileAtomically(store->file, bytes);
  if (!error) error = WriteFileAtomically(store->spare, bytes);

  if (error && !store->failing) {
    log::Error("Progress cannot be saved in {}: {}", store->file.parent_path().string(), error.message());
  }
  store->changed = store->failing = bool{error};
}

}  // namespace engine

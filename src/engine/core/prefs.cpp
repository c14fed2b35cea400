#include "engine/core/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <variant>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"

// The file has a line for each value, "i|f|s <tab> key <tab> value", and ends with a checksum of those lines.
// Every save writes it twice, each copy on its own, so that one copy is whole whatever happens to the other.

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

/// Far more than play ever writes, and little enough to read at once: a larger file is damaged.
constexpr std::uintmax_t kLargestPrefs = 4 << 20;

/// One of the two copies of the values.
struct Copy {
  fs::path file;
  /// A damaged copy that cannot be set aside is left as it is, and never saved over.
  bool kept = false;
  /// The last save could not write this copy, and said so.
  bool failing = false;
};

struct Store {
  Store() {
    TakeFolder();
    if (Load(first)) return;
    changed = Load(spare);  // so that the next save mends the first copy
  }

  Store(const Store&) = delete;
  ~Store() {
    if (lock >= 0) close(lock);
  }

  /// Two copies of the game on one folder would each save over the other's progress: the second to come leaves the
  /// folder to the first. The lock ends with the process, however it ends.
  void TakeFolder() {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open((folder / "prefs.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    guest = true;
    log::Warning(
        "Another copy of the game is playing from {}: this one plays on without saving, so as not to "
        "overwrite that one's progress",
        folder.string());
  }

  bool Load(Copy& copy) {
    std::error_code error;
    const auto bytes = ReadFile(copy.file, kLargestPrefs, error);
    if (!bytes && error != std::errc::file_too_large) return false;  // missing, or not ours to read
    if (auto decoded = bytes ? Decode(*bytes) : std::nullopt) {
      values = std::move(*decoded);
      return true;
    }
    SetAside(copy, bytes ? "damaged" : fmt::format("damaged (larger than {} bytes)", kLargestPrefs));
    return false;
  }

  void SetAside(Copy& copy, std::string_view what) {
    const fs::path aside = fs::path(copy.file) += ".damaged";
    std::error_code error;
    fs::rename(copy.file, aside, error);
    if (!error) {
      log::Warning("{} is {} and has been set aside as {}", copy.file.string(), what, aside.filename().string());
      return;
    }
    copy.kept = true;
    log::Warning("{} is {} and cannot be set aside as {} ({}): it is left as it is, and not saved over",
                 copy.file.string(), what, aside.filename().string(), error.message());
  }

  /// Writes each copy on its own, so that one that cannot be written leaves the other to hold the values. Answers
  /// whether one holds them.
  bool Write(const std::string& bytes) {
    std::error_code errors[2];
    for (const int i : {0, 1}) {
      Copy& copy = i == 0 ? first : spare;
      errors[i] = copy.kept ? std::make_error_code(std::errc::file_exists) : WriteFileAtomically(copy.file, bytes);
    }
    const bool saved = !errors[0] || !errors[1];
    if (!saved && !std::exchange(lost, true)) {
      const bool damaged = first.kept && spare.kept;
      // Play goes on all the same, as it does where another copy of the game holds the folder.
      log::Warning(
          "Progress cannot be saved in {}: {}", folder.string(),
          damaged ? "both of its copies are damaged and left as they are" : errors[first.kept ? 1 : 0].message());
    }
    for (const int i : {0, 1}) {
      Copy& copy = i == 0 ? first : spare;
      const bool told = std::exchange(copy.failing, saved && errors[i] && !copy.kept);
      if (copy.failing && !told) {
        log::Warning("{} cannot be written ({}): progress is kept in {} alone", copy.file.string(), errors[i].message(),
                     (i == 0 ? spare : first).file.filename().string());
      }
    }
    if (saved) lost = false;
    return saved;
  }

  const fs::path folder = Run::Current().Settings().data_dir;
  Copy first{folder / "prefs"};
  Copy spare{folder / "prefs.spare"};
  Values values;
  bool changed = false;
  /// The last save could write neither copy, and said so.
  bool lost = false;
  /// Another copy of the game holds the folder.
  bool guest = false;
  int lock = -1;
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
  if (!store.IfMade() || !store->changed || store->guest) return;
  const std::string bytes = Encode(store->values);
  if (bytes.size() > kLargestPrefs) {
    // An error, unlike a folder that cannot be written: play itself has stored far more than it ever should.
    if (!std::exchange(store->lost, true)) {
      log::Error("Progress cannot be saved in {}: it has grown to {} bytes, more than can be read back",
                 store->folder.string(), bytes.size());
    }
    return;
  }
  store->changed = !store->Write(bytes);
}

}  // namespace engine

/*
 * Finds sounds by name and hands out light clips that share one Data for each load. A sound from a
 * file keeps its format in memory but reads the file again for each decoding, while one made from
 * bytes keeps those bytes and stays out of the cache. Empty, unloaded and damaged sounds give
 * empty results instead of exceptions, so callers can treat them alike.
 */
#include "engine/audio/clip.h"

#include <filesystem>
#include <map>
#include <optional>

#include <fmt/ranges.h>

#include "engine/audio/vorbis.h"
#include "engine/content/content.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".ogg";

// Keyed by full resource name. An entry may hold a clip that has been unloaded since, which Load
// then replaces.
PerRun<std::map<std::string, Clip, std::less<>>> loaded;

std::vector<std::string> ResourcesIn(std::string_view folder) {
  // The common prefix is cut off because Load puts it in front again.
  std::vector<std::string> names = content::List(fmt::format("{}{}", content::kResources, folder), kSuffix);
  for (std::string& name : names) name.erase(0, content::kResources.size());
  return names;
}

/// Resource names by their last part.
struct ShortNames : std::map<std::string, std::vector<std::string>> {
  // "music/door" is filed under "door". Names that share a last part gather in one list, so that
  // an ambiguous name can be noticed.
  ShortNames() {
    for (const std::string& resource : ResourcesIn("")) (*this)[fs::path(resource).filename()].push_back(resource);
  }
};

PerRun<ShortNames> short_names;

}  // namespace

class Clip::Data {
 public:
  explicit Data(fs::path file) : name_(file.stem()), file_(std::move(file)) {}
  Data(std::string name, std::string ogg)
      : name_(std::move(name)), ogg_(std::move(ogg)), format_(vorbis::ReadFormat(ogg_)) {}

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }

  // Affects every clip that shares this data. Swapping with a new string gives the memory back,
  // which clearing might not.
  void Unload() {
    loaded_ = false;
    std::string().swap(ogg_);
  }

  const vorbis::Format& Format() {
    if (!format_) format_ = Read(vorbis::ReadFormat);
    return *format_;
  }

  /// An empty result when the sound is damaged.
  template <class Result>
  Result Read(Result (*read)(std::string_view ogg)) {
    // Damage is remembered, so it is logged once and the sound is not tried again. A file that can
    // no longer be read counts as empty text.
    if (damaged_) return {};
    try {
      return file_.empty() ? read(ogg_) : read(ReadFile(file_).value_or(""));
    } catch (const vorbis::Damaged& damage) {
      damaged_ = true;
      log::Fault("{}: cannot be played, since {}", file_.empty() ? name_ : file_.string(), damage.what());
      return {};
    }
  }

 private:
  std::string name_;
  fs::path file_;  // read anew each time, so that a clip at rest costs no memory
  // Must stay above `format_`: members are set up in this order, and the constructor for bytes
  // reads the format from this one.
  std::string ogg_;
  std::optional<vorbis::Format> format_;
  bool loaded_ = true;
  bool damaged_ = false;
};

Clip Clip::Load(std::string_view resource) {
  // An unloaded clip tests as false, so loading its name again makes new data. Clips from before
  // the unloading stay empty.
  if (const auto known = loaded->find(resource); known != loaded->end() && known->second) return known->second;
  const auto file = content::Find(fmt::format("{}{}{}", content::kResources, resource, kSuffix));
  if (!file) return {};
  return (*loaded)[std::string(resource)] = Clip(std::make_shared<Data>(*file));
}

std::vector<Clip> Clip::LoadFolder(std::string_view folder) {
  std::vector<Clip> clips;
  for (const std::string& resource : ResourcesIn(folder)) clips.push_back(Load(resource));
  return clips;
}

Clip Clip::FromBytes(std::string name, std::string ogg) {
  try {
    // The name is copied rather than moved, as the error message below still needs it.
    return Clip(std::make_shared<Data>(name, std::move(ogg)));
  } catch (const vorbis::Damaged& damage) {
    log::Error("{}: cannot be played, since {}", name, damage.what());
    return {};
  }
}

void Clip::Unload() const {
  if (data_) data_->Unload();
}

Clip::operator bool() const { return data_ && data_->IsLoaded(); }

// Empty and unloaded clips all count as equal, whatever data they once had.
bool Clip::operator==(const Clip& other) const { return data_ == other.data_ || (!*this && !other); }

const std::string& Clip::Name() const {
  static const std::string kNameless;
  return *this ? data_->Name() : kNameless;
}

float Clip::Length() const {
  // The test avoids a division by a rate of 0. For example, 44100 samples at a rate of 22050 last
  // 2 seconds.
  return Samples() > 0 ? static_cast<float>(Samples()) / static_cast<float>(SampleRate()) : 0;
}

int Clip::Samples() const { return *this ? data_->Format().samples : 0; }
int Clip::SampleRate() const { return *this ? data_->Format().rate : 0; }
int Clip::Channels() const { return *this ? data_->Format().channels : 0; }

std::vector<std::int16_t> Clip::Decode() const {
  return *this ? data_->Read(vorbis::Decode) : std::vector<std::int16_t>{};
}

// Null means no sound. Other text is tried as a full resource name and then as a last part, which
// must fit exactly one resource: "door" fails if both "music/door" and "effects/door" exist.
void Codec<Clip>::Read(const Node& node, Clip& clip, Reader&) {
  clip = node.IsNull() ? Clip{} : Clip::Load(node.Text());
  if (clip || node.IsNull()) return;
  const auto found = short_names->find(node.Text());
  if (found == short_names->end()) node.Fail("no sound \"{}\"; write its source and run `make sounds`", node.Text());
  const std::vector<std::string>& resources = found->second;
  if (resources.size() > 1) node.Fail("say which sound is meant: {}", fmt::join(resources, " or "));
  clip = Clip::Load(resources.front());
}

}  // namespace engine

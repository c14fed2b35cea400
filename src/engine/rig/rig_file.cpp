/*
 * Reads a rig's YAML file into a RigFile and keeps it for the run. Load answers from the shelf or
 * runs a RigReader, which starts from a copy of the rig that the file extends and lays the file's
 * own entries over it. Drawing, bones, slots, skins and clips are read in that order, because each
 * step looks things up in those before. Clips hold bones, slots and attachments by index, so these
 * are added or changed in place and never removed.
 */
#include "engine/rig/rig_file.h"

#include <set>

#include "engine/content/content.h"
#include "engine/core/run.h"

namespace engine {
namespace {

// A map keeps its entries in place, so the references that Load gives out stay good while more
// rigs are added.
struct Shelf {
  std::map<std::string, RigFile, std::less<>> files;
  std::set<std::string, std::less<>> being_read;
};

PerRun<Shelf> shelf;

/// Empty when there is none.
Picture FindPicture(std::string_view name, std::string_view drawing) {
  if (name.find_first_of("#/") != name.npos) return Picture::Find(name);
  const auto pictures = Picture::AllIn(drawing);
  const auto found = std::ranges::find(pictures, name, &Picture::Name);
  return found == pictures.end() ? Picture{} : *found;
}

std::string ReadDrawing(const Node& node) {
  if (Picture::AllIn(node.Text()).empty()) node.Fail("there is no drawing \"{}\"", node.Text());
  return node.Text();
}

const RigFile& ReadRig(const Node& node) {
  if (!content::Find(node.Text() + RigFile::kSuffix)) node.Fail("there is no file {}{}", node.Text(), RigFile::kSuffix);
  // Must come before Load, which would otherwise recurse without end when two rigs extend each
  // other.
  if (shelf->being_read.contains(node.Text())) node.Fail("\"{}\" extends itself", node.Text());
  return RigFile::Load(node.Text());
}

/// Starts from the rig that the file extends. Bones and slots keep their numbers, so that rig's clips still fit.
class RigReader : private Reader {
 public:
  RigFile ReadFile(const std::string& path) {
    const Node& top = content::Yaml(path + RigFile::kSuffix);
    top.AllowOnly({"extends", "drawing", "mix", "bones", "slots", "skins", "clips"});
    const Node* base = top.Find("extends");
    // A copy, so the kept base rig does not change.
    if (base) file_ = ReadRig(*base);
    file_.path = path;
    ReadIfGiven(top, "mix", file_.mix);
    ChooseDrawing(top);

    for (const Node& bone : top.EntriesOf("bones")) ReadBone(bone);
    for (const Node& slot : top.EntriesOf("slots")) ReadSlot(slot);
    // Inherited slots count, so only a rig with no slots at all gets one for each picture.
    if (file_.slots.empty()) {
      for (const Picture& picture : Picture::AllIn(file_.drawing)) {
        NewSlot(picture.Name()).attachments = {{picture.Name(), picture.Name()}};
      }
    }
    if (const Node* skins = top.Find("skins")) ReadSkins(*skins);
    // Inherited skins are dressed anew as well, since the slots, their pictures or the drawing may
    // have changed.
    for (RigFile::Skin& skin : file_.skins) Dress(skin);
    CheckAttachments();
    for (const Node& clip : top.EntriesOf("clips")) ReadClip(clip);
    // A member is not moved by a plain return.
    return std::move(file_);
  }

 private:
  struct Mention {
    const Node* node;
    int slot, attachment;
  };

  void ChooseDrawing(const Node& top) {
    if (const Node* drawing = top.Find("drawing")) file_.drawing = ReadDrawing(*drawing);
    // The file's own choice comes first, then the base's, then a drawing at the rig's own path.
    if (file_.drawing.empty()) file_.drawing = file_.path;
    const auto pictures = Picture::AllIn(file_.drawing);
    if (pictures.empty()) top.Fail("there is no {}.svg; name the rig's \"drawing\"", file_.drawing);
    file_.sample = pictures.front();
  }

  int BoneNamed(const Node& name) const {
    const int bone = file_.FindBone(name.Text());
    if (bone < 0) name.Fail("there is no bone \"{}\"; parents come before their children", name.Text());
    return bone;
  }

  int SlotNamed(const Node& where, std::string_view name) const {
    const int slot = file_.FindSlot(name);
    if (slot < 0) where.Fail("there is no slot \"{}\"", name);
    return slot;
  }

  void ReadBone(const Node& node) {
    // A known bone keeps its number and, without "on", its parent. A new one hangs from bone 0,
    // the root.
    if (file_.FindBone(node.Key()) < 0) file_.bones.push_back({node.Key(), 0});
    const int index = file_.FindBone(node.Key());
    RigFile::Bone& bone = file_.bones[index];
    bone.joint = file_.sample.FromDrawing(Read<Vec2>(node.IsMap() ? node.Require("at") : node));
    if (!node.IsMap()) return;
    node.AllowOnly({"on", "at"});
    if (const Node* on = node.Find("on")) bone.parent = BoneNamed(*on);
    // An inherited bone that is given again could name one with a higher number: bone 2 on bone 4
    // would break the rule that parents come first.
    if (bone.parent >= index) node.Fail("a bone must come after the one that it is on");
  }

  RigFile::Slot& NewSlot(const std::string& name) {
    // Runs before the slot is added, so the size is the new slot's number. It is drawn in front of
    // the others, and goes on the root if no bone has its name.
    file_.draw_order.push_back(static_cast<int>(file_.slots.size()));
    return file_.slots.emplace_back(RigFile::Slot{name, std::max(file_.FindBone(name), 0)});
  }

  void ReadSlot(const Node& node) {
    // With "was", a slot is renamed under its old number, so clips that hold the number still fit.
    const Node* was = node.IsMap() ? node.Find("was") : nullptr;
    if (!was && file_.FindSlot(node.Key()) < 0) NewSlot(node.Key());
    const int index = SlotNamed(node, was ? was->Text() : node.Key());
    RigFile::Slot& slot = file_.slots[index];

    if (node.IsText()) slot.bone = BoneNamed(node);
    if (node.IsMap()) ReadPictures(node, index);
    slot.name = node.Key();
    // A slot that is given no pictures shows the one of its own name.
    if (slot.attachments.empty()) Attach(node, index, slot.name, slot.name);
    if (node.IsMap()) ReadSlotSettings(node, index);
  }

  void ReadPictures(const Node& node, int slot) {
    if (const Node* picture = node.Find("picture")) Attach(*picture, slot, node.Key(), picture->Text());
    const Node* pictures = node.Find("pictures");
    if (!pictures) return;
    if (pictures->IsMap()) {
      for (const Node& entry : pictures->Entries()) Attach(entry, slot, entry.Key(), entry.Text());
      return;
    }
    for (const Node& item : pictures->Items()) {
      const std::string& text = item.Text();
      // For slot "eye", the item "shut" means "eye-shut" if the drawing has it, else "shut", and
      // the attachment is named "shut" either way. An item "faces#eye" is named "eye".
      const std::string prefixed = fmt::format("{}-{}", file_.slots[slot].name, text);
      Attach(item, slot, text.substr(text.find_last_of("#/") + 1),
             FindPicture(prefixed, file_.drawing) ? prefixed : text);
    }
  }

  // A known name keeps its place and only changes its picture, so the indices in clips stay right.
  void Attach(const Node& where, int slot, const std::string& name, const std::string& picture) {
    auto& attachments = file_.slots[slot].attachments;
    if (IndexOfNamed(attachments, name) < 0) attachments.push_back({name});
    const int index = IndexOfNamed(attachments, name);
    attachments[index].picture = picture;
    mentions_.push_back({&where, slot, index});
  }

  void ReadSlotSettings(const Node& node, int index) {
    node.AllowOnly({"on", "picture", "pictures", "shows", "tint", "before", "after", "was"});
    RigFile::Slot& slot = file_.slots[index];
    ReadIfGiven(node, "tint", slot.tint);
    if (const Node* on = node.Find("on")) slot.bone = BoneNamed(*on);
    if (const Node* shows = node.Find("shows")) {
      // An unknown name also gives -1, so null is tested apart.
      slot.shows = shows->IsNull() ? RigPose::kNothing : file_.FindAttachment(index, shows->Text());
      if (slot.shows < 0 && !shows->IsNull()) shows->Fail("\"{}\" is not among this slot's pictures", shows->Text());
    }
    // If both are given, "after" is applied last and decides.
    if (const Node* before = node.Find("before")) Reorder(index, *before, 0);
    if (const Node* after = node.Find("after")) Reorder(index, *after, 1);
  }

  void Reorder(int slot, const Node& neighbour_name, int offset) {
    const int neighbour = SlotNamed(neighbour_name, neighbour_name.Text());
    if (neighbour == slot) neighbour_name.Fail("a slot cannot be placed beside itself");
    // Taken out before the neighbour is sought, as places shift: putting slot 3 before slot 1
    // turns 0 1 2 3 into 0 3 1 2.
    std::erase(file_.draw_order, slot);
    file_.draw_order.insert(std::ranges::find(file_.draw_order, neighbour) + offset, slot);
  }

  void ReadSkins(const Node& node) {
    // Only the default skin is carried over, at index 0. The others are set aside, and come back
    // only through an entry that names them.
    inherited_skins_ = file_.skins;
    file_.skins.resize(1);
    for (const Node& entry : node.Entries()) {
      RigFile::Skin skin = ReadSkin(entry);
      skin.name = entry.Key();
      (skin.name == file_.skins[0].name ? file_.skins[0] : file_.skins.emplace_back()) = std::move(skin);
    }
  }

  const RigFile::Skin* KnownSkin(std::string_view name) const {
    for (const auto* skins : {&file_.skins, &inherited_skins_}) {
      if (const int index = IndexOfNamed(*skins, name); index >= 0) return &(*skins)[index];
    }
    return nullptr;
  }

  RigFile::Skin SkinNamed(const Node& where, std::string_view name) const {
    if (!KnownSkin(name)) where.Fail("there is no skin \"{}\" above this one, or in the rig that this extends", name);
    return *KnownSkin(name);
  }

  RigFile::Skin ReadSkin(const Node& node) {
    if (node.IsNull()) return SkinNamed(node, node.Key());
    if (node.IsText()) return KnownSkin(node.Text()) ? *KnownSkin(node.Text()) : RigFile::Skin{{}, ReadDrawing(node)};

    node.AllowOnly({"like", "drawing", "pictures", "tints"});
    const Node* like = node.Find("like");
    // Starts as a copy, so what follows adds to or overrides the skin that it is like. The drawing
    // is set before the pictures, which are looked up in it.
    RigFile::Skin skin = like ? SkinNamed(*like, like->Text()) : RigFile::Skin{};
    if (const Node* drawing = node.Find("drawing")) skin.drawing = ReadDrawing(*drawing);
    for (const Node& tint : node.EntriesOf("tints")) skin.tints[SlotNamed(tint, tint.Key())] = Read<Color>(tint);
    // Replacements go by picture, not by slot, so one entry changes every attachment that uses the
    // picture.
    for (const Node& entry : node.EntriesOf("pictures")) {
      if (!IsShown(entry.Key())) entry.Fail("no slot shows a picture \"{}\"", entry.Key());
      const std::string& picture = skin.replacements[entry.Key()] = Read<std::string>(entry);
      if (!picture.empty() && !FindPicture(picture, DrawingOf(skin))) entry.Fail("there is no picture \"{}\"", picture);
    }
    return skin;
  }

  bool IsShown(std::string_view picture) const {
    return std::ranges::any_of(file_.slots, [&](const RigFile::Slot& slot) {
      return std::ranges::count(slot.attachments, picture, &RigFile::Attachment::picture) > 0;
    });
  }

  const std::string& DrawingOf(const RigFile::Skin& skin) const {
    return skin.drawing.empty() ? file_.drawing : skin.drawing;
  }

  // Fills the pictures in step with the slots and their attachments. One that is not found leaves
  // an empty Picture, which keeps the later indices right.
  void Dress(RigFile::Skin& skin) const {
    skin.pictures.clear();
    for (const RigFile::Slot& slot : file_.slots) {
      std::vector<Picture>& pictures = skin.pictures.emplace_back();
      for (const RigFile::Attachment& attachment : slot.attachments) {
        const auto replacement = skin.replacements.find(attachment.picture);
        const bool replaced = replacement != skin.replacements.end();
        pictures.push_back(FindPicture(replaced ? replacement->second : attachment.picture, DrawingOf(skin)));
      }
    }
  }

  // One skin with the picture is enough, so this waits until all are dressed. Only pictures named
  // in this file are checked.
  void CheckAttachments() const {
    for (const Mention& mention : mentions_) {
      const auto has_it = [&](const RigFile::Skin& skin) {
        return bool{skin.pictures[mention.slot][mention.attachment]};
      };
      if (std::ranges::any_of(file_.skins, has_it)) continue;
      mention.node->Fail("neither {} nor any skin has a picture \"{}\"", file_.drawing,
                         file_.slots[mention.slot].attachments[mention.attachment].picture);
    }
  }

  void ReadClip(const Node& node) {
    // Built before it replaces the clip of the same name, so it can still use that one. Inherited
    // clips made of the old one keep it through their own pointers.
    auto clip = std::make_shared<const RigClip>(node, file_);
    const auto same_name = std::ranges::find(file_.clips, clip->Name(), &RigClip::Name);
    (same_name == file_.clips.end() ? file_.clips.emplace_back() : *same_name) = std::move(clip);
  }

  RigFile file_;
  std::vector<RigFile::Skin> inherited_skins_;
  std::vector<Mention> mentions_;
};

}  // namespace

const RigFile& RigFile::Load(std::string_view name) {
  if (const auto kept = shelf->files.find(name); kept != shelf->files.end()) return kept->second;
  const std::string path(name);
  // Marks the rig for ReadRig's check while its bases are read. The mark is cleared on failure
  // too, so that a later Load can try again.
  shelf->being_read.insert(path);
  try {
    RigFile file = RigReader().ReadFile(path);
    shelf->being_read.erase(path);
    return shelf->files.emplace(path, std::move(file)).first->second;
  } catch (...) {
    shelf->being_read.erase(path);
    throw;
  }
}

int RigFile::FindBone(std::string_view bone) const { return IndexOfNamed(bones, bone); }
int RigFile::FindSlot(std::string_view slot) const { return IndexOfNamed(slots, slot); }
int RigFile::FindSkin(std::string_view skin) const { return IndexOfNamed(skins, skin); }

int RigFile::FindAttachment(int slot, std::string_view attachment) const {
  return IndexOfNamed(slots[slot].attachments, attachment);
}

std::shared_ptr<const RigClip> RigFile::FindClip(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &RigClip::Name);
  return found == clips.end() ? nullptr : *found;
}

void Codec<const RigFile*>::Read(const Node& node, const RigFile*& file, Reader& reader) {
  file = &ReadRig(node);
  // Only the default skin's pictures are passed on as needs. An empty one may be a picture that
  // only another skin has.
  for (const auto& pictures : file->skins.front().pictures) {
    for (const Picture& picture : pictures) {
      if (picture) reader.Needs(picture.GetAsset());
    }
  }
}

}  // namespace engine

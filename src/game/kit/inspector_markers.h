#pragma once

#include <string>
#include <typeindex>
#include <variant>
#include <vector>

// What an authoring tool may be told about how to show a field or a class. The game itself never reads these.

/// A heading above a field.
struct LineSpacerAttribute {
  explicit LineSpacerAttribute(std::string title = {}, int lineHeight = 18)
      : title(std::move(title)), lineHeight(this->title.empty() ? 0 : lineHeight) {}

  std::string title;
  int lineHeight;
};

/// The field names a resource of that type in that folder.
class ResourcesFileAttribute {
 public:
  ResourcesFileAttribute(std::string folderPath, std::type_index type) : m_Path(std::move(folderPath)), m_Type(type) {}

  const std::string& path() const { return m_Path; }
  std::type_index type() const { return m_Type; }

 private:
  std::string m_Path;
  std::type_index m_Type;
};

struct HelpBoxAttribute {
  explicit HelpBoxAttribute(std::string message) : message(std::move(message)) {}

  std::string message;
};

struct InfoAttribute : HelpBoxAttribute {
  using HelpBoxAttribute::HelpBoxAttribute;
};
struct WarningAttribute : HelpBoxAttribute {
  using HelpBoxAttribute::HelpBoxAttribute;
};
struct ErrorAttribute : HelpBoxAttribute {
  using HelpBoxAttribute::HelpBoxAttribute;
};

/// A list's entries have these labels.
struct ConstArrayAttribute {
  std::vector<std::string> labelValues;
};

/// A list's entries are labelled with an enumeration's names.
struct EnumArrayAttribute {
  std::type_index selectedEnum;
};

/// The field is one of these values.
class PopupAttribute {
 public:
  using Values = std::vector<std::variant<int, float, std::string>>;

  explicit PopupAttribute(Values arrayParams) : m_ArrayParams(std::move(arrayParams)) {}

  const Values& arrayParams() const { return m_ArrayParams; }

 private:
  Values m_ArrayParams;
};

struct DrawReferenceAttribute {};
struct DisableFieldAttribute {};
struct SmartArrayAttribute {};
/// For a class, not a field.
struct FreezedTransformAttribute {};

namespace Qor::Audio {

/// A whole number to be shown as a choice of sound group.
struct AudioGroupIndexAttribute {};

}  // namespace Qor::Audio

namespace QorStudio {
/// An enumeration to be shown as a set of flags.
struct EnumFlagsAttribute {};
}  // namespace QorStudio

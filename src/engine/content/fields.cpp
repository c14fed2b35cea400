/*
 * Works on an object through the table of its described members. An entry's key picks a field,
 * whose type-erased functions read or copy the value at that member's address. Reading and
 * checking are separate steps, so required fields can be looked for across several maps together.
 */
#include "engine/content/fields.h"

#include <fmt/ranges.h>

namespace engine {
namespace {

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

const Field* Description::FindField(std::string_view field) const { return FindNamed(fields, field); }

const Operation* Description::FindOperation(std::string_view operation) const {
  return FindNamed(operations, operation);
}

void Description::ReadField(const Node& entry, Instance instance, Reader& reader) const {
  const Field* field = FindField(entry.Key());
  if (!field) {
    std::vector<std::string_view> known;
    for (const Field& other : fields) known.push_back(other.name);
    entry.Fail("{} has no field \"{}\"; it has: {}", name, entry.Key(), fmt::join(known, ", "));
  }
  field->type->read(entry, field->In(instance), reader);
}

// `maps` must not be empty, as a missing field is reported at the last one. A key written without
// a value counts as not given.
void Description::CheckRequired(std::span<const Node* const> maps) const {
  for (const Field& field : fields) {
    const auto gives_it = [&](const Node* map) {
      const Node* value = map->Find(field.name);
      return value && !value->IsNull();
    };
    if (field.required && std::ranges::none_of(maps, gives_it)) maps.back()->Fail("{} needs \"{}\"", name, field.name);
  }
}

void Description::Copy(Instance from, Instance to, const Remap& remap) const {
  for (const Field& field : fields) field.type->copy(field.In(from), field.In(to), remap);
}

}  // namespace engine

#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/codec.h"
#include "engine/content/content.h"

namespace engine {

/// A codec with its type erased. The functions are null for a type that files cannot hold.
struct ValueType {
  const std::type_info& id;
  std::shared_ptr<void> (*make)() = nullptr;
  void (*read)(const Node&, void* value, Reader&) = nullptr;
  void (*copy)(const void* from, void* to, const Remap&) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf() {
  if constexpr (Authorable<T>) {
    static constexpr ValueType kType{
        typeid(T), [] { return std::shared_ptr<void>(new T{}); },
        [](const Node& node, void* value, Reader& reader) { reader.Read(node, *static_cast<T*>(value)); },
        [](const void* from, void* to, const Remap& remap) {
          CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
        }};
    return kType;
  } else {
    static constexpr ValueType kType{typeid(T)};
    return kType;
  }
}

/// Any pointer to a member, with its type erased.
class AnyMember {
 public:
  template <class Member>
  explicit AnyMember(Member member) {
    static_assert(sizeof member <= sizeof bytes_);
    std::memcpy(bytes_, &member, sizeof member);
  }

  template <class Member>
  Member As() const {
    Member member;
    std::memcpy(&member, bytes_, sizeof member);
    return member;
  }

 private:
  std::byte bytes_[2 * sizeof(void*)]{};
};

/// The address by which fields and operations know an instance. It is the same through all of a component's bases.
class Instance {
 public:
  template <class T>
  explicit Instance(const T& value) : address_(const_cast<Root<T>*>(static_cast<const Root<T>*>(&value))) {}

  template <class T>
  T& As() const {
    return *static_cast<T*>(static_cast<Root<T>*>(address_));
  }

 private:
  template <class T>
  using Root = std::conditional_t<std::derived_from<T, Tracked>, Tracked, T>;

  void* address_;
};

struct Field {
  void* In(Instance instance) const { return locate(instance, member); }

  std::string_view name;
  const ValueType* type;
  bool required;
  AnyMember member;
  void* (*locate)(Instance, AnyMember);
};

/// A method that files can call by name.
struct Operation {
  void Call(Instance instance, void* argument) const { call(instance, method, argument); }

  std::string_view name;
  const ValueType* parameter;  ///< null when it takes none
  AnyMember method;
  void (*call)(Instance, AnyMember, void* argument);
};

/// All that a class's `Describe` has said.
struct Description {
  const Field* FindField(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

  /// Sets the field that is named by the entry's key.
  void ReadField(const Node& entry, Instance instance, Reader& reader) const;
  /// Fails unless each required field is given by at least one of the maps.
  void CheckRequired(std::span<const Node* const> maps) const;
  void Copy(Instance from, Instance to, const Remap& remap) const;

  std::string name;
  std::vector<Field> fields;
  std::vector<Operation> operations;
  bool wakes_first = false;
};

template <class T>
const Description& DescriptionOf();

/// What `static void Describe(engine::Fields<T>& fields)` fills in. Names must be literals.
template <class T>
class Fields {
 public:
  explicit Fields(Description& description) : description_(description) {}

  /// Keeps its initial value unless a file gives one.
  template <class Value, class Class>
  void Add(std::string_view name, Value Class::*member) {
    AddField<Value>(name, member, false);
  }

  template <class Value, class Class>
  void Required(std::string_view name, Value Class::*member) {
    AddField<Value>(name, member, true);
  }

  /// Lets event lists and animator clips call a method of at most one parameter.
  template <class Result, class Class>
  void Operation(std::string_view name, Result (Class::*method)()) {
    description_.operations.push_back({name, nullptr, AnyMember(method), [](Instance self, AnyMember kept, void*) {
                                         (self.As<T>().*kept.As<decltype(method)>())();
                                       }});
  }

  template <class Result, class Class, class Parameter>
  void Operation(std::string_view name, Result (Class::*method)(Parameter)) {
    using Value = std::remove_cvref_t<Parameter>;
    description_.operations.push_back(
        {name, &ValueTypeOf<Value>(), AnyMember(method), [](Instance self, AnyMember kept, void* argument) {
           (self.As<T>().*kept.As<decltype(method)>())(*static_cast<Value*>(argument));
         }});
  }

  /// Takes over all that a base component describes. A class with no `Describe` of its own does so by itself.
  template <class Base>
  void Inherit() {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Tracked>);
    const Description& base = DescriptionOf<Base>();
    description_.fields.insert(description_.fields.end(), base.fields.begin(), base.fields.end());
    description_.operations.insert(description_.operations.end(), base.operations.begin(), base.operations.end());
    description_.wakes_first |= base.wakes_first;
  }

  /// For the engine's components: woken and enabled before all others, whose `OnWake` can then rely on it.
  void WakeFirst() { description_.wakes_first = true; }

 private:
  template <class Value>
  void AddField(std::string_view name, Value T::*member, bool required) {
    static_assert(Authorable<Value>, "this type needs a Codec, a Describe or ENGINE_ENUM");
    description_.fields.push_back(
        {name, &ValueTypeOf<Value>(), required, AnyMember(member),
         [](Instance self, AnyMember kept) -> void* { return &(self.As<T>().*kept.As<Value T::*>()); }});
  }

  Description& description_;
};

/// Only for `decltype`: the class whose `Describe` this is.
template <class T>
T* DescribedBy(void (*)(Fields<T>&));

template <class T>
const Description& DescriptionOf() {
  static const Description kDescription = [] {
    Description description{TypeName(typeid(T))};
    Fields<T> fields(description);
    using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
    if constexpr (std::same_as<Describer, T>) {
      T::Describe(fields);
    } else {
      fields.template Inherit<Describer>();
    }
    return description;
  }();
  return kDescription;
}

/// A plain record with a `Describe` is written as a map of its fields.
template <class T>
requires(!std::derived_from<T, Tracked>) && requires(Fields<T>& fields) { T::Describe(fields); }
struct Codec<T> {
  static void Read(const Node& node, T& record, Reader& reader) {
    const Node* const maps[] = {&node};
    for (const Node& entry : node.Entries()) DescriptionOf<T>().ReadField(entry, Instance(record), reader);
    DescriptionOf<T>().CheckRequired(maps);
  }
  static void Copy(const T& from, T& to, const Remap& remap) {
    DescriptionOf<T>().Copy(Instance(from), Instance(to), remap);
  }
};

/// The record in the resource file `name`.yaml, or nothing when there is no such file. Throws a `ContentError`.
template <class T>
std::optional<T> LoadRecord(std::string_view name) {
  const std::string file = fmt::format("{}{}.yaml", content::kResources, name);
  if (!content::Find(file)) return std::nullopt;
  return Reader().Read<T>(content::Yaml(file));
}

}  // namespace engine

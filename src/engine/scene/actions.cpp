/*
 * Turns a call written in a file into a target, an operation and an optional argument, and carries
 * it out when its event is raised. Reading settles names and types, so raising looks nothing up;
 * copying redirects the target and the argument to the copied objects.
 */
#include "engine/scene/actions.h"

namespace engine {
namespace {

struct Found {
  Tracked* target;
  const Operation* operation;
};

Found FindOperation(Object& object, const Node& call) {
  const std::string_view text = call.Text();
  const auto dot = text.rfind('.');
  const bool qualified = dot != std::string_view::npos;
  const std::string_view name = qualified ? text.substr(dot + 1) : text;

  // The object's own operations are matched against the whole text, dot included. For
  // "QorStudio.Door.Open" the components are then asked for "Open", passing over those whose class
  // is not "QorStudio.Door".
  if (const Operation* own = DescriptionOf<Object>().FindOperation(text)) return {&object, own};
  for (const auto& component : object.Components()) {
    const Description& description = component->GetDescription();
    if (qualified && description.name != text.substr(0, dot)) continue;
    const Operation* operation = description.FindOperation(name);
    if (operation) return {component.get(), operation};
  }
  call.Fail("\"{}\" has no operation \"{}\"; a class offers one with fields.Operation", object.Name(), text);
}

}  // namespace

void Call::Read(const Node& node, Reader& reader, const std::type_info* passed) {
  node.AllowOnly({"on", "call", "with"});
  const Node* on = node.Find("on");
  const Node& call = node.Require("call");
  const auto [target, operation] = FindOperation(on ? reader.FindObject(*on) : reader.Holder(node), call);
  target_ = target;
  operation_ = operation;
  argument_ = nullptr;

  const ValueType* parameter = operation->parameter;
  if (const Node* with = node.Find("with")) {
    if (!parameter || !parameter->read) with->Fail("{} takes no argument from a file", call.Text());
    argument_ = parameter->make();
    parameter->read(*with, argument_.get(), reader);
  } else if (parameter && (!passed || *passed != parameter->id)) {
    // The event hands over a bare pointer, so its type must match the parameter's exactly.
    call.Fail("{} needs a {}; give it in \"with\"", call.Text(), TypeName(parameter->id));
  }
}

void Call::CopyFrom(const Call& original, const Remap& remap) {
  *this = original;
  CopyValue(original.target_, target_, remap);
  if (!argument_) return;
  // The assignment above shares the original's argument, so a fresh one is made before the
  // references in it are redirected.
  argument_ = operation_->parameter->make();
  operation_->parameter->copy(original.argument_.get(), argument_.get(), remap);
}

void Call::operator()(void* passed) const {
  if (target_) operation_->Call(Instance(*target_), argument_ ? argument_.get() : passed);
}

}  // namespace engine

/*
 * Lists by name the fields of graphics, groups and masks; graphics and masks also take over those
 * of Element, whereas a group has only its own.
 */
#include "engine/ui/graphic.h"

namespace engine::ui {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Inherit<Element>();
  fields.Add("color", &Graphic::color);
  fields.Add("touchable", &Graphic::touchable);
}

void Group::Describe(Fields<Group>& fields) {
  fields.WakeFirst();
  fields.Add("alpha", &Group::alpha);
  fields.Add("touchable", &Group::touchable);
  fields.Add("interactable", &Group::interactable);
}

void Mask::Describe(Fields<Mask>& fields) {
  fields.Inherit<Element>();
  fields.Add("shaped", &Mask::shaped);
}

}  // namespace engine::ui

/*
 * Hands a registry the UI's component types in one call. `Stack` is not among them: its
 * constructor is protected, and `Row` and `Column` are the kinds to add.
 */
#include "engine/ui/register.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/polyline.h"
#include "engine/ui/router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUi(Registry& registry) {
  using namespace ui;
  registry.Add<Rect, Canvas, Group, Mask, Row, Column>();
  registry.Add<Image, Text, Polyline>();
  registry.Add<Router, Trigger, Button, Toggle, ToggleGroup, InputField, ScrollView, ScrollBar>();
}

}  // namespace engine

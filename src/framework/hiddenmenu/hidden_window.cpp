/*
 * Builds the tester menu as one scrolling column: facts about device and build, rows of controls,
 * then blocks drawn by extensions. The constructor starts `Build`, which lets frames pass between
 * its stages so that the progress bar can be seen, and carries a running height along; each stage
 * puts its part at that height and reports how far it got. Registered extensions run through
 * `CallExtensions`, so one that throws does not keep the others from appearing. `CloseWindow`
 * notifies the extensions and loads the scene the tester came from.
 */
#include "framework/hiddenmenu/hidden_window.h"

#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/catched_exception.h"
#include "framework/core/const_settings.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/key_listener.h"
#include "framework/core/service_container.h"
#include "framework/hiddenmenu/test_helper.h"

namespace Qor {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Ref;
using engine::Vec4;
using Utility::HiddenMenuExtension;
using Extensions = Utility::HiddenMenuExtensions;
using HiddenWindow = HiddenInformation::HiddenWindow;

constexpr float kInfoLineHeight = 30;
constexpr int kUtilitiesAcrossLandscape = 7, kUtilitiesAcrossPortrait = 4;

/// Has `call` run each extension of that kind, and counts those that did not fail.
template <class Method, class Call>
int CallExtensions(HiddenMenuExtension kind, Call call) {
  // Also handed to `call` as the number of successes so far, which serves as an index without gaps
  // for failed extensions.
  int successes = 0;
  for (const Extensions::Extension& extension : Extensions::All()) {
    if (extension.type != kind) continue;
    const std::string failure =
        fmt::format("Hidden menu attach {} extension failed. Target: {}", engine::NameOf(kind), extension.name);
    // The method is fetched inside the guarded call, so an entry that holds another type of method
    // is reported as a failure too.
    if (TryCall(failure, [&] { call(std::get<Method>(extension.method), successes); })) ++successes;
  }
  return successes;
}

// An `anchor` of {0, 0, 1, 1} covers the parent; `rect` adds a position and a size to what the
// anchors span.
Ref<ui::Rect> AddPlate(std::string name, const ui::Rect& parent, Color color, Vec4 anchor, Vec4 rect = {},
                       float pivot_x = 0.5f) {
  const auto plate = CanvasConstructor::AddObject(std::move(name), &parent.GetObject(), anchor, rect, pivot_x);
  plate->GetObject().Add<ui::Image>()->color = color;
  return plate;
}

// The track hangs on the right edge with its pivot there, so its width reaches inwards over the
// strip that the content leaves free.
Ref<ui::ScrollBar> AddScrollBar(const ui::Rect& view) {
  const auto track =
      AddPlate("Scroll", view, {1, 1, 1, 0.7f}, {1, 0, 1, 1}, {0, 0, HiddenWindow::rightScrollOffset, 0}, 1);
  const auto bar = track->GetObject().Add<ui::ScrollBar>();
  bar->handle = AddPlate("Handle", *track, {0.63f, 1, 0.63f, 1}, {0, 0, 1, 1});
  return bar;
}

// The last line ends with a newline too, so an extension can append its own line straight away.
std::string BuildFacts() {
  const engine::Device& device = engine::Device::Current();
  const engine::Device::Hardware& hardware = device.hardware;
  return fmt::format("{}: <b>{}</b>\nEngine: <b>{}</b> Prototype: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                     device.app_id, device.app_version, device.engine_version, ConstSettings::version,
                     hardware.processors, hardware.processor_mhz, hardware.system, hardware.memory_mb,
                     hardware.graphics_memory_mb);
}

// The helper sits on the service container rather than in the menu's scene, so it goes on working
// after the menu is closed.
Ref<HiddenInformation::TestHelper> FindTestHelper() {
  return ServiceContainer::gameObject()->Get<HiddenInformation::TestHelper>();
}

}  // namespace

HiddenWindow::HiddenWindow(std::string backToSceneName, RectRef parent)
    : CanvasConstructor("HiddenMenu", parent),
      backToSceneName(std::move(backToSceneName)),
      safeAreaTopOffset(parent->Size().y * engine::Device::Current().SafeArea().min.y /
                        static_cast<float>(engine::screen::Height())) {
  // `CloseWindow` leaves this set, since it tells whether a menu was built at all in the run.
  SetOpened(true);
  engine::StartRoutine(this, Build());
  KeyListener::AddKey(engine::Key::Back, {this, &HiddenWindow::OnKey});
}

void HiddenWindow::OnKey(engine::Key key) {
  if (key != engine::Key::Back) return;
  // Removed first, so a second press during the scene load does not notify the extensions again.
  KeyListener::OnKeyPressed() -= {this, &HiddenWindow::OnKey};
  CloseWindow();
}

void HiddenWindow::CloseWindow() {
  // Runs before the scene changes, and a failing extension does not block the way back.
  CallExtensions<Extensions::Closed>(HiddenMenuExtension::OnClosed, [](auto closed, int) { closed(); });
  ReturnTo(backToSceneName);
}

void HiddenWindow::OpenRateAppURL() {
  // A hook set by the game replaces the market link altogether.
  if (Extensions::RateApp()) return Extensions::RateApp()();
  engine::Device::Current().OpenLink(ConstSettings::GetApplicationMarketURL());
}

void HiddenWindow::ToggleTestHelper(ChangeToggle&, bool enabled) {
  if (enabled) {
    // Switching on twice still leaves a single helper.
    ServiceContainer::gameObject()->GetOrAdd<TestHelper>();
  } else if (const auto helper = FindTestHelper()) {
    helper->Remove();
  }
}

engine::Routine HiddenWindow::Build() {
  // Starts below the part of the screen that the safe area excludes, with a little room to spare.
  float height = safeAreaTopOffset + 5;
  AddMainContainer();
  co_await engine::NextFrame{};
  ShowProgress(0.4f, height);
  co_await engine::NextFrame{};
  height += AddInformation(height);
  ShowProgress(0.5f, height);
  co_await engine::NextFrame{};
  height += AddControlLines(height);
  ShowProgress(0.7f, height);
  co_await engine::NextFrame{};
  // Unlike the stages above, a block returns the new total height and not its own share. If it
  // throws, the assignment is skipped and the next block starts at the same place.
  CallExtensions<Extensions::Block>(HiddenMenuExtension::GUIBlock,
                                    [&](auto block, int) { height = block(&mainContentTran->GetObject(), height); });
  ShowProgress(1, height);
  // The parent is the "Loading" plate, so the cover and the bar in it vanish together.
  loadProgressRect->GetObject().Parent()->Destroy();
}

void HiddenWindow::AddMainContainer() {
  baseObject->Add<ui::Image>()->color = {0, 0.208f, 0.208f, 1};

  RectRef view;
  mainContentTran = AddRectView(baseObject, 1000, view);
  const engine::Box safe = engine::Device::Current().SafeArea();
  const auto width = static_cast<float>(engine::screen::Width());
  // The safe area in pixels becomes shares of the width: 100 to 1900 on a screen 2000 wide gives
  // 0.05 to 0.95.
  view->SetAnchors({safe.min.x / width, 0}, {safe.max.x / width, 1});
  view->SetOwnSize({});
  // Half the strip to the left here, and the whole strip off the width in `ShowProgress`, keep the
  // right side free for the scroll bar.
  mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
  view->Get<ui::ScrollView>()->bar = AddScrollBar(*view);

  const auto loading = AddPlate("Loading", *view, {0.6f, 0.6f, 0.6f, 0.7f}, {0, 0, 1, 1});
  loadProgressRect = AddPlate("Progress", *loading, {0.3f, 1, 0.3f, 1}, {0.1f, 0.5f, 0.2f, 0.5f}, {0, 0, 0, 70});
}

void HiddenWindow::ShowProgress(float share, float content_height) {
  // `share` is where the bar ends, not its length. It begins at 0.1, so 0.4 fills three tenths of
  // the plate.
  loadProgressRect->SetAnchors({0.1f, 0.5f}, {share, 0.5f});
  mainContentTran->SetOwnSize({-rightScrollOffset, content_height});
}

float HiddenWindow::AddInformation(float top) {
  std::string facts = BuildFacts();
  CallExtensions<Extensions::BuildInfo>(HiddenMenuExtension::BuildInfo, [&](auto append, int) { append(facts); });
  // Dropped after the extensions have added their lines, because a closing newline would be
  // counted below as one more, empty line.
  if (facts.ends_with('\n')) facts.pop_back();

  // The three lines of `BuildFacts` hold two newlines by now, which makes 3 * 30 = 90; one line
  // from an extension makes it 120.
  const float height = kInfoLineHeight * static_cast<float>(std::ranges::count(facts, '\n') + 1);
  const auto text = AddText(std::move(facts), &mainContentTran->GetObject(), height, top);
  text->color = engine::kWhite;
  text->outline = engine::kBlack;
  text->align = engine::TextAlign::Top;
  text->size = kInfoLineHeight;
  return height;
}

float HiddenWindow::AddControlLines(float top) {
  const RectRef column_rect = AddVertical(&mainContentTran->GetObject());
  const Parent column = &column_rect->GetObject();
  Parent row = &AddHorizontal(column)->GetObject();
  AddFixedControls(row);
  int lines = 1;

  const int across =
      engine::screen::Width() > engine::screen::Height() ? kUtilitiesAcrossLandscape : kUtilitiesAcrossPortrait;
  CallExtensions<Extensions::Controls>(HiddenMenuExtension::Utility, [&](auto add_control, int added) {
    // Index 0 opens a row as well, so utilities never share the fixed controls' row. In landscape,
    // eight of them take two rows, at indexes 0 and 7, and `lines` reaches 3.
    if (added % across == 0) {
      row = &AddHorizontal(column)->GetObject();
      ++lines;
    }
    add_control(row);
  });

  TryCall("Hidden menu onCreateGUI", [&] { onCreateGUI()(column); });
  // Relies on each listener adding exactly one line; a taller one would run into what follows the
  // column.
  lines += onCreateGUI().Count();
  lines +=
      CallExtensions<Extensions::Controls>(HiddenMenuExtension::GUILine, [&](auto add_line, int) { add_line(column); });

  const float height = singleControllLineHeight * static_cast<float>(lines);
  column_rect->SetPivot({0, 1});
  column_rect->SetAnchors({0, 1}, {1, 1});
  column_rect->SetOwnSize({0, height});
  // Pivot and anchors are at the top and y points upwards, so going down by `top` takes a minus.
  column_rect->SetAnchoredPosition({0, -top});
  return height;
}

void HiddenWindow::AddFixedControls(Parent row) {
  AddButton(row, "Rate app", &OpenRateAppURL);
  // The toggle starts from the helper's real state, which may stem from an earlier visit to the
  // menu.
  AddToggle(row, "Test Helper", bool{FindTestHelper()}, &ToggleTestHelper);
  // This takes the stored "UID" with it, so `Utils::GetUID` makes up a new one afterwards.
  AddButton(row, "Clear data", &engine::Prefs::DeleteAll);
  AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

}  // namespace Qor

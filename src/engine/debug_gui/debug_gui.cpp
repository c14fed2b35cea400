/*
 * Runs a debug GUI whose widgets are stated anew each frame. In the `Layout` phase `Step` feeds
 * the touch to ImGui and raises `on_widgets`; listeners then call the functions at the end, which
 * note each widget in `widgets` and pass all but labels and scroll views to ImGui as items. The
 * overlay draw paints ImGui's triangles and then the texts over them. `widgets` stays until the
 * next `Step`, so that drawing, hit tests and `Find` can use it between layouts.
 */
#include "engine/debug_gui/debug_gui.h"

#include <imgui.h>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

// Dear ImGui works the widgets and draws their frames. Their texts are set by the engine, which has tags, Cyrillic and
// every size. Boxes in this file are in the GUI's pixels, y down, unless they are `Flipped`.
namespace engine::debug_gui {
namespace {

static_assert(Font::kLineHeight == 1.25f, "Style::LineHeight must follow the font");

constexpr float kScrollBarWidth = 8;

ImVec4 Shade(float grey) { return {grey, grey, grey + 0.08f, 0.8f}; }
ImVec2 ToImGui(Vec2 point) { return {point.x, point.y}; }
// Its own inverse, so it serves both ways between screen points and GUI points.
Vec2 Flipped(Vec2 point) { return {point.x, static_cast<float>(screen::Height()) - point.y}; }
// The flip swaps top and bottom, so the corners trade their y: on a screen 720 high, 10 to 50
// becomes 670 to 710.
Box Flipped(const Box& box) { return {Flipped(Vec2{box.min.x, box.max.y}), Flipped(Vec2{box.max.x, box.min.y})}; }

struct Widget {
  Box Visible() const { return box.Common(clip); }

  Kind kind;
  // `box` is the whole widget, even where it is scrolled out of sight; `clip` is the scroll view
  // round it, or else the screen.
  Box box, clip;
  std::string text;
  Style style;
};

class Gui final : public Tracked, public HitSource {
 public:
  Gui() {
    OnPhase(Phase::Layout) += {this, &Gui::Step};
    OnDrawOverlay() += {this, &Gui::Draw};
    picking::AddSource(HitLayer::DebugGui, this);
  }

  ~Gui() override {
    if (context_) ImGui::DestroyContext(context_);
  }

  std::optional<Ref<Object>> HitAt(Vec2 point) override {
    for (const Widget& widget : widgets) {
      // Labels let touches through. A hit is an engaged optional with an empty reference, as there
      // is no object behind a widget, while `nullopt` means that nothing was hit.
      if (widget.kind != Kind::Label && widget.Visible().Contains(Flipped(point))) return Ref<Object>{};
    }
    return std::nullopt;
  }

  /// Notes the widget, and makes its place that of the next ImGui item.
  Box Place(Kind kind, Rect rect, std::string_view text = {}, Style style = {}) {
    if (!stating_) throw std::logic_error("debug widgets can be stated only from debug_gui::OnWidgets");
    // Inside a scroll view, `rect` counts from the corner of the content, which moves with the
    // offset.
    const Vec2 corner = Vec2{rect.x, rect.y} + (scroll_ ? scroll_->origin : Vec2{});
    const Box box{corner, corner + Vec2{rect.width, rect.height}};
    widgets.push_back(
        {kind, box, scroll_ ? scroll_->view : Box{{0, 0}, Vec2(screen::Size())}, std::string(text), style});
    ImGui::SetCursorScreenPos(ToImGui(corner));
    return box;
  }

  /// The name by which ImGui knows the widget that was placed last.
  std::string Id() const {
    const Kind kind = widgets.back().kind;
    // The third button of a frame gets the number 3. ImGui thus knows a widget again as long as
    // equally many of its kind come before it. It doesn't show what follows `##`, which leaves the
    // text to the engine.
    return fmt::format("##{}.{}", static_cast<int>(kind), std::ranges::count(widgets, kind, &Widget::kind));
  }

  bool Tapped(Kind kind, Rect rect, std::string_view text, Style style) {
    // At least a pixel, because ImGui takes a size of 0 as a wish for its default or refuses it.
    // The widget must be placed before `Id` is asked, which goes by the last one.
    const ImVec2 size = ToImGui(glm::max(Place(kind, rect, text, style).Size(), 1.f));
    const bool clicked = style.framed ? ImGui::Button(Id().c_str(), size) : ImGui::InvisibleButton(Id().c_str(), size);
    // ImGui's click alone would also count a drag that ends on the button, such as one that
    // scrolls the list it is in.
    return clicked && touch_ && touch_->phase == TouchPhase::Ended && !touch_->dragged;
  }

  Vec2 BeginScroll(Rect rect, Vec2 offset, Vec2 content_size) {
    if (scroll_) throw std::logic_error("debug scroll views do not nest");
    const Box view = Place(Kind::ScrollView, rect);
    // The content follows the finger: a delta of (5, 10), with y up, changes the offset by (-5,
    // 10). Where the touch began decides, so a drag may leave the view.
    if (touch_ && view.Contains(Flipped(touch_->start))) offset += touch_->delta * Vec2{-1, 1};
    // Content 1000 high in a view of 400 scrolls from 0 to 600; content that fits stays at 0.
    offset = glm::clamp(offset, Vec2{}, glm::max(content_size - view.Size(), 0.f));
    // Set only after the view was placed, which would otherwise be moved by its own offset. With
    // the view at 50 and an offset of 100 the origin is -50, and a widget at 120 appears at 70.
    scroll_ = {view, view.min - offset};

    ImDrawList& shapes = *ImGui::GetWindowDrawList();
    shapes.AddRectFilled(ToImGui(view.min), ToImGui(view.max), ImGui::GetColorU32(Shade(0.05f)));
    // The bar is to the view as the view is to the content: 400 of 1000 gives 0.4 and a bar 160
    // long. At the largest offset, 600, it starts at 240 and so ends at the bottom.
    if (const float shown = view.Size().y / content_size.y; shown < 1) {
      const float top = view.min.y + offset.y * shown;
      shapes.AddRectFilled({view.max.x - kScrollBarWidth, top}, {view.max.x, top + view.Size().y * shown},
                           ImGui::GetColorU32(ImGuiCol_SliderGrab), kScrollBarWidth / 2);
    }
    ImGui::PushClipRect(ToImGui(view.min), ToImGui(view.max), true);
    return offset;
  }

  void EndScroll() {
    // Does nothing when no view is open, which keeps ImGui's clip pushes and pops in pairs.
    if (std::exchange(scroll_, std::nullopt)) ImGui::PopClipRect();
  }

  Event<> on_widgets;
  std::vector<Widget> widgets;

 private:
  struct Scroll {
    Box view;
    Vec2 origin;
  };

  void Step() {
    // Without listeners the list must be emptied, or old widgets would go on being drawn and
    // catching touches.
    if (!on_widgets) return widgets.clear();
    if (!context_) MakeContext();
    // Comes before the clearing, since a new touch is tested against the widgets of the last
    // layout, those that the player saw.
    FeedTouch();
    widgets.clear();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Vec2(screen::Size()));
    // ImGui demands a time step above 0.
    io.DeltaTime = std::max(clock::RealDelta(), 1e-4f);
    ImGui::NewFrame();
    // A window over the whole screen, without padding or border, makes ImGui's coordinates equal
    // to the GUI's pixels.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    stating_ = true;
    on_widgets.RaiseGuarded("the debug GUI");
    stating_ = false;
    EndScroll();  // a listener may have thrown inside one
    ImGui::End();
    ImGui::Render();
  }

  void MakeContext() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without these names ImGui writes no files.
    io.IniFilename = io.LogFilename = nullptr;
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.DisplaySafeAreaPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.GrabRounding = 6;
    style.GrabMinSize = 24;
    style.AntiAliasedLinesUseTex = false;  // so that every triangle is plain colour
    for (const ImGuiCol color : {ImGuiCol_Button, ImGuiCol_FrameBg}) style.Colors[color] = Shade(0.15f);
  }

  /// Takes a touch only if it began on a widget.
  void FeedTouch() {
    const std::optional<Touch>& touch = input::Pointer();
    // After its beginning, a touch is ours if it was in the frame before. One that slides off a
    // widget is thus kept, and one that slides onto a widget from elsewhere is not taken.
    const bool ours =
        touch && (touch->phase == TouchPhase::Began ? HitAt(touch->position).has_value() : touch_.has_value());
    touch_ = ours ? touch : std::nullopt;
    ImGuiIO& io = ImGui::GetIO();
    // ImGui reads -FLT_MAX as having no mouse.
    io.MousePos = touch_ ? ToImGui(Flipped(touch_->position)) : ImVec2(-FLT_MAX, -FLT_MAX);
    // In its last frame a touch still has its position but counts as released, which is what ImGui
    // needs to see a click.
    io.MouseDown[0] = touch_ && !touch_->IsOver();
  }

  void Draw(Painter& painter) {
    // Also protects the next lines: a widget can be in the list only after a layout, so the
    // context and its draw data exist.
    if (widgets.empty()) return;
    painter.SetTransform(Matrix(1));
    const ImDrawData& frames = *ImGui::GetDrawData();
    for (const ImDrawList* shapes : std::span(frames.CmdLists, frames.CmdListsCount)) DrawShapes(painter, *shapes);
    layouts_.resize(widgets.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) DrawText(painter, widgets[i], layouts_[i]);
  }

  static void DrawShapes(Painter& painter, const ImDrawList& shapes) {
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : shapes.VtxBuffer) {
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      vertices.push_back(
          {Vec3(Flipped(Vec2{vertex.pos.x, vertex.pos.y}), 0), {}, {color.x, color.y, color.z, color.w}});
    }
    for (const ImDrawCmd& command : shapes.CmdBuffer) {
      if (command.ElemCount == 0) continue;
      const ImVec4 clip = command.ClipRect;
      painter.PushClip(Flipped(Box{{clip.x, clip.y}, {clip.z, clip.w}}));
      // The indices count from the start of the whole vertex list. ImGui gives commands a vertex
      // offset of their own only when a flag asks for it, which is not set here.
      painter.DrawTriangles({}, vertices, {shapes.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
      painter.PopClip();
    }
  }

  static void DrawText(Painter& painter, const Widget& widget, TextLayout& layout) {
    if (widget.text.empty()) return;
    const float size = widget.style.font_size;
    // Labels keep their size and start at the top left; other widgets let a text of size 24 go
    // down to 12.
    const TextStyle style = widget.kind == Kind::Label ? TextStyle{.size = size, .align = TextAlign::TopLeft}
                                                       : TextStyle{.size = size, .smallest_size = size / 2};
    layout.Set(widget.text, style, Flipped(widget.box));
    // Clips to the surroundings, not to the widget's own box, so a long text may stick out of its
    // widget but not out of a scroll view.
    painter.PushClip(Flipped(widget.clip));
    layout.Draw(painter, kWhite, kBlack, 0.08f);
    painter.PopClip();
  }

  ImGuiContext* context_ = nullptr;
  bool stating_ = false;
  std::optional<Touch> touch_;
  std::optional<Scroll> scroll_;
  std::vector<TextLayout> layouts_;
};

PerRun<Gui> gui;

}  // namespace

Event<>& OnWidgets() { return gui->on_widgets; }

void Label(Rect rect, std::string_view text, Style style) { gui->Place(Kind::Label, rect, text, style); }

bool Button(Rect rect, std::string_view text, Style style) { return gui->Tapped(Kind::Button, rect, text, style); }

bool Toggle(Rect rect, bool on, std::string_view text, Style style) {
  const bool tapped = gui->Tapped(Kind::Toggle, rect, text, style);
  // Outlines the item that ImGui handled last, the button just made. It goes by the state passed
  // in, so a tap shows in the next frame.
  if (on && style.framed) {
    ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                        ImGui::GetColorU32(ImGuiCol_CheckMark), ImGui::GetStyle().FrameRounding, 0, 3);
  }
  // A tap inverts the state: on and tapped gives false, off and tapped gives true.
  return on != tapped;
}

float Slider(Rect rect, float value, float low, float high) {
  gui->Place(Kind::Slider, rect);
  ImGui::SetNextItemWidth(std::max(rect.width, 1.f));
  // ImGui makes a slider as high as its font plus twice this padding: for a height of 40 and a
  // font of 13 that is 13.5. A lower rectangle than the font still gets the font's height.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, std::max(rect.height - ImGui::GetFontSize(), 0.f) / 2});
  // The empty format hides the number, and `NoRoundToFormat` keeps the value from being rounded to
  // fit it.
  ImGui::SliderFloat(gui->Id().c_str(), &value, low, high, "",
                     ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
  ImGui::PopStyleVar();
  return value;
}

Vec2 BeginScroll(Rect view, Vec2 offset, Vec2 content_size) { return gui->BeginScroll(view, offset, content_size); }

void EndScroll() { gui->EndScroll(); }

std::optional<Box> Find(Kind kind, std::string_view text) {
  for (const Widget& widget : gui->widgets) {
    const Box visible = widget.Visible();
    // Any part of the text will do, and an empty `text` matches every widget of the kind. The
    // first match that isn't wholly clipped away wins.
    if (widget.kind != kind || widget.text.find(text) == std::string::npos) continue;
    if (visible.HasArea()) return Flipped(visible);
  }
  return std::nullopt;
}

}  // namespace engine::debug_gui

/*
 * Feeds engine lines with points taken from other objects' positions, anew each frame, so that the
 * lines follow those objects. The first frame settles the links or pairs and prepares the lines
 * that later frames rely on. A chain's line is smoothed through its links and can fade out on
 * request, while a sling's bands stay straight.
 */
#include "game/kit/line_renderers.h"

#include "engine/content/project.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/kit/mathf_utils.h"

using namespace engine;

void UseLineRenderer::Describe(Fields<UseLineRenderer>& fields) {
  fields.Add("m_Target", &UseLineRenderer::m_Target);
  fields.Add("width", &UseLineRenderer::width);
  fields.Add("chains", &UseLineRenderer::chains);
  fields.Add("brokenChainsHolder", &UseLineRenderer::brokenChainsHolder);
  fields.Operation("Disappear", &UseLineRenderer::Disappear);
}

void UseLineRenderer::OnFirstFrame() {
  if (chains.empty()) chains = GetObject().Children();
  std::erase(chains, nullptr);
  // A line is created only when there are links to draw. Otherwise an existing one is used, or
  // `lineRend` stays null and `OnFrame` skips the drawing.
  lineRend = chains.empty() ? Get<Line>() : GetObject().GetOrAdd<Line>();
  if (width <= 0 && !chains.empty()) width = chains.front()->Get<Renderer>()->Bounds().Size().x;
  if (lineRend && width > 0) lineRend->SetWidth(width);
}

void UseLineRenderer::OnFrame() {
  if (GetObject().ChildCount() == 0) GetObject().Destroy();
  if (!lineRend) return;
  FollowLinks();
  if (disappearing) Fade();
}

void UseLineRenderer::FollowLinks() {
  constexpr int kSmoothness = 5;
  std::vector<Vec3> links;
  for (const Ref<Object>& link : chains) {
    // Empty references are passed over, so the curve runs on between the links that remain.
    if (link) links.push_back(link->Position());
  }
  lineRend->points = MathfUtils::GetSmoothPoints(links, kSmoothness);
}

void UseLineRenderer::Fade() {
  // Opacity falls by 1 a second, so a full line is gone after about 1 s, before `Disappear` has
  // the object destroyed at 2 s.
  float& alpha = lineRend->material.color.a;
  alpha = std::max(alpha - clock::Delta(), 0.f);
  disappearing = alpha > 0;
}

void UseLineRenderer::Disappear() {
  disappearing = true;
  for (const Ref<Object>& link : GetObject().Children()) {
    link->Get<CircleCollider>()->SetEnabled(false);
    if (const auto joint = link->Get<DistanceJoint>()) joint->SetEnabled(false);
  }
  GetObject().DestroyAfter(2);
}

void SlingRenderer::Describe(Fields<SlingRenderer>& fields) {
  fields.Add("m_Width", &SlingRenderer::m_Width);
  fields.Add("m_LineMaterial", &SlingRenderer::m_LineMaterial);
  fields.Add("m_StartPoints", &SlingRenderer::m_StartPoints);
  fields.Add("m_EndPoints", &SlingRenderer::m_EndPoints);
  fields.Add("m_SortingLayer", &SlingRenderer::m_SortingLayer);
  fields.Add("m_SortingOrder", &SlingRenderer::m_SortingOrder);
  fields.Add("m_Layer", &SlingRenderer::m_Layer);
}

void SlingRenderer::OnFirstFrame() {
  // Unequal lists end here with no bands made, which keeps the shared index in `OnFrame` within
  // both lists.
  if (m_StartPoints.size() != m_EndPoints.size()) return log::Error("Start and end points count must be equals!");
  while (m_LineRenderers.size() < m_StartPoints.size()) {
    const Ref<Object> band = Object::Create("Band", &GetObject());
    band->SetLayer(FindLayer(m_Layer).value());
    const Ref<Line> line = m_LineRenderers.emplace_back(band->Add<Line>());
    line->SetWidth(m_Width);
    line->material = m_LineMaterial;
    line->sorting_layer = m_SortingLayer;
    line->order = m_SortingOrder;
  }
}

void SlingRenderer::OnFrame() {
  for (std::size_t i = 0; i < m_LineRenderers.size(); ++i) {
    m_LineRenderers[i]->points = {m_StartPoints[i]->Position(), m_EndPoints[i]->Position()};
  }
}

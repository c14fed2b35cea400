#pragma once

#include <string>
#include <vector>

#include "engine/render/line.h"

/// Draws the links of a chain as one smooth line, and destroys its object once that has no children left.
/// No shipped scene places it.
class UseLineRenderer final : public engine::Component {
 public:
  static void Describe(engine::Fields<UseLineRenderer>& fields);

  /// The links fall apart, the line fades, and 2 s later all is gone.
  void Disappear();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void FollowLinks();
  void Fade();

  engine::Ref<engine::Object> m_Target;
  engine::Ref<engine::Line> lineRend;
  float width = 0;                                  // 0 or less: as wide as the first link
  std::vector<engine::Ref<engine::Object>> chains;  // empty: all children
  engine::Ref<engine::Object> brokenChainsHolder;
  bool disappearing = false;
};

/// Straight lines between pairs of objects, like the bands of a sling.
/// No shipped scene places it.
class SlingRenderer final : public engine::Component {
 public:
  static void Describe(engine::Fields<SlingRenderer>& fields);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float m_Width = 0.03f;
  engine::Material m_LineMaterial;
  std::vector<engine::Ref<engine::Object>> m_StartPoints, m_EndPoints;
  std::vector<engine::Ref<engine::Line>> m_LineRenderers;
  engine::SortingLayer m_SortingLayer;
  int m_SortingOrder = 0;
  std::string m_Layer = "Default";
};

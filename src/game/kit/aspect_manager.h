#pragma once

#include <string>
#include <vector>

#include "engine/scene/actions.h"

/// Puts the screen into one of four classes, once, before the first scene.
class AspectManager {
 public:
  class AspectRatio {
   public:
    ENGINE_MEMBER_ENUM(AspectRatioType, int, Resolution_4x3, Resolution_16x9, Resolution_16x10, Resolution_18x9);

    AspectRatio() = default;
    /// Negative values count as 0.
    AspectRatio(int width, int height) : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)) {}

    /// Takes the class that has exactly this pair, if one does.
    void Init();

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    /// "16:9"
    std::string ToString() const;

    AspectRatioType m_Type = AspectRatioType::Resolution_4x3;

   private:
    int m_Width = 0;
    int m_Height = 0;
  };
  using Type = AspectRatio::AspectRatioType;

  static void Init();
  static const AspectRatio& currentAspectRatio();
  /// The pixels last given to `GetAspectRatio`.
  static engine::Vec2 resolution();

  /// The widest of the usual ratios that is no wider than `aspect`.
  static AspectRatio GetAspectRatio(float aspect);
  /// Reduced to small numbers: 1280 by 800 is 8:5.
  static AspectRatio GetAspectRatio(int x, int y);
};

/// Hides its object on screens of any other class.
/// No shipped scene places it.
class AspectObject final : public engine::Component {
 public:
  static void Describe(engine::Fields<AspectObject>& fields);

 private:
  void OnFirstFrame() override;

  AspectManager::Type m_AspectRatio{};
};

/// Makes its calls on waking, on screens of its class.
/// No shipped scene places it.
class AspectAction final : public engine::Component {
 public:
  static void Describe(engine::Fields<AspectAction>& fields);

 private:
  void OnWake() override;

  AspectManager::Type m_AspectRatio{};
  engine::Actions<> m_Event;
};

/// Gives the camera beside it a size for the screen's class.
/// No shipped scene places it.
class AspectCamera final : public engine::Component {
 public:
  struct AspectCameraOverrides {
    static void Describe(engine::Fields<AspectCameraOverrides>& fields);

    AspectManager::Type type{};
    float size = 0;
  };

  static void Describe(engine::Fields<AspectCamera>& fields);

 private:
  void OnFirstFrame() override;

  std::vector<AspectCameraOverrides> cameraOverrides;
};

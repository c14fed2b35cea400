#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How a change is spread over its time. `Hold` keeps the old value until the very end. `Smooth` starts and stops
/// gently, and in a curve it flows through the keys that lie on its way.
ENGINE_ENUM(Ease, int, Linear, Smooth, Hold,   //
            InSine, OutSine, InOutSine,        //
            InQuad, OutQuad, InOutQuad,        //
            InCubic, OutCubic, InOutCubic,     //
            InExpo, OutExpo, InOutExpo,        //
            InCirc, OutCirc, InOutCirc,        //
            InBack, OutBack, InOutBack,        //
            InBounce, OutBounce, InOutBounce,  //
            InElastic, OutElastic, InOutElastic);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Seconds. Frames that add up to the length of a tween or clip must end it, however they round.
inline constexpr float kTimeSlack = 1e-4f;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, the back and elastic ones overshoot.
float Eased(Ease ease, float t);

}  // namespace engine

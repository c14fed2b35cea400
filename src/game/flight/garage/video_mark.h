#pragma once

#include "engine/scene/component.h"

namespace AirGarage {

/// Shows its object's image only while a rewarded video would really be played.
class VideoMark final : public engine::Component {
 private:
  void OnFrame() override;
};

}  // namespace AirGarage

#pragma once

#include "engine/core/run.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace AirGarage {

/// Answers the cards' Play buttons: takes that aircraft to the level that the office has named.
class SelectedTransportManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<SelectedTransportManager>& fields);

  static engine::Ref<SelectedTransportManager> Instance() { return instance_; }

  /// Cards 1 and 2 ask for a rewarded video first, every time.
  void TapToTransport(int transport);
  void SetTransport();
  engine::Picture GetStandartButtonPlay() const { return m_StandartButtonPlay; }

 private:
  void OnWake() override;
  void OnEnable() override;

  void Play();

  static inline engine::StaticRef<SelectedTransportManager> instance_;

  engine::Picture m_StandartButtonPlay;
  /// The card last pressed.
  int selectedTransport = 0;
};

}  // namespace AirGarage

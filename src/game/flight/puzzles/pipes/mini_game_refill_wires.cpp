/*
 * Runs the wire version of the pipe puzzle, where `WireGrid` replaces the ending of a plain pipe
 * grid and goes straight to its finale.
 */
#include "game/flight/puzzles/pipes/mini_game_refill_wires.h"

#include "game/flight/puzzles/finale.h"
#include "game/shell/scenes.h"

namespace QorStudio {

void WireGrid::Won() { GoToFinale(Qor::Scenes::GameLandslideExtinguish); }

void MiniGameRefillWires::Describe(engine::Fields<MiniGameRefillWires>& fields) {
  fields.Inherit<MiniGame>();
  fields.Required("m_PipesGrid", &MiniGameRefillWires::m_PipesGrid);
  fields.Operation("HidePanel", &MiniGameRefillWires::HidePanel);
}

// `Build` needs the layout and caps that the grid makes on waking, so the panel is opened here and
// not in `OnWake`.
void MiniGameRefillWires::OnFirstFrame() {
  Open();
  Qor::AudioController::PlaySound({"p-32", "p-33"}, Qor::StreamGroup::VOICE);
}

void MiniGameRefillWires::ShowPanel() {
  m_PipesGrid->Build();
  m_PipesGrid->IsActive = true;
  m_PipesGrid->EnabePipesPanel();
}

void MiniGameRefillWires::HidePanel() {
  m_PipesGrid->IsActive = false;
  NextLevel::Show({this, [] { Qor::SceneLoader::SwitchToScene(Qor::Scenes::GameForestExtinguish); }});
}

}  // namespace QorStudio

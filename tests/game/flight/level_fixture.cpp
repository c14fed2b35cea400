/*
 * Writes a small level of one bare segment under the name GameForest, adds the objects a test asks
 * for, and waits until the scene can be seen.
 */
#include "tests/game/flight/level_fixture.h"

#include <fmt/format.h>

#include "game/shell/scenes.h"

void LevelFixture::Open(std::string_view objects, bool scrolls) {
  // Doubled braces come out of fmt::format as single YAML braces; only the two plain {} are
  // filled, first with `scrolls`, then with `objects`. The second stands at the left margin, so
  // further objects must be list items starting there, as siblings of the level itself.
  app.WriteScene("GameForest", fmt::format(R"(
objects:
- template: flight/levels/level
  override:
    Flight: {{with: {{QorStudio.CameraController: {{enabled: {}}}}}}}
    Controller: {{with: {{QorStudio.GameController: {{m_MainScene: GameForest, m_MiniGameScene: GameRefillWires}}}}}}
    Pools:
      with:
        PoolManager:
          pools: [{{name: Water, pooledObject: flight/things/drop, poolAmount: 1}},
                  {{name: ExtinguishableObject, pooledObject: flight/things/shot, poolAmount: 1}},
                  {{name: Animal, pooledObject: flight/things/friend, poolAmount: 1}},
                  {{name: Fire, pooledObject: flight/things/fire, poolAmount: 1}},
                  {{name: Rock, pooledObject: flight/things/rock, poolAmount: 1}},
                  {{name: Geyser, pooledObject: flight/things/geyser, poolAmount: 1}},
                  {{name: Icicle, pooledObject: flight/things/icicle, poolAmount: 1}}]
    Terrain: {{with: {{QorStudio.CellManager: {{m_FirstCell: ./Waiting/Bare, m_Cells: [./Waiting/Bare]}}}}}}
    Terrain/Waiting: {{children: [{{name: Bare, template: flight/levels/segment}}]}}
{})",
                                           scrolls, objects));
  Enter(Qor::Scenes::GameForest);
}

void LevelFixture::Enter(Qor::Scenes scene) {
  Qor::SceneLoader::SwitchToScene(scene);
  robot.UntilUncovered(engine::NameOf(scene));
}

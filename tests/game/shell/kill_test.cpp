#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/chance.h"
#include "engine/core/temporary_folder.h"
#include "engine/particles/particles.h"
#include "game/shell/level_button.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "tests/game/shell/shell_fixture.h"
#include "tests/play/roads/roads.h"

namespace kill_test {

using namespace engine;
namespace fs = std::filesystem;

/// What the two kinds of process tell the test, in memory they share with it.
struct Report {
  std::atomic<int> shown{0};  ///< the most buttons that the map has shown open
  std::atomic<bool> failed{false};
};

/// The whole game on a data folder that outlives the process.
class Game : public ShellTest {
 public:
  explicit Game(const fs::path& data_dir) {
    app.Settings().data_dir = data_dir;
    app.Restart();
  }
  void TestBody() override {}

  /// How many buttons the map shows open; nothing before it has laid them out.
  static std::optional<int> OpenOnTheMap() {
    if (Qor::SceneLoader::GetCurrentScene() != Qor::Scenes::Map || !LevelProgression::Instance) return std::nullopt;
    int open = 0, highlighted = 0;
    for (const Ref<LevelButton>& button : LevelProgression::Instance->AllLevels()) {
      open += !button->GetObject().Find("Padlock")->IsActive();
      highlighted += button->GetObject().GetInChildren<Particles>()->IsPlaying();
    }
    return highlighted == 1 ? std::optional(open) : std::nullopt;
  }

  /// Wins one game after another, as each game ends, and says after every frame what the map shows.
  [[noreturn]] void PlayOn(Report& report) {
    play::Robot player([&] {
      app.Frames();
      if (const auto open = OpenOnTheMap()) report.shown = std::max(report.shown.load(), *open);
    });
    app.Start();
    play::ReachMap(player);
    for (;;) {
      play::EnterRoad(player, "fire-brigade");
      player.UntilUncovered("game");
      LevelProgression::UnlockNewLevel();
      Qor::GoOnTo(Qor::Scenes::Map);
      play::ReachMap(player);
    }
  }

  /// Starts afresh and says what the map shows.
  void Look(Report& report) {
    app.Start();
    play::ReachMap(robot);
    report.shown = OpenOnTheMap().value_or(-1);
  }
};

/// Runs `body` in a process of its own, which ends with it. Its failures are reported, since the test cannot see them.
/// Its temporary files go into `folder`, where the test finds them even if it is killed.
template <class Body>
pid_t InAProcess(const fs::path& folder, Report& report, Body body) {
  const pid_t child = fork();
  if (child != 0) return child;
  fs::create_directories(folder);
  setenv("TMPDIR", folder.c_str(), 1);
  try {
    body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    report.failed = true;
  }
  _exit(0);
}

TEST(KillingTheGame, AtAnyMomentLosesNoLevelThatTheMapHadShownOpen) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data", scratch = folder.Path() / "scratch";
  void* shared = mmap(nullptr, 2 * sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* const reports = new (shared) Report[2];
  Report &played = reports[0], &seen = reports[1];
  Dice dice(11);

  int known = 0;  // open after the last restart
  for (int round = 0; round < 40; ++round) {
    played.shown = 0;
    const pid_t player = InAProcess(scratch, played, [&] { Game(data).PlayOn(played); });
    ASSERT_GT(player, 0);
    bool ended = false;
    while (played.shown <= known && !(ended = waitpid(player, nullptr, WNOHANG) == player)) usleep(200);
    ASSERT_FALSE(ended) << "the game ended by itself" << (played.failed ? ", having failed" : "");
    // At once, or somewhere in the next game, its save or its way back to the map.
    if (dice.Range(0, 4) != 0) usleep(dice.Range(0, 40'000));
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    const int shown = played.shown;
    fs::remove_all(scratch);

    const pid_t looker = InAProcess(scratch, seen, [&] { Game(data).Look(seen); });
    ASSERT_GT(looker, 0);
    waitpid(looker, nullptr, 0);
    ASSERT_FALSE(seen.failed);
    ASSERT_GE(seen.shown, shown) << "round " << round;

    known = seen.shown;
    if (known == static_cast<int>(play::Roads().size())) {  // all open: from the start again
      fs::remove_all(data);
      known = 0;
    }
  }
  munmap(shared, 2 * sizeof(Report));
}

}  // namespace kill_test

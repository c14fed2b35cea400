#include "engine/core/prefs.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "engine/core/phase.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Prefs, AnyKeyAndValueSurviveARestart) {
  TestApp app;
  const std::string awkward = "a:\tb\n\\n\xff Ж";
  Prefs::SetString(awkward, awkward);
  Prefs::SetFloat("third", 1.f / 3);
  Prefs::SetInt("", -7);
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  app.Restart();

  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_EQ(Prefs::GetFloat("third"), 1.f / 3);
  EXPECT_EQ(Prefs::GetInt("third", 9), 9);
  EXPECT_EQ(Prefs::GetInt(""), -7);
  EXPECT_FALSE(Prefs::Has("gone"));
}

TEST(Prefs, AreSavedAtASceneChangeAndInTheBackground) {
  TestApp app;
  const fs::path file = app.Settings().data_dir / "prefs";
  Prefs::SetString("level", "first");
  app.StartWith("[]");
  EXPECT_NE(ReadFile(file).value_or("").find("first"), std::string::npos);
  Prefs::SetString("level", "second");
  life::SetBackground(true);
  EXPECT_NE(ReadFile(file).value_or("").find("second"), std::string::npos);
}

TEST(Prefs, ADamagedFileIsSetAsideAndLosesNothing) {
  TestApp app;
  const fs::path file = app.Settings().data_dir / "prefs";
  Prefs::SetInt("level", 12);
  Prefs::Save();
  const std::string good = *ReadFile(file);
  std::string altered = good;
  altered[altered.find("12")] = '9';

  for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), altered}) {
    std::ofstream(file) << damaged;
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    Prefs::Save();
    EXPECT_EQ(ReadFile(file), good);
  }
}

TEST(Prefs, AnUnwritableFolderIsReportedOnceAndPlayGoesOn) {
  TestApp app;
  std::ofstream(app.Settings().data_dir) << "a file where the folder should be";
  for (const int level : {1, 2}) {
    Prefs::SetInt("level", level);
    Prefs::Save();
  }
  EXPECT_EQ(Prefs::GetInt("level"), 2);
  EXPECT_EQ(app.Claim("cannot be saved"), 1);
}

TEST(Prefs, AKillInMidSaveNeverLosesAFinishedSave) {
  TestApp app;
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& last_finished = *new (shared) std::atomic<int>(0);
  Dice dice;

  for (int round = 0; round < 300; ++round) {
    const int before = last_finished;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    for (int count = before + 1; child == 0; ++count) {
      Prefs::SetInt("count", count);
      Prefs::SetString("ballast", std::string(2000 + count % 1000, 'x'));
      Prefs::Save();
      last_finished = count;
    }
    while (last_finished == before) sched_yield();
    for (int spins = dice.Range(0, 200); spins > 0; --spins) sched_yield();  // somewhere in the next saves
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    app.Restart();
    ASSERT_GE(Prefs::GetInt("count"), last_finished.load());
    ASSERT_EQ(app.Claim("damaged"), 0);
  }
  munmap(shared, sizeof last_finished);
}

}  // namespace
}  // namespace engine

/*
 * Puts the preferences through restarts, damaged files, blocked paths, a rival process and kills
 * in mid-save, and checks which values come back. Most tests set values, save, spoil something in
 * the data folder, restart the app so that it reads the folder again, and then look at the values
 * and the files. `Claim` gives the number of reports with a given text, so a test also pins how
 * often the player's log is told. Two tests fork, because a lock between processes and a sudden
 * death cannot be shown within one.
 */
#include "engine/core/prefs.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "engine/core/phase.h"
#include "engine/core/temporary_folder.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Prefs, AnyKeyAndValueSurviveARestart) {
  TestApp app;
  // A colon, tab, newline, backslash, a byte that is not valid UTF-8 and a letter of two bytes:
  // whatever the file uses to part its entries must not be confused by them.
  const std::string awkward = "a:\tb\n\\n\xff Ж";
  Prefs::SetString(awkward, awkward);
  Prefs::SetFloat("third", 1.f / 3);
  Prefs::SetInt("", -7);
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  app.Restart();

  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  // A third has no finite decimal form, so exact equality holds only if the float is written
  // without loss.
  EXPECT_EQ(Prefs::GetFloat("third"), 1.f / 3);
  // The value is held as a float, so asking for an int gives the fallback, 9.
  EXPECT_EQ(Prefs::GetInt("third", 9), 9);
  EXPECT_EQ(Prefs::GetInt(""), -7);
  EXPECT_FALSE(Prefs::Has("gone"));
}

TEST(Prefs, AreSavedAtASceneChangeAndInTheBackground) {
  TestApp app;
  const fs::path file = app.Settings().data_dir / "prefs";
  Prefs::SetString("level", "first");
  // No `Save` is called in this test: the scene change must write the file, and so must going to
  // the background below.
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
  // Turns 12 into 92 with the length unchanged, so neither the size nor a cut-off end gives the
  // damage away.
  altered[altered.find("12")] = '9';

  for (const std::string& damaged : {std::string(), good.substr(0, good.size() / 2), altered}) {
    std::ofstream(file) << damaged;
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    Prefs::Save();
    // Also puts the sound file back for the next round, which damages it in another way.
    EXPECT_EQ(ReadFile(file), good);
  }
}

TEST(Prefs, AFileTooLargeToHoldIsSetAsideUnreadAndTheSpareServes) {
  TestApp app;
  const fs::path file = app.Settings().data_dir / "prefs";
  Prefs::SetInt("level", 12);
  Prefs::Save();
  const std::string good = *ReadFile(file);
  constexpr std::uintmax_t kHuge = std::uintmax_t{100} << 30;  // sparse: it takes no room on the disk
  fs::resize_file(file, kHuge);

  app.Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 12);
  EXPECT_EQ(fs::file_size(file.string() + ".damaged"), kHuge);
  EXPECT_EQ(app.Claim("larger than"), 1);
  Prefs::Save();
  EXPECT_EQ(ReadFile(file), good);
}

TEST(Prefs, ADamagedFileThatCannotBeSetAsideIsLeftAsItIsAndSaysSo) {
  TestApp app;
  const fs::path file = app.Settings().data_dir / "prefs";
  Prefs::SetInt("level", 12);
  Prefs::Save();
  std::ofstream(file) << "damaged";
  // A folder with something in it cannot be replaced by renaming a file onto it, so setting the
  // damaged file aside must fail.
  fs::create_directories(file.string() + ".damaged/in the way");

  app.Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 12);
  EXPECT_EQ(app.Claim("cannot be set aside"), 1);
  EXPECT_EQ(app.Claim("has been set aside"), 0);
  Prefs::SetInt("level", 13);
  Prefs::Save();
  // The save must not write over the one copy of the damaged bytes. The 13 read after the next
  // restart therefore comes from elsewhere, the spare.
  EXPECT_EQ(ReadFile(file), "damaged");
  app.Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 13);
  EXPECT_EQ(app.Claim("cannot be set aside"), 1);
}

TEST(Prefs, EachCopyIsWrittenOnItsOwn) {
  TestApp app;
  const fs::path folder = app.Settings().data_dir;
  for (const char* unwritable : {"prefs", "prefs.spare"}) {
    Prefs::SetInt("level", 1);
    Prefs::Save();
    fs::remove(folder / unwritable);
    fs::create_directories(folder / unwritable / "in the way");
    Prefs::SetInt("level", 2);
    Prefs::Save();
    Prefs::SetInt("level", 3);
    Prefs::Save();
    // Two saves met the blocked copy, for levels 2 and 3, but one report is expected.
    EXPECT_EQ(app.Claim("cannot be written"), 1) << unwritable;

    app.Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 3) << unwritable;
    fs::remove_all(folder / unwritable);
  }
}

// The pipes fix the order: the child saves 1 and writes to `ready`; the parent then starts on the
// same folder, tries to save 2, and writes to `done`; the child sets 4 and quits. Reading 4 at the
// end shows that the parent's 2 was never written over it.
TEST(Prefs, ASecondCopyOfTheGameOnTheSameFolderSavesNothing) {
  const TemporaryFolder shared;
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  char signal = 0;
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    {
      TestApp app;
      app.Settings().data_dir = shared.Path();
      app.Restart();
      Prefs::SetInt("level", 1);
      Prefs::Save();
      (void)!write(ready[1], "r", 1);
      (void)!read(done[0], &signal, 1);
      // Not saved by hand: the app's destructor at the end of this block writes it. The block is
      // needed because `_exit` runs no destructors.
      Prefs::SetInt("level", 4);
    }
    _exit(0);
  }
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  TestApp app;
  app.Settings().data_dir = shared.Path();
  app.Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 1);
  EXPECT_EQ(app.Claim("Another copy of the game"), 1);
  Prefs::SetInt("level", 2);
  Prefs::Save();
  ASSERT_EQ(write(done[1], "d", 1), 1);
  waitpid(first, nullptr, 0);

  app.Restart();  // the first has saved on quitting, and is gone
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_EQ(app.Claim("Another copy of the game"), 0);
  for (const int end : {ready[0], ready[1], done[0], done[1]}) close(end);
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
  // Shared memory, so that the child's count reaches the parent and outlives the kill; an ordinary
  // variable would be copied by the fork.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& last_finished = *new (shared) std::atomic<int>(0);
  Dice dice;

  for (int round = 0; round < 300; ++round) {
    const int before = last_finished;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int count = before + 1;; ++count) {
        Prefs::SetInt("count", count);
        // The length moves between 2000 and 2999, so successive saves differ in size.
        Prefs::SetString("ballast", std::string(2000 + count % 1000, 'x'));
        Prefs::Save();
        last_finished = count;
      }
    }
    while (last_finished == before) sched_yield();
    for (int spins = dice.Range(0, 200); spins > 0; --spins) sched_yield();  // somewhere in the next saves
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    app.Restart();
    // At least, not equal: a child killed after saving 8 but before storing it in `last_finished`
    // leaves 7 there and 8 in the file.
    ASSERT_GE(Prefs::GetInt("count"), last_finished.load());
    ASSERT_EQ(app.Claim("damaged"), 0);
  }
  munmap(shared, sizeof last_finished);
}

}  // namespace
}  // namespace engine

/*
 * Checks frame pacing and option parsing by direct calls, and the start, saving and shutdown of
 * the built program by running it from a shell. The program tests go through Shell, which runs a
 * script in the test's folder and returns the exit code with the merged output. Calls within one
 * test share that folder, so a later call can read the log an earlier one left. Scripts that stop
 * the game first wait for a sign of progress, a log line or a saved file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/io/folders.h"
#include "host/data_folder_lock.h"
#include "host/frame_pacer.h"
#include "host/options.h"

namespace kestrow {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int turn = 0; turn < hertz * 10; ++turn) frames += pacer.Advance(1.0 / hertz).frames;
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacerTest, JitterCostsNoFrameAndAStallIsSkipped) {
  FramePacer pacer;
  for (int turn = 0; turn < 100; ++turn) EXPECT_EQ(pacer.Advance(1.0 / 60 + (turn % 2 ? 0.002 : -0.002)).frames, 1);
  // A five-second stall may yield at most 6 frames, a tenth of a second; the rest must be reported
  // as skipped, so that both add up to the time passed.
  const FramePacer::Due due = pacer.Advance(5);
  EXPECT_LE(due.frames, 6);
  EXPECT_NEAR(due.frames / 60.0 + due.skippedSeconds, 5, 1.0 / 60);
}

TEST(FramePacerTest, TellsWhetherAFrameIsDueAsAdvancingWouldGiveOne) {
  for (const double owed : {0.0, 0.004, 0.012}) {
    for (const double elapsed : {0.0, 0.008, 0.0124, 0.0126, 0.016, 0.017, 0.04}) {
      FramePacer pacer;
      pacer.Advance(1.0 / 60 + owed);
      // Asked before Advance, which changes the pacer; each pair of values gets a fresh one.
      const bool due = pacer.IsDue(elapsed);
      EXPECT_EQ(due, pacer.Advance(elapsed).frames > 0) << owed << " " << elapsed;
    }
  }
}

TEST(OptionsTest, AreRead) {
  const char* argv[] = {"kestrow", "--lang", "zh-tw", "--size", "480x900", "--data-dir", "a b"};
  Options options;
  EXPECT_EQ(ParseOptions(std::size(argv), argv, "", options), std::nullopt);
  EXPECT_EQ(options.language, LanguageUtil::LanguageType::TraditionalChinese);
  EXPECT_EQ(options.size, Vec2i(480, 900));
  EXPECT_EQ(options.dataFolder, "a b");
}

/// Runs the real program from a shell, where it is `$GAME`, in a folder of its own and with no display or sound device.
class ProgramTest : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  Outcome Shell(const std::string& commands) const {
    // The program is looked for beside the test binary, so both must be built into the same
    // folder.
    const fs::path game = fs::read_symlink("/proc/self/exe").replace_filename("kestrow");
    const std::string script = fmt::format(
        "exec 2>&1; cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME; "
        "export GAME='{}' HOME=$PWD XDG_RUNTIME_DIR=$PWD ALSOFT_DRIVERS=none; {}",
        mFolder.Path(), game.string(), commands);
    FILE* pipe = popen(script.c_str(), "r");
    std::string output;
    // An int tells EOF from a byte of 0xFF. Reading ends once every process holding the pipe has
    // closed it, background jobs included.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    // A shell ended by a signal gives -1, which no expected status matches.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  TemporaryFolder mFolder;
};

TEST_F(ProgramTest, EachFailureToStartIsOneClearLine) {
  // Held by this process until the test ends, so that the case with "--data-dir busy" finds the
  // folder taken.
  const DataFolderLock otherCopy(mFolder.Path() + "/busy");
  const std::pair<const char*, const char*> cases[] = {
      {R"("$GAME" --fly)", "--fly"},
      {R"("$GAME" --lang fr)", "--lang"},
      {R"("$GAME" --size 640)", "--size"},
      {R"("$GAME")", "no display"},
      {R"(SDL_VIDEODRIVER=dummy "$GAME")", "OpenGL ES 3"},
      {R"(cp "$GAME" alone; ./alone)", "content is missing"},
      {R"(touch file; "$GAME" --data-dir file/saves)", "can't be written"},
      {R"("$GAME" --data-dir busy)", "another copy"},
      {R"(HOME= "$GAME")", "--data-dir"}};
  for (const auto& [command, reason] : cases) {
    SCOPED_TRACE(command);
    const auto [status, output] = Shell(command);
    EXPECT_TRUE(status == 1 || status == 2) << status;
    EXPECT_THAT(output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

TEST_F(ProgramTest, TellsItsVersionWithNoDisplay) {
  const auto [status, output] = Shell(R"("$GAME" --version)");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, "Kestrow 1.0.2\n");
}

TEST_F(ProgramTest, RunsWithNoSoundDeviceKeepsItsFilesInTheDataHomeAndQuitsOnASignal) {
  // The folder outlives each round, so the old log is removed first, or the watcher would match
  // its text at once. exec keeps the process number, so $$ in the watcher names the game.
  for (const std::string signal : {"TERM", "INT", "HUP"}) {
    // The game takes the shell's place, since a shell's background jobs are deaf to SIGINT.
    const auto [status, output] =
        Shell("rm -f log; (until grep -qs ClientConfig log || ! kill -0 $$; do sleep 0.1; done; kill -" + signal +
              R"( $$) & XDG_DATA_HOME=$PWD/data SDL_VIDEODRIVER=offscreen )"
              R"(exec env --default-signal "$GAME" --size 160x300 --verbose >log 2>&1)");
    EXPECT_EQ(Shell("grep -c ClientConfig log").output, "3\n") << "--verbose prints the notes of the run";
    EXPECT_EQ(Shell("grep -c 'No sound device' log").output, "1\n");
    // grep -c prints 0 when nothing matches but exits with 1, so its output is compared and not
    // its status.
    EXPECT_EQ(Shell("grep -ci 'error' log").output, "0\n") << Shell("cat log").output;
    EXPECT_EQ(status, 0) << signal << output;
  }
  EXPECT_TRUE(fs::exists(mFolder.Path() + "/data/kestrow/playerLocal.data"));
}

// A sound library that finds no device prints lines of its own that read like errors, and the game notes what it
// starts with; without --verbose the player sees one line, about the sound.
TEST_F(ProgramTest, SaysInOneLineThatThereIsNoSoundDevice) {
  // The empty ALSA configuration leaves no device to find. The two seconds after the save appears
  // give late messages time to reach the log.
  const auto [status, output] = Shell(
      R"(: >no-sound.conf; (until [ -e saves/playerLocal.data ] || ! kill -0 $$; do sleep 0.1; done; sleep 2; kill $$) & )"
      R"(ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$PWD/no-sound.conf SDL_VIDEODRIVER=offscreen )"
      R"(exec env --default-signal "$GAME" --size 160x300 --data-dir saves >log 2>&1)");
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(Shell("wc -l <log").output, "1\n") << Shell("cat log").output;
  EXPECT_EQ(Shell("grep -c 'No sound device' log").output, "1\n");
}

TEST_F(ProgramTest, IsClickedThroughConsentAndStartInAResizedWindow) {
  // Clicks repeat until the file they should cause exists, and running ends the script with 1 if
  // the game has died, so no loop waits on a dead process. The closing wait makes the game's exit
  // status the script's own.
  std::ofstream(mFolder.Path() + "/play.sh") << R"(
    "$GAME" --lang en --size 320x600 --data-dir saves & game=$!
    running() { kill -0 $game || exit 1; sleep 0.3; }
    until window=$(xdotool search --onlyvisible --name Kestrow); do running; done
    # Resized before every click, as a window that is still opening may take its first size back.
    click() { xdotool windowsize $window 500 600 mousemove --window $window $1 $2 click 1; }
    click_until() { until [ -e saves/$3 ]; do click $1 $2; running; done; }
    click_until 310 366 policy
    click_until 250 507 player.data
    kill -TERM $game
    wait $game
  )";
  // xvfb-run supplies the display that Shell unset, and timeout bounds the clicking if a file
  // never appears.
  const auto [status, output] = Shell("timeout 600 xvfb-run -a sh play.sh");
  EXPECT_EQ(status, 0) << output;
  EXPECT_THAT(output, ::testing::Not(HasSubstr("[Error]")));
}

}  // namespace
}  // namespace kestrow

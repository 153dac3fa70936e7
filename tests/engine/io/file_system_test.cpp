/*
 * Breaks a whole-file write at each of its steps in turn and checks what is left on the disk. A
 * file system that counts its steps and fails one of them does the writing, while the ordinary one
 * prepares the folder and reads the result.
 */
#include "engine/io/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/folders.h"

namespace kestrow {
namespace {

/// Fails the write's step of the given number; a failed append leaves half of the bytes, as a full disk does.
class FailingDisk : public FileSystem {
 public:
  explicit FailingDisk(int failingStep) : mStepsLeft(failingStep) {}
  bool HasFailed() const { return mStepsLeft < 0; }

 private:
  // Fails exactly once, when the count stands at 0. Afterwards it is negative, so later steps pass
  // and the writer can clean up.
  bool Passes() { return mStepsLeft-- != 0; }
  int Create(const std::string& path) override { return Passes() ? FileSystem::Create(path) : -1; }
  bool Append(int file, std::string_view bytes) override {
    const bool passes = Passes();
    // Half of the bytes really get written before the failure is reported: "new co" of "new
    // contents".
    return FileSystem::Append(file, passes ? bytes : bytes.substr(0, bytes.size() / 2)) && passes;
  }
  bool Sync(int file) override { return Passes() && FileSystem::Sync(file); }
  // Closes the file before failing, so a simulated failure leaks no handle.
  bool Close(int file) override { return FileSystem::Close(file) && Passes(); }
  bool Rename(const std::string& from, const std::string& to) override {
    return Passes() && FileSystem::Rename(from, to);
  }
  bool SyncFolder(const std::string& folder) override { return Passes() && FileSystem::SyncFolder(folder); }

  int mStepsLeft;
};

TEST(FileSystemTest, FailureAtAnyStepLeavesTheWholeOldOrTheWholeNewFile) {
  // The steps are create 0, append 1, sync 2, close 3, rename 4 and folder sync 5; a run with 6
  // meets no failure.
  constexpr int kRenameStep = 4, kSteps = 6;
  for (int step = 0; step <= kSteps; ++step) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/save";
    ASSERT_TRUE(Files().WriteWhole(path, "old contents"));
    FailingDisk disk(step);
    EXPECT_EQ(disk.WriteWhole(path, "new contents"), step == kSteps);
    EXPECT_EQ(disk.HasFailed(), step < kSteps);
    // When step 5 fails, the write reports failure although the rename has already put the new
    // contents in place.
    EXPECT_EQ(Files().Read(path).bytes, step > kRenameStep ? "new contents" : "old contents") << step;
    // No temporary file may stay behind, whichever step failed.
    EXPECT_EQ(Files().List(folder.Path()), std::vector<std::string>{"save"});
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
  }
}

TEST(FileSystemTest, MissingAndUnreadableAreToldApart) {
  const TemporaryFolder folder;
  EXPECT_EQ(Files().Read(folder.Path() + "/none").status, FileContent::Status::Missing);
  // A folder exists but can't be read as a file.
  EXPECT_EQ(Files().Read(folder.Path()).status, FileContent::Status::Unreadable);
}

}  // namespace
}  // namespace kestrow

// A temporary folder leaves nothing behind, however its process ends but killed: a test's child that ends by exit, as
// the death tests' do, runs no destructor of the fixture that made one.
#include "platform/storage/temporary_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

// Where a child names the folder that it made, for its parent to look for: beside the folders, by the parent's id.
std::filesystem::path NoteOfTheChildOf(pid_t parent) {
  return std::filesystem::temp_directory_path() / fmt::format("spa-note-of-the-child-of-{}", parent);
}

TEST(TemporaryFolder, GoesWhenItsProcessEndsByExit) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const TemporaryFolder made;
        std::ofstream(made.Path() / "held") << "something";
        std::ofstream(NoteOfTheChildOf(getppid())) << made.Path().string();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);

  const std::filesystem::path note = NoteOfTheChildOf(getpid());
  std::string made;
  std::getline(std::ifstream(note), made);
  std::filesystem::remove(note);
  ASSERT_FALSE(made.empty()) << "the child named its folder";
  EXPECT_FALSE(std::filesystem::exists(made)) << made << " outlived the child that made it";
}

}  // namespace

// The log's console: a line that cannot be written is lost, and never throws into whoever logged it. Its file keeps
// within a bound, with one older file beside it.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/storage/temporary_folder.h"
#include "support/full_disk.h"

namespace {

// Stderr goes to a file of its own while one exists, as when a developer sends a run's output to a file.
class StderrToFile {
 public:
  StderrToFile() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    std::clearerr(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::fclose(file_);
  }
  StderrToFile(const StderrToFile&) = delete;
  StderrToFile& operator=(const StderrToFile&) = delete;

 private:
  FILE* file_;
  int saved_;
};

TEST(LogTest, AWarningToAConsoleOnAFullDiskIsLostWithoutThrowing) {
  const StderrToFile redirected;
  const FullDisk full(1);
  EXPECT_NO_THROW(Log::Warning("the disk is full: {}", "a line that cannot be written"));
  EXPECT_NO_THROW(Log::OpenFile("/nonexistent-folder/game.log"));
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A long session, or a stranger who makes the game write on, fills the file to its bound and no further: the file then
// becomes the older one, in place of the one before, and the newest lines go on in a new file. A start sets the last
// session's log aside the same way.
TEST(LogTest, TheFileStaysWithinItsBoundAndKeepsOneOlderFile) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "game.log";
  const std::filesystem::path older = folder.Path() / ("game.log" + std::string(Log::kOlderFileSuffix));
  std::ofstream(file) << "the last session\n";
  Log::OpenFile(file);
  EXPECT_EQ(Read(older), "the last session\n");

  const std::string filler(1000, 'x');
  const size_t lines = 3 * Log::kMostFileBytes / filler.size();
  for (size_t line = 0; line < lines; ++line) Log::Info("line {} {}", line, filler);

  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 2u);
  for (const auto& kept : {file, older}) {
    EXPECT_LE(std::filesystem::file_size(kept), Log::kMostFileBytes) << kept;
    EXPECT_GT(std::filesystem::file_size(kept), 0u) << kept;
  }
  // The file set aside was full, and the newest line is in the new one.
  EXPECT_GT(std::filesystem::file_size(older), Log::kMostFileBytes - 2 * filler.size());
  EXPECT_NE(Read(file).find(fmt::format("line {} ", lines - 1)), std::string::npos);
  EXPECT_EQ(Read(older).find("the last session"), std::string::npos);
}

// A session that filled its file shortly before it ended leaves a short tail beside the full file that holds what
// went wrong: a restart must not set the tail aside in its place. A session that did not fill its file is set aside
// whole, as before, in place of both.
TEST(LogTest, TheFileThatHoldsASessionsFaultOutlivesARestart) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "game.log";
  const std::filesystem::path older = folder.Path() / ("game.log" + std::string(Log::kOlderFileSuffix));
  Log::OpenFile(file);
  Log::Warning("the fault that ended the session");
  const std::string filler(1000, 'x');
  while (!std::filesystem::exists(older) || Read(older).find("the fault") == std::string::npos) {
    Log::Info("filler {}", filler);
  }
  Log::Info("the last line of the session");

  Log::OpenFile(file);
  const std::string kept = Read(older);
  EXPECT_NE(kept.find("the fault that ended the session"), std::string::npos);
  EXPECT_NE(kept.find("the last line of the session"), std::string::npos);
  EXPECT_LT(kept.find("the fault"), kept.find("the last line")) << "in the order they were written";
  EXPECT_EQ(std::filesystem::file_size(file), 0u);

  Log::Info("a short session");
  Log::OpenFile(file);
  EXPECT_NE(Read(older).find("a short session"), std::string::npos);
  EXPECT_EQ(Read(older).find("the fault"), std::string::npos) << "a session that never filled its file stands alone";
}

}  // namespace

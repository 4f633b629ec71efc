// The log's console: a line that cannot be written is lost, and never throws into whoever logged it.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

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

}  // namespace

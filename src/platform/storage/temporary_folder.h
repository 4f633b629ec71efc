// An empty folder that is removed, with all that it holds, when this goes or when the process exits.
#pragma once

#include <sys/types.h>

#include <filesystem>

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The process that made it, the one that removes it.
  pid_t Owner() const { return owner_; }

 private:
  std::filesystem::path path_;
  pid_t owner_;
};

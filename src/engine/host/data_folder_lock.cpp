/*
 * Holds an exclusive flock on a file inside the data folder from construction until the descriptor
 * is closed.
 */
#include "engine/host/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  file_ = access(folder.c_str(), W_OK) == 0 ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
  if (file_ < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
  }
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws never reaches the destructor, so the descriptor has to be closed
    // here.
    close(file_);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() { close(file_); }

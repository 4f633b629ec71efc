// While one exists, a folder takes no new file, rename or removal, as one that the system has made read-only: made
// immutable where the process may do that, as a process that may write anywhere would otherwise pass over the mode,
// and read-only by its mode as well. The files in it may still be written where they stand.
#pragma once

#include <linux/fs.h>
#include <sys/ioctl.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

class FrozenFolder {
 public:
  explicit FrozenFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 ignored);
    SetImmutable(true);
  }
  ~FrozenFolder() { Thaw(folder_); }
  FrozenFolder(const FrozenFolder&) = delete;
  FrozenFolder& operator=(const FrozenFolder&) = delete;

  // Whether the folder really refuses a new file, as it may not on a machine that lets neither be done.
  bool Holds() const {
    const std::filesystem::path tried = folder_ / "frozen.tried";
    if (!std::ofstream(tried)) return true;
    std::error_code ignored;
    std::filesystem::remove(tried, ignored);
    return false;
  }

  // Makes the folder, frozen by this process or by another that was killed, writable again.
  static void Thaw(const std::filesystem::path& folder) {
    SetImmutable(folder, false);
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  }

 private:
  void SetImmutable(bool immutable) const { SetImmutable(folder_, immutable); }
  static void SetImmutable(const std::filesystem::path& folder, bool immutable) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    int flags = 0;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    close(descriptor);
  }

  std::filesystem::path folder_;
};

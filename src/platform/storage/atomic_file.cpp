#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// A quota and a file size limit leave the player as short of room as a full disk does.
bool IsWantOfRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path file) : file_(std::move(file)), partial_(file_.string() + ".partXXXXXX") {
  std::error_code reportedOnOpening;
  std::filesystem::create_directories(file_.parent_path(), reportedOnOpening);
  descriptor_ = mkostemp(partial_.data(), O_CLOEXEC);
  sound_ = descriptor_ >= 0;
  // A disk with no file left to make, or no room for its folder, is as full as one with no byte left to write.
  noRoom_ = !sound_ && (IsWantOfRoom(errno) || IsWantOfRoom(reportedOnOpening.value()));
}

AtomicFile::~AtomicFile() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  unlink(partial_.c_str());
}

bool AtomicFile::Append(std::string_view bytes) {
  while (sound_ && !bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else {
      sound_ = errno == EINTR;
      noRoom_ = noRoom_ || IsWantOfRoom(errno);
    }
  }
  return sound_;
}

bool AtomicFile::Commit() {
  if (sound_ && fsync(descriptor_) != 0) {
    sound_ = false;
    noRoom_ = IsWantOfRoom(errno);
  }
  sound_ = sound_ && std::rename(partial_.c_str(), file_.c_str()) == 0;
  return sound_;
}

#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

AtomicFile::AtomicFile(std::filesystem::path file) : file_(std::move(file)), partial_(file_.string() + ".partXXXXXX") {
  std::error_code reportedOnOpening;
  std::filesystem::create_directories(file_.parent_path(), reportedOnOpening);
  descriptor_ = mkostemp(partial_.data(), O_CLOEXEC);
  sound_ = descriptor_ >= 0;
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
    }
  }
  return sound_;
}

bool AtomicFile::Commit() {
  sound_ = sound_ && fsync(descriptor_) == 0 && std::rename(partial_.c_str(), file_.c_str()) == 0;
  return sound_;
}

#include "platform/storage/temporary_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>

namespace {

// The folders still open, so that a process that ends by std::exit, which runs no destructor of a live object,
// removes them all the same. Only the process that made a folder removes it: a forked child shares its parent's.
struct OpenFolders {
  std::mutex guard;
  std::set<const TemporaryFolder*> open;
};

OpenFolders& Open() {
  static auto* folders = new OpenFolders;  // never destroyed: it is read while the process ends
  return *folders;
}

void RemoveFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void RemoveThoseLeftAtExit() {
  std::scoped_lock lock(Open().guard);
  for (const TemporaryFolder* folder : Open().open) {
    if (folder->Owner() == getpid()) RemoveFolder(folder->Path());
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder() : owner_(getpid()) {
  std::string pattern = std::filesystem::temp_directory_path() / "spa-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  static const bool removedAtExit = std::atexit(RemoveThoseLeftAtExit) == 0;
  (void)removedAtExit;
  std::scoped_lock lock(Open().guard);
  Open().open.insert(this);
}

TemporaryFolder::~TemporaryFolder() {
  {
    std::scoped_lock lock(Open().guard);
    Open().open.erase(this);
  }
  if (owner_ == getpid()) RemoveFolder(path_);
}

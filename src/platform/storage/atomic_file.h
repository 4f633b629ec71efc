// A file that appears whole or not at all: it is written beside its place, and moved there once it is on disk.
#pragma once

#include <filesystem>
#include <string_view>

class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path file);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Discards what was not committed.
  ~AtomicFile();

  // Once one of these has failed, the later ones fail too.
  bool Append(std::string_view bytes);
  bool Commit();
  // Whether what failed failed for want of room on the disk, which the player can free, rather than for a fault of it.
  bool FailedForRoom() const { return noRoom_; }

 private:
  std::filesystem::path file_;
  std::string partial_;
  int descriptor_;
  bool sound_;
  bool noRoom_ = false;
};

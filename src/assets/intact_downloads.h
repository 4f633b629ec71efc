// Remembers which downloaded bundles were read whole and found sound, so that a start reads again only those that
// changed on disk since; reading all of them took a sixth of every start.
#pragma once

#include <filesystem>

#include "engine/core/fields.h"

struct IntactDownload {
  std::string fileName;
  int64_t size = 0;
  int64_t modified = 0;  // the file's own clock, in its ticks
  // A download is written beside its place and moved in, so each one is a new file on the disk, whatever its time
  // says: a file system's clock may tick too seldom to tell two downloads of one second apart.
  uint64_t fileId = 0;
  FIELDS(fileName, size, modified, fileId)
};

class IntactDownloads {
 public:
  // True when this very file, by size, time of its last change and place on the disk, was found sound before.
  static bool Vouch(const std::filesystem::path& file);
  // After the whole file was read and found sound. Kept on the device at once, or with the next Keep.
  static void Record(const std::filesystem::path& file, bool keepNow = true);
  static void Keep();
  static void Forget(const std::filesystem::path& file);

  std::vector<IntactDownload> files;
  FIELDS(files)
};

// Remembers which downloaded bundles were read whole and found sound, so that a start reads again only those that
// changed on disk since; reading all of them took a sixth of every start.
#pragma once

#include <filesystem>

#include "engine/core/fields.h"

struct IntactDownload {
  std::string fileName;
  int64_t size = 0;
  int64_t modified = 0;  // the file's own clock, in its ticks
  FIELDS(fileName, size, modified)
};

class IntactDownloads {
 public:
  // True when this very file, by size and time of its last change, was found sound before.
  static bool Vouch(const std::filesystem::path& file);
  // After the whole file was read and found sound.
  static void Record(const std::filesystem::path& file);
  static void Forget(const std::filesystem::path& file);

  std::vector<IntactDownload> files;
  FIELDS(files)
};

// Which version of each bundle a place holds.
#pragma once

#include "engine/core/fields.h"

struct CRCData {
  std::string fileName;
  std::string crc;
  FIELDS(fileName, crc)
};

struct BundleCRCList {
  // Null when the bundle is not listed.
  const CRCData* GetCRCData(std::string_view fileName) const;
  void Set(const std::string& fileName, const std::string& crc);
  void Remove(std::string_view fileName);

  std::vector<CRCData> files;
  FIELDS(files)
};

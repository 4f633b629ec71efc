/*
 * Looks up, replaces and removes a bundle's entry by exact file name in a plain, unsorted list.
 */
#include "assets/bundle_crc_list.h"

// The pointer leads into files, so adding or removing entries may invalidate it.
const CRCData* BundleCRCList::GetCRCData(std::string_view fileName) const {
  const auto entry = std::ranges::find(files, fileName, &CRCData::fileName);
  return entry == files.end() ? nullptr : &*entry;
}

void BundleCRCList::Set(const std::string& fileName, const std::string& crc) {
  if (const auto entry = std::ranges::find(files, fileName, &CRCData::fileName); entry != files.end()) {
    entry->crc = crc;
  } else {
    files.push_back({fileName, crc});
  }
}

void BundleCRCList::Remove(std::string_view fileName) {
  std::erase_if(files, [&](const CRCData& entry) { return entry.fileName == fileName; });
}

#include "assets/bundle_crc_list.h"

#include "engine/core/not_built.h"

auto BundleCRCList::GetCRCData(std::string_view fileName) const -> const CRCData* {
  NOT_BUILT();
  return {};
}

void BundleCRCList::Set(const std::string& fileName, const std::string& crc) { NOT_BUILT(); }

void BundleCRCList::Remove(std::string_view fileName) { NOT_BUILT(); }

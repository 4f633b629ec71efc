// A content header: the content host's list of the bundles of one kind.
#pragma once

#include "engine/core/fields.h"

struct OnlineAsset {
  std::string assetName;
  std::string manifestName;
  std::string assetCRC;  // Only ever compared, never computed.
  int64_t assetSize = 0;
  int64_t manifestSize = 0;
  bool downloadOnInit = false;
  FIELDS(assetName, manifestName, assetCRC, assetSize, manifestSize, downloadOnInit)
};

struct HeaderData {
  // None for a malformed text, and for one whose file names could reach outside the download folder.
  // A `url` without a scheme is taken relative to the address that the text came from.
  static std::optional<HeaderData> Parse(std::string_view text, std::string_view address);

  std::vector<OnlineAsset> assets;
  bool forceUpdate = false;
  std::string url;
  FIELDS(assets, forceUpdate, url)
};

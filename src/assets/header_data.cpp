/*
 * Turns a content header's JSON into a checked list of bundles. One entry with a bad file name or
 * size makes the whole header fail, so a caller gets either a complete list or none.
 */
#include "assets/header_data.h"

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace {

// Far above any real bundle, and low enough that sums of sizes cannot overflow.
constexpr int64_t kLargestFile = int64_t{1} << 40;

bool IsPlainFileName(std::string_view name) {
  const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool IsFileSize(int64_t bytes) { return bytes >= 0 && bytes <= kLargestFile; }

bool IsSound(const OnlineAsset& asset) {
  return IsPlainFileName(asset.assetName) && IsPlainFileName(asset.manifestName) && IsFileSize(asset.assetSize) &&
         IsFileSize(asset.manifestSize);
}

}  // namespace

std::optional<HeaderData> HeaderData::Parse(std::string_view text, std::string_view address) {
  auto header = FromJson<HeaderData>(text);
  if (!header || !std::ranges::all_of(header->assets, IsSound)) return std::nullopt;
  // Puts the address up to and including its last slash before the url. When the address has no
  // slash, rfind gives npos, npos + 1 wraps to 0, and nothing is added.
  if (!Contains(header->url, "://")) header->url.insert(0, address.substr(0, address.rfind('/') + 1));
  return header;
}

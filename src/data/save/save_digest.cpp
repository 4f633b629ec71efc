#include "data/save/save_digest.h"

#include "platform/storage/digest.h"

namespace SaveDigest {
namespace {

constexpr size_t kParts = 5;
// The version before wrote the store orders apart from the save, and digested the other four.
constexpr size_t kEarlierParts = 4;
// Each part's digest, and a space after each but the last.
constexpr size_t kDigestSize = 8;
constexpr size_t LengthOf(size_t parts) { return parts * (kDigestSize + 1) - 1; }

}  // namespace

std::string Of(std::string_view record, std::string_view number, std::string_view notes, std::string_view tracking,
               std::string_view orders) {
  return fmt::format("{} {} {} {} {}", Digest::Of(record), Digest::Of(number), Digest::Of(notes), Digest::Of(tracking),
                     Digest::Of(orders));
}

std::optional<bool> AsWritten(std::string_view digest, Part part, std::string_view text) {
  for (size_t space = kDigestSize; space < digest.size(); space += kDigestSize + 1) {
    if (digest[space] != ' ') return std::nullopt;
  }
  if (digest.size() != LengthOf(kParts) && digest.size() != LengthOf(kEarlierParts)) return std::nullopt;
  const size_t at = static_cast<size_t>(part) * (kDigestSize + 1);
  if (at >= digest.size()) return std::nullopt;
  const std::string_view written = digest.substr(at, kDigestSize);
  if (!std::ranges::all_of(written, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); })) {
    return std::nullopt;
  }
  return written == Digest::Of(text);
}

}  // namespace SaveDigest

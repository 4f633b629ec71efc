#include "data/save/save_digest.h"

#include "app/parameter.h"
#include "data/save/grant_notes.h"
#include "platform/storage/digest.h"
#include "platform/storage/preferences.h"

namespace SaveDigest {
namespace {

constexpr size_t kParts = 4;
// Each part's digest, and a space after each but the last.
constexpr size_t kDigestSize = 8, kLength = kParts * (kDigestSize + 1) - 1;

}  // namespace

std::string Of(std::string_view record, std::string_view number, std::string_view notes, std::string_view tracking) {
  return fmt::format("{} {} {} {}", Digest::Of(record), Digest::Of(number), Digest::Of(notes), Digest::Of(tracking));
}

std::optional<bool> AsWritten(std::string_view digest, Part part, std::string_view text) {
  for (size_t space = kDigestSize; space < digest.size(); space += kDigestSize + 1) {
    if (digest[space] != ' ') return std::nullopt;
  }
  if (digest.size() != kLength) return std::nullopt;
  const size_t at = static_cast<size_t>(part) * (kDigestSize + 1);
  const std::string_view written = digest.substr(at, kDigestSize);
  if (!std::ranges::all_of(written, [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)); })) {
    return std::nullopt;
  }
  return written == Digest::Of(text);
}

std::pair<std::string, std::string> EntryFor(const Entries& entries) {
  const std::string_view keys[] = {Parameter::USERDATA_KEY, Parameter::USERDATA_NUMBER_KEY, GrantNotes::kKey,
                                   Parameter::TRACKINGDATA_KEY};
  std::string stored[kParts];
  std::string_view texts[kParts];
  for (size_t part = 0; part < kParts; ++part) {
    const auto written = std::ranges::find(entries, keys[part], &Entries::value_type::first);
    if (written == entries.end()) stored[part] = Preferences::GetString(keys[part]);
    texts[part] = written != entries.end() ? std::string_view(written->second) : std::string_view(stored[part]);
  }
  return {Parameter::USERDATA_DIGEST_KEY, Of(texts[0], texts[1], texts[2], texts[3])};
}

}  // namespace SaveDigest

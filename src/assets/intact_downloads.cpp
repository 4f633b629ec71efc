#include "assets/intact_downloads.h"

#include <chrono>

#include "data/save/save_data_manager.h"
#include "engine/core/frame.h"
#include "framework/zoq.h"

namespace fs = std::filesystem;

namespace {

const std::string kKey = "intactBundles";
// A file changed within this of the moment it was read might change again in the same tick of the file system's
// clock, which would leave its time as it was: such a file is read whole once more at the next start.
constexpr auto kSettled = std::chrono::seconds(2);

std::optional<IntactDownloads> known;
const ResetHook kReset = ResetHook::For(known);

IntactDownloads& Known() {
  if (!known) known = Zoq::Save()->GetData<IntactDownloads>(kKey).value_or(IntactDownloads());
  return *known;
}

std::optional<IntactDownload> Stamp(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  const auto modified = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return IntactDownload{file.filename().string(), static_cast<int64_t>(size), modified.time_since_epoch().count()};
}

auto Find(const fs::path& file) {
  return std::ranges::find(Known().files, file.filename().string(), &IntactDownload::fileName);
}

}  // namespace

bool IntactDownloads::Vouch(const fs::path& file) {
  const auto stamp = Stamp(file);
  const auto entry = Find(file);
  return stamp && entry != Known().files.end() && entry->size == stamp->size && entry->modified == stamp->modified;
}

void IntactDownloads::Record(const fs::path& file) {
  auto stamp = Stamp(file);
  if (!stamp) return;
  const fs::file_time_type modified{fs::file_time_type::duration(stamp->modified)};
  if (fs::file_time_type::clock::now() - modified < kSettled) return Forget(file);
  if (const auto entry = Find(file); entry != Known().files.end()) {
    *entry = std::move(*stamp);
  } else {
    Known().files.push_back(std::move(*stamp));
  }
  Zoq::Save()->SetData(kKey, Known());
}

void IntactDownloads::Forget(const fs::path& file) {
  if (std::erase_if(Known().files, [&](const auto& entry) { return entry.fileName == file.filename().string(); }))
    Zoq::Save()->SetData(kKey, Known());
}

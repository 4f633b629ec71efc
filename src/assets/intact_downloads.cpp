/*
 * Holds one list of file stamps in memory, read from the save on first use. Vouch compares a
 * file's present stamp with the listed one, while Record and Forget change the list and mark it as
 * unkept. Keep writes the list back only when that mark is set.
 */
#include "assets/intact_downloads.h"

#include <sys/stat.h>

#include "data/save/save_data_manager.h"
#include "engine/core/frame.h"
#include "framework/zoq.h"

namespace fs = std::filesystem;

namespace {

const std::string kKey = "intactBundles";

std::optional<IntactDownloads> known;
bool unkept = false;  // Changed since it was last kept.
const ResetHook kReset = ResetHook::For(known, unkept);

IntactDownloads& Known() {
  if (!known) known = Zoq::Save()->GetData<IntactDownloads>(kKey).value_or(IntactDownloads());
  return *known;
}

std::optional<IntactDownload> Stamp(const fs::path& file) {
  // The word struct is needed, since stat is also the name of the function called below.
  struct stat status{};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::error_code error;
  const auto modified = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return IntactDownload{file.filename().string(), static_cast<int64_t>(status.st_size),
                        modified.time_since_epoch().count(), static_cast<uint64_t>(status.st_ino)};
}

auto Find(const fs::path& file) {
  // Only the bare file name is matched, so the folder plays no part.
  return std::ranges::find(Known().files, file.filename().string(), &IntactDownload::fileName);
}

}  // namespace

bool IntactDownloads::Vouch(const fs::path& file) {
  const auto stamp = Stamp(file);
  const auto entry = Find(file);
  return stamp && entry != Known().files.end() && entry->size == stamp->size && entry->modified == stamp->modified &&
         entry->fileId == stamp->fileId;
}

void IntactDownloads::Record(const fs::path& file, bool keepNow) {
  auto stamp = Stamp(file);
  // A file that cannot be stamped leaves the list as it was.
  if (!stamp) return;
  if (const auto entry = Find(file); entry != Known().files.end()) {
    *entry = std::move(*stamp);
  } else {
    Known().files.push_back(std::move(*stamp));
  }
  unkept = true;
  if (keepNow) Keep();
}

void IntactDownloads::Keep() {
  // The mark is cleared as it is read, so a second Keep without a change between writes nothing.
  if (std::exchange(unkept, false)) Zoq::Save()->SetData(kKey, Known());
}

void IntactDownloads::Forget(const fs::path& file) {
  // The number of erased entries is the condition: forgetting an unlisted name costs no write.
  if (std::erase_if(Known().files, [&](const auto& entry) { return entry.fileName == file.filename().string(); })) {
    unkept = true;
    Keep();
  }
}

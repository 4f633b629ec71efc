/*
 * Keeps an account's sign-in, saves, scores and achievements as entries in the device's storage.
 * The calls that read or write saves, scores and achievements first check IsSignedIn, and their
 * keys contain the player's id, so accounts do not mix. Signing out erases the sign-in entry
 * alone, so the data is there again after the next sign-in.
 */
#include "platform/native/games_service.h"

#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/storage/key_value_store.h"
#include "platform/web/network.h"

namespace GamesService {
namespace {

using enum GoogleCloudSaveResponseType;

constexpr std::string_view kSignedInKey = "gamesService/signedIn";

std::string KeyOf(std::string_view kind, std::string_view name) {
  return fmt::format("gamesService/{}/{}/{}", PlayerId(), kind, name);
}

}  // namespace

std::string PlayerId() {
  const std::string id = Settings::Text("gamesService.playerId");
  return id.empty() ? "g" + Device::UserIdentifier() : id;
}

// The stored value is the id that signed in. If the setting names another player, the comparison
// fails and that player counts as signed out.
bool IsSignedIn() { return Device::Storage().Get(kSignedInKey) == PlayerId(); }

bool SignIn(bool silent) {
  if (IsSignedIn()) return true;
  // The order matters: a silent or offline attempt stops before anything is stored. A failed write
  // also counts as no sign-in.
  return !silent && Network::IsAvailable() && Device::Storage().Set(kSignedInKey, PlayerId());
}

void SignOut() { Device::Storage().Erase(kSignedInKey); }

GoogleCloudSaveResponse WriteSave(const std::string& name, const std::string& data) {
  if (!IsSignedIn()) return {UploadFailNoAccount};
  // Being offline and failing to store give the same answer, UploadFailOpeningSnapshot.
  const bool written = Network::IsAvailable() && Device::Storage().Set(KeyOf("save", name), data);
  return {written ? UploadSuccess : UploadFailOpeningSnapshot};
}

GoogleCloudSaveResponse LoadSave(const std::string& name) {
  if (!IsSignedIn()) return {DownloadFailNoAccount};
  if (!Network::IsAvailable()) return {DownloadFailOpeningSnapshot};
  const std::optional<std::string> data = Device::Storage().Get(KeyOf("save", name));
  return {data ? DownloadSuccess : DownloadFailNoData, data.value_or("")};
}

void PostScore(const std::string& leaderboardId, int64_t score) {
  if (!IsSignedIn()) return;
  const std::string key = KeyOf("score", leaderboardId);
  const std::optional<int64_t> best = ParseInteger(Device::Storage().Get(key).value_or(""));
  // With a best of 120, a score of 90 or 120 writes nothing and 121 replaces it. Without a
  // readable best, the score is stored whatever its value.
  if (!best || score > *best) Device::Storage().Set(key, std::to_string(score));
}

void UnlockAchievement(const std::string& id) {
  if (IsSignedIn()) Device::Storage().Set(KeyOf("achievement", id), "unlocked");
}

}  // namespace GamesService

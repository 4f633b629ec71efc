// Stands in for the phone's games service: one account, its saved games, scores and achievements, all on this device.
#pragma once

#include <string>

#include "engine/core/fields.h"

ENUM(GoogleCloudSaveResponseType, UploadFailNoAccount, UploadFailOpeningSnapshot, UploadSuccess, DownloadFailNoAccount,
     DownloadFailOpeningSnapshot, DownloadFailNoData, DownloadSuccess);

struct GoogleCloudSaveResponse {
  GoogleCloudSaveResponseType type{};
  std::string data;
  FIELDS(type, data)
};

namespace GamesService {

// The setting "gamesService.playerId", else an id of the desktop's user, so that their data folders share an account.
std::string PlayerId();
// A sign-in outlasts a restart.
bool IsSignedIn();
// Needs the network. A silent one only renews an earlier one.
bool SignIn(bool silent);
void SignOut();

GoogleCloudSaveResponse WriteSave(const std::string& name, const std::string& data);
GoogleCloudSaveResponse LoadSave(const std::string& name);
// Keeps the best.
void PostScore(const std::string& leaderboardId, int64_t score);
void UnlockAchievement(const std::string& id);

}  // namespace GamesService

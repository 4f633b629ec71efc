// Server operations that need no handle: the time, settings, referrals, promo codes, and storage by the HTTP key.
#pragma once

#include "app/heroic_server_settings.h"
#include "engine/core/task.h"
#include "server/protocol/service.pb.h"
#include "server/protocol/storage.pb.h"

namespace Util {

// Nothing when the call fails, or when its answer holds no time.
Task<std::optional<gameServer::ResponseGetTime>> ServerGetTime();
Task<std::optional<gameServer::ServerSettingData>> ServerGetServerSettings();

void ServerAddReferral(const std::string& referralId, const std::string& installedId);
// How many players installed the game on this one's invitation; 0 when that cannot be read.
Task<int32_t> ServerGetReferrals(std::string userId);
void ServerResetReferral();
void ServerClaimPromoCode(const std::string& promoCode);

bool ConfigExists(const std::vector<gameServer::StorageData>& datas, std::string_view key);
// Empty when no record has the key.
std::string GetJsonFromStorageData(const std::vector<gameServer::StorageData>& datas, std::string_view key);

// These reach any environment, not only the one that the game runs in. The callback may be empty.
using StorageCallback = std::function<void(bool success, const std::string& text)>;
void DownloadFromStorage(ServerEnvironment environment, const gameServer::StorageData& storageData,
                         StorageCallback OnComplete, bool compressData);
void UploadToStorage(ServerEnvironment environment, const gameServer::RequestUpdateOnlineStorage& rpcRequest,
                     StorageCallback OnComplete, bool compressData);

}  // namespace Util

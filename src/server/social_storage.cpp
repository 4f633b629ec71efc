/*
 * Reads and writes objects in the server's storage, and builds cloud saves, profile pictures,
 * compensation and purchase history around them. Writes go through SocketRPC as procedures of the
 * server, with a protobuf request turned into JSON. Reads go through Ask, and single objects pass
 * through ReadObject, which tells a missing object from a failed request. SendPlayerCompensation
 * is the exception: it calls the console with a login of its own.
 */
#include "app/app_config.h"
#include "app/parameter.h"
#include "commerce/store/iap_transaction.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "server/protocol/compensation.pb.h"
#include "server/protocol/purchases.pb.h"
#include "server/request_handle.h"
#include "server/social_calls.h"
#include "server/social_manager.h"

namespace {

// Carries over only the collection, key and value, so a caller that needs the owner has to
// remember whom it asked for.
gameServer::StorageData NewStorageData(const api::StorageObject& object) {
  gameServer::StorageData data;
  data.set_collection(object.collection);
  data.set_key(object.key);
  data.set_value(object.value);
  return data;
}

// Shared by the query and the claim, so both name the player in the same way.
std::string CompensationRequest(const std::string& userId) {
  gameServer::RequestCompensation request;
  request.set_userid(userId);
  return MessageToJson(request);
}

}  // namespace

Task<> SocialManager::StorageWriteObject(RequestHandlePtr handle, std::string collection, std::string key,
                                         std::string value, int permissionRead) {
  gameServer::RequestUpdateOnlineStorage request;
  *request.mutable_data() = NewStorageData({.collection = collection, .key = key, .value = value});
  // The object is written under the signed-in player's id; callers cannot choose another owner.
  // Without a session the id is empty.
  request.set_userid(GetNakamaId());
  request.set_permissionread(permissionRead);
  co_await SocketRPC(handle, "write_storage", MessageToJson(request));
}

Task<std::optional<api::StorageObject>> SocialManager::ReadObject(RequestHandlePtr handle,
                                                                  api::ReadStorageObject call) {
  const auto reply = co_await Ask(handle, call);
  if (!reply) co_return std::nullopt;
  if (!reply->objects.empty()) co_return reply->objects.front();
  // A reply without objects is a valid answer, yet it fails the handle so that chained operations
  // stop. `notFound` lets the caller tell "no save yet" from "no connection".
  handle->Fail();
  handle->notFound = true;
  co_return std::nullopt;
}

Task<std::string> SocialManager::StorageReadObject(RequestHandlePtr handle, std::string collection, std::string key,
                                                   std::string userId) {
  const auto object = co_await ReadObject(handle, {.collection = collection, .key = key, .userId = userId});
  // An object may itself hold an empty value, so only the handle shows whether the read succeeded.
  co_return object ? object->value : "";
}

Task<std::optional<gameServer::StorageData>> SocialManager::StorageReadObject(RequestHandlePtr handle,
                                                                              std::string collection, std::string key) {
  // No user id is given, which is what makes this a read of the server's own object.
  const auto object = co_await ReadObject(handle, {.collection = collection, .key = key});
  if (!object) co_return std::nullopt;
  co_return NewStorageData(*object);
}

Task<std::vector<gameServer::StorageData>> SocialManager::StorageListObjects(RequestHandlePtr handle,
                                                                             std::string collection, std::string owner,
                                                                             int limit) {
  std::vector<gameServer::StorageData> objects;
  const api::ListStorageObjects call{.collection = collection, .userId = owner, .limit = limit};
  // A failed request gives an empty list, just like an empty collection; the handle tells them
  // apart.
  if (const auto reply = co_await Ask(handle, call)) {
    for (const api::StorageObject& object : reply->objects) objects.push_back(NewStorageData(object));
  }
  co_return objects;
}

Task<std::string> SocialManager::UploadCloudSave(RequestHandlePtr handle, std::string saveData,
                                                 std::string previewData) {
  // The save goes first. If writing it fails, the handle has failed too and the next call asks
  // nothing, so the snapshot is not updated for a save that was never stored. If only the snapshot
  // fails, the new save stays.
  co_await StorageWriteObject(handle, Parameter::CLOUD_SAVE_COLLECTION, Parameter::CLOUD_SAVE_KEY, saveData,
                              kOwnerReads);
  co_return co_await SocketRPC(handle, "update_cloud_snapshot", previewData);
}

Task<std::string> SocialManager::DownloadCloudSave(RequestHandlePtr handle) {
  return StorageReadObject(handle, Parameter::CLOUD_SAVE_COLLECTION, Parameter::CLOUD_SAVE_KEY, GetNakamaId());
}

Task<> SocialManager::UploadProfilePic(RequestHandlePtr handle, std::string profPicData) {
  // The player's id is the key as well as the owner, which is why DownloadProfilePic passes the
  // same id twice. Other players have to see the picture, hence the wider read permission.
  return StorageWriteObject(handle, Parameter::PROFILE_PICTURE_COLLECTION, GetNakamaId(), profPicData, kEveryoneReads);
}

Task<std::string> SocialManager::DownloadProfilePic(RequestHandlePtr handle, std::string nakamaId) {
  return StorageReadObject(handle, Parameter::PROFILE_PICTURE_COLLECTION, nakamaId, nakamaId);
}

Task<std::string> SocialManager::GetPlayerCompensation(RequestHandlePtr handle) {
  return SocketRPC(handle, "get_compensation", CompensationRequest(GetNakamaId()));
}

Task<> SocialManager::ClaimAllCompensation(RequestHandlePtr handle) {
  // The reply is dropped; the caller learns the outcome from the handle.
  co_await SocketRPC(handle, "claim_compensation", CompensationRequest(GetNakamaId()));
}

// Only the console writes what a player is owed, or a player could owe themselves anything. Without its login, which
// developers set in their settings, nothing is sent.
Task<> SocialManager::SendPlayerCompensation(RequestHandlePtr handle, std::string compensationData) {
  const std::string login = AppConfig::Instance()->GetNakamaSettings().nakamaConsoleAuth;
  // An empty id means there is no game server session, and the request would name no player.
  if (login.empty() || GetNakamaId().empty()) handle->Fail();
  if (handle->Failed()) co_return;
  gameServer::RequestAddCompensation request;
  // Parsed before anything is sent, so text that cannot be read only fails the handle. Just the
  // list is taken from it; the player is set below from the session.
  try {
    *request.mutable_compensationlist() =
        MessageFromJson<gameServer::CompensationCollection>(compensationData).compensationlist();
  } catch (const MessageError&) {
    handle->Fail();
    co_return;
  }
  request.set_userid(GetNakamaId());
  co_await ReplyOrFail(handle, nakamaClient->ConsoleRpc(login, "add_compensation", MessageToJson(request)));
}

Task<> SocialManager::AddIAPHistory(IAPTransaction iapTransaction, std::string validationStatus, bool rewardClaimed) {
  gameServer::RequestUpdatePlayerIAPHistory request;
  request.set_productid(iapTransaction.productID);
  request.set_transactionid(iapTransaction.receiptData.TransactionID);
  request.set_validationstatus(validationStatus);
  request.set_rewardclaimed(rewardClaimed);
  // As the device writes it, with no thousands marks: "4,99" on a French phone.
  const char decimal = CopyManager::GetDeviceNumberMarks().decimal;
  // fmt writes a point whatever the locale, so that is the mark to replace: 4.99 becomes "4,99"
  // where the device uses a comma.
  request.set_price(Replace(fmt::to_string(iapTransaction.productPrice), ".", std::string(1, decimal)));
  request.set_currency(iapTransaction.currency);
  // The caller passes no handle, so the call gets a new one, and an earlier failure elsewhere
  // cannot keep the purchase from being recorded.
  co_await SocketRPC(RequestHandle::New(), "add_player_iap_history", MessageToJson(request));
}

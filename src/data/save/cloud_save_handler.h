// Copies the save to the game server and back, so that progress follows the player's account to another device.
#pragma once

#include "data/save/cloud_save_data.h"
#include "engine/core/task.h"

class Main;
struct AccountUserData;
struct RequestHandle;

struct CloudSaveLookup {
  // Only NotFound makes it safe to upload: after Failed the account may well hold a save.
  enum class Outcome { Found, NotFound, Failed };

  Outcome outcome = Outcome::Failed;
  CloudSaveSnapshot snapshot;
  std::shared_ptr<CloudSaveData> data;  // Null unless found.
};

class CloudSaveHandler {
 public:
  using Handle = std::shared_ptr<RequestHandle>;

  Task<> Init(Ref<Main> main, bool isLoggedIn, std::string fbId);

  CloudSaveSnapshot CreateCloudSaveSnapshot(const TrackingData& trackingData) const;
  // The records are rendered before the call returns. True when both the save and its preview were stored.
  Task<bool> UploadCloudSave(const UserData& userData, const TrackingData& trackingData) const;
  // The same, not awaited, for the saves that go up as the player plays. One that fails is logged and tried again,
  // with the save as it is by then, later and later, until one goes through, the player signs out or the account is
  // another; the player is told when the server refuses it, so that nobody takes an unstored save for a safe one.
  void KeepCloudSaveUpToDate(const UserData& userData, const TrackingData& trackingData);
  // Null, with the handle failed, when there is no save, the read fails or the save is damaged.
  Task<std::shared_ptr<CloudSaveData>> DownloadCloudSave(Handle handle) const;
  // An empty snapshot under a failed handle. Nothing, and the handle fails, when the metadata holds none.
  std::optional<CloudSaveSnapshot> GetCloudSaveSnapshot(const Handle& handle, std::string_view metadata) const;
  // Both of those for the signed-in account, telling a missing save from one that could not be read.
  Task<CloudSaveLookup> LookUpCloudSave(Handle handle, std::string metadata) const;
  const std::string& GetUploadCloudSaveTime() const { return uploadCloudSaveTime; }

  // Replaces the player's data, and has every service read it again.
  void SetUserDataFromCloudSave(const CloudSaveData& newData) const;
  // Offers the account's save in the load-data window.
  Task<> ForceLoadCloudSaveFromCompensation() const;

  // After a social-network link: uploads, unless the account's save belongs to another device or account.
  Task<> ProcessCloudSave(Handle handle, AccountUserData account) const;
  // The player keeps the local data, so the social-network id moves here from the other account, if there is one.
  Task<> OnRefuseLoadCloudSaveData(std::optional<AccountUserData> fbData, std::string fbId, std::string token) const;

 private:
  struct Rendered {
    std::string body, preview;
  };
  static constexpr float kFirstRetrySeconds = 15;
  static constexpr float kLongestRetrySeconds = 10 * 60;
  static constexpr float kRefusalAlertSeconds = 4;

  Rendered Render(const UserData& userData, const TrackingData& trackingData) const;
  Task<bool> UploadLiveSave() const;
  Task<> UploadUntilStored(Rendered save);
  // Logs the failure; the first refusal since the last stored save is told to the player.
  void NoteFailedUpload(const RequestHandle& upload, float retrySeconds);

  std::string appVersion;
  std::string uploadCloudSaveTime;
  bool retrying_ = false;
  bool refusalTold_ = false;
  // Uploads in the order their outcomes came, and the last that was stored and the last that failed.
  int64_t outcomes_ = 0, lastStored_ = 0, lastFailed_ = 0;
};

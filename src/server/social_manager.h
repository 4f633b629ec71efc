// The client of the game server and the live-ops service (Zoq::Social).
#pragma once

#include "engine/core/task.h"
#include "platform/connection/records.h"
#include "server/account_user_data.h"
#include "server/request_handle.h"

class Main;

class SocialManager {
 public:
  void Init(Ref<Main> main);
  void Update();
  void OnApplicationQuit();
  Task<> ReAuthenticateSatori();
  Task<> CheckAndInitializeSession(RequestHandlePtr handle, bool forceReauth);
  std::string GetNakamaId() const;
  Task<std::string> UploadCloudSave(RequestHandlePtr handle, std::string saveData, std::string previewData);
  Task<std::string> DownloadCloudSave(RequestHandlePtr handle);
  Task<std::vector<AccountUserData>> AccountFBSearch(RequestHandlePtr handle, std::string fbId);
  Task<AccountUserData> LinkFacebookAccount(RequestHandlePtr handle, std::string userId, std::string token);
  Task<> UnlinkFacebookAccount(RequestHandlePtr handle, std::string payload);
  Task<std::optional<std::vector<api::LiveEvent>>> GetActiveLiveEvents();
  void SetSegmentName(const std::string& segmentName);
  std::string authId;
  std::optional<std::vector<api::NamedValue>> experiments;
};

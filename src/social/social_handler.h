// The game's side of the server's social features: it checks the session on the game's behalf, keeps what the server
// says of the player, and owns the cloud save handler.
#pragma once

#include "engine/core/task.h"
#include "server/protocol/accounts.pb.h"
#include "server/protocol/storage.pb.h"
#include "server/request_handle.h"
#include "server/social_records.h"

class CloudSaveHandler;
class Main;
enum class ForceQuitPopupState : int32_t;

class SocialHandler {
 public:
  virtual ~SocialHandler() = default;
  void Init(const Ref<Main>& inMain);

  // --- The session
  // Pulls the social data after a successful check. Unless forced, it does nothing before the first sign-in.
  Task<> CheckAndInitializeSession(RequestHandlePtr handle, bool forceCheck);
  Task<> ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId);
  Task<> PullSocialData();
  void SuspendGame() {}

  bool IsInitialized() const;
  bool IsSocketValid() const;
  std::string GetNakamaId() const;
  std::string GetSatoriId() const;
  std::string GetTrackingId() const;

  // --- The account
  Task<AccountUserData> AccountGet(RequestHandlePtr handle);
  Task<> PullUserMetadata(RequestHandlePtr handle);
  // Empty under a failed handle. Throws MessageError for a text that cannot be read.
  gameServer::UserMetadata GetUserMetadataFrom(const RequestHandlePtr& handle, std::string_view metadata) const;
  // Empty until PullUserMetadata has succeeded.
  std::string GetNetworkCountryCode() const { return userMetadata.countryisocode(); }
  // Makes the games-service id the login from the next start on. An empty one unbinds it.
  void SavePlatformId(const std::string& platformServiceId) const;

  // True when the server has confirmed it.
  Task<bool> AccountDelete();
  // Signs out of the games service, and wipes the preferences.
  void LogoutPlatformServiceAndClearData() const;
  // Puts a fresh player in place, and asks for the game to be closed.
  Task<> ResetAndForceQuit(ForceQuitPopupState forceQuitPopupState) const;

  // --- Procedures and storage. A failure gives an empty result.
  Task<std::string> SocketRPC(std::string rpcId, std::string payload);
  Task<std::string> ClientRPC(std::string rpcId, std::string payload);
  virtual Task<std::optional<gameServer::StorageData>> StorageReadObject(RequestHandlePtr handle,
                                                                         std::string collection, std::string key);
  Task<std::vector<gameServer::StorageData>> StorageListObjects(std::string collection, std::string owner, int limit);

  std::shared_ptr<CloudSaveHandler> cloudSaveHandler;
  std::optional<AccountUserData> player;
  gameServer::UserMetadata userMetadata;
  bool isLoading = false;
  bool retrievingSocialData = false;

 private:
  template <class T>
  Task<T> WhileLoading(Task<T> operation);
  // The socket's handlers, the saved notifications and the leaderboard handler.
  void InitSocialFeatures(const Ref<Main>& inMain);
};

// The framework's layer over the social network's kit: it starts the kit, turns its login, invite, share and graph
// callbacks into tasks, remembers whom the player has invited, and passes on analytics events.
#pragma once

#include <map>

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "platform/sdk/social_network.h"

// The network ids of every friend the player has invited from this installation.
struct InvitedFriends {
  std::vector<std::string> to;
  FIELDS(to)
};

struct FBInviteResult {
  bool success = false;
  int32_t newInvitedCount = 0;
};

using OnFBInitComplete = std::function<void(bool isLoggedIn, std::string userId)>;

class FacebookManager {
 public:
  using GraphResult = SocialNetworkSdk::Result;
  using HttpMethod = SocialNetworkSdk::HttpMethod;

  // Early in the start, before the server. Renews the login's token once for each version of the game.
  void InitFacebookSDK(std::function<void()> onInitFinished);
  // Calls back at once with the kit's login state.
  void Init(OnFBInitComplete onFBInitComplete, std::vector<std::string> permissions);
  Task<bool> Login();
  void Logout();
  // Offers the friends who do not play yet. The invited ones are remembered.
  Task<FBInviteResult> InviteAppRequest(std::string inviteMsg, std::string senderId);
  Task<bool> Share(std::string contentUrl, std::string photoUrl, std::string shareTitle,
                   std::string contentDescription);
  Task<GraphResult> API(std::string apiQuery, HttpMethod method = HttpMethod::GET);
  bool IsLoggedIn() const;
  std::string GetUserId() const;
  std::string GetAccessToken() const;
  void SetAdvertiserTrackingEnabled(bool authorized);
  void LogAppEvent(const std::string& eventName, std::optional<float> val,
                   const std::vector<std::pair<std::string, std::string>>& parameters);
  void LogPurchase(const std::string& productID, double price, const std::string& currency);
  // Adds the new ids, once each, and counts them.
  int32_t GetNewInvitedFriendsCount(const InvitedFriends& newInvitedFriends);
  static bool CheckNewInvitedUsers(const InvitedFriends& check) { return !check.to.empty(); }

  std::vector<std::string> loginPermissions;
  InvitedFriends invitedFriends;
  bool processingFB = false;  // The kit's own sheet is up, so the game must not pause behind it.
  bool initialized = false;
  std::string invitedFriendsKey = "invitedFriends";
  std::string loginFBVersionKey = "loginFBVersion";

 private:
  static bool Succeeded(const GraphResult& result);
};

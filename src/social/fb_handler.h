// The game's side of the social network: the login that links the network account to the game-server account and
// hands it to the cloud save, the player's network profile and picture, the friends who play, the referral of the
// friend whose invite brought the player, invites and sharing.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"

struct FBInviteResult;
class GameSupport;
class Main;

// The player's profile on the network.
struct FBProfile {
  std::string userID, firstName, lastName, email;
  FIELDS(userID, firstName, lastName, email)
};

struct FBInviteDataDetail {
  std::string id, name;
  FIELDS(id, name)
};

struct FBInviteApplicationDetail {
  std::string category, link, name, id;
  FIELDS(category, link, name, id)
};

// An app request the player received; its data is the game-server id of the friend who sent it.
struct FBInviteData {
  FBInviteApplicationDetail application;
  FBInviteDataDetail from, to;
  std::string message, created_time, id, data;
  FIELDS(application, from, to, message, created_time, id, data)
  DateTime createdTimeParsed;  // Not in the answer.
};

struct FBInviteDataWrapper {
  std::vector<FBInviteData> data;
  FIELDS(data)
};

struct FBPage {
  std::string name, id;
  FIELDS(name, id)
};

struct FBPageWrapper {
  std::vector<FBPage> data;
  FIELDS(data)
};

struct FBFriendListWrapper {
  std::vector<FBInviteDataDetail> data;
  FIELDS(data)
};

class FBHandler {
 public:
  void Init(Ref<Main> inMain);
  void Login();
  // Ends once the player is in, or has declined.
  Task<> LoginAsync();
  void Logout();
  void InviteFriends();
  // Ends with the player's answer to the network's invite sheet.
  Task<FBInviteResult> InviteFriendsAsync();
  void Share(std::string url);
  Task<> GetProfile();
  // The network ids of the player's friends who play; empty on any failure.
  Task<std::vector<std::string>> GetFriends();
  Task<> GetLikeFBPage();
  // Stores that user's picture as the player's own, under the player's own id.
  Task<> GetProfilePictureFor(std::string userId);
  void GetFriendsProfilePicture();
  void ResetFBPermission();
  bool IsLoggedIn() const;
  bool IsProcessingFB() const;
  std::string GetUserFullName() const { return profile.firstName + " " + profile.lastName; }
  void OnInitComplete(bool isLoggedIn, std::string userId);
  void ProcessLogin(std::string userId, bool trackLogin);
  void ShowNotLoggedInAlert() {}

  FBProfile profile;

 private:
  // No internet: the popup says so and nothing is asked. Not logged in: nothing is asked, silently.
  static bool CanAsk(bool needsLogin = true);
  Task<> ProcessLoginAsync(std::string userId);
  Task<> CreditReferral();

  Ref<Main> main;
  GameSupport* gameSupport = nullptr;
};

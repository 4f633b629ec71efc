// The game's side of the social network.
#pragma once

#include "engine/core/task.h"

class Main;

class FBHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
  bool IsLoggedIn() const {
    NOT_BUILT();
    return false;
  }
  // The network ids of the player's friends who play.
  Task<std::vector<std::string>> GetFriends() {
    NOT_BUILT();
    co_return {};
  }
  std::string GetUserFullName() const {
    NOT_BUILT();
    return {};
  }
  // The signed-in player's profile on the social network.
  struct Profile {
    std::string userID, email;
  } profile;

  // Only the debug menu calls these.
  void Login() { NOT_BUILT(); }
  void Logout() { NOT_BUILT(); }
  void InviteFriends() { NOT_BUILT(); }
  void Share(const std::string& url) { NOT_BUILT(); }
  Task<void> GetLikeFBPage() {
    NOT_BUILT();
    co_return;
  }
  Task<void> GetProfilePictureFor(std::string userId) {
    NOT_BUILT();
    co_return;
  }
  void ResetFBPermission() { NOT_BUILT(); }
};

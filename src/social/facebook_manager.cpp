/*
 * Turns the kit's callbacks into awaitable tasks: a request creates a TaskSource, lets the
 * callback fill it and awaits its task. Login, invite and share raise processingFB for as long as
 * they wait, while plain graph calls leave it alone. The list of invited friends is loaded from
 * the preferences by Init, grown in memory by an invite and then written back. Init also stores
 * the permissions that Login asks for, so it has to come before Login.
 */
#include "social/facebook_manager.h"

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/storage/preferences.h"

namespace {
constexpr const char* kNonUsersFilter = "app_non_users";
}  // namespace

// A closed dialog may report no error, so cancellation is tested on its own, and an answer without
// a body counts as a failure too.
bool FacebookManager::Succeeded(const GraphResult& result) {
  return !result.rawResult.empty() && !result.cancelled && result.error.empty();
}

void FacebookManager::InitFacebookSDK(std::function<void()> onInitFinished) {
  // Copied so that the callbacks below capture a string of their own and do not depend on this
  // object when the kit answers.
  const std::string versionKey = loginFBVersionKey;
  SocialNetworkSdk::Init(
      [onInitFinished, versionKey] {
        SocialNetworkSdk::ActivateApp();
        SocialNetworkSdk::SetAutoLogAppEventsEnabled(false);
        // True only for a player who is logged in and whose recorded version differs from the
        // running one, as after an update. Otherwise the start goes on at once.
        const bool renew =
            SocialNetworkSdk::IsLoggedIn() && Preferences::GetString(versionKey) != Application::kVersion;
        if (!renew) {
          if (onInitFinished) onInitFinished();
          return;
        }
        // The answer is not looked at: the version is recorded and the start goes on either way,
        // so a refused renewal cannot hold up the game.
        SocialNetworkSdk::RefreshCurrentAccessToken([onInitFinished, versionKey](const GraphResult&) {
          Preferences::SetString(versionKey, Application::kVersion);
          if (onInitFinished) onInitFinished();
        });
      },
      [](bool) {});
}

void FacebookManager::Init(OnFBInitComplete onFBInitComplete, std::vector<std::string> permissions) {
  invitedFriendsKey = "invitedFriends";
  loginFBVersionKey = "loginFBVersion";
  const std::string saved = Preferences::GetString(invitedFriendsKey);
  // Nothing saved, an empty object and text that does not parse all lead to an empty list.
  invitedFriends =
      saved.empty() || saved == "{}" ? InvitedFriends() : FromJson<InvitedFriends>(saved).value_or(InvitedFriends());
  loginPermissions = std::move(permissions);
  initialized = true;
  if (onFBInitComplete) onFBInitComplete(SocialNetworkSdk::IsLoggedIn(), GetUserId());
}

Task<bool> FacebookManager::Login() {
  // Returns before processingFB is raised, so the flag cannot stay up for a login that never
  // began.
  if (!SocialNetworkSdk::IsInitialized()) co_return false;
  processingFB = true;
  TaskSource<bool> answered;
  SocialNetworkSdk::LogInWithReadPermissions(
      loginPermissions, [answered](const GraphResult& result) { answered.Set(Succeeded(result)); });
  const bool success = co_await answered.GetTask();
  // A fresh login brings a fresh token, so recording the version here spares the next start a
  // renewal.
  if (success) Preferences::SetString(loginFBVersionKey, Application::kVersion);
  processingFB = false;
  co_return success;
}

void FacebookManager::Logout() {
  if (SocialNetworkSdk::IsInitialized() && SocialNetworkSdk::IsLoggedIn()) SocialNetworkSdk::LogOut();
}

Task<FBInviteResult> FacebookManager::InviteAppRequest(std::string inviteMsg, std::string senderId) {
  processingFB = true;
  TaskSource<GraphResult> answered;
  SocialNetworkSdk::AppRequest(inviteMsg, {kNonUsersFilter}, senderId,
                               [answered](const GraphResult& result) { answered.Set(result); });
  const GraphResult result = co_await answered.GetTask();
  FBInviteResult outcome;
  const auto to = result.resultDictionary.find("to");
  if (Succeeded(result) && to != result.resultDictionary.end()) {
    // An empty list still splits into one empty id, which counts as an invite that reached nobody new.
    const InvitedFriends invited{Split(to->second, ',')};
    outcome.success = CheckNewInvitedUsers(invited);
    if (outcome.success) {
      // This call also adds the new ids to invitedFriends, so it must run before the list is saved
      // on the next line. If every friend was already known, the result is still a success, with a
      // count of 0.
      outcome.newInvitedCount = GetNewInvitedFriendsCount(invited);
      Preferences::SetString(invitedFriendsKey, ToJson(invitedFriends));
    }
  }
  processingFB = false;
  co_return outcome;
}

Task<bool> FacebookManager::Share(std::string contentUrl, std::string photoUrl, std::string shareTitle,
                                  std::string contentDescription) {
  processingFB = true;
  TaskSource<GraphResult> answered;
  SocialNetworkSdk::FeedShare(contentUrl, [answered](const GraphResult& result) { answered.Set(result); });
  const GraphResult result = co_await answered.GetTask();
  processingFB = false;
  co_return Succeeded(result) && result.postId.empty();
}

Task<FacebookManager::GraphResult> FacebookManager::API(std::string apiQuery, HttpMethod method) {
  TaskSource<GraphResult> answered;
  SocialNetworkSdk::API(apiQuery, method, [answered](const GraphResult& result) { answered.Set(result); });
  co_return co_await answered.GetTask();
}

bool FacebookManager::IsLoggedIn() const { return SocialNetworkSdk::IsInitialized() && SocialNetworkSdk::IsLoggedIn(); }

// Gives an empty string when the kit is not started, nobody is logged in or there is no current
// token.
std::string FacebookManager::GetUserId() const {
  const auto token = IsLoggedIn() ? SocialNetworkSdk::CurrentAccessToken() : std::nullopt;
  return token ? token->userId : "";
}

std::string FacebookManager::GetAccessToken() const {
  const auto token = IsLoggedIn() ? SocialNetworkSdk::CurrentAccessToken() : std::nullopt;
  return token ? token->tokenString : "";
}

void FacebookManager::SetAdvertiserTrackingEnabled(bool authorized) {
  SocialNetworkSdk::SetAdvertiserTrackingEnabled(authorized);
}

void FacebookManager::LogAppEvent(const std::string& eventName, std::optional<float> val,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) {
  SocialNetworkSdk::LogAppEvent(eventName, val, {parameters.begin(), parameters.end()});
}

void FacebookManager::LogPurchase(const std::string& productID, double price, const std::string& currency) {
  if (!SocialNetworkSdk::IsInitialized()) return;
  const std::map<std::string, std::string> parameters{{"fb_currency", currency},
                                                      {"fb_content_id", productID},
                                                      {"fb_content_type", "IAP"},
                                                      {"price", fmt::format("{}", price)}};
  // The kit takes the amount as a float, while the "price" parameter keeps the text of the double,
  // such as "4.99".
  SocialNetworkSdk::LogPurchase(static_cast<float>(price), currency, parameters);
  // A second event named after the product, with the value 1, lets purchases be counted for each
  // product.
  SocialNetworkSdk::LogAppEvent(productID, 1.0F, parameters);
}

int32_t FacebookManager::GetNewInvitedFriendsCount(const InvitedFriends& newInvitedFriends) {
  int32_t added = 0;
  for (const std::string& id : newInvitedFriends.to) {
    // Ids are added during the loop, so this test also catches a repeat within the same list. With
    // 5 remembered and 5, 7, 7 coming in, only the first 7 is added and the result is 1.
    if (id.empty() || std::ranges::count(invitedFriends.to, id)) continue;
    invitedFriends.to.push_back(id);
    ++added;
  }
  return added;
}

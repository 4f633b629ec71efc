/*
 * Reads, searches and links player accounts and turns the server's users into AccountUserData.
 * Direct requests go through Ask, which fails the handle and gives nothing on a refusal, while
 * procedures run over the socket with a JSON payload. The searches all end in FindUsers, and
 * linking ends in a search too. An empty result can mean a failure or no match, so the handle has
 * to be checked to tell them apart.
 */
#include "server/protocol/accounts.pb.h"
#include "server/social_calls.h"

Task<AccountUserData> SocialManager::AccountGet(RequestHandlePtr handle) {
  const auto account = co_await Ask(handle, api::GetAccount{});
  co_return account ? NkBridge::NewAccountUserDataFrom(account->user, gameServer::SELF) : AccountUserData{};
}

Task<SocialManager::Accounts> SocialManager::AccountGetMany(RequestHandlePtr handle, Texts userIds) {
  gameServer::RequestGetAccounts request;
  request.mutable_userids()->Add(userIds.begin(), userIds.end());
  const std::string answer = co_await SocketRPC(handle, "get_accounts", MessageToJson(request));

  Accounts accounts;
  // The answer is parsed only after a success, since a failed call brings no list of accounts.
  if (!handle->Succeeded()) co_return accounts;
  for (const api::Account& account : wire::Parse<std::vector<api::Account>>(answer)) {
    // Marked NONE even for a friend, as this call does not look the friendship up; FriendsList
    // fills in the real state.
    accounts.push_back(NkBridge::NewAccountUserDataFrom(account.user, gameServer::NONE));
  }
  co_return accounts;
}

Task<> SocialManager::AccountUpdate(RequestHandlePtr handle, std::string payload) {
  co_await SocketRPC(handle, "update_account", payload);
}

Task<SocialManager::Accounts> SocialManager::FindUsers(RequestHandlePtr handle, api::GetUsers call) {
  Accounts accounts;
  if (const auto reply = co_await Ask(handle, call)) {
    for (const api::User& user : reply->users)
      accounts.push_back(NkBridge::NewAccountUserDataFrom(user, gameServer::NONE));
  }
  co_return accounts;
}

Task<SocialManager::Accounts> SocialManager::AccountSearch(RequestHandlePtr handle, std::string username) {
  return FindUsers(handle, {.usernames = {username}});
}

Task<SocialManager::Accounts> SocialManager::AccountFBSearch(RequestHandlePtr handle, std::string fbId) {
  // The explicit Texts picks the overload for lists; a bare fbId would call this same method again
  // without end.
  return AccountFBSearch(handle, Texts{fbId});
}

Task<SocialManager::Accounts> SocialManager::AccountFBSearch(RequestHandlePtr handle, Texts fbIds) {
  return FindUsers(handle, {.facebookIds = fbIds});
}

// Here userId is the Facebook id, which the search at the end takes.
Task<AccountUserData> SocialManager::LinkFacebookAccount(RequestHandlePtr handle, std::string userId,
                                                         std::string token) {
  if (handle->Failed()) co_return {};
  try {
    // Sent without Ask, which would reduce a conflict to a plain failure and lose the code set
    // below.
    co_await nakamaClient->Send(nakamaSession, api::LinkFacebook{.token = token, .importFriends = true});
  } catch (const ApiError& error) {
    handle->code = error.status == HttpStatus::kConflict ? SocialStatusCode::Account_FacebookAlreadyLinked
                                                         : SocialStatusCode::Error;
  } catch (const ConnectionError&) {
    // Without a session, or with the server out of reach, the link is refused like any other: thrown on, it would end
    // the login that awaits it half-way, with the player logged in to the network but not known to the game.
    handle->Fail();
  }
  // A conflict passes this check, so the search for the holder is called for an id that was
  // already linked as well as for a new link.
  if (!handle->Succeeded() && handle->code != SocialStatusCode::Account_FacebookAlreadyLinked) co_return {};

  const Accounts holders = co_await AccountFBSearch(handle, userId);
  co_return holders.empty() ? AccountUserData{} : holders.front();
}

Task<> SocialManager::UnlinkFacebookAccount(RequestHandlePtr handle, std::string payload) {
  co_await SocketRPC(handle, "unlink_facebook", payload);
}

Task<std::string> SocialManager::GetPlayerProfile(RequestHandlePtr handle, std::string payload) {
  return SocketRPC(handle, "get_player_profile", payload);
}

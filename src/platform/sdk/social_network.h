// The desktop's stand-in for the social network's kit. It behaves to the game as the phone's kit does: its login
// opens a sheet to accept or cancel, a player has a profile, friends and a picture, and invites become app requests
// that wait for the invited friend's next login. The network itself lives in the data folder, and goes wherever
// the player's data goes. The setting "socialNetwork.user" names the player on it (by default this computer's user),
// and "socialNetwork.friends" their friends, comma-separated.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace SocialNetworkSdk {

// Every answer of the kit: its raw text, whether the player cancelled, an error text, and its values.
struct Result {
  std::string rawResult;
  bool cancelled = false;
  std::string error;
  std::map<std::string, std::string> resultDictionary;
  std::string postId;             // Of a share.
  std::optional<Bitmap> texture;  // Of a picture query.
};

using Callback = std::function<void(const Result&)>;
enum class HttpMethod { GET, POST, DELETE };

struct AccessToken {
  std::string userId;
  std::string tokenString;
};

// Opens the network's file in the data folder, as the start does with the other stores there; it is otherwise opened
// when first asked for. Throws DatabaseError when it cannot be opened.
void OpenStorage();
void CloseStorage();

void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
bool IsInitialized();
bool IsLoggedIn();
void ActivateApp();
void SetAutoLogAppEventsEnabled(bool enabled);
void SetAdvertiserTrackingEnabled(bool enabled);
// Absent while logged out.
std::optional<AccessToken> CurrentAccessToken();
void RefreshCurrentAccessToken(Callback callback);
void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback);
void LogOut();
// Offers the player's friends who match the filters; "to" of the answer lists those invited.
void AppRequest(const std::string& message, const std::vector<std::string>& filters, const std::string& data,
                Callback callback);
void FeedShare(const std::string& link, Callback callback);
// A query of the network's graph, answered as the network would.
void API(const std::string& query, HttpMethod method, Callback callback);
void LogAppEvent(const std::string& name, std::optional<float> value,
                 const std::map<std::string, std::string>& parameters);
void LogPurchase(float price, const std::string& currency, const std::map<std::string, std::string>& parameters);

// For tests and the driver: the sheet that waits for the player, if any, and the player's answer to it.
bool IsSheetShowing();
void AnswerSheet(bool accept);
// What this user is on the network.
std::string UserId();

}  // namespace SocialNetworkSdk

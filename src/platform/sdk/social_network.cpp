/*
 * Plays a social network out of a key-value store, in which a user's name leads to a secret, the
 * secret to an id, and the id to a login, app requests and a mark of having used the app. Calls
 * that need the player's consent open a sheet and leave a function in the kit's state; AnswerSheet
 * takes it out and runs it with the choice. Graph queries need no sheet, but a connection and a
 * login. Results reach the caller's callback through Later. Init must have run before a stored
 * login counts.
 */
#include "platform/sdk/social_network.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/connection/secrets.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/storage/key_value_store.h"
#include "platform/web/network.h"

namespace SocialNetworkSdk {
namespace {

// Followed by a user's id. The value is the access token, and the key's mere presence means logged
// in.
constexpr const char* kLoggedInKey = "socialNetwork/loggedIn/";
constexpr const char* kRequestsKey = "socialNetwork/requests/";
// Followed by a user's id. Logging in writes it and logging out leaves it, so it tells who has
// ever used the app.
constexpr const char* kAppUsersKey = "socialNetwork/appUsers/";
// Followed by the user's name and not the id, since the id can only be worked out from the secret
// kept here.
constexpr const char* kSecretsKey = "socialNetwork/secret/";
constexpr const char* kNoConnection = "The network cannot be reached";
constexpr int kPictureSide = 125;

// What the player sees of the kit on a phone: its login, invite and share sheets.
class SocialNetworkSheet : public Component {
 public:
  Ref<Text> title;
  Ref<Text> message;
  Ref<Button> acceptButton, cancelButton;
  FIELDS(title, message, acceptButton, cancelButton)
};
REGISTER_CLASS(SocialNetworkSheet, Component);

struct KitState {
  std::shared_ptr<KeyValueStore> network;
  bool initialized = false;
  Ref<SocialNetworkSheet> sheet;
  // Runs once with the player's choice; empty while no sheet waits for one.
  std::function<void(bool)> answer;
  int nextRequest = 0;
};

KitState kit;
const ResetHook kReset = ResetHook::For(kit);

constexpr std::string_view kNetworkFile = "social_network.db";

// The network lives in the data folder, beside the local server's database, and goes wherever the player's data goes.
// Older games kept it beside the data folder, which for a relative folder was wherever the game was started from, so
// such a file is taken in.
void OpenNetwork() {
  const std::filesystem::path data = Platform::DataFolder();
  const std::filesystem::path file = data / kNetworkFile;
  // For a data folder /games/data this is /games/social_network.db. For a plain relative folder
  // the parent path is empty, which leaves the bare file name in the working folder.
  const std::filesystem::path older = data.parent_path() / kNetworkFile;
  std::error_code ignored;
  // A file already in the data folder wins, so an older one is never moved over it.
  if (data != Platform::UserDataFolder() && !std::filesystem::exists(file, ignored) &&
      std::filesystem::exists(older, ignored)) {
    std::filesystem::create_directories(data, ignored);
    // With the database's journal, should the last game have stopped without closing it.
    for (const std::string_view suffix : {"-wal", "-shm", ""}) {
      std::error_code failed;
      const auto from = fmt::format("{}{}", older.string(), suffix);
      // A journal file may well be absent. The database itself moves last: should the game stop
      // before that, it is still at the old place, and the next opening takes the move up again.
      if (!std::filesystem::exists(from, failed)) continue;
      std::filesystem::rename(from, fmt::format("{}{}", file.string(), suffix), failed);
      if (failed) Log::Warning("The social network's file {} could not be moved: {}", from, failed.message());
    }
  }
  kit.network = std::make_shared<KeyValueStore>(file);
}

// Opens the network on first use, and again when something is asked of it after CloseStorage.
KeyValueStore& Store() {
  if (!kit.network) OpenNetwork();
  return *kit.network;
}

std::string SettingOr(std::string_view path, std::string fallback) {
  std::string value = Settings::Text(path);
  return value.empty() ? fallback : value;
}

std::string AppId() { return Settings::Text("app.facebookAppId"); }
std::string FirstName() { return SettingOr("socialNetwork.firstName", "Sam"); }
std::string LastName() { return SettingOr("socialNetwork.lastName", "Rivers"); }

// The store knows a user by this name, so another value of the setting plays another user, with a
// separate id, login and requests.
std::string UserName() { return SettingOr("socialNetwork.user", Device::UserIdentifier()); }

// A user's secret is made the first time the network hears of them; their id follows from it, as the server works it
// out from a token.
std::string SecretOf(const std::string& name) {
  const std::string key = kSecretsKey + name;
  if (std::optional<std::string> secret = Store().Get(key)) return *secret;
  const std::string secret = NewSecret();
  Store().Set(key, secret);
  return secret;
}

// Makes a user of a name that the network has not heard of, and so may write to the store.
// KnownIdOf is for questions that must not.
std::string IdOf(const std::string& name) { return SocialUserIdOf(SecretOf(name)); }

// Asking whether someone is logged in makes nobody.
std::optional<std::string> KnownIdOf(const std::string& name) {
  const std::optional<std::string> secret = Store().Get(kSecretsKey + name);
  return secret ? std::optional(SocialUserIdOf(*secret)) : std::nullopt;
}

// The names of the player's friends.
std::vector<std::string> Friends() {
  std::vector<std::string> friends;
  // Blank pieces are dropped and spaces trimmed: "Ann, ,Bo" gives Ann and Bo.
  for (const std::string& name : Split(Settings::Text("socialNetwork.friends"), ',')) {
    if (!Trim(name).empty()) friends.push_back(std::string(Trim(name)));
  }
  return friends;
}

// A name without a secret cannot have logged in, so it is answered false without being given one.
bool UsesTheApp(const std::string& name) {
  const std::optional<std::string> id = KnownIdOf(name);
  return id && Store().Get(kAppUsersKey + *id).has_value();
}

// Nothing saved, text that does not parse and JSON that is not an array all read as an empty list,
// so callers may append and iterate without checks.
Json RequestsOf(const std::string& userId) {
  const std::optional<std::string> saved = Store().Get(kRequestsKey + userId);
  if (!saved) return Json::Array();
  std::optional<Json> parsed = Json::Parse(*saved);
  return parsed && parsed->IsArray() ? *parsed : Json::Array();
}

Result Answer(Json body) { return {.rawResult = body.Dump()}; }
Result Failure(std::string error) { return {.error = std::move(error)}; }

// Answers come on a later frame, as a phone's do.
void Later(Callback callback, Result result) {
  // Both are moved into the posted function, because the caller's own are gone by the time it
  // runs. An empty callback drops the answer.
  Post([callback = std::move(callback), result = std::move(result)] {
    if (callback) callback(result);
  });
}

void CloseSheet() {
  if (kit.sheet) Destroy(kit.sheet->Owner());
  kit.sheet = nullptr;
}

void OpenSheet(const char* titleKey, const std::string& text, std::function<void(bool)> answer) {
  CloseSheet();
  // Stored before the prefab is looked up, since the way out without a sheet also goes through
  // AnswerSheet, which runs what is stored here.
  kit.answer = std::move(answer);
  const auto prefab = Content::Find<SceneObject>("SocialNetworkSheet");
  if (!prefab) {
    Log::Warning("The social network has no sheet to show");
    // Nobody could press a button, so the request ends as if the player had cancelled and its
    // callback still hears of it.
    return AnswerSheet(false);
  }
  kit.sheet = Clone(prefab)->GetComponent<SocialNetworkSheet>();
  kit.sheet->title->SetCopyKey(titleKey);
  // The login says in words what the game will see of the player.
  text.empty() ? kit.sheet->message->SetCopyKey("SocialNetwork_Login_Desc") : kit.sheet->message->SetText(text);
  kit.sheet->acceptButton->onClick.Add(kit.sheet.Get(), [] { AnswerSheet(true); });
  kit.sheet->cancelButton->onClick.Add(kit.sheet.Get(), [] { AnswerSheet(false); });
}

// The player's own face: a soft disc in a colour of their id.
Bitmap PictureOf(const std::string& userId) {
  const uint32_t hue = static_cast<uint32_t>(std::hash<std::string>()(userId));
  // Each channel adds seven bits of the hash to 0x60, so it lies between 0x60 and 0xDF: the disc
  // is never near black, nor as white as the ground behind it.
  const uint32_t colour =
      0xFF000000 | (0x60 + (hue & 0x7F)) << 16 | (0x60 + (hue >> 8 & 0x7F)) << 8 | (0x60 + (hue >> 16 & 0x7F));
  Bitmap picture(kPictureSide, kPictureSide, 0xFFFFFFFF);
  const float centre = kPictureSide / 2.0F;
  for (int y = 0; y < kPictureSide; ++y) {
    for (int x = 0; x < kPictureSide; ++x) {
      const float dx = x - centre, dy = y - centre;
      // The centre is 62.5, so the limit is 3906.25 * 0.9, about 3515.6, a radius of some 59.3
      // pixels. The disc stops short of the edges and the corners stay white.
      if (dx * dx + dy * dy < centre * centre * 0.9F) picture.At(x, y) = colour;
    }
  }
  return picture;
}

Result Me(const std::string& query) {
  Json body = Json::Map();
  body.Set("id", UserId());
  body.Set("first_name", FirstName());
  body.Set("last_name", LastName());
  if (const std::string email = Settings::Text("socialNetwork.email"); !email.empty()) body.Set("email", email);
  return Answer(std::move(body));
}

Result FriendsWhoPlay() {
  Json data = Json::Array();
  for (const std::string& name : Friends()) {
    // UsesTheApp has found the friend's secret by then, so IdOf makes no new user here.
    if (UsesTheApp(name)) data.Append(Json::Map({{"id", IdOf(name)}, {"name", name}}));
  }
  Json body = Json::Map();
  body.Set("data", std::move(data));
  return Answer(std::move(body));
}

// Reading leaves the requests in the store; they go one by one as the game deletes them by id.
Result AppRequests() {
  Json body = Json::Map();
  body.Set("data", RequestsOf(UserId()));
  return Answer(std::move(body));
}

// Searches the player's own requests alone. An id that is not among them leaves the list as it was
// and is still answered as a success.
Result DeleteRequest(const std::string& requestId) {
  const Json requests = RequestsOf(UserId());
  Json kept = Json::Array();
  for (const Json& request : requests.AsItems()) {
    if (request["id"].AsString() != requestId) kept.Append(request);
  }
  Store().Set(kRequestsKey + UserId(), kept.Dump());
  return Answer(Json::Map());
}

Result Query(const std::string& rawQuery, HttpMethod method) {
  const std::string query = rawQuery.starts_with('/') ? rawQuery.substr(1) : rawQuery;
  // Only the path chooses the answer: "/me/friends?limit=5" becomes "me/friends". Without a
  // question mark find gives npos, and substr keeps the whole text.
  const std::string path = query.substr(0, query.find('?'));
  if (method == HttpMethod::DELETE) {
    if (path == "me/permissions") {
      LogOut();
      return Answer(Json::Map());
    }
    // Any other path of a deletion is taken whole as the id of an app request.
    return DeleteRequest(path);
  }
  if (path == "me") return Me(query);
  if (path == "me/friends") return FriendsWhoPlay();
  if (path == "me/apprequests") return AppRequests();
  if (path.starts_with("me/likes")) {
    return Answer(Json::Map({{"data", Json::Array()}}));
  }
  if (path.ends_with("/picture")) {
    Result result = Answer(Json::Map());
    // What stands before the first slash is the user: "42/picture" draws the face of user 42.
    result.texture = PictureOf(path.substr(0, path.find('/')));
    return result;
  }
  return Failure("Unknown query " + path);
}

// Ids such as those of the phone's kit, unique on this computer.
std::string NewRequestId() { return fmt::format("{}_{}_{}", UserId(), WallClock::Now().ticks, kit.nextRequest++); }

void Invite(const std::string& message, const std::string& data, const Callback& callback) {
  std::vector<std::string> invited;
  for (const std::string& name : Friends()) {
    if (UsesTheApp(name)) continue;
    // Gives the friend a secret if they have none, so the request waits under the very id they
    // will have at their first login.
    const std::string friendId = IdOf(name);
    // Read and written back whole, so a further invite adds to the requests that still wait.
    Json requests = RequestsOf(friendId);
    requests.Append(Json::Map({
        {"id", NewRequestId()},
        {"message", message},
        {"data", data},
        {"created_time", WallClock::Now().ToIso()},
        {"application", Json::Map({{"id", AppId()}, {"name", "Talvenia Spa"}})},
        {"from", Json::Map({{"id", UserId()}, {"name", FirstName() + " " + LastName()}})},
        {"to", Json::Map({{"id", friendId}, {"name", name}})},
    }));
    Store().Set(kRequestsKey + friendId, requests.Dump());
    invited.push_back(friendId);
  }
  Result result = Answer(Json::Map());
  // Ids 11 and 22 give "11,22". When every friend uses the app already, or there are none, the
  // value is empty and the answer still a success.
  result.resultDictionary["to"] = Join(invited, ",");
  Later(callback, std::move(result));
}

}  // namespace

void OpenStorage() { OpenNetwork(); }

void CloseStorage() { kit.network.reset(); }

// Makes the user's secret when they are new, so even asking while logged out may write to the
// store.
std::string UserId() { return IdOf(UserName()); }

void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
  // Set at once, so IsInitialized is already true while the callback waits for its turn.
  kit.initialized = true;
  Post([done = std::move(onInitComplete)] {
    if (done) done();
  });
}

bool IsInitialized() { return kit.initialized; }

// The login is in the store and outlives the process, but it does not count until Init has run.
bool IsLoggedIn() {
  if (!kit.initialized) return false;
  const std::optional<std::string> id = KnownIdOf(UserName());
  return id && Store().Get(kLoggedInKey + *id).has_value();
}

void ActivateApp() {}
void SetAutoLogAppEventsEnabled(bool enabled) {}
void SetAdvertiserTrackingEnabled(bool enabled) {}

std::optional<AccessToken> CurrentAccessToken() {
  if (!IsLoggedIn()) return std::nullopt;
  // The token can be dereferenced because IsLoggedIn has just found this same key.
  return AccessToken{UserId(), *Store().Get(kLoggedInKey + UserId())};
}

void RefreshCurrentAccessToken(Callback callback) {
  if (!Network::IsAvailable()) return Later(std::move(callback), Failure(kNoConnection));
  Later(std::move(callback), Answer(Json::Map()));
}

void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
  OpenSheet("SocialNetwork_Login_Title", "", [callback](bool accepted) {
    if (!accepted) return Later(callback, {.cancelled = true});
    // Asked only after the player accepts, so a login without a connection shows its sheet first
    // and then fails.
    if (!Network::IsAvailable()) return Later(callback, Failure(kNoConnection));
    // The secret, from which the id follows, leads the token; the time makes the tokens of
    // separate logins differ.
    const std::string token = fmt::format("{}:{}", SecretOf(UserName()), WallClock::Now().ticks);
    Store().Set(kLoggedInKey + UserId(), token);
    Store().Set(kAppUsersKey + UserId(), "1");
    Later(callback, Answer(Json::Map({{"access_token", token}, {"user_id", UserId()}})));
  });
}

// Only the login goes. The secret, the requests and the mark of having used the app stay, so the
// next login is the same user again.
void LogOut() { Store().Erase(kLoggedInKey + UserId()); }

void AppRequest(const std::string& message, const std::vector<std::string>& filters, const std::string& data,
                Callback callback) {
  // The message and data are copied into the answer, which may run many frames after this call has
  // returned.
  OpenSheet("SocialNetwork_Invite_Title", message, [message, data, callback](bool accepted) {
    if (!accepted) return Later(callback, {.cancelled = true});
    if (!Network::IsAvailable()) return Later(callback, Failure(kNoConnection));
    Invite(message, data, callback);
  });
}

void FeedShare(const std::string& link, Callback callback) {
  OpenSheet("SocialNetwork_Share_Title", link, [callback](bool accepted) {
    if (!accepted) return Later(callback, {.cancelled = true});
    if (!Network::IsAvailable()) return Later(callback, Failure(kNoConnection));
    Later(callback, Answer(Json::Map()));
  });
}

void API(const std::string& query, HttpMethod method, Callback callback) {
  if (!Network::IsAvailable()) return Later(std::move(callback), Failure(kNoConnection));
  if (!IsLoggedIn()) return Later(std::move(callback), Failure("Not logged in"));
  // The query runs now and only its answer waits, so a deletion or a logout has taken effect when
  // API returns.
  Later(std::move(callback), Query(query, method));
}

void LogAppEvent(const std::string& name, std::optional<float> value, const std::map<std::string, std::string>&) {}
void LogPurchase(float price, const std::string& currency, const std::map<std::string, std::string>&) {}

bool IsSheetShowing() { return static_cast<bool>(kit.sheet); }

void AnswerSheet(bool accept) {
  CloseSheet();
  // Taken out before it runs, so that an answer may open another sheet and store its own function,
  // and a second call finds nothing to run.
  if (auto answer = std::exchange(kit.answer, nullptr)) answer(accept);
}

}  // namespace SocialNetworkSdk

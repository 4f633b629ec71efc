/*
 * Brings the player's network account into the game by two routes: Init picks up a login that
 * still stands, and LoginAsync asks for a new one. Both hand the account to the cloud save and
 * then load the profile, the picture and the page like through ProcessLogin. Requests that need an
 * account go through CanAsk first, and most failures end the step quietly. The methods that are
 * not tasks start their work detached, so their callers learn nothing of how it ends.
 */
#include "social/fb_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "data/save/cloud_save_handler.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/image_codec.h"
#include "platform/platform.h"
#include "platform/storage/atomic_file.h"
#include "server/server_util.h"
#include "server/social_manager.h"
#include "social/facebook_manager.h"
#include "social/social_handler.h"
#include "ui/hub/ui_manager.h"

namespace {

constexpr const char* kPictureSize = "125";
const std::vector<std::string> kReadPermissions{"public_profile", "email"};

FacebookManager& Network() { return *Zoq::Facebook(); }

// The id names a file, so only the network's own kind of id, all digits, may.
bool IsNetworkId(std::string_view id) {
  // The test for emptiness is needed because all_of is true for an empty range. Digits alone also
  // keep separators and dots out of the file name.
  return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

// Gives nullopt when the body does not parse as the record, so callers must test it before use.
template <class Record>
std::optional<Record> Read(const FacebookManager::GraphResult& answer) {
  return FromJson<Record>(answer.rawResult);
}

}  // namespace

void FBHandler::Init(Ref<Main> inMain) {
  // Must be set before Network().Init, which calls back at once: OnInitComplete passes main on to
  // the cloud save.
  main = std::move(inMain);
  gameSupport = G::gameSupport.get();
  profile = FBProfile();
  Network().Init([this](bool isLoggedIn, std::string userId) { OnInitComplete(isLoggedIn, std::move(userId)); },
                 kReadPermissions);
}

// Offline is tested first, so a player who is both offline and logged out sees the popup. Pass
// false only where the login itself is about to start.
bool FBHandler::CanAsk(bool needsLogin) {
  if (!G::internetAvailable) {
    G::ui->QueuePopup(PopupState::NoInternet);
    return false;
  }
  return !needsLogin || Network().IsLoggedIn();
}

bool FBHandler::IsLoggedIn() const { return Network().IsLoggedIn(); }
bool FBHandler::IsProcessingFB() const { return Network().processingFB; }

void FBHandler::OnInitComplete(bool isLoggedIn, std::string userId) {
  if (isLoggedIn) ProcessLogin(userId, false);
  // Runs whether or not the player is logged in, and does not wait for the profile requests
  // started above.
  Detach(G::gameSupport->socialHandler->cloudSaveHandler->Init(main, isLoggedIn, userId));
}

void FBHandler::Login() { Detach(LoginAsync()); }

Task<> FBHandler::LoginAsync() {
  if (!CanAsk(/*needsLogin=*/false)) co_return;
  if (!co_await Network().Login()) co_return;
  const std::string userId = Network().GetUserId();
  const std::string token = Network().GetAccessToken();
  const auto handle = RequestHandle::New();
  // The link comes first because it yields the account that the cloud save then works on. Both
  // calls share one request handle.
  const AccountUserData account = co_await Zoq::Social()->LinkFacebookAccount(handle, userId, token);
  co_await G::gameSupport->socialHandler->cloudSaveHandler->ProcessCloudSave(handle, account);
  // Only starts the profile requests, so the referral below does not wait for the name or the
  // picture.
  ProcessLogin(userId, false);
  co_await CreditReferral();
}

// The earliest invite of this game credits the friend who sent it; every request is then cleared away.
Task<> FBHandler::CreditReferral() {
  const auto answer = co_await Network().API("/me/apprequests");
  if (!answer.error.empty()) co_return;
  const std::optional<FBInviteDataWrapper> requests = Read<FBInviteDataWrapper>(answer);
  if (!requests || requests->data.empty()) co_return;

  std::vector<FBInviteData> ours;
  for (FBInviteData request : requests->data) {
    if (request.application.id != AppConfig::Instance()->GetFacebookAppId()) continue;
    // A date that cannot be read becomes the latest possible one, so such a request is credited
    // only if no other has a readable date.
    request.createdTimeParsed = DateTime::Parse(request.created_time).value_or(DateTime::Max());
    ours.push_back(std::move(request));
  }
  if (!ours.empty()) {
    // Of two invites made at 09:00 and 08:00, the one from 08:00 comes to the front and is
    // credited. Equal times keep the order of the answer.
    std::ranges::stable_sort(ours, {}, &FBInviteData::createdTimeParsed);
    Util::ServerAddReferral(ours.front().data, ours.front().to.id);
  }
  for (const FBInviteData& request : requests->data) {
    Detach(Network().API("/" + request.id, FacebookManager::HttpMethod::DELETE));
  }
}

void FBHandler::Logout() { Network().Logout(); }

void FBHandler::ProcessLogin(std::string userId, bool trackLogin) { Detach(ProcessLoginAsync(std::move(userId))); }

Task<> FBHandler::ProcessLoginAsync(std::string userId) {
  // Set before the requests, since the picture's file name is built from it. The steps run one
  // after another, so an exception in GetProfile keeps the picture and the page like from being
  // asked for.
  profile.userID = userId;
  co_await GetProfile();
  co_await GetProfilePictureFor(profile.userID);
  co_await GetLikeFBPage();
}

Task<> FBHandler::GetProfile() {
  if (!CanAsk()) co_return;
  const auto answer = co_await Network().API("/me?fields=first_name,last_name,email");
  if (!answer.error.empty()) co_return;
  const std::optional<Json> body = Json::Parse(answer.rawResult);
  // Both names are required and their absence throws, whereas the email is optional: without one,
  // the profile keeps the email it had.
  if (!body || body->operator[]("first_name").IsNull() || body->operator[]("last_name").IsNull()) {
    throw std::runtime_error("The network's profile has no name");
  }
  profile.firstName = (*body)["first_name"].AsString();
  profile.lastName = (*body)["last_name"].AsString();
  if (!(*body)["email"].IsNull()) profile.email = (*body)["email"].AsString();
}

Task<std::vector<std::string>> FBHandler::GetFriends() {
  std::vector<std::string> ids;
  if (!CanAsk()) co_return ids;
  const auto answer = co_await Network().API("me/friends");
  if (!answer.error.empty()) co_return ids;
  if (const auto friends = Read<FBFriendListWrapper>(answer)) {
    for (const FBInviteDataDetail& entry : friends->data) ids.push_back(entry.id);
  }
  co_return ids;
}

Task<> FBHandler::GetLikeFBPage() {
  if (!CanAsk()) co_return;
  const std::string pageId = AppConfig::Instance()->GetFacebookPageId();
  const auto answer = co_await Network().API("/me/likes/" + pageId);
  if (!answer.error.empty()) co_return;
  const auto pages = Read<FBPageWrapper>(answer);
  // An answer that does not parse counts as no like. The outcome is only logged.
  const bool likes = pages && std::ranges::any_of(pages->data, [&](const FBPage& page) { return page.id == pageId; });
  Log::Info("The player {} the game's page", likes ? "likes" : "does not like");
}

Task<> FBHandler::GetProfilePictureFor(std::string userId) {
  if (!CanAsk()) co_return;
  const auto answer =
      co_await Network().API(fmt::format("{}/picture?width={}&height={}", userId, kPictureSize, kPictureSize));
  if (!answer.error.empty() || !answer.texture) co_return;
  // Encoded once, for both the local file and the upload.
  const std::vector<uint8_t> bytes = ImageCodec::EncodeJpeg(*answer.texture);
  if (IsNetworkId(profile.userID)) {
    // For the id 123 the file is "123_.jpg". A failed write, or an id that may not name a file,
    // only logs a warning, and the upload below still goes ahead.
    AtomicFile file(Platform::DataFolder() / (profile.userID + "_.jpg"));
    if (!file.Append(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) || !file.Commit()) {
      Log::Warning("The profile picture could not be kept on the device");
    }
  } else {
    Log::Warning("The network's id is no number, so the picture is not kept on the device");
  }
  SocialHandler& social = *G::gameSupport->socialHandler;
  co_await social.UploadProfilePic(bytes, social.GetNakamaId());
}

void FBHandler::GetFriendsProfilePicture() {
  // Tests the connection itself instead of calling CanAsk, so being offline raises no popup here.
  if (!G::internetAvailable || !Network().IsLoggedIn()) return;
  Detach(Network().API("/me/friends?fields=name,picture"));
}

void FBHandler::InviteFriends() { Detach(InviteFriendsAsync()); }

Task<FBInviteResult> FBHandler::InviteFriendsAsync() {
  if (!CanAsk()) co_return FBInviteResult{};
  const std::string message = Zoq::Copy()->GetCopy(CopyEnum::FACEBOOK_INVITE_MESSAGE);
  // The game-server id travels with the request and comes back as its data on the friend's side,
  // where CreditReferral reads it to credit the sender.
  co_return co_await Network().InviteAppRequest(message, G::gameSupport->socialHandler->GetNakamaId());
}

void FBHandler::Share(std::string url) {
  if (!CanAsk()) return;
  Detach(Network().Share(url, "", "Share Title", "Share Description"));
}

void FBHandler::ResetFBPermission() {
  if (!CanAsk()) return;
  // Naming no single permission, this withdraws all that the player has granted the app.
  Detach(Network().API("me/permissions", FacebookManager::HttpMethod::DELETE));
}

// The tabs of the player's account and the online services: identifiers, the game server's copies of saves, the
// cloud save, the server's calls, web pages, the consent check and the leaderboard probes.
#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "data/save/save_data_manager.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "engine/host/host.h"
#include "framework/consent/gdpr_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "server/protocol/accounts.pb.h"
#include "server/social_records.h"
#include "social/leaderboard_handler.h"
#include "social/social_handler.h"

namespace {

// These names are passed with the rows below, and the name decides which tab a row belongs to.
const std::string kUserDataTab = "USERDATA", kOnlineTab = "ONLINE", kTournamentTab = "TOURNAMENT";
const std::string kSurveyPage = "https://talvenia-spa.example/survey/";
const std::string kPhotoPage = "https://talvenia-spa.example/photos/opening-day";
// The forced country is stored under this key by DEBUGForceGDPRReset.
const std::string kForcedCountryKey = "DEBUGForceCountryGDPR";

// Looked up at each call and dereferenced without a check, so G::gameSupport and its social
// handler must exist by the time a row of these tabs is used.
SocialHandler& Social() { return *G::gameSupport->socialHandler; }

}  // namespace

// Registers the rows and runs none of their actions. The callbacks that capture this call back
// into the handler, so it has to live as long as the tab does.
void DebugHandler::InitUserDataTab() {
  DebugManager* debug = Zoq::Debug();
  // The inspectors take a function and not a string, so an id that changes, for example after a
  // logout, is not frozen at the value it had when the tab was built.
  debug->AddInspector("User ID", "DEBUGUserId", [] { return Social().GetTrackingId(); }, kUserDataTab);
  debug->AddInspector("Nakama ID", "DEBUGNakamaId", [] { return Social().GetNakamaId(); }, kUserDataTab);
  // The id is fetched on the press, so the clipboard gets the current one.
  debug->AddButton(
      "Copy Nakama ID", "DEBUGCopyNakamaId", [] { Host::SetClipboard(Social().GetNakamaId()); }, kUserDataTab);
  debug->AddButton("Logout", "DEBUGLogout", [this] { DEBUGLogout(); }, kUserDataTab);
  debug->AddButton("Clear UserData", "DEBUGClearUserData", [this] { DEBUGClearUserData(); }, kUserDataTab);
  debug->AddButton(
      "List Nakama UserData", "DEBUGListNakamaUserData", [this] { DEBUGListNakamaUserData(); }, kUserDataTab);
  TextInput("Search User Data", "DEBUGSearchUserData", DEBUGSearchUserData, kUserDataTab, true);
  debug->AddButton(
      "Search Nakama UserData", "DEBUGSearchNakamaUserData", [this] { DEBUGSearchNakamaUserData(); }, kUserDataTab);
  TextInput("User Data Save Name", "DEBUGUserDataName", DEBUGUserDataName, kUserDataTab, false);
  debug->AddButton(
      "Write Nakama UserData", "DEBUGWriteNakamaUserData", [this] { DEBUGWriteNakamaUserData(); }, kUserDataTab);
}

// Most buttons here hand over to a DEBUG method of the handler. The web pages and the consent
// check are called straight from their callbacks, and the three inbox buttons with empty callbacks
// do nothing.
void DebugHandler::InitOnlineTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Connect And Download Cloud Save", "DEBUGConnectAndDownloadCloudSave",
      [this] { DEBUGConnectAndDownloadCloudSave(); }, kOnlineTab);
  debug->AddInspector(
      "Upload CloudSave Process Time", "DEBUGUploadCloudSaveTime", [this] { return DEBUGUploadCloudSaveTime(); },
      kOnlineTab);
  debug->AddButton("Upload CloudSave", "DEBUGUploadCloudSave", [this] { DEBUGUploadCloudSave(); }, kOnlineTab);
  debug->AddButton("Download CloudSave", "DEBUGDownloadCloudSave", [this] { DEBUGDownloadCloudSave(); }, kOnlineTab);
  debug->AddButton(
      "Get CloudSave Snapshot", "DEBUGGetCloudSaveSnapshot", [this] { DEBUGGetCloudSaveSnapshot(); }, kOnlineTab);
  debug->AddButton("Server GetTime", "DEBUGServerGetTime", [this] { DEBUGServerGetTime(); }, kOnlineTab);
  debug->AddButton("Server AddReferral", "DEBUGServerAddReferral", [this] { DEBUGServerAddReferral(); }, kOnlineTab);
  debug->AddButton(
      "Server ResetReferral", "DEBUGServerResetReferral", [this] { DEBUGServerResetReferral(); }, kOnlineTab);
  debug->AddButton("Server GetInbox", "DEBUGServerGetInbox", [this] { DEBUGServerGetInbox(); }, kOnlineTab);
  // The inbox's claims, deletions and readings are the server's own; these three stay for the testers' habit.
  debug->AddButton("Server ClaimInbox", "DEBUGServerClaimInbox", [] {}, kOnlineTab);
  debug->AddButton("Server DeleteInbox", "DEBUGServerDeleteInbox", [] {}, kOnlineTab);
  debug->AddButton("Server ReadInbox", "DEBUGServerReadInbox", [] {}, kOnlineTab);
  debug->AddButton(
      "Server ClaimPromoCode", "DEBUGServerClaimPromoCode", [this] { DEBUGServerClaimPromoCode(); }, kOnlineTab);
  // The address is put together on the press from the survey page, the device's identifier and a
  // fixed last part: for a device "abc" it ends in "survey/abc/1". The page constant therefore has
  // to keep its closing slash.
  debug->AddButton(
      "Open Web View", "DEBUGOpenWebView",
      [this] { Util::ShowWebView(Ref<Component>(main), kSurveyPage + Device::UniqueIdentifier() + "/1"); }, kOnlineTab);
  debug->AddButton(
      "Open Web View2", "DEBUGOpenWebView2", [this] { Util::ShowWebView(Ref<Component>(main), kPhotoPage); },
      kOnlineTab);
  // The country is read from the field on each press, so text entered in "Force Country" counts
  // from the next check on. The check is detached: the button returns while it is still under way.
  debug->AddButton(
      "CheckGDPR", "DEBUGCheckGDPR", [this] { Detach(Zoq::GDPR()->GetGeolocation(DEBUGForceCountryGDPR)); },
      kOnlineTab);
  // One function writes the typed text to the field and the other reads it back for display, both
  // on the same member that the consent check and the reset use.
  Zoq::Debug()->AddInput(
      "Force Country", "DEBUGForceCountryGDPRInput", [this](const std::string& text) { DEBUGForceCountryGDPR = text; },
      "DEBUGForceCountryGDPRValue", [this] { return DEBUGForceCountryGDPR; }, DebugInputType::Alphanumeric, kOnlineTab,
      false);
  debug->AddButton("Force GDPR Reset", "DEBUGForceGDPRReset", [this] { DEBUGForceGDPRReset(); }, kOnlineTab);
}

// Everything stored goes, but the country to force on the next start's consent check; then the game quits.
void DebugHandler::DEBUGForceGDPRReset() {
  // The order matters: wiping after the write would remove the country as well. The country itself
  // survives the wipe because it is taken from the handler's field in memory.
  Zoq::Save()->RemoveAll();
  Zoq::Save()->SetString(kForcedCountryKey, DEBUGForceCountryGDPR);
  // Cleared before the quit is asked for, so code that looks at the flag on the way out finds the
  // game not initialized.
  G::initialized = false;
  Host::RequestQuit();
}

// The five buttons lead to the short methods at the end of the file, which start a request and
// return without waiting for it.
void DebugHandler::InitTournamentTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Get Leaderboard", "DEBUGGetLeaderboard", [this] { DEBUGGetLeaderboard(); }, kTournamentTab);
  debug->AddButton("Post Leaderboard", "DEBUGPostLeaderboard", [this] { DEBUGPostLeaderboard(); }, kTournamentTab);
  debug->AddButton("Join Tournament", "DEBUGJoinTournament", [this] { DEBUGJoinTournament(); }, kTournamentTab);
  debug->AddButton("Post Tournament", "DEBUGPostTournament", [this] { DEBUGPostTournament(); }, kTournamentTab);
  debug->AddButton("Get Tournament", "DEBUGGetTournament", [this] { DEBUGGetTournament(); }, kTournamentTab);
}

namespace {

const std::string kGlobalLeaderboard = "global";
// Caps the number of entries asked for, both for the global leaderboard and for a tournament.
constexpr int kLeaderboardLimit = 100;
constexpr int kTestScore = 1000;
constexpr int kTournamentScore = 100;

// Goes through Social() on each call, so it has the same precondition and also needs the
// leaderboard handler to be set.
LeaderboardHandler& Leaderboards() { return *Social().leaderboardHandler; }

// The player's tournament is named in their account's metadata; without an account it is an empty one.
Task<gameServer::UserMetadata> PlayerMetadata(RequestHandlePtr handle) {
  // The handle is a shared pointer taken by value, so the coroutine keeps the request handle alive
  // while it waits.
  const AccountUserData account = co_await Social().AccountGet(handle);
  co_return Social().GetUserMetadataFrom(handle, account.Metadata());
}

// Works in two steps, because the tournament's id is not known here: the account's metadata is
// fetched first, and the score is then posted to the tournament it names. Both steps share one
// request handle.
Task<void> PostTournament() {
  const auto handle = std::make_shared<RequestHandle>();
  // Without an account the id is empty, and the post below is still made with it.
  const gameServer::UserMetadata metadata = co_await PlayerMetadata(handle);
  co_await Leaderboards().TournamentPost(handle, metadata.tournamentid(), kTournamentScore, "Test Username", false);
}

Task<void> GetTournament() {
  const auto handle = std::make_shared<RequestHandle>();
  const gameServer::UserMetadata metadata = co_await PlayerMetadata(handle);
  // The entries are received and dropped: this button tries out the request and shows nothing
  // itself. The cast marks the result as ignored on purpose.
  static_cast<void>(co_await Leaderboards().TournamentGet(handle, metadata.tournamentid(), kLeaderboardLimit, false));
}

}  // namespace

void DebugHandler::DEBUGGetLeaderboard() {
  // Detach lets the request run on after this method returns; its result goes to nobody here.
  Detach(Leaderboards().LeaderboardGet(LeaderboardType::Global, kGlobalLeaderboard, kLeaderboardLimit, ""));
}
void DebugHandler::DEBUGPostLeaderboard() {
  // Posts the same fixed score on each press, 1000, to the leaderboard that the button above
  // reads.
  Detach(Leaderboards().LeaderboardPost(kGlobalLeaderboard, kTestScore, "Test username", false));
}
void DebugHandler::DEBUGJoinTournament() { Detach(Leaderboards().TournamentJoin("Test Username")); }
// The free coroutine captures nothing of the handler, so the request does not depend on this
// object once started.
void DebugHandler::DEBUGPostTournament() { Detach(PostTournament()); }
void DebugHandler::DEBUGGetTournament() { Detach(GetTournament()); }

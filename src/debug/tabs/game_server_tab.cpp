// The game server's tab and the handler's commands that talk to the game server: its sessions, time, referrals,
// inbox and promo codes, the cloud save moved up and down by hand, the testers' copies of saves kept on the server,
// and the stored configurations that one can be forced from. The server's console login and HTTP key are a
// developer's own settings: a copy of the game carries none for these commands, which refuse without them.
#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "assets/asset_util.h"
#include "data/config/firebase_handler.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/host/host.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "platform/settings.h"
#include "platform/web/network.h"
#include "platform/web/url.h"
#include "platform/web/web_request.h"
#include "server/inbox_manager.h"
#include "server/protocol/message_json.h"
#include "server/protocol/storage.pb.h"
#include "server/server_util.h"
#include "server/social_manager.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/location_sequence_data.h"
#include "social/fb_handler.h"
#include "social/social_handler.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"

namespace {

// Shows the state of the server sessions through inspectors and turns the handler's commands into
// detached tasks. A downloaded cloud save replaces the player's data through AcceptCloudSaveData,
// which marks the game as not ready meanwhile, whereas a tester's stored copy is first offered in
// a popup. Listing and writing those copies share DEBUGRetrievingOnlineData, so neither starts
// while the other's request runs. The listed copies and configurations become buttons in the
// USERDATA and CONFIG tabs, and a refresh follows once they have all been added.
const std::string kTab = "Nakama-Satori", kUserDataTab = "USERDATA", kConfigTab = "CONFIG";
const std::string kTestSaves{api::kTestSaves};
const std::string kPromoCode = "DEBUGCODE";
// Taken from the API's constant, so that the limit checked here cannot drift from the one declared
// there.
constexpr size_t kMaxStoredSaveLength = api::kMostTestSaveLength;
constexpr size_t kVersionParts = 5;

std::string Flag(bool value) { return value ? "TRUE" : "FALSE"; }

// Gives a dash while there is no session, so the inspectors can be read before the first login.
template <class Read>
std::string OfSession(const ServerSessionPtr& session, Read read) {
  return session ? read(*session) : std::string("-");
}

// Measured against the game's clock and not clamped: an expiry 90 seconds ahead gives 90, one 30
// seconds past gives -30.
double SecondsLeft(const ServerSession& session) { return (session.Expiry() - G::time->NowDateTime()).TotalSeconds(); }

SocialHandler& Social() { return *G::gameSupport->socialHandler; }
CloudSaveHandler& CloudSave() { return *Social().cloudSaveHandler; }

// Not a mere query: when offline it also queues the popup, so a task asks once at its start and
// simply ends on false.
bool Online() {
  if (G::internetAvailable) return true;
  G::ui->QueuePopup(PopupState::NoInternet);
  return false;
}

// The console login and HTTP key of the developer's own settings; none comes with the game.
std::optional<std::string> DeveloperSecret(const std::string& name) {
  // The setting is looked up under a prefix, so nakamaHttpKey is read from debug.nakamaHttpKey.
  // Callers must test the result and stop without it; the warning names the setting and never its
  // value.
  std::string value = Settings::Text("debug." + name);
  if (value.empty()) {
    Log::Warning("The developer setting debug.{} is not given, so the command is refused", name);
    return std::nullopt;
  }
  return value;
}

// The first five parts of the installed version.
std::string VersionPrefix() {
  const std::string version = G::gameSupport->nativeWrapper->GetBundleAppVersion();
  std::string prefix;
  size_t parts = 0;
  // Version 1.2.3.4.5.6 gives 1.2.3.4.5, and a shorter one such as 1.2 comes back whole. After the
  // last part start is one past the length, which ends the loop before substr could be called out
  // of range.
  for (size_t start = 0; start <= version.size() && parts < kVersionParts; ++parts) {
    // When no dot is left, find returns npos, and the minimum turns that into the end of the text.
    const size_t end = std::min(version.find('.', start), version.size());
    if (parts) prefix += '.';
    prefix += version.substr(start, end - start);
    start = end + 1;
  }
  return prefix;
}

// A time that does not parse counts as 0, which puts its copy at the end of a list sorted newest
// first.
int64_t GetSecondsFrom(const std::string& time) {
  const auto parsed = DateTime::Parse(time);
  return parsed ? parsed->UnixSeconds() : 0;
}

// The game is held as not ready from before the data is replaced until the lobby has loaded on it,
// so it does not run on half-changed data. The pointer is taken by value because callers detach
// this task and end; a reference to their variable would dangle after the first suspension.
Task<void> AcceptCloudSaveData(std::shared_ptr<CloudSaveData> newData) {
  G::SetGameReady(false);
  CloudSave().SetUserDataFromCloudSave(*newData);
  co_await G::RefreshOnlineDataAndLoadLobby(true);
  G::SetGameReady(true);
}

Task<void> ConnectAndDownloadCloudSave() {
  if (!Online()) co_return;
  // The sign-in reports through two globals and not through a return value: the loop waits frame
  // by frame until the processing flag falls, and the signed-in flag then tells the outcome.
  G::gameSupport->nativeWrapper->SignInToPlatformService(false);
  while (G::platformServiceProcessing) co_await NextFrame();
  if (!G::platformServiceSignedIn) co_return;
  // One handle runs through the whole chain and is asked once, at the end. The save is taken only
  // if the handle succeeded and a save came back.
  const auto handle = std::make_shared<RequestHandle>();
  co_await Social().ReconnectWithPlatformService(handle, G::platformServiceId);
  const AccountUserData account = co_await Social().AccountGet(handle);
  // The result is dropped, since the download is tried whether or not the account's metadata gives
  // a snapshot.
  static_cast<void>(CloudSave().GetCloudSaveSnapshot(handle, account.Metadata()));
  const auto save = co_await CloudSave().DownloadCloudSave(handle);
  if (handle->Succeeded() && save) Detach(AcceptCloudSaveData(save));
}

Task<void> UploadCloudSave() {
  if (!Online()) co_return;
  static_cast<void>(co_await CloudSave().UploadCloudSave(*G::userData, *G::gameSupport->trackingHandler->trackingData));
}

Task<void> DownloadCloudSave() {
  if (!Online()) co_return;
  // No sign-in comes first, unlike in the task above. When no save comes back, the data on the
  // device stays as it is.
  if (const auto save = co_await CloudSave().DownloadCloudSave(std::make_shared<RequestHandle>()))
    Detach(AcceptCloudSaveData(save));
}

Task<void> GetCloudSaveSnapshot() {
  if (!Online()) co_return;
  const auto handle = std::make_shared<RequestHandle>();
  std::string metadata;
  // With a Facebook login the account is searched by that profile's id and the first match is
  // used; otherwise the player's own account is read. A search without a match leaves the metadata
  // empty.
  if (G::gameSupport->fbHandler->IsLoggedIn()) {
    const auto accounts = co_await Zoq::Social()->AccountFBSearch(handle, G::gameSupport->fbHandler->profile.userID);
    if (!accounts.empty()) metadata = accounts.front().Metadata();
  } else {
    metadata = (co_await Social().AccountGet(handle)).Metadata();
  }
  // The requests may all have succeeded while the metadata holds no usable snapshot, so the handle
  // is failed by hand.
  if (!CloudSave().GetCloudSaveSnapshot(handle, metadata)) handle->Fail();
}

Task<void> AskServerTime() {
  if (!co_await Util::ServerGetTime()) G::ui->QueuePopup(PopupState::NoInternet);
}

// A stored copy opens the choice between the save on this device and the copy.
void OfferStoredSave(const std::string& value) {
  // The stored text may not be a save at all. Decoding throws then, and the popup is never opened.
  try {
    auto save = std::make_shared<CloudSaveData>(Util::DecompressUserData(value));
    const CloudSaveSnapshot local = CloudSave().CreateCloudSaveSnapshot(*G::gameSupport->trackingHandler->trackingData);
    G::uiRoot->OpenLoadDataPopup(local, local, save);
  } catch (const PayloadError&) {
    Log::Warning("A stored test save does not decode");
  }
}

}  // namespace

void DebugHandler::InitNakamaSatori() {
  DebugManager* debug = Zoq::Debug();
  SocialManager* social = Zoq::Social();
  // The session is fetched at each reading. Capturing the session itself would keep showing an old
  // one after it had been replaced.
  const auto nakama = [social] { return social->GetNakamaSession(); };
  const auto satori = [social] { return social->GetSatoriSession(); };
  debug->AddInspector("Satori ID", "DEBUGSatoriId", [social] { return social->GetSatoriId(); }, kTab);
  debug->AddInspector(
      "Total Authenticate Time", "DEBUGTotalAuthTime", [social] { return fmt::format("{}", social->totalAuthTime); },
      kTab);
  debug->AddButton(
      "Trigger Check Session Connection", "DEBUGCheckSessionConnection",
      [social] { Detach(social->CheckAndInitializeSession(std::make_shared<RequestHandle>(), false)); }, kTab);
  debug->AddInspector(
      "Nakama is expired", "DEBUGNakamaIsExpired",
      [nakama] { return OfSession(nakama(), [](const ServerSession& s) { return Flag(s.IsExpired()); }); }, kTab);
  // Asks about a moment one day ahead: a session with 20 hours left reads TRUE here while the
  // inspector above still reads FALSE.
  debug->AddInspector(
      "Nakama has expired", "DEBUGNakamaHasExpired",
      [nakama] {
        return OfSession(nakama(),
                         [](const ServerSession& s) { return Flag(s.HasExpired(WallClock::Now().AddDays(1))); });
      },
      kTab);
  debug->AddInspector(
      "Nakama expire time left", "DEBUGNakamaExpireTimeLeft",
      [nakama] {
        return OfSession(nakama(), [](const ServerSession& s) { return fmt::format("{}", SecondsLeft(s)); });
      },
      kTab);
  debug->AddInspector(
      "Nakama Authenticate Count", "DEBUGNakamaAuthCount", [social] { return std::to_string(social->nakamaAuthCount); },
      kTab);
  debug->AddInspector(
      "Nakama Authenticate Time", "DEBUGNakamaAuthTime",
      [social] { return fmt::format("{}", social->nakamaAuthenticateTime); }, kTab);
  debug->AddInspector(
      "Satori is expired", "DEBUGSatoriIsExpired",
      [satori] { return OfSession(satori(), [](const ServerSession& s) { return Flag(s.IsExpired()); }); }, kTab);
  // The refresh token has an expiry of its own; while it is valid, an expired session can be
  // renewed without authenticating anew.
  debug->AddInspector(
      "Satori is refresh expired", "DEBUGSatoriIsRefreshExpired",
      [satori] { return OfSession(satori(), [](const ServerSession& s) { return Flag(s.IsRefreshExpired()); }); },
      kTab);
  debug->AddInspector(
      "Satori expire time left", "DEBUGSatoriExpireTimeLeft",
      [satori] {
        return OfSession(satori(), [](const ServerSession& s) { return fmt::format("{}", SecondsLeft(s)); });
      },
      kTab);
  debug->AddInspector(
      "Satori Authenticate Count", "DEBUGSatoriAuthCount", [social] { return std::to_string(social->satoriAuthCount); },
      kTab);
  debug->AddInspector(
      "Satori Authenticate Time", "DEBUGSatoriAuthTime",
      [social] { return fmt::format("{}", social->satoriAuthenticateTime); }, kTab);
  debug->AddInspector(
      "Satori Experiment Fetch Time", "DEBUGSatoriExperimentFetchTime",
      [social] { return fmt::format("{}", social->satoriExperimentFetchTime); }, kTab);
}

void DebugHandler::DEBUGLogout() {
  // With no platform sign-in the command ends here, and the stored platform id is kept as well.
  if (!G::platformServiceSignedIn) return;
  G::gameSupport->nativeWrapper->SignOutPlatformService();
  Social().SavePlatformId("");
}

// The preferences go at once; the downloads, when there are any, a frame later, and the game quits.
void DebugHandler::DEBUGClearUserData() {
  Zoq::Save()->RemoveAll();
  G::initialized = false;
  const auto root = AssetUtil::GetRootBundlePath();
  if (!std::filesystem::exists(root)) return;
  // The path is passed as an argument and not captured. A coroutine keeps its parameters in its
  // own frame, while the captures of this temporary lambda would be gone at the end of the
  // statement, before the task resumes.
  Detach([](std::filesystem::path folder) -> Task<void> {
    // With an error code given, a file that cannot be removed does not throw, and the task still
    // reaches the quit.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    co_await NextFrame();
    Host::RequestQuit();
  }(root));
}

void DebugHandler::DEBUGServerGetTime() { Detach(AskServerTime()); }
void DebugHandler::DEBUGServerAddReferral() { Util::ServerAddReferral(Social().GetNakamaId(), "DEBUG_ID"); }
void DebugHandler::DEBUGServerResetReferral() { Util::ServerResetReferral(); }
void DebugHandler::DEBUGServerGetInbox() { Detach(Zoq::Inbox()->SyncInbox()); }
void DebugHandler::DEBUGServerClaimPromoCode() { Util::ServerClaimPromoCode(kPromoCode); }
std::string DebugHandler::DEBUGUserDataAdsStatus() const {
  return DebugTabText::TrueOrFalse(G::userData->AdData.NoAds);
}

// A press cannot await, so this and the cloud save commands below only detach the matching task.
void DebugHandler::DEBUGConnectAndDownloadCloudSave() { Detach(ConnectAndDownloadCloudSave()); }
std::string DebugHandler::DEBUGUploadCloudSaveTime() const {
  // Reads the flag directly, because Online() would queue a popup at each reading while offline.
  return G::internetAvailable ? CloudSave().GetUploadCloudSaveTime() : "-";
}
void DebugHandler::DEBUGUploadCloudSave() { Detach(UploadCloudSave()); }
void DebugHandler::DEBUGDownloadCloudSave() { Detach(DownloadCloudSave()); }
void DebugHandler::DEBUGGetCloudSaveSnapshot() { Detach(GetCloudSaveSnapshot()); }

void DebugHandler::DEBUGListNakamaUserData() { Detach(ListNakamaUserData()); }

// Listed once a run, newest first, each copy a button that offers it in place of the save on this device.
Task<void> DebugHandler::ListNakamaUserData() {
  // The first flag marks a request under way, be it a listing or a write. The second is set only
  // once the buttons exist, so a failed listing can be tried again while a finished one does not
  // add the same buttons twice.
  if (DEBUGRetrievingOnlineData || DEBUGUserDataListRetrieved) co_return;
  const auto login = DeveloperSecret("nakamaConsoleAuth");
  if (!login) co_return;
  // Raised only after the login was found, since the returns above do not lower it.
  DEBUGRetrievingOnlineData = true;
  const std::string& endpoint = AppConfig::Instance()->GetNakamaSettings().nakamaConsoleEndpoint;
  WebRequest request{.url = fmt::format("{}/v2/console/storage?user_id={}", endpoint, Url::Escape(userIDQA))};
  // Basic authentication carries user and password joined by a colon and encoded in Base64, so the
  // setting has to hold them in that joined form.
  request.headers = {{"Content-Type", "application/json"},
                     {"Accept", "application/json"},
                     {"Authorization", "Basic " + Util::ToBase64(*login)}};
  const WebResponse response = co_await Web::Send(std::move(request));
  // Lowered before the answer is looked at, so that the early returns below leave the command free
  // for another try.
  DEBUGRetrievingOnlineData = false;
  if (!response.Ok()) {
    Log::Warning("The testers' saves could not be listed: {}", response.error);
    co_return;
  }
  gameServer::StorageDataCollection collection;
  try {
    ReadMessageJson(response.body, collection);
  } catch (const MessageError&) {
    Log::Warning("The list of testers' saves does not read");
    co_return;
  }
  std::vector<gameServer::StorageData> objects(collection.objects().begin(), collection.objects().end());
  // The projection turns each update time into seconds and greater puts the largest first. The
  // sort is stable, so copies with equal times keep the server's order.
  std::ranges::stable_sort(objects, std::greater<>(),
                           [](const gameServer::StorageData& o) { return GetSecondsFrom(o.update_time()); });
  // Each button holds its own copy of the stored text, since the sorted list ends with this task.
  for (const gameServer::StorageData& object : objects)
    Zoq::Debug()->AddButton(
        object.key(), "DEBUGOpenStoredSave_" + object.key(), [value = object.value()] { OfferStoredSave(value); },
        kUserDataTab, true);
  DEBUGUserDataListRetrieved = true;
  Zoq::Debug()->Refresh(true);
}

void DebugHandler::DEBUGSearchNakamaUserData() {
  // Before the listing there are no stored copies to filter, so the search waits for it.
  if (DEBUGUserDataListRetrieved) Zoq::Debug()->FilterButtonInTab(DEBUGSearchUserData, kUserDataTab);
}

void DebugHandler::DEBUGWriteNakamaUserData() { Detach(WriteNakamaUserData()); }

Task<void> DebugHandler::WriteNakamaUserData() {
  // Only a running request holds a write back; unlike the listing, it can be repeated within a
  // run.
  if (DEBUGRetrievingOnlineData) co_return;
  const auto key = DeveloperSecret("nakamaHttpKey");
  if (!key) co_return;
  const std::string save =
      Util::CompressSaveData(CloudSaveData{*G::userData, *G::gameSupport->trackingHandler->trackingData});
  // The limit applies to the compressed text, as that is what gets stored. A longer save is not
  // sent, and since the flag is not yet raised here there is nothing to undo.
  if (save.size() > kMaxStoredSaveLength) co_return;
  DEBUGRetrievingOnlineData = true;
  gameServer::RequestUpdateOnlineStorage update;
  update.mutable_data()->set_collection(kTestSaves);
  // Version 1.2.3.4.5.6 and the name test give the key "1.2.3.4.5 test", which is also the label
  // of the copy's button in the list.
  update.mutable_data()->set_key(VersionPrefix() + " " + DEBUGUserDataName);
  update.mutable_data()->set_value(save);
  update.set_userid(userIDQA);
  const std::string& endpoint = AppConfig::Instance()->GetNakamaSettings().nakamaEndpoint;
  // The HTTP key in the query lets Nakama accept the call without a player's session, which is why
  // the user id travels in the message. With unwrap the body is read as plain JSON and need not be
  // wrapped in a JSON string.
  const WebResponse response = co_await Web::Send(
      {.method = "POST",
       .url = fmt::format("{}/v2/rpc/update_online_storage?http_key={}&unwrap=true", endpoint, Url::Escape(*key)),
       .headers = {{"Content-Type", "application/json"}},
       .body = MessageToJson(update)});
  if (!response.Ok()) Log::Warning("The test save could not be written: {}", response.error);
  DEBUGRetrievingOnlineData = false;
}

void DebugHandler::DEBUGListOnlineConfigs() { Detach(ListConfigs()); }

// Choosing one makes it the configuration in use from the next start, and every level's dynamic goal is worked out
// again.
Task<void> DebugHandler::ListConfigs() {
  FirebaseHandler& firebase = *G::gameSupport->firebaseHandler;
  // The segments may not be there yet when this returns, so the loop below waits a frame at a time
  // until at least one has come.
  co_await firebase.RequestOnlineConfigs();
  while (firebase.configSegments.empty()) co_await NextFrame();
  for (const gameServer::StorageData& object : firebase.configSegments) {
    // The segments can hold other stored objects too; only keys that contain onlineConfig become
    // buttons.
    if (object.key().find("onlineConfig") == std::string::npos) continue;
    Zoq::Debug()->AddButton(
        object.key(), "DEBUGChooseConfig_" + object.key(),
        [this, key = object.key()] {
          // The flag and the key are saved as a pair, the flag for an override being wanted and
          // the key for which configuration it is.
          Zoq::Save()->SetInteger(Parameter::DEBUG_OVERRIDE_TARGET_CONFIG_KEY, 1);
          Zoq::Save()->SetString(Parameter::TARGET_CONFIG_KEY, key);
          // Shown by the Current Config inspector at once, ahead of the start that loads it.
          currentConfigSegmentKey = key;
          // The goals are cleared to 0, one entry for each level. Using assign also sets the
          // length, so the list fits the level count even if it held another number before.
          G::userData->Progress.Targets.assign(static_cast<size_t>(G::locationSequenceData->GetMaxLevelAmount()), 0);
        },
        kConfigTab, true);
  }
  Zoq::Debug()->Refresh(true);
}

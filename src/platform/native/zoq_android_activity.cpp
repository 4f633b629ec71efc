/*
 * Carries out the phone's native calls on a desktop. Questions are answered at once from Device,
 * Network and GamesService, while results that a phone would deliver later go through Send as
 * text. One shared activity holds the state, and the component that _init creates feeds it pauses
 * and turns Escape into the back button. Shares and mails become numbered files in the outbox.
 */
#include "platform/native/zoq_android_activity.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/native/games_service.h"
#include "platform/native/native_message.h"
#include "platform/platform.h"
#include "platform/storage/atomic_file.h"
#include "platform/web/network.h"
#include "platform/web/url.h"

using NativeMessages::Send;

namespace {

constexpr const char* kYes = "1";
constexpr const char* kNo = "0";

ZoqAndroidActivity activity;
const ResetHook kReset = ResetHook::For(activity);

// Returns whether the text was written. A failure is logged and not thrown.
bool PutInOutbox(std::string_view kind, std::string_view text) {
  std::filesystem::path file;
  // Takes the lowest free number of its kind: with share-1.txt and share-2.txt present, the next
  // is share-3.txt. The empty path makes the first round run.
  for (int number = 1; file.empty() || std::filesystem::exists(file); ++number) {
    file = Platform::DataFolder() / "outbox" / fmt::format("{}-{}.txt", kind, number);
  }
  AtomicFile out(file);
  if (!out.Append(text) || !out.Commit()) {
    Log::Warning("Cannot write {}", file.string());
    return false;
  }
  Log::Info("Wrote {}", file.string());
  return true;
}

}  // namespace

// Tells the activity what the phone's system would.
class ActivityLifecycle : public Component {
  void OnApplicationPause(bool paused) override {
    // Resuming leaves the flag set, so the game can still read it afterwards;
    // _clearFromBackgroundFlag takes it back.
    if (paused) activity.fromBackground_ = true;
  }
  void OnUpdate() override {
    if (Input::KeyPressed(Key::Escape)) Send(NativeMessage::BackButtonPressed, kYes);
  }
};

ZoqAndroidActivity& ZoqAndroidActivity::context() { return activity; }

void ZoqAndroidActivity::_init(bool debug) {
  // The activity is not a component, so this object receives the pause and update callbacks for
  // it.
  const auto lifecycle = SceneObject::Create("ZoqAndroidActivity")->AddComponent<ActivityLifecycle>();
  Network::AvailabilityChanged().Add(
      lifecycle.Get(), [](bool online) { Send(NativeMessage::InternetAvailabilityChanged, online ? kYes : kNo); });
  // The earlier sign-in still holds, so the silent one succeeds without the network and the game
  // hears the player's id.
  if (GamesService::IsSignedIn()) _signInToPlatformService(true);
}

bool ZoqAndroidActivity::_isInternetAvailable() const { return Network::IsAvailable(); }

std::string ZoqAndroidActivity::_getBundleVersionName() const { return Application::kVersion; }

int ZoqAndroidActivity::_getBundleVersionCode() const { return Application::kVersionCode; }

std::string ZoqAndroidActivity::_getCountryCode() const { return Device::CountryCode(); }

// There is nothing to ask the user, so the permission is reported as granted.
void ZoqAndroidActivity::_requestStoragePermission() { Send(NativeMessage::PermissionRequested, kYes); }

int64_t ZoqAndroidActivity::_getStorageSize() const {
  std::error_code error;
  const auto space = std::filesystem::space(Platform::DataFolder(), error);
  // The error_code form of space does not throw for a folder that cannot be examined; the answer
  // is then 0. The field `available` counts what an ordinary process may use, which can be less
  // than all free space.
  return error ? 0 : static_cast<int64_t>(space.available);
}

// A window has no background to go to, so it comes straight back.
void ZoqAndroidActivity::_sendAppToBackground() {
  Post([] {
    Scene::Pause(true);
    // The resume is queued from inside the pause, so it comes after it, and components get to see
    // both changes.
    Post([] { Scene::Pause(false); });
  });
}

void ZoqAndroidActivity::_restartApp() {
  // Posted so that the caller's own work ends before the listeners act on the restart.
  Post([] { Application::RestartRequested()(); });
}

void ZoqAndroidActivity::_showAlert(const std::string& title, const std::string& message) {
  Log::Info("Alert: {}: {}", title, message);
  // No dialog appears: the alert is logged and answered as if the user had confirmed it.
  Send(NativeMessage::NativeAlertClicked, kYes);
}

void ZoqAndroidActivity::_shareTo(int type, const std::string& title, const std::string& message,
                                  const std::string& imagePath) {
  const bool shared = PutInOutbox("share", fmt::format("{}\n\n{}\n{}\n", title, message, imagePath));
  // The answer repeats the type as text, so type 2 comes back as "2" with either success or
  // failure.
  Send(shared ? NativeMessage::ShareSuccess : NativeMessage::ShareFailed, std::to_string(type));
}

void ZoqAndroidActivity::_sendSupportMail(const std::string& title, const std::string& message,
                                          const std::string& recipient) {
  PutInOutbox("mail", fmt::format("To: {}\nSubject: {}\n\n{}\n", recipient, title, message));
  // The address is requested whether or not the outbox file was written. Title and message are
  // escaped, since a bare "&" in them would start another field of the address.
  Application::OpenURL(
      fmt::format("mailto:{}?subject={}&body={}", recipient, Url::Escape(title), Url::Escape(message)));
}

void ZoqAndroidActivity::_sendSupportFile(const std::string& filePath, const std::string& title) {
  PutInOutbox("mail", fmt::format("Subject: {}\nAttachment: {}\n", title, filePath));
}

void ZoqAndroidActivity::_scheduleLocalNotification(int count, const std::vector<int32_t>& types,
                                                    const std::vector<std::string>& titles,
                                                    const std::vector<std::string>& messages,
                                                    const std::vector<double>& delays, const std::vector<int32_t>& ids,
                                                    const std::string& channelId, const std::string& channelName,
                                                    int iconColor) {
  for (int i = 0; i < count; ++i) {
    // The lists run in parallel, and `at` throws std::out_of_range when one is shorter than the
    // count; entries made before that stay. A repeated id replaces the earlier notification.
    // Delays are seconds from now: 60 gives a due time one minute ahead.
    notifications[ids.at(i)] = {types.at(i), titles.at(i), messages.at(i), WallClock::Now().AddSeconds(delays.at(i))};
  }
}

bool ZoqAndroidActivity::_isPlatformServiceSignedIn() const { return GamesService::IsSignedIn(); }

void ZoqAndroidActivity::_signInToPlatformService(bool silentSignIn) {
  // Success sends the player's id and failure sends "0", so the receiver must compare with "0" and
  // not look for a yes.
  Send(NativeMessage::PlatformServiceSignedIn, GamesService::SignIn(silentSignIn) ? GamesService::PlayerId() : kNo);
}

void ZoqAndroidActivity::_signOutPlatformService() { GamesService::SignOut(); }

void ZoqAndroidActivity::_writeCloudSave(const std::string& saveName, const std::string& data,
                                         const std::string& description) {
  // The answer is the whole response as JSON. Loading uses the same message, so the receiver tells
  // them apart by the response's type.
  Send(NativeMessage::GoogleCloudSaveFinished, ToJson(GamesService::WriteSave(saveName, data)));
}

void ZoqAndroidActivity::_loadCloudSave(const std::string& saveName) {
  // A load that fails still answers, with empty data and a type that gives the reason.
  Send(NativeMessage::GoogleCloudSaveFinished, ToJson(GamesService::LoadSave(saveName)));
}

void ZoqAndroidActivity::_showLeaderboard() { Log::Info("A phone would show the games service's leaderboards now"); }

void ZoqAndroidActivity::_postToLeaderboard(const std::string& leaderboardId, int64_t score) {
  GamesService::PostScore(leaderboardId, score);
}

void ZoqAndroidActivity::_showAchievement() { Log::Info("A phone would show the games service's achievements now"); }

void ZoqAndroidActivity::_unlockAchievement(const std::string& id) { GamesService::UnlockAchievement(id); }

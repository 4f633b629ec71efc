/*
 * Passes the game's requests to the Android activity, which is looked up again for every call, so
 * this class holds no handle to it. Most methods translate their arguments and forward them; enums
 * cross as integers, so the order of their enumerators is part of what the activity receives. The
 * country code and the rating page take other routes, through the publisher SDK and the
 * application. The little state involved is the alert flag here and G::platformServiceProcessing,
 * which the sign-in methods raise.
 */
#include "framework/native/native_wrapper.h"

#include "app/app_config.h"
#include "app/g.h"
#include "engine/scene/component.h"
#include "platform/device.h"
#include "platform/native/zoq_android_activity.h"
#include "platform/sdk/sdks.h"

namespace {

// Indexed by AppURLSchemeType, so the rows must stay in the order of its enumerators. The size
// comes from AppURLSchemeType_Count: an enumerator added without a row here still compiles and
// gets empty strings.
const std::array<AppURLScheme, ToInt(AppURLSchemeType::AppURLSchemeType_Count)> appURLSchemes{{
    {"fb://", "com.facebook.katana"},
    {"vornlab-garden://", "co.vornlab.garden"},
    {"vornlab-kitchen://", "co.vornlab.kitchen"},
}};

ZoqAndroidActivity& Activity() { return ZoqAndroidActivity::context(); }

}  // namespace

void NativeWrapper::Init(Ref<Component> carrier,
                         std::function<void(const std::string&)> inOnInternetAvailabilityChanged) {
  onInternetAvailabilityChanged = std::move(inOnInternetAvailabilityChanged);
  // A repeated Init also forgets an alert that was still counted as showing.
  nativeAlertShowing = false;
  Activity()._init(false);
}

bool NativeWrapper::IsInternetAvailable() const { return Activity()._isInternetAvailable(); }

// Looks the app up by the second column of the table, its package name. Passing
// AppURLSchemeType_Count throws std::out_of_range, because at() checks the index.
bool NativeWrapper::IsAppInstalled(AppURLSchemeType type) const {
  return Activity()._isAppInstalled(appURLSchemes.at(ToInt(type)).androidScheme);
}

std::string NativeWrapper::GetAppVersion() const { return Activity()._getBundleVersionName(); }

std::string NativeWrapper::GetBundleAppVersion() const { return VersionFromCode(Activity()._getBundleVersionCode()); }

// Cuts the code at fixed places into groups of 1, 1, 2, 2 and 3 digits, so it must be non-negative
// and have at most nine digits. For example, 12034005 is padded to "012034005" and becomes
// "0.1.20.34.5".
std::string NativeWrapper::VersionFromCode(int versionCode) {
  // The leading zeros keep the groups in place for a code with fewer than nine digits.
  const std::string digits = fmt::format("{:09}", versionCode);
  // Going through an integer drops a group's leading zeros, so "06" reads as 6 and "000" as 0.
  const auto number = [&](size_t first, size_t count) { return std::stoi(digits.substr(first, count)); };
  return fmt::format("{}.{}.{}.{}.{}", digits[0], digits[1], number(2, 2), number(4, 2), number(6, 3));
}

int NativeWrapper::GetOSVersion() const { return Activity()._getOSVersion(); }

std::string NativeWrapper::GetCountryCode() const { return PublisherSdk::CountryCode(); }

bool NativeWrapper::CheckStoragePermission() const { return Activity()._checkStoragePermission(); }

void NativeWrapper::RequestStoragePermission() { Activity()._requestStoragePermission(); }

int64_t NativeWrapper::GetStorageSize() const { return Activity()._getStorageSize(); }

bool NativeWrapper::IsFromBackground() const { return Activity()._isFromBackground(); }

void NativeWrapper::ClearFromBackgroundFlag() { Activity()._clearFromBackgroundFlag(); }

void NativeWrapper::SendAppToBackground() { Activity()._sendAppToBackground(); }

void NativeWrapper::RestartApp() { Activity()._restartApp(); }

void NativeWrapper::RateApp() { Application::OpenURL(AppConfig::Instance()->GetRateAppURL()); }

void NativeWrapper::Haptic(HapticType type) { Activity()._haptic(ToInt(type)); }

// Raises the flag before the activity is asked, so IsShowingNativeAlert() is already true when the
// alert goes up. This method does not wait for the player and does not lower the flag.
void NativeWrapper::ShowAlert(const std::string& title, const std::string& message) {
  nativeAlertShowing = true;
  Activity()._showAlert(title, message);
}

void NativeWrapper::ShareTo(ShareType type, const std::string& title, const std::string& message,
                            const std::string& imagePath) {
  Activity()._shareTo(ToInt(type), title, message, imagePath);
}

void NativeWrapper::ShareLink(const std::string& title, const std::string& url) {
  Activity()._shareLink(ToInt(ShareType::LinkOnly), title, url);
}

void NativeWrapper::SendSupportMail(const std::string& title, const std::string& message,
                                    const std::string& recipient) {
  Activity()._sendSupportMail(title, message, recipient);
}

void NativeWrapper::SendSupportFile(const std::string& filePath, const std::string& title) {
  Activity()._sendSupportFile(filePath, title);
}

// The count is taken from the titles, so ids, types, messages and delays must be just as long:
// entry i of every list describes the same notification. The channel and the icon colour are
// shared by the whole batch.
void NativeWrapper::ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int notifIconColor) {
  Activity()._scheduleLocalNotification(static_cast<int>(batch.titles.size()), batch.types, batch.titles,
                                        batch.messages, batch.delays, batch.ids, batch.androidChannelId,
                                        batch.androidChannelName, notifIconColor);
}

void NativeWrapper::CancelAllLocalNotification() { Activity()._cancelAllNotification(); }

void NativeWrapper::CancelLocalNotificationWithId(int id) { Activity()._cancelLocalNotificationWithId(id); }

int NativeWrapper::GetLaunchedFromLocalNotificationType() const {
  return Activity()._getLaunchedFromLocalNotificationType();
}

void NativeWrapper::ClearLaunchedFromLocalNotificationType() { Activity()._clearLaunchedFromLocalNotificationType(); }

bool NativeWrapper::IsPlatformServiceSignedIn() const { return Activity()._isPlatformServiceSignedIn(); }

// Raises the processing flag before the request goes out, so that code reading it sees the sign-in
// as pending from the start. It is not lowered here, whether the sign-in is silent or not.
void NativeWrapper::SignInToPlatformService(bool silentSignIn) {
  G::platformServiceProcessing = true;
  Activity()._signInToPlatformService(silentSignIn);
}

void NativeWrapper::SignOutPlatformService() { Activity()._signOutPlatformService(); }

// Stamps the save with the device's local time as ISO text. This is the uncorrected clock, not the
// server-adjusted one of G::time, so it moves when the player changes the device's time.
void NativeWrapper::WriteGoogleCloudSave(const std::string& saveName, const std::string& data) {
  Activity()._writeCloudSave(saveName, data, WallClock::Now().ToLocal().ToIso());
}

void NativeWrapper::LoadGoogleCloudSave(const std::string& saveName) { Activity()._loadCloudSave(saveName); }

void NativeWrapper::ShowLeaderboard() { Activity()._showLeaderboard(); }

void NativeWrapper::PostToLeaderboard(const std::string& leaderboardId, int64_t score) {
  Activity()._postToLeaderboard(leaderboardId, score);
}

void NativeWrapper::ShowAchievement() { Activity()._showAchievement(); }

void NativeWrapper::UnlockAchievement(const std::string& id) { Activity()._unlockAchievement(id); }

void NativeWrapper::SignInToApple() { G::platformServiceProcessing = true; }

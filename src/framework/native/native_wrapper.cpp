#include "framework/native/native_wrapper.h"

#include "engine/core/not_built.h"

void NativeWrapper::Init(Ref<Component> carrier,
                         std::function<void(const std::string&)> inOnInternetAvailabilityChanged) {
  NOT_BUILT();
}

bool NativeWrapper::IsInternetAvailable() const {
  NOT_BUILT();
  return {};
}

bool NativeWrapper::IsAppInstalled(AppURLSchemeType type) const {
  NOT_BUILT();
  return {};
}

std::string NativeWrapper::GetAppVersion() const {
  NOT_BUILT();
  return {};
}

std::string NativeWrapper::GetBundleAppVersion() const {
  NOT_BUILT();
  return {};
}

std::string NativeWrapper::VersionFromCode(int versionCode) {
  NOT_BUILT();
  return {};
}

int NativeWrapper::GetOSVersion() const {
  NOT_BUILT();
  return {};
}

std::string NativeWrapper::GetCountryCode() const {
  NOT_BUILT();
  return {};
}

bool NativeWrapper::CheckStoragePermission() const {
  NOT_BUILT();
  return {};
}

void NativeWrapper::RequestStoragePermission() { NOT_BUILT(); }

int64_t NativeWrapper::GetStorageSize() const {
  NOT_BUILT();
  return {};
}

bool NativeWrapper::IsFromBackground() const {
  NOT_BUILT();
  return {};
}

void NativeWrapper::ClearFromBackgroundFlag() { NOT_BUILT(); }

void NativeWrapper::SendAppToBackground() { NOT_BUILT(); }

void NativeWrapper::RestartApp() { NOT_BUILT(); }

void NativeWrapper::RateApp() { NOT_BUILT(); }

void NativeWrapper::Haptic(HapticType type) { NOT_BUILT(); }

void NativeWrapper::ShowAlert(const std::string& title, const std::string& message) { NOT_BUILT(); }

void NativeWrapper::ShareTo(ShareType type, const std::string& title, const std::string& message,
                            const std::string& imagePath) {
  NOT_BUILT();
}

void NativeWrapper::ShareLink(const std::string& title, const std::string& url) { NOT_BUILT(); }

void NativeWrapper::SendSupportMail(const std::string& title, const std::string& message,
                                    const std::string& recipient) {
  NOT_BUILT();
}

void NativeWrapper::SendSupportFile(const std::string& filePath, const std::string& title) { NOT_BUILT(); }

void NativeWrapper::ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int notifIconColor) {
  NOT_BUILT();
}

void NativeWrapper::CancelAllLocalNotification() { NOT_BUILT(); }

void NativeWrapper::CancelLocalNotificationWithId(int id) { NOT_BUILT(); }

int NativeWrapper::GetLaunchedFromLocalNotificationType() const {
  NOT_BUILT();
  return {};
}

void NativeWrapper::ClearLaunchedFromLocalNotificationType() { NOT_BUILT(); }

bool NativeWrapper::IsPlatformServiceSignedIn() const {
  NOT_BUILT();
  return {};
}

void NativeWrapper::SignInToPlatformService(bool silentSignIn) { NOT_BUILT(); }

void NativeWrapper::SignOutPlatformService() { NOT_BUILT(); }

void NativeWrapper::WriteGoogleCloudSave(const std::string& saveName, const std::string& data) { NOT_BUILT(); }

void NativeWrapper::LoadGoogleCloudSave(const std::string& saveName) { NOT_BUILT(); }

void NativeWrapper::ShowLeaderboard() { NOT_BUILT(); }

void NativeWrapper::PostToLeaderboard(const std::string& leaderboardId, int64_t score) { NOT_BUILT(); }

void NativeWrapper::ShowAchievement() { NOT_BUILT(); }

void NativeWrapper::UnlockAchievement(const std::string& id) { NOT_BUILT(); }

void NativeWrapper::SignInToApple() { NOT_BUILT(); }

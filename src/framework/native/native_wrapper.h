// The game's door to the device's own services: alerts, sharing, mail, notifications and the games service.
// What the device answers later reaches the root object as a message (see NativeMessages).
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "platform/native/games_service.h"

class Component;

ENUM(AppURLSchemeType, Facebook, CompanionAppA, CompanionAppB, AppURLSchemeType_Count);
ENUM(ShareType, Instagram, Facebook, Twitter, Mail, Whatsapp, Message, LinkOnly);
ENUM(HapticType, HapticType_Light, HapticType_Medium, HapticType_Hard);

struct AppURLScheme {
  std::string iosScheme;
  std::string androidScheme;
};

// A batch of local notifications, as parallel lists.
struct LocalNotificationWrapper {
  std::vector<int32_t> ids;
  std::vector<int32_t> types;
  std::vector<std::string> titles;
  std::vector<std::string> messages;
  std::vector<double> delays;  // Seconds from now.
  std::string androidChannelId;
  std::string androidChannelName;
};

class NativeWrapper {
 public:
  void Init(Ref<Component> carrier, std::function<void(const std::string&)> inOnInternetAvailabilityChanged);

  // --- The device and the application
  bool IsInternetAvailable() const;
  bool IsAppInstalled(AppURLSchemeType type) const;
  std::string GetAppVersion() const;
  std::string GetBundleAppVersion() const;
  static std::string VersionFromCode(int versionCode);  // 250006000 is "2.5.0.6.0".
  int GetOSVersion() const;
  std::string GetCountryCode() const;
  bool CheckStoragePermission() const;
  void RequestStoragePermission();
  int64_t GetStorageSize() const;
  bool IsFromBackground() const;
  void ClearFromBackgroundFlag();
  void SendAppToBackground();
  void RestartApp();
  void RateApp();
  void Haptic(HapticType type);

  // --- Alerts
  void ShowAlert(const std::string& title, const std::string& message);
  void ShowNoInternetPopUp() { ShowAlert("No Internet", "No Internet Connection"); }
  bool IsShowingNativeAlert() const { return nativeAlertShowing; }

  // --- Sharing and mail
  void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath);
  void ShareLink(const std::string& title, const std::string& url);
  void SendSupportMail(const std::string& title, const std::string& message, const std::string& recipient);
  void SendSupportFile(const std::string& filePath, const std::string& title);

  // --- Local notifications
  void ScheduleLocalNotifications(const LocalNotificationWrapper& batch, int notifIconColor);
  void CancelAllLocalNotification();
  void CancelLocalNotificationWithId(int id);
  int GetLaunchedFromLocalNotificationType() const;
  void ClearLaunchedFromLocalNotificationType();

  // --- The games service
  bool IsPlatformServiceSignedIn() const;
  void SignInToPlatformService(bool silentSignIn);
  void SignOutPlatformService();
  void WriteGoogleCloudSave(const std::string& saveName, const std::string& data);
  void LoadGoogleCloudSave(const std::string& saveName);
  void ShowLeaderboard();
  void PostToLeaderboard(const std::string& leaderboardId, int64_t score);
  void ShowAchievement();
  void UnlockAchievement(const std::string& id);
  void ResetAllAchievements() {}

  // --- The other mobile platform's sign-in, which this build lacks
  std::string GetAppleSignInId() const { return {}; }
  void SignInToApple();
  void SignOutApple() {}

  // Until the root object hears that the alert was clicked.
  bool nativeAlertShowing = false;

 private:
  std::function<void(const std::string&)> onInternetAvailabilityChanged;
};

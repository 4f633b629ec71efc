// The desktop's stand-in for the phone's native activity, with the same method names. It answers through
// NativeMessages. Mail and shares become files in the data folder's "outbox".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

// Use the shared object from context(). Before _init has run, no component reports pauses or the
// Escape key to it. The object itself holds just the notifications, the launch type and the
// background flag; sign-in, saves and scores live in GamesService.
class ZoqAndroidActivity {
 public:
  struct LocalNotification {
    int type = 0;
    std::string title;
    std::string message;
    // A point in time, fixed when the notification is scheduled, and not the delay that was passed
    // in.
    DateTime due;
  };

  // Gives the same object at each call, by reference, so callers must not copy it to change its
  // state.
  static ZoqAndroidActivity& context();

  // Starts to report the network's state, and renews the games-service sign-in if there was one.
  void _init(bool debug);

  // Answers no for any package, so callers take their path for a missing app.
  bool _isAppInstalled(const std::string& packageId) const { return false; }
  bool _isInternetAvailable() const;
  std::string _getBundleVersionName() const;
  int _getBundleVersionCode() const;
  int _getOSVersion() const { return kApiLevel; }
  std::string _getCountryCode() const;
  // Agrees with _requestStoragePermission, which also reports a yes.
  bool _checkStoragePermission() const { return true; }
  void _requestStoragePermission();
  int64_t _getStorageSize() const;  // Free bytes.
  // Reading does not reset the flag. It stays true until _clearFromBackgroundFlag, however often
  // the game resumes in between.
  bool _isFromBackground() const { return fromBackground_; }
  void _clearFromBackgroundFlag() { fromBackground_ = false; }
  void _sendAppToBackground();
  void _restartApp();
  void _haptic(int type) {}
  void _showAlert(const std::string& title, const std::string& message);

  void _shareTo(int type, const std::string& title, const std::string& message, const std::string& imagePath);
  // The address takes the message's place and the image path stays empty, so the outbox file and
  // the answer are those of _shareTo.
  void _shareLink(int type, const std::string& title, const std::string& url) { _shareTo(type, title, url, {}); }
  void _sendSupportMail(const std::string& title, const std::string& message, const std::string& recipient);
  void _sendSupportFile(const std::string& filePath, const std::string& title);

  void _scheduleLocalNotification(int count, const std::vector<int32_t>& types, const std::vector<std::string>& titles,
                                  const std::vector<std::string>& messages, const std::vector<double>& delays,
                                  const std::vector<int32_t>& ids, const std::string& channelId,
                                  const std::string& channelName, int iconColor);
  void _cancelAllNotification() { notifications.clear(); }
  // An id that is not scheduled is ignored.
  void _cancelLocalNotificationWithId(int id) { notifications.erase(id); }
  int _getLaunchedFromLocalNotificationType() const { return launchNotificationType; }
  void _clearLaunchedFromLocalNotificationType() { launchNotificationType = 0; }

  bool _isPlatformServiceSignedIn() const;
  // The outcome arrives as PlatformServiceSignedIn, also when the sign-in fails.
  void _signInToPlatformService(bool silentSignIn);
  void _signOutPlatformService();
  void _writeCloudSave(const std::string& saveName, const std::string& data, const std::string& description);
  void _loadCloudSave(const std::string& saveName);
  void _showLeaderboard();
  void _postToLeaderboard(const std::string& leaderboardId, int64_t score);
  void _showAchievement();
  void _unlockAchievement(const std::string& id);

  // By id. A desktop shows none of them.
  std::map<int, LocalNotification> notifications;
  // Zero is the cleared state, and reading the value does not clear it.
  int launchNotificationType = 0;

 private:
  // Lets the component set the background flag, which the game can only read and clear.
  friend class ActivityLifecycle;
  static constexpr int kApiLevel = 34;

  // Starts false, so a fresh start is not taken for a return from the background.
  bool fromBackground_ = false;
};

// The game's global constants: preference keys, content names, server collections, switches and tuning tables.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

enum class AdjustTrackingType : int32_t;
enum class Boost : int32_t;

namespace Parameter {

// --- Preference keys
inline const std::string USERDATA_KEY = "userData";
inline const std::string USERDATA_BACKUP_KEY = "userData.backup";
// The save as the last start read it whole, or as the store held it when a store order was last asked for or
// delivered, which stands in for one that cannot be read.
inline const std::string USERDATA_LAST_READ_KEY = "userData.lastRead";
// The number of the save written beside it, and of the save last read whole: each write of the save numbers it anew,
// so that two texts of one number are one save, and of two numbers the higher is the later.
inline const std::string USERDATA_NUMBER_KEY = "userData.number";
inline const std::string USERDATA_LAST_READ_NUMBER_KEY = "userData.lastRead.number";
// The digest of each save's texts, written with them, by which a start tells a save as it was written from a damaged
// one.
inline const std::string USERDATA_DIGEST_KEY = "userData.digest";
inline const std::string USERDATA_LAST_READ_DIGEST_KEY = "userData.lastRead.digest";
// The grant notes as they stood beside the save last read whole, which go back into the store with it.
inline const std::string GRANT_NOTES_LAST_READ_KEY = "grantNotes.lastRead";
inline const std::string TRACKINGDATA_KEY = "trackingData";
// The store orders delivered, written with the save; and the same of the save that the last start read.
inline const std::string RECEIVED_TRANSACTIONS_KEY = "receivedTransactions";
inline const std::string RECEIVED_TRANSACTIONS_LAST_READ_KEY = "receivedTransactions.lastRead";
inline const std::string BUNDLE_CRC_KEY = "assetBundleCRC";
inline const std::string STREAMING_ASSET_CRC_KEY = "streamingAssetBundleCRC";
inline const std::string TARGET_CONFIG_KEY = "targetConfig";
inline const std::string DEBUG_OVERRIDE_TARGET_CONFIG_KEY = "overrideTargetConfig";
inline const std::string PLATFORM_SERVICE_ID = "platformServiceId";

// --- Server names
std::string FACEBOOK_PAGE_URL();
std::string FACEBOOK_PAGE_URL_SCHEME();
inline const std::string TOURNAMENT_ADMIN_ID = "997b1063-3d57-0c22-2b56-55319b174f49";
inline constexpr int NAKAMA_PROFILE_PICTURE = 9999;
inline const std::string CLOUD_SAVE_COLLECTION = "cloudSave";
inline const std::string CLOUD_SAVE_KEY = "cloudSaveData";
inline const std::string PROFILE_PICTURE_COLLECTION = "profilePic";
inline const std::string PROFILE_PICTURE_KEY = "cloudSaveData";
inline const std::string PLAYER_COMPENSATION_COLLECTION = "compensation";
inline const std::string PLAYER_COMPENSATION_COLLECTION_KEY = "compensationData";
inline const std::string TOURNAMENT_TIER_AMATEUR = "amateur";
inline const std::string TOURNAMENT_TIER_VETERAN = "veteran";
inline const std::string GLOBAL_LEADERBOARD = "global_leaderboard";
inline const std::string ONLINE_CONFIG_KEY = "onlineConfig";
inline const std::string DEBUG_END_MSG = "|END|";

// --- Time
inline constexpr DateTime UNIX_TIME{DateTime::kUnixEpochTicks};
inline constexpr int64_t DAY_MILLISECONDS = 86'400'000;

// --- Content. Each address ends in a slash.
std::string S3_BASE_URL();
std::string S3_ROOT_PATH();
std::string S3_BUNDLE_PATH();
std::string S3_CONFIG_PATH();
inline const std::string BUNDLE_FOLDER = "/Bundle/";
inline const std::string DEFAULT_BUNDLE = "default";
inline const std::string S3_FILENAME = "onlineAssets.txt";
inline const std::string S3_DB_FILENAME = "onlineDB.txt";
inline const std::string S3_COPY_FILENAME = "onlineCopy.txt";
inline const std::string S3_HOMEDECOR_FILENAME = "onlineHomeDecorAssets.txt";
inline const std::string S3_TLS_FILENAME = "onlineTLSAssets.txt";
inline const std::string S3_LO_FILENAME = "onlineLOAssets.txt";
inline const std::string S3_MINIGAME_FILENAME = "onlineMiniGameAssets.txt";
inline const std::string DEFAULT_CRC_LIST = "crcList";
extern const std::vector<std::string> bundlesIncludedInBuild;
inline constexpr int HOME_DECOR_ITEMS_PER_BUNDLE = 10;

// --- Switches for working without a server
inline bool BYPASS_SERVER = false;
inline bool BYPASS_DOWNLOAD = false;
inline bool BYPASS_SATORI = false;
inline constexpr int NETWORK_BUFFER_SIZE = 2048;

// --- Interface
inline void EMPTY_ACTION() {}
inline const std::string STATE_ACTIVE = "BasePopupActive";
inline const std::string STATE_INACTIVE = "BasePopupInactive";
inline constexpr float HOME_DECOR_CAMERA_ZOOM_DURATION = 1;
inline Color COLOR_HOMEDECOR_STARS_INSUFFICIENT;  // The home decoration manager sets it.
inline constexpr float ICON_BOUNCE_SCALE = 0.3f;
inline constexpr int PARTICLES_SPEED = 500;
inline constexpr int PARTICLES_ACCELERATION = 30;
inline constexpr float PARTICLES_DURATION = 1;
inline constexpr float AFTER_PARTICLES_DELAY = 1;
inline constexpr float PARTICLES_GAMEPLAY_SPEED = 125'000;

// --- Analytics
extern const std::map<int, AdjustTrackingType> ADJUST_SPA_COMPLETE_COUNTS;
extern const std::vector<std::string> TRACKING_LOCATION_MISSION_NAMES;
extern const std::map<Boost, std::string> TRACKING_BOOSTER_POWERUP_NAMES;
inline const std::string FTUE_ONBOARDING = "ftue_onboarding";

// --- Progression
inline constexpr int FTUE_LEVEL_CHECK = 5;
inline constexpr int TUTORIAL_FINISHED_FLAG = 1000;
inline constexpr int LEVEL_TO_LOBBY = 6;
inline constexpr int UPGRADE_UNLOCKED = 8;
inline constexpr int UPGRADE_UNLOCKED_TUTORIAL_MAX_NUM = 3;
inline constexpr int SPAPASS_UNLOCKED = 24;
inline constexpr int MAX_SUB_LEVEL_INDEX = 2;
inline constexpr int MAX_STATION_VISUAL_LEVEL = 2;
inline constexpr int MAX_FURNITURE_UNLOCK_LEVEL = 999'999;
inline constexpr int PIGGY_OLD_TIER_COUNT = 3;
inline constexpr int TRIGGER_FTUE_LIKES_CONTROL = 12;
inline constexpr int TRIGGER_FTUE_HAPPINESS_CONTROL = 32;
inline constexpr int TRIGGER_FTUE_LIKES_VARIANT = 112;
inline constexpr int TRIGGER_FTUE_HAPPINESS_VARIANT = 117;

// --- Levels
inline constexpr std::array<float, 5> GAMEPLAY_COMBO_MULTIPLIERS{0, 0.5f, 0.75f, 0.75f, 0.75f};
inline constexpr int COMBO_MIN_TO_SHOW_UI = 2;
inline constexpr int COMBO_STREAK_REWARD_AMOUNT_BASE = 5;
inline constexpr float COMBO_STREAK_REWARD_MULTIPLIER = 1.35f;
inline constexpr int UNLIMITED_CUSTOMER_SPAWNED = 999;
inline constexpr int IMPOSSIBLE_CHECK_TIME_LIMIT_MIN = 45;
inline constexpr int IMPOSSIBLE_CHECK_CUSTOMER_GOAL_MAX = 20;
inline constexpr int IMPOSSIBLE_CHECK_HAPPINESS_GOAL_MAX = 20;
inline constexpr int IMPOSSIBLE_CHECK_GOAL_PERCENTAGE_MAX = 100;

// The build's version, without a release candidate's suffix.
std::string GetFullAppVersion();

}  // namespace Parameter

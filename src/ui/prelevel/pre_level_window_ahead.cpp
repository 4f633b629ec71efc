#include "ui/prelevel/pre_level_window_ahead.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "engine/ui/branch_ahead.h"
#include "engine/ui/text_shaper.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/upgrade_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_screen.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

// What the window shows of what the player holds: her coins, gems and boosters, timed or counted, and her managers.
constexpr CurrencyType kHeld[] = {CurrencyType::Coins,
                                  CurrencyType::Gems,
                                  CurrencyType::BoostAssistantSpeed,
                                  CurrencyType::BoostStationSpeed,
                                  CurrencyType::BoostCoins,
                                  CurrencyType::InfiniteAssistantSpeed,
                                  CurrencyType::InfiniteStationSpeed,
                                  CurrencyType::InfiniteCoins};
constexpr CurrencyType kCounted[] = {CurrencyType::Coins, CurrencyType::Gems};
constexpr LiveOpsType kEvents[] = {LiveOpsType::CashFrenzy, LiveOpsType::CustomerFrenzy, LiveOpsType::WinStreak,
                                   LiveOpsType::WinStreakBuff};

// What the window was filled in for. The screen and the shaper's memory are what its layouts and rasters were made
// for; the rest is what it shows.
struct Grounds {
  Ref<PreLevelWindowAdapter> window;
  LevelInfoData level;
  bool upgradeScreen = false;
  // An opening for the upgrades alone leaves the upgrade list without the level.
  int upgradesAlone = 0;
  LangSupport language = LangSupport::None;
  Vec2 screen{0};
  int64_t forgotten = -1;
  std::vector<int64_t> held;
  // The coins and gems as the upgrade screen's counters show them, which count up to what she holds.
  std::vector<int64_t> counted;
  std::vector<int> managers;
  std::vector<bool> events;
  int passPoints = 0;
  // Of the lesson under way, only the note that it leaves on the window: a map's lesson beginning as the lobby rests
  // filled the window in again and let go of its glyphs, with no rest left to make them before her line brought it.
  std::string lessonsNote;
  LevelInfoData remindedAt;
  size_t upgradesBought = 0;
  int day = 0;

  static Grounds Now(Ref<PreLevelWindowAdapter> window, LevelInfoData level) {
    const int upgradesAlone = window->preLevelUpgradePopup->OpenedForTheUpgradesAlone();
    Grounds now{.window = std::move(window),
                .level = level,
                .upgradeScreen = G::gameConfig->abTestConfig.preLevelUpgradeFlag,
                .upgradesAlone = upgradesAlone,
                .language = Zoq::Copy()->GetCurrentLanguageEnum(),
                .screen = Screen::Size(),
                .forgotten = TextSettingsForgotten(),
                .managers = G::userData->Currencies.PremiumManager,
                .passPoints = G::spaPassService->GetSpaPassPointsForLevel(level),
                .lessonsNote = PreLevelScreen::LessonsNote(),
                .remindedAt = G::upgradeService->forceAdvertiseUpgradeOnLevel,
                .upgradesBought = G::upgradeService->currentSessionUpgrade.size(),
                .day = G::time->NowDateTime().DayOfYear()};
    for (const CurrencyType type : kHeld) now.held.push_back(G::playerCurrencyService->GetCount(type));
    if (now.upgradeScreen) {
      for (const CurrencyType type : kCounted)
        now.counted.push_back(G::currencyTweens->GetOrCreateDisplayValue(type).Value.Value());
    }
    for (const LiveOpsType type : kEvents) now.events.push_back(G::asset->IsLiveOpsBundleLoaded(type));
    now.events.push_back(G::loWinStreakManager->IsLiveOpsAvailable());
    now.events.push_back(G::loSpaRushManager->IsLiveOpsAvailable());
    now.events.push_back(G::DollarDashManager->IsLiveOpsAvailable() && G::DollarDashManager->isEventAvailable);
    now.events.push_back(G::loWinStreakBuffManager->IsLiveOpsAvailable());
    return now;
  }
  bool operator==(const Grounds&) const = default;
};

// While a counter counts up to a new balance, each rest would fill the upgrade screen, which shows them, in again for
// a count on its way.
bool CountersCount() {
  if (!G::gameConfig->abTestConfig.preLevelUpgradeFlag) return false;
  return std::ranges::any_of(
      kCounted, [](CurrencyType type) { return G::currencyTweens->GetOrCreateDisplayValue(type).AnimatedNow.Value(); });
}

struct Ahead {
  Grounds grounds;
  BranchAhead branch;
  bool begun = false;  // made ahead for the screen as it was filled in
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

bool PreLevelWindowAhead::PrepareOne() {
  const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
  const std::optional<LevelInfoData> level = G::lobbyUI ? G::lobbyUI->LevelWhoseWindowComesNext() : std::nullopt;
  if (!window || !level || G::uiRoot->PreLevelAdapterUI.IsOpen() || CountersCount()) return false;
  const auto begin = [&] {
    ahead.begun = !window->FillingAhead();
    if (ahead.begun) ahead.branch.Begin(window->Owner(), window->RestingStretch());
  };
  if (Grounds now = Grounds::Now(window, *level); now != ahead.grounds) {
    ahead.grounds = std::move(now);
    if (!window->FillAhead({*level, Boost::None})) {
      ahead.branch.Forget();
      ahead.begun = true;
      return false;
    }
    begin();
    return true;
  }
  // The upgrade list's cards are drawn in frames of their own; what they draw is made once they are.
  if (!ahead.begun) {
    begin();
    return ahead.begun;
  }
  return ahead.branch.MakeOne();
}

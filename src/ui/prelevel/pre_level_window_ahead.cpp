#include "ui/prelevel/pre_level_window_ahead.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/upgrades/upgrade_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"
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

// What the window was filled in for, beside what every window filled ahead is filled in for.
struct Shows {
  Ref<PreLevelWindowAdapter> window;
  LevelInfoData level;
  bool upgradeScreen = false;
  // An opening for the upgrades alone leaves the upgrade list without the level.
  int upgradesAlone = 0;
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

  static Shows Now(Ref<PreLevelWindowAdapter> window, LevelInfoData level) {
    const int upgradesAlone = window->preLevelUpgradePopup->OpenedForTheUpgradesAlone();
    Shows now{.window = std::move(window),
              .level = level,
              .upgradeScreen = G::gameConfig->abTestConfig.preLevelUpgradeFlag,
              .upgradesAlone = upgradesAlone,
              .managers = G::userData->Currencies.PremiumManager,
              .passPoints = G::spaPassService->GetSpaPassPointsForLevel(level),
              .lessonsNote = PreLevelScreen::LessonsNote(),
              .remindedAt = G::upgradeService->forceAdvertiseUpgradeOnLevel,
              .upgradesBought = G::upgradeService->currentSessionUpgrade.size()};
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
  bool operator==(const Shows&) const = default;
};

// While a counter counts up to a new balance, each rest would fill the upgrade screen, which shows them, in again for
// a count on its way.
bool CountersCount() {
  if (!G::gameConfig->abTestConfig.preLevelUpgradeFlag) return false;
  return std::ranges::any_of(
      kCounted, [](CurrencyType type) { return G::currencyTweens->GetOrCreateDisplayValue(type).AnimatedNow.Value(); });
}

class Ahead final : public WindowInSlotAhead<PreLevelWindowAdapter, Shows, LevelInfoData> {
 public:
  Ahead() : WindowInSlotAhead(&UIRoot::PreLevelAdapterUI, &LobbyUI::LevelWhoseWindowComesNext) {}

  bool Holds() const override { return WindowInSlotAhead::Holds() || CountersCount(); }
  // Copied as soon as it comes, where the lobby only waits too: the first lobby, after level 5, never rests before the
  // replay's lesson points the player at a level's pin, and that level's window opened in a frame that built its
  // template, copied it and filled it in, 9 to 10 ms at 2436 x 1125. Its template, the largest that the lobby builds
  // (4 to 8 ms on a busy machine), is built in a piece of work of its own, and copied in the next.
  bool CopyAhead() override {
    if (!std::exchange(templateAsked_, true)) {
      Slot().BuildTemplate();
      return Slot().CanLoadNow();
    }
    return WindowInSlotAhead::CopyAhead();
  }
  bool Fill() override { return Window()->FillAhead({ComesFor(), Boost::None}); }
  // The upgrade list's cards are drawn in frames of their own; what they draw is made once they are.
  bool FillsStill() const override { return Window()->FillingAhead(); }
  BranchAhead::Opening HowItOpens() const override { return Window()->HowItOpens(); }

 private:
  Shows ShowsNow(const Ref<PreLevelWindowAdapter>& window) const override { return Shows::Now(window, ComesFor()); }

  bool templateAsked_ = false;
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& PreLevelWindowAhead::Window() { return ahead; }

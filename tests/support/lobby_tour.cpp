#include "support/lobby_tour.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/text.h"
#include "meta/saga/saga_map_service.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// What closes a window, leaves a screen or takes what it gives, as a player reads its caption, and a lesson's line,
// which a tap moves on.
constexpr std::string_view kLeaving[] = {"close", "back", "exit", "later", "claim", "collect", "continue", "dialog"};

// The buttons of the lobby that open a window or a screen of their own.
constexpr std::string_view kLobbyButtons[] = {
    "shopButton",
    "settingsButton",
    "spaPassBadge",
    "dollarDashBadgeButton",
    "winStreakBadgeButton",
    "lotteryWheelBadge",
    "freeGemsButton",
    "managerBundleBadge",
    "chainedOfferBadge",
    "offerBadge_newstarter",
    "offerBadge_springsale",
    "offerBadge_tiered_spaday",
    "sagaMapButton",
    "bookButton",
    "teamButton",
    "cardsOpenButton",
    "dailyCalendarButton",
    "friendsButton",
    "homeDecorButton",
    "timeLimitedSpaBadgeButton",
};

}  // namespace

bool LobbyTourTest::InTheLobby() {
  // The event spa's lobby has a Play of its own, which plays the event's levels.
  if (!G::lobbyUI || G::lobbyUI->currState != LobbyState::Normal) return false;
  const Ref<SceneObject> play = OnScreen::Find("playButton");
  if (!play) return false;
  const auto point = OnScreen::TouchPoint(play);
  return point && OnScreen::TapTargetAt(*point) == play;
}

void LobbyTourTest::BackToTheLobby(std::string_view from) {
  for (int tries = 0; tries < 12; ++tries) {
    if (InTheLobby()) return;
    Ref<SceneObject> leaving;
    for (const Ref<SceneObject>& object : OnScreen::Touchables()) {
      const std::string name = ToLower(object->name);
      if (std::ranges::any_of(kLeaving, [&](std::string_view word) { return Contains(name, word); })) {
        leaving = object;
      }
    }
    if (leaving) game.Tap(*OnScreen::TouchPoint(leaving));
    game.Wait(1.5f);
  }
  FAIL() << "no way back to the lobby from " << from << ":\n" << OnScreen::Describe();
}

void LobbyTourTest::OpenEveryWindow() {
  for (const std::string_view button : kLobbyButtons) {
    const Ref<SceneObject> found = OnScreen::Find(button);
    if (!found || !OnScreen::TouchPoint(found)) continue;
    SCOPED_TRACE(button);
    game.Tap(*OnScreen::TouchPoint(found));
    game.Wait(2.5f);
    if (!InTheLobby()) opened.insert(std::string(button));
    BackToTheLobby(button);
    if (HasFatalFailure()) return;
  }
}

void LobbyTourTest::StartOn(int level, const std::function<void(UserData&)>& damage) {
  game.Quit();
  StartAt(game, level);
  Play("until playButton\nwait 3");
  // A player who has been to the event spa before: its first visit's lessons, which have the player play its first
  // level, are had.
  TimeLimitedSpaData& eventSpa = G::userData->timeLimitedSpaData;
  eventSpa.hasShownFTUEIntro = eventSpa.hasShownFTUEDailyIncome = true;
  damage(*G::userData);
  G::Save(false);
  Boot();
  Play("until playButton\nwait 3");
}

void LobbyTourTest::PlayOnFrom(int level, const std::function<void(UserData&)>& damage,
                               const std::function<void()>& finds) {
  StartOn(level, damage);
  if (finds) finds();
  ASSERT_NO_FATAL_FAILURE(OpenEveryWindow());
  Play(fmt::format("play-to {}\nplay-to {}", level + 1, level + 2));
  EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), level + 2);
  ASSERT_NO_FATAL_FAILURE(OpenEveryWindow());
}

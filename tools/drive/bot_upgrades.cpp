#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/level_rows.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "engine/core/frame.h"
#include "engine/scene/scene.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/custom_button.h"

namespace {

// How long the bot looks for the card that it means to buy before it leaves the window: a tutorial may hold it.
constexpr double kSecondsToReachACard = 10;
// A drag moves the list by this share of its width.
constexpr float kDragShare = 0.4f;

// Whenever coins could buy an upgrade for the spa of the level that the pre-level window shows. A player who has the
// coins spends them on the spa, and not only up to what the level asks: a super-hard level assumes a little more.
// A visit that found nothing to buy is not repeated before the same level.
std::optional<LevelInfoData> boughtOutAt;

// The upgrade that the bot is after, and since when; while it waits for that card, it makes no other move.
std::optional<StationUpgradeAddress> wantedAddress;
double wantedSince = 0;
bool holding = false;

bool WantsUpgrades() {
  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData level = saga.levelInfoData;
  return saga.GetLevelData(level) && saga.IsUpgradesUnlocked() && boughtOutAt != level &&
         G::upgradeService->CanAffordUpgrades(1, level.Location, false, 0);
}

std::optional<BotMove> TapOn(const Ref<SceneObject>& object) {
  const auto rect = object ? OnScreen::RectOf(object) : std::nullopt;
  if (!rect) return std::nullopt;
  return BotMove{object, rect->Center()};
}

// A lesson's dark screen over the pre-level window, such as a booster's, covers its upgrade button: the bot answers
// the lesson first, through the menu moves.
std::optional<BotMove> TapIfUncovered(const Ref<SceneObject>& object) {
  const auto touchables = OnScreen::Touchables();
  return object && std::ranges::find(touchables, object) != touchables.end() ? TapOn(object) : std::nullopt;
}

// From the window's whole list, and not only the cards on show: the first recommended one, else the first at all.
// Only what coins alone pay for.
int NextBuy(const UpgradeWindow& window) {
  int best = -1;
  const UpgradeEntries& entries = window.Entries();
  for (int index = 0; index < std::ssize(entries); ++index) {
    const UpgradeEntryViewData* entry = entries[index].get();
    if (!entry || entry->Locked || entry->Address.Level >= entry->MaxLevel ||
        std::ranges::count(entry->Costs, CurrencyType::Gems, &PlayerCurrency::type) > 0 ||
        !G::playerCurrencyService->CanWithdraw(entry->Costs)) {
      continue;
    }
    if (best < 0 || (entry->Recommended && !entries[best]->Recommended)) best = index;
  }
  return best;
}

// The window's cards on show, by the place of their entry in its list.
std::map<int, Ref<UpgradeEntryCard>> CardsShown(const UpgradeWindow& window) {
  std::map<int, Ref<UpgradeEntryCard>> shown;
  const UpgradeEntries& entries = window.Entries();
  for (const Ref<UpgradeEntryCard>& card : Scene::FindAll<UpgradeEntryCard>()) {
    if (!card->ViewData() || !card->Owner()->IsChildOf(window.Owner()) || !OnScreen::RectOf(card->Owner())) continue;
    const auto place = std::ranges::find(entries, card->ViewData());
    if (place != entries.end()) shown.emplace(static_cast<int>(place - entries.begin()), card);
  }
  return shown;
}

// A tap on the card's button once it can be touched, or a drag of the list towards the card. Nothing while the cards
// are still coming in.
std::optional<BotMove> ReachFor(const UpgradeWindow& window, int index) {
  const auto shown = CardsShown(window);
  if (shown.empty()) return std::nullopt;
  if (const auto card = shown.find(index); card != shown.end()) {
    const Ref<SceneObject> button = card->second->BuyButton()->Owner();
    return TapIfUncovered(button);
  }
  const Ref<SceneObject> list = OnScreen::Find("UpgradeWindow/List");
  const auto rect = list ? OnScreen::RectOf(list) : std::nullopt;
  if (!rect) return std::nullopt;
  const float shift = kDragShare * rect->Width() * (index > shown.rbegin()->first ? -1 : 1);
  return BotMove{list, rect->Center(), rect->Center() + Vec2(shift, 0)};
}

std::optional<BotMove> ShopIn(const UpgradeWindow& window) {
  const int index = WantsUpgrades() ? NextBuy(window) : -1;
  if (index >= 0) {
    const StationUpgradeAddress& address = window.Entries()[index]->Address;
    if (wantedAddress != address) {
      wantedAddress = address;
      wantedSince = Frame::RealTime();
    }
    if (Frame::RealTime() - wantedSince < kSecondsToReachACard) {
      holding = true;
      return ReachFor(window, index);
    }
  }
  boughtOutAt = G::sagaMapService->levelInfoData;
  wantedAddress.reset();
  return TapOn(OnScreen::Find("UpgradeWindow/BackButton"));
}

}  // namespace

std::vector<BotMove> UpgradeMoves() {
  std::optional<BotMove> move;
  holding = false;
  if (const auto window = G::uiRoot->UpgradeUi.IfOpen()) {
    move = ShopIn(*window);
  } else {
    wantedAddress.reset();
    if (G::uiRoot->PreLevelAdapterUI.IfOpen() && WantsUpgrades())
      move = TapIfUncovered(OnScreen::Find("Classic/upgradeButton"));
  }
  return move ? std::vector{*move} : std::vector<BotMove>{};
}

bool IsHeldByUpgrades() { return holding; }

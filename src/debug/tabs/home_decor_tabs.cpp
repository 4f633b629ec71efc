// The tabs of home decoration and of the mini game: rooms entered, reset and completed at will, stars granted and
// taken, furniture bought, stocked and unlocked, rent made claimable, houses made available, and the mini game's
// eligibility, stages and progress. No level offers the mini game in this build, so its stages are entered from here.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "events/mini_game/mini_game_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/home_decor_shop_manager.h"
#include "meta/home_decor/home_decor_star_currency_hud_item.h"
#include "meta/home_decor/room/home_decor_paint_slot.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// Each control registered in this file is given one of these two tab names. The label Download
// Progress appears under both, with a different second string each time.
const std::string kTab = "HOME DECOR", kMiniGameTab = "MINI GAME";
constexpr int32_t kPlentifulStock = 999;
constexpr int kGachaRewards = 2;
constexpr int64_t kAutoCompleteStars = 999;
// The pause FurnishRoom makes after each slot it has filled, on top of the time the placing itself
// takes.
constexpr float kAutoCompleteSlotSeconds = 0.25f;

// Gives a reference, so what the buttons write through it lands in the player's save data at once.
// It is looked up at each press and not kept between presses.
HomeDecorData& Home() { return G::userData->homeDecorData; }
bool InRoom() { return G::sceneLoader->StageType == StageType::HomeDecor; }

// The names keep the order of the furniture table. A position in this list is therefore the row's
// position in the table, and the purchase button relies on that.
std::vector<std::string> FurnitureNames() {
  std::vector<std::string> names;
  for (const HomeDecorFurnitureDB& row : G::dbService->GetFurnitureDB()) names.push_back(row.furnitureId);
  return names;
}

// The table lives in the design database, which a developer may change in memory until the next start.
std::vector<HomeDecorFurnitureDB>& FurnitureRows() {
  // The vector is the one the database service itself holds, so a value written here is seen by
  // every later reader of the table. Change values in place only: adding or removing a row would
  // shift the positions by which other code finds furniture.
  return const_cast<std::vector<HomeDecorFurnitureDB>&>(G::dbService->GetFurnitureDB());
}

// The inventory holds one count for each furniture row, found by the same index. Counts of zero
// are left out, so counts of 0, 2 and 1 give the second name with 2 and the third with 1, each
// followed by a comma. An empty inventory gives an empty text.
std::string OwnedFurniture() {
  std::string text;
  const std::vector<int32_t>& owned = Home().furnitureInventoryArray;
  for (size_t i = 0; i < owned.size(); ++i)
    if (owned[i] > 0)
      text += fmt::format("{}:{},", G::dbService->GetFurnitureDB(static_cast<int>(i))->furnitureId, owned[i]);
  return text;
}

// Each location has earned about the stars that a claim needs. Rounded as the game rounds.
void ReadyAllRent() {
  const auto& config = G::gameConfig->homeDecorConfig;
  std::vector<int64_t>& lastClaims = Home().locationLastClaimOfflineEarning;
  // The save and the config may list different numbers of locations, so only the indexes that both
  // have are visited.
  const size_t count = std::min(lastClaims.size(), config.locationEarningConfigs.size());
  for (size_t i = 0; i < count; ++i) {
    const float rate = static_cast<float>(config.locationEarningConfigs[i].starAmountInSec);
    // A location without earnings has no time after which it could be claimed, and a rate of zero
    // would be divided by below.
    if (rate <= 0) continue;
    // The division is done in floats so that the fraction reaches the rounding. A minimum of 100
    // stars at a rate of 6 gives 16.67, hence 17 seconds.
    const int seconds = RoundToInt(static_cast<float>(config.minStarToClaim) / rate);
    // Moving the last claim back by that many seconds makes the earning time already over. The old
    // stamp is overwritten even when it lay further back.
    lastClaims[i] = G::time->NowUnixTimeStamp() - seconds;
  }
}

// The room's star counter follows a change made from here, as it follows a purchase.
void AnimateRoomStars() {
  if (!InRoom()) return;
  const auto view = G::homeDecorManager->homeDecorRoomView;
  // The animation is a task, which this plain function cannot await, so it is handed to Detach and
  // the caller goes on at once.
  if (view && view->starCurrencyHUDItem) Detach(view->starCurrencyHUDItem->TryAnimateCurrency());
}

// Each empty slot gets the first piece of its category, placed and applied as the player's own choice is, so the
// room's progress, its slot rewards and its completion come as they would. Every slot is filled, the last one too.
Task<> FurnishRoom() {
  // This unlocks the whole table, not just the pieces used below, and is not undone afterwards.
  // Like the deposit that follows, it runs before the room is looked up, so it takes effect even
  // when there is no current room.
  for (HomeDecorFurnitureDB& row : FurnitureRows()) row.unlockLevel = 0;
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(kAutoCompleteStars), CurrencyOperationContext::Debug());
  const Ref<HomeDecorRoomManager> room = G::homeDecorManager->currentRoomManager;
  if (!room) co_return;
  // The address and the slot list are copied before the first wait. The loop then keeps to the
  // room it began with, even if another room is opened meanwhile.
  const HouseInfoData address = G::homeDecorManager->currentOpenedRoom;
  const std::vector<Ref<HomeDecorFurnitureSlot>> slots = room->slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    // The room may have been left during a wait.
    if (!room) co_return;
    const Ref<HomeDecorFurnitureSlot>& slot = slots[i];
    // Occupied slots keep what the player chose, and a second press fills only what is still
    // empty.
    if (!slot || slot->IsOccupied()) continue;
    const auto rows = G::dbService->GetHomeDecorFurnitureBasedOnSlotCategory(slot->slotCategory);
    // A category without furniture leaves its slot as it is. The check must come before front(),
    // which is undefined on an empty list.
    if (rows.empty()) continue;
    // The slot index is the position in the room's list, with skipped and null slots counted too.
    // If slots 0 and 1 are occupied, the first piece placed still gets slot index 2.
    const AppliedDecorationData decoration{.houseIndex = address.houseIndex,
                                           .roomIndex = address.roomIndex,
                                           .slotIndex = static_cast<int32_t>(i),
                                           .furnitureIndex = rows.front()->index};
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Furniture(1, decoration.furnitureIndex),
                                         CurrencyOperationContext::Debug());
    // The cast gives null for a slot that is not a paint slot, and that picks the pair of calls.
    // In both pairs the piece is first shown and then applied, each step awaited so that the
    // second starts only when the first has ended.
    if (slot.As<HomeDecorPaintSlot>()) {
      co_await room->Repaint(decoration, true, false);
      co_await room->ApplySelectedPaint(decoration, false);
    } else {
      co_await room->SpawnFurniture(decoration, true);
      co_await room->ApplySelectedFurniture(decoration, false);
    }
    // Skipped slots never reach this wait. Twelve empty slots add 3 seconds in all, and twelve
    // occupied ones add none.
    co_await Delay(kAutoCompleteSlotSeconds);
  }
}

// No level offers the mini game, so nothing has fetched the stages after the first, which ship with the game.
Task<> EnterMiniGameStage(int stage) {
  // Stages count from 0 here, so the button for stage 1 passes 0 and loads without a download. For
  // later stages the download is awaited, because the scene must not start loading before its
  // bundles have been fetched.
  if (stage > 0) co_await G::miniGameManager->DownloadBundles();
  co_await G::sceneLoader->LoadMiniGame(stage);
}

// With flip the house changes between available and not; without it the house is made available
// whatever it was before.
void MakeHouseAvailable(size_t house, bool flip) {
  auto& houses = G::dbService->db->homeDecorHouseDbs;
  // Callers cast a signed index to size_t, so a negative one becomes a huge number and is turned
  // away here, as is the index after the last house.
  if (house >= houses.size()) return;
  houses[house].available = flip ? !houses[house].available : true;
  // The count is only ever raised: 0 becomes 1 and 3 stays 3. This also happens when the flip has
  // just made the house unavailable.
  houses[house].roomReadyCount = std::max(houses[house].roomReadyCount, 1);
}

}  // namespace

// Registers the controls of the tab. The callbacks look up the services when they run, not now,
// but the furniture table is read during this call and must be loaded by then. Callbacks that
// capture this write to the handler's fields, so the handler must live as long as the controls do.
void DebugHandler::InitHomeDecor() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Download Progress", "DEBUGHomeDecorDownloadProgress",
      [] {
        const auto& header = Zoq::Download()->headerDataForHomeDecor;
        // The text says Downloaded whenever no download is running for this header, so it tells of
        // activity and not of the files on disk.
        if (!G::bundleDownloadManager->IsDownloading(header)) return std::string("Downloaded");
        const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(header);
        // Progress can be absent even while the download counts as running, and the inspector is
        // then left empty.
        return progress ? progress->downloadProgressStr : std::string();
      },
      kTab);
  debug->AddButton(
      "Exit To Saga Map", "DEBUGHomeDecorExitToSagaMap",
      [] {
        if (InRoom()) Detach(G::sceneLoader->GoToLobby(true, false));
      },
      kTab);
  debug->AddButton(
      "Open Room Select Popup", "DEBUGHomeDecorRoomSelect", [] { G::uiRoot->ShowHomeDecorRoomSelectionPopup(); }, kTab);
  // These two fields are shared: Enter Room and Reset Room both act on the house and room typed
  // here, not on the room that is open.
  NumberInput("House Index", "DEBUGHomeDecorHouseIndex", DEBUGHomeDecorHouseIndex, kTab);
  NumberInput("Room Index", "DEBUGHomeDecorRoomIndex", DEBUGHomeDecorRoomIndex, kTab);
  debug->AddButton(
      "Enter Room", "DEBUGHomeDecorEnterRoom",
      [this] {
        Detach(G::sceneLoader->LoadHomeDecor(HouseInfoData{DEBUGHomeDecorHouseIndex, DEBUGHomeDecorRoomIndex}));
      },
      kTab);
  debug->AddButton(
      "Reset Room", "DEBUGHomeDecorResetRoom",
      [this] {
        const HouseInfoData room{DEBUGHomeDecorHouseIndex, DEBUGHomeDecorRoomIndex};
        // Only the pieces applied in this one room are erased. The house progress data is left
        // alone, unlike in the reset of all rooms.
        std::erase_if(Home().appliedDecorationData, [&room](const AppliedDecorationData& applied) {
          return applied.houseIndex == room.houseIndex && applied.roomIndex == room.roomIndex;
        });
        // A room on screen would go on showing the erased pieces, so it is loaded again. Any other
        // room needs no reload.
        if (InRoom() && G::homeDecorManager->currentOpenedRoom.IsEquals(room))
          Detach(G::sceneLoader->LoadHomeDecor(room));
      },
      kTab);
  debug->AddButton(
      "Reset All Rooms Progress", "DEBUGHomeDecorResetAllRooms",
      [] {
        HomeDecorData& home = Home();
        home.appliedDecorationData.clear();
        home.HouseProgressDatas.clear();
        // This has to be set before the reload at the end, which opens whatever room it names.
        home.lastUnlockedHouseInfo = HouseInfoData{};
        home.hasVisitRoomOnce = home.hasVisitHouseOnce = false;
        home.showRoomSelectionCompletedAnimation = home.showHouseSelectionCompletedAnimation = false;
        home.waitingForNewRoom = false;
        if (InRoom()) Detach(G::sceneLoader->LoadHomeDecor(home.lastUnlockedHouseInfo));
      },
      kTab);
  debug->AddInspector(
      "Curr Stars", "DEBUGHomeDecorStars",
      [] { return std::to_string(G::playerCurrencyService->GetCount(CurrencyType::Stars)); }, kTab);
  // The first callback reads the typed text into the field and the second spends that field, so
  // pressing again grants the same number again.
  debug->AddInputButton(
      "Add Stars", [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGCheatHomeDecorStars); },
      [this] {
        G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(DEBUGCheatHomeDecorStars),
                                             CurrencyOperationContext::Debug());
        // The lobby's counter and the room's counter are separate, and either may be absent. Both
        // are asked to animate, and the one that is not there is passed over.
        if (G::lobbyUI && G::lobbyUI->homeDecorHUD)
          Detach(G::lobbyUI->homeDecorHUD->TryAnimateReceiveStar(DEBUGCheatHomeDecorStars));
        AnimateRoomStars();
      },
      DebugInputType::Alphanumeric, kTab, false);
  debug->AddInputButton(
      "Withdraw Stars",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGCheatHomeDecorStarsWithdraw); },
      [this] {
        // The result is not looked at and no counter is animated from here.
        G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::Debug(),
                                              {PlayerCurrency::Stars(DEBUGCheatHomeDecorStarsWithdraw)});
      },
      DebugInputType::Alphanumeric, kTab, false);
  // Straight into the save, so that no change of currency is signalled.
  debug->AddButton(
      "Reset Stars", "DEBUGHomeDecorResetStars",
      [] {
        G::userData->Currencies.Stars = 0;
        AnimateRoomStars();
      },
      kTab);
  furnitureNames = FurnitureNames();
  // The chosen position is stored as it comes and later serves as the furniture index, which holds
  // only while the options keep the table's order.
  debug->AddDropdown(
      "Select Furniture", "DEBUGHomeDecorSelectFurniture", [this](int index) { _selectedFurnitureNameIndex = index; },
      furnitureNames, 0, kTab);
  // The first row stands for no choice, so it is never bought.
  debug->AddButton(
      "Purchase Furniture", "DEBUGHomeDecorPurchaseFurniture",
      [this] {
        if (_selectedFurnitureNameIndex == 0) return;
        // The call needs somewhere to put its result, but both that and the return value are
        // dropped, so a refused purchase gives no message from here.
        FurniturePurchaseResult result{};
        static_cast<void>(
            G::homeDecorManager->shopManager.TryPurchaseFurniture(_selectedFurnitureNameIndex, 0, result));
      },
      kTab);
  debug->AddInspector("Furnitures Owned", "DEBUGHomeDecorFurnitureOwned", OwnedFurniture, kTab);
  debug->AddButton(
      "Toggle Adjust Slot View Position", "DEBUGToggleAdjustSlotViewPosition",
      [this] {
        // The flag flips first and the canvas follows its new value: overlay while adjusting,
        // camera otherwise. Without a canvas the flag still flips.
        DEBUGAdjustSlotViewPosition = !DEBUGAdjustSlotViewPosition;
        if (G::canvas) G::canvas->renderMode = DEBUGAdjustSlotViewPosition ? RenderMode::Overlay : RenderMode::Camera;
      },
      kTab);
  debug->AddButton(
      "Animate Room Complete", "DEBUGHomeDecorAnimateRoomComplete",
      [] {
        if (const auto room = G::homeDecorManager->currentRoomManager) Detach(room->AnimateRoomComplete());
      },
      kTab);
  debug->AddButton(
      "Test Gacha", "DEBUGHomeDecorTestGacha",
      [] {
        // A reward's id is used below as an index into the furniture table, to find the shop
        // category whose icons are needed.
        const std::vector<PlayerCurrency> rewards = G::homeDecorManager->GetGachaRewards(kGachaRewards);
        // In a room the window shows the shop's icons, whose bundles only the shop loads, one category at a time.
        if (InRoom())
          for (const PlayerCurrency& reward : rewards)
            if (const auto row = G::dbService->GetFurnitureDB(reward.id))
              G::asset->LoadHomeDecorFurnitureIconBundles(row->shopCategory);
        Detach(G::uiRoot->ShowHomeDecorGetDecorationPopup(rewards, true));
      },
      kTab);
  debug->AddButton(
      "Unlimited Stock", "DEBUGHomeDecorUnlimitedStock",
      [] {
        // The stock is raised to a large number, not made endless, and a further press fills it up
        // again.
        for (HomeDecorFurnitureDB& row : FurnitureRows()) row.stock = kPlentifulStock;
      },
      kTab);
  debug->AddButton(
      "Unlock All Furnitures", "DEBUGHomeDecorUnlockAllFurniture",
      [] {
        for (HomeDecorFurnitureDB& row : FurnitureRows()) row.unlockLevel = 0;
      },
      kTab);
  debug->AddButton("Ready all Rent", "DEBUGHomeDecorReadyAllRent", ReadyAllRent, kTab);
  debug->AddButton("Auto Completed Room", "DEBUGHomeDecorAutoCompleteRoom", [this] { AutoCompleteRoom(); }, kTab);
  // The house meant is the one after the last unlocked: with index 2 unlocked, house 3 is toggled.
  // After the last house the press does nothing.
  debug->AddButton(
      "Toggle Next House Coming Soon", "DEBUGHomeDecorToggleNextHouse",
      [] { MakeHouseAvailable(static_cast<size_t>(Home().lastUnlockedHouseInfo.houseIndex + 1), true); }, kTab);
  debug->AddButton(
      "Force Current House Available", "DEBUGHomeDecorForceHouseAvailable",
      [] {
        HomeDecorData& home = Home();
        // A negative index is raised to 0, so the first house is taken in that case.
        MakeHouseAvailable(static_cast<size_t>(std::max(home.lastUnlockedHouseInfo.houseIndex, 0)), false);
        // Both completion animations count as shown and a new room is awaited, the reverse of what
        // Reset All Rooms Progress writes to the same three flags.
        home.showRoomSelectionCompletedAnimation = home.showHouseSelectionCompletedAnimation = true;
        home.waitingForNewRoom = true;
        G::userData->Tutorial.ResetTutorial(TutorialType::HomeDecorNewHouse);
      },
      kTab);
  debug->AddButton(
      "Show HUD New Room Notif", "DEBUGHomeDecorNewRoomNotif",
      [] {
        if (G::sceneLoader->StageType == StageType::Lobby && G::lobbyUI && G::lobbyUI->homeDecorHUD)
          Detach(G::lobbyUI->homeDecorHUD->ShowNewRoomArrivedTooltip());
      },
      kTab);
}

// Button callbacks are not coroutines, so the furnishing is started here and left to run. This
// returns before the room is finished.
void DebugHandler::AutoCompleteRoom() { Detach(FurnishRoom()); }

void DebugHandler::InitMiniGame() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Download Progress", "DEBUGMiniGameDownloadProgress", [] { return G::miniGameManager->DownloadProgress(); },
      kMiniGameTab);
  debug->AddInspector(
      "Eligible To Play", "DEBUGMiniGameEligible",
      [] { return std::string(G::userData->miniGameData.eligibleToPlay ? "True" : "False"); }, kMiniGameTab);
  debug->AddButton(
      "Toggle Eligible", "DEBUGMiniGameToggleEligible",
      [] { G::userData->miniGameData.eligibleToPlay = !G::userData->miniGameData.eligibleToPlay; }, kMiniGameTab);
  // The stages are counted once, at registration, so the game config must be loaded before this is
  // called.
  const size_t stages = G::gameConfig->miniGameConfig.stageConfigs.size();
  // Labels and names count from 1 while the callback keeps the index from 0. The index is captured
  // by value, since the loop variable is long gone when a button is pressed.
  for (size_t stage = 0; stage < stages; ++stage)
    debug->AddButton(
        fmt::format("Enter Stage {}", stage + 1), fmt::format("DEBUGMiniGameEnterStage{}", stage + 1),
        [stage] { Detach(EnterMiniGameStage(static_cast<int>(stage))); }, kMiniGameTab);
  // Only the current stage goes back to 0; eligibility keeps its value.
  debug->AddButton("Reset", "DEBUGMiniGameReset", [] { G::userData->miniGameData.currentStage = 0; }, kMiniGameTab);
}

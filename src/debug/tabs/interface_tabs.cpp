// The tabs of the interface and of the game's state: windows and popups opened out of turn, the screen's state and
// time scale switched, boosters forced on, the lottery wheel's free spin brought forward, the click areas outlined,
// and the piggy bank filled, expired and brought back.
#include "app/g.h"
#include "app/signals/f.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_window.h"
#include "offers/piggy_bank/piggy_service.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/booster_service.h"

namespace {

const std::string kTestTab = "TEST", kLotteryTab = "LOTTERY", kGizmoTab = "GIZMO", kInterfaceTab = "UI",
                  kPiggyTab = "Piggy";
// The time scale button alternates between this and the normal scale of 1.
constexpr float kFastTimeScale = 2;
const std::string kVipKey = "Rich";
// The wheel's last state, after its reward: the lobby's badge then shows the free spin.
constexpr int32_t kWheelDone = 5;

// Due now when the wait is over; otherwise the last free spin moves back by the wait, less a minute.
void SkipFreeSpinCooldown() {
  const DateTime now = G::time->NowDateTime();
  // A spin that is already due needs no change, so neither the save is written nor the signal
  // sent.
  if (now >= G::lotteryWheelService->GetNextFreeSpinTime()) return;
  // A reference into the save, so the assignment below is what stores the new time.
  int64_t& last = G::userData->LotteryWheelData.LastFreeSpinTime;
  const int hours = G::lotteryWheelService->GetLotterySettings().freeSpinHours;
  // With a wait of 24 hours, a last spin on Monday at 10:00 becomes Sunday at 10:01. Adding the 24
  // hours gives Monday at 10:01, which has passed unless the spin was taken within the last
  // minute.
  last = (DateTime::FromUnixSeconds(last) - TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(1)).UnixSeconds();
  // Sent after the save is changed, so that a listener reading the time on this signal finds the
  // new one.
  F::LotteryWheelStateChanged(static_cast<LotteryWheelState>(kWheelDone));
}

std::string OpenPopups() {
  const std::vector<std::string>& popups = G::popupHandler->GetCurrentOpenPopup();
  // With nothing open the inspector gets seven line breaks and not an empty text. Otherwise each
  // name is followed by a comma and a space, the last one too.
  if (popups.empty()) return "\n\n\n\n\n\n\n";
  std::string text;
  for (const std::string& popup : popups) text += popup + ", ";
  return text;
}

}  // namespace

// Looks the booster up in the service's list of forced ones, removes it if found and adds it if
// not. As it is added only when absent, toggling never puts it in twice, and two presses restore
// the earlier state.
void DebugHandler::DEBUGToggleForceBooster(int boosterType) {
  std::vector<Boost>& forced = G::boosterService->DEBUGForceActivateBooster;
  const auto booster = static_cast<Boost>(boosterType);
  if (const auto found = std::ranges::find(forced, booster); found != forced.end())
    forced.erase(found);
  else
    forced.push_back(booster);
}

void DebugHandler::InitTestTab() {
  DebugManager* debug = Zoq::Debug();
  // The position chosen here is cast straight to the enum when the popup is shown, so the options
  // must follow the order of the enum's values, counted from 0.
  debug->AddDropdown(
      "No internet reason", "DEBUGSelectNoInternetReason", [this](int index) { selectedNoInternetReason = index; },
      DebugTabText::EnumOptions<NoInternetReason>(), 0, kTestTab);
  debug->AddButton(
      "Show no internet popup", "DEBUGShowPopupNoInternet",
      [this] {
        F::OpenNoInternet(static_cast<NoInternetReason>(selectedNoInternetReason), "", {}, "DEBUGShowPopupNoInternet");
      },
      kTestTab);
  // This button and the next queue the same popup at the front and differ only in the last
  // argument, which allows stacking.
  debug->AddButton(
      "Show general popup", "DEBUGShowGeneralPopup", [] { G::ui->QueuePopupFirst(PopupState::General, false); },
      kTestTab);
  debug->AddButton(
      "Show general popup (allow stacking)", "DEBUGShowGeneralPopupStacking",
      [] { G::ui->QueuePopupFirst(PopupState::General, true); }, kTestTab);
  debug->AddButton(
      "Change game state", "DEBUGChangeGameState",
      [] {
        // Only the main menu leads to the level menu. From any other state the first press goes to
        // the main menu, and a second is needed to reach the level menu.
        G::ui->ChangeState(G::ui->currentState == ScreenState::MainMenu ? ScreenState::LevelMenu
                                                                        : ScreenState::MainMenu);
      },
      kTestTab);
  // The comparison is with exactly 1, so any other scale, whether 2 or 0, goes back to 1 on the
  // next press.
  debug->AddButton(
      "Toggle time scale", "DEBUGToggleTimeScale",
      [] { Frame::SetTimeScale(Frame::TimeScale() == 1 ? kFastTimeScale : 1); }, kTestTab);
  // The three buttons differ only in label, name and booster, so they are made by this helper. The
  // inner callback copies the booster, because the helper's parameter no longer exists when the
  // button is pressed.
  const auto forceBooster = [this, debug](const std::string& label, const std::string& name, Boost booster) {
    debug->AddButton(label, name, [this, booster] { DEBUGToggleForceBooster(ToInt(booster)); }, kTestTab);
  };
  forceBooster("Toggle force Booster Double Coins", "DEBUGToggleForceBoosterDoubleCoins", Boost::DoubleCoins);
  forceBooster("Toggle force Booster Assistant Speed", "DEBUGToggleForceBoosterAssistantSpeed", Boost::AssistantSpeed);
  forceBooster("Toggle force Booster Station Speed", "DEBUGToggleForceBoosterStationSpeed", Boost::StationSpeed);
}

// The skip function is registered as it stands, since it needs nothing from the handler. It works
// on the save and does not need the wheel's popup to be open.
void DebugHandler::InitLotteryTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Show lottery popup", "DEBUGShowLotteryPopup", [] { F::OpenLotteryWheel(); }, kLotteryTab);
  debug->AddButton("Skip Free Spin Cooldown", "DEBUGSkipFreeSpinCooldown", SkipFreeSpinCooldown, kLotteryTab);
}

void DebugHandler::InitGizmoTab() {
  // The button only flips a flag in the handler and draws nothing itself.
  Zoq::Debug()->AddButton(
      "Toggle Gizmo", "DEBUGToggleGizmo", [this] { DEBUGShowGizmoStation = !DEBUGShowGizmoStation; }, kGizmoTab);
}

// Several of these buttons reach for objects that exist only in some scenes. Where such an object
// is tested first, a press without it simply does nothing.
void DebugHandler::InitInterfaceTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Customer blink dizzy effect", "DEBUGCustomerBlinkDizzy",
      [] {
        if (!G::customerPresentationFactory) return;
        // The collection is copied, so the loop keeps its footing even if a customer is added or
        // removed while the effects are started.
        const auto views = G::customerPresentationFactory->customerUIs;
        for (const auto& [customer, view] : views)
          if (view) view->DEBUG_AnimateDizzyBlinkEffect();
      },
      kInterfaceTab);
  // One signal serves both buttons, and its argument tells whether to hide: false brings the
  // interface back, true hides it.
  debug->AddButton("Show UI", "DEBUGShowUI", [] { F::HideUI(false); }, kInterfaceTab);
  debug->AddButton("Hide UI", "DEBUGHideUI", [] { F::HideUI(true); }, kInterfaceTab);
  debug->AddButton(
      "Show Level Node", "DEBUGShowLevelNode",
      [] {
        if (!G::sagaMapWindow) return;
        // The map's location views are called directly, without the signal that Show UI sends, so
        // other listeners to that signal are not told. The list is copied for the loop, and empty
        // entries are passed over.
        const auto views = G::sagaMapWindow->mapScroller->views;
        for (const auto& view : views)
          if (view) view->OnHideUi(false);
      },
      kInterfaceTab);
  debug->AddButton(
      "Show Spa Infographic window", "DEBUGShowSpaInfographic",
      [] {
        // Opening the window is a task, started here without waiting for it.
        if (G::lobbyUI) Detach(G::lobbyUI->OpenSpaInfographic());
      },
      kInterfaceTab);
  debug->AddButton(
      "Show Station Unlock Tooltips", "DEBUGShowStationUnlockTooltips",
      [] {
        if (!G::sagaMapWindow) return;
        // Every level view in the list is asked for its tooltip, not just the one for the player's
        // current level.
        const auto views = G::sagaMapWindow->levelViews;
        for (const auto& view : views)
          if (view) view->DEBUGShowStationUnlockTooltip();
      },
      kInterfaceTab);
  debug->AddButton(
      "Show Collection Book", "DEBUGShowCollectionBook", [] { G::uiRoot->ShowCollectionBookPopup(); }, kInterfaceTab);
  debug->AddButton(
      "Show VIP Unlocked Popup", "DEBUGShowVIPUnlockedPopup", [] { G::uiRoot->ShowVIPUnlockedPopup(kVipKey); },
      kInterfaceTab);
  // The function itself is registered, not its result, so the list is built anew each time the
  // inspector asks for it.
  debug->AddInspector("Current Open Popups", "DEBUGCurrentOpenPopups", OpenPopups, kInterfaceTab);
}

void DebugHandler::InitPiggyTab() {
  DebugManager* debug = Zoq::Debug();
  // Typing only stores the number and the button adds it, so each press adds the same amount once
  // more.
  debug->AddInputButton(
      "Add Piggy Gem", [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGCheatPiggyGem); },
      [this] { G::piggyService->AddGems(DEBUGCheatPiggyGem); }, DebugInputType::Alphanumeric, kPiggyTab, false);
  debug->AddButton("Expire Piggy", "DEBUGExpirePiggy", [] { G::piggyService->DEBUGExpirePiggy(); }, kPiggyTab);
  debug->AddInput(
      "Debug Segment Index", "DEBUGPiggySegmentInput",
      [this](const std::string& text) {
        // Text that cannot be read as a number sets the segment to 0. The value shown beside the
        // input comes from the same field, so it shows what Reappear Piggy will use.
        if (!DebugTabText::ReadNumber(text, _debugPiggySegment)) _debugPiggySegment = 0;
      },
      "DEBUGPiggySegmentValue", [this] { return std::to_string(_debugPiggySegment); }, DebugInputType::IntegerNumber,
      kPiggyTab, false);
  debug->AddButton(
      "Reappear Piggy", "DEBUGReappearPiggy",
      [this] { Detach(G::piggyService->DEBUGReappearPiggy(_debugPiggySegment)); }, kPiggyTab);
  debug->AddInspector(
      "piggy Segment (offer)", "DEBUGPiggyOfferSegment",
      [] {
        // The segmentation is shown only once the live event manager exists and is initialized.
        // Until then the text is empty, which keeps an unset value from being taken for a real
        // segment.
        return G::liveEventManager && G::liveEventManager->initialized
                   ? std::to_string(G::userData->liveEventData.offerSegmentation)
                   : std::string();
      },
      kPiggyTab);
  debug->AddInspector(
      "piggy tier index", "DEBUGPiggyTierIndex",
      [] { return std::to_string(G::piggyService->GetCurrPiggyOfferTierIndex()); }, kPiggyTab);
}

// Changes only the projection flag of the main camera, and does nothing while there is no such
// camera.
void DebugHandler::DEBUGCameraOrthographic() {
  if (G::mainCamera) G::mainCamera->orthographic = true;
}

// Undoes DEBUGCameraOrthographic. Both set a fixed value and do not toggle, so calling either one
// twice changes nothing more.
void DebugHandler::DEBUGCameraPerspective() {
  if (G::mainCamera) G::mainCamera->orthographic = false;
}

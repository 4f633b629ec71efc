/*
 * Runs the shared part of a pre-level screen: it fills slots and goals from viewData, collects the
 * player's choice in selectedBoosters, and hands both to PreLevelScreens::StartLevel. Slot clicks
 * come back through OnBoosterClicked, and a purchase redraws the slots and then clicks them for
 * the player. Both Play buttons meet in OnPlayClicked, where isLoadingScene lets one start run at
 * a time.
 */
#include "ui/prelevel/pre_level_screen.h"

#include <regex>

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/booster_hint_view.h"
#include "ui/prelevel/booster_info_ui.h"
#include "ui/prelevel/pre_level_screens.h"
#include "ui/prelevel/pre_level_star_panel_view.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(PreLevelScreen, Component);

namespace {

// A booster chosen before the screen opened is tapped for the player once its slot has drawn itself.
constexpr float kSelectionDelay = 0.1f;

// The pattern is compiled once, on first use. It captures a single digit, so the conversion to int
// cannot overflow: "ui/pre_level_ui/3" gives booster 3.
const std::regex& BoosterMatch() {
  static const std::regex match(R"(ui\/pre_level_ui\/(\d))");
  return match;
}

}  // namespace

void PreLevelScreen::OnCreated() {
  playButton->onClick.Add(this, &PreLevelScreen::OnPlayButton);
  boosterInfoButton->onClick.Add(this, &PreLevelScreen::OnBoosterInfo);
  managerPurchaseButton->onClick.Add(this, [this] { OnBuyManagerClicked(); });
  // The hint's Play starts the level without the opener's callback.
  boosterHint->PlayButton->onClick.Add(this, [this] {
    boosterHint->HideHint();
    Detach(OnPlayClicked());
  });
}

bool PreLevelScreen::GetTutorialBoostType(const std::string& address, Boost& boost) {
  // Set first, so that an address without a match leaves None behind along with the false result.
  boost = Boost::None;
  std::smatch match;
  if (!std::regex_search(address, match, BoosterMatch())) return false;
  boost = static_cast<Boost>(std::stoi(match[1].str()));
  return true;
}

void PreLevelScreen::ShowGoals() { PreLevelScreens::ShowGoals(viewData.LevelInfoData, goalItems); }

// The tutorial's name doubles as the copy key of its note, which SetLessonsNote looks up.
std::string PreLevelScreen::LessonsNote() {
  const std::string& tutorial = G::tutorialService->ActiveTutorial;
  return tutorial.starts_with("booster_") ? tutorial : std::string();
}

void PreLevelScreen::SetLessonsNote() {
  const std::string note = LessonsNote();
  tutorialDialogue->SetActive(!note.empty());
  if (!note.empty()) tutorialDialogueText->SetText(Zoq::Copy()->GetCopy(note));
}

void PreLevelScreen::SetUpBooster(BoosterSelectionItem& slot) {
  BoosterSelectionItem::Data data = BoosterChoice::SlotData(slot.BoosterType, selectedBoosters, viewData.LevelInfoData);
  // The handler has to be in the data before the data is moved into the slot. It captures this
  // screen, where the selection lives.
  data.OnClick = [this](Boost boost, BoosterStatus status) { OnBoosterClicked(boost, status); };
  slot.SetUp(std::move(data));
  DecorateBoosterSlot(slot);
}

Task<> PreLevelScreen::OnBoosterSelection(Boost type) {
  co_await CommonAsyncTasks::Delay(kSelectionDelay);
  // The screen may be gone after the delay, and its slots with it.
  if (IsAlive()) ClickSlotsOf(type);
}

void PreLevelScreen::ClickSlotsOf(Boost boost) { BoosterChoice::ClickSlotsOf(boosterSlots, boost); }

void PreLevelScreen::OnBoosterClicked(Boost boost, BoosterStatus status) {
  tutorialDialogue->SetActive(false);
  // ApplyClick edits the selection in place. Its true result means that the click asks for more of
  // this booster instead.
  if (BoosterChoice::ApplyClick(selectedBoosters, boost, status)) Detach(BoosterChoice::OfferMore(boost));
}

void PreLevelScreen::OnBoosterPurchased(Boost boost) {
  // The slots are set up again before the delayed click, so that the click meets the status that
  // follows from the purchase.
  for (const Ref<BoosterSelectionItem>& slot : boosterSlots) {
    if (slot->BoosterType == boost) SetUpBooster(*slot);
  }
  Detach(OnBoosterSelection(boost));
}

void PreLevelScreen::SetupManagerOffer() {
  managerOfferTargetIndex = PreLevelScreens::ShowManagerOffer(
      viewData.LevelInfoData, {managerRoot, managerImage, managerStationImage, managerTitleText, managerDescText,
                               managerStatusText, managerPurchaseButton});
}

void PreLevelScreen::OnPlayButton() {
  Detach(OnPlayClicked());
  if (OnPlayCallback) OnPlayCallback();
}

Task<> PreLevelScreen::OnPlayClicked() {
  // Both buttons are locked, since either one starts the same level.
  playButton->interactable = false;
  boosterHint->PlayButton->interactable = false;
  co_await OnPlay();
  // Loading the level can destroy this screen, so its buttons are touched again just when it is
  // still alive.
  if (!IsAlive()) co_return;
  playButton->interactable = true;
  boosterHint->PlayButton->interactable = true;
}

Task<> PreLevelScreen::OnPlay() {
  // The flag is raised before the first wait, so a second call that arrives during loading returns
  // without spending boosters again.
  if (isLoadingScene) co_return;
  isLoadingScene = true;
  BeforeLevelLoads();
  co_await PreLevelScreens::StartLevel(viewData.LevelInfoData, selectedBoosters);
  isLoadingScene = false;
}

void PreLevelScreen::OnBoosterInfo() {
  const auto window = G::uiRoot->BoosterInfoUI.GetWindow();
  window->SetUp(G::sagaMapService->GetMaxTotalUnlockedLevel());
  Detach(window->Show());
}

/*
 * Fills the pages that name what leaving a level costs, each from the game's services at the
 * moment it is enabled. The static checks tell whether a page has a loss to name, and the combined
 * page asks the checks of the two points pages again for its own blocks, so that a block and the
 * page of its own follow one condition. Descriptions pass through one helper of the base, and the
 * pages with a single figure add their amount on top of it.
 */
#include "ui/near_miss/about_to_lose_pages.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/feature_records.h"
#include "engine/core/class_registry.h"
#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/spa_rank_medal.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "ui/energy/energy_service.h"

REGISTER_CLASS(AboutToLosePage, Component);
REGISTER_CLASS(AboutToLoseCurrencies, AboutToLosePage);
REGISTER_CLASS(AboutToLoseAmount, AboutToLosePage);
REGISTER_CLASS(AboutToLoseEnergy, AboutToLoseAmount);
REGISTER_CLASS(AboutToLoseMoney, AboutToLoseAmount);
REGISTER_CLASS(AboutToLoseSpaPoints, AboutToLoseAmount);
REGISTER_CLASS(AboutToLoseSpaRushPoints, AboutToLoseAmount);
REGISTER_CLASS(AboutToLoseProgress, AboutToLosePage);
REGISTER_CLASS(AboutToLoseSpaRank, AboutToLosePage);
REGISTER_CLASS(AboutToLoseWinStreak, AboutToLosePage);

namespace {

int SpaPassPoints() { return G::spaPassService->GetSpaPassPointsForLevel(G::levelDataStorage->LevelInfo); }
// One point stands for each customer served, so 7 served reads "7". A count of 0 is shown too, as
// the page's check asks only whether the event is available.
std::string SpaRushPointsText() { return std::to_string(G::levelProgress->ServedCustomers()); }
std::string LostLifeText() { return Zoq::Copy()->GetCopy("Popup_Lose_Energy_Last_Chance_To_Lose"); }

}  // namespace

void AboutToLosePage::Describe(std::string_view copyKey) { description->SetText(Zoq::Copy()->GetCopy(copyKey)); }

// One loss of the three is enough. On an endless level it is false whatever else could be lost.
bool AboutToLoseCurrencies::CanShow() {
  return !G::levelDataStorage->isEndlessLevel &&
         (AboutToLoseSpaPoints::CanShow() || AboutToLoseSpaRushPoints::CanShow() ||
          !G::energyService->HasInfiniteEnergy());
}

// Each block is switched both on and off here, so that one hidden at an earlier showing comes
// back. The texts of hidden blocks are filled as well, which no one sees.
void AboutToLoseCurrencies::OnEnabled() {
  Describe("Popup_Quit_Lose_New_Progress_Desc");
  spaRushRoot->SetActive(AboutToLoseSpaRushPoints::CanShow());
  spaRushText->SetText(SpaRushPointsText());
  spaPointsRoot->SetActive(AboutToLoseSpaPoints::CanShow());
  spaPointsText->SetText(std::to_string(SpaPassPoints()));
  energyRoot->SetActive(!G::energyService->HasInfiniteEnergy());
  energyText->SetText(LostLifeText());
}

void AboutToLoseAmount::Show(std::string_view copyKey, const std::string& amount) {
  Describe(copyKey);
  amountText->SetText(amount);
}

void AboutToLoseEnergy::OnEnabled() { Show("Popup_Quit_Lose_Heart_One_Desc", LostLifeText()); }

void AboutToLoseMoney::OnEnabled() { Show("LOST_MONEY", std::to_string(G::levelProgress->TotalEarnings())); }

bool AboutToLoseSpaPoints::CanShow() { return G::spaPassService->IsSpaPassActive() && SpaPassPoints() > 0; }

void AboutToLoseSpaPoints::OnEnabled() { Show("LOST_SPA_POINTS", std::to_string(SpaPassPoints())); }

bool AboutToLoseSpaRushPoints::CanShow() { return G::loSpaRushManager->IsLiveOpsAvailable(); }

void AboutToLoseSpaRushPoints::OnEnabled() { Show("LOST_SPA_RUSH_POINTS", SpaRushPointsText()); }

// The opposite of the energy block's condition: with infinite energy no life is lost, and the
// progress is what remains to name.
bool AboutToLoseProgress::CanShow() { return G::energyService->HasInfiniteEnergy(); }

void AboutToLoseProgress::OnEnabled() {
  Describe("Popup_Quit_Lose_Heart_Unlimited_Desc");
  constexpr const char* kShocked = "talvenia-shock";
  const auto sprite = G::levelDataStorage->isTLSSaga ? G::asset->GetWorldSprite(kShocked)
                                                     : G::asset->GetSprite(kShocked, /*disableLog=*/true);
  // Where no sprite is found the image keeps its old one, and its object is hidden instead.
  if (sprite) imgTalvenia->sprite = sprite;
  imgTalvenia->Owner()->SetActive(sprite != nullptr);
}

bool AboutToLoseSpaRank::CanShow() {
  // The streak's data is read only once the unlock check has passed. A streak at stake with 0
  // points has nothing to lose and gives false.
  const CustomerStatusManager& rating = *G::customerStatusManager;
  return rating.IsVipWinStreakUnlocked() && rating.vipWinStreakData->winStreakAtStake &&
         rating.vipWinStreakData->winStreakPoint > 0;
}

void AboutToLoseSpaRank::OnEnabled() {
  medal->Setup(nullptr);
  Describe("Popup_Quit_Lose_New_SpaRating_Desc");
  AnimateMedalBar();
}

void AboutToLoseSpaRank::AnimateMedalBar() {
  medal->RefreshFillBar();
  // Detached, so that enabling the page does not wait for the bar.
  Detach(medal->AnimateBarFill(0, Ease::InOutQuad));
}

/*
 * Reads the level's data and the player's progress from the global services and writes them into
 * widgets that the calling screen owns. ShowGoals and ShowManagerOffer draw at once and keep no
 * state, so they can be called again for another level. StartLevel is the step that changes
 * things: it spends boosters, may raise a counter, and then waits for the level to load.
 */
#include "ui/prelevel/pre_level_screens.h"
#include "framework/util/number_texts.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/db/station_rows.h"
#include "data/save/user_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/win_service.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/booster_service.h"
#include "ui/widgets/custom_button.h"

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

void PreLevelScreens::ShowGoals(LevelInfoData level, const std::vector<Ref<LevelGoalMinimalisticItem>>& goals) {
  // Slot 0 belongs to the win condition. With no condition it is left as it stands, neither filled
  // nor hidden.
  if (const auto condition = G::levelDataService->GetWinCondition(level); condition && !goals.empty()) {
    // A DynamicMoney target comes from the upgrade service. The other goals are calculated from
    // the condition, the gems held and the difficulty rating, so their text can differ between
    // players.
    const std::string goal =
        condition->winType == WinType::DynamicMoney
            ? PrettyString(G::upgradeService->DynamicTargetOf(level), 1000, false)
            : WinService::ShortGoal(
                  condition->winType,
                  WinService::CalculateGoal(*condition, G::playerCurrencyService->GetCount(CurrencyType::Gems),
                                            G::userData->Progress.DifficultyRating));
    goals[0]->SetUp(WinService::GetIconKey(condition->winType, G::sagaMapService->sagaMapId), goal);
    goals[0]->SetActive(true);
  }
  const auto constraints = G::levelDataService->GetWinConstraints(level);
  // Slot k shows constraint k - 1, and slots beyond the list are hidden. With four slots and two
  // constraints, slots 1 and 2 show them and slot 3 goes dark. Constraints beyond the last slot
  // are not drawn.
  for (size_t k = 1; k < goals.size(); ++k) {
    goals[k]->SetActive(k - 1 < constraints.size());
    if (k - 1 < constraints.size()) {
      goals[k]->SetUp(WinService::GetIconKey(constraints[k - 1].winType), WinService::ShortGoal(constraints[k - 1]));
    }
  }
}

int PreLevelScreens::ShowManagerOffer(LevelInfoData level, const ManagerCard& card) {
  // The index counts from 0 and the managers' ranges from 1, so index 9 is compared as level 10.
  const int levelNumber = G::sagaMapService->ConvertToLevelIndex(level) + 1;
  const auto& managers = G::dbService->db->PremiumManagerDBs;
  int offered = 0;
  for (int i = 0; i < std::ssize(managers); ++i) {
    // Both ends of the range count: 10 to 20 covers level 10 as well as level 20. The scan runs to
    // the end, so where ranges overlap the later entry wins.
    if (managers[i].unlockLevel <= levelNumber && levelNumber <= managers[i].endLevel) offered = i;
  }
  card.root->SetActive(offered >= 1);
  if (offered < 1) return 0;

  const PremiumManagerDB& manager = managers[offered];
  if (const auto sprite = G::asset->GetPremiumManagerSprite(offered)) card.manager->sprite = sprite;
  if (const auto sprite = G::asset->GetStationSprite(manager.stationName, manager.index)) card.station->sprite = sprite;
  card.title->SetText(G::specialOfferService->GetPremiumManagerName(offered, false));
  card.description->SetText(Copy("Start_Screen_PremiumManager_Desc"));
  if (card.purchase->txt) card.purchase->txt->SetText(Copy("Start_Screen_PremiumManager_Button_Get"));
  card.status->SetText(Copy("Start_Screen_PremiumManager_Status_Active"));

  const auto& owned = G::userData->Currencies.PremiumManager;
  // The saved list can be shorter than the table, and an entry beyond its end counts as not owned.
  const bool isOwned = offered < std::ssize(owned) && owned[offered] > 0;
  SpecialOfferData offer;
  const bool available = G::specialOfferService->GetAvailableManagerByIndex(offered, false, offer, -1);
  const bool teaserOver =
      G::sagaMapService->GetMaxTotalUnlockedLevel() >= G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel;
  // All three conditions are needed for the button. An owned manager shows the status label in its
  // place, so the two are not seen together.
  card.purchase->SetActive(!isOwned && teaserOver && available);
  card.status->SetActive(isOwned);
  return offered;
}

Task<> PreLevelScreens::StartLevel(LevelInfoData level, std::vector<Boost> boosters) {
  // Boosters are spent before loading, so that they are already active when the level starts. The
  // level loads whether or not each of them could be spent.
  G::boosterService->TryActivateBoosters(boosters);
  if (G::upgradeService->CanAffordUpgrades(1, level.Location, true, UpgradeService::MIN_GEM_UPGRADE_NOTIF)) {
    ++G::userData->Stats.UpgradeReminderIgnored;
  }
  co_await G::sceneLoader->LoadLevel(level, false);
}

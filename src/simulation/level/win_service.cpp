/*
 * Judges whether a level's objective is reached and its constraints hold, and picks the texts,
 * icons and fixes that present them. Nothing is remembered between calls: the answers come from
 * the arguments and from the clock, config and save data reached through G. Objectives and
 * constraints are judged apart, CheckSuccess by way of Achieved and ConstraintMet by its own
 * switch, and each treats a type of the other group as not met. The texts are looked up by keys
 * built from the type's name.
 */
#include "simulation/level/win_service.h"
#include "framework/util/number_texts.h"

#include <algorithm>
#include <cmath>

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/time_state.h"

namespace {

constexpr int kLastCoinIcon = 4;  // Later maps share it.

// What the offer gives back for each kind of failure. GetGoalFixData reads this with at(), which
// throws std::out_of_range for a missing key, so a new WinType needs an entry here.
const std::map<WinType, GoalFixData> goalFixMapping = {
    {WinType::Tips, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::Money, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::DynamicMoney, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::Happiness, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::Customers, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::Likes, {GoalFixType::ReturnAdditionalCustomers, 3}},
    {WinType::WinTypeConditionConstraintMarker, {GoalFixType::None, 0}},
    {WinType::CustomersLeft, {GoalFixType::DontLoseCustomers, 3}},
    {WinType::ItemDiscard, {GoalFixType::ContinuePlay, 0}},
    {WinType::LostRequest, {GoalFixType::RestorePatience, 0}},
    {WinType::TimeSpent, {GoalFixType::TimeReset, 30}},
};

// The enumerator's name is part of the key: "WIN_GOAL_" with Tips asks for "WIN_GOAL_TIPS".
// Renaming an enumerator therefore changes which text is looked up.
std::string CopyOf(const char* prefix, WinType winType) {
  return Zoq::Copy()->GetCopy(prefix + ToUpper(EnumName(winType)));
}

// What counts towards the goal. None for a type that is no objective.
std::optional<int64_t> Achieved(const WinCondition& winCondition, const LevelProgress& progress) {
  switch (winCondition.winType) {
    case WinType::Tips: return progress.TipsEarned();
    case WinType::Money:
    case WinType::DynamicMoney: return progress.TotalEarnings();
    case WinType::Happiness: return progress.HappinessEarned();
    case WinType::Likes: return progress.Likes;
    case WinType::Customers:
      // Patience is rounded up before a strict comparison. With a value of 2, a customer served at
      // 2.1 counts, as 3 is above 2, while one served at exactly 2.0 does not.
      return std::ranges::count_if(progress.ServedCustomerPatience,
                                   [&](float patience) { return winCondition.value < std::ceil(patience); });
    default: return std::nullopt;
  }
}

bool IsWithinTime(int limit) {
  const TimeState& clock = G::gameState->TimeState;
  // The clock runs out on the limit itself, and that must be met with an offer of time.
  if (clock.TimeRanOut) return false;
  // Every source of time lengthens the limit. With a limit of 120, 10 from before the level, 30
  // from a continue and 5 of freezes, the timer may read up to 165. The freezes must be added
  // because LevelTimer runs on during them.
  return clock.LevelTimer <=
         G::levelDataService->PreLevelExtraTime() + clock.ExtraLevelTime + limit + clock.LevelFreezeAddedTime;
}

std::string OfferCopyKey(WinType objective) {
  switch (objective) {
    case WinType::Money:
    case WinType::DynamicMoney:
      // These keys count maps from 0, so sagaMapId 1 asks for "Popup_Lose_IAP_Offer_Cash_0_Desc".
      // Unlike the coin icons, later maps do not share a key.
      return fmt::format("Popup_Lose_IAP_Offer_Cash_{}_Desc", G::sagaMapService->sagaMapId - 1);
    case WinType::Happiness: return "Popup_Lose_IAP_Offer_Smileys_Desc";
    case WinType::Customers: return "Popup_Lose_IAP_Offer_Customer_Desc";
    case WinType::Likes: return "Popup_Lose_IAP_Offer_Likes_Desc";
    // Tips and the constraints have no text of this kind; GetDescription turns the empty key into
    // an empty description.
    default: return {};
  }
}

std::string FixIconKey(GoalFixType fix) {
  switch (fix) {
    case GoalFixType::TimeReset: return "objective_timer";
    case GoalFixType::RestorePatience: return "objective_happiness";
    case GoalFixType::DontLoseCustomers: return "objective_customers";
    case GoalFixType::ContinuePlay: return "objective_item_dontdiscard";
    case GoalFixType::ReturnAdditionalCustomers: return "objective_customers_detailed";
    default: return {};
  }
}

}  // namespace

// Depends on the numeric order of WinType: Likes (32) is an objective, TimeSpent (1048576) is not,
// and neither is the marker itself. A new objective needs a value below the marker.
bool WinService::IsWinCondition(WinType winType) { return winType < WinType::WinTypeConditionConstraintMarker; }

// The flag has effect for Likes and DynamicMoney; on other types it is ignored.
bool WinService::IsFailSafe(const WinCondition& winCondition) {
  return winCondition.failSafe &&
         (winCondition.winType == WinType::Likes || winCondition.winType == WinType::DynamicMoney);
}

int WinService::CalculateGoal(const WinCondition& winCondition, int64_t gemAmount, int64_t) {
  const GemGoals& forTheRich = winCondition.dynamicGoal;
  // The gem goal goes before the experiment. With gemsFrom 500 and goal 80, a player with 500 gems
  // gets 80, and one with 499 gets goalA or goal. A gemsFrom of 0 switches it off, since otherwise
  // every balance would qualify.
  if (forTheRich.any && forTheRich.gemsFrom > 0 && gemAmount >= forTheRich.gemsFrom) return forTheRich.goal;
  return G::gameConfig->abTestConfig.levelTarget ? winCondition.goalA : winCondition.goal;
}

bool WinService::CheckSuccess(const WinCondition& winCondition, const LevelProgress& levelProgress, int goal) {
  const auto achieved = Achieved(winCondition, levelProgress);
  // Reaching the goal exactly is enough: 100 of 100 passes. A type that is no objective fails
  // whatever the goal.
  return achieved && *achieved >= goal;
}

bool WinService::ConstraintMet(const WinConstraints& constraints, const LevelProgress& levelProgress) {
  switch (constraints.winType) {
    case WinType::CustomersLeft:
      // Customers who left with patience to spare are not counted. The value is the number that
      // breaks the constraint: with 3, two may be lost and the third fails it.
      return std::ranges::count_if(levelProgress.ExitedCustomers, [](const ExitedCustomer& customer) {
               return customer.patience <= 0;
             }) < constraints.value;
    // One discard breaks this; the constraint's value is not read.
    case WinType::ItemDiscard: return !levelProgress.HasDiscardedItem;
    case WinType::LostRequest: return levelProgress.LostRequestCount < constraints.value;
    case WinType::TimeSpent: return IsWithinTime(constraints.value);
    // An objective's type among the constraints counts as broken, so FindBrokenConstraint would
    // report it.
    default: return false;
  }
}

GoalFixData WinService::GetGoalFixData(WinType winType) { return goalFixMapping.at(winType); }

std::string WinService::Goal(WinType winType) { return CopyOf("WIN_GOAL_", winType); }

// Goals are amounts like any other, written as the rest of their window writes amounts: "1,940", not "1940".
std::string WinService::ShortGoal(WinType winType, int goal) {
  return Format(CopyOf("WIN_SHORT_GOAL_", winType), PrettyString(goal, 1000, false));
}

std::string WinService::ShortGoal(const WinConstraints& constraint) {
  // Asks for the value as seen outside the level, while GoalDescription asks for the one inside.
  // For TimeSpent the two can differ by the extra seconds from a video.
  return Format(CopyOf("WIN_SHORT_GOAL_", constraint.winType), GetLocalizationWinConstraintValue(constraint, false));
}

std::string WinService::GoalDescription(WinType winType, int goal) {
  return Format(CopyOf("WIN_GOAL_DESC_", winType), PrettyString(goal, 1000, false));
}

std::string WinService::GoalDescription(const WinConstraints& constraint) {
  return Format(CopyOf("WIN_GOAL_DESC_", constraint.winType), GetLocalizationWinConstraintValue(constraint, true));
}

std::string WinService::FailMessage(WinType winType, const std::optional<WinConstraints>& constraint) {
  const std::string message = CopyOf("WIN_FAILURE_", winType);
  // A plain replacement, so a message without the placeholder comes through unchanged.
  return constraint ? Replace(message, "{0}", GetLocalizationWinConstraintValue(*constraint, true)) : message;
}

std::string WinService::GetFixTitle(WinType winType) { return CopyOf("WIN_FIX_FAILURE_", winType); }

std::string WinService::GetDescription(const LevelProgress& progress) {
  const auto winCondition = G::levelDataService->CurrentWinCondition();
  const std::string key = winCondition ? OfferCopyKey(winCondition->winType) : "";
  if (key.empty()) return {};
  // The text names what is left: a goal of 2,000 with 60 achieved gives 1,940.
  const int64_t goal = progress.GetObjectiveResultAndGoal(*winCondition).goalAmount;
  // Written as the goal is on the windows before and after it: "1,940", not "1940".
  return Format(Zoq::Copy()->GetCopy(key),
                PrettyString(goal - Achieved(*winCondition, progress).value_or(0), 1000, false));
}

std::string WinService::GetLocalizationWinConstraintValue(const WinConstraints& constraint, bool isInLevel) {
  switch (constraint.winType) {
    // A video before the level brings more customers, but does not allow more of them to be lost.
    case WinType::CustomersLeft:
    case WinType::LostRequest: return std::to_string(constraint.value);
    case WinType::TimeSpent: {
      // Affects the wording alone; IsWithinTime takes its extra time from PreLevelExtraTime. A
      // limit of 120 with 20 extra seconds reads as 140.
      const bool withExtra = G::userData->AdData.hasWatchedPreLevelExtraRV ||
                             (isInLevel && G::levelDataStorage->isLevelWithPreLevelExtraFromRV);
      const int extra = withExtra ? G::gameConfig->adsConfig.rv.freePreLevelExtraTimeSecAmount : 0;
      // In the language's own unit, as every other time in the game: "220秒", not "220s".
      return Format(Zoq::Copy()->GetCopy("Timer_General_Second"), constraint.value + extra);
    }
    // ItemDiscard has no number to show, so a placeholder in its texts is filled with nothing.
    default: return {};
  }
}

std::string WinService::GetTutorialKey(GoalFixType type) {
  switch (type) {
    case GoalFixType::TimeReset: return "near_miss_time";
    case GoalFixType::RestorePatience:
    case GoalFixType::ContinuePlay: return "near_miss_default";
    case GoalFixType::DontLoseCustomers:
    case GoalFixType::ReturnAdditionalCustomers: return "near_miss_customers";
    default: return {};
  }
}

std::string WinService::GetFixIconKey(WinType winType, bool isRV) {
  // The video variant is the same key with a suffix: CustomersLeft gives "objective_customers", or
  // "objective_customers_rv".
  return FixIconKey(GetGoalFixData(winType).type) + (isRV ? "_rv" : "");
}

std::string WinService::GetIconKey(WinType winType) {
  switch (winType) {
    case WinType::CustomersLeft: return "objective_customers_dontlose";
    case WinType::ItemDiscard: return "objective_item_dontdiscard";
    case WinType::LostRequest: return "objective_requests_dontlose";
    case WinType::TimeSpent: return "timer-large";
    // Empty for objectives, whose icons come from the overload that also takes the map.
    default: return {};
  }
}

std::string WinService::GetIconKey(WinType winType, int sagaMapId) {
  switch (winType) {
    case WinType::Tips: return "objective_tips";
    case WinType::Happiness: return "objective_happiness";
    case WinType::Customers: return "objective_customer";
    case WinType::Likes: return "objective_likes";
    case WinType::Money:
    case WinType::DynamicMoney:
      if (G::levelDataStorage->isTLSSaga) return "TLS_currency_coins_0_2";
      // Map 1 uses "currency_coins_0_2", and map 5 and all later ones "currency_coins_4_2". The
      // lower bound keeps an id of 0 from giving a negative number.
      return fmt::format("currency_coins_{}_2", std::clamp(sagaMapId - 1, 0, kLastCoinIcon));
    default: return {};
  }
}

// What both screens before a saga level show and do alike, the classic one and the one with the upgrade list: the
// level's goals, the premium manager of its range, and the start of the level.
#pragma once

#include "meta/saga/level_info_data.h"
#include "ui/prelevel/boost.h"

class CustomButton;
class Image;
class LevelGoalMinimalisticItem;
class Text;

namespace PreLevelScreens {

// Always the goal and the constraints of the level shown, even when the last level played was an endless one.
void ShowGoals(LevelInfoData level, const std::vector<Ref<LevelGoalMinimalisticItem>>& goals);

struct ManagerCard {
  Ref<SceneObject> root;
  Ref<Image> manager, station;
  Ref<Text> title, description, status;
  Ref<CustomButton> purchase;
};
// Entry 0 of the managers' table is never offered. An unowned manager without an offer shows neither button nor
// label. Returns the manager's entry, or 0 when the card is hidden.
int ShowManagerOffer(LevelInfoData level, const ManagerCard& card);

// Spends the chosen boosters, counts a reminder to upgrade that the player passed by, and loads the level.
Task<> StartLevel(LevelInfoData level, std::vector<Boost> boosters);

}  // namespace PreLevelScreens

// The developers' in-scene menu: a column of rows that end the running level, change the time scale, give coins,
// change the player's walking speed, delete the account, set the difficulty rating, and open the station upgrade
// editor beside it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class DebugInputField;
class StationUpgradesDebugMenu;

class DebugMenu : public Component {
 public:
  static constexpr int64_t kCoinsGiven = 100000;

  // Where the rows go, and the objects that rows switch; any may be left out, and its row with it.
  Ref<SceneObject> container;
  OptionalRef<SceneObject> levelInfo, fpsCounter, upgradesMenu;

  void OnDifficultyChanged(const std::string& text);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  std::vector<Ref<SceneObject>> buttons;
  OptionalRef<DebugInputField> difficultyRatingUpdate;
};

// The developers' editor of the saved upgrade level of every station upgrade group, one station type at a time. It
// checks no bound: a level set past the game's tables breaks the game, as its hint says.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "simulation/stations/station_type.h"

class StationUpgradesDebugMenu : public Component {
 public:
  OptionalRef<SceneObject> parentMenu;
  StationType currentType{};

  void RebuildButtons();
  static void Save();

 protected:
  void OnStart() override { RebuildButtons(); }
  void OnDestroyed() override;

 private:
  std::vector<Ref<SceneObject>> buttons;
};

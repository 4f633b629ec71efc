// Loads the pictures of one world map card. A new map cancels the loads of the one before, so a recycled card never
// shows a late picture of another map.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class LoaderImage;
class MultiLoaderImage;

class SagaMapWorldEntrySetter : public Component {
 public:
  Task<> SetVisuals(int mapId);
  void ResetCancellationToken();
  void SetIcon(int mapId, CancellationToken token);
  void SetBackground(int mapId, CancellationToken token);
  void SetRibbons(int mapId, CancellationToken token);

 private:
  OptionalRef<LoaderImage> icon;
  OptionalRef<LoaderImage> background;
  OptionalRef<MultiLoaderImage> ribbonEnds;
  OptionalRef<MultiLoaderImage> ribbons;
  OptionalRef<MultiLoaderImage> counters;
  FIELDS(icon, background, ribbonEnds, ribbons, counters)

  std::optional<CancellationSource> cancellationTokenSource;
};

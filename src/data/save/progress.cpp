#include "data/save/progress.h"

#include "data/save/copy_over.h"

// Keeps one entry for each StationType, at its own index: with 3 entries and a count of 5, types 3
// and 4 are added.
void Progress::VerifyAllStationsPresent() {
  constexpr int kCount = ToInt(StationType::StationTypeCount);
  for (int type = StationUpgrades.size(); type < kCount; ++type)
    StationUpgrades.push_back({static_cast<StationType>(type)});
  // Cuts entries beyond the last type.
  StationUpgrades.resize(kCount);
}

// The higher MaxUnlockedLevel wins, whichever record holds it.
void Progress::MergeWithOtherData(const Progress& other) {
  MaxUnlockedLevel = std::max(MaxUnlockedLevel, other.MaxUnlockedLevel);
  CopyOver(StationUpgrades, other.StationUpgrades);
  CopyOver(Levels, other.Levels);
  CopyOver(Attempts, other.Attempts);
  CopyOver(Targets, other.Targets);
  CopyOver(FailedBoosters, other.FailedBoosters);
  CopyOver(MapCash, other.MapCash);
}

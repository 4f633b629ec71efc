// Short ways into the saved progress and the saga's design, shared by the files of SagaMapService.
#pragma once

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/location_sequence_data.h"

namespace saga_design {

inline Progress& Saved() { return G::userData->Progress; }
inline const LocationSequenceData& Sequence() { return *G::locationSequenceData; }
inline int LevelCount(int location) { return Sequence().GetLocationTotalLevels(location); }
inline const std::vector<SagaMapDB>& Maps() { return G::dbService->db->sagaMapDBs; }
inline DBRow<SagaMapDB> Map(int mapId) { return G::dbService->GetSagaMapDBFrom(mapId); }
// Key totals come from this table, so that they are the same in every experiment. Its rows are read as they are first
// asked for: a walk over it reads each row through ControlLevel.
inline const std::vector<LevelDB>& ControlLevels() { return G::dbService->GetLevelDB("CONTROL"); }
inline const LevelDB* ControlLevel(size_t index) {
  const std::vector<LevelDB>& rows = G::dbService->WithRow(ControlLevels(), index);
  return index < rows.size() ? &rows[index] : nullptr;
}
// Row `index` of ControlLevels as far as its spa and its reward go, which leaves a row not yet read unread: for the
// walks that count keys.
inline const LevelDB* ControlLevelReward(size_t index) {
  const std::vector<LevelDB>& rows = ControlLevels();
  return index < rows.size() ? &G::dbService->PeekRow(rows, index, DBService::kLevelKeyMembers) : nullptr;
}
inline bool IsEndlessLevel() { return G::levelDataStorage && G::levelDataStorage->isEndlessLevel; }

inline PlayerCurrency RewardOf(LevelInfoData subLevel) { return G::dbService->GetLevelRewardFrom(subLevel); }

// The level's first sub-level, from level.SubLevel on, that rewards a key.
inline std::optional<int> NextKeySubLevel(LevelInfoData level) {
  for (const int amount = Sequence().GetSubLevelAmount(level); level.SubLevel < amount; ++level.SubLevel) {
    if (RewardOf(level).type == CurrencyType::SagaKey) return level.SubLevel;
  }
  return std::nullopt;
}

}  // namespace saga_design

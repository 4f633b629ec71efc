// Saves that read whole in both files, as a cloud save from the server may, but whose progress no game of the
// player's could have written: a map unlocked behind the spa claimed, the levels won emptied while the claims stand,
// and each list of the record emptied, one longer or ten times longer. The player starts on each, opens every window
// that the lobby offers and plays two levels from the lobby; a logged error, a window that cannot be left or a level
// that cannot be played fails it.
#include "data/save/user_data.h"
#include "engine/core/field_types.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/location_sequence_data.h"
#include "support/lobby_tour.h"

namespace {

// A player on the saga's first map, and one on its third.
constexpr int kLevels[] = {30, 400};

int LevelsWon() {
  return static_cast<int>(std::ranges::count_if(G::userData->Progress.Levels, [](uint8_t done) { return done > 0; }));
}

// The levels won emptied after the player, whose last saga win start-at noted, won an event's level, which is noted in
// its turn, and both wins kept in the history of plays.
void EmptyAfterAnEventLevel(UserData& user, LevelInfoData event, bool inTheEventSpa) {
  const auto played = [&](int32_t location, int32_t level, bool eventSpa) {
    user.Progress.LevelPlayedHistories.push_back(
        {.location = location, .level = level, .levelPassed = true, .starAmount = 1, .isTLSLevel = eventSpa});
  };
  played(user.lastCompletedLevelLocation - 1, user.lastCompletedLevel - 1, false);
  played(event.Location, event.Level, inTheEventSpa);
  user.lastCompletedLevelLocation = event.Location + 1;
  user.lastCompletedLevel = event.Level + 1;
  user.lastCompletedSubLevel = 1;
  user.Progress.Levels.clear();
}

// A progress that no game of the player's wrote, at a level.
struct State {
  std::string_view field;
  int level;
  std::function<void(UserData&)> damage;
};

const std::vector<State>& States() {
  static const std::vector<State> states = [] {
    const struct {
      std::string_view field;
      std::function<void(UserData&)> damage;
    } rows[] = {
        // Below the map of the spa claimed: the lobby showed the first map to a player of the third, one level could
        // be won and then none.
        {"SageUnlockedMapId_minus_1", [](UserData& user) { user.Progress.SageUnlockedMapId = -1; }},
        {"SageUnlockedMapId_0", [](UserData& user) { user.Progress.SageUnlockedMapId = 0; }},
        {"SageUnlockedMapId_1", [](UserData& user) { user.Progress.SageUnlockedMapId = 1; }},
        {"SageUnlockedMapId_2", [](UserData& user) { user.Progress.SageUnlockedMapId = 2; }},
        // No level won, where the spa and the chests claimed stand: the map showed a level of the spa claimed that
        // the gate never opened, "Play level 1 first!", and nothing could be played.
        {"Levels_emptied", [](UserData& user) { user.Progress.Levels.clear(); }},
        // The same, where the level won last was an event's, which its note names as a level of the first spa: the
        // map showed "Play level 4 first!" after the event spa's level 3, and the first spa's last level after an
        // endless level. The history of plays holds the saga's win before it.
        {"Levels_emptied_after_an_event_spa_level",
         [](UserData& user) { EmptyAfterAnEventLevel(user, {0, 2, 0}, true); }},
        {"Levels_emptied_after_an_endless_level",
         [](UserData& user) {
           EmptyAfterAnEventLevel(user, {0, G::locationSequenceData->GetLocationTotalLevels(0) - 1, 0}, false);
         }},
    };
    std::vector<State> made;
    for (const int level : kLevels) {
      for (const auto& [field, damage] : rows) made.push_back({field, level, damage});
    }
    return made;
  }();
  return states;
}

class WholeSavesTest : public LobbyTourTest, public testing::WithParamInterface<size_t> {};

// What the player finds is the map and the level that the save held before, with every level won before it.
TEST_P(WholeSavesTest, AProgressThatNoGameWroteLetsThePlayerPlayOnFromWhereItStood) {
  const State& state = States().at(GetParam());
  int32_t map = 0;
  PlayOnFrom(
      state.level,
      [&](UserData& user) {
        map = user.Progress.SageUnlockedMapId;
        state.damage(user);
      },
      [&] {
        EXPECT_EQ(G::userData->Progress.SageUnlockedMapId, map);
        EXPECT_EQ(G::sagaMapService->GetCurrentMapId(), map);
        EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), state.level);
        EXPECT_EQ(LevelsWon(), state.level - 1);
      });
}

INSTANTIATE_TEST_SUITE_P(States, WholeSavesTest, testing::Range<size_t>(0, States().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                           const State& state = States().at(info.param);
                           return fmt::format("{}_at_{}", state.field, state.level);
                         });

// What the note of the level won last and the history of plays tell of the levels won, where damage emptied them, for a
// player at level 10 of the first spa: a level of the saga that a spa claimed has, but neither an event spa's level,
// which its note names as a level of the first spa, nor a level one past its spa's end, which is the next spa's first.
struct Witness {
  std::string_view name;
  std::function<void(UserData&)> leave;
};

void Played(UserData& user, int32_t level, bool inTheEventSpa = false) {
  user.Progress.LevelPlayedHistories.push_back(
      {.location = 0, .level = level, .levelPassed = true, .starAmount = 1, .isTLSLevel = inTheEventSpa});
}

void Noted(UserData& user, int32_t level) {
  user.lastCompletedLevelLocation = 1;
  user.lastCompletedLevel = level + 1;
  user.lastCompletedSubLevel = 1;
}

const Witness kWitnesses[] = {
    {"AnEventSpaLevelWonLastPastTheSagas",
     [](UserData& user) {
       Played(user, 8);
       Played(user, 13, true);
       Noted(user, 13);
     }},
    {"ANoteOnePastItsSpa",
     [](UserData& user) {
       Played(user, 8);
       Noted(user, G::locationSequenceData->GetLocationTotalLevels(0));
     }},
    {"AWinInTheHistoryOnePastItsSpa",
     [](UserData& user) {
       Played(user, 8);
       Played(user, G::locationSequenceData->GetLocationTotalLevels(0));
       Noted(user, 8);
     }},
};

class LevelsWonWitnessTest : public LobbyTourTest, public testing::WithParamInterface<Witness> {};

TEST_P(LevelsWonWitnessTest, TheLevelsWonReachTheSagasLastWinAndNoFurther) {
  constexpr int kLevel = 10;
  StartOn(kLevel, [](UserData& user) {
    GetParam().leave(user);
    user.Progress.Levels.clear();
  });
  EXPECT_EQ(LevelsWon(), kLevel - 1);
  EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), kLevel);
}

INSTANTIATE_TEST_SUITE_P(Witnesses, LevelsWonWitnessTest, testing::ValuesIn(kWitnesses),
                         [](const testing::TestParamInfo<Witness>& info) { return std::string(info.param.name); });

// Walks the records and containers of a value to each list of its own length, which `visit` takes; none below a list
// that it took. Laying open, as on a record just made, every list and map is given an entry where it has none and
// walked by its entries, and a list whose length is part of its type is passed by; else only the entries there are.
using ListVisit = std::function<bool(const std::string& path, const FieldType& type, void* list)>;

void WalkLists(const FieldType& type, void* value, bool layingOpen, std::string& path, const ListVisit& visit) {
  const auto into = [&](std::string_view step, const FieldType& element, void* entry) {
    const size_t length = path.size();
    path += step;
    WalkLists(element, entry, layingOpen, path, visit);
    path.resize(length);
  };
  const auto entries = [&] {
    type.ForEach(value, [&](const std::string&, void* entry) { into("[]", type.Element(), entry); });
  };
  switch (type.kind) {
    case FieldType::Kind::Record:
      for (const FieldSlot& field : type.Fields(value)) {
        into(path.empty() ? std::string(field.name) : "." + std::string(field.name), *field.type, field.value);
      }
      break;
    case FieldType::Kind::List:
      // Reaching past the end makes an entry, but for a list of a fixed length.
      if (layingOpen && type.Reach(value, type.Count(value), "") == nullptr) return entries();
      if (!visit(path, type, value)) entries();
      break;
    case FieldType::Kind::Map:
    case FieldType::Kind::Nullable:
      if (layingOpen && type.Count(value) == 0) type.Reach(value, 0, "1");
      entries();
      break;
    default: break;
  }
}

// Every list of the record that may take another length, by its path, as "Progress.StationUpgrades[].Upgrades[]"
// for the list of each station's entry.
const std::vector<std::string>& ListsOfTheRecord() {
  static const std::vector<std::string> lists = [] {
    std::vector<std::string> found;
    UserData made;
    std::string path;
    WalkLists(TypeOf<UserData>(), &made, true, path, [&](const std::string& at, const FieldType&, void*) {
      found.push_back(at);
      return false;
    });
    return found;
  }();
  return lists;
}

// How a list of the save is written.
enum class Length { Emptied, OneLonger, TenTimesLonger };

// Each entry written again after the list's last, as often as the length asks; a list with none takes entries as
// they are made.
void Lengthen(const FieldType& list, void* value, Length length) {
  const size_t count = list.Count(value);
  if (length == Length::Emptied) return list.Clear(value);
  const size_t wanted = length == Length::OneLonger ? count + 1 : std::max<size_t>(count * 10, 10);
  for (size_t index = count; index < wanted; ++index) {
    void* entry = list.Reach(value, index, "");
    if (count > 0) list.Element().Copy(entry, list.Reach(value, index % count, ""));
  }
}

class SaveLengthsSweepTest : public LobbyTourTest, public testing::WithParamInterface<size_t> {};

// At the level where the numbers are swept, whose lobby opens the events', the offers' and the team's windows.
constexpr int kSweptLevel = 61;

TEST_P(SaveLengthsSweepTest, AListOfAnotherLengthLetsThePlayerPlayOn) {
  const std::string& list = ListsOfTheRecord().at(GetParam());
  for (const auto& [length, name] : {std::pair(Length::Emptied, "emptied"), std::pair(Length::OneLonger, "one longer"),
                                     std::pair(Length::TenTimesLonger, "ten times longer")}) {
    SCOPED_TRACE(fmt::format("{} {}", list, name));
    ASSERT_NO_FATAL_FAILURE(PlayOnFrom(kSweptLevel, [&](UserData& user) {
      std::string path;
      WalkLists(TypeOf<UserData>(), &user, false, path, [&](const std::string& at, const FieldType& type, void* value) {
        if (at != list) return false;
        Lengthen(type, value, length);
        return true;
      });
    }));
  }
}

std::string NameOf(const testing::TestParamInfo<size_t>& info) {
  std::string name;
  for (const char letter : ListsOfTheRecord().at(info.param))
    name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Lists, SaveLengthsSweepTest, testing::Range<size_t>(0, ListsOfTheRecord().size()), NameOf);

}  // namespace

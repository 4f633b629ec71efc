// A start over every pair of states that the store and its copy can be left in, with and without the record that the
// last start read: it takes the freshest unit that reads whole, whole, or else the salvage of one unit, and never puts
// a value, a note or a number of one save beside another's.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>

#include "data/data_test.h"
#include "data/save/grant_notes.h"
#include "data/save/save_notices.h"
#include "data/save/save_reading.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/storage/database.h"
#include "platform/storage/key_value_store.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;
using Reading = SaveNotices::Reading;

namespace {

constexpr size_t kPage = 4096;
constexpr std::string_view kNumberKey = "userData.number";

// The saves made, one to three. Each differs from the others in a member of every kind: the wallet, the saga's
// progress, a record that marks claims and holds a field whose name a record nested later in it has too, a record
// written near the end, a statistic, the grant notes and the tracking record.
constexpr int kSaves = 3;

struct Saved {
  std::string record, number, notes, orders;
};

enum class State {
  WholeN,
  WholeBefore,
  GarbageInARecord,
  GarbageOverANestedMember,
  CutTo10,
  CutTo50,
  CutTo90,
  BrokenPage,
  RecordRowGone,
  NumberRowGone,
  NotesNewer,
  FileGone,
  Deleted,
};
constexpr State kStates[] = {
    State::WholeN,        State::WholeBefore,   State::GarbageInARecord, State::GarbageOverANestedMember,
    State::CutTo10,       State::CutTo50,       State::CutTo90,          State::BrokenPage,
    State::RecordRowGone, State::NumberRowGone, State::NotesNewer,       State::FileGone,
    State::Deleted};

std::string_view NameOf(State state) {
  switch (state) {
    case State::WholeN: return "whole n";
    case State::WholeBefore: return "whole n-1";
    case State::GarbageInARecord: return "garbage inside a record";
    case State::GarbageOverANestedMember: return "garbage over a nested member";
    case State::CutTo10: return "cut at 10%";
    case State::CutTo50: return "cut at 50%";
    case State::CutTo90: return "cut at 90%";
    case State::BrokenPage: return "a broken page";
    case State::RecordRowGone: return "the record row gone";
    case State::NumberRowGone: return "the number row gone";
    case State::NotesNewer: return "the notes newer";
    case State::FileGone: return "the file gone";
    case State::Deleted: return "deleted";
  }
  return "";
}

// The states that hold a part of save n, or of the one after it, but not save n whole.
constexpr State kOfALaterSave[] = {State::GarbageInARecord, State::GarbageOverANestedMember, State::RecordRowGone,
                                   State::NumberRowGone, State::NotesNewer};
// The states whose damage may or may not reach the record, its number or its notes.
constexpr State kUncertain[] = {State::CutTo10, State::CutTo50, State::CutTo90, State::BrokenPage};

bool Among(State state, std::span<const State> states) { return std::ranges::find(states, state) != states.end(); }

void RemoveDatabase(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

void Garble(const fs::path& file, std::string_view what) {
  Database database(file);
  std::string text = database.QueryOne("SELECT value FROM entries WHERE key = 'userData'")->Text(0);
  const size_t at = text.find(what);
  ASSERT_NE(at, std::string::npos) << what;
  text.replace(at, what.size(), std::string(what.size(), '\xab'));
  database.Run("UPDATE entries SET value = ? WHERE key = 'userData'", {text});
}

// One text of a row changed into another, as a flipped bit changes a digit.
void Change(const fs::path& file, std::string_view key, std::string_view from, std::string_view to) {
  Database database(file);
  std::string text = database.QueryOne("SELECT value FROM entries WHERE key = ?", {key})->Text(0);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  database.Run("UPDATE entries SET value = ? WHERE key = ?", {text, key});
}

void RemoveRows(const fs::path& file, std::initializer_list<std::string_view> keys) {
  Database database(file);
  for (std::string_view key : keys) database.Run("DELETE FROM entries WHERE key = ?", {key});
}

std::string TextIn(const fs::path& file, std::string_view key) {
  Database database(file);
  return database.QueryOne("SELECT value FROM entries WHERE key = ?", {key})->Text(0);
}

// The frames of the log's latest round, which carry the salts of its header.
size_t FramesInTheLog(const fs::path& file) {
  constexpr size_t kLogHeader = 32, kFrame = 24 + kPage;
  std::ifstream in(file.string() + "-wal", std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  size_t frames = 0;
  for (size_t at = kLogHeader; at + kFrame <= log.size() && log.compare(at + 8, 8, log, 16, 8) == 0; at += kFrame) {
    ++frames;
  }
  return frames;
}

// Garbage over the page of one frame of the file's log, whose checksum then fails.
void BreakFrame(const fs::path& file, size_t frame) {
  constexpr size_t kLogHeader = 32, kFrameHeader = 24;
  std::fstream opened(file.string() + "-wal", std::ios::in | std::ios::out | std::ios::binary);
  opened.seekp(static_cast<std::streamoff>(kLogHeader + frame * (kFrameHeader + kPage) + kFrameHeader));
  const std::string garbage(kPage, '\xab');
  opened.write(garbage.data(), kPage);
}

void Cut(const fs::path& file, int percent) { fs::resize_file(file, fs::file_size(file) * percent / 100); }

void BreakPage(const fs::path& file) {
  const size_t pages = fs::file_size(file) / kPage;
  std::fstream opened(file, std::ios::in | std::ios::out | std::ios::binary);
  opened.seekp(static_cast<std::streamoff>(pages / 2 * kPage));
  const std::string garbage(kPage, '\xab');
  opened.write(garbage.data(), kPage);
}

}  // namespace

class SaveReadingTest : public DataTest {
 protected:
  fs::path StoreFile() const { return tempFolder / "preferences.db"; }
  fs::path CopyFile() const { return Preferences::CopyFile(StoreFile()); }
  fs::path Snapshot(std::string_view name, bool copy) const {
    return tempFolder / fmt::format("{}.{}", name, copy ? "copy" : "store");
  }

  void TakeSnapshot(std::string_view name) {
    Preferences::Close();
    for (bool copy : {false, true}) {
      const fs::path file = copy ? CopyFile() : StoreFile();
      if (fs::exists(file)) fs::copy_file(file, Snapshot(name, copy), fs::copy_options::overwrite_existing);
    }
    Preferences::Open(StoreFile());
  }

  // Save k, paid for by a grant whose note goes with it.
  void MakeSave(int k) {
    G::gameSupport->trackingHandler->trackingData->iapOrder = k;
    GrantNotes::Grant("store", fmt::format("order-{}", k), [k] {
      UserData& user = *G::userData;
      user.Currencies.Gems = 100 * k;
      user.Currencies.InfiniteEnergy = 5000 + k;
      user.Progress.MaxUnlockedLevel = 40 + k;
      user.Progress.MapCash = {1000 * k};
      user.OfferCache.GemsInPiggy = 30 * k;
      user.PlayerSpecialEvents.SpaRush.Points = 776 + k;
      user.PlayerSpecialEvents.SpaRush.LastValidConfigData.Data.Rewards = {{.Points = 50}};
      user.endlessLevelData.currentPoint = 10 + k;
      user.Stats.RateUsShown = k;
    });
    saves[k] = {Preferences::GetString("userData"), Preferences::GetString(kNumberKey),
                Preferences::GetString(GrantNotes::kKey), Preferences::GetString("receivedTransactions")};
  }

  // Saves 1, 2 and 3 as the files held them just after each, and both files after a deletion of the player's data.
  // With the record last read, a start came between saves 1 and 2, and so read save 1.
  void MakeSaves(bool withLastRead) {
    for (const char* name : {"1", "2", "3", "deleted"}) {
      for (bool copy : {false, true}) fs::remove(Snapshot(name, copy));
    }
    Preferences::DeleteAll();
    G::Load();
    G::gameSupport->trackingHandler->trackingData = std::make_shared<TrackingData>();
    // A long history, so that the record runs over many pages and each cut falls inside it.
    for (int level = 0; level < 400; ++level) {
      G::userData->Progress.LevelPlayedHistories.push_back({.level = level, .timestamp = 1'700'000'000 + level});
    }
    MakeSave(1);
    if (withLastRead) G::Load();
    TakeSnapshot("1");
    MakeSave(2);
    TakeSnapshot("2");
    MakeSave(3);
    TakeSnapshot("3");
    Preferences::DeleteAll();
    TakeSnapshot("deleted");
  }

  // The game started on the store and its copy placed as `store` and `copy`, each damaged further by `damage` first.
  void StartOn(State store, State copy, const std::function<void()>& damage = [] {}) {
    Preferences::Close();
    Place(store, false);
    Place(copy, true);
    damage();
    Preferences::Open(StoreFile());
    G::Load();
  }

  void Place(State state, bool copy) {
    const fs::path file = copy ? CopyFile() : StoreFile();
    RemoveDatabase(file);
    const char* from = state == State::WholeBefore  ? "1"
                       : state == State::NotesNewer ? "3"
                       : state == State::Deleted    ? "deleted"
                                                    : "2";
    if (state == State::FileGone || !fs::exists(Snapshot(from, copy))) return;
    fs::copy_file(Snapshot(from, copy), file);
    switch (state) {
      case State::GarbageInARecord: return Garble(file, R"("Gems":200)");
      case State::GarbageOverANestedMember: return Garble(file, R"("Points":778)");
      case State::CutTo10: return Cut(file, 10);
      case State::CutTo50: return Cut(file, 50);
      case State::CutTo90: return Cut(file, 90);
      case State::BrokenPage: return BreakPage(file);
      case State::RecordRowGone: return RemoveRows(file, {"userData"});
      case State::NumberRowGone: return RemoveRows(file, {kNumberKey});
      case State::NotesNewer: return RemoveRows(file, {"userData", kNumberKey});
      default: return;
    }
  }

  // Which save each unit holds whole, told from the files as they are, by what each save wrote.
  std::optional<int> WholeIn(const std::function<std::optional<std::string>(std::string_view)>& get,
                             std::string_view record, std::string_view number, std::string_view notes,
                             std::string_view orders) const {
    for (int k = 1; k <= kSaves; ++k) {
      if (get(record) == saves.at(k).record && get(number) == saves.at(k).number && get(notes) == saves.at(k).notes &&
          get(orders) == saves.at(k).orders) {
        return k;
      }
    }
    return std::nullopt;
  }

  std::map<int, Saved> saves;
};

// The save that each top-level member of `text` can have come from: those whose member it equals, or every save where
// it equals a new player's, as a member started anew does; and whether the wallet is one that a save wrote, and the
// claims marked beside it.
struct Origins {
  std::set<int> saves;
  bool walletKept = false;
  bool marksWhole = true;
};

Origins OriginsOf(const std::string& text, const std::map<int, Saved>& saves) {
  UserData fresh = UserData::NewUserData();
  fresh.Verify();
  const auto members = [](const std::string& record) {
    std::map<std::string, std::string, std::less<>> found;
    for (const auto& [name, value] : SplitJsonObject(record)) found.emplace(name, value);
    return found;
  };
  // The maps' cash and the piggy bank's gems are paid into, and so start anew with the wallet while the rest of the
  // progress and of the offers' record stands.
  const auto withoutCash = [](std::string record) {
    UserData user = *FromJson<UserData>(record);
    user.Progress.MapCash.clear();
    user.OfferCache.GemsInPiggy = 0;
    return ToJson(user);
  };
  const auto read = members(withoutCash(text)), anew = members(withoutCash(ToJson(fresh)));
  Origins origins;
  for (int k = 1; k <= kSaves; ++k) {
    const auto theirs = members(withoutCash(saves.at(k).record));
    const bool fromK = std::ranges::all_of(read, [&](const auto& member) {
      return member.second == theirs.at(member.first) || member.second == anew.at(member.first);
    });
    if (!fromK) continue;
    origins.saves.insert(k);
    if (read.at("Currencies") == theirs.at("Currencies")) {
      origins.walletKept = true;
      EXPECT_EQ(FromJson<UserData>(text)->Progress.MapCash, FromJson<UserData>(saves.at(k).record)->Progress.MapCash);
      EXPECT_EQ(FromJson<UserData>(text)->OfferCache.GemsInPiggy,
                FromJson<UserData>(saves.at(k).record)->OfferCache.GemsInPiggy);
      // Every claim that paid into the wallet kept is marked as it was.
      for (const char* mark : {"Progress", "PlayerSpecialEvents", "endlessLevelData"}) {
        origins.marksWhole = origins.marksWhole && read.at(mark) == theirs.at(mark);
      }
    }
  }
  if (!origins.walletKept) {
    EXPECT_TRUE(FromJson<UserData>(text)->Progress.MapCash.empty()) << "the maps' cash kept beside a wallet anew";
    EXPECT_EQ(FromJson<UserData>(text)->OfferCache.GemsInPiggy, 0) << "the piggy's gems kept beside a wallet anew";
  }
  return origins;
}

TEST_F(SaveReadingTest, AStartTakesTheFreshestWholeUnitWholeOrTheSalvageOfOne) {
  int cases = 0;
  // How each start went, so that the table is seen to reach every way of reading.
  std::map<std::string, int> ways;
  for (const bool withLastRead : {false, true}) {
    MakeSaves(withLastRead);
    for (const State store : kStates) {
      for (const State copy : kStates) {
        SCOPED_TRACE(fmt::format("the store {}, its copy {}, {} the record last read", NameOf(store), NameOf(copy),
                                 withLastRead ? "with" : "without"));
        ++cases;
        Preferences::Close();
        Place(store, false);
        Place(copy, true);
        Preferences::Open(StoreFile());
        G::gameSupport->trackingHandler->trackingData.reset();

        // What the files hold, as the start will find them.
        const auto inStore = [](std::string_view key) {
          return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
        };
        const std::optional<int> storeHolds =
            WholeIn(inStore, "userData", kNumberKey, GrantNotes::kKey, "receivedTransactions");
        const std::optional<int> copyHolds = WholeIn([](std::string_view key) { return Preferences::CopyOf(key); },
                                                     "userData", kNumberKey, GrantNotes::kKey, "receivedTransactions");
        const std::optional<int> lastReadHolds = WholeIn(inStore, "userData.lastRead", "userData.lastRead.number",
                                                         "grantNotes.lastRead", "receivedTransactions.lastRead");
        const int freshest = std::max({storeHolds.value_or(0), copyHolds.value_or(0), lastReadHolds.value_or(0)});
        int64_t highestOnDisk = 0;
        for (const std::optional<std::string>& number :
             {inStore(kNumberKey), Preferences::CopyOf(kNumberKey), inStore("userData.lastRead.number")}) {
          highestOnDisk = std::max(highestOnDisk, number ? ParseInteger(*number).value_or(0) : 0);
        }
        // The files themselves must hold what each state says.
        if (store == State::WholeN) EXPECT_EQ(storeHolds, 2);
        if (store == State::WholeBefore) EXPECT_EQ(storeHolds, 1);
        if (copy == State::WholeN && store != State::Deleted) EXPECT_EQ(copyHolds, 2);

        G::Load();
        const std::string read = ToJson(*G::userData);
        const std::optional<Reading> told = SaveNotices::TakeReadingDue();
        int newestNoted = 0;
        for (int k = 1; k <= kSaves; ++k) {
          if (GrantNotes::Has("store", fmt::format("order-{}", k))) newestNoted = k;
        }

        if (freshest > 0) {
          ++ways[fmt::format("save {} whole from {}", freshest,
                             storeHolds == freshest  ? "the store"
                             : copyHolds == freshest ? "the copy"
                                                     : "the record last read")];
          EXPECT_EQ(read, saves.at(freshest).record) << "the freshest whole unit, save " << freshest;
          EXPECT_EQ(newestNoted, freshest) << "its notes";
          EXPECT_EQ(Preferences::GetString(kNumberKey), saves.at(freshest).number);
          if (storeHolds == freshest) {
            EXPECT_FALSE(told);
          } else if (Among(store, kOfALaterSave) && (store == State::NotesNewer || freshest == 1)) {
            // Told that an earlier save stands where a later one, or a part of it, was on the disk.
            EXPECT_EQ(told, Reading::RestoredEarlier);
          } else if (store != State::Deleted && Among(copy, kOfALaterSave) &&
                     (copy == State::NotesNewer || freshest == 1)) {
            EXPECT_EQ(told, Reading::RestoredEarlier);
          } else if (store == State::WholeBefore) {
            // A store behind its copy lost its latest writes, which may have held a later save than the copy's.
            EXPECT_EQ(told, Reading::RestoredEarlier);
          } else if (freshest == 2 && !Among(store, kUncertain) && !Among(copy, kUncertain)) {
            EXPECT_EQ(told, Reading::Restored);
          } else {
            EXPECT_TRUE(told == Reading::Restored || told == Reading::RestoredEarlier);
          }
        } else if (G::firstTimePlaying) {
          ++ways["a new player"];
          // A deletion, or nothing left of the save at all. A copy that a deletion left behind is never read; a
          // damaged one may be told of.
          if (store == State::Deleted && Among(copy, kUncertain)) {
            EXPECT_NE(told, Reading::Restored);
          } else {
            const bool nothingThere = store == State::Deleted ||
                                      (store == State::FileGone && (copy == State::FileGone || copy == State::Deleted));
            EXPECT_EQ(told, nothingThere ? std::nullopt : std::optional(Reading::Lost));
          }
          EXPECT_EQ(newestNoted, 0);
        } else {
          // A salvage: every member of one save, or started anew.
          const Origins origins = OriginsOf(read, saves);
          ++ways[origins.walletKept ? "a salvage with its wallet" : "a salvage with the wallet anew"];
          EXPECT_FALSE(origins.saves.empty()) << "members of two saves: " << read.substr(0, 400);
          if (origins.walletKept) {
            EXPECT_TRUE(origins.marksWhole) << "the wallet kept beside a claim's mark started anew";
            const bool asSaved =
                std::ranges::any_of(saves, [&](const auto& save) { return save.second.record == read; });
            EXPECT_EQ(told, asSaved ? std::nullopt : std::optional(Reading::PartKept));
            EXPECT_TRUE(origins.saves.contains(newestNoted)) << "the notes of the same save";
          } else {
            EXPECT_EQ(newestNoted, 0) << "notes kept beside a wallet started anew";
            // A salvage that lost the saga's progress starts the player from the first level: told as a save lost.
            const bool progressKept = FromJson<UserData>(read)->Progress.MaxUnlockedLevel > 1;
            EXPECT_EQ(told, progressKept ? Reading::ProgressKept : Reading::Lost);
          }
          // A salvage is a save of its own, numbered past all on the device, and reads whole at the next start.
          EXPECT_GT(SaveReading::NumberIn(Preferences::GetString(kNumberKey)).value_or(0), highestOnDisk);
          G::Load();
          EXPECT_EQ(ToJson(*G::userData), read);
          EXPECT_FALSE(SaveNotices::TakeReadingDue());
        }
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
  EXPECT_EQ(cases, 2 * 13 * 13);
  for (const auto& [way, count] : ways) std::cout << way << ": " << count << "\n";
  for (const char* way : {"save 2 whole from the store", "save 2 whole from the copy", "save 1 whole from the store",
                          "save 1 whole from the copy", "save 1 whole from the record last read", "a new player",
                          "a salvage with its wallet", "a salvage with the wallet anew"}) {
    EXPECT_TRUE(ways.contains(way)) << way;
  }
}

// The salvage splits the record by its nesting, and a text may hold quotes, escapes, brackets and commas of its own: a
// damaged statistic then costs only itself, and the player's name, the wallet and the progress stand as they were.
TEST_F(SaveReadingTest, ASalvageSplitsTheRecordByItsNestingWhateverItsTextsHold) {
  G::Load();
  UserData& user = *G::userData;
  const std::string name = R"(a "}],{\ name)";
  user.Team.Profile.Name = name;
  user.Currencies.Gems = 70;
  user.Progress.MaxUnlockedLevel = 12;
  std::string text = ToJson(user);
  const std::string statistic = R"("RateUsShown":0)";
  ASSERT_NE(text.find(statistic), std::string::npos);
  text.replace(text.find(statistic), statistic.size(), std::string(statistic.size(), '\xab'));
  Preferences::DeleteAll();
  Preferences::SetString("userData", text);
  G::Load();
  EXPECT_EQ(G::userData->Team.Profile.Name, name);
  EXPECT_EQ(G::userData->Currencies.Gems, 70);
  EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, 12);
  EXPECT_EQ(SaveNotices::TakeReadingDue(), Reading::PartKept);
}

// What keeps a start from writing the unit that it took into the store: another program that holds the store, as a
// backup or a sync of the folder may, or a full disk.
enum class Hinder { StoreHeld, DiskFull };

// A start that cannot write what it took plays what a start that could would play, its record with the notes and the
// tracking record written with it, and nothing of another save that the store still holds: no order noted paid beside
// a record that never got it. The notes are not durable until a save puts them beside their record; the next save
// does so in one write, and the start after it reads that save back whole.
TEST_F(SaveReadingTest, AStartThatCannotWriteWhatItTookPlaysItWholeAndWritesNoMix) {
  struct Case {
    std::string_view name;
    State store, copy;
    bool trackingRowGone;
    // The newest order that the notes played hold, and the tracking record's, 0 for none.
    int noted, tracked;
  };
  const Case cases[] = {
      {"the copy's save 2, the store holding save 3's notes", State::NotesNewer, State::WholeN, false, 2, 2},
      {"the copy's save 1, the store holding save 2 damaged", State::GarbageOverANestedMember, State::WholeBefore,
       false, 1, 1},
      {"the store's save 2, its tracking record from the copy", State::WholeN, State::WholeN, true, 2, 2},
      {"a salvage with the wallet anew, the store holding save 2's notes", State::GarbageInARecord, State::FileGone,
       false, 0, 2},
      {"a new player, the store holding the notes of a lost record", State::RecordRowGone, State::FileGone, false, 0,
       0},
  };
  MakeSaves(false);
  const auto place = [this](const Case& c) {
    Preferences::Close();
    Place(c.store, false);
    Place(c.copy, true);
    if (c.trackingRowGone) RemoveRows(StoreFile(), {"trackingData"});
    Preferences::Open(StoreFile());
  };
  struct Played {
    std::string record, notes, tracking;
    std::optional<Reading> told;
  };
  const auto start = [] {
    G::gameSupport->trackingHandler->trackingData.reset();
    G::Load();
    const auto& tracking = G::gameSupport->trackingHandler->trackingData;
    return Played{ToJson(*G::userData), GrantNotes::Entry().second, tracking ? ToJson(*tracking) : "",
                  SaveNotices::TakeReadingDue()};
  };
  const auto newestNoted = [] {
    int newest = 0;
    for (int k = 1; k <= kSaves; ++k) {
      if (GrantNotes::Has("store", fmt::format("order-{}", k))) newest = k;
    }
    return newest;
  };
  const auto unit = [] {
    std::vector<std::string> held;
    for (const std::string_view key :
         {std::string_view("userData"), kNumberKey, GrantNotes::kKey, std::string_view("trackingData")}) {
      held.push_back(Preferences::HasKey(key) ? Preferences::GetString(key) : "(none)");
    }
    return held;
  };

  for (const Hinder hinder : {Hinder::DiskFull, Hinder::StoreHeld}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", c.name, hinder == Hinder::StoreHeld ? "the store held" : "the disk full"));
      place(c);
      const Played free = start();
      EXPECT_EQ(newestNoted(), c.noted);
      const auto& tracking = G::gameSupport->trackingHandler->trackingData;
      EXPECT_EQ(tracking ? tracking->iapOrder : 0, c.tracked);

      place(c);
      const std::vector<std::string> before = unit();
      std::optional<Database> other;
      std::optional<FullDisk> full;
      if (hinder == Hinder::StoreHeld) {
        other.emplace(StoreFile());
        other->RunScript("BEGIN IMMEDIATE");
      } else {
        full.emplace(1);
      }
      const Played hindered = start();
      EXPECT_EQ(unit(), before) << "the start's write went through";
      EXPECT_EQ(hindered.record, free.record);
      EXPECT_EQ(hindered.notes, free.notes);
      EXPECT_EQ(hindered.tracking, free.tracking);
      EXPECT_EQ(hindered.told, free.told);
      EXPECT_FALSE(GrantNotes::Durable()) << "notes told durable beside another save's record";
      other.reset();
      full.reset();

      // The autosave, with the store let go or room again.
      G::Save(false);
      EXPECT_TRUE(GrantNotes::Durable());
      Preferences::Close();
      Preferences::Open(StoreFile());
      const Played next = start();
      EXPECT_EQ(next.record, free.record);
      EXPECT_EQ(next.notes, free.notes);
      EXPECT_EQ(next.tracking, free.tracking);
      EXPECT_FALSE(next.told);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A unit of one number is one save wherever it lies, so a tracking record that the unit taken lacks comes from another
// unit of its number, as its digest finds it written, and from none of another: an earlier save's counts beside a later
// record would count again what was counted since, and so would a count changed on the disk.
TEST_F(SaveReadingTest, ATrackingRecordThatTheSaveTakenLacksComesOnlyFromTheSameSave) {
  struct Case {
    std::string_view name;
    State copy;
    // A key of the copy's and its text, changed.
    std::string_view key, from, to;
    bool lent;
  };
  const Case cases[] = {
      {"its copy whole n", State::WholeN, {}, {}, {}, true},
      {"its copy whole n-1", State::WholeBefore, {}, {}, {}, false},
      {"its copy gone", State::FileGone, {}, {}, {}, false},
      {"a count of its copy's changed", State::WholeN, "trackingData", R"("iapOrder":2)", R"("iapOrder":3)", false},
      {"its copy n-1 numbered n", State::WholeBefore, kNumberKey, "1", "2", false},
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::Close();
    Place(State::WholeN, false);
    RemoveRows(StoreFile(), {"trackingData"});
    Place(c.copy, true);
    if (!c.key.empty()) Change(CopyFile(), c.key, c.from, c.to);
    Preferences::Open(StoreFile());
    G::gameSupport->trackingHandler->trackingData.reset();
    G::Load();
    SaveNotices::TakeReadingDue();
    ASSERT_EQ(ToJson(*G::userData), saves.at(2).record);
    const auto& tracking = G::gameSupport->trackingHandler->trackingData;
    EXPECT_EQ(tracking ? tracking->iapOrder : 0, c.lent ? 2 : 0);
  }
}

// A unit that lost its digest reads whole only by the kinds of its values, so a digit changed beside the loss still
// reads. Beside a unit of its number that its digest vouches for, it never stands: the other is the same save as it
// was written. A save of an earlier version, which wrote no digest, is written anew with one as it is read, so that a
// start after it, which finds the save that it kept as the one last read vouched for, still takes the store's.
TEST_F(SaveReadingTest, AUnitThatLostItsDigestGivesWayToOneOfItsNumberThatKeptIt) {
  struct Case {
    std::string_view name;
    // Which files lost their digest, and which of them had a digit of the wallet changed too.
    bool storeLost, copyLost, storeChanged, copyChanged;
    std::optional<Reading> told;
  };
  const Case cases[] = {
      {"the store's digest gone and its gems changed", true, false, true, false, Reading::Restored},
      {"the store's digest gone", true, false, false, false, Reading::Restored},
      {"the copy's digest gone and its gems changed", false, true, false, true, std::nullopt},
      {"both as an earlier version wrote them", true, true, false, false, std::nullopt},
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::Close();
    for (const bool copy : {false, true}) {
      Place(State::WholeN, copy);
      const fs::path file = copy ? CopyFile() : StoreFile();
      if (copy ? c.copyLost : c.storeLost) RemoveRows(file, {"userData.digest", "userData.lastRead.digest"});
      if (copy ? c.copyChanged : c.storeChanged) Change(file, "userData", R"("Gems":200)", R"("Gems":201)");
    }
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again ? "the start after" : "the first start");
      Preferences::Open(StoreFile());
      G::Load();
      EXPECT_EQ(ToJson(*G::userData), saves.at(2).record);
      EXPECT_EQ(SaveNotices::TakeReadingDue(), again ? std::nullopt : c.told);
      Preferences::Close();
    }
  }
  Preferences::Open(StoreFile());
}

// Each text of a save is as it was written or damage, the record's neighbours as much as the record: a changed digit
// of its number, of an order in its notes or of a count in its tracking record, in the store, gives the copy's whole
// save, told as restored from its copy: the record beside them is the one taken, so nothing was lost after it, and
// nothing of it is kept aside. A number changed with no copy beside it costs nothing. Changed alike in both files, with
// no other save beside them, the notes may have lost a mark: the salvage keeps the progress and starts anew the
// balances, each map's coins among them, and the notes.
TEST_F(SaveReadingTest, EachTextOfASaveIsAsItWasWrittenOrDamage) {
  struct Case {
    std::string_view key, from, to;
    Reading told;
  };
  const Case cases[] = {
      {kNumberKey, "2", "3", Reading::Restored},
      {GrantNotes::kKey, "order-2", "order-3", Reading::Restored},
      {"trackingData", R"("iapOrder":2)", R"("iapOrder":3)", Reading::Restored},
  };
  const auto newestNoted = [] {
    int newest = 0;
    for (int k = 1; k <= kSaves + 1; ++k) {
      if (GrantNotes::Has("store", fmt::format("order-{}", k))) newest = k;
    }
    return newest;
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} changed in the store", c.key));
    Preferences::Close();
    Place(State::WholeN, false);
    Place(State::WholeN, true);
    Change(StoreFile(), c.key, c.from, c.to);
    Preferences::Open(StoreFile());
    G::gameSupport->trackingHandler->trackingData.reset();
    G::Load();
    EXPECT_EQ(SaveNotices::TakeReadingDue(), c.told);
    EXPECT_EQ(ToJson(*G::userData), saves.at(2).record);
    EXPECT_EQ(newestNoted(), 2);
    const auto& tracking = G::gameSupport->trackingHandler->trackingData;
    EXPECT_EQ(tracking ? tracking->iapOrder : 0, 2);
    EXPECT_EQ(Preferences::GetString(GrantNotes::kKey), saves.at(2).notes);
    EXPECT_FALSE(Preferences::HasKey("userData.damaged.1")) << "the store's record kept aside, as it was written";
  }

  {
    SCOPED_TRACE("the number changed in the store, its copy gone");
    StartOn(State::WholeN, State::FileGone, [&] { Change(StoreFile(), kNumberKey, "2", "3"); });
    EXPECT_EQ(SaveNotices::TakeReadingDue(), std::nullopt);
    EXPECT_EQ(ToJson(*G::userData), saves.at(2).record);
    EXPECT_EQ(newestNoted(), 2);
    EXPECT_FALSE(Preferences::HasKey("userData.damaged.1"));
  }

  SCOPED_TRACE("the notes changed alike in both files");
  Preferences::Close();
  for (const bool copy : {false, true}) {
    Place(State::WholeN, copy);
    Change(copy ? CopyFile() : StoreFile(), GrantNotes::kKey, "order-2", "order-3");
  }
  Preferences::Open(StoreFile());
  G::Load();
  EXPECT_EQ(SaveNotices::TakeReadingDue(), Reading::ProgressKept);
  EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, 42);
  EXPECT_EQ(G::userData->Currencies.Gems, 0);
  EXPECT_TRUE(G::userData->Progress.MapCash.empty());
  EXPECT_EQ(newestNoted(), 0);
}

// Damage can change two texts of a save as well as the build before the digest does, the number among them: a digit
// of the store's number raised and a character of its notes or of its record changed. That build is told by what it
// leaves in the save kept to stand in, which it writes with each start and this version never without its digest, and
// where that is the very save that the store's digest was written for, by the number that it writes into both files.
// So beside a save kept to stand in as this version wrote it, an earlier one or the last, or one that lost its digest
// beside the orders written with it, or beside none, the two texts are damage, and the copy of the same save, whole
// beside them, stands in: no order's note is lost, and no gem is taken that was never paid for.
TEST_F(SaveReadingTest, TwoTextsOfTheStoresSaveChangedAreDamageNotAnEarlierBuildsSave) {
  struct Case {
    std::string_view key, from, to;
  };
  const Case cases[] = {
      {GrantNotes::kKey, "order-2", "order-9"},
      {"userData", R"("Gems":200)", R"("Gems":900)"},
  };
  // An earlier save kept to stand in that lost its digest beside the orders written with it lost it to damage: that
  // build writes neither.
  enum class StandIn { None, AnEarlierSave, TheLastSave, AnEarlierSaveThatLostItsDigest };
  for (const StandIn standIn :
       {StandIn::None, StandIn::AnEarlierSave, StandIn::TheLastSave, StandIn::AnEarlierSaveThatLostItsDigest}) {
    MakeSaves(standIn != StandIn::None);
    // Beside an earlier save kept to stand in, for which the store's digest was not written, the same damage in both
    // files is damage too, and that earlier save stands in.
    for (const bool alikeInTheCopy : {false, true}) {
      if (alikeInTheCopy && standIn != StandIn::AnEarlierSave) continue;
      for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("the number and {} changed in the store{}, beside {}", c.key,
                                 alikeInTheCopy ? " and alike in its copy" : "",
                                 standIn == StandIn::None            ? "no save kept to stand in"
                                 : standIn == StandIn::AnEarlierSave ? "an earlier save kept to stand in"
                                 : standIn == StandIn::TheLastSave
                                     ? "the last save kept to stand in"
                                     : "an earlier save kept to stand in, its digest lost"));
        StartOn(State::WholeN, State::WholeN, [&] {
          // A start that ends before anything changes keeps the save that it read, the last one written.
          if (standIn == StandIn::TheLastSave) {
            Preferences::Open(StoreFile());
            G::Load();
            Preferences::Close();
            ASSERT_EQ(TextIn(StoreFile(), "userData.lastRead.number"), saves.at(2).number);
          }
          if (standIn == StandIn::AnEarlierSaveThatLostItsDigest) {
            RemoveRows(StoreFile(), {"userData.lastRead.digest"});
          }
          for (const fs::path& file : {StoreFile(), CopyFile()}) {
            if (file == CopyFile() && !alikeInTheCopy) continue;
            const std::string& number = saves.at(2).number;
            Change(file, kNumberKey, number, std::to_string(std::stoll(number) + 1));
            Change(file, c.key, c.from, c.to);
          }
        });
        const std::optional<Reading> told = SaveNotices::TakeReadingDue();
        const int standsIn = alikeInTheCopy ? 1 : 2;
        if (alikeInTheCopy) {
          EXPECT_EQ(told, Reading::RestoredEarlier) << "the save kept to stand in told as an earlier one";
        } else {
          EXPECT_TRUE(told == Reading::Restored || told == Reading::RestoredEarlier) << "the copy told as standing in";
        }
        EXPECT_EQ(G::userData->Currencies.Gems, 100 * standsIn) << "the wallet of save " << standsIn;
        EXPECT_TRUE(GrantNotes::Has("store", fmt::format("order-{}", standsIn))) << "the notes of save " << standsIn;
        EXPECT_FALSE(GrantNotes::Has("store", "order-9"));
      }
    }
  }
}

// A store's record that a salvage takes whole goes on in place, and one that lost a member, however little it costs,
// is kept aside for support: here a statistic broken in a save that an earlier version wrote, with no copy beside it.
TEST_F(SaveReadingTest, AStoresRecordThatTheSalvageTookAMemberFromIsKeptAside) {
  MakeSaves(false);
  StartOn(State::WholeN, State::FileGone, [&] {
    RemoveRows(StoreFile(), {"userData.digest"});
    Garble(StoreFile(), R"("RateUsShown":2)");
  });
  EXPECT_EQ(SaveNotices::TakeReadingDue(), Reading::PartKept);
  EXPECT_EQ(G::userData->Currencies.Gems, 200) << "the wallet beside a statistic lost";
  EXPECT_TRUE(Preferences::HasKey("userData.damaged.1")) << "the store's record as it was found";
}

// A salvage starts from a new player's record: what the unit salvaged lost starts anew, and nothing of another unit,
// salvaged or not, stands in for it. The store's save 2 lost its wallet and the copy's save 1 only a statistic. As an
// earlier version wrote them, with no digest, the copy's salvage keeps most, its wallet among it, and its statistics
// start anew though the store's read. With their digests, each record is found changed, so neither keeps its wallet,
// and the store's, which lost one member fewer, keeps most.
TEST_F(SaveReadingTest, ASalvageStartsFromANewPlayerAndTakesNothingOfAnotherUnit) {
  struct Case {
    std::string_view name;
    bool digests;
    int salvaged;
    bool walletKept;
    Reading told;
  };
  const Case cases[] = {
      {"as an earlier version wrote them", false, 1, true, Reading::PartKept},
      {"with their digests", true, 2, false, Reading::ProgressKept},
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(State::GarbageInARecord, State::WholeBefore, [&] {
      Garble(CopyFile(), R"("RateUsShown":1)");
      if (!c.digests) {
        for (const fs::path& file : {StoreFile(), CopyFile()}) RemoveRows(file, {"userData.digest"});
      }
    });
    EXPECT_EQ(SaveNotices::TakeReadingDue(), c.told);
    const Origins origins = OriginsOf(ToJson(*G::userData), saves);
    EXPECT_EQ(origins.saves, std::set<int>{c.salvaged});
    EXPECT_EQ(origins.walletKept, c.walletKept);
    EXPECT_EQ(G::userData->Stats.RateUsShown, c.salvaged == 1 ? 0 : 2);
  }
}

// Where the record's nesting does not close, as after a cut, what follows a broken member may lie inside another
// record, so it starts anew though it reads: only the members before the first broken one stand.
TEST_F(SaveReadingTest, ASalvageOfACutRecordStopsAtItsFirstBrokenMember) {
  G::Load();
  UserData& user = *G::userData;
  user.Progress.MaxUnlockedLevel = 12;
  user.Tutorial.Entries.front().TimesSeen = 3;
  user.Stats.RateUsShown = 4;
  user.PlayerSpecialEvents.SpaRush.Points = 777;
  user.endlessLevelData.currentPoint = 12;
  std::string text = ToJson(user);
  const std::string statistic = R"("RateUsShown":4)";
  ASSERT_NE(text.find(statistic), std::string::npos);
  text.replace(text.find(statistic), statistic.size(), std::string(statistic.size(), '\xab'));
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "whole but for the statistic");
    Preferences::DeleteAll();
    // The cut takes the end of the last member.
    Preferences::SetString("userData", cut ? text.substr(0, text.size() - 3) : text);
    G::Load();
    SaveNotices::TakeReadingDue();
    EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, 12);
    EXPECT_EQ(G::userData->Tutorial.Entries.front().TimesSeen, 3);
    EXPECT_EQ(G::userData->Stats.RateUsShown, 0);
    EXPECT_EQ(G::userData->PlayerSpecialEvents.SpaRush.Points, cut ? 0 : 777);
    EXPECT_EQ(G::userData->endlessLevelData.currentPoint, cut ? 0 : 12);
  }
}

// A salvage keeps what is paid into only beside every mark, and a member that it lost costs only itself where it
// neither pays nor marks: each member of the record is given one of the three roles, the day it is added, since a new
// balance taken for a mark would be kept beside a lost claim's mark and paid again.
TEST_F(SaveReadingTest, EveryMemberOfTheRecordHasOneRoleInASalvage) {
  UserData user;
  const std::vector<FieldSlot> fields = TypeOf<UserData>().Fields(&user);
  ASSERT_GT(fields.size(), 50u);
  for (const FieldSlot& field : fields) {
    EXPECT_TRUE(SaveReading::RoleOf(field.name).has_value())
        << field.name << " is given no role, or more than one: it pays into, marks, or neither";
  }
  EXPECT_FALSE(SaveReading::RoleOf("aMemberThatTheRecordDoesNotDeclare").has_value());
}

// The record's digest tells that it changed, not where nor how often. Where a member that neither pays nor
// marks is found broken beside a mark changed into another value that reads, as two flipped bits leave them, the
// salvage takes the broken member for all that the digest told of and keeps the wallet beside the changed mark, which
// its own rule forbids: a mark that no longer says what was paid lets it be paid again. Alone, the same changed mark
// starts the balances anew, as it should.
TEST_F(SaveReadingTest, ASalvageKeepsNoWalletBesideAMarkThatTheDigestFindsChanged) {
  struct Case {
    std::string_view name, from, to;
    bool statisticBroken;
  };
  const Case cases[] = {
      {"the highest level changed", R"("MaxUnlockedLevel":42)", R"("MaxUnlockedLevel":40)", false},
      {"the highest level changed, a statistic broken", R"("MaxUnlockedLevel":42)", R"("MaxUnlockedLevel":40)", true},
      {"the spa rush's points changed, a statistic broken", R"("Points":778)", R"("Points":770)", true},
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(State::WholeN, State::FileGone, [&] {
      Change(StoreFile(), "userData", c.from, c.to);
      if (c.statisticBroken) Garble(StoreFile(), R"("RateUsShown":2)");
    });
    SaveNotices::TakeReadingDue();
    const bool walletKept = G::userData->Currencies.Gems == 200;
    const bool markChanged = ToJson(*G::userData).find(c.to) != std::string::npos;
    EXPECT_FALSE(walletKept && markChanged) << "save 2's wallet beside a mark that the digest found changed";
  }
}

// A balance that lies inside a member that marks, the maps' cash in the saga's progress or the piggy bank's gems in the
// offers' record, stands with the wallet and starts anew with it, whatever befell the member around it: a level won
// again beside a lost mark of its win pays both again. Save 2 holds 200 gems, 2000 coins and 60 in the piggy.
TEST_F(SaveReadingTest, ABalanceInsideAMarkStandsOnlyWithTheWallet) {
  struct Case {
    std::string_view name;
    // The store's record as it is found: a text changed in it, its digest gone as an earlier version wrote none, and
    // garbage over a statistic.
    std::string_view from, to;
    bool digest, statisticBroken;
    bool kept;
  };
  const Case cases[] = {
      {"the highest level changed", R"("MaxUnlockedLevel":42)", R"("MaxUnlockedLevel":40)", true, false, false},
      {"the piggy's own record changed", R"("dynamicPiggyEnabled":false)", R"("dynamicPiggyEnabled":true)", true, false,
       false},
      {"a statistic broken, the rest as written", {}, {}, true, true, false},
      {"a statistic broken in a save of an earlier version", {}, {}, false, true, true},
  };
  MakeSaves(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(State::WholeN, State::FileGone, [&] {
      if (!c.from.empty()) Change(StoreFile(), "userData", c.from, c.to);
      if (!c.digest) RemoveRows(StoreFile(), {"userData.digest"});
      if (c.statisticBroken) Garble(StoreFile(), R"("RateUsShown":2)");
    });
    SaveNotices::TakeReadingDue();
    const UserData& read = *G::userData;
    EXPECT_EQ(read.Currencies.Gems, c.kept ? 200 : 0);
    EXPECT_EQ(read.Progress.MapCash, c.kept ? std::vector<int64_t>{2000} : std::vector<int64_t>{});
    EXPECT_EQ(read.OfferCache.GemsInPiggy, c.kept ? 60 : 0);
    EXPECT_EQ(read.Progress.MaxUnlockedLevel, c.from.empty() ? 42 : c.to == R"("MaxUnlockedLevel":40)" ? 40 : 42);
  }
}

// Damage to a file's log makes SQLite read the file as of the write before the damage, whole, though the saves after it
// stood whole in the log: the file lost them, and a start that takes a save older than the store had written tells
// the player that what was saved after it is lost. Saves 2 and 3 stand in the logs as a kill leaves them, with save 1
// folded into the files, and the copy holds save 3, or save 2 where the kill came between the store's write of save 3
// and the copy's. Garbage over save 2's first frame leaves the frames of save 3 past it, which tell whether the copy
// holds the store's last save; garbage over the frame that ends the last write leaves none past it, and a copy later
// than the store then tells; a log cut short, to half its frames or to its header, leaves nothing of the writes it
// lost, so an earlier save than the copy's in the store is all that shows, and the copy's is told as one that may be
// behind: its price is that a copy that the kill let catch up is told so too.
TEST_F(SaveReadingTest, ASaveThatADamagedLogHidIsToldAsLost) {
  enum class LogDamage {
    None,
    GarbageOverAFrame,
    GarbageOverTheLastFrame,
    GarbageFromTheEndOfSave2On,
    ZerosFromTheEndOfSave2On,
    CutToHalfItsFrames,
    CutToItsHeader
  };
  struct Case {
    std::string_view name;
    LogDamage store;
    bool copyBroken, copyGone, copyBehind;
    int read;
    std::optional<Reading> told;
  };
  using enum LogDamage;
  const Case cases[] = {
      {"the store's log broken, its copy as the kill left it", GarbageOverAFrame, false, false, false, 3,
       Reading::Restored},
      {"the store's log broken, its copy a save behind", GarbageOverAFrame, false, false, true, 2,
       Reading::RestoredEarlier},
      {"the store's log broken, its copy gone", GarbageOverAFrame, false, true, false, 1, Reading::RestoredEarlier},
      {"both logs broken", GarbageOverAFrame, true, false, false, 1, Reading::RestoredEarlier},
      // Past the frame that ends its last write the log holds the zeros that its room was given, which a block that
      // the disk lost reads as too: a later save may have stood there, and the copy's is told as one that may be
      // behind. A copy as far as the store, as a kill between that frame's header and its page leaves them, says
      // nothing of it.
      {"the store's log broken at the frame that ends its last write, its copy as the kill left it",
       GarbageOverTheLastFrame, false, false, false, 3, Reading::RestoredEarlier},
      {"the store's log broken at the frame that ends its last write, its copy a save behind", GarbageOverTheLastFrame,
       false, false, true, 2, std::nullopt},
      // Damage longer than a frame, as over a block of the disk, that falls on the frame that ends one write and goes
      // on over the frames of the next: those no longer read as the log's, so that nothing past the frame shows, though
      // a later save than the copy's stood there. Garbage, or zeros, as a block that the disk lost reads.
      {"the store's log broken from the frame that ends save 2 on over save 3, its copy a save behind",
       GarbageFromTheEndOfSave2On, false, false, true, 2, Reading::RestoredEarlier},
      {"the store's log zeroed from the frame that ends save 2 on over save 3, its copy a save behind",
       ZerosFromTheEndOfSave2On, false, false, true, 2, Reading::RestoredEarlier},
      {"the store's log cut to half its frames, its copy a save behind", CutToHalfItsFrames, false, false, true, 2,
       Reading::RestoredEarlier},
      {"the store's log cut to its header, its copy a save behind", CutToItsHeader, false, false, true, 2,
       Reading::RestoredEarlier},
      {"the store's log cut to its header, its copy as the kill left it", CutToItsHeader, false, false, false, 3,
       Reading::RestoredEarlier},
      {"the copy's log broken", None, true, false, false, 3, std::nullopt},
      {"the copy's log broken, a save behind", None, true, false, true, 3, std::nullopt},
      {"nothing broken", None, false, false, false, 3, std::nullopt},
      {"nothing broken, the copy a save behind", None, false, false, true, 3, std::nullopt},
  };
  Preferences::DeleteAll();
  G::Load();
  G::gameSupport->trackingHandler->trackingData = std::make_shared<TrackingData>();
  MakeSave(1);
  Preferences::Close();
  Preferences::Open(StoreFile());
  G::Load();
  Preferences::WaitForCopy();
  const size_t storeFrames = FramesInTheLog(StoreFile()), copyFrames = FramesInTheLog(CopyFile());
  MakeSave(2);
  Preferences::WaitForCopy();
  const size_t storeFramesOfSave2 = FramesInTheLog(StoreFile());
  const fs::path killed = tempFolder / "killed", behind = tempFolder / "behind";
  const auto keep = [](const fs::path& file, const fs::path& folder) {
    fs::create_directory(folder);
    for (const char* suffix : {"", "-wal"}) fs::copy_file(file.string() + suffix, (folder / file.filename()) += suffix);
  };
  keep(CopyFile(), behind);
  MakeSave(3);
  Preferences::WaitForCopy();
  ASSERT_GT(FramesInTheLog(StoreFile()), storeFrames);
  ASSERT_GT(FramesInTheLog(CopyFile()), copyFrames);
  for (const fs::path& file : {StoreFile(), CopyFile()}) keep(file, killed);
  // The bytes over the page of the frame that ends save 2's write and over every frame past it, headers and all.
  const auto overTheEndOfSave2On = [&](const fs::path& file, size_t frames, char byte) {
    constexpr size_t kLogHeader = 32, kFrameHeader = 24;
    const size_t from = kLogHeader + (storeFramesOfSave2 - 1) * (kFrameHeader + kPage) + kFrameHeader;
    const size_t to = kLogHeader + frames * (kFrameHeader + kPage);
    std::fstream opened(file.string() + "-wal", std::ios::in | std::ios::out | std::ios::binary);
    opened.seekp(static_cast<std::streamoff>(from));
    opened.write(std::string(to - from, byte).data(), static_cast<std::streamsize>(to - from));
  };
  const auto cutTheLog = [](const fs::path& file, size_t frames) {
    constexpr size_t kLogHeader = 32, kFrame = 24 + kPage;
    fs::resize_file(file.string() + "-wal", kLogHeader + frames * kFrame);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::Close();
    for (const auto& entry : fs::directory_iterator(tempFolder)) {
      if (entry.path() != killed && entry.path() != behind) fs::remove_all(entry.path());
    }
    for (const fs::path& file : {StoreFile(), CopyFile()}) {
      if (file == CopyFile() && c.copyGone) continue;
      const fs::path& from = file == CopyFile() && c.copyBehind ? behind : killed;
      for (const char* suffix : {"", "-wal"}) fs::copy_file((from / file.filename()) += suffix, file.string() + suffix);
    }
    const size_t frames = FramesInTheLog(StoreFile());
    if (c.store == GarbageOverAFrame) BreakFrame(StoreFile(), storeFrames);
    if (c.store == GarbageOverTheLastFrame) BreakFrame(StoreFile(), frames - 1);
    if (c.store == GarbageFromTheEndOfSave2On) overTheEndOfSave2On(StoreFile(), frames, '\xab');
    if (c.store == ZerosFromTheEndOfSave2On) overTheEndOfSave2On(StoreFile(), frames, '\0');
    if (c.store == CutToHalfItsFrames) cutTheLog(StoreFile(), frames / 2);
    if (c.store == CutToItsHeader) cutTheLog(StoreFile(), 0);
    if (c.copyBroken) BreakFrame(CopyFile(), copyFrames);
    Preferences::Open(StoreFile());
    G::Load();
    EXPECT_EQ(SaveNotices::TakeReadingDue(), c.told);
    EXPECT_EQ(ToJson(*G::userData), saves.at(c.read).record);
  }
  Preferences::Close();
  fs::remove_all(killed);
  fs::remove_all(behind);
  Preferences::Open(StoreFile());
}

// A fold brings the store's file up to its log's last write, and leaves the log's frames until the next write starts
// it again: a game killed while it rests after a fold leaves them, every one of them a page that the file already holds
// as late. Damage over any of them, or over the log's header, costs nothing then: the player keeps the store's latest
// save and is told nothing, with the copy as the kill left it, a save behind, or gone. The game is killed at a counted
// write, at the first one asked after the fold (the copy's of the save that reached it) or at the one after. Damage
// over a write made after the fold, which only the log holds, still loses it and says so; and a fold that the kill
// stopped halfway, whose file holds some of the pages of the log's last write and not the others, reads its log whole,
// and where that is broken tells the player that what was done after it is lost.
TEST_F(SaveReadingTest, ALogWhoseFramesTheFileHoldsCostsNothingWhenItIsDamaged) {
  constexpr size_t kLogHeader = 32, kFrame = 24 + kPage;
  const auto contentOf = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  const auto logOf = [](const fs::path& file) { return fs::path(file.string() + "-wal"); };
  // The frames from the first that carry its salts: the last round of the log, whether or not its header is marked.
  const auto framesOfTheLastRound = [&](const fs::path& file) {
    const std::string log = contentOf(logOf(file));
    size_t frames = 0;
    while (kLogHeader + (frames + 1) * kFrame <= log.size() &&
           log.compare(kLogHeader + frames * kFrame + 8, 8, log, kLogHeader + 8, 8) == 0) {
      ++frames;
    }
    return frames;
  };
  enum class Kill {
    AtTheFirstWriteAfterTheFold,
    AtTheWriteAfterThat,
    AfterALaterWrite,
    AfterALaterWriteAndItsCopy,
    AtTheFirstWriteAfterTheCopysFold
  };
  constexpr Kill kKills[] = {Kill::AtTheFirstWriteAfterTheFold, Kill::AtTheWriteAfterThat, Kill::AfterALaterWrite,
                             Kill::AfterALaterWriteAndItsCopy, Kill::AtTheFirstWriteAfterTheCopysFold};
  const auto folderOf = [&](Kill kill) { return tempFolder / fmt::format("killed-{}", static_cast<int>(kill)); };
  // Beside the files that each kill left: the store's file before the fold, and its log's header.
  const auto beforeTheFold = [&](Kill kill) { return folderOf(kill) / "before-the-fold"; };
  const auto headerBeforeTheFold = [&](Kill kill) { return folderOf(kill) / "header-before-the-fold"; };

  // The game, in a child of its own, saves until its store folds its log, and is killed at a counted write after it.
  Preferences::Close();
  for (const Kill kill : kKills) {
    const fs::path folder = folderOf(kill), store = folder / "preferences.db", copy = Preferences::CopyFile(store);
    fs::create_directory(folder);
    const pid_t child = fork();
    if (child == 0) {
      Preferences::Open(store);
      G::Load();
      G::gameSupport->trackingHandler->trackingData = std::make_shared<TrackingData>();
      // A long history, so that each save takes several pages of the log.
      for (int level = 0; level < 400; ++level) {
        G::userData->Progress.LevelPlayedHistories.push_back({.level = level, .timestamp = 1'700'000'000 + level});
      }
      MakeSave(1);
      // Reopened, as the next start, whose store folds its log on a thread of its own.
      Preferences::Close();
      Preferences::Open(store);
      G::Load();
      std::string file = contentOf(store), header = contentOf(logOf(store)).substr(0, kLogHeader);
      const std::string copysFile = contentOf(copy);
      std::optional<std::string> roundAtTheFold;
      int writesAfterTheFold = -1, writesAfterTheLaterOne = -1;
      KeyValueStore::beforeWrite = [&] {
        const std::string fileNow = contentOf(store), headerNow = contentOf(logOf(store)).substr(0, kLogHeader);
        // Only a fold writes the file: the writes go to the log.
        if (!roundAtTheFold && fileNow != file) {
          std::ofstream(beforeTheFold(kill), std::ios::binary) << file;
          std::ofstream(headerBeforeTheFold(kill), std::ios::binary) << header;
          roundAtTheFold = headerNow;
        }
        if (roundAtTheFold) ++writesAfterTheFold;
        // The log begins again with the first write after the fold.
        if (writesAfterTheLaterOne >= 0 || (roundAtTheFold && headerNow != *roundAtTheFold)) ++writesAfterTheLaterOne;
        const auto killedHere = [&] {
          switch (kill) {
            case Kill::AtTheFirstWriteAfterTheFold: return writesAfterTheFold == 0;
            case Kill::AtTheWriteAfterThat: return writesAfterTheFold == 1;
            case Kill::AfterALaterWrite: return writesAfterTheLaterOne == 0;
            // The copy's write of the later save, asked at the step before, is made by this one.
            case Kill::AfterALaterWriteAndItsCopy: return writesAfterTheLaterOne == 1;
            // The copy's writes before this step are made: its fold, where one of them asked for it, among them.
            case Kill::AtTheFirstWriteAfterTheCopysFold: return contentOf(copy) != copysFile;
          }
          return false;
        };
        if (killedHere()) raise(SIGKILL);
        file = fileNow;
        header = headerNow;
      };
      for (int k = 2; k < 1000; ++k) MakeSave(k);
      std::_Exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the store never folded its log";
  }

  // The store and its copy as `kill` left them, or with the copy gone, then `damage` made to the store's files.
  const auto startOn = [&](Kill kill, bool copyGone, const std::function<void()>& damage) {
    Preferences::Close();
    for (const fs::path& file : {StoreFile(), CopyFile()}) {
      RemoveDatabase(file);
      if (file == CopyFile() && copyGone) continue;
      for (const char* suffix : {"", "-wal"}) {
        fs::copy_file((folderOf(kill) / file.filename()) += suffix, file.string() + suffix);
      }
    }
    damage();
    Preferences::Open(StoreFile());
    G::Load();
    return SaveNotices::TakeReadingDue();
  };
  const auto nothing = [] {};
  // What the store's file alone holds, as a start that finds no log reads it.
  const auto saveOfTheFileAlone = [&](Kill kill) {
    startOn(kill, true, [&] { fs::remove(logOf(StoreFile())); });
    return ToJson(*G::userData);
  };
  const std::string latest = saveOfTheFileAlone(Kill::AtTheFirstWriteAfterTheFold);
  const size_t folded = framesOfTheLastRound(folderOf(Kill::AtTheFirstWriteAfterTheFold) / "preferences.db");
  ASSERT_GE(folded, 20u) << "the frames that the fold left in the log";
  EXPECT_EQ(startOn(Kill::AtTheFirstWriteAfterTheFold, false, nothing), std::nullopt);
  ASSERT_TRUE(ToJson(*G::userData) == latest) << "the file alone holds the log's last write";
  EXPECT_TRUE(saveOfTheFileAlone(Kill::AtTheWriteAfterThat) == latest);
  startOn(Kill::AtTheFirstWriteAfterTheFold, false, [&] { RemoveDatabase(StoreFile()); });
  const std::string copyBehind = ToJson(*G::userData);
  ASSERT_NE(copyBehind, latest) << "the first write after the fold is the copy's of the save that reached it";
  // The fold that a kill stopped halfway: the first half of the file's pages written, and the log as it was.
  const auto foldedHalfway = [&] {
    const std::string before = contentOf(beforeTheFold(Kill::AtTheFirstWriteAfterTheFold));
    const std::string after = contentOf(StoreFile());
    const size_t half = after.size() / kPage / 2 * kPage;
    std::ofstream(StoreFile(), std::ios::binary)
        << after.substr(0, half) + before.substr(std::min(half, before.size()));
    std::fstream log(logOf(StoreFile()), std::ios::in | std::ios::out | std::ios::binary);
    log << contentOf(headerBeforeTheFold(Kill::AtTheFirstWriteAfterTheFold));
  };
  const auto garbageOver = [&](size_t frame) { return [&, frame] { BreakFrame(StoreFile(), frame); }; };
  // The copy as its own fold left it, the store gone: what its file alone holds stands, told as the copy's.
  const auto withoutTheStore = [&](const std::function<void()>& damage) {
    return [&, damage] {
      RemoveDatabase(StoreFile());
      damage();
    };
  };
  startOn(Kill::AtTheFirstWriteAfterTheCopysFold, false, withoutTheStore([&] { fs::remove(logOf(CopyFile())); }));
  const std::string copysLatest = ToJson(*G::userData);
  const size_t copysFolded =
      framesOfTheLastRound(Preferences::CopyFile(folderOf(Kill::AtTheFirstWriteAfterTheCopysFold) / "preferences.db"));
  ASSERT_GE(copysFolded, 20u) << "the frames that the copy's fold left in its log";
  // The later write as its copy holds it: the frames of the log's new round lie over the start of the folded one.
  startOn(Kill::AfterALaterWriteAndItsCopy, false, [&] { RemoveDatabase(StoreFile()); });
  const std::string laterCopied = ToJson(*G::userData);
  ASSERT_TRUE(laterCopied != latest) << "the copy holds the later save";
  const size_t laterFrames = framesOfTheLastRound(folderOf(Kill::AfterALaterWriteAndItsCopy) / "preferences.db");
  ASSERT_LT(laterFrames, folded) << "the folded round's frames past the later write";
  const auto garbageOverTheCopys = [&](size_t frame) {
    return withoutTheStore([&, frame] { BreakFrame(CopyFile(), frame); });
  };

  struct Case {
    std::string_view name;
    Kill kill;
    bool copyGone;
    std::function<void()> damage;
    // The save that the player gets, and what they are told.
    const std::string& read;
    std::optional<Reading> told;
  };
  const Case cases[] = {
      {"garbage over the first frame that the fold left", Kill::AtTheFirstWriteAfterTheFold, false, garbageOver(0),
       latest, std::nullopt},
      {"garbage over a frame halfway", Kill::AtTheFirstWriteAfterTheFold, false, garbageOver(folded / 2), latest,
       std::nullopt},
      {"garbage over the frame that ends the last write", Kill::AtTheFirstWriteAfterTheFold, false,
       garbageOver(folded - 1), latest, std::nullopt},
      {"garbage over the first frame, the copy gone", Kill::AtTheFirstWriteAfterTheFold, true, garbageOver(0), latest,
       std::nullopt},
      {"garbage over a frame halfway, the copy gone", Kill::AtTheFirstWriteAfterTheFold, true, garbageOver(folded / 2),
       latest, std::nullopt},
      {"garbage over a frame halfway, the copy as the kill left it", Kill::AtTheWriteAfterThat, false,
       garbageOver(folded / 2), latest, std::nullopt},
      {"garbage over the log's header, the copy gone", Kill::AtTheFirstWriteAfterTheFold, true,
       [&] { std::fstream(logOf(StoreFile()), std::ios::in | std::ios::out) << std::string(kLogHeader, '\xab'); },
       latest, std::nullopt},
      {"garbage past the frames that the fold left, the copy gone", Kill::AtTheFirstWriteAfterTheFold, true,
       garbageOver(folded + 1), latest, std::nullopt},
      {"garbage over the first frame of a write after the fold, the copy gone", Kill::AfterALaterWrite, true,
       garbageOver(0), latest, Reading::RestoredEarlier},
      {"a fold stopped halfway", Kill::AtTheFirstWriteAfterTheFold, true, foldedHalfway, latest, std::nullopt},
      // Past the frame that ends the later write lies the folded round's next frame, whole with the one after it,
      // which a write after the later one would have been written over: the copy, asked for the later save once the
      // store's write of it was whole, holds it, and nothing after it was written.
      {"garbage over the frame that ends a write after the fold, its copy holding it", Kill::AfterALaterWriteAndItsCopy,
       false, garbageOver(laterFrames - 1), laterCopied, Reading::Restored},
      {"the store gone, garbage over a frame halfway of the log that the copy's fold left",
       Kill::AtTheFirstWriteAfterTheCopysFold, false, garbageOverTheCopys(copysFolded / 2), copysLatest,
       Reading::Restored},
      {"the store gone, garbage over the frame that ends the copy's last write", Kill::AtTheFirstWriteAfterTheCopysFold,
       false, garbageOverTheCopys(copysFolded - 1), copysLatest, Reading::Restored},
      {"a fold stopped halfway, garbage over a frame halfway, the copy a save behind",
       Kill::AtTheFirstWriteAfterTheFold, false, [&] { foldedHalfway(), BreakFrame(StoreFile(), folded / 2); },
       copyBehind, Reading::RestoredEarlier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(startOn(c.kill, c.copyGone, c.damage), c.told);
    // Each save reached a level of its own.
    EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, FromJson<UserData>(c.read)->Progress.MaxUnlockedLevel);
    EXPECT_TRUE(ToJson(*G::userData) == c.read) << "the save read whole";
  }
  Preferences::Close();
  for (const Kill kill : kKills) fs::remove_all(folderOf(kill));
  Preferences::Open(StoreFile());
}

// The writes that damage to the store's log hid may be no save at all: the game keeps the player's session in the same
// file and writes it between saves. Garbage over the first page of such a write, with a second one past it, leaves
// frames that read as written and write none of the pages of the save's number: the store reads as of its last save,
// whole, the copy holds that save, nothing saved was lost, and the player is told nothing. Garbage over the page past
// it as well leaves a page of the lost writes that does not read, which may have been the number's: what they wrote
// cannot be told, and is taken for a later save lost. Garbage over the last page of the save's own write, before the
// session's, leaves its earlier frames whole, that of the number's page among them, which SQLite read but never
// applied, as the write never ended for it: that save is lost with the rest, and with no copy to stand in, the player
// is told so.
TEST_F(SaveReadingTest, WritesThatALogHidAndThatWereNoSaveAreNoSaveLost) {
  struct Case {
    std::string_view name;
    // The frames given garbage, counted from the first of the session's first write.
    std::vector<int> broken;
    bool copyGone;
    int read;
    std::optional<Reading> told;
  };
  const Case cases[] = {
      {"garbage over the first page of the session's first write", {0}, false, 2, std::nullopt},
      {"garbage over the first two pages of the session's first write", {0, 1}, false, 2, Reading::RestoredEarlier},
      {"garbage over the first page of the session's first write, the copy gone", {0}, true, 2, std::nullopt},
      {"garbage over the last page of the save's write, the copy gone", {-1}, true, 1, Reading::RestoredEarlier},
  };
  Preferences::DeleteAll();
  G::Load();
  G::gameSupport->trackingHandler->trackingData = std::make_shared<TrackingData>();
  MakeSave(1);
  Preferences::Close();
  Preferences::Open(StoreFile());
  G::Load();
  const size_t framesBefore = FramesInTheLog(StoreFile());
  MakeSave(2);
  Preferences::WaitForCopy();
  const size_t frames = FramesInTheLog(StoreFile());
  ASSERT_GE(frames, framesBefore + 2) << "the save's write takes more than its last page";
  ASSERT_TRUE(Preferences::SetString("session.authToken", "first"));
  ASSERT_GE(FramesInTheLog(StoreFile()), frames + 2) << "the session's write takes two pages";
  ASSERT_TRUE(Preferences::SetString("session.authToken", "second"));
  Preferences::WaitForCopy();
  const fs::path killed = tempFolder / "killed";
  fs::create_directory(killed);
  for (const fs::path& file : {StoreFile(), CopyFile()}) {
    for (const char* suffix : {"", "-wal"}) fs::copy_file(file.string() + suffix, (killed / file.filename()) += suffix);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::Close();
    for (const fs::path& file : {StoreFile(), CopyFile()}) {
      RemoveDatabase(file);
      if (file == CopyFile() && c.copyGone) continue;
      for (const char* suffix : {"", "-wal"})
        fs::copy_file((killed / file.filename()) += suffix, file.string() + suffix);
    }
    for (const int frame : c.broken) BreakFrame(StoreFile(), static_cast<size_t>(static_cast<int>(frames) + frame));
    Preferences::Open(StoreFile());
    G::Load();
    EXPECT_EQ(SaveNotices::TakeReadingDue(), c.told);
    EXPECT_EQ(ToJson(*G::userData), saves.at(c.read).record);
  }
  fs::remove_all(killed);
}

// The build before the digest reads a save of this version and writes its own over it, record, number, notes and
// tracking record, into the store and its copy, and keeps the save that it read as the one last read; the digests
// that it does not know stay as this version wrote them, of another save, which finds neither the number nor what
// changed beside it as written. Such a unit is read as one of that earlier version, whole by its record's kinds, and
// written anew with its digest, while damage to a save of this version, which changes one text, is still damage.
TEST_F(SaveReadingTest, ASaveThatTheBuildBeforeTheDigestWroteOverReadsWhole) {
  struct Case {
    std::string_view name;
    // How often the earlier build was started, reading save 2 first and then its own save 3, and which of save 3's
    // texts its save wrote into the store, and into its copy; whether the copy is gone.
    int opened;
    std::vector<std::string> storeSaved, copySaved;
    bool copyGone;
    // Afterwards, the store's record damaged: garbage over its gems, or a digit of them changed.
    std::string_view garbled, from, to;
    // The save whose record and notes are read, and the one whose tracking record is.
    int read, tracked;
    std::optional<Reading> told;
    // The save whose notes are read, where not the one whose record is.
    int noted = 0;
    // Whether this version had kept no save to stand in, as after a new player's first run, or had kept save 2, the
    // last that it wrote, as a start that ends before anything changes leaves it.
    bool keptNone = false, keptTheLast = false;
    // Whether the store's number was raised by one, as damage to a digit of it.
    bool numberRaised = false;
    // Afterwards, the save kept to stand in damaged: a digit of its gems changed, the first digit of its number
    // raised, its digest's row lost.
    std::string_view keptFrom, keptTo;
    bool keptNumberRaised = false, keptDigestLost = false;
  };
  const std::vector<std::string> all{"userData", std::string(kNumberKey), std::string(GrantNotes::kKey),
                                     "trackingData"};
  const std::vector<std::string> counts{std::string(kNumberKey), "trackingData"};
  const std::vector<std::string> notes{std::string(kNumberKey), std::string(GrantNotes::kKey)};
  const Case cases[] = {
      {"read and saved over", 1, all, all, false, {}, {}, {}, 3, 3, std::nullopt},
      {"read, saved over and opened again", 2, all, all, false, {}, {}, {}, 3, 3, std::nullopt},
      {"read, saved over and opened again, its copy gone", 2, all, {}, true, {}, {}, {}, 3, 3, std::nullopt},
      {"a first run's save read and saved over", 1, all, all, false, {}, {}, {}, 3, 3, std::nullopt, 0, true},
      {"saved over, killed before the copy's write", 1, all, {}, false, {}, {}, {}, 3, 3, std::nullopt},
      {"saved over, its copy gone", 1, all, {}, true, {}, {}, {}, 3, 3, std::nullopt},
      {"saved over with only its counts changed", 1, counts, counts, false, {}, {}, {}, 2, 3, std::nullopt},
      {"saved over with only its notes changed", 1, notes, notes, false, {}, {}, {}, 2, 2, std::nullopt, 3},
      {"read and nothing saved", 1, {}, {}, false, {}, {}, {}, 2, 2, std::nullopt},
      {"saved over, then garbage over the store's gems",
       1,
       all,
       all,
       false,
       R"("Gems":300)",
       {},
       {},
       3,
       3,
       Reading::Restored},
      // Damage, not an earlier build's save: the save that the last start read stands in, without a tracking record.
      {"not opened, a digit of the store's gems changed, its copy gone",
       0,
       {},
       {},
       true,
       {},
       R"("Gems":200)",
       R"("Gems":201)",
       1,
       0,
       Reading::RestoredEarlier},
      // Over the last save kept to stand in, that build's first start copies the same texts into it: what tells it is
      // the number that its save writes into both files beside the digests of the save that is kept to stand in.
      {.name = "the last save kept to stand in, read and saved over",
       .opened = 1,
       .storeSaved = all,
       .copySaved = all,
       .read = 3,
       .tracked = 3,
       .keptTheLast = true},
      {.name = "the last save kept to stand in, saved over with only its counts changed",
       .opened = 1,
       .storeSaved = counts,
       .copySaved = counts,
       .read = 2,
       .tracked = 3,
       .keptTheLast = true},
      {.name = "the last save kept to stand in, saved over, then garbage over the store's gems",
       .opened = 1,
       .storeSaved = all,
       .copySaved = all,
       .garbled = R"("Gems":300)",
       .read = 3,
       .tracked = 3,
       .told = Reading::Restored,
       .keptTheLast = true},
      // Killed before the copy's write, that build's save is the store's number and another text changed beside its
      // copy, whole, as damage leaves it: the copy stands in, and the player is told that what came after is lost.
      {.name = "the last save kept to stand in, saved over, killed before the copy's write",
       .opened = 1,
       .storeSaved = all,
       .read = 2,
       .tracked = 2,
       .told = Reading::RestoredEarlier,
       .keptTheLast = true},
      // Damage beside the last save kept to stand in, which the store's digest finds as written as well.
      {.name = "the last save kept to stand in, not opened, the store's number and gems changed",
       .from = R"("Gems":200)",
       .to = R"("Gems":201)",
       .read = 2,
       .tracked = 2,
       .told = Reading::RestoredEarlier,
       .keptTheLast = true,
       .numberRaised = true},
      {.name = "the last save kept to stand in, not opened, the store's number and gems changed, its copy gone",
       .copyGone = true,
       .from = R"("Gems":200)",
       .to = R"("Gems":201)",
       .read = 2,
       .tracked = 0,
       .told = Reading::RestoredEarlier,
       .keptTheLast = true,
       .numberRaised = true},
      // Damage to the save kept to stand in alone. That build's start copies the store's save into it, and its saves
      // only raise the store's number: a save kept to stand in numbered above the store's is damage, and the store's
      // whole save stands.
      {.name = "not opened, the first digit of the number and a digit of the gems of the save kept to stand in changed",
       .read = 2,
       .tracked = 2,
       .keptFrom = R"("Gems":100)",
       .keptTo = R"("Gems":700)",
       .keptNumberRaised = true},
      // That build writes neither the digest nor the orders of the save kept to stand in, which this version writes in
      // one write: one that kept the orders and lost its digest lost it to damage, so the store's number and another
      // text changed beside it are damage too, and the copy of the same save, or else the save kept, stands in.
      {.name = "not opened, the digest of the save kept to stand in lost, the store's number and gems changed",
       .from = R"("Gems":200)",
       .to = R"("Gems":201)",
       .read = 2,
       .tracked = 2,
       .told = Reading::RestoredEarlier,
       .numberRaised = true,
       .keptDigestLost = true},
      {.name = "not opened, the digest of the save kept to stand in lost, the store's number and gems changed, its "
               "copy gone",
       .copyGone = true,
       .from = R"("Gems":200)",
       .to = R"("Gems":201)",
       .read = 1,
       .tracked = 0,
       .told = Reading::RestoredEarlier,
       .numberRaised = true,
       .keptDigestLost = true},
  };
  // The texts of a save that the earlier build writes, and where it keeps those of the save that it read.
  const std::map<std::string, std::string> lastReadKeys{{"userData", "userData.lastRead"},
                                                        {std::string(kNumberKey), "userData.lastRead.number"},
                                                        {std::string(GrantNotes::kKey), "grantNotes.lastRead"}};
  const auto textsOf = [&](const fs::path& file) {
    Database database(file);
    std::map<std::string, std::string> texts;
    for (const std::string& key : all) {
      texts[key] = database.QueryOne("SELECT value FROM entries WHERE key = ?", {key})->Text(0);
    }
    return texts;
  };
  const auto write = [](const fs::path& file, const std::map<std::string, std::string>& texts) {
    Database database(file);
    for (const auto& [key, text] : texts) {
      database.Run("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", {key, text});
    }
  };
  // Save 1 is the one last read, with its digest.
  MakeSaves(true);
  const std::map<std::string, std::string> third = textsOf(Snapshot("3", false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::Close();
    Place(State::WholeN, false);
    Place(c.copyGone ? State::FileGone : State::WholeN, true);
    // Each start keeps the store's save as the one last read.
    const auto start = [&] {
      std::map<std::string, std::string> lastRead;
      for (const auto& [key, text] : textsOf(StoreFile())) {
        if (lastReadKeys.contains(key)) lastRead[lastReadKeys.at(key)] = text;
      }
      write(StoreFile(), lastRead);
    };
    if (c.keptTheLast) {
      Preferences::Open(StoreFile());
      G::Load();
      Preferences::Close();
      ASSERT_EQ(TextIn(StoreFile(), "userData.lastRead.number"), saves.at(2).number);
    }
    if (c.keptNone) {
      RemoveRows(StoreFile(), {"userData.lastRead", "userData.lastRead.number", "grantNotes.lastRead",
                               "receivedTransactions.lastRead", "userData.lastRead.digest"});
    }
    if (c.opened > 0) start();
    for (const auto& [file, keys] : {std::pair(StoreFile(), c.storeSaved), std::pair(CopyFile(), c.copySaved)}) {
      if (keys.empty()) continue;
      std::map<std::string, std::string> saved;
      for (const std::string& key : keys) saved[key] = third.at(key);
      write(file, saved);
    }
    if (c.opened > 1) start();
    if (!c.garbled.empty()) Garble(StoreFile(), c.garbled);
    if (!c.from.empty()) Change(StoreFile(), "userData", c.from, c.to);
    if (c.numberRaised) {
      const std::string& number = saves.at(2).number;
      Change(StoreFile(), kNumberKey, number, std::to_string(std::stoll(number) + 1));
    }
    if (!c.keptFrom.empty()) Change(StoreFile(), "userData.lastRead", c.keptFrom, c.keptTo);
    if (c.keptNumberRaised) {
      const std::string kept = TextIn(StoreFile(), "userData.lastRead.number");
      ASSERT_EQ(kept, saves.at(1).number);
      Change(StoreFile(), "userData.lastRead.number", kept, fmt::format("9{}", kept.substr(1)));
    }
    if (c.keptDigestLost) RemoveRows(StoreFile(), {"userData.lastRead.digest"});
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again ? "the start after, with a digit of the store's gems changed" : "the first start");
      Preferences::Open(StoreFile());
      G::gameSupport->trackingHandler->trackingData.reset();
      G::Load();
      EXPECT_EQ(SaveNotices::TakeReadingDue(), again ? std::optional(Reading::Restored) : c.told);
      EXPECT_EQ(ToJson(*G::userData), saves.at(c.read).record);
      const int noted = c.noted ? c.noted : c.read;
      EXPECT_TRUE(GrantNotes::Has("store", fmt::format("order-{}", noted)));
      EXPECT_FALSE(GrantNotes::Has("store", fmt::format("order-{}", noted + 1)));
      const auto& tracking = G::gameSupport->trackingHandler->trackingData;
      EXPECT_EQ(tracking ? tracking->iapOrder : 0, c.tracked);
      Preferences::Close();
      // The save taken is written anew with its digest, which finds a changed digit of it as damage.
      const int gems = 100 * c.read;
      Change(StoreFile(), "userData", fmt::format(R"("Gems":{})", gems), fmt::format(R"("Gems":{})", gems + 7));
      if (::testing::Test::HasFailure()) break;
    }
    Preferences::Open(StoreFile());
    if (::testing::Test::HasFailure()) return;
  }
}

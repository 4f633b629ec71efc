// A save is whole only as it was written. A late save, as the real game leaves it on the disk, with one letter of any
// member's name changed, or one character of its value, in the store or in its copy: the start takes the other file's
// save, whole. With both files damaged alike and no earlier save beside them, nothing is whole, and the start salvages
// one, keeping no balance beside what may have been a changed mark. A save of an earlier version, which wrote no
// digest, is whole only when each member is one that its record declares, of its field's own kind.
#include "data/save/save_digest.h"

#include <fstream>
#include <iostream>

#include "app/parameter.h"
#include "data/save/grant_notes.h"
#include "data/save/save_notices.h"
#include "data/save/save_reading.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace fs = std::filesystem;
using Reading = SaveNotices::Reading;

namespace {

constexpr int kLateLevel = 400;

// One character of the record's text to change: the last of a member's name, or the last of a value.
struct Spot {
  std::string path;
  bool name = false;
  size_t at = 0;
};

std::string Join(const std::string& path, std::string_view step) {
  return path.empty() ? std::string(step) : fmt::format("{}.{}", path, step);
}

// Every member at every depth, and of each list its first and last element.
void Walk(std::string_view text, std::string_view value, const std::string& path, std::vector<Spot>& spots) {
  const auto offset = [&](std::string_view part) { return static_cast<size_t>(part.data() - text.data()); };
  if (value.starts_with('{')) {
    for (const auto& [name, member] : SplitJsonObject(value)) {
      spots.push_back({Join(path, name), true, offset(name) + name.size() - 1});
      Walk(text, member, Join(path, name), spots);
    }
  } else if (value.starts_with('[')) {
    const std::vector<std::string_view> items = SplitJsonArray(value);
    if (!items.empty()) Walk(text, items.front(), path + "[0]", spots);
    if (items.size() > 1) Walk(text, items.back(), fmt::format("{}[{}]", path, items.size() - 1), spots);
  } else if (value != R"("")") {
    // A text's last letter, inside its quotes.
    spots.push_back({path, false, offset(value) + value.size() - (value.starts_with('"') ? 2 : 1)});
  }
}

std::vector<Spot> SpotsOf(std::string_view record) {
  std::vector<Spot> spots;
  Walk(record, record, "", spots);
  return spots;
}

// Another character of the same kind, so that a number stays a number and a name a name.
char Other(char letter) {
  if (letter >= '0' && letter <= '9') return letter == '9' ? '0' : static_cast<char>(letter + 1);
  if (letter == 'z' || letter == 'Z') return static_cast<char>(letter - 25);
  if (std::isalpha(static_cast<unsigned char>(letter))) return static_cast<char>(letter + 1);
  return letter == '-' ? '+' : '-';
}

std::string ChangedAt(std::string text, size_t at) {
  text[at] = Other(text[at]);
  return text;
}

void Write(const fs::path& file, std::string_view key, std::optional<std::string> value) {
  Database database(file);
  if (value) {
    database.Run("UPDATE entries SET value = ? WHERE key = ?", {*value, key});
  } else {
    database.Run("DELETE FROM entries WHERE key = ?", {key});
  }
}

// The texts of one save, as the store holds them.
struct Save {
  std::string record, number, notes, tracking, orders;
  bool operator==(const Save&) const = default;
};

void PrintTo(const Save& save, std::ostream* out) {
  *out << fmt::format("save {} of {} bytes, notes {}", save.number, save.record.size(), save.notes);
}

Save StoredSave() {
  return {Preferences::GetString(Parameter::USERDATA_KEY), Preferences::GetString(Parameter::USERDATA_NUMBER_KEY),
          Preferences::GetString(GrantNotes::kKey), Preferences::GetString(Parameter::TRACKINGDATA_KEY),
          Preferences::GetString(Parameter::RECEIVED_TRANSACTIONS_KEY)};
}

// The top-level members of a record. The maps' cash lies in the saga's progress, and the piggy bank's gems in the
// offers' record, but both are paid into, and so start anew with the balances while the rest stands: they are left out.
std::map<std::string, std::string, std::less<>> MembersOf(UserData record) {
  record.Progress.MapCash.clear();
  record.OfferCache.GemsInPiggy = 0;
  const std::string text = ToJson(record);
  std::map<std::string, std::string, std::less<>> members;
  for (const auto& [name, value] : SplitJsonObject(text)) members.emplace(name, value);
  return members;
}

}  // namespace

class SaveDigestTest : public GameTest {
 protected:
  // A late player's save, as the game left its two files after a quit, and what the store held of it.
  void SetUp() override {
    Play(fmt::format("start-at {}\nuntil playButton\nwait 3", kLateLevel));
    game.Quit();
    for (const fs::path& file : {StoreFile(), Preferences::CopyFile(StoreFile())}) {
      for (const char* suffix : {"", "-wal"}) fs::copy_file(file.string() + suffix, Pristine(file).string() + suffix);
    }
    Preferences::Open(StoreFile());
    saved = StoredSave();
    ASSERT_EQ(Preferences::CopyOf(Parameter::USERDATA_KEY), saved.record) << "the copy holds the same save";
    ASSERT_NE(Preferences::GetString(Parameter::USERDATA_LAST_READ_NUMBER_KEY), saved.number);
    Preferences::Close();
    spots = SpotsOf(saved.record);
  }

  fs::path StoreFile() const { return game.Options().dataFolder / "preferences.db"; }
  fs::path Pristine(const fs::path& file) const { return tempFolder / (file.filename().string() + ".pristine"); }

  // Both files as the game left them, their logs holding nothing after its quit.
  void Restore() {
    for (const fs::path& file : {StoreFile(), Preferences::CopyFile(StoreFile())}) {
      fs::remove(file.string() + "-shm");
      for (const char* suffix : {"", "-wal"}) {
        fs::copy_file(Pristine(file).string() + suffix, file.string() + suffix, fs::copy_options::overwrite_existing);
      }
    }
  }

  // What a start reads of the files as they are now, and leaves the store holding.
  struct Start {
    std::optional<UserData> record;
    std::optional<Reading> told;
    Save stored;
    std::string digest;
  };
  Start StartOnTheFiles() {
    Preferences::Open(StoreFile());
    SaveReading::Outcome outcome = SaveReading::Read();
    Start start{std::move(outcome.record), SaveNotices::TakeReadingDue(), StoredSave(),
                Preferences::GetString(Parameter::USERDATA_DIGEST_KEY)};
    Preferences::Close();
    return start;
  }

  // The start took the save as it was written, whole, and left it in the store with its digest.
  void ExpectTheSaveWhole(const Start& start) {
    ASSERT_TRUE(start.record);
    EXPECT_EQ(ToJson(*start.record), saved.record);
    EXPECT_EQ(start.stored, saved);
    EXPECT_EQ(start.digest, SaveDigest::Of(saved.record, saved.number, saved.notes, saved.tracking, saved.orders));
  }

  Save saved;
  std::vector<Spot> spots;
};

TEST_F(SaveDigestTest, OneChangedCharacterInOneFileGivesTheOtherFilesWholeSave) {
  int names = 0, values = 0;
  for (const Spot& spot : spots) {
    (spot.name ? names : values) += 1;
    for (const bool inTheStore : {true, false}) {
      SCOPED_TRACE(fmt::format("{} of {} changed in {}", spot.name ? "a letter of the name" : "the value's last letter",
                               spot.path, inTheStore ? "the store" : "its copy"));
      Restore();
      const fs::path damaged = inTheStore ? StoreFile() : Preferences::CopyFile(StoreFile());
      Write(damaged, Parameter::USERDATA_KEY, ChangedAt(saved.record, spot.at));
      const Start start = StartOnTheFiles();
      ExpectTheSaveWhole(start);
      EXPECT_EQ(start.told, inTheStore ? std::optional(Reading::Restored) : std::nullopt);
      if (::testing::Test::HasFailure()) return;
    }
  }
  // Nested members and the ends of lists, as a late save has them.
  EXPECT_GT(names, 300);
  EXPECT_GT(values, 200);
}

// Where nothing reads whole, the salvage keeps what reads, as its own rules say, and the digest tells it what they
// cannot: the record changed, by damage found or by a value changed into another that still reads, which may be a
// mark. Either way the balances and the grant notes start anew.
TEST_F(SaveDigestTest, WithBothFilesChangedAlikeTheSalvageKeepsNoBalanceBesideAChangedValue) {
  const UserData fresh = UserData::NewUserData();
  const auto anew = MembersOf(fresh), pristine = MembersOf(*FromJson<UserData>(saved.record));
  std::map<std::string, int> ways;
  for (const Spot& spot : spots) {
    SCOPED_TRACE(
        fmt::format("{} of {} changed in both files", spot.name ? "a letter of the name" : "the value", spot.path));
    Restore();
    const std::string changed = ChangedAt(saved.record, spot.at);
    for (const fs::path& file : {StoreFile(), Preferences::CopyFile(StoreFile())}) {
      Write(file, Parameter::USERDATA_KEY, changed);
    }
    // The earlier save that the last start read is gone too.
    Write(StoreFile(), Parameter::USERDATA_LAST_READ_KEY, std::nullopt);
    const Start start = StartOnTheFiles();
    const auto members = MembersOf(start.record.value_or(fresh));
    const std::string member = spot.path.substr(0, spot.path.find_first_of(".["));
    const std::optional<UserData> asChanged = FromJson<UserData>(changed);
    // A change that leaves the value readable, and of its field's kind.
    const bool unseen = !spot.name && asChanged && members.at(member) == MembersOf(*asChanged).at(member);
    const bool walletKept = members.at("Currencies") == pristine.at("Currencies");
    ++ways[fmt::format("{}, the balances {}", unseen ? "a value that reads" : "damage found",
                       walletKept ? "kept" : "anew")];

    // Each member other than the one changed is the save's, or a new player's.
    for (const auto& [name, value] : members) {
      if (name != member) EXPECT_TRUE(value == pristine.at(name) || value == anew.at(name)) << name;
    }
    if (spot.name) EXPECT_EQ(members.at(member), anew.at(member)) << "a member of a name unknown, or not its own";
    // The digest tells that the record changed, not where nor how often: a mark may have changed beside the damage
    // found.
    EXPECT_FALSE(walletKept) << "the balances kept beside a record that the digest finds changed";
    EXPECT_EQ(members.at("Currencies"), anew.at("Currencies"));
    EXPECT_TRUE(start.told == Reading::ProgressKept || start.told == Reading::Lost) << static_cast<int>(*start.told);
    EXPECT_EQ(start.stored.notes, "{}") << "no grant note beside balances started anew";
    if (::testing::Test::HasFailure()) return;
  }
  for (const auto& [way, count] : ways) std::cout << way << ": " << count << "\n";
  for (const char* way : {"a value that reads, the balances anew", "damage found, the balances anew"}) {
    EXPECT_TRUE(ways.contains(way)) << way;
  }
}

// A save of an earlier version wrote no digest: a changed letter of any name in one file, or a null, a fraction or a
// text where a whole number belongs, makes that file's save damaged, and the other file's stands.
TEST_F(SaveDigestTest, ASaveOfAnEarlierVersionIsWholeOnlyAsItsRecordsDeclareIt) {
  const auto asAnEarlierVersionWroteThem = [this] {
    Restore();
    for (const fs::path& file : {StoreFile(), Preferences::CopyFile(StoreFile())}) {
      Write(file, Parameter::USERDATA_DIGEST_KEY, std::nullopt);
      Write(file, Parameter::USERDATA_LAST_READ_DIGEST_KEY, std::nullopt);
    }
  };
  asAnEarlierVersionWroteThem();
  EXPECT_EQ(StartOnTheFiles().told, std::nullopt) << "whole as it was written";

  struct Damage {
    std::string what, record;
    std::vector<bool> inTheStore;
  };
  std::vector<Damage> damages;
  // Each name once, in the store and in its copy by turns.
  for (const Spot& spot : spots) {
    if (!spot.name) continue;
    damages.push_back(
        {fmt::format("a letter of {}", spot.path), ChangedAt(saved.record, spot.at), {damages.size() % 2 == 0}});
  }
  const std::string_view level = R"("MaxUnlockedLevel":)";
  ASSERT_NE(saved.record.find(level), std::string::npos);
  const size_t at = saved.record.find(level) + level.size();
  const std::string_view reached = SkimJsonValue(std::string_view(saved.record).substr(at));
  for (const std::string& wrong :
       {std::string("null"), fmt::format("{}.5", reached), fmt::format(R"("{}")", reached), std::string("[]")}) {
    std::string record = saved.record;
    record.replace(at, reached.size(), wrong);
    damages.push_back({fmt::format("the highest level as {}", wrong), std::move(record), {true, false}});
  }
  for (const Damage& damage : damages) {
    for (const bool inTheStore : damage.inTheStore) {
      SCOPED_TRACE(fmt::format("{} in {}", damage.what, inTheStore ? "the store" : "its copy"));
      asAnEarlierVersionWroteThem();
      Write(inTheStore ? StoreFile() : Preferences::CopyFile(StoreFile()), Parameter::USERDATA_KEY, damage.record);
      const Start start = StartOnTheFiles();
      ASSERT_TRUE(start.record);
      EXPECT_EQ(ToJson(*start.record), saved.record);
      EXPECT_EQ(start.stored, saved);
      EXPECT_EQ(start.told, inTheStore ? std::optional(Reading::Restored) : std::nullopt);
      if (::testing::Test::HasFailure()) return;
    }
  }

  // With the saga's progress renamed in both files and no earlier save beside them, the salvage cannot know what the
  // unknown member marked: the balances start anew with it.
  asAnEarlierVersionWroteThem();
  const std::string renamed = ChangedAt(saved.record, saved.record.find(R"("Progress":)") + 1);
  for (const fs::path& file : {StoreFile(), Preferences::CopyFile(StoreFile())}) {
    Write(file, Parameter::USERDATA_KEY, renamed);
  }
  Write(StoreFile(), Parameter::USERDATA_LAST_READ_KEY, std::nullopt);
  const Start start = StartOnTheFiles();
  ASSERT_TRUE(start.record);
  EXPECT_EQ(start.told, Reading::Lost);
  EXPECT_EQ(ToJson(start.record->Currencies), ToJson(UserData::NewUserData().Currencies));
  EXPECT_EQ(start.record->Settings.Music, FromJson<UserData>(saved.record)->Settings.Music);
}

// Damage that a disk does to both files at once changes their bytes where they lie, a letter of a name nested in one
// member of each file's save, and of the save kept to stand in beside the store, so that no save reads whole and a
// real start salvages one. What each salvage costs the player decides, not how many members each keeps: a salvage
// that lost the saga's progress starts the player anew at the first level, and loses to one that lost only the
// lessons' marks, or a setting; and of two that kept the progress, the one that lost no mark stands.
TEST_F(SaveDigestTest, OfTwoDamagedFilesTheSalvageThatCostsThePlayerLeastStands) {
  Preferences::Open(StoreFile());
  const std::string kept = Preferences::CopyOf(Parameter::USERDATA_KEY).value_or("");
  const std::string standIn = Preferences::GetString(Parameter::USERDATA_LAST_READ_KEY);
  Preferences::Close();
  ASSERT_EQ(kept, saved.record);
  ASSERT_FALSE(standIn.empty()) << "the save kept to stand in";
  // A letter of a name nested in a member changed in the file's own bytes, in each save that the file holds, wherever
  // its page lies, the file's time kept: the first such name that lies whole on a page of each.
  const auto damageInPlace = [&](const fs::path& file, const std::map<std::string, std::string_view>& records,
                                 std::string_view member) {
    const auto modified = fs::last_write_time(file);
    std::string pristineBytes;
    {
      std::ifstream in(file, std::ios::binary);
      pristineBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (size_t nth = 0;; ++nth) {
      std::string bytes = pristineBytes;
      bool named = false;
      for (const auto& [key, record] : records) {
        std::vector<size_t> names;
        for (const Spot& spot : SpotsOf(record)) {
          if (spot.name && spot.path.starts_with(fmt::format("{}.", member))) names.push_back(spot.at);
        }
        ASSERT_FALSE(names.empty()) << member;
        if (nth >= names.size()) continue;
        named = true;
        constexpr size_t kAround = 12;
        const std::string around(record.substr(names[nth] - kAround, kAround + 2));
        std::string changed = around;
        changed[kAround] = Other(changed[kAround]);
        for (size_t place = bytes.find(around); place != std::string::npos; place = bytes.find(around, place + 1)) {
          bytes.replace(place, around.size(), changed);
        }
      }
      ASSERT_TRUE(named) << "no name nested in " << member << " lies whole on a page of " << file.filename();
      std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
      bool changedEach = true;
      {
        Database database(file);
        for (const auto& [key, record] : records) {
          const auto row = database.QueryOne("SELECT value FROM entries WHERE key = ?", {key});
          changedEach = changedEach && row && row->Text(0) != record && row->Text(0).size() == record.size();
        }
      }
      fs::remove(file.string() + "-shm");
      fs::last_write_time(file, modified);
      if (changedEach) return;
    }
  };

  const UserData pristine = *FromJson<UserData>(saved.record);
  struct Case {
    std::string_view store, copy;
    int level;
    Reading told;
    // A mark that the salvage taken keeps as the save had it.
    std::string_view markKept;
  };
  const Case cases[] = {
      {"Progress", "Tutorial", kLateLevel, Reading::ProgressKept, ""},
      {"Tutorial", "Progress", kLateLevel, Reading::ProgressKept, ""},
      {"Progress", "Settings", kLateLevel, Reading::ProgressKept, "Tutorial"},
      {"Settings", "Tutorial", kLateLevel, Reading::ProgressKept, "Tutorial"},
      {"Tutorial", "Settings", kLateLevel, Reading::ProgressKept, "Tutorial"},
      {"Progress", "Progress", 1, Reading::Lost, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} damaged in the store, {} in its copy", c.store, c.copy));
    Restore();
    damageInPlace(StoreFile(), {{Parameter::USERDATA_KEY, saved.record}, {Parameter::USERDATA_LAST_READ_KEY, standIn}},
                  c.store);
    damageInPlace(Preferences::CopyFile(StoreFile()), {{Parameter::USERDATA_KEY, kept}}, c.copy);
    game.Boot();
    game.WaitUntilReady();
    EXPECT_TRUE(
        Sees(Quoted(Zoq::Copy()->GetCopy(c.told == Reading::Lost ? "Save_Lost" : "Save_CouldNotReadBalances"))));
    EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, c.level);
    if (c.markKept == "Tutorial") EXPECT_EQ(ToJson(G::userData->Tutorial), ToJson(pristine.Tutorial));
    game.Quit();
    if (::testing::Test::HasFailure()) return;
  }
}

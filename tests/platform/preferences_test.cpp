#include "platform/storage/preferences.h"

#include <limits>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include <sqlite3.h>

#include "drive/frozen_folder.h"
#include "platform/device.h"
#include "platform/native/games_service.h"
#include "platform/platform.h"
#include "platform/storage/copy_writer.h"
#include "platform/storage/database.h"
#include "platform/storage/key_value_store.h"
#include "platform/web/network.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Puts a store's file and its log back at `store` as given, with nothing beside them: no index of the log, and no
// damaged file kept aside by an earlier case.
void PutBackTheStore(const fs::path& store, const std::string& file, const std::string& log) {
  for (const fs::path& path : {store, fs::path(store.string() + ".damaged")}) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
  }
  std::ofstream(store, std::ios::binary) << file;
  std::ofstream(store.string() + "-wal", std::ios::binary) << log;
}

class DeviceStorage : public EngineTest {
 protected:
  DeviceStorage() { Restart(); }

  void Restart() {
    Platform::Shutdown();
    Platform::Boot({tempFolder});
  }
  void Overwrite(int offset, int count) {
    Platform::Shutdown();
    std::fstream(file, std::ios::in | std::ios::out).seekp(offset) << std::string(count, '\xAB');
    Restart();
  }

  // The pages written to the log since it last began again: those that carry the salt of its header.
  size_t LogPages() const {
    constexpr size_t kHeader = 32, kPageHeader = 24;
    std::ifstream in(file.string() + "-wal", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    if (log.size() < kHeader) return 0;
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(log[at])); };
    const size_t pageBytes = byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11);
    size_t pages = 0;
    for (size_t at = kHeader; at + kPageHeader + pageBytes <= log.size() && log.compare(at + 8, 8, log, 16, 8) == 0;
         at += kPageHeader + pageBytes)
      ++pages;
    return pages;
  }

  // Where each frame of the log's round that ends a write begins: the frame whose header carries the file's length
  // after the write.
  static std::vector<size_t> FramesThatEndAWrite(const std::string& log) {
    constexpr size_t kPage = 4096, kLogHeader = 32, kFrame = 24 + kPage;
    std::vector<size_t> ends;
    for (size_t at = kLogHeader; at + kFrame <= log.size() && log.compare(at + 8, 8, log, 16, 8) == 0; at += kFrame) {
      if (log.compare(at + 4, 4, std::string(4, '\0')) != 0) ends.push_back(at);
    }
    return ends;
  }

  // The log with one more whole write after its last: of page `number`, as the log last holds it, or zeros where it
  // holds none, with `edit` made to it; the file `pagesAfter` pages long after it; with the salts of the log's round
  // and the running checksum that follows from the frames before, as garbage may have them by chance.
  static std::string WithLaterWrite(std::string log, uint32_t number, uint32_t pagesAfter,
                                    const std::function<void(std::string& page)>& edit) {
    constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24;
    const auto word = [](std::string_view bytes, size_t at, bool bigEndian) {
      uint32_t value = 0;
      for (size_t index = 0; index < 4; ++index) {
        value = value << 8 | static_cast<uint8_t>(bytes[at + (bigEndian ? index : 3 - index)]);
      }
      return value;
    };
    const auto put = [](std::string& bytes, size_t at, uint32_t value) {
      for (size_t index = 0; index < 4; ++index) bytes[at + index] = static_cast<char>(value >> (24 - 8 * index));
    };
    // SQLite's running checksum of the log, over words of four bytes taken two at a time, in the order that the log's
    // mark names.
    const bool bigEndian = (word(log, 0, true) & 1) != 0;
    uint32_t first = 0, second = 0;
    const auto add = [&](std::string_view bytes) {
      for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        first += word(bytes, at, bigEndian) + second;
        second += word(bytes, at + 4, bigEndian) + first;
      }
    };
    add(std::string_view(log).substr(0, 24));
    std::string content(kPage, '\0');
    size_t end = kLogHeader;
    for (; end + kFrameHeader + kPage <= log.size() && log.compare(end + 8, 8, log, 16, 8) == 0;
         end += kFrameHeader + kPage) {
      add(std::string_view(log).substr(end, 8));
      add(std::string_view(log).substr(end + kFrameHeader, kPage));
      if (word(log, end, true) == number) content = log.substr(end + kFrameHeader, kPage);
    }
    EXPECT_GT(end, kLogHeader) << "the latest writes stand in the log";
    edit(content);
    std::string frame(kFrameHeader, '\0');
    put(frame, 0, number);
    put(frame, 4, pagesAfter);
    frame.replace(8, 8, log, 16, 8);
    frame += content;
    add(std::string_view(frame).substr(0, 8));
    add(std::string_view(frame).substr(kFrameHeader));
    put(frame, 16, first);
    put(frame, 20, second);
    log.resize(std::max(log.size(), end + frame.size()));
    log.replace(end, frame.size(), frame);
    return log;
  }

  // A data folder of its own, emptied, that holds a saved game in the store and its copy.
  fs::path SavedGameFolder() {
    const fs::path setUp = tempFolder / "set-up";
    Platform::Shutdown();
    for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
    Platform::Boot({setUp});
    Preferences::SetAll({{"save", "level 30"}, {"notes", "n"}});
    Preferences::KeepCopy({{"save", "level 30"}, {"notes", "n"}});
    Platform::Shutdown();
    return setUp;
  }

  // A saved game that the device once found damaged, in a data folder of its own: beside the store and its copy stand
  // the files kept aside then, and the record kept as "save.damaged.1"; every page of its text says what it is.
  fs::path DamagedOnceFolder() {
    const fs::path setUp = SavedGameFolder();
    Platform::Boot({setUp});
    Preferences::SetAll({{"save", DeletedSave()}, {"notes", "n"}});
    Preferences::KeepCopy({{"save", DeletedSave()}, {"notes", "n"}});
    Platform::Shutdown();
    for (const fs::path& each : {setUp / "preferences.db", Preferences::CopyFile(setUp / "preferences.db")}) {
      std::fstream(each, std::ios::in | std::ios::out | std::ios::binary) << std::string(4096, '\xAB');
    }
    Platform::Boot({setUp});
    EXPECT_TRUE(Preferences::StoreWasDamaged() && Preferences::CopyWasDamaged());
    EXPECT_EQ(Preferences::GetString("save"), DeletedSave());
    Preferences::SetString("save.damaged.1", DeletedSave());
    Platform::Shutdown();
    return setUp;
  }
  static std::string DeletedSave() {
    std::string save;
    while (save.size() < 60'000) save += std::string(kDeletedWords) + "|";
    return save;
  }
  static constexpr std::string_view kDeletedWords = "level 30 of the account that was deleted";

  // The files of the folder that still hold any of that save.
  static std::vector<std::string> HoldingTheSave(const fs::path& folder) {
    std::vector<std::string> holding;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string content((std::istreambuf_iterator<char>(in)), {});
      if (content.find(kDeletedWords) != std::string::npos) holding.push_back(entry.path().filename().string());
    }
    return holding;
  }

  fs::path KilledFolder(int step) const { return tempFolder / fmt::format("killed-at-{}", step); }

  // Wipes a copy of `setUp` for each step below `steps` in a child of its own, killed at that step, with the store
  // hindered and, where `frozen`, its folder taking no rename. For each, whether the kill fell within the wipe, or the
  // wipe ran to its end first.
  template <class Hinder>
  std::vector<bool> WipesKilledAtEachStep(const fs::path& setUp, int steps, const Hinder& hinder, bool frozen) {
    std::vector<pid_t> children;
    for (int step = 0; step < steps; ++step) {
      fs::copy(setUp, KilledFolder(step), fs::copy_options::recursive);
      const pid_t child = fork();
      if (child == 0) {
        Platform::Boot({KilledFolder(step)});
        const auto release = hinder(KilledFolder(step) / "preferences.db");
        std::optional<FrozenFolder> freeze;
        if (frozen) freeze.emplace(KilledFolder(step));
        int writes = 0;
        KeyValueStore::beforeWrite = [&] {
          if (writes++ == step) raise(SIGKILL);
        };
        Preferences::DeleteAll();
        std::_Exit(0);
      }
      children.push_back(child);
    }
    std::vector<bool> killed;
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      const bool byTheKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      EXPECT_TRUE(byTheKill || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "a wipe ended otherwise";
      killed.push_back(byTheKill);
    }
    return killed;
  }

  const fs::path file = tempFolder / "preferences.db";
};

// What keeps a wipe from emptying the store at `store`, for as long as the release it gives back is held.
using Hinder = std::function<std::function<void()>(const fs::path& store)>;

// A disk with no room left.
std::function<void()> FillTheDisk(const fs::path&) {
  auto full = std::make_shared<FullDisk>(0);
  return [full] {};
}

// Another program, a backup or a sync of the folder, holding the store's write lock.
std::function<void()> HoldTheStore(const fs::path& store) {
  auto other = std::make_shared<Database>(store);
  other->RunScript("BEGIN IMMEDIATE; INSERT INTO entries VALUES ('theirs', 'x')");
  return [other] {};
}

// The same program holding the store's copy.
std::function<void()> HoldTheCopy(const fs::path& store) { return HoldTheStore(Preferences::CopyFile(store)); }

// Nothing in a wipe's way.
std::function<void()> NothingInTheWay(const fs::path&) {
  return [] {};
}

// A row of the wipe tests' tables: what hinders the store and, where `frozen`, a folder that takes no rename or
// removal.
struct Hindrance {
  const char* name;
  Hinder hinder;
  bool frozen = false;
};

TEST_F(DeviceStorage, AWriteSurvivesBeingKilledAndIsForTheOwnersEyesOnly) {
  Platform::Shutdown();
  EXPECT_EXIT((Platform::Boot({tempFolder}), Preferences::SetInt("gems", 40), raise(SIGKILL)),
              testing::KilledBySignal(SIGKILL), "");
  Restart();
  EXPECT_EQ(Preferences::GetInt("gems"), 40);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceStorage, OnAFullDiskThePreviousValueStands) {
  Preferences::SetString("save", "good");
  bool written = false;
  {
    const FullDisk full(200'000);
    written = Preferences::SetString("save", std::string(1'000'000, 'x'));
  }

  EXPECT_FALSE(written);
  EXPECT_TRUE(Preferences::GetString("save") == "good");
  Restart();
  EXPECT_TRUE(Preferences::GetString("save") == "good");
}

// A save rewrites its whole record beside notes that seldom change: only what changed reaches the disk, and what a
// full disk refused is written again on the next try.
TEST_F(DeviceStorage, AWriteOfManyValuesWritesOnlyThoseThatChanged) {
  constexpr size_t kPage = 4096;
  const std::string record(100'000, 'r');
  ASSERT_TRUE(Preferences::SetAll({{"save", record}, {"notes", "a"}}));
  const size_t afterFirst = LogPages();

  EXPECT_TRUE(Preferences::SetAll({{"save", record}, {"notes", "a"}}));
  EXPECT_EQ(LogPages(), afterFirst);
  EXPECT_TRUE(Preferences::SetAll({{"save", record}, {"notes", "b"}}));
  EXPECT_GT(LogPages(), afterFirst);
  EXPECT_LT(LogPages(), afterFirst + record.size() / 2 / kPage);

  {
    const FullDisk full(0);
    EXPECT_FALSE(Preferences::SetAll({{"save", record}, {"notes", "c"}}));
  }
  EXPECT_TRUE(Preferences::SetAll({{"save", record}, {"notes", "c"}}));
  EXPECT_TRUE(Preferences::SetAll({{"notes", "e"}, {"notes", "c"}}));
  Restart();
  EXPECT_TRUE(Preferences::GetString("save") == record);
  EXPECT_EQ(Preferences::GetString("notes"), "c");
}

// Each write is synced, and one that lengthened the log would make the file system commit its journal too: the save's
// log keeps its room from one start to the next, and a save, even the first one after a start, only writes over it.
TEST_F(DeviceStorage, TheLogKeepsItsRoomSoThatASaveNeverLengthensIt) {
  const std::string record(100'000, 'r');
  const auto logBytes = [&] { return fs::file_size(file.string() + "-wal"); };
  ASSERT_TRUE(Preferences::SetString("save", record));
  Restart();
  const auto reserved = logBytes();
  EXPECT_GT(reserved, 10 * record.size());
  for (const char letter : {'a', 'b', 'c'})
    ASSERT_TRUE(Preferences::SetString("save", std::string(record.size(), letter)));
  EXPECT_EQ(logBytes(), reserved);
  Restart();
  EXPECT_EQ(Preferences::GetString("save"), std::string(record.size(), 'c'));
  EXPECT_EQ(fs::status(file.string() + "-wal").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The log is folded back into the file from a thread of its own, once half its room is used, so that neither the
// file's syncs nor a log grown past its room ever stand in a save's way: a long game of saves never lengthens it.
TEST_F(DeviceStorage, ALongGameOfSavesNeverLengthensTheLog) {
  const auto logBytes = [&] { return fs::file_size(file.string() + "-wal"); };
  ASSERT_TRUE(Preferences::SetString("save", "first"));
  Restart();
  const auto reserved = logBytes();
  // Each fold is waited for, as in the kill tests, so that every run folds at the same writes.
  KeyValueStore::beforeWrite = [] {};
  const std::string record(100'000, 'r');
  for (int save = 0; save < 100; ++save) {
    ASSERT_TRUE(Preferences::SetString("save", std::to_string(save) + record));
    ASSERT_EQ(logBytes(), reserved) << "save " << save;
  }
  KeyValueStore::beforeWrite = nullptr;
  Restart();
  EXPECT_EQ(Preferences::GetString("save"), "99" + record);
}

TEST_F(DeviceStorage, ADamagedFileIsKeptAsideAndItsSoundValuesRecovered) {
  constexpr int kPage = 4096;
  Preferences::SetString("backup", "good");
  Preferences::SetString("save", std::string(20 * kPage, 'x'));
  Overwrite(10 * kPage, kPage);
  EXPECT_EQ(Preferences::GetString("backup"), "good");
  EXPECT_FALSE(Preferences::HasKey("save"));

  Overwrite(0, 100);
  EXPECT_TRUE(Preferences::SetString("save", "new"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged2"));
}

// Each page of the file damaged in turn: the store opens, what it reads back is what was written, the damaged file is
// kept, and one line says what was recovered. Past its key's index and past one page of its table, the rows are had.
TEST_F(DeviceStorage, EachDamagedPageCostsNoMoreThanTheValuesOnIt) {
  constexpr int kPage = 4096;
  std::map<std::string, std::string> written;
  for (int number = 0; number < 15; ++number) {
    written[fmt::format("key{}", number)] =
        std::string(number == 7 ? 5 * kPage : 1500, static_cast<char>('a' + number));
  }
  for (const auto& [key, value] : written) Preferences::SetString(key, value);
  Platform::Shutdown();
  const int indexRoot = Database(file).QueryOne("SELECT rootpage FROM sqlite_master WHERE type = 'index'")->Int(0);
  const int tableRoot = Database(file).QueryOne("SELECT rootpage FROM sqlite_master WHERE name = 'entries'")->Int(0);
  Platform::Shutdown();
  std::stringstream pristine;
  pristine << std::ifstream(file, std::ios::binary).rdbuf();
  const int pages = static_cast<int>(pristine.str().size() / kPage);
  ASSERT_GT(pages, 12);

  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(fmt::format("page {} of {}", page, pages));
    for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
    std::string damaged = pristine.str();
    std::fill_n(damaged.begin() + (page - 1) * kPage, kPage, '\xAB');
    std::ofstream(file, std::ios::binary) << damaged;

    testing::internal::CaptureStderr();
    Restart();
    const std::string said = testing::internal::GetCapturedStderr();
    int recovered = 0;
    for (const auto& [key, value] : written) {
      if (!Preferences::HasKey(key)) continue;
      // SQLite cannot tell a damaged page of a long value's overflow from a sound one: the save's own reader meets
      // that.
      const std::string read = Preferences::GetString(key);
      EXPECT_TRUE(key == "key7" ? read.size() == value.size() : read == value) << key;
      ++recovered;
    }
    EXPECT_TRUE(Preferences::SetString("after", "written"));
    EXPECT_THAT(said,
                HasSubstr(fmt::format("preferences.db is damaged and was kept as preferences.db.damaged; {} values "
                                      "were recovered",
                                      recovered)));
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    if (page == tableRoot) continue;
    EXPECT_GE(recovered, page == indexRoot || page == 1 ? 15 : 12);
  }
}

// A long game's file, whose every write took a new row id, so that its rows lie a million and more ids apart, with its
// key's index and a long value's overflow pages broken: every other row is read back, however far apart their ids.
TEST_F(DeviceStorage, ALongGamesDamagedFileGivesEveryRowOnItsSoundPages) {
  constexpr int kPage = 4096;
  constexpr int64_t kWritesBetweenRows = 1'500'000;
  std::map<std::string, std::string> written;
  for (int number = 0; number < 15; ++number) {
    written[fmt::format("key{:02}", number)] =
        std::string(number == 0 ? 5 * kPage : 300, static_cast<char>('a' + number));
  }
  for (const auto& [key, value] : written) Preferences::SetString(key, value);
  Platform::Shutdown();
  int indexRoot = 0;
  {
    Database lengthened(file);
    for (int number = 1; number < 15; ++number) {
      lengthened.Run("UPDATE entries SET rowid = ? WHERE key = ?",
                     {kWritesBetweenRows * number, fmt::format("key{:02}", number)});
    }
    indexRoot = lengthened.QueryOne("SELECT rootpage FROM sqlite_master WHERE type = 'index'")->Int(0);
  }
  ASSERT_EQ(Database(file).QueryOne("SELECT max(rowid) FROM entries")->Int64(0), 14 * kWritesBetweenRows);
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  std::string damaged = read.str();
  int overflowPages = 0;
  for (size_t at = 0; at + kPage <= damaged.size(); at += kPage) {
    if (damaged.compare(at + 4, kPage - 4, std::string(kPage - 4, 'a')) == 0) {
      std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(at), kPage, '\xAB');
      ++overflowPages;
    }
  }
  ASSERT_GT(overflowPages, 2);
  std::fill_n(damaged.begin() + (indexRoot - 1) * kPage, kPage, '\xAB');
  std::ofstream(file, std::ios::binary) << damaged;

  Restart();
  EXPECT_TRUE(Preferences::StoreWasDamaged());
  for (const auto& [key, value] : written) {
    if (key != "key00") EXPECT_EQ(Preferences::GetString(key), value) << key;
  }
}

// A file cut short, at a page's end or within one, with its first page sound or broken too: the values whose pages
// are left read whole, and of one whose end was cut, what is left is its beginning, which only a reader that takes a
// text as far as it goes is given.
TEST_F(DeviceStorage, ACutFileKeepsItsWholeValuesAndTheBeginningOfTheOneItCut) {
  constexpr size_t kPage = 4096, kOverflowBytes = kPage - 4;
  std::string save;
  for (int number = 0; save.size() < 20 * kPage; ++number) save += fmt::format("{},", number);
  ASSERT_TRUE(Preferences::SetString("note", "kept"));
  ASSERT_TRUE(Preferences::SetString("save", save));
  Platform::Shutdown();
  std::stringstream pristine;
  pristine << std::ifstream(file, std::ios::binary).rdbuf();
  const size_t pages = pristine.str().size() / kPage;
  ASSERT_GT(pages, 20u);

  for (const bool firstPageBroken : {false, true}) {
    for (const size_t length : {5 * kPage, 12 * kPage + kPage / 2, (pages - 1) * kPage}) {
      SCOPED_TRACE(fmt::format("cut to {} bytes of {}, the first page {}", length, pristine.str().size(),
                               firstPageBroken ? "broken" : "sound"));
      for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
      std::string damaged = pristine.str().substr(0, length);
      if (firstPageBroken) std::fill_n(damaged.begin(), kPage, '\xAB');
      std::ofstream(file, std::ios::binary) << damaged;
      Restart();

      EXPECT_EQ(Preferences::GetString("note"), "kept");
      EXPECT_FALSE(Preferences::HasKey("save"));
      const std::vector<std::string> left = Preferences::BeginningsOf("save");
      ASSERT_EQ(left.size(), 1u);
      EXPECT_TRUE(save.starts_with(left[0]));
      // All but the file's first pages, the table's and its index's, hold the save's overflow, in order.
      EXPECT_GE(left[0].size(), (length / kPage - 3) * kOverflowBytes);
      EXPECT_LT(left[0].size(), save.size());
      EXPECT_TRUE(Preferences::BeginningsOf("note").empty());
      EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
    }
  }
}

// The store's latest writes stand in its log alone until they are folded into its file, whose pages still hold what
// was there before: a file cut after a kill is read with its log, so a value deleted since the last fold gives no
// beginning, while one that still stands past the cut does.
TEST_F(DeviceStorage, ACutFileIsReadWithItsLogAndGivesNothingOfAValueDeletedSince) {
  constexpr size_t kPage = 4096;
  std::string save;
  for (int number = 0; save.size() < 20 * kPage; ++number) save += fmt::format("{},", number);
  ASSERT_TRUE(Preferences::SetAll({{"note", "kept"}, {"save", save}, {"config", save + save}}));
  Restart();
  ASSERT_TRUE(Preferences::DeleteKey("save"));
  ASSERT_GT(LogPages(), 0u);
  // As a kill leaves them: each write is synced, and the log is not yet folded.
  const fs::path killed = tempFolder / "killed";
  fs::create_directory(killed);
  for (const char* suffix : {"", "-wal"}) fs::copy_file(file.string() + suffix, (killed / "preferences.db") += suffix);
  Platform::Shutdown();
  fs::resize_file(killed / "preferences.db", 12 * kPage + kPage / 2);
  Platform::Boot({killed});

  EXPECT_TRUE(Preferences::StoreWasDamaged());
  EXPECT_FALSE(Preferences::HasKey("save"));
  EXPECT_TRUE(Preferences::BeginningsOf("save").empty());
  EXPECT_EQ(Preferences::GetString("note"), "kept");
  ASSERT_EQ(Preferences::BeginningsOf("config").size(), 1u);
  EXPECT_TRUE(save.starts_with(Preferences::BeginningsOf("config")[0]));
}

// A log whose latest round ends in a whole write of a page numbered far past any that a store could have, with a
// checksum that holds, as garbage may by chance: the cut file beside it is read with the rest of its log, and the far
// page lengthens nothing, where it once asked for a file of sixteen terabytes.
TEST_F(DeviceStorage, ACutFileIsReadWithItsLogWhateverPageTheLogNames) {
  constexpr size_t kPage = 4096, kLogHeader = 32;
  std::string save;
  for (int number = 0; save.size() < 20 * kPage; ++number) save += fmt::format("{},", number);
  ASSERT_TRUE(Preferences::SetAll({{"note", "kept"}, {"save", save}}));
  Restart();
  ASSERT_TRUE(Preferences::SetString("later", "logged"));
  const fs::path killed = tempFolder / "killed";
  fs::create_directory(killed);
  for (const char* suffix : {"", "-wal"}) fs::copy_file(file.string() + suffix, (killed / "preferences.db") += suffix);
  Platform::Shutdown();
  fs::resize_file(killed / "preferences.db", 12 * kPage + kPage / 2);

  std::string log;
  {
    std::ifstream in(killed / "preferences.db-wal", std::ios::binary);
    log.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(log.size(), kLogHeader);
  // An empty leaf of the table, as the last page of a file of that many pages.
  constexpr uint32_t kFarPage = std::numeric_limits<uint32_t>::max();
  log = WithLaterWrite(log, kFarPage, kFarPage, [](std::string& page) { page[0] = '\x0D'; });
  std::ofstream(killed / "preferences.db-wal", std::ios::binary) << log;

  Platform::Boot({killed});
  EXPECT_TRUE(Preferences::StoreWasDamaged());
  EXPECT_EQ(Preferences::GetString("note"), "kept");
  EXPECT_EQ(Preferences::GetString("later"), "logged");
  ASSERT_EQ(Preferences::BeginningsOf("save").size(), 1u);
  EXPECT_TRUE(save.starts_with(Preferences::BeginningsOf("save")[0]));
}

// A log whose latest round ends in a whole write that lengthens nothing and gives the file fewer pages than the writes
// before it took, its header's count of pages among them, as garbage whose checksum holds by chance may say; beside
// it a file that holds an older save on the pages past that end, where the log holds the one last written. The pages
// past the end are no longer the file's, whether the log or the file holds them: read, the log's would give the save
// whole from pages that SQLite no longer reads, and the file's a beginning that ends in the older save. The save,
// which runs past the end, gives the beginning that the pages up to the end hold of what was last written, whether
// or not a cut took the file's pages past the end, or before it, too.
TEST_F(DeviceStorage, NoPagePastTheEndThatTheLogsLastWriteGivesTheFileIsRead) {
  constexpr size_t kPage = 4096, kOverflowBytes = kPage - 4;
  // The end given, where the file's first few pages are its header's, the table's and its index's, and the save's
  // overflow follows in order; and where the header keeps its count of pages.
  constexpr uint32_t kEnd = 12;
  constexpr size_t kHeaderPageCount = 28;
  const auto save = [](char version) {
    std::string text;
    for (int number = 0; text.size() < 20 * kPage; ++number) text += fmt::format("{}{},", version, number);
    return text;
  };
  const std::string older = save('o'), latest = save('n');
  ASSERT_EQ(older.size(), latest.size());
  Platform::Shutdown();
  const fs::path folder = tempFolder / "ends", written = folder / "store.db", killed = folder / "killed.db";
  fs::create_directories(folder);
  ASSERT_TRUE(KeyValueStore(written).SetAll({{"note", "kept"}, {"save", older}}));
  std::string file, log;
  {
    KeyValueStore store(written);
    // Of the same length, so written over the older one's pages.
    ASSERT_TRUE(store.Set("save", latest));
    std::ifstream fileIn(written, std::ios::binary), logIn(written.string() + "-wal", std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(fileIn), {});
    log.assign(std::istreambuf_iterator<char>(logIn), {});
  }
  ASSERT_GT(file.size(), 20 * kPage);
  ASSERT_NE(file.find(older.substr(older.size() - 100)), std::string::npos) << "the file holds the older save";
  ASSERT_NE(log.find(latest.substr(latest.size() - 100)), std::string::npos) << "the log holds the latest";
  // Of the file's first page, whose header's count of pages it brings down to the same end.
  log = WithLaterWrite(log, 1, kEnd, [](std::string& page) {
    for (size_t index = 0; index < 4; ++index)
      page[kHeaderPageCount + index] = static_cast<char>(kEnd >> (24 - 8 * index));
  });

  for (const size_t length : {file.size(), size_t{16} * kPage, size_t{8} * kPage}) {
    SCOPED_TRACE(fmt::format("the file cut to {} pages of {}", length / kPage, file.size() / kPage));
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(killed.string() + suffix);
    std::ofstream(killed, std::ios::binary) << file.substr(0, length);
    std::ofstream(killed.string() + "-wal", std::ios::binary) << log;

    const KeyValueStore reopened(killed);
    EXPECT_TRUE(reopened.Rebuilt());
    EXPECT_EQ(reopened.Get("note"), "kept");
    EXPECT_FALSE(reopened.Get("save").has_value());
    const std::optional<std::string> left = reopened.CutShort("save");
    ASSERT_TRUE(left.has_value()) << "the beginning that the pages up to the end hold";
    EXPECT_TRUE(latest.starts_with(*left)) << "of what was last written alone";
    EXPECT_GE(left->size(), (kEnd - 4) * kOverflowBytes);
    EXPECT_LT(left->size(), (kEnd - 2) * kOverflowBytes);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(killed.string() + suffix);
}

// What a cut left of a deleted value is deleted with it, in the store and in its copy alike: no reader is given the
// beginning of a save that the player deleted.
TEST_F(DeviceStorage, ADeletionForgetsWhatACutLeftOfTheValue) {
  constexpr size_t kPage = 4096;
  std::string save;
  for (int number = 0; save.size() < 20 * kPage; ++number) save += fmt::format("{},", number);
  ASSERT_TRUE(Preferences::SetString("save", save));
  Platform::Shutdown();
  std::stringstream pristine;
  pristine << std::ifstream(file, std::ios::binary).rdbuf();
  const struct {
    const char* name;
    bool (*deletion)();
  } deletions[] = {{"a wipe", &Preferences::DeleteAll}, {"a key", [] { return Preferences::DeleteKey("save"); }}};
  for (const auto& [name, deletion] : deletions) {
    SCOPED_TRACE(name);
    for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
    for (const fs::path& cut : {file, Preferences::CopyFile(file)}) {
      std::ofstream(cut, std::ios::binary) << pristine.str().substr(0, 12 * kPage);
    }
    Restart();
    ASSERT_EQ(Preferences::BeginningsOf("save").size(), 2u) << "the store's and the copy's";
    EXPECT_TRUE(deletion());
    EXPECT_TRUE(Preferences::BeginningsOf("save").empty());
  }
}

// A deletion killed at any of its writes, of the store's or of the copy's: what either file forgot never comes back,
// neither at the next start nor from the copy once the store is lost as well. A kill before the first write leaves
// all as it was.
TEST_F(DeviceStorage, ADeletionKilledAtAnyOfItsWritesStaysDeleted) {
  const struct {
    const char* name;
    bool (*deletion)();
  } deletions[] = {{"a wipe", &Preferences::DeleteAll}, {"a key", [] { return Preferences::DeleteKey("save"); }}};
  const auto saved = [] {
    Preferences::SetAll({{"save", "level 30"}, {"notes", "n"}});
    Preferences::KeepCopy({{"save", "level 30"}, {"notes", "n"}});
  };
  for (const auto& [name, deletion] : deletions) {
    for (int step = 0; step <= 2; ++step) {
      SCOPED_TRACE(fmt::format("{}, killed at its write {}", name, step));
      for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
      Restart();
      // Deleted once before, so that the generation that the deletion moves on is no longer the first.
      Preferences::DeleteAll();
      saved();
      Platform::Shutdown();
      EXPECT_EXIT(
          {
            Platform::Boot({tempFolder});
            int writes = 0;
            KeyValueStore::beforeWrite = [&] {
              if (writes++ == step) raise(SIGKILL);
            };
            deletion();
            raise(SIGKILL);
          },
          testing::KilledBySignal(SIGKILL), "");
      Restart();
      const bool deleted = !Preferences::HasKey("save");
      EXPECT_EQ(deleted, step > 0);
      EXPECT_EQ(Preferences::CopyOf("save").has_value(), !deleted);
      Restart();
      EXPECT_EQ(Preferences::HasKey("save"), !deleted);
      // What the deletion left alone is kept.
      EXPECT_EQ(Preferences::HasKey("notes"), deletion != &Preferences::DeleteAll || !deleted);
      Platform::Shutdown();
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
      Restart();
      EXPECT_EQ(Preferences::CopyOf("save").has_value(), !deleted) << "from the copy, with the store lost";
    }
  }
}

// A wipe that cannot empty the store, because the disk is full or because another program (a backup, a sync of the
// folder) holds it, is killed at each of its steps, the removals and the rename among them, all at once, each on a
// folder of its own. After every kill the save is either whole in both files, as though nothing had been asked, or gone
// from both, for good: at the next start, at the one after, and from the copy with the store lost too. A kill before
// the wipe leaves it whole, and the wipe finished leaves it gone, with a log that says what kept the store from being
// emptied.
TEST_F(DeviceStorage, AWipeThatCannotEmptyTheStoreStaysDeletedWhereverAKillFalls) {
  struct Hindrance {
    const char* name;
    Hinder hinder;
    bool forWantOfRoom;
  };
  const Hindrance hindrances[] = {{"a full disk", FillTheDisk, true},
                                  {"another program holding the store", HoldTheStore, false}};
  constexpr int kMostSteps = 20;
  for (const auto& [name, hinder, forWantOfRoom] : hindrances) {
    SCOPED_TRACE(name);
    const fs::path setUp = SavedGameFolder();
    const std::vector<bool> killed = WipesKilledAtEachStep(setUp, kMostSteps, hinder, false);
    int lastKilled = -1;
    for (int step = 0; step < kMostSteps; ++step) {
      if (killed[step]) lastKilled = step;
    }
    ASSERT_GE(lastKilled, 2) << "the wipe has a step before it and one after its first write";
    ASSERT_LT(lastKilled, kMostSteps - 1) << "some wipe ran to its end";

    bool goneBefore = false;
    for (int step = 0; step <= lastKilled + 1; ++step) {
      SCOPED_TRACE(fmt::format("killed at its step {}", step));
      const fs::path folder = KilledFolder(step);
      const fs::path store = folder / "preferences.db";
      Platform::Boot({folder});
      const bool gone = !Preferences::HasKey("save");
      EXPECT_EQ(Preferences::CopyOf("save").has_value(), !gone) << "the store and the copy agree";
      EXPECT_EQ(Preferences::HasKey("notes"), !gone);
      EXPECT_TRUE(gone || !goneBefore) << "a later kill than one that found the save gone found it";
      goneBefore = goneBefore || gone;
      Platform::Shutdown();
      Platform::Boot({folder});
      EXPECT_EQ(Preferences::HasKey("save"), !gone) << "at the second start";
      Platform::Shutdown();
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store.string() + suffix);
      Platform::Boot({folder});
      EXPECT_EQ(Preferences::CopyOf("save").has_value(), !gone) << "from the copy, with the store lost";
      Platform::Shutdown();
      if (step == 0) EXPECT_FALSE(gone) << "a kill before the wipe keeps the save";
      if (step > lastKilled) EXPECT_TRUE(gone) << "the wipe run to its end";
    }

    // Run to its end in this process, where what it logs is seen.
    const fs::path folder = tempFolder / "whole";
    fs::copy(setUp, folder, fs::copy_options::recursive);
    Platform::Boot({folder});
    std::vector<std::string> logged;
    Log::SetHook([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    {
      const auto release = hinder(folder / "preferences.db");
      EXPECT_TRUE(Preferences::DeleteAll());
    }
    Log::SetHook(nullptr);
    EXPECT_FALSE(Preferences::HasKey("save"));
    const auto says = [](std::string_view line, std::string_view words) { return line.find(words) != line.npos; };
    const auto removedInstead =
        std::ranges::find_if(logged, [&](const std::string& line) { return says(line, "removed instead"); });
    ASSERT_NE(removedInstead, logged.end());
    EXPECT_THAT(*removedInstead, HasSubstr(forWantOfRoom ? "on a full disk" : "database is locked"));
    for (const std::string& line : logged) EXPECT_TRUE(forWantOfRoom || !says(line, "full disk")) << line;
    Platform::Shutdown();
    Restart();
  }
}

// A wipe of a save that the device once found damaged, emptying the store, or deleting it by a rename where a full
// disk or another program keeps it from being emptied, or emptying it in a folder that takes no rename or removal,
// killed at each of its steps, each in a child of its own. After every kill, and after every kill with the file that
// the store was renamed to, or that and the copy's, removed as a player may remove files they do not know, the save is
// either whole in the store and its copy or gone from both; and once gone, no file of the folder holds any of it after
// the next start: not the files kept aside when it was found damaged, not the record kept aside, not the free pages of
// the two files nor their logs. A wipe run to its end leaves none before any start.
TEST_F(DeviceStorage, AfterAWipeNoFileHoldsTheSaveWhereverAKillFallsAndWhateverThePlayerRemoves) {
  const Hindrance wipes[] = {{"emptying the store", NothingInTheWay},
                             {"on a full disk", FillTheDisk},
                             {"with another program holding the store", HoldTheStore},
                             {"in a folder that takes no rename or removal", NothingInTheWay, true}};
  constexpr int kMostSteps = 24;
  for (const auto& [name, hinder, frozen] : wipes) {
    SCOPED_TRACE(name);
    if (frozen) {
      fs::create_directory(tempFolder / "tried");
      if (!FrozenFolder(tempFolder / "tried").Holds()) continue;
    }
    const fs::path setUp = DamagedOnceFolder();
    ASSERT_THAT(HoldingTheSave(setUp),
                testing::IsSupersetOf({"preferences.db.damaged", "preferences.copy.db.damaged"}));
    const std::vector<bool> killed = WipesKilledAtEachStep(setUp, kMostSteps, hinder, frozen);
    // Every child's folder, also those past the wipe's end, which are not read, so that all can be removed.
    for (int step = 0; step < kMostSteps; ++step) FrozenFolder::Thaw(KilledFolder(step));
    ASSERT_FALSE(killed.back()) << "the wipe ran to its end";
    const int ended = static_cast<int>(std::ranges::find(killed, false) - killed.begin());
    bool goneBefore = false;
    for (int step = 0; step <= ended; ++step) {
      if (!killed[step]) EXPECT_THAT(HoldingTheSave(KilledFolder(step)), testing::IsEmpty()) << "before a start";
      // What the player removes of what the kill left, where the store's file was renamed.
      const struct {
        const char *said, *folder;
        std::vector<const char*> removed;
      } removals[] = {{"", "-as-left", {}},
                      {", the deleted file removed", "-unmarked", {"preferences.db.deleted"}},
                      {", both deleted files removed",
                       "-unmarked-both",
                       {"preferences.db.deleted", "preferences.copy.db.deleted"}}};
      std::optional<bool> goneAsLeft;
      for (const auto& [said, suffix, removed] : removals) {
        if (!removed.empty() && !fs::exists(KilledFolder(step) / "preferences.db.deleted")) continue;
        SCOPED_TRACE(fmt::format("killed at its step {}{}", step, said));
        const fs::path folder = KilledFolder(step).string() + suffix;
        fs::copy(KilledFolder(step), folder, fs::copy_options::recursive);
        for (const char* name : removed) fs::remove(folder / name);
        Platform::Boot({folder});
        const bool gone = !Preferences::HasKey("save");
        EXPECT_EQ(Preferences::CopyOf("save").has_value(), !gone) << "the store and the copy agree";
        if (!gone) EXPECT_TRUE(Preferences::GetString("save") == DeletedSave()) << "whole";
        Platform::Shutdown();
        if (gone) EXPECT_THAT(HoldingTheSave(folder), testing::IsEmpty());
        EXPECT_EQ(gone, goneAsLeft.value_or(gone)) << "the deleted file is all that told the start";
        goneAsLeft = gone;
      }
      EXPECT_TRUE(*goneAsLeft || !goneBefore) << "a later kill than one that found the save gone found it";
      goneBefore = goneBefore || *goneAsLeft;
      if (step == 0) EXPECT_FALSE(*goneAsLeft) << "a kill before the wipe keeps the save";
      if (!killed[step]) EXPECT_TRUE(*goneAsLeft) << "the wipe run to its end";
    }
    Restart();
  }
}

// Both files damaged under the running game, where no write had yet met the damage, then wiped, by emptying the store
// or, while another program holds it, by renaming it: the files are not written anew from what the game held, since
// that was deleted, and nothing of the save is left, neither in the folder nor at the next start. With the copy held,
// its writer's write of the wipe waits for the other program before it finds the damage and keeps the file aside,
// long after the wipe asked for it.
TEST_F(DeviceStorage, AWipeOfFilesDamagedUnderTheGameLeavesNothingToWriteAnew) {
  const Hindrance wipes[] = {{"emptying the store", NothingInTheWay},
                             {"renaming it while another program holds it", HoldTheStore},
                             {"emptying the store while another program holds its copy", HoldTheCopy}};
  for (const Hindrance& wipe : wipes) {
    SCOPED_TRACE(wipe.name);
    const fs::path folder = DamagedOnceFolder(), store = folder / "preferences.db";
    Platform::Boot({folder});
    {
      const auto release = wipe.hinder(store);
      for (const fs::path& each : {store, Preferences::CopyFile(store)}) {
        std::fstream(each, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(static_cast<std::streamoff>(fs::file_size(each) / 2 / 4096 * 4096))
            << std::string(4096, '\xAB');
      }
      EXPECT_TRUE(Preferences::DeleteAll());
    }
    Platform::Shutdown();
    EXPECT_THAT(HoldingTheSave(folder), testing::IsEmpty());
    Platform::Boot({folder});
    EXPECT_FALSE(Preferences::HasKey("save"));
    EXPECT_FALSE(Preferences::CopyOf("save").has_value());
    Platform::Shutdown();
  }
  Restart();
}

// Whether a wipe can be carried out, by what hinders the store and whether its folder takes a rename. Where it cannot,
// neither emptied nor renamed, it says so before it is asked, fails when it is, and leaves the save whole in the store
// at the next start wherever a kill falls in it: nothing is gone that a start could find half gone.
TEST_F(DeviceStorage, AWipeThatCanNeitherEmptyNorRenameTheStoreSaysSoAndLeavesTheSaveWhole) {
  const Hindrance hindrances[] = {
      {"nothing", NothingInTheWay}, {"a full disk", FillTheDisk}, {"another program holding the store", HoldTheStore}};
  constexpr int kMostSteps = 8;
  for (const Hindrance& hindrance : hindrances) {
    for (const bool frozen : {false, true}) {
      SCOPED_TRACE(
          fmt::format("{}, {}", hindrance.name, frozen ? "in a folder that takes no rename" : "in its folder"));
      const bool deletes = !frozen || std::string_view(hindrance.name) == "nothing";
      const fs::path setUp = SavedGameFolder();

      const fs::path folder = tempFolder / "whole";
      fs::copy(setUp, folder, fs::copy_options::recursive);
      Platform::Boot({folder});
      {
        const auto release = hindrance.hinder(folder / "preferences.db");
        std::optional<FrozenFolder> freeze;
        if (frozen) freeze.emplace(folder);
        if (freeze && !freeze->Holds()) GTEST_SKIP() << "this machine lets no folder be made read-only";
        EXPECT_EQ(Preferences::CanDeleteAll(), deletes);
        EXPECT_EQ(Preferences::DeleteAll(), deletes);
        EXPECT_EQ(Preferences::HasKey("save"), !deletes);
      }
      Platform::Shutdown();
      Platform::Boot({folder});
      EXPECT_EQ(Preferences::HasKey("save"), !deletes) << "at the next start";
      EXPECT_EQ(Preferences::HasKey("notes"), !deletes);
      EXPECT_FALSE(fs::exists(folder / "preferences.db.renamable")) << "the try of a rename is left behind";
      Platform::Shutdown();
      if (deletes) continue;

      // Killed at each of its steps, or after its last, a child of its own on a folder of its own.
      WipesKilledAtEachStep(setUp, kMostSteps, hindrance.hinder, true);
      for (int step = 0; step < kMostSteps; ++step) {
        SCOPED_TRACE(fmt::format("killed at its step {}", step));
        FrozenFolder::Thaw(KilledFolder(step));
        Platform::Boot({KilledFolder(step)});
        EXPECT_EQ(Preferences::GetString("save"), "level 30");
        EXPECT_EQ(Preferences::GetString("notes"), "n");
        EXPECT_EQ(Preferences::CopyOf("save"), "level 30") << "the copy still guards it";
        Platform::Shutdown();
      }
    }
  }
  Restart();
}

// The copy's writes are made on a thread of its own. One that fails, as on a full disk, leaves the next to write what
// it missed, in the order they were asked for, and the wait for them says whether the file holds them; closing the copy
// waits for all that was asked of it.
TEST_F(DeviceStorage, TheCopysNextWriteMakesGoodOneThatFailedAndClosingWaitsForIt) {
  Platform::Shutdown();
  const fs::path copyFile = tempFolder / "copy.db";
  {
    CopyWriter copy(copyFile);
    {
      const FullDisk full(0);
      copy.Write([](CopyWriter::Values& values) { values["save"] = std::string(100'000, 'a'); });
      EXPECT_FALSE(copy.Wait()) << "the file is short of the write that failed";
      EXPECT_EQ(copy.Held(), false);
    }
    EXPECT_TRUE(KeyValueStore(copyFile).All().empty()) << "the write on a full disk was not made";
    copy.Write([](CopyWriter::Values& values) { values["notes"] = "b"; });
    for (int save = 0; save < 20; ++save) {
      copy.Write([save](CopyWriter::Values& values) { values["last"] = std::to_string(save); });
    }
    EXPECT_EQ(copy.Get("last"), "19") << "what the copy is to hold is read at once";
    EXPECT_TRUE(copy.Wait());
    EXPECT_EQ(copy.Held(), true);
  }
  const KeyValueStore written(copyFile);
  EXPECT_TRUE(written.Get("save") == std::string(100'000, 'a'));
  EXPECT_EQ(written.Get("notes"), "b");
  EXPECT_EQ(written.Get("last"), "19");
}

// The copy's log is given its room as the store's is, and folded back into its file at half of it, so that the write
// that reaches the fold, however long, still fits: a long game of saves never lengthens it.
TEST_F(DeviceStorage, TheCopysLogNeverGrowsPastItsRoom) {
  Platform::Shutdown();
  const fs::path copyFile = tempFolder / "copy.db";
  const auto logBytes = [&] { return fs::file_size(copyFile.string() + "-wal"); };
  {
    CopyWriter(copyFile).Write([](CopyWriter::Values& values) { values["save"] = "first"; });
  }
  CopyWriter copy(copyFile);
  const auto reserved = logBytes();
  // Of lengths that the room is no whole number of, so that some write runs past the point where SQLite would fold.
  for (int save = 0; save < 150; ++save) {
    const std::string record(60'000 + 4096 * (save % 7), 'r');
    copy.Write([&](CopyWriter::Values& values) { values["save"] = std::to_string(save) + record; });
    copy.Wait();
    ASSERT_EQ(logBytes(), reserved) << "save " << save;
  }
}

// The store's file damaged under the running game, as by a failing disk: the save in memory is whole, so the next
// write puts it into a file made anew and keeps the damaged one aside, rather than failing every save until the next
// start while the player is told it goes on by itself.
TEST_F(DeviceStorage, AStoreDamagedWhileTheGameRunsIsWrittenAnewFromWhatItHolds) {
  constexpr int kPage = 4096;
  std::map<std::string, std::string> written;
  for (int number = 0; number < 60; ++number) {
    written[fmt::format("key{}", number)] = std::string(25 * kPage, static_cast<char>('a' + number % 26));
  }
  for (const auto& [key, value] : written) ASSERT_TRUE(Preferences::SetString(key, value));
  bool failing = false;
  Preferences::WatchFailing([&](bool now) { failing = now; });
  const auto size = fs::file_size(file);
  {
    std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
    damage.seekp(kPage);
    damage << std::string(size - kPage, '\xAB') << std::flush;
  }
  written["key0"] = "after the damage";
  EXPECT_TRUE(Preferences::SetString("key0", written["key0"]));
  EXPECT_FALSE(failing);
  EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
  Restart();
  EXPECT_FALSE(Preferences::StoreWasDamaged());
  for (const auto& [key, value] : written) EXPECT_TRUE(Preferences::GetString(key) == value) << key;
}

// Each page of the store's file, and of its copy's, damaged under the running game, as by a failing disk, where the
// writes that follow need not reach: each file is read through after its writes, so the damage is found, and the file
// written anew from what the store holds in memory, at the latest as the game ends. The next start finds both sound
// and whole.
TEST_F(DeviceStorage, AFileDamagedWhereNoWriteReachesIsWrittenAnewBeforeTheGameEnds) {
  constexpr int kPage = 4096;
  std::vector<std::pair<std::string, std::string>> written;
  for (int number = 0; number < 15; ++number) {
    written.emplace_back(fmt::format("key{}", number),
                         std::string(number == 7 ? 5 * kPage : 1500, static_cast<char>('a' + number)));
  }
  ASSERT_TRUE(Preferences::SetAll(written));
  Preferences::KeepCopy(written);
  Platform::Shutdown();
  const fs::path copyFile = Preferences::CopyFile(file);
  std::map<fs::path, std::string> pristine;
  for (const fs::path& each : {file, copyFile}) {
    std::stringstream read;
    read << std::ifstream(each, std::ios::binary).rdbuf();
    pristine[each] = read.str();
  }
  for (const fs::path& damaged : {file, copyFile}) {
    const int pages = static_cast<int>(pristine[damaged].size() / kPage);
    ASSERT_GT(pages, 8);
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE(fmt::format("page {} of {} of {}", page, pages, damaged.filename().string()));
      for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
      for (const auto& [each, content] : pristine) std::ofstream(each, std::ios::binary) << content;
      Restart();
      ASSERT_FALSE(Preferences::WasDamaged());
      std::fstream(damaged, std::ios::in | std::ios::out | std::ios::binary).seekp((page - 1) * kPage)
          << std::string(kPage, '\xAB');
      EXPECT_TRUE(Preferences::SetString("after", "written"));
      Preferences::KeepCopy({{"after", "written"}});
      Preferences::WaitForCopy();

      Restart();
      EXPECT_FALSE(Preferences::StoreWasDamaged());
      EXPECT_FALSE(Preferences::CopyWasDamaged());
      for (const auto& [key, value] : written) {
        EXPECT_TRUE(Preferences::GetString(key) == value) << key;
        EXPECT_TRUE(Preferences::CopyOf(key) == value) << key << " in the copy";
      }
      EXPECT_EQ(Preferences::GetString("after"), "written");
    }
  }
}

// A file cut short is read with its log, whose pages stand for the file's wherever in the file they lie. A cut takes
// the file's end, not its pages' numbers: a page that the log holds past the cut may lie further out than what is left
// of the file and the log together reach, and the row on it, which SQLite itself reads from the log, is had all the
// same once the cut took the key's index too. The log here holds only the last write, as any store's does once its file
// is larger than the room kept for its log.
TEST_F(DeviceStorage, ACutFileGivesTheRowThatOnlyItsLogHoldsPastTheCut) {
  constexpr size_t kPage = 4096;
  const fs::path folder = tempFolder / "review", written = folder / "store.db", killed = folder / "killed.db";
  fs::create_directories(folder);
  // Keys long enough that their index has a page of its own above its leaves, the file's third, which the log does
  // not hold.
  const auto key = [](int number) { return fmt::format("key{:02}{}", number, std::string(300, 'k')); };
  KeyValueStore::Entries rows;
  for (int number = 0; number < 60; ++number) {
    rows.emplace_back(key(number), std::string(1500, static_cast<char>('a' + number % 26)));
  }
  ASSERT_TRUE(KeyValueStore(written).SetAll(rows));
  const std::string later(1500, 'Z');
  {
    KeyValueStore store(written);
    // Rewritten with a new row id, on the table's last leaf, at the far end of the file.
    ASSERT_TRUE(store.Set(key(5), later));
    // As a kill leaves them: the write synced into the log, not yet folded into the file.
    for (const char* suffix : {"", "-wal"}) fs::copy_file(written.string() + suffix, killed.string() + suffix);
  }
  ASSERT_GT(fs::file_size(killed), 30 * kPage);
  ASSERT_LT(fs::file_size(killed.string() + "-wal"), 10 * kPage);
  // The cut leaves the file's header and the table's first page, which the log holds anew.
  fs::resize_file(killed, 2 * kPage);

  const KeyValueStore reopened(killed);
  EXPECT_TRUE(reopened.Rebuilt());
  EXPECT_EQ(reopened.Get(key(5)), later) << "the row that the log holds past the cut";
}

// SQLite reads a log only up to the first frame that damage broke, and gives the file as of the write before it, with
// no error, though later writes stand whole past it: the file lost them, as one that lost a page loses its rows. It is
// kept aside, the store says that writes were lost, and what the last of them gave each short value, where its page
// past the damage still reads, but not what a write that the kill cut short gave it; it goes on with what SQLite
// read. A log as a kill leaves it
// loses none, whatever it holds past its last write: a write cut short by the kill, what such a write left past a
// shorter one that took its place, or a write of an earlier round of the log.
TEST_F(DeviceStorage, ALogThatDamageBrokeLosesTheWritesPastTheDamage) {
  constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24, kFrame = kFrameHeader + kPage;
  constexpr int kWrites = 5;
  const fs::path folder = tempFolder / "logs", written = folder / "store.db", opened = folder / "opened.db";
  fs::create_directories(folder);
  // Closed, so folded into the file.
  ASSERT_TRUE(KeyValueStore(written).Set("save", "0"));
  std::string file, log;
  {
    KeyValueStore store(written);
    for (int write = 1; write <= kWrites; ++write) ASSERT_TRUE(store.Set("save", std::to_string(write)));
    // As a kill leaves them: each write synced into the log, none folded into the file.
    std::ifstream fileIn(written, std::ios::binary), logIn(written.string() + "-wal", std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(fileIn), {});
    log.assign(std::istreambuf_iterator<char>(logIn), {});
  }
  // The frame that ends each write, which carries the file's length after it.
  const std::vector<size_t> ends = FramesThatEndAWrite(log);
  ASSERT_EQ(ends.size(), size_t{kWrites});
  const auto garbage = [](std::string bytes, size_t at, size_t count) {
    return bytes.replace(at, count, std::string(count, '\xAB'));
  };
  const auto unchanged = [](std::string&) {};
  // A write after the last, as the kill cut it short before the frame that would have ended it.
  const std::string cutShort = WithLaterWrite(log, 2, 0, unchanged);
  ASSERT_EQ(cutShort.size(), log.size() + kFrame) << "the log holds nothing past its last write";
  std::string earlierRound = WithLaterWrite(log, 2, 3, unchanged);
  ++earlierRound[log.size() + 8];

  // A later write cut short by the kill, which gave the save 9 but never ended.
  const std::string cutShortAtNine = WithLaterWrite(log, 2, 0, [](std::string& page) {
    const size_t at = page.find("save5");
    if (at != std::string::npos) page[at + 4] = '9';
  });
  ASSERT_NE(cutShortAtNine, cutShort) << "the save's row lies on page 2";

  struct Case {
    std::string_view name;
    std::string log;
    std::string read;
    bool lost;
    // What the hidden writes last gave the save, as the pages of their frames still hold it.
    std::optional<std::string> lastLost;
  };
  const Case cases[] = {
      {"as the kill left it", log, "5", false},
      {"a write cut short by the kill", cutShort, "5", false},
      {"what a write cut short left past a shorter one", garbage(cutShort, log.size() + kFrameHeader, kPage), "5",
       false},
      {"a write of an earlier round past the last", earlierRound, "5", false},
      {"garbage over the third write's last page", garbage(log, ends[2] + kFrameHeader, kPage), "2", true, "5"},
      {"garbage over the third write's last page, a later write cut short",
       garbage(cutShortAtNine, ends[2] + kFrameHeader, kPage), "2", true, "5"},
      // A kill between the header of a write's last frame and its page leaves that header over what the log held
      // there before, which damage to that page cannot be told from: the store reads as of the write before, as it
      // does after any kill, and its copy, written after it, stands in for the rest.
      {"a kill between the last frame's header and its page",
       garbage(WithLaterWrite(log, 2, 3, unchanged), log.size() + kFrameHeader, kPage), "5", false},
      {"garbage over the last write's last page", garbage(log, ends[kWrites - 1] + kFrameHeader, kPage), "4", false},
      {"garbage over the header of the third write's last page", garbage(log, ends[2], kFrameHeader), "2", true, "5"},
      {"garbage over the log's header", garbage(log, 0, kLogHeader), "0", true, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutBackTheStore(opened, file, c.log);
    const KeyValueStore reopened(opened);
    EXPECT_EQ(reopened.Get("save"), c.read);
    EXPECT_EQ(reopened.LostWrites(), c.lost);
    EXPECT_EQ(KeyValueStore::Find(reopened.ValuesOfTheLostWrites(), "save"), c.lastLost);
    EXPECT_EQ(reopened.Rebuilt(), c.lost);
    EXPECT_EQ(fs::exists(opened.string() + ".damaged"), c.lost) << "the damaged file kept aside";
  }
}

// A log whose reading stops at the frame that ends its last write, broken, is told apart from damage that ran on past
// that frame over later writes by the room for the next frame: a frame of an earlier round of the log that reads whole
// with the one after it, where a later write of the round would have been written first. Garbage there, or zeros, as
// a block that the disk lost reads, says that the stop may not be the round's last write.
TEST_F(DeviceStorage, ALastWriteBrokenAtItsLastFrameIsToldApartFromDamageThatRunsOnOverLaterWrites) {
  constexpr size_t kPage = 4096, kFrameHeader = 24, kFrame = kFrameHeader + kPage;
  const fs::path folder = tempFolder / "last", written = folder / "store.db", opened = folder / "opened.db";
  fs::create_directories(folder);
  const auto contentOf = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  // A round of many writes, closed, then a shorter round of two over the start of it, as a kill leaves them.
  ASSERT_TRUE(KeyValueStore(written).Set("save", "0"));
  {
    KeyValueStore store(written);
    store.ReserveLog();
    for (int write = 0; write < 20; ++write) ASSERT_TRUE(store.Set("save", std::string(6000, 'a' + write)));
  }
  std::string file, log;
  {
    KeyValueStore store(written);
    store.ReserveLog();
    for (const char* save : {"1", "2"}) ASSERT_TRUE(store.Set("save", save));
    file = contentOf(written);
    log = contentOf(written.string() + "-wal");
  }
  const std::vector<size_t> ends = FramesThatEndAWrite(log);
  ASSERT_EQ(ends.size(), 2u);
  const size_t last = ends.back();
  ASSERT_NE(log.compare(last + kFrame + 8, 8, log, 16, 8), 0) << "an earlier round's frame past the last write";
  ASSERT_NE(log.compare(last + kFrame + 8, 8, std::string(8, '\0')), 0)
      << "an earlier round's frame past the last write";
  const auto garbage = [&](std::string bytes, size_t at, size_t count) {
    return bytes.replace(at, count, std::string(count, '\xAB'));
  };
  std::string zerosPast = log;
  zerosPast.replace(last + kFrame, 2 * kFrame, 2 * kFrame, '\0');
  struct Case {
    std::string_view name;
    std::string log;
    bool stoppedAtTheEndOfItsLastWrite;
  };
  const Case cases[] = {
      {"whole", log, false},
      {"the last write's last page broken, an earlier round past it", garbage(log, last + kFrameHeader, kPage), true},
      {"the last write's last page broken, zeros past it", garbage(zerosPast, last + kFrameHeader, kPage), false},
      {"the last write's last page broken, and garbage past it", garbage(log, last + kFrameHeader, kFrame), false},
      {"the first write's last page broken", garbage(log, ends.front() + kFrameHeader, kPage), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutBackTheStore(opened, file, c.log);
    const KeyValueStore reopened(opened);
    EXPECT_EQ(reopened.StoppedAtTheEndOfAWrite(), c.stoppedAtTheEndOfItsLastWrite);
  }
  fs::remove_all(folder);
}

// A fold brings the file up to the log's last write and leaves the log's frames until the next write, as a game
// killed while it rests after a fold leaves them. Damage to one of those frames has SQLite read the frames before it
// over the file's later pages, where later writes freed the pages of a table that the earlier ones had grown: the table
// reads as broken, and the store is rebuilt from what reads. The writes past the damage are lost all the same, and
// known to be, whatever page the damage falls on, so that the save of an earlier write is not taken for the last.
TEST_F(DeviceStorage, ALogBrokenAfterAFoldIsKnownToHaveLostItsLaterWritesThoughItsTableReadsAsBroken) {
  constexpr size_t kPage = 4096, kFrameHeader = 24, kFrame = kFrameHeader + kPage;
  constexpr int kFillers = 40;
  const fs::path folder = tempFolder / "folded", written = folder / "store.db", opened = folder / "opened.db";
  fs::create_directories(folder);
  const auto filler = [](int index) { return fmt::format("filler{}", index); };
  {
    KeyValueStore store(written);
    ASSERT_TRUE(store.Set("save", "0"));
    for (int index = 0; index < kFillers; ++index) ASSERT_TRUE(store.Set(filler(index), std::string(1000, 'f')));
  }
  std::string file, log;
  {
    KeyValueStore store(written);
    // A row too long to join a leaf of the table, which takes a leaf of its own beside them.
    ASSERT_TRUE(store.Set("long", std::string(3500, 'l')));
    ASSERT_TRUE(store.Set("save", "2"));
    for (int index = 0; index < kFillers; ++index) ASSERT_TRUE(store.Erase(filler(index)));
    ASSERT_TRUE(store.Set("save", "3"));
    Database(written).RunScript("PRAGMA wal_checkpoint(PASSIVE)");
    std::ifstream fileIn(written, std::ios::binary), logIn(written.string() + "-wal", std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(fileIn), {});
    log.assign(std::istreambuf_iterator<char>(logIn), {});
  }
  const std::vector<size_t> ends = FramesThatEndAWrite(log);
  ASSERT_EQ(ends.size(), size_t{kFillers + 3});
  const auto open = [&](const std::string& damaged) { PutBackTheStore(opened, file, damaged); };
  const auto garbageAt = [&](size_t frame) {
    return std::string(log).replace(frame + kFrameHeader, kPage, std::string(kPage, '\xAB'));
  };
  open(log);
  ASSERT_EQ(Database(opened).QueryOne("SELECT value FROM entries WHERE key = 'save'")->Text(0), "3")
      << "the file and its log read as of the last write";

  struct Case {
    std::string_view name;
    size_t frame;
  };
  const Case cases[] = {
      {"the first frame of the first erasure", ends[1] + kFrame},
      {"the last frame of the first erasure", ends[2]},
      {"a frame of an erasure halfway", ends[kFillers / 2]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(garbageAt(c.frame));
    // SQLite finds the table broken in what it reads.
    const auto verdict = Database(opened).QueryOne("PRAGMA quick_check(1)");
    ASSERT_NE(verdict->Text(0), "ok") << "the frames before the damage read whole over the file";
    open(garbageAt(c.frame));
    const KeyValueStore reopened(opened);
    EXPECT_TRUE(reopened.Rebuilt());
    EXPECT_TRUE(reopened.LostWrites());
    EXPECT_EQ(KeyValueStore::Find(reopened.ValuesOfTheLostWrites(), "save"), std::optional<std::string>("3"));
  }
}

// A log that the game's own fold brought whole into the file is marked as holding nothing, as a close marks it, so that
// a kill while the game rests after a fold leaves the file to be read alone. The mark never hides a later write: where
// another program still reads an earlier write of the log, the fold cannot bring the log whole into the file, and the
// writes after it add their frames to that log, which stays unmarked.
TEST_F(DeviceStorage, TheLogThatAFoldBroughtWholeIntoTheFileIsMarkedAndNoLaterWriteHidesBehindIt) {
  constexpr size_t kLogHeader = 32;
  const fs::path folder = tempFolder / "marked", written = folder / "store.db", killed = folder / "killed.db";
  const auto contentOf = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  const auto marked = [&] {
    return contentOf(written.string() + "-wal").substr(0, kLogHeader) == std::string(kLogHeader, '\0');
  };
  struct Case {
    std::string_view name;
    bool readerOfAnEarlierWrite;
  };
  for (const Case c : {Case{"nothing reads the log", false}, Case{"another program reads an earlier write", true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(KeyValueStore(written).Set("save", "0"));
    KeyValueStore store(written);
    store.ReserveLog(true);
    // Counted, as the kill tests count, so that each write waits for the fold that it asks for.
    KeyValueStore::beforeWrite = [] {};
    ASSERT_TRUE(store.Set("save", "1"));
    std::optional<Database> reader;
    if (c.readerOfAnEarlierWrite) {
      reader.emplace(written);
      reader->RunScript("BEGIN");
      ASSERT_EQ(reader->QueryOne("SELECT value FROM entries WHERE key = 'save'")->Text(0), "1");
    }
    // Until the fold, where nothing reads the log; past the half of its room that asks for one, where a reader keeps
    // the fold from bringing it whole into the file.
    // Each save takes three pages of the log.
    constexpr int kPastHalfTheRoom = 300;
    const std::string before = contentOf(written);
    int save = 2;
    const auto pastTheFold = [&] {
      return c.readerOfAnEarlierWrite ? save > kPastHalfTheRoom : contentOf(written) != before;
    };
    for (; !pastTheFold() && save < 1000; ++save) {
      ASSERT_TRUE(store.Set("save", std::string(6000, static_cast<char>('a' + save % 26))));
    }
    ASSERT_TRUE(pastTheFold());
    EXPECT_EQ(marked(), !c.readerOfAnEarlierWrite);
    ASSERT_TRUE(store.Set("later", "written after the fold"));
    // As a kill leaves them.
    for (const char* suffix : {"", "-wal"}) fs::copy_file(written.string() + suffix, killed.string() + suffix);
    reader.reset();
    const KeyValueStore reopened(killed);
    EXPECT_EQ(reopened.Get("later"), "written after the fold");
    EXPECT_FALSE(reopened.Rebuilt());
    KeyValueStore::beforeWrite = nullptr;
  }
  fs::remove_all(folder);
}

// A game killed while it rests after its own fold leaves the log's frames, every one of them already in the file,
// until the next write begins the log again. Damage over them hides nothing that the file does not hold: the player
// keeps the latest save and is told nothing. A write that came after the fold, and that no fold took yet, as the next
// start's first or another program's, has no place but the frames past the fold: damage before it or over it loses it,
// and the store knows so. By what the kills left, where the damage falls, and what the store then gives.
TEST_F(DeviceStorage, DamageOverFramesThatAFoldPutIntoTheFileCostsNothingAndHidesNoLaterWrite) {
  constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24, kFrame = kFrameHeader + kPage;
  // The log is folded at half of SQLite's room of 1000 pages.
  constexpr size_t kFoldedAt = 500;
  const fs::path folder = tempFolder / "folds", played = folder / "played.db", opened = folder / "opened.db";
  fs::create_directories(folder);
  const auto content = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The frames of the log's round, which carry the salts of its header.
  const auto framesOfTheRound = [](const std::string& log) {
    size_t frames = 0;
    while (log.size() >= kLogHeader + (frames + 1) * kFrame &&
           log.compare(kLogHeader + frames * kFrame + 8, 8, log, 16, 8) == 0) {
      ++frames;
    }
    return frames;
  };
  // Played in a child of its own, which a power cut ends as it has played, before anything it opened is closed: the
  // disk holds what its synced writes left.
  const auto killedAfter = [](const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) play();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise";
  };
  // The game's own store, whose log is folded on a thread of its own; each fold waited for, as while the kill tests
  // count the steps, so that the kill falls after it.
  const auto playedByTheGame = [&](const std::function<void(KeyValueStore&)>& play) {
    killedAfter([&] {
      KeyValueStore::beforeWrite = [] {};
      KeyValueStore store(played);
      store.ReserveLog(true);
      play(store);
      raise(SIGKILL);
    });
  };
  // Another program's connection, or an earlier build's, which folds nothing before the kill.
  const auto writtenByAnother = [&](std::vector<std::string> saves) {
    killedAfter([&] {
      Database other(played);
      for (const std::string& save : saves) other.Run("UPDATE entries SET value = ? WHERE key = 'save'", {save});
      raise(SIGKILL);
    });
  };
  // What the kill left of the store: each file beside it that its name begins, by what follows the name, the log's
  // "-wal" among them.
  using Files = std::map<std::string, std::string>;
  const auto asLeft = [&] {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(played.filename().string())) {
        files[name.substr(played.filename().string().size())] = content(entry.path());
      }
    }
    return files;
  };
  const auto putInPlace = [&](const Files& files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(opened.filename().string())) fs::remove(entry.path());
    }
    for (const auto& [suffix, bytes] : files) std::ofstream(opened.string() + suffix, std::ios::binary) << bytes;
  };
  // What SQLite gives of the save, on a copy of the files.
  const auto readBySQLite = [&](const Files& files) {
    putInPlace(files);
    return Database(opened).QueryOne("SELECT value FROM entries WHERE key = 'save'")->Text(0);
  };
  const auto garbage = [](Files files, size_t at, size_t count) {
    files.at("-wal").replace(at, count, std::string(count, '\xAB'));
    return files;
  };
  const auto pageOfFrame = [](size_t frame) { return kLogHeader + frame * kFrame + kFrameHeader; };

  playedByTheGame([](KeyValueStore& store) {
    for (int save = 0; save < 40; ++save) store.Set("save", std::to_string(save));
  });
  const Files unfolded = asLeft();
  ASSERT_LT(framesOfTheRound(unfolded.at("-wal")), kFoldedAt);
  // Only a fold writes the file: the writes go to the log.
  playedByTheGame([&](KeyValueStore& store) {
    for (int save = 40; content(played) == unfolded.at(""); ++save) store.Set("save", std::to_string(save));
  });
  const Files folded = asLeft();
  const std::string latest = readBySQLite(folded);
  ASSERT_EQ(readBySQLite({{"", folded.at("")}}), latest) << "the fold put the whole log into the file";
  writtenByAnother({"after1", "after2"});
  const Files writtenAfter = asLeft();
  ASSERT_EQ(readBySQLite(writtenAfter), "after2");
  // The next start's writes, which its fold may take or not.
  playedByTheGame([](KeyValueStore& store) {
    store.Set("save", "again1");
    store.Set("save", "again2");
    store.Set("save", "again3");
  });
  const Files nextStart = asLeft();
  ASSERT_EQ(readBySQLite(nextStart), "again3");
  // The frame of the log's round whose page holds the text, of the write that gave it.
  const auto frameHolding = [&](const Files& files, std::string_view text) {
    const std::string& log = files.at("-wal");
    for (size_t frame = 0; frame < framesOfTheRound(log); ++frame) {
      if (log.substr(pageOfFrame(frame), kPage).find(text) != std::string::npos) return frame;
    }
    ADD_FAILURE() << "no frame of the round holds " << text;
    return size_t{0};
  };

  struct Case {
    std::string_view name;
    Files files;
    // What the store must give, and whether it must know of writes lost; where nothing is said of them, either the
    // save is given or the loss is known.
    std::string read;
    std::optional<bool> lost;
  };
  const Case cases[] = {
      {"folded at rest, no damage", folded, latest, false},
      {"folded at rest, garbage over an early frame", garbage(folded, pageOfFrame(100), kPage), latest, false},
      {"folded at rest, garbage over the first frame", garbage(folded, pageOfFrame(0), kPage), latest, false},
      {"folded at rest, garbage over a frame's header", garbage(folded, pageOfFrame(200) - kFrameHeader, 8), latest,
       false},
      // SQLite reads the file alone then, which holds the latest save.
      {"folded at rest, garbage over the log's header", garbage(folded, 0, kLogHeader), latest, std::nullopt},
      {"not folded, garbage over an early frame", garbage(unfolded, pageOfFrame(10), kPage), "", true},
      {"written after the fold, garbage over a folded frame", garbage(writtenAfter, pageOfFrame(100), kPage), "after2",
       std::nullopt},
      {"written after the fold, garbage over the first frame past it",
       garbage(writtenAfter, pageOfFrame(frameHolding(writtenAfter, "after1")), kPage), latest, true},
      {"written after the fold, garbage over the log's header", garbage(writtenAfter, 0, kLogHeader), "after2",
       std::nullopt},
      {"the next start's writes, garbage over the round's first frame", garbage(nextStart, pageOfFrame(0), kPage), "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putInPlace(c.files);
    const KeyValueStore reopened(opened);
    if (c.lost) {
      EXPECT_EQ(reopened.LostWrites(), *c.lost);
      if (!c.read.empty()) EXPECT_EQ(reopened.Get("save"), c.read);
    } else {
      EXPECT_TRUE(reopened.Get("save") == c.read || reopened.LostWrites())
          << "gave " << reopened.Get("save").value_or("nothing") << " and knew of no write lost";
    }
  }
}

// The game's fold marks its log as holding nothing only where no later write can hide behind the mark: a write that
// comes between the fold and the mark, by another program or a connection of the game's own, starts the log again with
// a header of its own, which the mark would write zeros over; and a reader that still reads the log's last write as the
// fold ends keeps the next write from starting the log again, so that its frames follow the old ones, behind the mark.
// Each is made here at the moment that a busy machine may put it, the game killed after its next write, and the next
// start must read every write.
TEST_F(DeviceStorage, NoWriteHidesBehindTheMarkOfAFoldWhateverComesBetween) {
  const fs::path folder = tempFolder / "between", written = folder / "store.db", killed = folder / "killed.db";
  const auto content = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Every connection opened from here on tells, as each of its statements begins, what it runs: the fold's own among
  // them, which nothing outside the store reaches.
  static std::function<void(std::string_view)> beginning;
  const auto watch = [](sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(
        connection, SQLITE_TRACE_STMT,
        [](unsigned, void*, void* statement, void*) {
          if (beginning) beginning(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
          return 0;
        },
        nullptr);
    return SQLITE_OK;
  };
  using Entry = void (*)();
  static const Entry kWatch = reinterpret_cast<Entry>(+watch);
  ASSERT_EQ(sqlite3_auto_extension(kWatch), SQLITE_OK);
  // However the test ends, the connections of the tests after it are no longer watched, nor told to what it left.
  const std::unique_ptr<const Entry, void (*)(const Entry*)> unwatch(&kWatch, [](const Entry* entry) {
    beginning = nullptr;
    sqlite3_cancel_auto_extension(*entry);
  });
  std::optional<Database> other;
  struct Case {
    std::string_view name;
    // The statement of the fold at which the other program comes in, and what it does there.
    std::string_view at;
    std::function<void()> comeIn;
  };
  const Case cases[] = {
      {"another program's write as the fold takes the writers' lock for its mark", "BEGIN IMMEDIATE",
       [&] { Database(written).Run("UPDATE entries SET value = 'between' WHERE key = 'save'"); }},
      {"another program reading the log's last write as the fold begins, and still as the next write comes",
       "PRAGMA data_version",
       [&] {
         other.emplace(written);
         other->RunScript("BEGIN");
         other->QueryOne("SELECT value FROM entries WHERE key = 'save'");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    bool cameIn = false;
    {
      ASSERT_TRUE(KeyValueStore(written).Set("save", "0"));
      KeyValueStore store(written);
      store.ReserveLog(true);
      // Counted, as the kill tests count, so that each write waits for the fold that it asks for.
      KeyValueStore::beforeWrite = [] {};
      beginning = [&](std::string_view sql) {
        if (sql == c.at && !std::exchange(cameIn, true)) c.comeIn();
      };
      const std::string before = content(written);
      for (int save = 1; content(written) == before && save < 1000; ++save) {
        ASSERT_TRUE(store.Set("save", std::to_string(save)));
      }
      beginning = nullptr;
      ASSERT_TRUE(cameIn) << "the fold never ran that statement";
      ASSERT_TRUE(store.Set("later", "written after the fold"));
      // As a kill leaves them.
      for (const char* suffix : {"", "-wal"}) fs::copy_file(written.string() + suffix, killed.string() + suffix);
      other.reset();
      KeyValueStore::beforeWrite = nullptr;
    }
    const KeyValueStore reopened(killed);
    EXPECT_EQ(reopened.Get("later"), "written after the fold");
    if (c.at == "BEGIN IMMEDIATE") EXPECT_EQ(reopened.Get("save"), "between");
    EXPECT_FALSE(reopened.Rebuilt());
  }
  fs::remove_all(folder);
}

// A write changes a row only by writing the page that holds it, so the writes that damage to a log hid, where every
// page that they wrote is known, left a row on none of those pages as the file still gives it, as writes of other
// keys do between two saves. Not where a page of theirs past the damage does not read as it was written, nor where
// the page at the damage, whose content is lost, is the row's own, or follows in the same write the row's own, which
// the write left for a page that the damage took, nor where one of them deleted the row, with the others beside it,
// which writes its page as it frees it.
TEST_F(DeviceStorage, TheWritesThatALogHidLeaveTheRowsOnThePagesThatNoneOfThemWrote) {
  constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24, kFrame = kFrameHeader + kPage;
  constexpr int kRows = 40;
  const fs::path folder = tempFolder / "logs", written = folder / "store.db", opened = folder / "opened.db";
  const std::string row(300, 'r');
  struct Log {
    std::string file, log;
    // Where each write's frames begin, and the frame past its last.
    std::vector<size_t> writes;
  };
  // The rows written and folded into the file, then the writes that the log holds, as a kill leaves them.
  const auto logOf = [&](bool saveFirst, const std::function<void(KeyValueStore&)>& writes) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
      KeyValueStore store(written);
      if (saveFirst) EXPECT_TRUE(store.Set("save", "1"));
      for (int index = 0; index < kRows; ++index) EXPECT_TRUE(store.Set(fmt::format("row-{}", index), row));
      if (!saveFirst) EXPECT_TRUE(store.Set("save", "1"));
    }
    Log made;
    KeyValueStore store(written);
    writes(store);
    std::ifstream fileIn(written, std::ios::binary), logIn(written.string() + "-wal", std::ios::binary);
    made.file.assign(std::istreambuf_iterator<char>(fileIn), {});
    made.log.assign(std::istreambuf_iterator<char>(logIn), {});
    made.writes.push_back(kLogHeader);
    for (const size_t end : FramesThatEndAWrite(made.log)) made.writes.push_back(end + kFrame);
    return made;
  };
  const auto tokens = [](KeyValueStore& store) {
    for (const char* token : {"first", "second"}) EXPECT_TRUE(store.Set("token", token));
  };
  const auto tokensThenTheRowsDeleted = [&](KeyValueStore& store) {
    tokens(store);
    std::vector<std::string> rows{"save"};
    for (int index = 0; index < kRows; ++index) rows.push_back(fmt::format("row-{}", index));
    EXPECT_TRUE(store.SetAll({}, rows));
  };
  const auto saveThenARowDeleted = [&](KeyValueStore& store) {
    EXPECT_TRUE(store.Set("save", "2"));
    EXPECT_TRUE(store.Erase(fmt::format("row-{}", kRows / 2)));
  };
  // A write of a row beside the save, on its page, and of one on the table's last page, then one of that last row
  // alone.
  const auto besideTheSaveAndOnTheLastPage = [&](KeyValueStore& store) {
    const std::string other(300, 'o');
    EXPECT_TRUE(store.SetAll({{"row-0", other}, {fmt::format("row-{}", kRows - 1), other}}));
    EXPECT_TRUE(store.Set(fmt::format("row-{}", kRows - 1), row));
  };
  const Log ofTokens = logOf(true, tokens), ofDeleted = logOf(true, tokensThenTheRowsDeleted),
            ofTheLastSave = logOf(false, saveThenARowDeleted), ofTheFirstSave = logOf(true, saveThenARowDeleted),
            besideTheSave = logOf(true, besideTheSaveAndOnTheLastPage);
  for (const Log* log : {&ofTokens, &ofDeleted, &ofTheLastSave, &ofTheFirstSave, &besideTheSave}) {
    ASSERT_GE(log->writes.size(), 3u);
  }
  // The save's page is written before the last page of that write, which the damage then stops at.
  const size_t lastOfTheWrite = besideTheSave.writes[1] - kFrame;
  ASSERT_NE(besideTheSave.log.substr(besideTheSave.writes[0], lastOfTheWrite - besideTheSave.writes[0]).find("save1"),
            std::string::npos);
  ASSERT_GE(ofTokens.writes[1] - ofTokens.writes[0], 2 * kFrame) << "a token's write takes two pages";
  // The frame of the save's write that holds the page where its row lies now, the last of the write's: where the row
  // was the table's last, the page where it lay, and else a page after the one where it lay, which the write holds too.
  const auto savesPage = [](const Log& made) {
    std::optional<size_t> frame;
    for (size_t at = made.writes[0]; at < made.writes[1]; at += kFrame) {
      if (std::string_view(made.log).substr(at + kFrameHeader, kPage).find("save2") != std::string_view::npos) {
        frame = at;
      }
    }
    EXPECT_EQ(frame, made.writes[1] - kFrame);
    return frame.value_or(made.writes[0]);
  };
  const auto garbage = [](const Log& made, std::initializer_list<size_t> frames) {
    std::string log = made.log;
    for (const size_t at : frames) log.replace(at + kFrameHeader, kPage, kPage, '\xAB');
    return log;
  };
  // A bit flipped in the number that a frame's header gives its page, which the frame's checksum covers as it covers
  // the page: the page reads as written, and the number names another.
  const auto renumbered = [](const Log& made, size_t frame) {
    std::string log = made.log;
    log[frame + 3] = static_cast<char>(log[frame + 3] ^ 0x02);
    return log;
  };
  struct Case {
    std::string_view name;
    const Log& made;
    std::string log;
    // What the lost writes are known to have left the save, or gave it.
    std::optional<std::string> lastLost;
  };
  const Case cases[] = {
      {"garbage over the first page of a token's write", ofTokens, garbage(ofTokens, {ofTokens.writes[0]}), "1"},
      {"garbage over the first two pages of a token's write", ofTokens,
       garbage(ofTokens, {ofTokens.writes[0], ofTokens.writes[0] + kFrame}), std::nullopt},
      {"garbage over the first page of a token's write, the save and the other rows deleted after", ofDeleted,
       garbage(ofDeleted, {ofDeleted.writes[0]}), std::nullopt},
      {"garbage over the save's page of its write, a row of another page deleted after", ofTheLastSave,
       garbage(ofTheLastSave, {savesPage(ofTheLastSave)}), std::nullopt},
      {"garbage over the last page of the save's write, which follows the page of its row, a row of another page "
       "deleted after",
       ofTheFirstSave, garbage(ofTheFirstSave, {savesPage(ofTheFirstSave)}), std::nullopt},
      {"the number of the save's page flipped in its frame, a row of another page deleted after", ofTheLastSave,
       renumbered(ofTheLastSave, savesPage(ofTheLastSave)), std::nullopt},
      {"the number of a token's first page flipped in its frame", ofTokens, renumbered(ofTokens, ofTokens.writes[0]),
       "1"},
      // The frames before the damage of the write that it stopped were read whole, and that write never ended: they
      // are lost with it, and tell that it left the save as it was on the page that it wrote.
      {"garbage over the last page of a write of a row beside the save and of one on the last page", besideTheSave,
       garbage(besideTheSave, {lastOfTheWrite}), "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutBackTheStore(opened, c.made.file, c.log);
    const KeyValueStore reopened(opened);
    EXPECT_EQ(reopened.Get("save"), "1");
    EXPECT_TRUE(reopened.LostWrites());
    EXPECT_EQ(KeyValueStore::Find(reopened.ValuesOfTheLostWrites(), "save"), c.lastLost);
  }
}

// A wipe that empties the store removes the files kept beside the two stores once the copy's writer has made the
// wipe's writes, since each may find the copy damaged and keep it aside. The wipe's scrub of the copy is the last of
// them, read through in the same way: a copy found damaged there, as by a disk that fails while the wipe runs, is kept
// aside with its log, which holds the save as it was last written, and goes with the rest.
TEST_F(DeviceStorage, ACopyFoundDamagedByTheWipesScrubGoesWithTheRest) {
  constexpr size_t kPage = 4096, kLogHeader = 32, kFrameHeader = 24;
  const fs::path folder = SavedGameFolder(), copy = Preferences::CopyFile(folder / "preferences.db");
  Platform::Boot({folder});
  ASSERT_TRUE(Preferences::SetAll({{"save", DeletedSave()}}));
  Preferences::KeepCopy({{"save", DeletedSave()}});
  Preferences::WaitForCopy();
  // The table's first page as the copy's log holds it last, after the wipe's write, garbled as a failing disk does.
  int steps = 0;
  bool garbled = false;
  KeyValueStore::beforeWrite = [&] {
    // The wipe's steps: the store's write, the copy's write, the store's scrub, the copy's scrub.
    if (steps++ != 2) return;
    const std::string logFile = copy.string() + "-wal";
    std::string log;
    {
      std::ifstream in(logFile, std::ios::binary);
      log.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<size_t> last;
    for (size_t at = kLogHeader;
         log.size() >= kLogHeader && at + kFrameHeader + kPage <= log.size() && log.compare(at + 8, 8, log, 16, 8) == 0;
         at += kFrameHeader + kPage) {
      if (log.compare(at, 4, std::string("\0\0\0\2", 4)) == 0) last = at;
    }
    if (!last) return;
    log.replace(*last + kFrameHeader, kPage, std::string(kPage, '\xAB'));
    std::fstream(logFile, std::ios::in | std::ios::out | std::ios::binary) << log << std::flush;
    garbled = true;
  };
  EXPECT_TRUE(Preferences::DeleteAll());
  KeyValueStore::beforeWrite = nullptr;
  ASSERT_TRUE(garbled) << "the copy's log held the wipe's write";
  Platform::Shutdown();
  Platform::Boot({folder});
  EXPECT_FALSE(Preferences::HasKey("save"));
  EXPECT_FALSE(Preferences::CopyOf("save").has_value());
  Platform::Shutdown();
  EXPECT_THAT(HoldingTheSave(folder), testing::IsEmpty()) << "after the wipe and the start after it";
  Restart();
}

// Makes a file, while it lasts, one that takes no removal, rename or write, as a file that the system or another
// program keeps, in a folder that takes all of them: immutable, where the process may make it so.
class UnremovableFile {
 public:
  // Whether `file` could be made so.
  bool Make(const fs::path& file) {
    if (!file_.empty() || !SetImmutable(file, true)) return false;
    file_ = file;
    return true;
  }
  ~UnremovableFile() { Release(); }
  void Release() {
    if (!file_.empty()) SetImmutable(std::exchange(file_, {}), false);
  }

 private:
  static bool SetImmutable(const fs::path& file, bool immutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool set = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return set;
  }
  fs::path file_;
};

// A wipe, by emptying the store or by renaming it while another program holds it, of a save that the device once found
// damaged, where one file that holds the save takes no removal, in a folder that takes every other: the copy's deleted
// file, renamed by this wipe or left beside the store by one that stopped before its moment, or a file kept aside from
// the damage. The wipe is not done while that file holds the save: each start meanwhile reads nothing of it, no store
// stands beside the copy's deleted file where a start would take it for a deletion stopped before its moment and put
// it back, and the first start that can remove the file finishes the wipe, after which no file of the folder holds
// the save.
TEST_F(DeviceStorage, AWipeIsNotDoneWhileOneFileThatHoldsTheSaveCannotBeRemoved) {
  const struct {
    const char* name;
    Hinder hinder;
    const char* unremovable;
    bool setAsideBefore = false;
  } wipes[] = {
      {"renaming the store, the copy's deleted file", HoldTheStore, "preferences.copy.db.deleted"},
      {"renaming the store, a file kept aside", HoldTheStore, "preferences.db.damaged"},
      {"emptying the store, a file kept aside", NothingInTheWay, "preferences.db.damaged"},
      {"emptying the store, the copy's deleted file of a deletion stopped before its moment", NothingInTheWay,
       "preferences.copy.db.deleted", true},
  };
  for (const auto& [name, hinder, unremovableName, setAsideBefore] : wipes) {
    SCOPED_TRACE(name);
    const fs::path folder = DamagedOnceFolder(), store = folder / "preferences.db",
                   unremovableFile = folder / unremovableName;
    const fs::path copyDeleted = Preferences::CopyFile(store).string() + ".deleted";
    if (setAsideBefore) fs::rename(Preferences::CopyFile(store), copyDeleted);
    UnremovableFile unremovable;
    if (fs::exists(unremovableFile) && !unremovable.Make(unremovableFile)) {
      GTEST_SKIP() << "this machine lets no file be made unremovable";
    }
    Platform::Boot({folder});
    {
      const auto release = hinder(store);
      // As soon as it stands there.
      KeyValueStore::beforeWrite = [&] {
        if (fs::exists(unremovableFile)) unremovable.Make(unremovableFile);
      };
      EXPECT_TRUE(Preferences::DeleteAll());
      KeyValueStore::beforeWrite = nullptr;
    }
    EXPECT_FALSE(Preferences::HasKey("save"));
    EXPECT_FALSE(Preferences::CopyOf("save").has_value());
    Platform::Shutdown();
    ASSERT_THAT(HoldingTheSave(folder), testing::Contains(unremovableName)) << "the file that takes no removal";

    for (const bool removable : {false, true}) {
      SCOPED_TRACE(removable ? "at the start that can remove it" : "at a start that cannot");
      if (removable) unremovable.Release();
      Platform::Boot({folder});
      EXPECT_FALSE(Preferences::HasKey("save"));
      EXPECT_FALSE(Preferences::CopyOf("save").has_value());
      Platform::Shutdown();
      if (!setAsideBefore && fs::exists(copyDeleted)) {
        EXPECT_FALSE(fs::exists(store)) << "a store beside the copy's deleted file of this wipe";
      }
    }
    EXPECT_THAT(HoldingTheSave(folder), testing::IsEmpty());
  }
  Restart();
}

// The reads that the disk fails for `file`, as a network drive's does once its handle on the file is gone: each
// descriptor that this process holds on the file is made to name its folder, whose reads the system refuses.
std::function<void()> FailTheReads(const fs::path& file) {
  const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code gone;
    if (fs::read_symlink(entry.path(), gone) == fs::absolute(file)) dup2(folder, std::stoi(entry.path().filename()));
  }
  close(folder);
  return [] {};
}

// A file read through under the running game, as the copy's writer reads its own after each write: one whose reads the
// disk fails cannot be trusted to hold what was written, and is written anew from what the store holds, the failing one
// kept aside, so that the next start reads all that was written; a sound one is left as it is.
TEST_F(DeviceStorage, AFileWhoseReadsTheDiskFailsIsWrittenAnewFromWhatTheStoreHolds) {
  const struct {
    const char* name;
    Hinder hinder;
    bool writtenAnew;
  } reads[] = {{"nothing in the way", NothingInTheWay, false}, {"reads that the disk fails", FailTheReads, true}};
  Platform::Shutdown();
  const fs::path store = fs::absolute(tempFolder / "store.db");
  KeyValueStore::Entries written;
  for (int number = 0; number < 15; ++number) {
    written.emplace_back(fmt::format("key{}", number), std::string(1500, static_cast<char>('a' + number)));
  }
  for (const auto& [name, hinder, writtenAnew] : reads) {
    SCOPED_TRACE(name);
    for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
    ASSERT_TRUE(KeyValueStore(store).SetAll(written));
    {
      // Its writes folded into the file, where the reads go.
      KeyValueStore read(store);
      const auto release = hinder(store);
      read.MakeAnewIfDamaged();
    }
    EXPECT_EQ(fs::exists(store.string() + ".damaged"), writtenAnew);
    const KeyValueStore reopened(store);
    EXPECT_FALSE(reopened.Rebuilt());
    EXPECT_EQ(reopened.All(), KeyValueStore::Values(written.begin(), written.end()));
  }
}

// Another program's hold on the store's file, as a backup's or a sync's, while the file is checked. Its reader or its
// writer keeps no check from running, since the log lets a reader past both, so the check finds the file as it is,
// damaged or sound, and never waits for the hold to be let go. A hold of the whole file, as a connection in exclusive
// locking mode takes once it writes, would keep the check from running; but it cannot be taken while the checking
// connection has the file open, as the store's connections always have.
TEST_F(DeviceStorage, AFileThatAnotherProgramHoldsIsCheckedAsItIs) {
  constexpr int kPage = 4096;
  const auto readTheStore = [](const fs::path& store) -> std::function<void()> {
    auto other = std::make_shared<Database>(store);
    other->RunScript("BEGIN; SELECT count(*) FROM entries");
    return [other] {};
  };
  const struct {
    const char* name;
    Hinder hinder;
  } holds[] = {{"nothing in the way", NothingInTheWay},
               {"another program's reader", readTheStore},
               {"another program's writer", HoldTheStore}};
  Platform::Shutdown();
  const fs::path store = tempFolder / "store.db";
  for (const bool damaged : {false, true}) {
    for (const auto& [name, hinder] : holds) {
      SCOPED_TRACE(fmt::format("{}, the file {}", name, damaged ? "damaged" : "sound"));
      for (const auto& entry : fs::directory_iterator(tempFolder)) fs::remove_all(entry.path());
      ASSERT_TRUE(KeyValueStore(store).SetAll({{"note", "kept"}, {"save", std::string(40 * kPage, 's')}}));
      if (damaged) {
        // Over the save's overflow pages, which neither hold reads.
        std::fstream(store, std::ios::in | std::ios::out | std::ios::binary).seekp(20 * kPage)
            << std::string(kPage, '\xAB');
      }
      Database checked(store);
      const auto release = hinder(store);
      EXPECT_EQ(checked.Sound(), std::optional(!damaged));
    }
  }
  Database checked(store);
  ASSERT_TRUE(checked.Sound().has_value());
  Database other(store);
  EXPECT_THROW(other.RunScript("PRAGMA locking_mode = EXCLUSIVE; INSERT INTO entries VALUES ('theirs', 'x')"),
               DatabaseError)
      << "a hold of the whole file while it is open for the check";
}

// The reads of this process's files so far, as the system counts them.
int64_t ReadsMade() {
  std::ifstream in("/proc/self/io");
  std::string name;
  int64_t count = 0;
  while (in >> name >> count) {
    if (name == "syscr:") return count;
  }
  return 0;
}

// The store's file is read through on a thread of its own after each write that changes anything, and when the
// autosave asks, which may have nothing to write; a write that changes nothing, which a setting or a save may ask for
// each frame, reads nothing of the file, nor does asking whether that read found damage. The read asked for finds
// damage where no write reaches, and the next write asked for mends it.
TEST_F(DeviceStorage, AWriteThatChangesNothingReadsNothingOfTheFile) {
  constexpr int kPage = 4096;
  Platform::Shutdown();
  const fs::path store = tempFolder / "values.db";
  KeyValueStore::Entries written;
  for (int number = 0; number < 15; ++number) {
    written.emplace_back(fmt::format("key{}", number),
                         std::string(number == 7 ? 60 * kPage : 1500, static_cast<char>('a' + number)));
  }
  ASSERT_TRUE(KeyValueStore(store).SetAll(written));
  const size_t pages = fs::file_size(store) / kPage;
  ASSERT_GT(pages, 60u);
  {
    KeyValueStore reading(store);
    reading.ReserveLog(true);
    // Over the long value's overflow pages, which no write below reaches.
    std::fstream(store, std::ios::in | std::ios::out | std::ios::binary)
            .seekp(static_cast<std::streamoff>(pages / 2 * kPage))
        << std::string(kPage, '\xAB') << std::flush;
    const int64_t before = ReadsMade();
    for (int write = 0; write < 500; ++write) {
      ASSERT_TRUE(reading.SetAll(written));
      ASSERT_TRUE(reading.Set(written[write % written.size()].first, written[write % written.size()].second));
    }
    EXPECT_LT(ReadsMade() - before, 10) << "of " << pages << " pages";
    EXPECT_FALSE(fs::exists(store.string() + ".damaged"));

    EXPECT_TRUE(reading.ReadThrough(true)) << "the read asked for finds the damage";
    EXPECT_TRUE(reading.SetAll(written));
    EXPECT_TRUE(fs::exists(store.string() + ".damaged")) << "the next write asked for mends it";
  }
  const KeyValueStore reopened(store);
  EXPECT_FALSE(reopened.Rebuilt());
  EXPECT_EQ(reopened.All(), KeyValueStore::Values(written.begin(), written.end()));
}

TEST_F(DeviceStorage, TheDeviceKeepsItsIdAndSignInWhileTheAccountSpansDataFolders) {
  EXPECT_FALSE(GamesService::SignIn(true));
  Network::SetAvailable(false);
  EXPECT_FALSE(GamesService::SignIn(false));
  Network::SetAvailable(true);
  EXPECT_TRUE(GamesService::SignIn(false));
  const std::string device = Device::UniqueIdentifier(), player = GamesService::PlayerId();

  Preferences::DeleteAll();
  Restart();
  EXPECT_TRUE(GamesService::IsSignedIn());
  EXPECT_EQ(Device::UniqueIdentifier(), device);

  Platform::Boot({tempFolder / "second"});
  EXPECT_FALSE(GamesService::IsSignedIn());
  EXPECT_NE(Device::UniqueIdentifier(), device);
  EXPECT_EQ(GamesService::PlayerId(), player);
}

}  // namespace

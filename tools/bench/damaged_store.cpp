// The time to open the preferences of a long game, whose every write took a new row id, once one of its pages broke,
// beside the time to open the same file sound.
#include <fstream>
#include <sstream>

#include "bench/measures.h"
#include "bench/measuring.h"
#include "platform/storage/database.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPage = 4096;
constexpr int kSamples = 15;
// A long game's save, its notes and the rest of what the store holds, as many values and about as long.
constexpr int kValues = 24;
constexpr int kSaveBytes = 80'000;
// Some thirty writes a level: the ids of a player far along, at the store's most.
constexpr int64_t kRowIdsTaken = 1'000'000;

std::string ContentOf(const fs::path& file) {
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  return read.str();
}

// A store whose rows took their ids over a long game, spread up to the most, as a file that SQLite has folded whole.
std::string LongGamesStore(const fs::path& folder) {
  const fs::path file = folder / "long.db";
  {
    KeyValueStore store(file);
    for (int number = 0; number < kValues; ++number) {
      store.Set(fmt::format("key{:02}", number), std::string(number == 0 ? kSaveBytes : 400, 'a' + number % 26));
    }
  }
  {
    Database spread(file);
    for (int number = 1; number < kValues; ++number) {
      spread.Run("UPDATE entries SET rowid = ? WHERE key = ?",
                 {kRowIdsTaken * number / (kValues - 1), fmt::format("key{:02}", number)});
    }
  }
  return ContentOf(file);
}

// One overflow page of the save broken, which a read of the save meets, and which stops SQLite's walk of the rows.
std::string WithABrokenOverflowPage(std::string content) {
  for (size_t at = 0; at + kPage <= content.size(); at += kPage) {
    if (content.compare(at + 4, kPage - 4, std::string(kPage - 4, 'a')) == 0) {
      std::fill_n(content.begin() + static_cast<std::ptrdiff_t>(at), kPage, '\xAB');
      return content;
    }
  }
  throw std::runtime_error("the save of the long game has no overflow page");
}

double OpeningMs(const fs::path& folder, const std::string& content) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  const fs::path file = folder / "preferences.db";
  std::ofstream(file, std::ios::binary) << content;
  const double start = WallMs();
  const KeyValueStore opened(file);
  const double ms = WallMs() - start;
  if (opened.All().size() < kValues - 1) throw std::runtime_error("the damaged store lost its sound rows");
  return ms;
}

}  // namespace

// Samples of the two in turns, so that a busy moment of the machine weighs on both alike.
void MeasureDamagedStore() {
  const TemporaryFolder made, opened;
  const std::string sound = LongGamesStore(made.Path()), damaged = WithABrokenOverflowPage(sound);
  Series soundMs, damagedMs;
  for (int sample = 0; sample < kSamples; ++sample) {
    soundMs.Add(OpeningMs(opened.Path(), sound));
    damagedMs.Add(OpeningMs(opened.Path(), damaged));
  }
  Report("store_open_ms", soundMs);
  Report("damaged_store_open_ms", damagedMs);
}

#include "platform/storage/key_value_store.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <set>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "platform/storage/file_format.h"
#include "platform/storage/table_pages.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr std::string_view kUpsert = "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)";
constexpr std::string_view kDelete = "DELETE FROM entries WHERE key = ?";
// SQLite's own, which the store never changes.
constexpr size_t kPageSize = 4096;
// The table's first page, as in every store made by the same schema: the first page after the file's own.
constexpr uint32_t kTableRoot = 2;

const ResetHook kReset([] { KeyValueStore::beforeWrite = nullptr; });

// In one read of its length: every opening reads the log, which a long game leaves some megabytes long, and a read
// character by character took a tenth of the start.
std::string ContentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string content(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(in.gcount()));
  return content;
}

}  // namespace

KeyValueStore::KeyValueStore(const fs::path& file) : file_(file) {
  NoteTheWritesThatTheLogLost();
  try {
    Open(file);
    ReadAll();
  } catch (const DamagedDatabaseError&) {
    Recover(file);
    Rebuild(file);
  }
}

KeyValueStore::~KeyValueStore() {
  if (database_ && InItsPlace() && ReadThrough(true)) Mend();
}

bool KeyValueStore::ReadThrough(bool untilRead) {
  if (!database_) return false;
  database_->ReadThrough();
  // While the kill tests count the steps, the read is waited for, as a fold is, so that what it finds is mended at the
  // same step in every run.
  return database_->FoundDamaged(untilRead || (countsAsStep && beforeWrite));
}

void KeyValueStore::MakeAnewIfDamaged() {
  if (database_ && InItsPlace() && database_->Sound() == false) Mend();
}

// A file moved away from under the store, as by a deletion that renamed it, is not made anew on its own: what it held
// was deleted.
bool KeyValueStore::InItsPlace() const {
  std::error_code unknown;
  return !file_.empty() && fs::exists(file_, unknown);
}

void KeyValueStore::Open(const fs::path& file) {
  database_.emplace(file);
  database_->RunScript(kSchema);
}

// Row by row, so that one damaged value does not cost the others.
void KeyValueStore::ReadAll() {
  std::exception_ptr damage;
  for (const Database::Row& key : database_->Query("SELECT key FROM entries")) {
    try {
      const auto value = database_->QueryOne("SELECT value FROM entries WHERE key = ?", {key.Text(0)});
      if (value) values_[key.Text(0)] = value->Text(0);
    } catch (const DamagedDatabaseError&) {
      damage = std::current_exception();
    }
  }
  if (damage) std::rethrow_exception(damage);

  // Damage that reading does not meet would otherwise fail every later write.
  const auto verdict = database_->QueryOne("PRAGMA quick_check(1)");
  if (verdict && verdict->Text(0) != "ok") throw DamagedDatabaseError(verdict->Text(0));

  // Damage to the log makes SQLite read the file as of the writes before it, with no error: the later ones are lost,
  // and the file is as damaged as one that lost a page.
  if (lostWrites_) throw DamagedDatabaseError("its log is damaged, and the writes past the damage are lost");
}

// Damage to the log hides the writes past it from SQLite. Looked at before SQLite opens the file, and so before any
// write, which would take the log's place, and before any read, which may fail on what the damage left: after a fold,
// which brings the file up to the log's last write but leaves its frames until the next write, the frames before the
// damage give some pages as they were before, beside the file's later ones, and SQLite may find the table broken
// there. The writes lost must be known all the same, or the save that the file then gives is taken for the last.
void KeyValueStore::NoteTheWritesThatTheLogLost() {
  if (file_.empty()) return;
  const std::string log = ContentOf(file_.string() + "-wal");
  stoppedAtTheEndOfAWrite_ = TablePages::StopsAtTheLastFrameOfAWrite(log, kPageSize);
  if (!TablePages::LostWrites(log, kPageSize)) return;
  lostWrites_ = true;
  lostValues_ = TablePages::ValuesOfTheLostWrites(ContentOf(file_), log, kTableRoot, kPageSize);
}

// What the key's index no longer finds, the table may still hold. A file cut short still holds the rows on the pages
// that are left, which SQLite reads once it is told to trust the file's length over its header's count of pages, and
// the beginnings of the values whose ends the cut took. A file whose header is broken is read past it.
void KeyValueStore::Recover(const fs::path& file) {
  // The latest writes may be in the log alone, which SQLite folds back into the file only now and then.
  const std::string content = file.empty() ? std::string() : ContentOf(file);
  const std::string log = file.empty() ? std::string() : ContentOf(file.string() + "-wal");
  const std::string pages = TablePages::WithLog(content, log, kPageSize);
  if (database_) {
    try {
      database_->RunScript("PRAGMA writable_schema = ON");
    } catch (const DatabaseError&) {
    }
    ReadRowsOf(*database_, pages);
  }
  if (file.empty()) return;
  if (values_.empty()) RecoverPastTheFirstPage(file, pages);
  for (auto& [key, beginning] : TablePages::ValuesCutShort(content, log, kTableRoot, kPageSize)) {
    if (!values_.contains(key)) cutShort_.try_emplace(key, std::move(beginning));
  }
}

// The first page holds the file's header and the table's schema, and garbage there hides every row. The table has
// always had the same schema and the same first pages, as the store made it, so a copy of the file with the first page
// of a new store in its place reads the rows on the other pages as SQLite wrote them.
void KeyValueStore::RecoverPastTheFirstPage(const fs::path& file, std::string_view content) {
  const fs::path blank = file.string() + ".blank", reread = file.string() + ".reread";
  const auto clear = [&] {
    std::error_code ignored;
    for (const fs::path& path : {blank, reread}) {
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix, ignored);
    }
  };
  clear();
  try {
    {
      Database(blank).RunScript(kSchema);
    }
    std::ifstream blankIn(blank, std::ios::binary);
    std::string first(kPageSize, '\0');
    if (!blankIn.read(first.data(), kPageSize) || content.size() < 2 * kPageSize) return clear();
    // SQLite counts the pages from the file's length when the header's count is not valid for its counter of changes.
    first[FileFormat::kCountValidFor + 3] = static_cast<char>(first[FileFormat::kChangeCounter + 3] + 1);
    const std::string rereadPages = first + std::string(content.substr(kPageSize));
    std::ofstream(reread, std::ios::binary) << rereadPages;
    ReadRowsOf(Database(reread), rereadPages);
  } catch (const DatabaseError&) {
  }
  clear();
}

// First in the table's own order, and past a damaged page of it, row by row: the ids of the rows left are read from
// the table's pages, `pages` as SQLite reads them, so that a long game, whose every write took a new id, costs no more
// than a short one.
void KeyValueStore::ReadRowsOf(Database& database, std::string_view pages) {
  int64_t last = 0;
  const auto keep = [&](const Database::Row& row) {
    last = row.Int64(0);
    values_.try_emplace(row.Text(1), row.Text(2));
  };
  try {
    database.ForEach("SELECT rowid, key, value FROM entries NOT INDEXED ORDER BY rowid", {}, keep);
    return;
  } catch (const DatabaseError&) {
  }
  const int64_t readInOrder = last;
  std::vector<int64_t> rowids = TablePages::RowIds(pages, kTableRoot, kPageSize);
  std::ranges::sort(rowids);
  for (const int64_t rowid : rowids) {
    if (rowid <= readInOrder) continue;
    try {
      database.ForEach("SELECT rowid, key, value FROM entries NOT INDEXED WHERE rowid = ?", {rowid}, keep);
    } catch (const DatabaseError&) {
    }
  }
}

void KeyValueStore::Rebuild(const fs::path& file) {
  rebuilt_ = true;
  database_.reset();
  const fs::path aside = Database::KeepAside(file);
  Log::Warning("{} is damaged and was kept as {}; {} values were recovered{}", file.filename().string(),
               aside.filename().string(), values_.size(),
               cutShort_.empty() ? "" : fmt::format(", and the beginnings of {} cut short", cutShort_.size()));
  Open(file);
  WriteValues();
}

// Into a file just made: all of what the store holds, in one write.
void KeyValueStore::WriteValues() {
  database_->Transaction([this] {
    for (const auto& [key, value] : values_) database_->Run(kUpsert, {key, value});
  });
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const { return KeyValueStore::Find(values_, key); }

std::optional<std::string> KeyValueStore::CutShort(std::string_view key) const {
  return KeyValueStore::Find(cutShort_, key);
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
  if (countsAsStep && beforeWrite) beforeWrite();
  MendFoundDamage();
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return true;
  if (!Write(kUpsert, {key, value})) return false;
  values_[std::string(key)] = value;
  return true;
}

// The keys gone and the values changed, in one transaction: whole or not at all.
template <typename Gone, typename Changed>
bool KeyValueStore::WriteInOne(const Gone& gone, const Changed& changed) {
  return Attempt([&] {
    database_->Transaction([&] {
      for (const std::string_view key : gone) database_->Run(kDelete, {key});
      for (const auto* entry : changed) database_->Run(kUpsert, {entry->first, entry->second});
    });
  });
}

// Only the values that changed are written: the others are on disk as they stand, since the table holds only what a
// write made durable. The save rewrites its whole record often, beside notes that seldom change.
bool KeyValueStore::SetAll(const Entries& entries, const std::vector<std::string>& erased) {
  if (countsAsStep && beforeWrite) beforeWrite();
  MendFoundDamage();
  // The last value of a key named twice is the one that stands, as it would be written last.
  std::vector<const std::pair<std::string, std::string>*> changed;
  std::set<std::string_view> named;
  for (const auto& entry : std::views::reverse(entries)) {
    if (!named.insert(entry.first).second) continue;
    if (const auto found = values_.find(entry.first); found == values_.end() || found->second != entry.second) {
      changed.push_back(&entry);
    }
  }
  std::set<std::string_view> gone;
  for (const std::string& key : erased) {
    if (!named.contains(key) && values_.contains(key)) gone.insert(key);
  }
  const auto forgetBeginnings = [&] {
    for (const std::string& key : erased) {
      if (!named.contains(key)) cutShort_.erase(key);
    }
  };
  if (changed.empty() && gone.empty()) {
    forgetBeginnings();
    return true;
  }
  const bool written = WriteInOne(gone, changed);
  if (written) {
    forgetBeginnings();
    for (const std::string_view key : gone) values_.erase(values_.find(key));
    for (const auto* entry : changed) values_[entry->first] = entry->second;
  }
  return written;
}

bool KeyValueStore::Erase(std::string_view key) {
  if (countsAsStep && beforeWrite) beforeWrite();
  MendFoundDamage();
  if (values_.contains(key) && !Write(kDelete, {key})) return false;
  cutShort_.erase(std::string(key));
  values_.erase(std::string(key));
  return true;
}

bool KeyValueStore::Replace(const Values& wanted) {
  if (countsAsStep && beforeWrite) beforeWrite();
  MendFoundDamage();
  std::vector<const Values::value_type*> changed;
  for (const auto& entry : wanted) {
    if (const auto found = values_.find(entry.first); found == values_.end() || found->second != entry.second) {
      changed.push_back(&entry);
    }
  }
  std::vector<std::string_view> gone;
  for (const auto& [key, value] : values_) {
    if (!wanted.contains(key)) gone.push_back(key);
  }
  if (changed.empty() && gone.empty()) {
    std::erase_if(cutShort_, [&](const auto& entry) { return !wanted.contains(entry.first); });
    return true;
  }
  const bool written = WriteInOne(gone, changed);
  if (written) {
    values_ = wanted;
    std::erase_if(cutShort_, [&](const auto& entry) { return !wanted.contains(entry.first); });
  }
  return written;
}

bool KeyValueStore::Writable() {
  if (!database_) return false;
  constexpr std::string_view kTried = "store.writable";
  try {
    database_->Transaction([&] {
      database_->Run(kUpsert, {kTried, ""});
      database_->Run(kDelete, {kTried});
    });
  } catch (const DatabaseError&) {
    return false;
  }
  return true;
}

bool KeyValueStore::Scrub() {
  if (countsAsStep && beforeWrite) beforeWrite();
  if (!database_) return file_.empty();
  try {
    database_->RunScript("VACUUM");
    // A log that another connection still reads is not emptied: the busy column says so.
    if (database_->QueryOne("PRAGMA wal_checkpoint(TRUNCATE)")->Int(0) != 0) return false;
  } catch (const DatabaseError& error) {
    lastError_ = error.what();
    return false;
  }
  if (logReserved_) ReserveLog(foldsElsewhere_);
  return true;
}

void KeyValueStore::ReserveLog(bool foldsElsewhere) {
  logReserved_ = true;
  foldsElsewhere_ = foldsElsewhere;
  if (!database_) return;
  try {
    database_->ReserveLog(foldsElsewhere, [] { return KeyValueStore::beforeWrite != nullptr; });
  } catch (const DatabaseError& error) {
    if (logsFailures) Log::Warning("The log of the store keeps no room ahead: {}", error.what());
  }
}

// Damage found since the last write asked for is mended now, whether or not this one changes anything: the autosave
// asks every few seconds, though it may have nothing to write. Asking reads nothing of the file.
void KeyValueStore::MendFoundDamage() {
  if (database_ && !file_.empty() && database_->FoundDamaged() && InItsPlace()) Mend();
}

// Damage that no write met yet. Where the file cannot be made anew now, as on a full disk or in a folder that takes no
// new file, the store goes on in the damaged file, as it did before the damage was found, and a later write tries
// again; a file already moved aside is made anew by the next write, whole.
void KeyValueStore::Mend() {
  try {
    MakeAnew();
    return;
  } catch (const DatabaseError& error) {
    if (logsFailures && !std::exchange(toldCannotMend_, true)) {
      Log::Warning("{} is damaged and cannot be written anew just now: {}", file_.filename().string(), error.what());
    }
  }
  if (database_ || !InItsPlace()) return;
  try {
    Open(file_);
    if (logReserved_) ReserveLog(foldsElsewhere_);
  } catch (const DatabaseError&) {
    database_.reset();
  }
}

bool KeyValueStore::Write(std::string_view sql, Database::Arguments arguments) {
  return Attempt([&] { database_->Run(sql, arguments); });
}

// A file damaged while the game runs, as by a failing disk, would fail every later write. What the store holds in
// memory is whole, since each write that reached the file changed it too, so it goes into a file made anew beside the
// damaged one, in one write; only once that file is whole does the damaged one go aside, as a start keeps it, and the
// new one take its place. A kill meanwhile leaves the damaged file in place, which the next start reads as damaged.
// Throws DatabaseError where that cannot be done, which the next write tries again.
void KeyValueStore::MakeAnew() {
  const fs::path anew = file_.string() + ".anew";
  const auto clear = [&] {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(anew.string() + suffix, ignored);
  };
  database_.reset();
  clear();
  try {
    Database made(anew);
    made.RunScript(kSchema);
    made.Transaction([&] {
      for (const auto& [key, value] : values_) made.Run(kUpsert, {key, value});
    });
  } catch (const DatabaseError&) {
    clear();
    throw;
  }
  const fs::path aside = Database::KeepAside(file_);
  std::error_code failure;
  fs::rename(anew, file_, failure);
  if (failure) throw DatabaseError(fmt::format("{} cannot be made anew: {}", file_.string(), failure.message()));
  if (logsFailures) {
    Log::Warning("{} was damaged while the game ran and is kept as {}; what it held is written into a new file",
                 file_.filename().string(), aside.filename().string());
  }
  Open(file_);
  toldCannotMend_ = false;
  if (logReserved_) ReserveLog(foldsElsewhere_);
}

// A full disk fails every write until there is room, so only the first failure and the recovery are logged.
bool KeyValueStore::Attempt(const std::function<void()>& write) {
  try {
    try {
      if (!database_) MakeAnew();
      write();
    } catch (const DamagedDatabaseError&) {
      if (file_.empty()) throw;
      MakeAnew();
      write();
    }
  } catch (const DatabaseError& error) {
    lastError_ = error.what();
    lastFailureWasRoom_ = dynamic_cast<const DiskFullError*>(&error) != nullptr;
    if (!std::exchange(failing_, true)) {
      if (logsFailures) {
        Log::Warning("Could not save: {}. What was saved before stands, and saving goes on when it can.", lastError_);
      }
      if (onFailingChanged) onFailingChanged(true);
    }
    return false;
  }
  if (std::exchange(failing_, false)) {
    if (logsFailures) Log::Info("Saving works again");
    if (onFailingChanged) onFailingChanged(false);
  }
  return true;
}

#include "platform/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "platform/storage/file_format.h"

namespace {

constexpr int kBusyTimeoutMs = 2000;
using FileFormat::kLogHeaderBytes;

// SQLite gives its journal files the permissions of the database, so those have to be right before it opens.
void CreateOwnerOnly(const std::filesystem::path& file) {
  std::error_code reportedOnOpening;
  std::filesystem::create_directories(file.parent_path(), reportedOnOpening);
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

int Bind(sqlite3_stmt* statement, int place, const Database::Argument& argument) {
  if (const auto* number = std::get_if<int64_t>(&argument)) return sqlite3_bind_int64(statement, place, *number);
  const auto text = std::get<std::string_view>(argument);
  // A null pointer would bind NULL instead of the empty text.
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

// Zeros over a log's header, which SQLite reads as a log that holds nothing, whatever frames follow it: the next write
// starts the log again with a header of its own. Not synced: the caller syncs once it lets writes go on.
bool WriteEmptyHeader(int log) {
  constexpr std::array<char, kLogHeaderBytes> kEmpty{};
  return pwrite(log, kEmpty.data(), kEmpty.size(), 0) == static_cast<ssize_t>(kEmpty.size());
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

// Folds the log back into the file on a thread of its own, through a connection of its own, so that the file's syncs
// never stand in a write's way. A fold that fails, as on a full disk, leaves the log as it is, and the next one tries
// again. Between folds it reads the file through after each write, and when asked to, as nothing else does: the game's
// connection reads only what its cache lacks, so damage to the file, as by a failing disk, would otherwise go unseen
// until the next start. Its reads never keep the game's writes from starting the log again: the log starts again only
// once it is folded whole, which this thread does between its reads. A log folded whole is marked as holding nothing
// (FoldMarkingTheLog), as a close marks it, so that a kill while the game rests after a fold leaves a file that reads
// whole without its log.
class Database::LogFolder {
 public:
  LogFolder(const std::filesystem::path& file, std::string log, int pagesBeforeFolding,
            std::function<bool()> waitForFold)
      : connection_(file),
        log_(std::move(log)),
        pagesBeforeFolding_(pagesBeforeFolding),
        waitForFold_(std::move(waitForFold)) {
    thread_ = std::thread([this] { Run(); });
  }
  ~LogFolder() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // After each write that the game's connection made, with the pages that its log now holds.
  static int Written(void* folder, sqlite3*, const char*, int logPages) {
    static_cast<LogFolder*>(folder)->Written(logPages);
    return SQLITE_OK;
  }

  bool FoundDamaged(bool untilRead) {
    std::unique_lock lock(mutex_);
    const uint64_t asked = written_;
    if (untilRead) done_.wait(lock, [&] { return read_ >= asked && folded_ >= asked_; });
    return damaged_;
  }

  void ReadThrough() {
    {
      const std::lock_guard lock(mutex_);
      ++written_;
    }
    wake_.notify_one();
  }

 private:
  void Written(int logPages) {
    std::unique_lock lock(mutex_);
    ++written_;
    const bool fold = logPages >= pagesBeforeFolding_;
    const uint64_t asked = fold ? ++asked_ : asked_;
    lock.unlock();
    wake_.notify_one();
    if (fold && waitForFold_ && waitForFold_()) {
      lock.lock();
      done_.wait(lock, [&] { return folded_ >= asked; });
    }
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || asked_ > folded_ || written_ > read_; });
      if (closing_) return;
      if (asked_ > folded_) {
        const uint64_t asked = asked_;
        lock.unlock();
        connection_.FoldMarkingTheLog(log_);
        lock.lock();
        folded_ = asked;
      } else {
        const uint64_t written = written_;
        lock.unlock();
        // A check that could not run finds nothing; the next write or ask reads the file again.
        const std::optional<bool> sound = connection_.Sound();
        lock.lock();
        read_ = written;
        damaged_ = damaged_ || sound == false;
      }
      done_.notify_all();
    }
  }

  Database connection_;
  const std::string log_;
  const int pagesBeforeFolding_;
  const std::function<bool()> waitForFold_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  uint64_t asked_ = 0, folded_ = 0, written_ = 0, read_ = 0;
  bool closing_ = false, damaged_ = false;
  std::thread thread_;  // last, so that it starts once the rest is in place
};

Database::Database(Database&&) noexcept = default;

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  if (!file.empty() && fs::exists(file, unknown) && !fs::is_regular_file(file, unknown)) {
    Log::Warning("{} is not a file; it is kept as {} and a new one is started", file.string(),
                 KeepAside(file).filename().string());
  }
  if (!file.empty()) CreateOwnerOnly(file);
  try {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    handle_.reset(handle);
    Check(result);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  } catch (const DamagedDatabaseError& error) {
    throw DamagedDatabaseError(fmt::format("{}: {}", file.string(), error.what()));
  } catch (const DatabaseError& error) {
    throw DatabaseError(fmt::format("{} cannot be opened: {}", file.string(), error.what()));
  }
}

Database::~Database() {
  FinalizePrepared();
  if (folder_) {
    sqlite3_wal_hook(handle_.get(), nullptr, nullptr);
    folder_.reset();
  }
  if (!handle_ || reservedLog_.empty()) return;
  int logPages = 0, foldedPages = 0;
  const int result = sqlite3_wal_checkpoint_v2(handle_.get(), "main", SQLITE_CHECKPOINT_FULL, &logPages, &foldedPages);
  handle_.reset();
  // Only a log whose every page is in the file may lose its header: the pages after it then read as none.
  if (result != SQLITE_OK || logPages != foldedPages) return;
  const int log = open(reservedLog_.c_str(), O_WRONLY | O_CLOEXEC);
  if (log < 0) return;
  if (WriteEmptyHeader(log)) fdatasync(log);
  close(log);
}

// After a fold, which brings the file up to the log's last write, SQLite keeps the log's frames until the next write
// starts it again; a kill meanwhile leaves them, and the next start reads them back over the file. Where damage then
// breaks one of them, the frames before it give some pages as they were before, beside the file's later ones: the
// latest save, which the file alone held, would be lost to that mix. So a log folded whole is marked as holding
// nothing, as a close marks it. The mark is made only where it cannot hide a write: while this connection holds the
// writers' lock, where no other connection wrote since the fold began, and once no reader still reads the log's frames,
// so that the next write starts the log again, with a header of its own, rather than adding frames behind the mark.
// Neither the fold nor the mark waits for the game's writes, nor holds them up beyond a write of the header: a write
// under way starts the log again all the same, and the next fold marks it.
void Database::FoldMarkingTheLog(const std::string& log) {
  sqlite3* handle = handle_.get();
  // Nothing where it cannot be read, as for want of memory: the log is then left as SQLite leaves it.
  const auto version = [this]() -> std::optional<int64_t> {
    try {
      return QueryOne("PRAGMA data_version")->Int64(0);
    } catch (const DatabaseError&) {
      return std::nullopt;
    }
  };
  const std::optional<int64_t> beforeTheFold = version();
  int logFrames = 0, foldedFrames = 0;
  // Without the writers' lock, which would hold up the game's writes while the file syncs.
  if (sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &foldedFrames) != SQLITE_OK ||
      !beforeTheFold || logFrames <= 0 || logFrames != foldedFrames) {
    return;
  }
  // A write since would be folded by the check below under the writers' lock, and the file synced there; it starts
  // the log again all the same.
  if (version() != beforeTheFold) return;
  const int descriptor = open(log.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  sqlite3_busy_timeout(handle, 0);
  // With nothing left to fold, this only finds that no reader still reads the log's frames.
  const bool unread =
      sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_RESTART, &logFrames, &foldedFrames) == SQLITE_OK &&
      logFrames == foldedFrames;
  bool marked = false;
  if (unread && sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    marked = version() == beforeTheFold && WriteEmptyHeader(descriptor);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  if (marked) fdatasync(descriptor);
  close(descriptor);
}

std::filesystem::path Database::KeepAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  std::error_code failure;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix, failure);
    if (failure) {
      throw DatabaseError(fmt::format("{} cannot be used, nor moved aside: {}", file.string(), failure.message()));
    }
  }
  return aside;
}

std::optional<bool> Database::Sound() {
  // What the connection keeps of the file in memory would be read in place of what the file now holds.
  sqlite3_db_release_memory(handle_.get());
  try {
    const std::optional<Row> verdict = QueryOne("PRAGMA quick_check(1)");
    return !verdict || verdict->Text(0) == "ok";
  } catch (const DamagedDatabaseError&) {
    return false;
  } catch (const DiskFailureError&) {
    return false;
  } catch (const DatabaseError&) {
    // Busy, or out of memory or room: the check did not run.
    return std::nullopt;
  }
}

bool Database::FoundDamaged(bool untilRead) { return folder_ && folder_->FoundDamaged(untilRead); }

void Database::ReadThrough() {
  if (folder_) folder_->ReadThrough();
}

void Database::RunScript(const char* sql) {
  Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
  FoldIfDue();
}

// The writes are few and made often, so each is prepared once and kept for the connection's life.
int Database::Run(std::string_view sql, Arguments arguments) {
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(handle_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr));
    found = prepared_.emplace(std::string(sql), statement).first;
  }
  sqlite3_stmt* statement = found->second;
  // Ready for the next run however this one ends, holding nothing of the texts it was given.
  const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> resetter(statement, [](sqlite3_stmt* used) {
    sqlite3_reset(used);
    sqlite3_clear_bindings(used);
  });
  int place = 0;
  for (const Argument& argument : arguments) Check(Bind(statement, ++place, argument));
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  Check(result);
  const int changes = sqlite3_changes(handle_.get());
  // A fold needs no statement of this connection under way.
  sqlite3_reset(statement);
  FoldIfDue();
  return changes;
}

void Database::FoldIfDue() {
  if (!ownFold_ || !ownFold_->due || !sqlite3_get_autocommit(handle_.get())) return;
  ownFold_->due = false;
  FoldMarkingTheLog(reservedLog_);
}

void Database::FinalizePrepared() {
  for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
  prepared_.clear();
}

std::vector<Database::Row> Database::Query(std::string_view sql, Arguments arguments) {
  std::vector<Row> rows;
  ForEach(sql, arguments, [&](const Row& row) { rows.push_back(row); });
  return rows;
}

void Database::ForEach(std::string_view sql, Arguments arguments, const std::function<void(const Row&)>& each) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int place = 0;
  for (const Argument& argument : arguments) Check(Bind(statement, ++place, argument));

  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const int64_t number = sqlite3_column_int64(statement, column);
      row.cells_.push_back({ColumnText(statement, column), number});
    }
    each(row);
  }
  Check(result);
}

std::optional<Database::Row> Database::QueryOne(std::string_view sql, Arguments arguments) {
  std::vector<Row> rows = Query(sql, arguments);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
    Run("RELEASE work");
  } catch (...) {
    // Unchecked, because after some errors SQLite has rolled back by itself.
    sqlite3_exec(handle_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::ReserveLog(bool foldsElsewhere, std::function<bool()> waitForFold) {
  const char* file = sqlite3_db_filename(handle_.get(), "main");
  if (!file || !*file) return;
  // An empty file has no log yet, and SQLite would delete one that it found beside it.
  if (QueryOne("PRAGMA journal_mode")->Text(0) != "wal" || QueryOne("PRAGMA page_count")->Int64(0) == 0) return;
  int keep = 1;
  Check(sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep));
  reservedLog_ = sqlite3_filename_wal(file);

  const int64_t pageBytes = QueryOne("PRAGMA page_size")->Int64(0);
  const int64_t pagesBeforeFolding = QueryOne("PRAGMA wal_autocheckpoint")->Int64(0);
  const auto wanted = static_cast<int64_t>(kLogHeaderBytes) +
                      pagesBeforeFolding * (static_cast<int64_t>(FileFormat::kFrameHeaderBytes) + pageBytes);
  const int log = open(reservedLog_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (log < 0) return;
  // Zeros past the last page written read as no page at all. They are written, not merely allocated: the file system
  // would otherwise note each block in its journal as it is first written over.
  // A disk short of room keeps what it has for the saves themselves: the zeros would take the last of it.
  std::error_code unknown;
  const auto space = std::filesystem::space(std::filesystem::path(reservedLog_).parent_path(), unknown);
  const bool hasRoom = !unknown && space.available > static_cast<uintmax_t>(2 * wanted);
  struct stat status{};
  if (hasRoom && fstat(log, &status) == 0 && status.st_size < wanted) {
    const std::vector<char> zeros(wanted - status.st_size);
    if (pwrite(log, zeros.data(), zeros.size(), status.st_size) == static_cast<ssize_t>(zeros.size())) fdatasync(log);
  }
  close(log);

  // Folded at half the log's room, so that the write that reaches it, and those made while it folds, still fit in
  // the room reserved: SQLite's own folding would wait for the log to be full, and the write that fills it would
  // lengthen it.
  const int pagesAtHalf = static_cast<int>(std::max<int64_t>(1, pagesBeforeFolding / 2));
  if (!foldsElsewhere) {
    // In place of SQLite's own folding after a write, which would leave the log that it folded whole unmarked.
    if (!ownFold_) ownFold_ = std::make_unique<OwnFold>();
    ownFold_->pagesBeforeFolding = pagesAtHalf;
    sqlite3_wal_hook(
        handle_.get(),
        [](void* fold, sqlite3*, const char*, int logPages) {
          auto* own = static_cast<OwnFold*>(fold);
          own->due = own->due || logPages >= own->pagesBeforeFolding;
          return SQLITE_OK;
        },
        ownFold_.get());
    return;
  }
  if (folder_) return;
  folder_ = std::make_unique<LogFolder>(file, reservedLog_, pagesAtHalf, std::move(waitForFold));
  // In place of SQLite's own folding after a write, which would sync the file on the writer's thread.
  sqlite3_wal_hook(handle_.get(), &LogFolder::Written, folder_.get());
}

void Database::Check(int result) const {
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabaseError(sqlite3_errmsg(handle_.get()));
  // A write that ran out of room fails as "full", or, where the system said so of a sync or a log, as an I/O error.
  const int primary = result & 0xff, why = sqlite3_system_errno(handle_.get());
  if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && (why == ENOSPC || why == EDQUOT || why == EFBIG))) {
    throw DiskFullError(sqlite3_errmsg(handle_.get()));
  }
  // A lock that the system refused, or memory, tells nothing of the file; a read or a write that the system failed
  // does.
  constexpr std::array kNothingOfTheFile{SQLITE_IOERR_LOCK,    SQLITE_IOERR_RDLOCK, SQLITE_IOERR_UNLOCK,
                                         SQLITE_IOERR_SHMLOCK, SQLITE_IOERR_NOMEM,  SQLITE_IOERR_CHECKRESERVEDLOCK};
  if (primary == SQLITE_IOERR &&
      std::ranges::find(kNothingOfTheFile, sqlite3_extended_errcode(handle_.get())) == kNothingOfTheFile.end()) {
    throw DiskFailureError(sqlite3_errmsg(handle_.get()));
  }
  if (result != SQLITE_OK && result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(handle_.get()));
}

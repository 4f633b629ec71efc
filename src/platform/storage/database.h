// A SQLite file, set up so that a finished write survives a crash or a power cut.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The disk has no room for the write, or the file may grow no further.
class DiskFullError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The file's content is at fault, not the disk or the statement.
class DamagedDatabaseError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The disk failed to read or write the file, as a failing disk does, for another reason than room.
class DiskFailureError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

class Database {
 public:
  // Fills a `?` of a statement.
  using Argument = std::variant<int64_t, std::string_view>;
  using Arguments = std::initializer_list<Argument>;

  // NULL reads as the empty text and as 0.
  class Row {
   public:
    const std::string& Text(size_t column) const { return cells_.at(column).text; }
    int64_t Int64(size_t column) const { return cells_.at(column).number; }
    int32_t Int(size_t column) const { return static_cast<int32_t>(Int64(column)); }

   private:
    friend Database;
    struct Cell {
      std::string text;
      int64_t number;
    };
    std::vector<Cell> cells_;
  };

  // Creates the file, for its owner's eyes only, when it is missing. An empty path keeps everything in memory.
  // What stands in the file's place and cannot be a database, such as a folder, is kept aside first. The errors of
  // opening name the file.
  explicit Database(const std::filesystem::path& file);
  Database(Database&&) noexcept;
  Database& operator=(Database&&) = delete;
  ~Database();

  // Moves a file that cannot be used, with its journals, to the first free name of "<file>.damaged", "<file>.damaged2",
  // and so on, so that an earlier casualty, which may be the better one, is never overwritten. Returns that name.
  static std::filesystem::path KeepAside(const std::filesystem::path& file);

  // Runs several statements that take no arguments, such as a schema.
  void RunScript(const char* sql);
  // Returns the number of rows changed.
  int Run(std::string_view sql, Arguments arguments = {});
  std::vector<Row> Query(std::string_view sql, Arguments arguments = {});
  std::optional<Row> QueryOne(std::string_view sql, Arguments arguments = {});
  // Row by row, so that the rows before a damaged one are had.
  void ForEach(std::string_view sql, Arguments arguments, const std::function<void(const Row&)>& each);

  // Whether the file reads through as sound, as it is on the disk now: a read that the disk fails is not. Nothing
  // where the check could not run, as while another program holds the whole file past the busy timeout, or for want of
  // memory: that tells nothing of the file, neither damage nor a sound one. Another connection's reader or writer
  // keeps no check from running, since the log lets a reader past both.
  std::optional<bool> Sound();
  // Whether the connection that folds the log (ReserveLog) has found the file damaged, as it reads it through on its
  // own thread after each write and whenever ReadThrough asks: with `untilRead`, once it has made the reads asked for
  // so far. Asking reads nothing.
  bool FoundDamaged(bool untilRead = false);
  // Has that connection read the file through, as after a write: for a file that may go long without one.
  void ReadThrough();

  // Keeps all of the writes of `work`, or none when it throws. Transactions nest.
  void Transaction(const std::function<void()>& work);

  // For a file that is written often. Each write is synced, and a sync that also lengthens the write-ahead log makes
  // the file system commit its own journal as well, which waits behind whatever else the machine is writing. So the log
  // is kept from one start to the next and given, once, the room it fills before SQLite folds it back into the file:
  // from then on a write only overwrites what is already there. A database still empty, or in memory, is left as it is.
  // Once closed with everything folded into the file, the kept log is marked as holding nothing, so that the next
  // start does not read it back over the file.
  // With `foldsElsewhere`, the log is folded back into the file by a connection of its own on a thread of its own,
  // whose syncs of the file never hold up a write; it is told once half the room is used, so that the log need not
  // grow while it works, and marks a log that it folded whole as holding nothing, as a close does, so that a kill while
  // the game rests after a fold leaves the file to be read alone. While `waitForFold` says so, a write that tells it
  // waits for it, as the kill tests want the same files at the same step in every run.
  void ReserveLog(bool foldsElsewhere = false, std::function<bool()> waitForFold = nullptr);

 private:
  class LogFolder;
  // Where this connection folds its log itself, after its own writes: the pages of the log at which a write asks for a
  // fold, and whether the last write did. Apart, so that SQLite's hook finds them wherever the connection is moved.
  struct OwnFold {
    int pagesBeforeFolding;
    bool due = false;
  };
  // Folds the log at `log` into the file, and marks a log folded whole as holding nothing.
  void FoldMarkingTheLog(const std::string& log);
  // The fold that this connection's last write asked for, once that write is whole.
  void FoldIfDue();
  void Check(int result) const;
  void FinalizePrepared();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::map<std::string, sqlite3_stmt*, std::less<>> prepared_;
  std::string reservedLog_;
  std::unique_ptr<OwnFold> ownFold_;
  // Declared last, and stopped first: it folds into the file of handle_.
  std::unique_ptr<LogFolder> folder_;
};

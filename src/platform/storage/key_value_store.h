// Texts by key in a SQLite file. Each write is atomic, and on disk before it returns.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/database.h"

class KeyValueStore {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;
  using Values = std::map<std::string, std::string, std::less<>>;
  // The value of the key among these, if they hold one.
  static std::optional<std::string> Find(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }

  // A damaged file is moved aside, and what can still be read of it is kept. An empty path stays in memory.
  // Throws DatabaseError when the file is sound but cannot be used.
  explicit KeyValueStore(const std::filesystem::path& file = {});
  // A file found damaged while the store was open is written anew first, so that the next start finds it sound.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  std::optional<std::string> Get(std::string_view key) const;
  const Values& All() const { return values_; }
  // Whether the file was damaged, and the store rebuilt from what could be read of it.
  bool Rebuilt() const { return rebuilt_; }
  // Whether that damage was to its log and hid writes past it: what the store holds may be older than what was last
  // written to it.
  bool LostWrites() const { return lostWrites_; }
  // Whether its log's reading stopped at the frame that ends its last write, which damage or a kill left so
  // (TablePages::StopsAtTheLastFrameOfAWrite): the store reads as of the write before that one.
  bool StoppedAtTheEndOfAWrite() const { return stoppedAtTheEndOfAWrite_; }
  // What those hidden writes gave the keys of short values, where the log still holds their pages: the last value of
  // each, or, where every page that they wrote is known and none holds the key, the value that the store holds, which
  // they left as it was (TablePages::ValuesOfTheLostWrites).
  const Values& ValuesOfTheLostWrites() const { return lostValues_; }
  // The beginnings of the values whose ends a damaged file lost, by key, for a reader that takes a text as far as it
  // goes. They are not in the store: Get knows nothing of them, and the next start neither.
  std::optional<std::string> CutShort(std::string_view key) const;
  const Values& AllCutShort() const { return cutShort_; }
  // A write that fails is logged and returns false; the previous value stands.
  bool Set(std::string_view key, std::string_view value);
  // All of them or none, in one write: for values that only make sense together. The keys `erased` go in that write
  // too.
  bool SetAll(const Entries& entries, const std::vector<std::string>& erased = {});
  bool Erase(std::string_view key);
  // Holds these and no other keys from then on, in one write of only what differs. A key deleted, here or by Erase or
  // SetAll, takes the beginning that a damaged file left of it along.
  bool Replace(const Values& wanted);
  // Whether a write could be made now: one is made that changes nothing, so that another program's hold on the file
  // and a disk with no room for the log show as they would to a real write. Neither logged nor told to the watcher,
  // since nothing that was asked failed.
  bool Writable();
  // What a deletion made the store forget still lies in its file's free pages and in the older pages of its log: the
  // file is rewritten with what it holds, and the log emptied and given its room again. False where that cannot be
  // done now, as on a full disk; neither logged nor told to the watcher, since no value was lost.
  bool Scrub();
  // Reads the file through, and writes it anew where it is damaged: for a store that no other connection reads after
  // its writes, as ReserveLog's with `foldsElsewhere` does. A check that cannot run mends nothing.
  void MakeAnewIfDamaged();
  // Has the file read through on the thread that folds its log (ReserveLog with `foldsElsewhere`), as after a write:
  // for a store that may go long without one that changes anything, as the save's between autosaves that have
  // nothing new. Damage found there is mended at the next write asked for. Returns whether damage was found: by this
  // read with `untilRead`, which waits for it, else by those before. While beforeWrite counts the steps, the read is
  // always waited for.
  bool ReadThrough(bool untilRead = false);
  // For a store written often, such as the one that holds the save: see Database::ReserveLog. With `foldsElsewhere`,
  // the log is folded back into the file on a thread of its own, waited for while the kill tests count the steps.
  void ReserveLog(bool foldsElsewhere = false);

  // Called as each write is asked for, whether or not it changes anything: the driver's kill tests end the game
  // there, as a power cut would.
  static inline std::function<void()> beforeWrite;
  // Whether this store's writes call beforeWrite. A store written on a thread of its own is not, and never reads it.
  bool countsAsStep = true;
  // Told when writes start failing, as on a full disk, and when one works again: once for each failing stretch.
  std::function<void(bool failing)> onFailingChanged;
  // Whether that is logged as well. A store written on a thread of its own tells its owner instead.
  bool logsFailures = true;
  // Why the last write that failed did, and whether it was for want of room, which the player can make.
  const std::string& LastError() const { return lastError_; }
  bool LastFailureWasRoom() const { return lastFailureWasRoom_; }

 private:
  void Open(const std::filesystem::path& file);
  void ReadAll();
  void NoteTheWritesThatTheLogLost();
  void Recover(const std::filesystem::path& file);
  void RecoverPastTheFirstPage(const std::filesystem::path& file, std::string_view content);
  void ReadRowsOf(Database& database, std::string_view pages);
  void ReadRowsOf(Database&& database, std::string_view pages) { ReadRowsOf(database, pages); }
  void Rebuild(const std::filesystem::path& file);
  void MakeAnew();
  void WriteValues();
  void MendFoundDamage();
  void Mend();
  bool InItsPlace() const;
  bool Write(std::string_view sql, Database::Arguments arguments);
  bool Attempt(const std::function<void()>& write);
  template <typename Gone, typename Changed>
  bool WriteInOne(const Gone& gone, const Changed& changed);

  std::filesystem::path file_;
  std::optional<Database> database_;
  // How the log was reserved, so that a file made anew has it too.
  bool logReserved_ = false, foldsElsewhere_ = false;
  // Everything, read once, so that a read never fails or waits for the disk.
  Values values_;
  Values cutShort_;
  bool failing_ = false;
  // Whether the log says that a damaged file cannot be made anew just now, once for each stretch.
  bool toldCannotMend_ = false;
  bool rebuilt_ = false;
  bool lostWrites_ = false, stoppedAtTheEndOfAWrite_ = false;
  Values lostValues_;
  std::string lastError_;
  bool lastFailureWasRoom_ = false;
};

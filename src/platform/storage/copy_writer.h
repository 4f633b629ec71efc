// A key-value store written on a thread of its own, for the copy of the save: a save then costs its frame only the
// store's write, and the copy follows a moment later. Its writes reach the disk in the order they were asked for, each
// whole or not at all, and a write that fails leaves the next one to write what it missed. Closing waits for the writes
// still to be made, so a quit never leaves the copy behind; a kill may, by the writes still queued.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/key_value_store.h"

class CopyWriter {
 public:
  using Values = KeyValueStore::Values;
  // A change of what the store holds; it is run once on the caller's view and once on the writer's.
  using Change = std::function<void(Values&)>;

  // Opens the file on the caller's thread, since what it holds is read before the game starts; throws DatabaseError
  // as KeyValueStore does. An empty path keeps it in memory.
  explicit CopyWriter(const std::filesystem::path& file = {});
  // Waits for every write asked for.
  ~CopyWriter();
  CopyWriter(const CopyWriter&) = delete;
  CopyWriter& operator=(const CopyWriter&) = delete;

  // What the store holds once the writes asked for are made.
  const Values& All() const { return view_; }
  std::optional<std::string> Get(std::string_view key) const;
  bool Rebuilt() const { return rebuilt_; }
  bool LostWrites() const { return lostWrites_; }
  // What the damaged file left of values whose ends it lost, as the store found it on opening
  // (KeyValueStore::CutShort), until a deletion forgets it: the key's, or with no key every one.
  std::optional<std::string> CutShort(std::string_view key) const;
  void ForgetCutShort(std::optional<std::string_view> key = std::nullopt);

  // Each is a step of KeyValueStore::beforeWrite as it is asked. While the kill tests count the steps, it is waited
  // for, so that a kill at a given step leaves the same files in every run.
  void Write(Change change);
  // Once the writes asked for before are made, KeyValueStore::Scrub; a step as a write is.
  void Scrub();
  // Whether the last scrub was made, once Wait has returned.
  bool Scrubbed();
  // Until every write asked for is made, or has failed: whether the file holds all that was asked of it, which a write
  // that failed, as while another program holds the file, leaves it short of until a later one is made.
  bool Wait();
  // The same without waiting: nothing while writes are still to be made.
  std::optional<bool> Held();

 private:
  void Run();
  void TellFailures();

  // The main thread's.
  Values view_, cutShort_;
  bool rebuilt_ = false, lostWrites_ = false;

  // The writer's own, once it runs: the store, with its connection, and what it is to hold.
  std::optional<KeyValueStore> store_;
  Values wanted_;

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Change> changes_;
  bool writing_ = false, closing_ = false;
  bool scrubDue_ = false, scrubbed_ = true;
  bool held_ = true;  // Whether the last write was made, which makes good every write before it.
  // Failures and recoveries that the writer met, told by the main thread, which owns the log's listeners.
  std::vector<std::pair<bool, std::string>> told_;

  std::thread thread_;  // last, so that it starts once the rest is in place
};

#include "platform/storage/preferences.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/storage/copy_writer.h"
#include "platform/storage/key_value_store.h"

namespace Preferences {
namespace {

// Which copy the store stands by, kept in both files: a deletion moves it on in the store's own write, so that a copy
// written before the deletion, which a kill or a full disk may leave behind, is known as older and never read. A store
// without one, as a new file in place of a lost one, stands by any copy.
constexpr std::string_view kGenerationKey = "preferences.copyGeneration";
// Written in the write that empties the store, and erased once nothing is left on the device of what it held: the
// files kept beside the two stores, and what their free pages and logs still hold of the rows deleted. A start that
// finds it finishes the work.
constexpr std::string_view kLeftoversKey = "preferences.deletionLeftovers";

std::optional<KeyValueStore> store;
std::optional<CopyWriter> copy;
// Where the store is kept; empty while it is in memory only.
std::filesystem::path storeFile;
std::function<void(bool failing)> failingWatcher;

KeyValueStore& Store() {
  if (store) return *store;
  store.emplace().onFailingChanged = failingWatcher;
  return *store;
}

CopyWriter& Copy() {
  if (!copy) copy.emplace();
  return *copy;
}

int64_t GenerationIn(const std::optional<std::string>& text) { return text ? ParseInteger(*text).value_or(0) : 0; }

// A generation that neither file has had, so that no copy written before can pass for one written after.
std::string NextGeneration() {
  return std::to_string(std::max(GenerationIn(Store().Get(kGenerationKey)), GenerationIn(Copy().Get(kGenerationKey))) +
                        1);
}

// A copy of another generation than the store's is older than a deletion that the store has had: it is forgotten.
void ForgetAnOlderCopy() {
  const std::optional<std::string> generation = Store().Get(kGenerationKey);
  if (!generation || Copy().Get(kGenerationKey) == generation) return;
  Copy().ForgetCutShort();
  if (Copied().empty()) return;
  Log::Warning("The copy of the save is older than what the store has deleted since; it is forgotten");
  Copy().Write(
      [generation = *generation](CopyWriter::Values& values) { values = {{std::string(kGenerationKey), generation}}; });
}

// The copy is written as often as the store. One that cannot be opened, as on a full disk, must not keep the game
// from its save: until the next start it is kept in memory only.
void OpenCopy(const std::filesystem::path& file) {
  copy.reset();
  try {
    copy.emplace(file);
  } catch (const DatabaseError& error) {
    Log::Warning("The copy of the save cannot be kept beside it until the next start: {}", error.what());
    copy.emplace();
  }
}

// The removals and the rename of a deletion are steps as the writes are, so that the kill tests kill between them.
void Step() {
  if (KeyValueStore::beforeWrite) KeyValueStore::beforeWrite();
}

// Where the store's file goes at the moment of a deletion that could not empty it, and where its copy goes just
// before. A start that finds the store's there, or the copy's there with no store, finds a deletion half done, and
// finishes it before it reads either file; one that finds the copy's there beside the store finds a deletion that
// stopped before its moment, and puts the copy back.
std::filesystem::path DeletedFile(const std::filesystem::path& file) { return file.string() + ".deleted"; }

// What stands beside the store and its copy holding what they held: the files kept aside when one was found damaged,
// a file made anew that a kill left behind, and the like, each with its logs, in one order in every run.
std::vector<std::filesystem::path> FilesBeside(const std::filesystem::path& file) {
  const std::string storeName = file.filename().string() + ".", copyName = CopyFile(file).filename().string() + ".";
  std::vector<std::filesystem::path> beside;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), failure)) {
    const std::string name = entry.path().filename().string();
    const bool deletedFile = entry.path() == DeletedFile(file) || entry.path() == DeletedFile(CopyFile(file));
    if (!deletedFile && (name.starts_with(storeName) || name.starts_with(copyName))) beside.push_back(entry.path());
  }
  std::ranges::sort(beside);
  return beside;
}

// Each removal is a step. A folder that takes no removal may still let its files be written, so what cannot be
// removed is emptied. Returns whether nothing is left there that holds anything.
bool RemoveLeft(const std::filesystem::path& each) {
  std::error_code failure;
  if (!std::filesystem::exists(each, failure)) return true;
  Step();
  std::filesystem::remove_all(each, failure);
  if (!failure) return true;
  std::error_code unknown, emptied = failure;
  if (std::filesystem::is_regular_file(each, unknown)) {
    emptied.clear();
    std::filesystem::resize_file(each, 0, emptied);
  }
  Log::Warning("{} is left of a deletion and could not be removed{}: {}", each.string(),
               emptied ? "" : ", only emptied", failure.message());
  return !emptied;
}

// Once the store's file is under its deleted name, nothing is read again of what is left: the files beside the two,
// the store's log, and the copy, with its log, then the copy's deleted file, and the store's deleted file last, since
// it is what tells a start that the rest is to go: it goes only once nothing else is left that holds anything, so that
// a start after one that could not remove a file removes it. Returns whether the deletion is done.
bool FinishDeletion(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> left = FilesBeside(file);
  for (const char* suffix : {"", "-wal", "-shm"}) left.emplace_back(file.string() + suffix);
  for (const char* suffix : {"-wal", "-shm", ""}) left.emplace_back(CopyFile(file).string() + suffix);
  left.push_back(DeletedFile(CopyFile(file)));
  bool holdsNothing = true;
  for (const std::filesystem::path& each : left) holdsNothing = RemoveLeft(each) && holdsNothing;
  if (holdsNothing) RemoveLeft(DeletedFile(file));
  std::error_code unknown;
  return holdsNothing && !std::filesystem::exists(DeletedFile(file), unknown) &&
         !std::filesystem::exists(DeletedFile(CopyFile(file)), unknown);
}

// A wipe that emptied the store in its own write removes the rest of what held the save after it: the rows deleted
// from each file, which stay in its free pages and its log's older pages until they are written over, and the files
// beside the two stores, among them a copy that a deletion stopped before its moment set aside and no start could put
// back. Until all of that is gone the store holds kLeftoversKey, so that a start after a kill, or after a file that
// could not be removed, finishes it. The files beside go once the copy's writer has made every write of the wipe: each
// of them, the scrub as well, reads the copy through and may find it damaged and keep it aside, with its log that still
// holds the save, and a file kept aside after the removals would outlast them.
void RemoveLeftovers() {
  const bool storeScrubbed = Store().Scrub();
  Copy().Scrub();
  Copy().Wait();
  bool holdsNothing = true;
  if (!storeFile.empty()) {
    std::vector<std::filesystem::path> left = FilesBeside(storeFile);
    left.push_back(DeletedFile(CopyFile(storeFile)));
    for (const std::filesystem::path& each : left) holdsNothing = RemoveLeft(each) && holdsNothing;
  }
  if (!storeScrubbed || !Copy().Scrubbed()) {
    Log::Warning("What the preferences deleted is still in their files' free pages; it is written over at a start");
    return;
  }
  if (holdsNothing) Store().Erase(kLeftoversKey);
}

// What a deletion could not remove, a log beside a new file above all, would bring the deleted save back: until a
// start removes it, the preferences keep to memory.
void KeepInMemoryUntilTheNextStart() {
  Log::Warning("The preferences are kept in memory until the next start, which finishes their deletion");
  storeFile.clear();
  store.emplace().onFailingChanged = failingWatcher;
  copy.emplace();
}

void OpenStore(const std::filesystem::path& file) {
  try {
    store.emplace(file).onFailingChanged = failingWatcher;
    store->ReserveLog(true);
  } catch (const DatabaseError& error) {
    Log::Warning("The preferences are kept in memory until the next start: {}", error.what());
    store.emplace().onFailingChanged = failingWatcher;
  }
}

// A store that cannot be emptied, as on a full disk or while another program holds it, is deleted by one rename of
// its file, which needs no room: from that moment no start reads the save, whatever is left of either file, and what
// is left goes after it. The store starts again empty, in memory until the next start where the disk cannot spare it
// a new file.
bool DeleteFiles(const std::string& generation) {
  if (storeFile.empty()) return false;
  const std::filesystem::path file = storeFile;
  const std::string why = Store().LastFailureWasRoom() ? "on a full disk" : "(" + Store().LastError() + ")";
  const auto cannot = [&](const std::error_code& failure) {
    Log::Warning("The preferences could not be deleted {}, nor their file moved out of the way: {}", why,
                 failure.message());
    return false;
  };
  // The copy goes first, so that the store's rename leaves nothing to read: a start that finds the copy gone aside
  // and no store beside it finishes the deletion, whether or not the store's deleted file is still there.
  Copy().Wait();
  std::error_code failure, unknown;
  const bool copyOnDisk = std::filesystem::exists(CopyFile(file), unknown);
  if (copyOnDisk) {
    Step();
    std::filesystem::rename(CopyFile(file), DeletedFile(CopyFile(file)), failure);
    if (failure) return cannot(failure);
    // The files kept aside from an earlier damage go before the moment, now that the folder has taken a rename: after
    // it, a player who removed both deleted files would leave no sign of the deletion beside them. A kill between
    // costs only what was kept for support.
    for (const std::filesystem::path& each : FilesBeside(file)) RemoveLeft(each);
  }
  Step();
  // Renamed while it is open: a store that takes no rename keeps all that it holds, as it was, where one closed
  // first might not open again on a full disk.
  std::filesystem::rename(file, DeletedFile(file), failure);
  if (failure) {
    std::error_code back;
    if (copyOnDisk) std::filesystem::rename(DeletedFile(CopyFile(file)), CopyFile(file), back);
    return cannot(failure);
  }
  copy.reset();
  store.reset();
  Log::Warning("The preferences could not be emptied {}; their files were removed instead", why);
  if (!FinishDeletion(file)) {
    KeepInMemoryUntilTheNextStart();
    return true;
  }
  OpenStore(file);
  OpenCopy(CopyFile(file));
  store->Set(kGenerationKey, generation);
  return true;
}

// A rename needs no room, so a folder that takes one lets any wipe be carried out. It is tried on a file of its own,
// which nothing reads: a kill meanwhile leaves only that file, which the next try takes over.
bool FolderTakesARename(const std::filesystem::path& file) {
  const std::filesystem::path tried = file.string() + ".renamable", renamed = tried.string() + ".renamed";
  std::error_code failure;
  if (!std::ofstream(tried)) return false;
  std::filesystem::rename(tried, renamed, failure);
  const bool renames = !failure;
  std::filesystem::remove(renames ? renamed : tried, failure);
  return renames && !failure;
}

}  // namespace

// The save is written here, often, while the player waits.
void Open(const std::filesystem::path& file) {
  std::error_code unknown;
  const bool storeOnDisk = std::filesystem::exists(file, unknown);
  const bool copyAside = std::filesystem::exists(DeletedFile(CopyFile(file)), unknown);
  if (std::filesystem::exists(DeletedFile(file), unknown) || (copyAside && !storeOnDisk)) {
    Log::Warning("A deletion of the preferences was cut short; it is finished");
    // What is left of it, a log beside a new file above all, would bring the deleted save back.
    if (!FinishDeletion(file)) return KeepInMemoryUntilTheNextStart();
  } else if (copyAside && !std::filesystem::exists(CopyFile(file), unknown)) {
    Log::Warning("A deletion of the preferences stopped before it deleted anything; their copy is put back");
    std::filesystem::rename(DeletedFile(CopyFile(file)), CopyFile(file), unknown);
  }
  store.emplace(file).onFailingChanged = failingWatcher;
  storeFile = file;
  store->ReserveLog(true);
  OpenCopy(CopyFile(file));
  ForgetAnOlderCopy();
  if (store->Get(kLeftoversKey)) RemoveLeftovers();
}

std::filesystem::path CopyFile(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + ".copy" + file.extension().string());
}

bool WasDamaged() { return StoreWasDamaged() || CopyWasDamaged(); }

bool StoreWasDamaged() { return Store().Rebuilt(); }

bool CopyWasDamaged() { return copy && copy->Rebuilt(); }

bool StoreLostWrites() { return Store().LostWrites(); }

bool CopyLostWrites() { return copy && copy->LostWrites(); }

bool StoreStoppedAtTheEndOfAWrite() { return Store().StoppedAtTheEndOfAWrite(); }

std::optional<std::string> StoresLostValueOf(std::string_view key) {
  return KeyValueStore::Find(Store().ValuesOfTheLostWrites(), key);
}

void Close() {
  store.reset();
  storeFile.clear();
  copy.reset();
  failingWatcher = nullptr;
}

bool HasKey(std::string_view key) { return Store().Get(key).has_value(); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Store().Get(key).value_or(std::string(fallback));
}

int32_t GetInt(std::string_view key, int32_t fallback) {
  const std::optional<int64_t> number = ParseInteger(GetString(key));
  return number && std::in_range<int32_t>(*number) ? static_cast<int32_t>(*number) : fallback;
}

bool SetString(std::string_view key, std::string_view value) { return Store().Set(key, value); }

bool SetAll(const std::vector<std::pair<std::string, std::string>>& entries) { return Store().SetAll(entries); }

bool SetInt(std::string_view key, int32_t value) { return Store().Set(key, std::to_string(value)); }

// A key that the copy holds goes from the store in the write that moves the generation on, and only then from the
// copy: whichever of the two writes a kill or a full disk stops, the copy cannot bring the key back.
bool DeleteKey(std::string_view key) {
  if (!Copy().Get(key)) {
    if (!Store().Erase(key)) return false;
    Copy().ForgetCutShort(key);
    return true;
  }
  const std::string generation = NextGeneration();
  const bool deleted = Store().SetAll({{std::string(kGenerationKey), generation}}, {std::string(key)});
  if (!deleted) return false;
  Copy().ForgetCutShort(key);
  Copy().Write([key = std::string(key), generation](CopyWriter::Values& values) {
    values.erase(key);
    values[std::string(kGenerationKey)] = generation;
  });
  return true;
}

// As for one key: the store forgets everything in one write, which is the moment of the deletion, and the copy after.
// A store that can neither be emptied nor renamed has forgotten nothing, and nor does its copy, which still guards the
// save against damage to the store.
bool DeleteAll() {
  const std::string generation = NextGeneration();
  if (!Store().Replace({{std::string(kGenerationKey), generation}, {std::string(kLeftoversKey), "1"}})) {
    return DeleteFiles(generation);
  }
  Copy().ForgetCutShort();
  Copy().Write([generation](CopyWriter::Values& values) { values = {{std::string(kGenerationKey), generation}}; });
  RemoveLeftovers();
  return true;
}

bool CanDeleteAll() { return storeFile.empty() || FolderTakesARename(storeFile) || Store().Writable(); }

// The copy never runs ahead of its store: it is asked for once the store has the save. One of another generation than
// the store's is written anew, whole.
bool KeepCopy(std::vector<std::pair<std::string, std::string>> entries) {
  std::optional<std::string> generation = Store().Get(kGenerationKey);
  Copy().Write([entries = std::move(entries), generation = std::move(generation)](CopyWriter::Values& values) {
    if (generation && values[std::string(kGenerationKey)] != *generation) {
      values = {{std::string(kGenerationKey), *generation}};
    }
    for (const auto& [key, value] : entries) values[key] = value;
  });
  return true;
}

std::optional<std::string> CopyOf(std::string_view key) {
  return key == kGenerationKey ? std::nullopt : Copy().Get(key);
}

std::vector<std::string> BeginningsOf(std::string_view key) {
  std::vector<std::string> beginnings;
  if (auto beginning = Store().CutShort(key)) beginnings.push_back(std::move(*beginning));
  if (auto beginning = Copy().CutShort(key)) beginnings.push_back(std::move(*beginning));
  return beginnings;
}

std::vector<std::pair<std::string, std::string>> Copied() {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& entry : Copy().All()) {
    if (entry.first != kGenerationKey) entries.push_back(entry);
  }
  return entries;
}

bool WaitForCopy() { return Copy().Wait(); }

std::optional<bool> CopyHolds() {
  const std::optional<bool> held = Copy().Held();
  // What the copy is to hold is written whole each time, so a write that changes nothing makes good the one that
  // failed.
  if (held == false) Copy().Write([](CopyWriter::Values&) {});
  return held;
}

void ReadThrough() { Store().ReadThrough(); }

bool FailedForRoom() { return Store().LastFailureWasRoom(); }

void WatchFailing(std::function<void(bool failing)> watcher) {
  failingWatcher = std::move(watcher);
  if (store) store->onFailingChanged = failingWatcher;
}

}  // namespace Preferences

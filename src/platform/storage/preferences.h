// The device's key-value store. Each write is atomic, and on disk before it returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Preferences {

// A damaged file is moved aside, and what can still be read of it is kept. Until then the store is in memory. The
// last good save is kept in a file of its own beside it (CopyFile), which the same damage cannot reach.
void Open(const std::filesystem::path& file);
// Whether the file that Open found, or its copy, was damaged.
bool WasDamaged();
bool StoreWasDamaged();
bool CopyWasDamaged();
// Whether that damage was to the file's log and hid writes past it, so that the file reads as of an earlier write than
// its last: a later save than the one it holds may have been among them.
bool StoreLostWrites();
bool CopyLostWrites();
// Whether the store's log stopped at the frame that ends its last write, as damage to that frame or a kill between its
// header and its page leaves it (TablePages::StopsAtTheLastFrameOfAWrite): the store reads as of the write before.
bool StoreStoppedAtTheEndOfAWrite();
// The value that the last of the store's writes so lost gave a key of a short value, as a save's number, where the
// frames of its log past the damage still hold it, or the value that the store holds, where those writes are known to
// have left it alone, as writes of other keys do.
std::optional<std::string> StoresLostValueOf(std::string_view key);
std::filesystem::path CopyFile(const std::filesystem::path& file);
void Close();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback = 0);

// A write that fails is logged and returns false; the previous value stands.
bool SetString(std::string_view key, std::string_view value);
// All of them or none, in one write.
bool SetAll(const std::vector<std::pair<std::string, std::string>>& entries);
bool SetInt(std::string_view key, int32_t value);
// The copy forgets them too, so that nothing deleted comes back from it, whichever of the two writes a kill or a full
// disk stops: a deletion is made by the store's own write. A wipe that cannot empty the store, as on a full disk or
// while another program holds it, deletes it by one rename of its file instead; what is left goes after it, and a
// start that finds it left finishes the wipe before it reads anything.
bool DeleteKey(std::string_view key);
// False when the store could neither be emptied nor renamed, as while another program holds it in a folder that takes
// no rename: the store and its copy then still hold everything.
bool DeleteAll();
// Whether DeleteAll could be carried out now, for a caller that must know before it does what cannot be undone, such
// as asking the server to delete the account: the folder takes a rename, or else the store takes a write.
bool CanDeleteAll();

// The last save that was written whole, kept apart from the store: entries as SetAll takes them, asked for once the
// store holds them. It is written on a thread of its own, a moment after the store, so a save costs its frame only the
// store's write; a kill may leave it a save behind, never ahead, and Close waits for it. A failure is logged once for
// each failing stretch and is not told to the watcher, since the store itself still holds the save. Its writes are
// steps of KeyValueStore::beforeWrite as the store's are, so that a kill can leave the copy a save behind the store.
bool KeepCopy(std::vector<std::pair<std::string, std::string>> entries);
std::optional<std::string> CopyOf(std::string_view key);
// What a damaged file left of the key's value, in the store and then in its copy, where the file lost its end: for a
// reader that takes a text as far as it goes, when neither holds the value whole.
std::vector<std::string> BeginningsOf(std::string_view key);
std::vector<std::pair<std::string, std::string>> Copied();
// Until the copy's writes asked for are made or have failed: whether it holds all that was asked of it. False while
// its writes fail, as while another program holds its file, until one of them is made.
bool WaitForCopy();
// The same without waiting, and so nothing while its writes are still to be made. A copy left short by a write that
// failed is written again, so that a later look may find it whole.
std::optional<bool> CopyHolds();
// Has the store's file read through on a thread of its own, as after each write that changes anything, so that damage
// to it under the running game is found and mended at the next write asked for: for the autosave, which may have
// nothing to write.
void ReadThrough();
// Whether the store's last failed write failed for want of room on the disk, rather than, say, for a file that
// another program holds.
bool FailedForRoom();
// Told when writes start failing, as on a full disk, and when one works again: once for each failing stretch. It
// follows the store across an Open, until Close.
void WatchFailing(std::function<void(bool failing)> watcher);

}  // namespace Preferences

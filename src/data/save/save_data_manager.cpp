/*
 * Passes reads and writes of saved values on to Preferences, and adds the keeping of damaged
 * texts. ParseStored calls KeepAside when a text does not parse, which stores it under the first
 * fitting DamagedKey.
 */
#include "data/save/save_data_manager.h"

#include "engine/core/log.h"
#include "platform/storage/preferences.h"

bool SaveDataManager::SetInteger(std::string_view key, int32_t value) { return Preferences::SetInt(key, value); }

int32_t SaveDataManager::GetInteger(std::string_view key) const { return Preferences::GetInt(key); }

bool SaveDataManager::SetString(std::string_view key, std::string_view value) {
  return Preferences::SetString(key, value);
}

bool SaveDataManager::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
  return Preferences::SetAll(entries);
}

std::string SaveDataManager::GetString(std::string_view key) const { return Preferences::GetString(key); }

bool SaveDataManager::HasKey(std::string_view key) const { return Preferences::HasKey(key); }

bool SaveDataManager::WasDamaged() const { return Preferences::WasDamaged(); }
bool SaveDataManager::StoreWasDamaged() const { return Preferences::StoreWasDamaged(); }
bool SaveDataManager::CopyWasDamaged() const { return Preferences::CopyWasDamaged(); }

bool SaveDataManager::KeepCopy(std::vector<std::pair<std::string, std::string>> entries) {
  return Preferences::KeepCopy(std::move(entries));
}

std::optional<std::string> SaveDataManager::GetCopy(std::string_view key) const { return Preferences::CopyOf(key); }

bool SaveDataManager::Remove(std::string_view key) {
  // A key that neither the store nor the copy holds counts as removed, without a write. One left
  // only in the copy must still be deleted, or GetCopy would go on finding it.
  return (!HasKey(key) && !GetCopy(key)) || Preferences::DeleteKey(key);
}

bool SaveDataManager::RemoveAll() { return Preferences::DeleteAll(); }

bool SaveDataManager::CanRemoveAll() const { return Preferences::CanDeleteAll(); }

std::string SaveDataManager::DamagedKey(std::string_view key, int number) {
  return fmt::format("{}.damaged.{}", key, number);
}

// An earlier damaged text may hold more of the player's progress than this one, so none is overwritten.
void SaveDataManager::KeepAside(std::string_view key) {
  const std::string text = GetString(key);
  // Stops at the first number that is free or already holds this same text, so a text read as
  // damaged at every start takes one place. With another text under 1 and nothing under 2, this
  // one goes to 2.
  int number = 1;
  while (HasKey(DamagedKey(key, number)) && GetString(DamagedKey(key, number)) != text) ++number;
  const std::string aside = DamagedKey(key, number);
  // The text under the key itself stays where it is.
  if (SetString(aside, text)) Log::Warning("The stored record \"{}\" is damaged; it is kept as \"{}\"", key, aside);
}

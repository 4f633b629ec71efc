// Numbers, texts and records kept on the device between runs (Zoq::Save). Each write is on disk when it returns.
#pragma once

#include "engine/core/json.h"

// A write that fails is logged and answers false; the previous value stands.
class SaveDataManager {
 public:
  bool SetInteger(std::string_view key, int32_t value);
  int32_t GetInteger(std::string_view key) const;  // 0 when absent.
  bool SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key) const;  // Empty when absent.
  // All of them or none, in one write.
  bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries);
  bool HasKey(std::string_view key) const;
  // Whether the store's file, or its copy's, was found damaged at start-up.
  bool WasDamaged() const;
  bool StoreWasDamaged() const;
  bool CopyWasDamaged() const;
  // The last save written whole, kept in a file of its own beside the store: entries as SetStrings takes them.
  bool KeepCopy(std::vector<std::pair<std::string, std::string>> entries);
  std::optional<std::string> GetCopy(std::string_view key) const;
  bool IsDataExist(std::string_view key) const { return HasKey(key); }

  template <class T>
  bool SetData(std::string_view key, const T& record) {
    return SetString(key, ToJson(record));
  }

  // Nothing when the key is absent or holds "{}".
  template <class T>
  std::optional<T> GetData(std::string_view key) {
    return GetString(key) == "{}" ? std::nullopt : ParseStored<T>(key);
  }

  // Nothing when the key is absent, or when its text is damaged; that text is then kept under DamagedKey.
  template <class T>
  std::optional<T> ParseStored(std::string_view key) {
    if (!HasKey(key)) return std::nullopt;
    std::optional<T> record = FromJson<T>(GetString(key));
    if (!record) KeepAside(key);
    return record;
  }

  // Where the first, second, ... damaged text of a key is kept, for support to recover.
  static std::string DamagedKey(std::string_view key, int number = 1);

  bool Remove(std::string_view key);
  // The copy as well. False when the device could not forget them, and still holds them all.
  bool RemoveAll();
  // Whether RemoveAll could be carried out now.
  bool CanRemoveAll() const;
  bool ResetAllData() { return RemoveAll(); }

  // Keeps the key's text under DamagedKey, for support to recover.
  void KeepAside(std::string_view key);
};

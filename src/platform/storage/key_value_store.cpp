#include "platform/storage/key_value_store.h"

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUpsert = "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)";

// Never over an earlier casualty, which may be the better one.
fs::path MoveAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
  }
  return aside;
}

}  // namespace

KeyValueStore::KeyValueStore(const fs::path& file) {
  try {
    Open(file);
    ReadAll();
  } catch (const DamagedDatabaseError&) {
    Rebuild(file);
  }
}

void KeyValueStore::Open(const fs::path& file) {
  database_.emplace(file);
  database_->RunScript("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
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
}

void KeyValueStore::Rebuild(const fs::path& file) {
  database_.reset();
  const fs::path aside = MoveAside(file);
  Log::Warning("{} is damaged and was kept as {}; {} values were recovered", file.filename().string(),
               aside.filename().string(), values_.size());
  Open(file);
  database_->Transaction([this] {
    for (const auto& [key, value] : values_) database_->Run(kUpsert, {key, value});
  });
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return true;
  if (!Write(kUpsert, {key, value})) return false;
  values_[std::string(key)] = value;
  return true;
}

bool KeyValueStore::SetAll(const std::vector<std::pair<std::string, std::string>>& entries) try {
  database_->Transaction([&] {
    for (const auto& [key, value] : entries) database_->Run(kUpsert, {key, value});
  });
  for (const auto& [key, value] : entries) values_[key] = value;
  return true;
} catch (const DatabaseError& error) {
  Log::Warning("Could not save: {}. What was saved before stands.", error.what());
  return false;
}

bool KeyValueStore::Erase(std::string_view key) {
  if (!values_.contains(key)) return true;
  if (!Write("DELETE FROM entries WHERE key = ?", {key})) return false;
  values_.erase(std::string(key));
  return true;
}

bool KeyValueStore::Clear() {
  if (!Write("DELETE FROM entries", {})) return false;
  values_.clear();
  return true;
}

bool KeyValueStore::Write(std::string_view sql, Database::Arguments arguments) try {
  database_->Run(sql, arguments);
  return true;
} catch (const DatabaseError& error) {
  Log::Warning("Could not save: {}. What was saved before stands.", error.what());
  return false;
}

// Damage to the save on the disk, done while the game is not running, as a disk or a careless hand would do it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"

// The text of the member named `name` in the save kept in the store file, and in the copy beside it when `copyToo`,
// replaced by what `edit` makes of it; nothing removes the member. Returns the edited text of the store's save.
inline std::string EditStoredField(const std::filesystem::path& store, std::string_view name,
                                   const std::function<std::optional<std::string>(std::string_view)>& edit,
                                   bool copyToo = false) {
  std::string edited;
  for (const std::filesystem::path& file : {store, Preferences::CopyFile(store)}) {
    if (file != store && !copyToo) continue;
    Database database(file);
    std::string text = database.QueryOne("SELECT value FROM entries WHERE key = 'userData'")->Text(0);
    const std::string key = fmt::format(R"("{}":)", name);
    const size_t at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("the save holds no {}", name));
    const size_t start = at + key.size();
    const size_t end = start + SkimJsonValue(std::string_view(text).substr(start)).size();
    const std::optional<std::string> value = edit(std::string_view(text).substr(start, end - start));
    const bool comma = end < text.size() && text[end] == ',';
    if (value) {
      text.replace(start, end - start, *value);
    } else {
      text.erase(at, end - at + (comma ? 1 : 0));
      if (!comma && text[at - 1] == ',') text.erase(at - 1, 1);
    }
    database.Run("UPDATE entries SET value = ? WHERE key = 'userData'", {text});
    if (file == store) edited = text;
  }
  return edited;
}

// The store's file loses the rows of its save and of the one kept to stand in, with their notes and the orders that
// they received; the copy beside it keeps them.
inline void LoseTheStoredSaves(const std::filesystem::path& store) {
  Database(store).Run(
      "DELETE FROM entries WHERE key LIKE 'userData%' OR key LIKE 'grantNotes%' OR key LIKE "
      "'receivedTransactions%'");
}

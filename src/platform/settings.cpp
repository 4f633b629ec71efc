#include "platform/settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/content/bundle.h"
#include "engine/core/text.h"

namespace Settings {
namespace {

Json values;

// A pipe, as a shell's `--settings <(...)` gives, can be read only once, and the game reads its settings again at
// each restart: what it gave is kept for the next read of the same path. A file is read anew each time.
struct Piped {
  std::filesystem::path path;
  std::string text;
};
std::optional<Piped> piped;

std::string ReadText(const std::filesystem::path& file) {
  if (piped && piped->path == file) return piped->text;
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read the settings in " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(file, unknown)) piped = Piped{file, text.str()};
  return text.str();
}

Json ReadFile(const std::filesystem::path& file) {
  const std::optional<Json> json = Json::Parse(ReadText(file));
  if (!json || !json->IsMap()) throw std::runtime_error(file.string() + " does not hold a JSON object");
  return *json;
}

Json Overlay(Json base, const Json& overrides) {
  if (!base.IsMap() || !overrides.IsMap()) return overrides;
  for (const auto& [key, value] : overrides.AsMembers()) base.Set(key, Overlay(base[key], value));
  return base;
}

}  // namespace

void Load(const std::filesystem::path& overrides) {
  const Json defaults = ReadFile(Content::Folder().parent_path() / "settings/default.json");
  values = overrides.empty() ? defaults : Overlay(defaults, ReadFile(overrides));
}

void Clear() { values = Json(); }

const Json& Find(std::string_view path) {
  if (values.IsNull()) Load({});
  const Json* value = &values;
  for (const std::string& key : Split(path, '.')) value = &(*value)[key];
  return *value;
}

std::string Text(std::string_view path) { return Find(path).AsString(); }

}  // namespace Settings

#include "platform/settings.h"

#include <fstream>
#include <sstream>

#include "engine/content/bundle.h"
#include "engine/core/text.h"

namespace Settings {
namespace {

Json values;

Json ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read the settings in " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  const std::optional<Json> json = Json::Parse(text.str());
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

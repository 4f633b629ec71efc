// A zip of named assets, each read on first use; and the library of the bundles that ship with the game.
#pragma once

#include <filesystem>
#include <map>

#include "engine/content/asset.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

class Bundle : public Object {
 public:
  // Null for a missing or damaged file.
  static Ref<Bundle> Open(const std::filesystem::path& file);
  static Task<Ref<Bundle>> OpenAsync(std::filesystem::path file);
  // Entry names and contents; for tests.
  static Ref<Bundle> FromEntries(std::map<std::string, std::string> entries);
  ~Bundle() override;

  // T is an asset class, or SceneObject for a template. Null when there is none; faulty content is also logged.
  template <class T>
  Ref<T> Load(std::string_view name) {
    return LoadObject(typeid(T), name).template As<T>();
  }
  Ref<Object> LoadObject(const std::type_info& type, std::string_view name);
  // Of one kind ("Sprite", "Xml"), or of all.
  std::vector<std::string> AssetNames(std::string_view kind = {}) const;
  std::optional<std::string> ReadEntry(std::string_view entry) const;
  // Every entry's full name, its kind's folder and all ("Xml/main_location").
  std::vector<std::string> EntryNames() const;
  bool HasEntry(std::string_view entry) const;
  // False when no entry of any kind has a name of this hash, which a search of every bundle asks of most of them.
  bool MayHold(size_t nameHash) const;
  static size_t NameHash(std::string_view name) { return std::hash<std::string_view>()(name); }
  // An entry's text as parse made it the first time it was asked for, kept while the bundle holds the entry, since the
  // kit's parts are read for every window built of them; null when there is no such entry.
  using Parse = std::function<std::shared_ptr<const void>(std::string text)>;
  std::shared_ptr<const void> ParsedEntry(std::string_view entry, const Parse& parse);
  // Reads every entry, to find the damage that opening the file does not show.
  bool IsIntact() const;
  // Told of each entry of an opened file that is found damaged as it is read, whenever that is, as a picture that is
  // first drawn long after its bundle opened: the game can then have the file fetched again.
  using DamageListener = std::function<void(const std::filesystem::path& file, std::string_view entry)>;
  static void ListenForDamage(DamageListener listener);
  // What was taken from the bundle is either destroyed with it or stays usable.
  void Unload(bool destroyLoadedAssets);

 private:
  friend class Ref<Bundle>;
  struct Archive;

  Bundle();
  void Teardown() override;
  Ref<Object> Decode(std::string_view kind, std::string_view name);

  // Shared with the assets that read their entries later.
  std::shared_ptr<Archive> archive_;
  std::map<std::string, Ref<Object>, std::less<>> loaded_;
  std::vector<Ref<Object>> released_;
};

namespace Content {

// The built content: "content" beside the program. It holds shipped/ and host/.
const std::filesystem::path& Folder();
// The shipped bundles, then the others that are open.
std::vector<Ref<Bundle>> Bundles();
Ref<Object> FindObject(const std::type_info& type, std::string_view name);

// Searches Bundles(). Templates find what they name this way; game code asks the asset manager.
template <class T>
Ref<T> Find(std::string_view name) {
  return FindObject(typeid(T), name).template As<T>();
}

}  // namespace Content

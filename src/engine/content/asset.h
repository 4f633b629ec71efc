// Things that bundles hold and templates name: sprites, sounds, texts, and data written in XML.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/object.h"

// A registered subclass with a field list can be written as an XML asset whose tag is the class's name.
class Asset : public Object {
 public:
  std::string name;

  // Runs once an XML asset's fields are set. Throw to refuse it.
  virtual void OnLoaded() {}
};

class TextAsset : public Asset {
 public:
  std::string text;
};

class Bundle;

// Reads one entry of a bundle when called, even after the bundle was unloaded; empty for a damaged entry.
using EntryReader = std::function<std::optional<std::string>()>;

// At namespace scope, teaches bundles to read the entries under "<kind>/", the kind being the registered class name.
struct AssetLoader {
  using Load = Ref<Asset> (*)(Bundle& bundle, std::string bytes);
  // For a kind of which thousands load and few are shown: the asset reads its entry itself when it first needs it.
  using LoadLater = Ref<Asset> (*)(EntryReader read);
  AssetLoader(std::string kind, Load load);
  AssetLoader(std::string kind, LoadLater load);
};

// Things that bundles hold and templates name: sprites, sounds, texts, and data written in XML.
#pragma once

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

// At namespace scope, teaches bundles to read the entries under "<kind>/", the kind being the registered class name.
struct AssetLoader {
  using Load = Ref<Asset> (*)(Bundle& bundle, std::string bytes);
  AssetLoader(std::string kind, Load load);
};

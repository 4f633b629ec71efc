// Turns expanded markup into a template's objects, or into a data asset, and binds their fields.
#pragma once

#include <map>

#include "engine/content/markup.h"
#include "engine/core/field_types.h"
#include "engine/scene/component.h"

class TemplateBuilder {
 public:
  // Throws MarkupError. The asset's text may be given, when it has been read already.
  static Ref<Object> Build(Bundle& bundle, std::string_view name, const std::string* text = nullptr);

 private:
  using Fields = std::vector<FieldSlot>;
  struct Node {
    const Markup* markup;
    Ref<SceneObject> object;
    std::vector<const Markup*> fieldElements;
  };

  explicit TemplateBuilder(Bundle& bundle) : bundle_(bundle) {}
  Ref<SceneObject> BuildTemplate(const Markup& root, std::string_view name);
  Ref<Object> BuildData(const Markup& markup, std::string_view className, Ref<SceneObject> context);

  void CreateNode(const Markup& markup, Ref<SceneObject> parent);
  void SetAttributes(const Node& node);
  void BindToOwner(const Node& node, const std::string& binding);
  static void RequireBound(Object& object, const std::string& where);
  static void FinishTree(Ref<SceneObject> object);

  void SetFromText(const FieldSlot& slot, const Markup::Attribute& attribute, Ref<SceneObject> context);
  void SetFromElement(const FieldSlot& slot, const Markup& element, Ref<SceneObject> context);
  void FillRecord(const Fields& fields, const Markup& element, Ref<SceneObject> context);
  Ref<Object> Resolve(const FieldType& type, const std::string& name, Ref<SceneObject> context);

  Bundle& bundle_;
  std::vector<Node> nodes_;
  // A template names the same few sprites and parts many times over, a map page its hills and stones hundreds of
  // times, so each name asks the bundles once a build.
  struct Resolved {
    const std::type_info* wanted = nullptr;
    Ref<Object> object;
  };
  std::map<std::string, Resolved, std::less<>> resolved_;
};

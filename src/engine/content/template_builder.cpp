/*
 * Expands markup and turns it into a tree of scene objects, when the root tag is Template, or else
 * into one object of the class that the root tag names. A tree is made in passes over nodes_:
 * create the objects and components, set attributes and field elements, bind nodes to their
 * owners' fields, check required references, then tell the components. Values travel through
 * FieldSlots: FindField turns a path into a slot, and SetFromText or SetFromElement writes to it,
 * going down through lists, maps and records. Nodes point into the markup, which must outlive the
 * passes.
 */
#include "engine/content/template_builder.h"

#include "engine/content/bundle.h"
#include "engine/content/placement.h"
#include "engine/core/class_registry.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace {

using Kind = FieldType::Kind;

// FollowPath clamps an index to this, so "slots[99999]" asks for place 10000.
constexpr int64_t kMaxListIndex = 10'000;

// The class must be registered, since the result of the lookup is used unchecked.
const std::string& ClassNameOf(const Object& object) { return ClassInfo::Of(typeid(object))->name; }

// An abstract class has no create function and is refused with the same message as an unknown
// name.
Ref<Object> Create(std::string_view className, const std::string& where) {
  const ClassInfo* info = ClassInfo::Named(className);
  if (!info || !info->create) throw MarkupError(where, fmt::format("there is no template or class {}", className));
  return info->create();
}

// The element keeps its container's name, so a message about it names the field. The slot has no
// type when the container gives no such element.
FieldSlot Reach(const FieldSlot& container, size_t index, const std::string& key = {}) {
  void* element = container.type->Reach(container.value, index, key);
  return element ? FieldSlot{container.name, &container.type->Element(), element} : FieldSlot();
}

// A nullable may wrap another, hence the loop. Its value sits at index 0.
FieldSlot Present(FieldSlot slot) {
  while (slot.type && slot.type->kind == Kind::Nullable) slot = Reach(slot, 0);
  return slot;
}

// The end of a list, or the first free place in a fixed array of references.
FieldSlot NextElement(const FieldSlot& list) {
  const size_t count = list.type->Count(list.value);
  // Asking for the place just past the last is how a list grows. A fixed array gives nothing
  // there, so its places are searched for one without a target.
  if (const FieldSlot added = Reach(list, count); added.type) return added;
  for (size_t i = 0; i < count; ++i) {
    if (const FieldSlot element = Reach(list, i); !element.type->Target(element.value)) return element;
  }
  // A full array ends here. BindObject answers a slot of no type with false, and SetFromElement
  // with an error.
  return {};
}

// Declared early because it and FollowPath call each other.
FieldSlot FindField(const std::vector<FieldSlot>& fields, std::string_view path);

// Follows what comes after a field's name: "[0].icon" or "[Win]".
FieldSlot FollowPath(FieldSlot slot, std::string_view path) {
  while (slot.type && path.starts_with('[')) {
    const size_t close = path.find(']');
    if (close == path.npos) return {};
    const std::string key(path.substr(1, close - 1));
    // The text in brackets is passed on both as index and as key: "[2]" gives 2 and "2", while
    // "[Win]" is no number and gives 0 and "Win". A negative index becomes 0.
    slot = Reach(Present(slot), std::clamp<int64_t>(ParseInteger(key).value_or(0), 0, kMaxListIndex), key);
    path.remove_prefix(close + 1);
  }
  // A path that ends here returns the slot as it is, still nullable if the field is, so that the
  // caller decides whether to step inside.
  if (!slot.type || path.empty()) return slot;
  slot = Present(slot);
  // One character, the dot, is dropped: after "slots[0]" the rest ".icon" is looked up as "icon".
  return FindField(slot.type->Fields(slot.value), path.substr(1));
}

// For "slots[0].icon" this is 5, and for a plain "icon" the whole length, 4.
size_t NameEnd(std::string_view path) { return std::min(path.find_first_of(".["), path.size()); }

// Follows "slots[0].icon" or "sounds[Win]". The slot has no type when the path leads nowhere.
FieldSlot FindField(const std::vector<FieldSlot>& fields, std::string_view path) {
  const std::string_view name = path.substr(0, NameEnd(path));
  // A class may hide a field of its base.
  const auto found =
      std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) { return field.name == name; });
  return found == fields.rend() ? FieldSlot{} : FollowPath(*found, path.substr(name.size()));
}

// The same, from a component's own fields, which are many and asked for one by one.
FieldSlot FindField(Object& component, std::string_view path) {
  const std::string_view name = path.substr(0, NameEnd(path));
  const FieldSlot slot = FieldOf(component, name);
  return slot.type ? FollowPath(slot, path.substr(name.size())) : FieldSlot{};
}

// The path may begin with a class's name and a dot or colon, to pick one component.
FieldSlot FindField(const SceneObject& object, std::string_view path) {
  const size_t separator = path.find_first_of(".:");
  // A dot alone doesn't mean a class. In "slots[0].icon" the part before it names none, so each
  // component is asked for the full path.
  const ClassInfo* named = separator == path.npos ? nullptr : ClassInfo::Named(path.substr(0, separator));
  for (const auto& component : object.Components()) {
    // A component of a derived class counts as picked too. The others are still asked for the
    // uncut path, and the first component in order that has the field wins.
    const bool picked = named && ClassInfo::Named(ClassNameOf(*component))->IsA(*named->type);
    if (const auto slot = FindField(*component, picked ? path.substr(separator + 1) : path); slot.type) return slot;
  }
  return {};
}

// A reference takes the object itself or whichever of its components fits. A record that only wraps one does too.
bool BindObject(FieldSlot slot, const Ref<Object>& target) {
  slot = Present(slot);
  if (!slot.type) return false;
  if (slot.type->kind == Kind::Record) {
    const auto fields = slot.type->Fields(slot.value);
    // Only a record with exactly one field counts as a wrapper; with more, the choice would be
    // ambiguous.
    return fields.size() == 1 && BindObject(fields[0], target);
  }
  // The target itself is tried before its components, and the first component that the field
  // accepts ends the search.
  if (slot.type->Bind(slot.value, target.Get())) return true;
  const auto object = target.As<SceneObject>();
  return object && std::ranges::any_of(object->Components(), [&](const auto& component) {
           return slot.type->Bind(slot.value, component.Get());
         });
}

// A list of vectors or phrases is parted by semicolons, any other by blanks.
std::vector<std::string> ListItems(const FieldType& element, const std::string& text) {
  // An element that is itself a list or record may contain blanks, so "1 2 3" for a list of
  // vectors is one item and "1 2; 3 4" is two. Records written with a leading # are parted by
  // blanks again. Once there is a semicolon, blanks no longer part anything.
  if (!Contains(text, ";") && element.kind != Kind::List && (element.kind != Kind::Record || text.starts_with('#')))
    return Words(text);
  std::vector<std::string> items;
  for (const std::string& piece : Split(text, ';')) {
    // Dropping empty pieces lets a text end in a semicolon without adding an element.
    if (!Trim(piece).empty()) items.emplace_back(Trim(piece));
  }
  return items;
}

std::string DefaultName(const Markup& markup) {
  const auto bindings = Words(markup.ValueOf("field"));
  // An object bound to "Popup.closeButton" is called "closeButton". Without a separator, npos + 1
  // is 0 and the whole binding is the name.
  if (!bindings.empty()) return bindings[0].substr(bindings[0].find_last_of(".:") + 1);
  return markup.defaultName.empty() ? markup.tag : markup.defaultName;
}

[[noreturn]] void Refuse(const Markup::Attribute& attribute) {
  throw MarkupError(attribute.where, fmt::format("{} cannot be \"{}\"", attribute.name, attribute.value));
}

template <class T>
T ParseAs(const Markup::Attribute& attribute) {
  // The value starts out zeroed, and text that the type can't read throws instead of returning it.
  T value{};
  if (!TypeOf<T>().Set(&value, attribute.value)) Refuse(attribute);
  return value;
}

}  // namespace

Ref<Object> TemplateBuilder::Build(Bundle& bundle, std::string_view name, const std::string* text) {
  // Declared before the builder, because nodes_ keeps pointers into it.
  Markup markup = Markup::Expand(bundle, name, text);
  TemplateBuilder builder(bundle);
  if (markup.tag != "Template") {
    // On a data asset's root this attribute is no field, and FillRecord would refuse it as
    // unknown.
    std::erase_if(markup.attributes, [](const auto& attribute) { return attribute.name == "bundle"; });
    return builder.BuildData(markup, markup.tag, nullptr);
  }
  try {
    return builder.BuildTemplate(markup.children[0], name);
  } catch (...) {
    // CreateNode records the root first and hangs the other objects below it, so a failed build is
    // undone from there. If nodes_ is empty, the root was never recorded.
    if (!builder.nodes_.empty()) DestroyNow(builder.nodes_[0].object.Get());
    throw;
  }
}

// All objects exist before any field is set, so that a field can name one further down.
Ref<SceneObject> TemplateBuilder::BuildTemplate(const Markup& root, std::string_view name) {
  CreateNode(root, nullptr);
  // The root goes by the asset's name, whatever its markup says. It is set before the attributes
  // because a "#name" reference may look for it.
  nodes_[0].object->name = name;
  // This pass must be complete before the next one: a list attribute clears its list first, and
  // would throw away objects already bound into it.
  for (const Node& node : nodes_) SetAttributes(node);
  for (const Node& node : nodes_) {
    for (const std::string& binding : Words(node.markup->ValueOf("field"))) BindToOwner(node, binding);
  }
  // Checked only now, since a required reference may be filled by an attribute, an element or a
  // binding.
  for (const Node& node : nodes_) {
    for (const auto& component : node.object->Components()) RequireBound(*component, node.markup->where);
  }
  FinishTree(nodes_[0].object);
  return nodes_[0].object;
}

Ref<Object> TemplateBuilder::BuildData(const Markup& markup, std::string_view className, Ref<SceneObject> context) {
  const Ref<Object> object = Create(className, markup.where);
  const Ref<Asset> asset = object.As<Asset>();
  Fields fields = FieldsOf(*object);
  if (asset) {
    asset->name = markup.ValueOf("name");
    // The name goes in front because FindField searches from the back: a field called "name" that
    // the class declares itself still wins.
    fields.insert(fields.begin(), {"name", &TypeOf<std::string>(), &asset->name});
  }
  FillRecord(fields, markup, context);
  RequireBound(*object, markup.where);
  try {
    // Runs once the fields are filled and checked. Its errors are thrown again with the place in
    // the markup.
    if (asset) asset->OnLoaded();
  } catch (const std::exception& error) {
    throw MarkupError(markup.where, error.what());
  }
  return object;
}

void TemplateBuilder::CreateNode(const Markup& markup, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = Scene::CreateTemplateNode(parent);
  // An index and not a reference, since the calls for the children push to nodes_ and may move its
  // elements.
  const size_t index = nodes_.size();
  nodes_.push_back({&markup, object});
  object->name = markup.ValueOf("name").empty() ? DefaultName(markup) : markup.ValueOf("name");
  if (const auto* layer = markup.Find("layer")) object->layer = ParseAs<Layer>(*layer);

  auto classNames = Words(markup.ValueOf("component"));
  // The tag is itself a component class, put before those in the attribute. "Node" stands for an
  // object without one of its own.
  if (markup.tag != "Node") classNames.insert(classNames.begin(), markup.tag);
  for (const std::string& className : classNames) {
    const auto component = Create(className, markup.where).As<Component>();
    if (!component) throw MarkupError(markup.where, className + " is no component");
    // A user's subclass takes the place of the base class that the kit's template has.
    const auto isA = [](const Component& a, const Component& b) { return ClassInfo::Of(typeid(a))->IsA(typeid(b)); };
    // A class already present, itself or as a subclass, makes this one superfluous, so the order
    // in which base and subclass are named doesn't matter.
    if (std::ranges::any_of(object->Components(), [&](const auto& other) { return isA(*other, *component); })) continue;
    // Goes over a copy, because destroying a component may change the object's own list.
    for (const auto& other : std::vector(object->Components())) {
      if (isA(*component, *other)) DestroyNow(other.Get());
    }
    object->Attach(component);
  }

  for (const Markup& child : markup.children) {
    // Needs the components attached above. A child whose tag is one of their fields is kept for
    // SetAttributes; one with a default name is an object even then.
    if (child.defaultName.empty() && FindField(*object, child.tag).type) {
      nodes_[index].fieldElements.push_back(&child);
    } else {
      CreateNode(child, object);
    }
  }
}

void TemplateBuilder::SetAttributes(const Node& node) {
  SceneObject& object = *node.object;
  std::vector<const Markup::Attribute*> placement;
  for (const auto& attribute : node.markup->attributes) {
    const std::string& name = attribute.name;
    // CreateNode and BindToOwner deal with these.
    if (name == "name" || name == "layer" || name == "component" || name == "field") continue;
    if (name == "tag") {
      object.tag = attribute.value;
    } else if (name == "active") {
      object.SetActive(ParseAs<bool>(attribute));
    } else if (const FieldSlot slot = FindField(object, name); slot.type) {
      SetFromText(slot, attribute, node.object);
    } else if (IsPlacementAttribute(name)) {
      placement.push_back(&attribute);
    } else {
      throw MarkupError(attribute.where, fmt::format("{} has no field {}", object.name, name));
    }
  }
  ApplyPlacement(object, placement);
  // Elements follow the attributes, so they add to a list that an attribute has just replaced.
  for (const Markup* element : node.fieldElements)
    SetFromElement(FindField(object, element->tag), *element, node.object);
}

void TemplateBuilder::BindToOwner(const Node& node, const std::string& binding) {
  FieldSlot slot{};
  // The nearest ancestor with such a field wins. The node's own components are asked last.
  for (auto owner = node.object->Parent(); owner && !slot.type; owner = owner->Parent())
    slot = FindField(*owner, binding);
  if (!slot.type) slot = FindField(*node.object, binding);
  if (!slot.type) throw MarkupError(node.markup->where, "no enclosing component has the field " + binding);
  // Nodes are bound in the order of the markup, parents before children, and so a list keeps that
  // order.
  if (slot.type->kind == Kind::List) slot = NextElement(slot);
  if (!BindObject(slot, node.object))
    throw MarkupError(node.markup->where,
                      fmt::format("{} has nothing that fits the field {}", node.markup->tag, binding));
}

void TemplateBuilder::RequireBound(Object& object, const std::string& where) {
  // Gathered first, so that one error names all the missing references.
  std::vector<std::string> unbound;
  for (const FieldSlot& field : FieldsOf(object)) {
    ForEachReference(field, [&](const FieldSlot& reference) {
      if (reference.type->IsRequired() && !reference.type->Target(reference.value))
        unbound.emplace_back(reference.name);
    });
  }
  if (!unbound.empty()) throw MarkupError(where, fmt::format("{} needs {}", ClassNameOf(object), Join(unbound, ", ")));
}

// Children are told before their parents, so a component can count on those below it having been
// told. Copies are walked because a handler may change the lists.
void TemplateBuilder::FinishTree(Ref<SceneObject> object) {
  for (const auto& child : std::vector(object->Children())) FinishTree(child);
  for (const auto& component : std::vector(object->Components())) {
    if (component) component->OnTemplateLoaded();
  }
}

void TemplateBuilder::SetFromText(const FieldSlot& slot, const Markup::Attribute& attribute, Ref<SceneObject> context) {
  // Reached, for instance, when a text has more items than a fixed array has places.
  if (!slot.type) Refuse(attribute);
  const FieldType& type = *slot.type;
  const std::string& text = attribute.value;
  // Scalars are left out, so that a string may begin with a bracket.
  if (type.kind != Kind::Scalar && (text.starts_with('{') || text.starts_with('['))) {
    try {
      return ReadJson(text, type, slot.value);
    } catch (const JsonError& error) {
      throw MarkupError(attribute.where, fmt::format("{}: {}", attribute.name, error.what()));
    }
  }
  // An empty parameter leaves the field as it is.
  if (text.empty() && &type != &TypeOf<std::string>()) return;

  switch (type.kind) {
    case Kind::Nullable: return SetFromText(Present(slot), attribute, context);
    case Kind::List: {
      // An attribute replaces the list and doesn't add to it: "a b" leaves exactly two elements.
      type.Clear(slot.value);
      size_t index = 0;
      for (std::string& item : ListItems(type.Element(), text)) {
        // Each item is passed on as an attribute of the same name and place, so errors still point
        // to the markup.
        SetFromText(Reach(slot, index++), {attribute.name, std::move(item), attribute.where}, context);
      }
      return;
    }
    case Kind::Reference: {
      const Ref<Object> target = Resolve(type, text, context);
      // A name that finds nothing and an object that doesn't fit the field give different errors.
      if (!target) throw MarkupError(attribute.where, fmt::format("{}: \"{}\" is missing", attribute.name, text));
      if (!BindObject(slot, target)) Refuse(attribute);
      return;
    }
    default:
      if (!type.Set(slot.value, text)) Refuse(attribute);
  }
}

void TemplateBuilder::SetFromElement(const FieldSlot& field, const Markup& element, Ref<SceneObject> context) {
  FieldSlot slot = Present(field);
  if (slot.type && slot.type->kind == Kind::List)
    slot = Present(NextElement(slot));
  else if (slot.type && slot.type->kind == Kind::Map)
    slot = Present(Reach(slot, 0, element.ValueOf("key")));
  if (!slot.type) throw MarkupError(element.where, "there is no place for " + element.tag);

  const auto* value = element.Find("value");
  const Fields fields = slot.type->Fields(slot.value);
  // A "value" stands for the whole slot, unless the record has a field of that name or the element
  // names a class; then it is an attribute like the others.
  if (value && !FindField(fields, "value").type && !element.Find("class")) return SetFromText(slot, *value, context);
  if (slot.type->kind == Kind::Record) return FillRecord(fields, element, context);
  if (slot.type->kind == Kind::List || slot.type->kind == Kind::Map) {
    // Here the entry is itself a list or map, and each child adds to it. The children's tags are
    // not looked up.
    for (const Markup& child : element.children) SetFromElement(slot, child, context);
  } else if (!element.Find("class") || !BindObject(slot, BuildData(element, element.ValueOf("class"), context))) {
    throw MarkupError(element.where, element.tag + " needs a value, or a class that fits it");
  }
}

void TemplateBuilder::FillRecord(const Fields& fields, const Markup& element, Ref<SceneObject> context) {
  const auto unknown = [&](const std::string& where, const std::string& name) {
    return MarkupError(where, fmt::format("{} has no field {}", element.tag, name));
  };
  for (const auto& attribute : element.attributes) {
    if (const FieldSlot slot = FindField(fields, attribute.name); slot.type) {
      SetFromText(slot, attribute, context);
    } else if (attribute.name != "class" && attribute.name != "key") {
      throw unknown(attribute.where, attribute.name);
    }
  }
  for (const Markup& child : element.children) {
    const FieldSlot slot = FindField(fields, child.tag);
    if (!slot.type) throw unknown(child.where, child.tag);
    SetFromElement(slot, child, context);
  }
}

Ref<Object> TemplateBuilder::Resolve(const FieldType& type, const std::string& name, Ref<SceneObject> context) {
  if (name == ".") return context;
  if (name.starts_with('#')) {
    const size_t slash = name.find('/');
    // In "#panel/icon" the slash is at 6 and the name is the 5 characters "panel". Without a slash
    // the count is huge and substr stops at the end.
    const std::string first = name.substr(1, slash - 1);
    // Looks from the context outwards, so the nearest object of that name wins. The path after the
    // slash is tried only there. Without a context, as in a data asset, nothing is found.
    for (auto scope = context; scope; scope = scope->Parent()) {
      const auto found = scope->name == first ? scope : scope->FindDescendant(first);
      if (found) return slash == name.npos ? found : found->Find(name.substr(slash + 1));
    }
    return nullptr;
  }
  const ClassInfo* info = ClassInfo::Of(type.TargetClass());
  // Assets are asked for by their own class. Anything else is loaded as a plain Object, and
  // BindObject then picks the component that fits.
  const std::type_info& wanted = info && info->IsA(typeid(Asset)) ? type.TargetClass() : typeid(Object);
  // The key is the name alone, so an entry found for another class doesn't count and is replaced
  // below.
  if (const auto known = resolved_.find(name); known != resolved_.end() && *known->second.wanted == wanted)
    return known->second.object;
  // The template's own bundle goes before the rest of the content.
  const Ref<Object> own = bundle_.LoadObject(wanted, name);
  const Ref<Object> found = own ? own : Content::FindObject(wanted, name);
  // Failures are not kept, so a missing name is looked up again.
  if (found) resolved_[name] = {&wanted, found};
  return found;
}

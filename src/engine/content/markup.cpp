/*
 * Turns the XML text of an asset into a tree of Markup with its parameters, conditions, loops and
 * templates worked out. Parse builds the raw tree with pugixml, and an Expander copies it element
 * by element, substituting attribute values and putting an instance wherever a tag names a
 * template. What stands inside a template's use is expanded first, with the user's parameters, and
 * then handed to the template through its Scope. One Expander serves one asset and carries the
 * definitions it has looked up and the counts that stop endless expansion.
 */
#include "engine/content/markup.h"

#include <pugixml.hpp>

#include "engine/content/bundle.h"
#include "engine/content/expression.h"
#include "engine/core/text.h"

namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxElements = 200'000;
// Checked after each replacement, because a value such as "$a$a" doubles with each template it is
// passed down through and would be a million times as long after twenty.
constexpr size_t kMaxValueLength = 1 << 20;

// An entry begins with a comment that names the file and line it was cut from.
struct Origin {
  std::string file;
  int line = 1;
  std::vector<size_t> lineEnds;

  Origin(std::string_view assetName, std::string_view text) : file(assetName) {
    if (const size_t colon = text.find(':'); text.starts_with("<!-- ") && colon < text.find('\n')) {
      file = text.substr(5, colon - 5);
      // For an entry cut from content/shop/shop.xml:12 this gives 11: the comment takes a line of
      // its own, so an element after the first line end is reported at 12. The remainder keeps the
      // number within an int.
      line = static_cast<int>(ParseInteger(text.substr(colon + 1, text.find(' ', colon) - colon)).value_or(1) %
                              1'000'000) -
             1;
    }
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);
  }
  // Every element asks, so this is built by hand rather than formatted.
  std::string At(ptrdiff_t offset) const {
    const std::string number = std::to_string(line + (std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()));
    std::string where;
    where.reserve(file.size() + 1 + number.size());
    return where.append(file).append(1, ':').append(number);
  }
};

Markup Convert(pugi::xml_node node, const Origin& origin, int depth) {
  Markup element{node.name(), origin.At(node.offset_debug())};
  if (depth > kMaxDepth) throw MarkupError(element.where, "nested too deeply");
  element.attributes.reserve(std::distance(node.attributes_begin(), node.attributes_end()));
  for (const auto attribute : node.attributes())
    element.attributes.push_back({attribute.name(), attribute.value(), element.where});
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, origin, depth + 1));
  }
  return element;
}

Markup Parse(std::string_view assetName, const std::string& text) {
  const Origin origin(assetName, text);
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw MarkupError(origin.At(result.offset), result.description());
  return Convert(document.document_element(), origin, 0);
}

// What the names in one template's body refer to. Each instance starts with a fresh one, so a
// template sees its own parameters and not those of its user.
struct Scope {
  std::string templateName;
  std::map<std::string, std::string, std::less<>> variables;
  // What the template's user put inside it, until a <Children/> takes it.
  std::vector<Markup>* content = nullptr;

  const std::string& Variable(std::string_view name) const {
    const auto found = variables.find(name);
    if (found == variables.end()) throw std::invalid_argument(fmt::format("there is no parameter {}", name));
    return found->second;
  }
};

std::string Compute(std::string_view expression, const Scope& scope) {
  // A bare name gives its text as it stands, so "${title}" may hold words; a real expression needs
  // numbers.
  if (scope.variables.contains(expression)) return scope.Variable(expression);
  const double value = EvaluateExpression(expression, [&](std::string_view name) {
    const auto number = ParseNumber(scope.Variable(name));
    if (!number) throw std::invalid_argument(fmt::format("{} is no number", name));
    return *number;
  });
  // Nine digits hide rounding, so 0.1+0.2 gives "0.3", and adding 0.0 turns a negative zero into
  // "0" rather than "-0".
  return fmt::format("{:.9g}", value + 0.0);
}

// Replaces $name and ${expression}, and writes $$ as one $. A name may begin with a digit, so "$5"
// asks for a parameter 5 and a price needs "$$5". What is put in is not scanned again.
std::string Substitute(const Markup::Attribute& attribute, const Scope& scope) try {
  std::string result;
  std::string_view rest = attribute.value;
  for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
    result += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    const auto nameEnd =
        std::ranges::find_if(rest, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
    if (const size_t end = rest.find('}'); rest.starts_with('{') && end != rest.npos) {
      result += Compute(rest.substr(1, end - 1), scope);
      rest.remove_prefix(end + 1);
    } else if (nameEnd != rest.begin()) {
      result += scope.Variable({rest.begin(), nameEnd});
      rest = {nameEnd, rest.end()};
    } else {
      result += '$';
      if (rest.starts_with('$')) rest.remove_prefix(1);
    }
    if (result.size() > kMaxValueLength) throw std::invalid_argument("the value is too long");
  }
  return result.append(rest);
} catch (const std::invalid_argument& error) {
  throw MarkupError(attribute.where, fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
}

bool Holds(std::string_view condition) {
  // The two-character signs come first: a search for " >" would also match "3 >= 2" and leave "=
  // 2" on the right.
  for (const std::string_view comparison : {"==", "!=", ">=", "<=", ">", "<"}) {
    const size_t at = condition.find(fmt::format(" {}", comparison));
    if (at == condition.npos) continue;
    const auto left = Trim(condition.substr(0, at));
    const auto right = Trim(condition.substr(at + 1 + comparison.size()));
    if (comparison == "==" || comparison == "!=") return (left == right) == (comparison == "==");
    const auto a = ParseNumber(left), b = ParseNumber(right);
    if (!a || !b) break;
    // For "3 < 5", 3 is not the greater and the sign does not begin with >, so the two sides agree
    // and the result is true. Equal numbers pass only with >= or <=.
    return *a == *b ? comparison.ends_with('=') : (*a > *b) == comparison.starts_with('>');
  }
  return !condition.empty() && condition != "0" && condition != "false";
}

// "title= size='300 80' gap=4"
std::vector<Markup::Attribute> ParseParameters(const Markup& definition) {
  std::vector<Markup::Attribute> parameters;
  std::string word;
  bool quoted = false;
  for (const char letter : definition.ValueOf("params") + " ") {
    if (letter == '\'') {
      quoted = !quoted;
    } else if (letter != ' ' || quoted) {
      word += letter;
    } else if (!word.empty()) {
      const size_t equals = word.find('=');
      parameters.push_back(
          {word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1), definition.where});
      word.clear();
    }
  }
  return parameters;
}

// Components and bindings add up; any other attribute of the user replaces the template's.
void Override(Markup& root, Markup::Attribute attribute) {
  const auto old = std::ranges::find(root.attributes, attribute.name, &Markup::Attribute::name);
  if (old == root.attributes.end()) return root.attributes.push_back(std::move(attribute));
  if (attribute.name == "component" || attribute.name == "field") attribute.value += " " + old->value;
  *old = std::move(attribute);
}

class Expander {
 public:
  // The asset's own bundle goes first, so its templates win over others of the same name.
  explicit Expander(Bundle& bundle) : bundles_(Content::Bundles()) { bundles_.insert(bundles_.begin(), &bundle); }

  Markup ExpandAsset(std::string_view name, const std::string* text) {
    // The asset itself is built once, so its text is parsed here and not kept.
    if (text) definitions_.emplace(name, std::make_shared<const Markup>(Parse(name, *text)));
    const std::string entryName = "Xml/" + std::string(name);
    for (size_t i = 0; !definitions_.contains(name) && i < bundles_.size(); ++i) {
      if (const auto text = bundles_[i]->ReadEntry(entryName))
        definitions_.emplace(name, std::make_shared<const Markup>(Parse(name, *text)));
    }
    const Markup* definition = Definition(name);
    if (!definition) throw MarkupError(std::string(name), "cannot be read");
    Markup result{definition->tag, definition->where};
    if (definition->tag == "Template") {
      // An asset has no user, so its root keeps its own line.
      result.children.push_back(Instantiate(*definition, Markup{std::string(name)}));
    } else {
      // A root that is no Template is copied as written, without substitution; only what lies
      // below it is expanded.
      result.attributes = definition->attributes;
      ExpandChildren(*definition, {}, result.children);
    }
    return result;
  }

 private:
  // Most tags name no template, so each bundle is asked by hash before it is searched.
  const Markup* Definition(std::string_view name) {
    // The empty entry goes in before the search, so a tag that names nothing is searched for once
    // and then found here as null.
    const auto [entry, isNew] = definitions_.try_emplace(std::string(name));
    if (!isNew) return entry->second.get();
    const std::string entryName = "Xml/" + entry->first;
    const size_t hash = Bundle::NameHash(name);
    const auto parse = [&](std::string text) { return std::make_shared<const Markup>(Parse(name, text)); };
    for (size_t i = 0; !entry->second && i < bundles_.size(); ++i) {
      // The hash can match by chance; ParsedEntry then gives null and the loop goes on. The cast
      // relies on the entry having been parsed into a Markup, whoever asked for it first.
      if (bundles_[i]->MayHold(hash))
        entry->second = std::static_pointer_cast<const Markup>(bundles_[i]->ParsedEntry(entryName, parse));
    }
    return entry->second.get();
  }

  void ExpandChildren(const Markup& source, const Scope& scope, std::vector<Markup>& out) {
    // depth_ catches templates that use each other in a circle, and elements_, which never goes
    // down, catches growth in breadth, such as a loop with a huge count.
    if (++depth_ > kMaxDepth || ++elements_ > kMaxElements) throw MarkupError(source.where, "expands without end");
    for (const Markup& child : source.children) ExpandElement(child, scope, out);
    --depth_;
  }

  void ExpandElement(const Markup& source, const Scope& scope, std::vector<Markup>& out) {
    // The conditions are tested before the other attributes are substituted, so an element that is
    // left out may name parameters that do not exist.
    if (const auto* condition = source.Find("if"); condition && !Holds(Substitute(*condition, scope))) return;
    if (const auto* condition = source.Find("unless"); condition && Holds(Substitute(*condition, scope))) return;

    Markup element{source.tag, source.where};
    element.attributes.reserve(source.attributes.size());
    for (const auto& attribute : source.attributes) {
      if (attribute.name == "if" || attribute.name == "unless") continue;
      element.attributes.push_back({attribute.name, Substitute(attribute, scope), attribute.where});
    }
    // Repeat and Children must return before the children are expanded below: a loop expands them
    // anew for each pass, and a slot only when nothing fills it.
    if (source.tag == "Repeat") return Repeat(source, element, scope, out);
    if (source.tag == "Children") return PlaceContent(source, element.ValueOf("slot"), scope, out);
    if (source.tag == "Use") {
      element.tag = element.ValueOf("template");
      std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "template"; });
    }

    ExpandChildren(source, scope, element.children);
    // Within a template its own name means the plain element, so a template called Image can have
    // an Image as its root without expanding forever.
    const Markup* definition = element.tag == scope.templateName ? nullptr : Definition(element.tag);
    out.push_back(definition && definition->tag == "Template" ? Instantiate(*definition, std::move(element))
                                                              : std::move(element));
  }

  // The scope is a copy, so the loop's variables end with it. The content behind its pointer is
  // still shared, and the first pass to reach a Children element takes it.
  void Repeat(const Markup& source, const Markup& settings, Scope scope, std::vector<Markup>& out) {
    const auto nameOr = [&](std::string_view attribute, std::string fallback) {
      return settings.Find(attribute) ? settings.ValueOf(attribute) : fallback;
    };
    const bool overItems = settings.Find("each");
    const auto items = Words(settings.ValueOf("each"));
    // A count of 2.5 makes three passes, 0 or less makes none, and a missing one makes a single
    // pass.
    const auto count = overItems ? items.size() : ParseNumber(nameOr("count", "1"));
    if (!count) throw MarkupError(source.where, "count is no number");
    for (int i = 0; i < *count; ++i) {
      scope.variables[nameOr("index", overItems ? "i" : nameOr("as", "i"))] = std::to_string(i);
      if (overItems) scope.variables[nameOr("as", "item")] = items[i];
      ExpandChildren(source, scope, out);
    }
  }

  // Its own children are what a slot holds when the user gives it nothing.
  void PlaceContent(const Markup& source, const std::string& slot, const Scope& scope, std::vector<Markup>& out) {
    if (!scope.content) return;
    const size_t before = out.size();
    // The list is emptied and whatever does not fit is put back in order, so each child is placed
    // once and later slots choose from the rest.
    for (Markup& child : std::exchange(*scope.content, {})) {
      const bool fits = child.ValueOf("slot") == slot;
      // Removed once used: the child may now stand inside another template's use, where it would
      // be matched against that template's slots.
      if (fits) std::erase_if(child.attributes, [](const auto& attribute) { return attribute.name == "slot"; });
      (fits ? out : *scope.content).push_back(std::move(child));
    }
    if (out.size() == before) ExpandChildren(source, scope, out);
  }

  Markup Instantiate(const Markup& definition, Markup user) {
    // Elements that fill fields, which begin in lower case, belong to the root wherever the other children go.
    const auto objects = std::ranges::stable_partition(user.children, [](const Markup& child) {
      // A default name marks the root of a template already put in place, which counts as an
      // object whatever its tag.
      return std::islower(static_cast<unsigned char>(child.tag[0])) && child.defaultName.empty();
    });
    std::vector<Markup> content(std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end()));
    user.children.erase(objects.begin(), objects.end());

    Scope scope{definition.ValueOf("name"), {}, &content};
    for (const auto& parameter : ParseParameters(definition)) {
      const auto* given = user.Find(parameter.name);
      // A given value was already substituted in the user's scope. A default can use the
      // parameters before it: in "width=100 half=${width/2}", half is "50".
      std::string value = given ? given->value : Substitute(parameter, scope);
      scope.variables[parameter.name] = std::move(value);
    }

    std::vector<Markup> roots;
    ExpandChildren(definition, scope, roots);
    // Counted after expansion, so two roots with opposite conditions are allowed.
    if (roots.size() != 1) throw MarkupError(definition.where, "a template has exactly one root element");
    Markup root = std::move(roots[0]);
    root.defaultName = user.tag;
    if (!user.where.empty()) root.where = user.where;
    for (auto& attribute : user.attributes) {
      if (!scope.variables.contains(attribute.name)) Override(root, std::move(attribute));
    }
    std::ranges::move(user.children, std::back_inserter(root.children));
    // What no slot took still ends up under the root instead of being lost.
    std::ranges::move(content, std::back_inserter(root.children));
    return root;
  }

  std::vector<Ref<Bundle>> bundles_;
  std::map<std::string, std::shared_ptr<const Markup>, std::less<>> definitions_;
  int depth_ = 0;
  int elements_ = 0;
};

}  // namespace

Markup Markup::Expand(Bundle& bundle, std::string_view assetName, const std::string* text) {
  return Expander(bundle).ExpandAsset(assetName, text);
}

const Markup::Attribute* Markup::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

// The shared empty text lets a reference be returned when nothing is found. Only Find tells an
// empty value from a missing one.
const std::string& Markup::ValueOf(std::string_view name) const {
  static const std::string none;
  const Attribute* attribute = Find(name);
  return attribute ? attribute->value : none;
}

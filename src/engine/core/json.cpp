/*
 * Writes described values as JSON text, reads them back, and cuts JSON text into pieces without
 * reading it. Writing recurses over the FieldType kinds and appends to one string. Reading goes
 * through Events, which passes the parser's events to RecordReader, filling a record in place, or
 * to ValueReader, building a Json tree; both find a value's place from the container on top of
 * their stack and the last key. Skimmer serves the Split functions, whose results are views into
 * the caller's text and must not outlive it. Failures travel as JsonError, which some entry points
 * turn into a result.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/text.h"

namespace {

using Kind = FieldType::Kind;
using Scalar = FieldType::Scalar;

// Reading and skimming share this bound: 128 open brackets pass and the 129th throws. It also
// limits the recursion of Dump over a parsed tree.
constexpr size_t kMaxDepth = 128;

void WriteString(std::string& out, std::string_view text) {
  const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
  // Printable ASCII without a quote or backslash needs no escaping and is copied as it is. The
  // library escapes the rest, and replaces invalid UTF-8 rather than throwing.
  if (std::ranges::all_of(text, isPlain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

// JSON has no infinities or NaN. As texts they still read back into a float field.
void WriteScalar(std::string& out, const Scalar& scalar) {
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
          WriteString(out, value);
        } else if constexpr (std::is_floating_point_v<T>) {
          const std::string text = fmt::to_string(value);
          // Has to come before the next step, which would turn "inf" into "inf.0". That step makes
          // "3" into "3.0", so that it reads back as a fraction, and leaves "0.5" and "1e+20"
          // alone.
          if (!std::isfinite(value)) return WriteString(out, text);
          out += text.find_first_of(".e") == text.npos ? text + ".0" : text;
        } else {
          out += fmt::to_string(value);
        }
      },
      scalar);
}

void WriteKey(std::string& out, std::string_view key) {
  WriteString(out, key);
  out += ':';
}

// Every element is followed by a comma; the closing bracket takes the place of the last.
void Close(std::string& out, char bracket) {
  if (out.back() == ',') out.pop_back();
  out += bracket;
}

void WriteValue(std::string& out, const FieldType& type, void* value) {
  switch (type.kind) {
    case Kind::Scalar: return WriteScalar(out, type.Get(value));
    case Kind::Record:
      out += '{';
      for (const FieldSlot& field : type.Fields(value)) {
        WriteKey(out, field.name);
        WriteValue(out, *field.type, field.value);
        out += ',';
      }
      return Close(out, '}');
    case Kind::List:
    case Kind::Map:
      out += type.kind == Kind::List ? '[' : '{';
      type.ForEach(value, [&](const std::string& key, void* element) {
        if (type.kind == Kind::Map) WriteKey(out, key);
        WriteValue(out, type.Element(), element);
        out += ',';
      });
      return Close(out, type.kind == Kind::List ? ']' : '}');
    case Kind::Nullable:
      // Reach would create a missing target, so the count is checked first; that keeps writing
      // from changing the value.
      if (type.Count(value) > 0) return WriteValue(out, type.Element(), type.Reach(value, 0, {}));
      [[fallthrough]];
    case Kind::Reference: out += "null";
  }
}

// Narrows the library's events to the five that the two readers care about, and bounds the nesting.
class Events : public nlohmann::json_sax<nlohmann::json> {
 public:
  void Parse(std::string_view text) { nlohmann::json::sax_parse(text, static_cast<json_sax*>(this)); }

 protected:
  virtual void OnNull() = 0;
  virtual void OnScalar(Scalar scalar) = 0;
  virtual void OnOpen(bool isArray) = 0;
  virtual void OnClose() = 0;

  // Holds the last key read, at any depth. A nested object overwrites it, so a reader must use it
  // when its value starts, not when it ends.
  std::string key_;

 private:
  bool null() override { return OnNull(), true; }
  bool boolean(bool value) override { return OnScalar(value), true; }
  bool number_integer(int64_t value) override { return OnScalar(value), true; }
  bool number_unsigned(uint64_t value) override {
    // Numbers above int64_t's range are kept as doubles: 9223372036854775807 stays whole, while
    // one more becomes a fraction type.
    return OnScalar(std::in_range<int64_t>(value) ? Scalar(int64_t(value)) : Scalar(double(value))), true;
  }
  bool number_float(double value, const std::string&) override { return OnScalar(value), true; }
  bool string(std::string& value) override { return OnScalar(std::move(value)), true; }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& value) override { return key_.swap(value), true; }
  bool start_object(size_t) override { return Open(false); }
  bool start_array(size_t) override { return Open(true); }
  bool end_object() override { return --depth_, OnClose(), true; }
  bool end_array() override { return end_object(); }
  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
    throw JsonError(fmt::format("malformed JSON at byte {}", position));
  }
  bool Open(bool isArray) {
    if (++depth_ > kMaxDepth) throw JsonError("JSON is nested too deeply");
    return OnOpen(isArray), true;
  }

  size_t depth_ = 0;
};

// Writes into the record as the events arrive, so after an error the fields read before it keep
// their new values. The stack of containers mirrors the brackets: an opened value that is skipped
// also gets an entry, for OnClose to take off.
class RecordReader final : public Events {
 public:
  // With leftovers, a value that does not fit its field is skipped and noted, except at the top. A strict reader takes
  // a value only in its field's own kind: no null but for an optional field, and no number read as a text or cut to a
  // whole one. One that reads as declared is strict, and takes no member that the record does not declare, none given
  // twice, and no element past the end of a list of fixed length.
  enum class Rule { Converting, Strict, AsDeclared };
  explicit RecordReader(FieldSlot root, JsonLeftovers* leftovers = nullptr, Rule rule = Rule::Converting)
      : root_(root), leftovers_(leftovers), strict_(rule != Rule::Converting), declared_(rule == Rule::AsDeclared) {}

 private:
  // A slot without a type stands for a value that is being skipped.
  struct Container {
    FieldSlot slot;
    std::vector<FieldSlot> fields;
    size_t nextIndex = 0;
    // The names given so far, where each may be given once.
    std::set<std::string, std::less<>> given;
  };

  // Must be called just once for each value, as it counts a list's elements on and notes the names
  // given. An empty slot means that the value, with all inside it, is skipped.
  FieldSlot NextSlot() {
    if (open_.empty()) return root_;
    Container& container = open_.back();
    const FieldType* type = container.slot.type;
    if (!type) return {};
    // A list is left out because its elements have no keys, and key_ would still hold an older
    // one.
    if (declared_ && type->kind != Kind::List && !container.given.insert(key_).second) {
      throw JsonError(fmt::format("\"{}\" is given twice in \"{}\"", key_, container.slot.name));
    }
    if (type->kind == Kind::Record) {
      const auto found = std::ranges::find(container.fields, key_, &FieldSlot::name);
      if (found != container.fields.end()) return *found;
      if (declared_) throw JsonError(fmt::format("\"{}\" declares no \"{}\"", container.slot.name, key_));
      return {};
    }
    // Indices come as 0, 1, 2, so a growing list gains one element at a time. Growth may move the
    // earlier elements, but they are closed by then, so no slot in open_ points at them. Null
    // means a key that does not parse or an index past a fixed length.
    void* element = type->Reach(container.slot.value, container.nextIndex++, key_);
    if (!element && declared_) Refuse(container.slot);
    return element ? FieldSlot{container.slot.name, &type->Element(), element} : FieldSlot();
  }

  FieldSlot NextPresentSlot() {
    FieldSlot slot = NextSlot();
    // Reach creates the target of an empty nullable, so only a value other than null may come this
    // way. The loop passes through nullables inside nullables.
    while (slot.type && slot.type->kind == Kind::Nullable) {
      slot = {slot.name, &slot.type->Element(), slot.type->Reach(slot.value, 0, {})};
    }
    return slot;
  }

  void OnNull() override {
    const FieldSlot slot = NextSlot();
    // Clear does nothing on a record, so a null in place of the whole record would otherwise pass
    // as success.
    if (open_.empty() && slot.type->kind == Kind::Record) Refuse(slot);
    if (strict_ && slot.type && slot.type->kind != Kind::Nullable) Refuse(slot);
    // Lists, maps, nullables and references are emptied or reset. Clear leaves scalars and records
    // as they are, so a null there keeps the old value.
    if (slot.type) slot.type->Clear(slot.value);
  }

  void OnScalar(Scalar scalar) override {
    const FieldSlot slot = NextPresentSlot();
    if (!slot.type) return;
    if (strict_ && !OfItsKind(slot, scalar)) Refuse(slot);
    if (!slot.type->Set(slot.value, scalar)) RefuseOrSkip(slot);
  }

  // A field's kind is that of the value it holds; a whole number is a number for a field of fractions too, and an
  // enumeration takes its names, which no other whole-number field takes.
  static bool OfItsKind(const FieldSlot& slot, const Scalar& scalar) {
    // Get of another kind answers with a default Scalar, which holds a bool, so without this a
    // JSON bool would seem to fit.
    if (slot.type->kind != Kind::Scalar) return false;
    const Scalar held = slot.type->Get(slot.value);
    const auto isFraction = [](const Scalar& value) {
      return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
    };
    // A fraction that JSON cannot hold, an infinity or no number, is written as its text.
    const auto isUnbounded = [](const Scalar& value) {
      const auto* text = std::get_if<std::string>(&value);
      return text && (*text == "inf" || *text == "-inf" || *text == "nan");
    };
    if (isFraction(held)) return isFraction(scalar) || std::holds_alternative<int64_t>(scalar) || isUnbounded(scalar);
    // A text gets through to a whole-number field only if it is no number: "5" and "true" are
    // refused here, while a name goes on to Set, which decides.
    if (std::holds_alternative<int64_t>(held) && std::holds_alternative<std::string>(scalar))
      return !field_types::ToInteger(scalar);
    return held.index() == scalar.index();
  }

  void OnOpen(bool isArray) override {
    const FieldSlot slot = NextPresentSlot();
    if (!slot.type) return open_.push_back({});
    const Kind kind = slot.type->kind;
    if (isArray ? kind != Kind::List : kind != Kind::Record && kind != Kind::Map) {
      RefuseOrSkip(slot);
      return open_.push_back({});
    }
    // Lists and maps start empty, so old elements do not mix with the new. Clear does not touch a
    // record, whose fields keep their values unless the text names them.
    slot.type->Clear(slot.value);
    open_.push_back({slot, slot.type->Fields(slot.value)});
  }

  void RefuseOrSkip(const FieldSlot& slot) {
    if (!leftovers_ || open_.empty()) Refuse(slot);
    leftovers_->fields.emplace_back(slot.name);
  }

  void OnClose() override { open_.pop_back(); }

  [[noreturn]] static void Refuse(const FieldSlot& slot) {
    throw JsonError(fmt::format("a JSON value does not fit \"{}\"", slot.name));
  }

  FieldSlot root_;
  JsonLeftovers* leftovers_;
  bool strict_, declared_;
  std::vector<Container> open_;
};

class ValueReader final : public Events {
 public:
  Json root;

 private:
  Json& Store(Json value) {
    if (open_.empty()) return root = std::move(value);
    Json& parent = *open_.back();
    return parent.IsArray() ? parent.Append(std::move(value)) : parent.Set(key_, std::move(value));
  }
  void OnNull() override { Store({}); }
  void OnScalar(Scalar scalar) override {
    std::visit([this](auto& value) { Store(std::move(value)); }, scalar);
  }
  void OnOpen(bool isArray) override { open_.push_back(&Store(isArray ? Json::Array() : Json::Map())); }
  void OnClose() override { open_.pop_back(); }

  // The pointers lead into the tree under root. A parent takes another child only after the
  // previous one has closed, so its growth cannot move a value that is still open.
  std::vector<Json*> open_;
};

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
  // One shared empty value per type lets the accessors return a reference even when the variant
  // holds something else.
  static const T empty;
  return std::holds_alternative<T>(value) ? std::get<T>(value) : empty;
}

}  // namespace

std::string WriteJson(const FieldType& type, const void* value) {
  std::string out;
  WriteValue(out, type, const_cast<void*>(value));
  return out;
}

namespace {

constexpr std::array<bool, 256> SetOf(std::string_view letters) {
  std::array<bool, 256> table{};
  for (const char letter : letters) table[static_cast<uint8_t>(letter)] = true;
  return table;
}

// Finds where values end by their brackets and quotes alone, which is many times faster than reading them.
class Skimmer {
 public:
  explicit Skimmer(std::string_view text) : text_(text) {}

  // Skips white space and throws at the end of the text, so the read that follows is in bounds.
  // Take and Expect look through it, so they skip space first too.
  char Peek() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    if (at_ == text_.size()) throw JsonError("the JSON text breaks off");
    return text_[at_];
  }
  void Expect(char wanted) {
    if (Peek() != wanted) throw JsonError(fmt::format("malformed JSON at byte {}", at_));
    ++at_;
  }
  bool Take(char wanted) { return Peek() == wanted && (++at_, true); }
  size_t At() const { return at_; }

  std::string_view String() {
    Peek();
    const size_t start = at_;
    Expect('"');
    SkipStringRest();
    // For "ab" in quotes at 0, at_ ends at 4, and the view starts at 1 with length 2. Escapes stay
    // undecoded, so names are compared as the text spells them.
    return text_.substr(start + 1, at_ - start - 2);
  }

  std::string_view Value() {
    const char first = Peek();
    const size_t start = at_++;
    if (first == '"') {
      SkipStringRest();
    } else if (first == '{' || first == '[') {
      // A stack of the closing brackets still due. For [{"a":1}] it goes "]", "]}", "]" and then
      // empty, and the loop's last step puts at_ past the final bracket.
      std::string closers(1, first == '{' ? '}' : ']');
      for (; !closers.empty(); ++at_) {
        while (at_ < text_.size() && !kStructure[static_cast<uint8_t>(text_[at_])]) ++at_;
        if (at_ == text_.size()) throw JsonError("the JSON text breaks off");
        const char letter = text_[at_];
        if (letter == '"') {
          ++at_;
          SkipStringRest();
          // SkipStringRest stops past the closing quote; the step back cancels the loop's own
          // ++at_, which would otherwise skip a character.
          --at_;
        } else if (letter == '{' || letter == '[') {
          if (closers.size() == kMaxDepth) throw JsonError("JSON is nested too deeply");
          closers += letter == '{' ? '}' : ']';
        } else if (letter == closers.back()) {
          closers.pop_back();
        } else {
          throw JsonError(fmt::format("malformed JSON at byte {}", at_));
        }
      }
    } else {
      while (at_ < text_.size() && !kEndsScalar[static_cast<uint8_t>(text_[at_])]) ++at_;
    }
    return text_.substr(start, at_ - start);
  }

 private:
  static constexpr bool IsSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
  }
  static constexpr std::array<bool, 256> kStructure = SetOf("\"{}[]");
  static constexpr std::array<bool, 256> kEndsScalar = SetOf(",}] \t\r\n");

  // From just past the opening quote to just past the closing one.
  void SkipStringRest() {
    while (true) {
      const void* found = std::memchr(text_.data() + at_, '"', text_.size() - at_);
      if (!found) throw JsonError("a JSON string breaks off");
      const size_t quote = static_cast<const char*>(found) - text_.data();
      // An odd number of backslashes escapes the quote, while an even number are themselves
      // escaped: \" goes on, \\" ends the string. Counting stops at at_, which is past the opening
      // quote or the last escaped one.
      size_t backslashes = 0;
      while (quote - backslashes > at_ && text_[quote - backslashes - 1] == '\\') ++backslashes;
      at_ = quote + 1;
      if (backslashes % 2 == 0) return;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

std::vector<std::pair<std::string_view, std::string_view>> SplitJsonObject(std::string_view object) {
  Skimmer skimmer(object);
  std::vector<std::pair<std::string_view, std::string_view>> members;
  skimmer.Expect('{');
  // The empty object is settled here since the loop demands a name each time round, which also
  // makes a trailing comma an error.
  if (skimmer.Take('}')) return members;
  do {
    const std::string_view name = skimmer.String();
    skimmer.Expect(':');
    members.emplace_back(name, skimmer.Value());
  } while (skimmer.Take(','));
  skimmer.Expect('}');
  return members;
}

std::vector<JsonMember> SplitJsonObjectAndArrays(std::string_view object, std::span<const std::string_view> arrays) {
  Skimmer skimmer(object);
  std::vector<JsonMember> members;
  skimmer.Expect('{');
  if (skimmer.Take('}')) return members;
  do {
    JsonMember& member = members.emplace_back();
    member.name = skimmer.String();
    skimmer.Expect(':');
    if (skimmer.Peek() != '[' || std::ranges::find(arrays, member.name) == arrays.end()) {
      member.value = skimmer.Value();
      // In a do-while, continue jumps to the condition, so the comma after this value is still
      // taken.
      continue;
    }
    const size_t start = skimmer.At();
    skimmer.Expect('[');
    if (!skimmer.Take(']')) {
      do {
        member.elements.push_back(skimmer.Value());
      } while (skimmer.Take(','));
      skimmer.Expect(']');
    }
    member.value = object.substr(start, skimmer.At() - start);
  } while (skimmer.Take(','));
  skimmer.Expect('}');
  return members;
}

JsonObjectPrefix SplitJsonObjectAsFarAsItGoes(std::string_view object) {
  Skimmer skimmer(object);
  JsonObjectPrefix prefix;
  // Has a value only while a member is unfinished; valueStart stays 0 until its value begins,
  // which cannot be at 0 because of the opening brace. In {"a":1,"b":[2 the member a is complete,
  // and b breaks off with "[2", from valueStart 11.
  std::optional<std::string_view> name;
  size_t valueStart = 0;
  try {
    skimmer.Expect('{');
    if (skimmer.Take('}')) return prefix;
    bool more = true;
    while (more) {
      name = skimmer.String();
      valueStart = 0;
      skimmer.Expect(':');
      skimmer.Peek();
      valueStart = skimmer.At();
      const std::string_view value = skimmer.Value();
      // A value counts as whole only when a comma or brace follows: in {"a":12 the number might
      // have had more digits, so 12 goes to brokenMember.
      more = skimmer.Take(',');
      if (!more) skimmer.Expect('}');
      prefix.members.emplace_back(*std::exchange(name, std::nullopt), value);
    }
  } catch (const JsonError&) {
    prefix.broken = true;
    prefix.brokenAt = std::min(skimmer.At(), object.size());
    if (name && valueStart > 0) prefix.brokenMember.emplace(*name, object.substr(valueStart));
  }
  return prefix;
}

std::string_view SkimJsonValue(std::string_view text) { return Skimmer(text).Value(); }

std::vector<std::string_view> SplitJsonArray(std::string_view array) {
  Skimmer skimmer(array);
  std::vector<std::string_view> elements;
  skimmer.Expect('[');
  if (skimmer.Take(']')) return elements;
  do {
    elements.push_back(skimmer.Value());
  } while (skimmer.Take(','));
  skimmer.Expect(']');
  return elements;
}

void ReadJson(std::string_view text, const FieldType& type, void* value) {
  RecordReader({"the record", &type, value}).Parse(text);
}

void ReadJsonStrictly(std::string_view text, const FieldType& type, void* value) {
  RecordReader({"the record", &type, value}, nullptr, RecordReader::Rule::Strict).Parse(text);
}

void ReadJsonAsDeclared(std::string_view text, const FieldType& type, void* value) {
  RecordReader({"the record", &type, value}, nullptr, RecordReader::Rule::AsDeclared).Parse(text);
}

JsonLeftovers ReadJsonLeniently(std::string_view text, const FieldType& type, void* value) {
  JsonLeftovers leftovers;
  const size_t start = text.find_first_not_of(" \t\r\n");
  const bool begun = start != std::string_view::npos && text[start] == '{';
  try {
    RecordReader({"the record", &type, value}, &leftovers).Parse(text);
  } catch (const JsonError&) {
    // A record that began and broke off is kept as far as it goes; anything else holds none.
    if (!begun) throw;
    // Also set for malformed text or too deep nesting after the opening brace, not just for text
    // that ends early.
    leftovers.cut = true;
  }
  return leftovers;
}

Json Json::Array(Items items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::Map(Members members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

// None means malformed or too deeply nested text; the text "null" gives a Json that holds null.
std::optional<Json> Json::Parse(std::string_view text) try {
  ValueReader reader;
  reader.Parse(text);
  return std::move(reader.root);
} catch (const JsonError&) {
  return std::nullopt;
}

std::string Json::Dump() const {
  std::string out;
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          out = "null";
        } else if constexpr (std::is_same_v<T, Items>) {
          out = "[";
          for (const Json& item : value) out += item.Dump() + ',';
          Close(out, ']');
        } else if constexpr (std::is_same_v<T, Members>) {
          out = "{";
          for (const auto& [key, member] : value) {
            WriteKey(out, key);
            out += member.Dump() + ',';
          }
          Close(out, '}');
        } else {
          WriteScalar(out, value);
        }
      },
      value_);
  return out;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

int64_t Json::AsInteger(int64_t fallback) const {
  if (const auto* integer = std::get_if<int64_t>(&value_)) return *integer;
  // A fraction is cut towards zero, so 2.9 gives 2, and one outside int64_t's range gives the
  // fallback.
  if (const auto* number = std::get_if<double>(&value_)) return field_types::ToInteger(*number).value_or(fallback);
  return ParseInteger(AsString()).value_or(fallback);
}

double Json::AsNumber(double fallback) const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  return IsNumber() ? static_cast<double>(AsInteger()) : fallback;
}

std::string Json::AsString(std::string fallback) const { return IsString() ? std::get<std::string>(value_) : fallback; }
const Json::Items& Json::AsItems() const { return HeldOrEmpty<Items>(value_); }
const Json::Members& Json::AsMembers() const { return HeldOrEmpty<Members>(value_); }

const Json& Json::operator[](std::string_view key) const {
  // A missing key, or a value that is not a map, gives this shared null, so lookups can be chained
  // as in json["a"]["b"] without checks.
  static const Json null;
  const auto found = std::ranges::find(AsMembers(), key, &Members::value_type::first);
  return found == AsMembers().end() ? null : found->second;
}

// A value that is not a map is discarded and becomes an empty one first. A key already present
// keeps its place and gets the new value.
Json& Json::Set(std::string key, Json value) {
  Members& members = IsMap() ? std::get<Members>(value_) : value_.emplace<Members>();
  const auto found = std::ranges::find(members, key, &Members::value_type::first);
  if (found != members.end()) return found->second = std::move(value);
  return members.emplace_back(std::move(key), std::move(value)).second;
}

Json& Json::Append(Json value) {
  return (IsArray() ? std::get<Items>(value_) : value_.emplace<Items>()).emplace_back(std::move(value));
}

// The variant compares the held type first, so the integer 1 and the fraction 1.0 differ.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

#include "support/english_left_over.h"

#include <set>

#include "assets/asset_util.h"
#include "engine/content/bundle.h"
#include "engine/core/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"

namespace {

const std::regex kHole(R"(\{[^}]*\})");

// Words that the game shows as they stand in every language, though a copy text elsewhere has the same English: the
// wild card's button says "Use" where the near miss's button says its copy's "Utiliser", and a tiered offer's free
// tier says "FREE" where the wheel's free spin says its copy's "GRATUIT".
const std::set<std::string, std::less<>> kFixedWords = {"Use", "Shop", "FREE"};

std::string Plain(const std::string& text) {
  static const std::regex tag("<[^>]*>");
  return std::string(Trim(std::regex_replace(Replace(text, "\\n", "\n"), tag, "")));
}

size_t Letters(std::string_view text) {
  return std::ranges::count_if(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The text with each hole matching a value of up to three words (a number, a time, a name), the rest as it stands:
// a hole that matched anything would take a player's own sentence that merely starts with "Level" for "Level {0}".
std::regex PatternOf(const std::string& text) {
  static const std::string hole = R"(\S+(?:\s+\S+){0,2})";
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string pattern;
  std::sregex_token_iterator part(text.begin(), text.end(), kHole, -1), end;
  for (bool first = true; part != end; ++part, first = false) {
    if (!first) pattern += hole;
    pattern += std::regex_replace(part->str(), special, R"(\$&)");
  }
  if (text.ends_with('}')) pattern += hole;
  return std::regex(pattern);
}

}  // namespace

std::vector<std::string> EnglishLeftOver::Find() {
  const LangSupport language = Zoq::Copy()->GetCurrentLanguageEnum();
  if (language == LangSupport::EN) return {};
  if (language != builtFor) Build(language);
  std::vector<std::string> found;
  for (const auto& root : Scene::Roots()) {
    for (const auto& label : root->GetComponentsInChildren<Text>()) {
      const std::string text(Trim(label->PlainText()));
      if (text.empty() || kFixedWords.contains(text) || !ScreenSpace::IsVisible(label->Owner())) continue;
      const auto plain = english.find(text);
      std::string key = plain == english.end() ? std::string() : plain->second;
      for (size_t i = 0; key.empty() && i < patterns.size(); ++i)
        if (std::regex_match(text, patterns[i].english) && !std::regex_match(text, patterns[i].translated))
          key = patterns[i].key;
      if (!key.empty()) found.push_back(fmt::format("\"{}\" ({}) in {}", text, key, label->Owner()->Path()));
    }
  }
  return found;
}

// A text with holes is kept only where its words outside the holes make a phrase too long to turn up by chance.
void EnglishLeftOver::Build(LangSupport language) {
  builtFor = language;
  english.clear();
  patterns.clear();
  if (wrapper.languages.empty()) {
    const Ref<Bundle> bundle = AssetUtil::OpenBundle("copy");
    FromJsonOverwrite(Util::DecompressData(bundle->Load<TextAsset>("copy")->text), wrapper);
  }
  const auto translation = std::ranges::find(wrapper.languages, EnumName(language), &CopyEntryLanguage::id);
  if (translation == wrapper.languages.end()) return;
  std::unordered_map<std::string, std::string> translated;
  std::set<std::string> anyTranslation;
  for (const CopyEntry& entry : translation->data) {
    translated[ToLower(entry.id)] = Plain(entry.val);
    anyTranslation.insert(Plain(entry.val));
  }
  for (const CopyEntry& entry : wrapper.languages.front().data) {
    const std::string text = Plain(entry.val);
    const auto other = translated.find(ToLower(entry.id));
    // Names and words that the translation keeps as they are (a "VIP", a "Spa Pass") are no fault, nor is a name
    // that a player typed after its field's example.
    if (other == translated.end() || other->second == text || anyTranslation.contains(text)) continue;
    if (ToLower(entry.id).ends_with("placeholder")) continue;
    if (text.find('{') == std::string::npos) {
      if (Letters(text) >= 3) english.emplace(text, entry.id);
    } else if (Letters(std::regex_replace(text, kHole, "")) >= 5) {
      patterns.push_back({entry.id, PatternOf(text), PatternOf(other->second)});
    }
  }
}

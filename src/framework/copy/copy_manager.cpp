/*
 * Loads the game's texts from a bundle and answers lookups from two tables: English, and the
 * current language laid over English. Init starts in English; SetInitialLanguage then needs the
 * game configuration and the user data, and settles the language through ChangeLanguage. A reload
 * and a change of language both end in RebuildTables, which parses a language on first need and
 * refills the tables. Keys are lower-cased both when stored and when looked up, and the two sides
 * must stay alike.
 */
#include "framework/copy/copy_manager.h"

#include "app/g.h"
#include "assets/asset_util.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/content/bundle.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/util/payload.h"
#include "platform/device.h"

namespace {

using enum LangSupport;

constexpr std::string_view kCopyBundleName = "copy";

// English has no country codes, so it never enters enabledLangCode. A row that gives no number
// marks takes the defaults of NumberMarks.
struct Language {
  LangSupport id;
  std::string_view tag;  // As a device names it.
  std::string_view displayName;
  std::vector<std::string_view> countryCodes;  // Either enables it in the remote configuration.
  NumberMarks numbers;
};

// French and Russian readers group thousands with a no-break space; the narrow one is lost beside a wide "1".
constexpr NumberMarks kCommaAndPoints{',', "."}, kCommaAndSpaces{',', "\u00A0"};

// The Chinese codes and names are crossed; published configurations and copy data count on that.
const Language kLanguages[] = {
    {EN, "en", "ENGLISH", {}},
    {ID, "id", "INDONESIAN", {"ID", "IDN"}, kCommaAndPoints},
    {FR, "fr", "FRENCH", {"FR", "FRA"}, kCommaAndSpaces},
    {DE, "de", "GERMAN", {"DE", "DEU"}, kCommaAndPoints},
    {RU, "ru", "RUSSIAN", {"RU", "RUS"}, kCommaAndSpaces},
    {PT, "pt", "PORTUGUESE", {"PT", "PRT"}, kCommaAndSpaces},
    {ES, "es", "SPANISH", {"ES", "ESP"}, kCommaAndPoints},
    {KO, "ko", "KOREAN", {"KR", "KOR"}},
    {ZH_TW, "zh-tw", "CHINESE", {"CN", "CHN"}},
    {JA, "ja", "JAPANESE", {"JP", "JPN"}},
    {ZH_CN, "zh-cn", "CHINESE_TR", {"TW", "TWN"}},
    {IT, "it", "ITALIAN", {"IT", "ITA"}, kCommaAndPoints},
    {NL, "nl", "DUTCH", {"NL", "NLD"}, kCommaAndPoints},
    {TH, "th", "THAI", {"TH", "THA"}},
    {VI, "vi", "VIETNAMESE", {"VN", "VNM"}, kCommaAndPoints},
    {TR, "tr", "TURKISH", {"TR", "TUR"}, kCommaAndPoints},
};

// English when none matches.
const Language& FindLanguage(const auto& value, auto Language::* member) {
  // The first row has to stay English, since a value without a row, such as None, ends there.
  const auto* found = std::ranges::find(kLanguages, value, member);
  return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

bool Holds(const auto& list, const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

void AddTexts(std::unordered_map<std::string, std::string>& table, const CopyEntryLanguage& language) {
  // A key that comes twice keeps the later text, which is how a translation replaces the English
  // one. The data writes a line break as a backslash and an n, turned into a real one here.
  for (const CopyEntry& entry : language.data) table[ToLower(entry.id)] = Replace(entry.val, "\\n", "\n");
}

}  // namespace

void CopyManager::Init() {
  // Set before ReInit, because RebuildTables chooses the texts and the number marks by it.
  currentLanguage = EN;
  Text::SetCopySource([](const std::string& key) { return Zoq::Copy()->GetCopy(key); });
  ReInit();
  // StartUpCopy::Get asks this class for texts only once this is set, so it follows the filling of
  // the tables.
  isInited = true;
}

void CopyManager::ReInit() {
  // The second try happens only if a bundle was set aside after the first one failed.
  const bool loaded = LoadCopyData() || (AssetUtil::SetAsideDamagedBundle(kCopyBundleName) && LoadCopyData());
  if (!loaded) Log::Error("The game's texts cannot be read");
  // Runs after a failure too: the tables then come from the languages of an earlier load, or are
  // empty if there was none.
  RebuildTables();
  shouldReInit = false;
}

// The languages are told apart by their ids alone here. English is read whole at once: it stands under every other
// language, and a damaged one sets the bundle aside.
bool CopyManager::LoadCopyData() try {
  const Ref<Bundle> bundle = AssetUtil::OpenBundle(kCopyBundleName);
  const Ref<TextAsset> asset = bundle ? bundle->Load<TextAsset>(kCopyBundleName) : nullptr;
  if (!asset) return false;
  const std::string json = Util::DecompressData(asset->text);
  std::vector<LanguageTexts> found;
  for (const auto& [name, value] : SplitJsonObject(json)) {
    if (name != "languages") continue;
    for (const std::string_view language : SplitJsonArray(value)) {
      // The language is only a view here, so its text is copied to last beyond this function.
      LanguageTexts& texts = found.emplace_back(LanguageTexts{.json = std::string(language)});
      for (const auto& [member, text] : SplitJsonObject(language)) {
        if (member == "id") texts.id = Json::Parse(text).value_or(Json()).AsString();
      }
    }
  }
  if (found.empty()) return false;
  found.front().read.emplace();
  FromJsonOverwrite(found.front().json, *found.front().read);
  // Replaced only when everything above has succeeded; an early return or an exception leaves the
  // earlier languages in use.
  languages = std::move(found);
  return true;
} catch (const std::runtime_error& error) {
  Log::Warning("The copy texts are damaged: {}", error.what());
  return false;
}

const CopyEntryLanguage& CopyManager::Read(LanguageTexts& language) {
  if (language.read) return *language.read;
  // Filled even if the parsing fails, so a damaged language is not tried again until the next
  // load.
  language.read.emplace();
  try {
    FromJsonOverwrite(language.json, *language.read);
  } catch (const std::runtime_error& error) {
    Log::Warning("The copy texts of {} are damaged, and show in English: {}", language.id, error.what());
    // Drops the entries read before the error as well, so that the language shows wholly in
    // English and not half translated.
    language.read->data.clear();
  }
  language.json = {};
  return *language.read;
}

// Always over English, so that a missing translation never shows the language before.
void CopyManager::RebuildTables() {
  englishCopyDictionary.clear();
  if (!languages.empty()) AddTexts(englishCopyDictionary, Read(languages.front()));
  copyDictionary = englishCopyDictionary;
  // The ids in the data must equal the enum's names exactly. Without a match the texts stay
  // English, yet the number marks below are still those of the chosen language.
  const auto language = std::ranges::find(languages, EnumName(currentLanguage), &LanguageTexts::id);
  // The first language is already in the table through the copy above.
  if (language != languages.end() && language != languages.begin()) AddTexts(copyDictionary, Read(*language));
  const Language& shown = FindLanguage(currentLanguage, &Language::id);
  SetNumberMarks(shown.numbers);
  Text::RefreshCopy(std::string(shown.tag));
}

void CopyManager::SetInitialLanguage() {
  EnableLanguages(G::gameConfig->localizationConfig.enabledLanguage);
  const LangSupport saved = G::userData->currentLanguage;
  const LangSupport wanted = saved == None ? GetDeviceSystemLanguage() : saved;
  // English is never in the enabled list and comes out through the fallback. If French is saved
  // but no longer enabled while English is current, ChangeLanguage returns at once and the saved
  // French stays for a later start.
  ChangeLanguage(Holds(enabledLangCode, wanted) ? wanted : EN);
}

void CopyManager::EnableLanguages(const std::vector<std::string>& countryCodes) {
  enabledLangCode.clear();
  for (const std::string& code : countryCodes) {
    for (const Language& language : kLanguages) {
      // Codes are compared in upper case and a language is added once: "fr" and "FRA" together
      // give a single FR. A code that no row has is ignored.
      if (Holds(language.countryCodes, ToUpper(code)) && !Holds(enabledLangCode, language.id)) {
        enabledLangCode.push_back(language.id);
      }
    }
  }
}

void CopyManager::ChangeLanguage(LangSupport language, bool shouldSave) {
  // The exchange stores the new language and returns the old one. From EN to FR it returns EN and
  // the work goes on; from FR to FR it stops here, with no rebuild and no save.
  if (std::exchange(currentLanguage, language) == language) return;
  RebuildTables();
  if (!shouldSave) return;
  G::userData->currentLanguage = language;
  G::Save(false);
}

std::string CopyManager::LookUp(const Table& table, std::string_view id) {
  const auto found = table.find(ToLower(id));
  if (found != table.end()) return found->second;
  Log::Error("There is no copy text \"{}\"", id);
  return std::string(kUnregistered);
}

std::string CopyManager::GetCopy(std::string_view id) const { return LookUp(copyDictionary, id); }

std::string CopyManager::GetEnglishCopy(std::string_view id) const { return LookUp(englishCopyDictionary, id); }

bool CopyManager::HasCopy(std::string_view id) const { return copyDictionary.contains(ToLower(id)); }

std::string CopyManager::GetVariant(std::string_view id, std::string_view suffix) const {
  const std::string variant = fmt::format("{}_{}", id, suffix);
  // Example: "Tip" with location 3 tries "Tip_3" and then "Tip". As the table has English
  // underneath, a variant that exists only in English wins over a translated plain text.
  return GetCopy(HasCopy(variant) ? variant : id);
}

std::string CopyManager::TryGetLocationBaseCopy(std::string_view id, int locationIdx) const {
  return GetVariant(id, std::to_string(locationIdx));
}

std::string CopyManager::TryGetTLSBaseCopy(std::string_view id) const {
  return GetVariant(id, G::userData->timeLimitedSpaData.bundleId);
}

std::string CopyManager::GetCurrentLanguageName(LangSupport langEnum) const {
  // The key ends in the row's displayName, so FR asks for the one ending in "Lang_FRENCH".
  return GetCopy(
      fmt::format("Popup_Settings_ChooseLanguage_Lang_{}", FindLanguage(langEnum, &Language::id).displayName));
}

NumberMarks CopyManager::GetDeviceNumberMarks() {
  return FindLanguage(GetDeviceSystemLanguage(), &Language::id).numbers;
}

LangSupport CopyManager::GetDeviceSystemLanguage() {
  const std::string tag = Device::LanguageCode();
  // A bare "zh" is no tag in kLanguages and would come out as English, so the region decides: "HK"
  // gives ZH_TW, and a region outside the list gives ZH_CN.
  if (tag != "zh") return FindLanguage(tag, &Language::tag).id;
  constexpr std::array kTraditionalRegions{"TW", "HK", "MO", "HANT"};
  return Holds(kTraditionalRegions, Device::CountryCode()) ? ZH_TW : ZH_CN;
}

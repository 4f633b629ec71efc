// Every text that the player sees, by key, in the current language. Reached as Zoq::Copy().
#pragma once

#include <unordered_map>

#include "framework/lang_support.h"
#include "framework/zoq.h"

struct NumberMarks;

ENUM(CopyEnum, PN_1_DAY, PN_3_DAY, PN_5_DAY, PN_7_DAY, PN_14_DAY, PN_30_DAY, FACEBOOK_INVITE_MESSAGE, CopyEnum_Count);

struct CopyEntry {
  std::string id;
  std::string val;
  FIELDS(id, val)
};

struct CopyEntryLanguage {
  std::string id;
  std::vector<CopyEntry> data;
  FIELDS(id, data)
};

struct CopyWrapper {
  std::vector<CopyEntryLanguage> languages;  // The first is English.
  FIELDS(languages)
};

class CopyManager {
 public:
  static constexpr std::string_view kUnregistered = "UNREGISTERED COPY ID";

  // Loads the texts, in English, and from then on resolves the "@key" texts of templates.
  void Init();
  // Reloads them after a download.
  void ReInit();
  // The saved language, else the device's, if the remote configuration enables it; else English.
  void SetInitialLanguage();
  void ChangeLanguage(LangSupport language, bool shouldSave = true);

  // Keys ignore letter case. An unknown one is an error and gives kUnregistered: ask HasCopy first where it may be.
  std::string GetCopy(std::string_view id) const;
  std::string GetCopy(CopyEnum id) const { return GetCopy(EnumName(id)); }
  std::string GetEnglishCopy(std::string_view id) const;
  bool HasCopy(std::string_view id) const;
  // The text of "<id>_<location>", or of "<id>_<event spa>", else that of the plain key.
  std::string TryGetLocationBaseCopy(std::string_view id, int locationIdx) const;
  std::string TryGetTLSBaseCopy(std::string_view id) const;

  LangSupport GetCurrentLanguageEnum() const { return currentLanguage; }
  std::string GetCurrentLanguageString() const { return ToUpper(EnumName(currentLanguage)); }
  std::string GetCurrentLanguageName(LangSupport langEnum) const;
  // Besides English, which is always on offer.
  std::vector<LangSupport> GetEnabledLanguage() const { return enabledLangCode; }
  static LangSupport GetDeviceSystemLanguage();
  // How the device's own language writes numbers, whatever language the game shows.
  static NumberMarks GetDeviceNumberMarks();

  bool isInited = false;
  bool shouldReInit = false;

 private:
  using Table = std::unordered_map<std::string, std::string>;

  bool LoadCopyData();
  void RebuildTables();
  void EnableLanguages(const std::vector<std::string>& countryCodes);
  std::string GetVariant(std::string_view id, std::string_view suffix) const;
  static std::string LookUp(const Table& table, std::string_view id);

  // A language's texts stay as their JSON until they are first shown: a player reads English and their own, and the
  // rest would be most of the reading of the start.
  struct LanguageTexts {
    std::string id;
    std::string json;
    std::optional<CopyEntryLanguage> read;
  };
  const CopyEntryLanguage& Read(LanguageTexts& language);

  LangSupport currentLanguage = LangSupport::None;
  std::vector<LangSupport> enabledLangCode;
  std::vector<LanguageTexts> languages;  // The first is English.
  Table copyDictionary;
  Table englishCopyDictionary;
};

namespace CopyUtil {

// Replaces each "{stag}". The value may be a text or a number.
template <class T>
std::string Format(std::string_view copy, std::string_view stag, const T& val) {
  return Replace(copy, fmt::format("{{{}}}", stag), fmt::to_string(val));
}

}  // namespace CopyUtil

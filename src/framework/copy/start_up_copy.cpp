/*
 * Chooses between the loaded copy texts and a short built-in list. Get turns to CopyManager once
 * that is initialised, has a chosen language and holds the key; otherwise a listed key is answered
 * in the language from ExpectedLanguage. Zoq::Copy() must already give a manager, though not an
 * initialised one, while the user data may still be absent.
 */
#include "framework/copy/start_up_copy.h"

#include <array>

#include "app/g.h"
#include "data/save/user_data.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

namespace {

struct StartUpText {
  std::string_view key, english, french, japanese;
};

// The same texts as the copy's, which a test holds them to.
constexpr std::array kTexts{
    StartUpText{"Loading_Title", "Loading", "Chargement", "読み込み中"},
    StartUpText{"Loading_Title_Download", "Downloading", "Téléchargement", "ダウンロード中"},
    StartUpText{"Loading_Title_Validate", "Validate Data", "Vérification des données", "データを確認中"},
    StartUpText{"Popup_No_Internet_Title", "No internet connection!", "Pas de connexion\u00A0!",
                "インターネットに接続できません"},
    StartUpText{"Popup_No_Internet_Desc", "Please enable your internet connection.",
                "Veuillez activer votre connexion Internet.", "インターネット接続をオンにしてください。"},
    StartUpText{"Popup_No_Internet_Button", "Ok", "OK", "OK"},
};

// Letter case must match exactly here, unlike in CopyManager. The pointer stays valid, since it
// leads into a constant array.
const StartUpText* Find(std::string_view key) {
  const auto found = std::ranges::find(kTexts, key, &StartUpText::key);
  return found == kTexts.end() ? nullptr : &*found;
}

}  // namespace

namespace StartUpCopy {

std::string Get(std::string_view key) {
  const CopyManager* copy = Zoq::Copy();
  const bool copySpeaks = copy->isInited && copy->HasChosenLanguage() && copy->HasCopy(key);
  if (copySpeaks || !Find(key)) return copy->isInited && copy->HasCopy(key) ? copy->GetCopy(key) : std::string(key);
  // Example: on a French device with no saved choice and the copy not ready, "Loading_Title" gives
  // "Chargement".
  return std::string(Before(key, ExpectedLanguage()));
}

LangSupport ExpectedLanguage() {
  if (G::userData && G::userData->currentLanguage != LangSupport::None) return G::userData->currentLanguage;
  return CopyManager::GetDeviceSystemLanguage();
}

std::string_view Before(std::string_view key, LangSupport language) {
  const StartUpText* text = Find(key);
  // The caller's own view goes back here, so the result lasts only as long as the key's text.
  if (!text) return key;
  switch (language) {
    case LangSupport::FR: return text->french;
    case LangSupport::JA: return text->japanese;
    default: return text->english;
  }
}

}  // namespace StartUpCopy

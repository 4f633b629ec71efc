/*
 * Keeps what differs between boosters in one switch, and each public function picks a field of the
 * row that it returns. Texts are looked up by a key made from the row's prefix and a suffix for
 * the kind of text. A new booster needs a case here, or it gets the empty row.
 */
#include "ui/prelevel/booster_extensions.h"

#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

namespace {

struct BoosterTraits {
  CurrencyType currency = CurrencyType::None;
  CurrencyType infiniteCurrency = CurrencyType::None;
  std::string address;
  std::string copyPrefix;
};

BoosterTraits TraitsOf(Boost boost) {
  using enum CurrencyType;
  switch (boost) {
    case Boost::AssistantSpeed:
      return {BoostAssistantSpeed, InfiniteAssistantSpeed, "quickshoes", "Start_Screen_Booster_Quick_Shoes"};
    case Boost::StationSpeed:
      return {BoostStationSpeed, InfiniteStationSpeed, "service", "Start_Screen_Booster_Premium_Service"};
    case Boost::DoubleCoins: return {BoostCoins, InfiniteCoins, "doublecash", "Start_Screen_Booster_Double_Cash"};
    default: return {};
  }
}

std::string CopyOf(Boost boost, const char* suffix) {
  const std::string prefix = TraitsOf(boost).copyPrefix;
  // An empty prefix stops here, so a bare suffix such as "_Title" is never looked up as a key.
  return prefix.empty() ? "" : Zoq::Copy()->GetCopy(prefix + suffix);
}

}  // namespace

CurrencyType ToCurrency(Boost boost, bool infinite) {
  return infinite ? TraitsOf(boost).infiniteCurrency : TraitsOf(boost).currency;
}
std::string GetAddress(Boost boost) { return TraitsOf(boost).address; }
std::string GetString(Boost boost) { return CopyOf(boost, "_Title"); }
std::string GetDescription(Boost boost) { return CopyOf(boost, "_Desc"); }
std::string GetBoosterHintTip(Boost boost) { return CopyOf(boost, "_Hint"); }

// What every premium-manager window, badge and shop entry draws alike: which rewards are managers, their names,
// portraits, level ranges and station pictures, the extra rewards beside them, and the countdown of a sales theme.
#pragma once

#include "engine/core/object.h"

class CurrencyDisplayView;
class Image;
class Sprite;
class Text;
struct CurrencyDisplayData;
struct OfferViewData;
struct PremiumManagerDB;

namespace PremiumManagerViews {

bool IsManager(const CurrencyDisplayData& reward);
bool IsTimeLimitedSpaManager(const CurrencyDisplayData& reward);
// The manager's number for its art: an event spa's manager takes the running event's.
int PortraitId(const CurrencyDisplayData& reward);
// The design row; null past the table, or while the event spa's table is not loaded.
const PremiumManagerDB* Row(int managerId, bool isTLS);

// The event spa's manager whose levels hold the given event level: the last such row, 0 when none does.
int TimeLimitedSpaManagerAt(int eventLevel);

std::string Name(int managerId, bool isTLS);
Ref<Sprite> Portrait(int managerId, bool isTLS);
// The row's levels in a copy text with {0} and {1}.
std::string LevelRange(std::string_view copyKey, int managerId, bool isTLS = false);
// The event spa's title, which stands where a regular manager shows its levels.
std::string EventTitle();
// The same, in the form that a bundle's manager shows it.
std::string BundleEventLevel();
// A regular manager's station, as the single-manager sides show it.
Ref<Sprite> StationPicture(int managerId, bool isTLS);
// An event spa manager's station on the pack sides: its own name in the event's art, else anywhere.
Ref<Sprite> PackStationPicture(int managerId, bool isTLS);

// Fills the views in order with the rewards that are not managers and hides the rest; answers how many it showed.
// Rewards beyond the views are left out rather than indexing past them.
int ShowExtras(const std::vector<CurrencyDisplayData>& rewards, const std::vector<Ref<CurrencyDisplayView>>& views);
// The managers among the rewards, in order.
std::vector<CurrencyDisplayData> Managers(const std::vector<CurrencyDisplayData>& rewards);

// After a manager was bought for gems: the splash that names them, and the report of the purchase. A purchase for
// money has its splash opened by the purchase-success window instead.
void ShowGemPurchaseSplash(const OfferViewData& gemsOffer);
// The pre-level window's manager block, when it is open, shows the manager as hired.
void RefreshPreLevelManagerBlock();

// "-66%" or "-66.6%".
std::string DiscountText(const OfferViewData& offer);
// The discount on the tag's disc that holds the text, or no tag at all for a pack at its full price (never "-0%").
void ShowDiscountTag(const OptionalRef<Text>& text, const OfferViewData& offer);
// The countdown of a running "BlackFriday", zero once its time is over.
std::string BlackFridayTimerText();
bool IsBlackFriday();

}  // namespace PremiumManagerViews

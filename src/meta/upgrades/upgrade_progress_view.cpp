/*
 * Fills one statistic of a card. SetUp shows one of two panels, the duration one for times and
 * patience and the amount one for the rest, and writes either the step to the next level or the
 * final value. It then sets the icon, the description and the colours. Icon and description are
 * set only while the token stands, so an overtaken drawing does not write them.
 */
#include "meta/upgrades/upgrade_progress_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "simulation/level/level_data_storage.h"

REGISTER_CLASS(UpgradeProgressView, Component);

namespace {

std::string IconName(StatsType type, int sagaMapId) {
  switch (type) {
    case StatsType::Duration: return fmt::format("stats_{}_upgrade_icon", EnumName(type));
    case StatsType::Money:
      // The picture numbers start at 0 while the map ids start at 1: map 1 gives
      // "TLS_currency_coins_0_1" in the event and "stats_Money_0" elsewhere.
      return G::levelDataStorage->isTLSSaga ? fmt::format("TLS_currency_coins_{}_1", sagaMapId - 1)
                                            : fmt::format("stats_{}_{}", EnumName(type), sagaMapId - 1);
    default: return fmt::format("stats_{}", EnumName(type));
  }
}

Ref<Sprite> FindIcon(const std::string& name) {
  // The world sprites are searched only when the first lookup finds nothing.
  if (const auto sprite = G::asset->GetSprite(name, true)) return sprite;
  return G::asset->GetWorldSprite(name);
}

}  // namespace

// Each bar says what its own statistic does. A duration that grows is a machine that runs longer between refills; one
// that shrinks is quicker service.
std::string UpgradeProgressView::DescriptionOf(const StatsViewData& data) {
  switch (data.StatsType) {
    case StatsType::Money: return Zoq::Copy()->GetCopy("Upgrade_Station_Price");
    case StatsType::Patience: return Zoq::Copy()->GetCopy("Upgrade_Station_Patience");
    case StatsType::Duration:
      // Equal values count as not growing, so they get the service time text.
      return Zoq::Copy()->GetCopy(data.NextStatsProgress > data.CurrentStatsProgress ? "Upgrade_Station_Uptime"
                                                                                     : "Upgrade_Station_Time");
  }
  return {};
}

Task<> UpgradeProgressView::SetUp(StatsViewData data, UpgradeType upgradeType, bool maxLevel,
                                  StationUpgradeAddress address, int id, int sagaMapId, CancellationToken token,
                                  bool showDescText, bool isTLS) {
  // A view is filled again for other statistics, so both panels are closed before one is opened.
  durationPanel->SetActive(false);
  amountPanel->SetActive(false);
  durationInfoRoot->SetActive(false);
  if (data.StatsType == StatsType::Duration || data.StatsType == StatsType::Patience) {
    durationPanel->SetActive(true);
    durationInfoRoot->SetActive(!maxLevel);
    durationMaxRoot->SetActive(maxLevel);
    durationBeforeText->SetText(data.PreUpgradeStat);
    durationAfterText->SetText(data.AfterUpgradeStat);
    // At the last level the final value is also read from AfterUpgradeStat, so the entry must fill
    // it even without a next level.
    durationMaxText->SetText(data.AfterUpgradeStat);
  } else {
    amountPanel->SetActive(true);
    if (fullUpgradeText) fullUpgradeText->SetActive(!maxLevel);
    amountInfoRoot->SetActive(!maxLevel);
    amountMaxRoot->SetActive(maxLevel);
    // The last level shows one full bar and an empty one, whatever the data says. Below it both
    // come from the data, such as 0.4 now and 0.6 next.
    currentLevelFill->fillAmount = maxLevel ? 1 : data.CurrentStatsProgress;
    nextLevelFill->fillAmount = maxLevel ? 0 : data.NextStatsProgress;
    if (fullUpgradeText) fullUpgradeText->SetText(data.FullUpgradeStat);
    amountBeforeText->SetText(data.PreUpgradeStat);
    amountAfterText->SetText(data.AfterUpgradeStat);
    amountMaxText->SetText(data.AfterUpgradeStat);
  }
  // The text itself is still set further down when this hides it.
  descriptionText->SetActive(showDescText && upgradeType == UpgradeType::IncreaseLevel && !maxLevel);

  const auto icon = FindIcon(IconName(data.StatsType, sagaMapId));
  if (!token.IsCancelled()) statIcon->sprite = icon;
  std::string description;
  // The improved popup takes the percentage at every level, while the classic one leaves the text
  // empty at the last level.
  if (G::gameConfig->abTestConfig.showUpgradePopupImprovement) {
    description = data.PercentageStat;
  } else if (!maxLevel) {
    description = DescriptionOf(data);
  }
  if (!token.IsCancelled()) descriptionText->SetText(description);
  SetRootBarBgColor(isTLS);
  // Nothing above suspends; this statement is what makes the function a coroutine, so that callers
  // can await it.
  co_return;
}

// The event spa's pill is dark where the saga's is white, so its values are written light on it, as readable as the
// saga's dark values on white.
void UpgradeProgressView::SetRootBarBgColor(bool isTLS) {
  // The parsed colours are used without a test, so a literal changed here must stay one that Parse
  // accepts.
  durationBar->color = *Color::Parse(isTLS ? "#7c3552" : "#FFFFFF");
  const Color value = *Color::Parse(isTLS ? "#FFFFFF" : "#5A3550");
  durationBeforeText->color = value;
  durationMaxText->color = value;
  durationAfterText->color = *Color::Parse(isTLS ? "#A8F0A0" : "#3E9B3A");
}

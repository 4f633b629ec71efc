// A popup that steps through what giving up would cost, a page at a time, before it lets the player go.
#pragma once

#include "ui/hub/ui_popup.h"

class LastChancePopup : public UIPopup {
 protected:
  using Pages = std::vector<Ref<SceneObject>>;
  static constexpr size_t kStreakPageKinds = 3;

  // Hides every page, and starts before the first of these.
  void SetPages(Pages pages);
  // False when the last has been seen.
  bool TryOpenNextLastTryWindow();
  void HideCurrentPage();

  // The spa rank's page, and those of the two streak events, as far as each is at stake.
  Pages StreakPages(bool withEvents);
  Ref<SceneObject> CurrenciesOrProgressPage() const;
  Ref<SceneObject> ProgressPage() const;
  // The store's offer that brings the continue with it, as a shop card in the container; the container stays hidden
  // when the player is not to be offered one or nothing is on sale.
  static void SetupStoreOffer(const Ref<SceneObject>& offerContainer);

 private:
  Ref<SceneObject> energyLosePop;
  Ref<class AboutToLoseCurrencies> currenciesLosePop;
  Ref<class AboutToLoseWinStreak> winStreakLosePop;
  Ref<class AboutToLoseMoney> moneyLosePop;
  Ref<class AboutToLoseSpaPoints> spaPoints;
  Ref<class AboutToLoseSpaRushPoints> spaRushPoints;
  Ref<class AboutToLoseWinStreakLO> winStreakLO;
  Ref<class AboutToLoseWinStreakBuffLO> winStreakBuffLO;
  Ref<class AboutToLoseSpaRank> spaRank;
  Ref<class AboutToLoseProgress> progressLose;
  FIELDS(energyLosePop, currenciesLosePop, winStreakLosePop, moneyLosePop, spaPoints, spaRushPoints, winStreakLO,
         winStreakBuffLO, spaRank, progressLose)

  Pages lastChanceWindows;
  size_t pagesOpened = 0;
};

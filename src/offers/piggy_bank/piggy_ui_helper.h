// Turns the piggy bank's state into what its window, lobby badge and result-window view show, and decides when the
// lobby opens the window by itself.
#pragma once

#include "offers/piggy_bank/piggy_lobby_badge.h"
#include "offers/piggy_bank/piggy_post_game_view.h"
#include "offers/piggy_bank/piggy_window.h"

struct PiggyOfferData;
struct PiggyOfferTierData;
class Sprite;
template <class T>
class AddressableUI;

class PiggyUiHelper {
 public:
  // Only for an active piggy; with the check, an expired one whose last chance is still to be shown counts.
  bool GetPiggyDataAndTier(std::shared_ptr<const PiggyOfferData>& piggy, PiggyOfferTierData& tier,
                           bool checkLastChance) const;
  // Also needs the store to know the tier's product.
  std::optional<PiggyWindow::ViewData> MainPiggyWindowData(bool lastChanceCheck) const;
  std::optional<PiggyLobbyBadge::Data> PiggyLobbyBadgeData() const;
  std::optional<PiggyPostGameView::Data> PiggyPostGameData() const;

  // Whether the lobby should open the window now, and whether as the last chance.
  bool CanPopPiggy(std::shared_ptr<const PiggyOfferData>& piggy, bool& lastChance) const;
  void PopPiggy(AddressableUI<PiggyWindow>& piggyWindow, const PiggyOfferData& piggy, bool lastChance) const;
  // Sets the window up with the data and shows it.
  static void OpenWindow(PiggyWindow::ViewData data, bool lastChance);

  static Ref<Sprite> GetPiggyIcon(int iconTierIdx, bool full);

 private:
  static PiggyPot PotOf(const PiggyOfferData& piggy, const PiggyOfferTierData& tier);
};

/*
 * Matches views to rewards by index and hides a view whose index has no reward or whose reward
 * counts zero, so three views given two rewards leave the third hidden.
 */
#include "meta/home_decor/ui/home_decor_reward_row.h"

#include "commerce/currency/currency_display_view.h"

void HomeDecorRewardRow::Fill(const std::vector<Ref<CurrencyDisplayView>>& views,
                              const std::vector<CurrencyDisplayData>& rewards, bool viaParent) {
  for (size_t i = 0; i < views.size(); ++i) {
    const Ref<CurrencyDisplayView> view = views[i];
    // A view without a parent falls back to its own object, even when viaParent is set.
    const Ref<SceneObject> holder = viaParent && view->Owner()->Parent() ? view->Owner()->Parent() : view->Owner();
    const bool shown = i < rewards.size() && rewards[i].Currency.count > 0;
    holder->SetActive(shown);
    if (shown) view->SetupDataOnly(rewards[i], false, false);
  }
}

/*
 * Both Setups hide every line before they fill from the top, so a shorter text leaves nothing of a
 * longer one showing.
 */
#include "ui/widgets/text_tooltip_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"

REGISTER_CLASS(TextTooltipView, BaseTooltipView);

void TextTooltipView::Setup(const std::string& text) {
  HideLines();
  UpdateText(text, 0);
}

void TextTooltipView::Setup(const std::vector<LOWinStreakBuffInfo>& infoList) {
  HideLines();
  // The index counts on past the last line: with three lines and five buffs, UpdateText drops
  // indexes 3 and 4.
  for (int line = 0; const LOWinStreakBuffInfo& buff : infoList)
    UpdateText(G::loWinStreakBuffManager->GetBuffDescText(buff), line++);
}

void TextTooltipView::UpdateText(const std::string& text, int index) {
  if (index < 0 || index >= std::ssize(texts)) return;
  texts[index]->SetActive(true);
  texts[index]->SetText(text);
}

void TextTooltipView::HideLines() {
  Init();
  for (const Ref<Text>& line : texts) line->SetActive(false);
}

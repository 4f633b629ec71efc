/*
 * Fills a list of boosters for a given unlocked level. The popup works out whether each line is
 * locked and builds its texts, and the line then shows them and switches between its two
 * containers.
 */
#include "ui/prelevel/booster_info_ui.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BoosterInfoItem, Component);
REGISTER_CLASS(BoosterInfoUI, UIPopup);

void BoosterInfoItem::SetUp(const Data& data) {
  // With speed boosters removed, the DoubleCoins line alone stays visible.
  Owner()->SetActive(!G::gameConfig->abTestConfig.removeSpeedBoosters || Type == Boost::DoubleCoins);
  title->SetText(data.Title);
  description->SetText(data.Description);
  lockedContainer->SetActive(data.Locked);
  unlockedContainer->SetActive(!data.Locked);
}

void BoosterInfoUI::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
}

void BoosterInfoUI::SetUp(int unlockedLevel) {
  titleText->SetCopyKey("Start_Screen_Booster_Title");
  for (const Ref<BoosterInfoItem>& line : boosters) {
    const int unlocksAt = G::boosterService->GetUnlockLevel(line->Type);
    // The unlock level itself counts as open: with a booster that opens at 5, level 4 is locked
    // and level 5 is not.
    const bool locked = unlockedLevel < unlocksAt;
    // A locked booster keeps its name, so that the player knows what is coming, and says that it is locked.
    const std::string name = GetString(line->Type);
    line->SetUp({locked, BoosterService::GetBoosterDescription(line->Type, locked, unlocksAt),
                 locked ? Format(Zoq::Copy()->GetCopy("Start_Screen_Booster_Title_Locked"), name) : name});
  }
}

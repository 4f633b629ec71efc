#include "meta/saga/next_spa_to_unlock_view.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(NextSpaToUnlockView, Component);

void NextSpaToUnlockView::UpdateView() {
  writtenIn = Zoq::Copy()->GetCurrentLanguageEnum();
  const int claimed = G::userData->Progress.SageLocationClaimedId;
  const SagaMapSpaViewData next = G::sagaMapService->GetSagaSpaVisuals(claimed + 1);
  textKeyCollected->SetText(fmt::format("{}/{}", next.TotalKeys, next.TargetKeys));
  // The next spa's location counts from 0, so it is the number of spas claimed.
  const std::string name = Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", claimed));
  textNextSpaName->SetText(CopyUtil::Format(Zoq::Copy()->GetCopy("World_Map_NextSpa_Unlock"), "0", name));
}

void NextSpaToUnlockView::OnUpdate() {
  if (writtenIn != LangSupport::None && writtenIn != Zoq::Copy()->GetCurrentLanguageEnum()) UpdateView();
}

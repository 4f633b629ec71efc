/*
 * Writes the note's key count and spa name from the number of spas claimed. WordsFor builds both
 * strings, and UpdateView puts them on screen while AsClaimed only returns them for a later state,
 * leaving the visible texts alone. OnUpdate compares the language last written in with the current
 * one and rewrites the note when they differ.
 */
#include "meta/saga/next_spa_to_unlock_view.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/branch_ahead.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(NextSpaToUnlockView, Component);

void NextSpaToUnlockView::UpdateView() {
  writtenIn = Zoq::Copy()->GetCurrentLanguageEnum();
  Words words = WordsFor(G::userData->Progress.SageLocationClaimedId);
  textKeyCollected->SetText(std::move(words.keys));
  textNextSpaName->SetText(std::move(words.name));
}

BranchToCome NextSpaToUnlockView::AsClaimed(int claimed) const {
  Words words = WordsFor(claimed);
  return {Owner(),
          {.textsLater = {{textKeyCollected, std::move(words.keys)}, {textNextSpaName, std::move(words.name)}}}};
}

NextSpaToUnlockView::Words NextSpaToUnlockView::WordsFor(int claimed) {
  // With 3 spas claimed, this asks for the visuals of spa 4, and the name below comes from
  // name_chapter_3.
  const SagaMapSpaViewData next = G::sagaMapService->GetSagaSpaVisuals(claimed + 1);
  // The next spa's location counts from 0, so it is the number of spas claimed.
  const std::string name = Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", claimed));
  return {.keys = fmt::format("{}/{}", next.TotalKeys, next.TargetKeys),
          .name = CopyUtil::Format(Zoq::Copy()->GetCopy("World_Map_NextSpa_Unlock"), "0", name)};
}

void NextSpaToUnlockView::OnUpdate() {
  // None means that UpdateView has not run yet; the language check does not make the first write.
  if (writtenIn != LangSupport::None && writtenIn != Zoq::Copy()->GetCurrentLanguageEnum()) UpdateView();
}

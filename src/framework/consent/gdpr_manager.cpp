/*
 * Keeps the player's consent choices under one save key and lets the game's start go on. Init
 * supplies the stored choices, the parent transform and the start callback, so it comes before
 * Show and SaveGDPR. The window edits a copy of the choices and hands them back through SaveGDPR,
 * which replaces and stores them.
 */
#include "framework/consent/gdpr_manager.h"

#include "data/save/save_data_manager.h"
#include "framework/consent/gdpr_prefab.h"
#include "framework/prefab_manager.h"
#include "framework/util/common_extensions.h"
#include "framework/zoq.h"

static constexpr std::string_view gdprKey = "GDPRKey";

void GDPRManager::Init(std::function<void()> inOnInitGame, Ref<SceneObject> transform) {
  parentTransform = transform;
  onInitGame = std::move(inOnInitGame);
  const std::optional<GDPRData> stored = Zoq::Save()->ParseStored<GDPRData>(gdprKey);
  data = stored.value_or(GDPRData());

  // Example: with only advertising refused this is true inside an affected area, and false outside
  // one.
  const bool mustAskAgain = data.affectedArea && !data.AllGiven();
  if (!stored || mustAskAgain) return Detach(GetGeolocation());
  TryInvoke(onInitGame);
}

Task<> GDPRManager::GetGeolocation(std::string forceCountryCode) {
  TryInvoke(onInitGame);
  co_return;
}

void GDPRManager::Show(GDPRPopupShowSource source, std::function<void()> onCloseCallback) {
  if (!gdprPrefab) {
    gdprPrefab = Zoq::Prefab()->GetClone("__Plugin/GDPR/PanelGDPR", parentTransform)->GetComponent<GDPRPrefab>();
  }
  gdprPrefab->Show(std::move(onCloseCallback), source);
}

void GDPRManager::SaveGDPR(bool analytics, bool support, bool advertising, bool facebook) {
  // The area is carried over, because the window decides only the four choices.
  data = {data.affectedArea, analytics, support, advertising, facebook};
  Zoq::Save()->SetData(gdprKey, data);
  TryInvoke(onInitGame);
}

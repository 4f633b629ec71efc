// Shows the marks that customers' traits leave on a station, by the station's tags.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "ui/widgets/string_hash.h"

class Renderer;
class Station;

class CustomerStatusStationVisual : public Component {
 public:
  void TryShow(Ref<Station> station, const StringHash& tag);
  void Hide(const StringHash& tag);
  void HideAll();

 private:
  // Null for a tag that matches none of the known marks.
  Ref<SceneObject> MarkOf(const std::string& tag) const;
  void SetMark(const std::string& tag, bool shown);
  // Does nothing unless hasDirtyMaterial is set, so HideAll can call it for any station.
  void ShowDirtyEffect(bool flag, bool animate);
  void SetDirtOpacity(float opacity);

  OptionalRef<SceneObject> rootDirt, rootBonusMultiplyIncome, rootBonusSlowerPatienceDecay, rootBonusFasterService,
      rootBonusPlayerBoostSpeed;
  // Chooses how dirt is shown: through the renderers below when true, through rootDirt when false.
  // HideAll clears both.
  bool hasDirtyMaterial = false;
  std::vector<Ref<Renderer>> renderersWithDirtyMaterial;
  FIELDS(rootDirt, rootBonusMultiplyIncome, rootBonusSlowerPatienceDecay, rootBonusFasterService,
         rootBonusPlayerBoostSpeed, hasDirtyMaterial, renderersWithDirtyMaterial)

  Tween dirtFade;
};

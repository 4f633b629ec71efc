// Above a customer station: says why a customer cannot be dropped there, and marks a VIP's bonus.
#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/string_hash.h"

class Image;
class Text;
enum class CustomerStatusEffectType : int32_t;
enum class CustomerCompanionType : int32_t;

class CustomerStatusUI : public Component {
 public:
  void Setup(Vec3 worldPosition);
  void TryShowPositiveEffectIcon(const StringHash& tag);
  void HidePositiveEffectIcon(const StringHash& tag);
  void TryShowBoosted(bool show);
  void ShowFloatingText(CustomerStatusEffectType effect, CustomerCompanionType companion);

 private:
  Routine FloatText();

  Ref<SceneObject> rootPositiveEffectIcon, rootBoosted, floatingTextView;
  Ref<Image> positiveEffectIcon;
  Ref<Text> floatingText;
  FIELDS(rootPositiveEffectIcon, rootBoosted, floatingTextView, positiveEffectIcon, floatingText)

  StringHash currentTag;
  Routine floatingTextRoutine;
};

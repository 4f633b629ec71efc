/*
 * Carries a hand-made layout between scene objects and a step record, in both directions. ObjectOf
 * pairs each kind of element with its object, and both conversions go through it, so a kind is
 * read from and written to the same place. Position, scale, rotation and size travel for every
 * kind, font size and words for the text kinds alone.
 */
#include "simulation/tutorials/tutorial_authoring_step.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"

REGISTER_CLASS(TutorialAuthoring_BaseObject, Component);
REGISTER_CLASS(TutorialAuthoring_HandObject, TutorialAuthoring_BaseObject);
REGISTER_CLASS(TutorialAuthoring_SpotlightObject, TutorialAuthoring_BaseObject);
REGISTER_CLASS(TutorialAuthoring_TextObject, TutorialAuthoring_BaseObject);
REGISTER_CLASS(TutorialAuthoringStep, Component);

namespace {

// Sets the order of the records in a converted step. A kind left out here would not be saved.
constexpr TutorialUIType kOrder[] = {TutorialUIType::Spotlight, TutorialUIType::Hand,       TutorialUIType::TextBlur,
                                     TutorialUIType::Text,      TutorialUIType::ArrowShort, TutorialUIType::ArrowLong};

bool IsText(TutorialUIType type) { return type == TutorialUIType::Text || type == TutorialUIType::TextBlur; }

// Angles are kept between 0 and 360.
Vec3 Positive(Vec3 degrees) { return glm::mod(degrees + 360.0f, Vec3(360)); }

}  // namespace

Ref<TutorialAuthoring_BaseObject> TutorialAuthoringStep::ObjectOf(TutorialUIType type) const {
  switch (type) {
    case TutorialUIType::Spotlight: return spotlightObject.Get();
    case TutorialUIType::Hand: return handObject.Get();
    case TutorialUIType::TextBlur: return textBlurObject.Get();
    case TutorialUIType::Text: return textObject.Get();
    case TutorialUIType::ArrowShort: return arrowShortObject.Get();
    case TutorialUIType::ArrowLong: return arrowLongObject.Get();
  }
  return nullptr;
}

StepTutorials::TutorialStepData TutorialAuthoringStep::ConvertToTutorialStepData() const {
  StepTutorials::TutorialStepData step;
  for (const TutorialUIType type : kOrder) {
    const auto object = ObjectOf(type);
    // An object hidden by itself or by a parent counts as absent from the step.
    if (!object || !object->Owner()->ActiveInHierarchy()) continue;
    const auto& rect = object->rt;
    // The anchors are not set here, so they keep the record's defaults. Positive stores a rotation
    // of -90 as 270, and one of 360 as 0.
    StepTutorials::TutorialUIData data{.type = type,
                                       .localPosition = rect->LocalPosition(),
                                       .localScale = rect->LocalScale(),
                                       .localRotation = Positive(rect->LocalEuler()),
                                       .size = rect->Size()};
    // Though the method is const, it changes the scene: the object takes the anchors and pivot
    // that the record holds.
    rect->SetAnchors(Vec2(data.xAnchor, data.yAnchor), Vec2(data.xAnchor, data.yAnchor));
    rect->SetPivot(Vec2(data.xAnchor, data.yAnchor));
    if (const auto text = object.As<TutorialAuthoring_TextObject>(); text && IsText(type)) {
      data.fontSize = text->text->FontSize();
      data.copyEnum = text->text->GetText();
    }
    step.datas.push_back(data);
  }
  return step;
}

void TutorialAuthoringStep::InsertFromScriptableObjData(const StepTutorials::TutorialStepData& scriptableObj) {
  for (const auto& data : scriptableObj.datas) {
    const auto object = ObjectOf(data.type);
    // A kind with no object assigned is skipped. Objects whose kind the record lacks stay as they
    // are, shown or hidden.
    if (!object) continue;
    object->Owner()->SetActive(true);
    const auto& rect = object->rt;
    // Both anchor corners get the same point, so the rectangle does not stretch with its parent
    // and the size delta set below is its full size.
    rect->SetAnchors(Vec2(data.xAnchor, data.yAnchor), Vec2(data.xAnchor, data.yAnchor));
    rect->SetPivot(Vec2(data.xAnchor, data.yAnchor));
    rect->SetLocalPosition(data.localPosition);
    rect->SetLocalScale(data.localScale);
    rect->SetLocalEuler(data.localRotation);
    rect->SetSizeDelta(data.size);
    if (const auto text = object.As<TutorialAuthoring_TextObject>(); text && IsText(data.type)) {
      text->text->SetFontSize(data.fontSize);
      text->text->SetText(data.copyEnum);
    }
  }
}

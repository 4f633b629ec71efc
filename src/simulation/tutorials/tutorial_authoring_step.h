// The editor's way of laying out one step of the older tutorials: one object for each kind of element, placed by hand,
// read into a step record and written back from one.
#pragma once

#include "engine/scene/component.h"
#include "simulation/tutorials/tutorial_manager.h"

class Text;

class TutorialAuthoring_BaseObject : public Component {
 public:
  Ref<SceneObject> rt;
  FIELDS(rt)
};

class TutorialAuthoring_HandObject : public TutorialAuthoring_BaseObject {};
class TutorialAuthoring_SpotlightObject : public TutorialAuthoring_BaseObject {};

class TutorialAuthoring_TextObject : public TutorialAuthoring_BaseObject {
 public:
  Ref<Text> text;
  FIELDS(text)
};

class TutorialAuthoringStep : public Component {
 public:
  // One element for each object that is active, in the order of the kinds.
  StepTutorials::TutorialStepData ConvertToTutorialStepData() const;
  void InsertFromScriptableObjData(const StepTutorials::TutorialStepData& scriptableObj);

  OptionalRef<TutorialAuthoring_SpotlightObject> spotlightObject;
  OptionalRef<TutorialAuthoring_HandObject> handObject;
  OptionalRef<TutorialAuthoring_TextObject> textBlurObject, textObject;
  OptionalRef<TutorialAuthoring_BaseObject> arrowShortObject, arrowLongObject;
  FIELDS(spotlightObject, handObject, textBlurObject, textObject, arrowShortObject, arrowLongObject)

 private:
  Ref<TutorialAuthoring_BaseObject> ObjectOf(TutorialUIType type) const;
};

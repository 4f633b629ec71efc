// A value in a range, shown by a filled image and a handle. One without a handle is a progress bar and takes no input.
#pragma once

#include "engine/ui/control.h"

class Image;

class Slider : public Control, public IPotentialDragHandler, public IDragHandler {
 public:
  Signal<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }
  float MinValue() const { return minValue; }
  void SetMinValue(float limit);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float limit);
  void SetWholeNumbers(bool whole);
  // For a slider built in code rather than from a template.
  void SetParts(OptionalRef<Image> fill, OptionalRef<SceneObject> travellingHandle);

  bool CatchesPointer() const override { return static_cast<bool>(handle); }
  void OnPointerDown(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  OptionalRef<Image> fillImage;
  OptionalRef<SceneObject> handle;  // Travels the width of its parent.
  FIELDS(value, minValue, maxValue, wholeNumbers, fillImage, handle)
};

// The darkened screen of a tutorial step, with holes around what the player should look at, a pointing finger, a
// caption above and below, and a tap-to-continue hint. Taps are reported to the step that made it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Text;

class TutorialHighlightUI : public Component, public IPointerClickHandler {
 public:
  // A part of a world object by this name bounds the cut-out alone.
  static constexpr std::string_view TutorialHighlight = "TutorialHighlight";

  // Cuts the element out at once, and points the finger at it a second later, once no dialog box is on screen. The
  // cut-out and the finger stay on the element as it moves.
  void AddHighlightedObjectUi(Ref<SceneObject> target, CancellationToken cancellationToken, Vec2 sizeOffset,
                              Vec2 fingerOffset, Vec2 positionOffset, float fingerRotation, bool showTheFinger,
                              bool fingerMirrored, bool fingerUseAnchoredPosition);
  // One cut-out around all the world objects.
  void AddHighlightedObject(Vec2 sizeOffset, Vec3 positionOffset, const std::vector<Ref<SceneObject>>& targets);
  // A cut-out of that size where the object stands.
  void AddHighlightedObject(Vec2 sizeDelta, Ref<SceneObject> target, Vec3 positionOffset);
  void SetBlockRaycasts(bool state);
  // Unseen, it still takes the taps that it blocks and draws nothing, neither its dark fill nor its cut-outs, its texts
  // or its finger: while what it is to point at comes into sight.
  void SetSeen(bool seen);
  // The texts are shown as they stand.
  void UpdateTopText(const std::string& text);
  void UpdateBottomText(const std::string& text);
  void ToggleTopText(bool isActive);
  void ToggleBottomText(bool isActive);
  void ToggleMask(bool isActive);
  void ToggleTransparentOverlay(bool transparent);
  // Tells the player that a tap goes on: the overlay's prompt, or with a lesson box on screen the box's own line.
  void TryFadeInTapToContinue();

  // Whether a screen point lies in one of the cut-outs.
  bool IsInCutOut(Vec2 screenPoint) const;
  const std::vector<Ref<SceneObject>>& Highlights() const { return highlights; }
  Ref<SceneObject> Finger() const { return finger; }

  void OnPointerClick(PointerEvent& event) override;

  Signal<> TapAnywhere;
  Signal<> TapOnHighlight;  // After the tap went on to what lies in a cut-out.

 protected:
  void OnCreated() override;
  void OnUpdate() override;
  // Once what moves this frame has moved.
  void OnLateUpdate() override;
  void OnDestroyed() override;

 private:
  // A cut-out around an interface element, with what it was asked to add to the element's rectangle.
  struct AroundElement {
    Ref<SceneObject> cutOut, target;
    Vec2 sizeOffset, positionOffset;
  };
  // Where the finger points, once it does: at a cut-out, from how far.
  struct Pointing {
    Ref<SceneObject> cutOut;
    Vec2 offset;
    bool anchored;
  };

  Ref<SceneObject> NewCutOut(Vec2 localPosition, Vec2 size);
  // Sets the cut-out over its element as the element stands now.
  void PlaceAround(const AroundElement& around) const;
  void Point(const Pointing& pointing) const;
  Task<> PlaceFinger(Ref<SceneObject> cutOut, CancellationToken token, Vec2 fingerOffset, float fingerRotation,
                     bool showTheFinger, bool fingerMirrored, bool fingerUseAnchoredPosition);
  Task<> FadeInTapToContinue();
  bool BoxSaysThePrompt() const;

  Vec2 padding{5, 5};
  Ref<SceneObject> highlightPrefab;
  Ref<SceneObject> topTextObject, botTextObject;
  Ref<Text> topText, bottomText;
  Ref<SceneObject> maskParent;
  Ref<SceneObject> blackFill;
  Ref<SceneObject> tapToContinue;
  Ref<SceneObject> boxTapToContinue;  // inside the bottom box
  Ref<CanvasGroup> canvasGroup;
  Ref<SceneObject> finger;
  FIELDS(padding, highlightPrefab, topTextObject, botTextObject, topText, bottomText, maskParent, blackFill,
         tapToContinue, boxTapToContinue, canvasGroup, finger)

  CancellationSource cancellationTokenSource;
  std::vector<Ref<SceneObject>> highlights;  // In the order made.
  std::vector<AroundElement> aroundElements_;
  std::optional<Pointing> pointing_;
  bool pressStartedInCutOut_ = false;
  bool pressStartedOnHandler_ = false;
};

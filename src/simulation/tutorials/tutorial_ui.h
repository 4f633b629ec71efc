// The overlay of the older tutorial runner: a spotlight framed by four dark blockers, a text panel, a blurred text
// panel, a hint hand, two arrows, a blocking cover and a tap-anywhere button.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/component.h"

// Declares an overlay whose parts are wired references listed in FIELDS, while the members after
// that list hold what the running overlay works with. The calls that show a spotlight, text or
// hand come in two forms, one taking a position and one taking a scene object with an offset. They
// take anchors and a scale flag without defaults, so the caller has to say which units it uses.
// Positions can pass through Scaled before Place puts an object on the screen.
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
class UIManager;

// The directions run counter-clockwise from Up in eighths of a turn, so neighbours lie 45 degrees
// apart: Left is two steps from Up, or 90 degrees. Keep this order if an angle is ever worked out
// from a value's place in the list.
ENUM(HandDirection, Up, UpLeft, Left, DownLeft, Down, DownRight, Right, UpRight);

class TutorialUI : public Component {
 public:
  static constexpr float TUTORIAL_BLOCK_DELAY = 0.5f;
  static constexpr float DURATION_HIDE = 0.2f;
  static constexpr float HAND_FIX_ANGLE = 45;

  void Init();
  void ShowSpotLight(Vec2 position, Vec2 size, float xAnchor, float yAnchor, bool applyScaleFactor);
  void ShowSpotLightOnRectTransform(Ref<SceneObject> rt, Vec2 offset, Vec2 sizeOffset, float xAnchor, float yAnchor,
                                    bool applyScaleFactor);
  void ShowTutorialText(Vec2 position, Vec2 size, const std::string& text, float xAnchor, float yAnchor,
                        bool applyScaleFactor);
  void ShowTutorialTextOnRectTransform(Ref<SceneObject> rt, Vec2 offset, Vec2 size, const std::string& text,
                                       float xAnchor, float yAnchor, bool applyScaleFactor);
  void ChangeTutorialText(const std::string& text);
  void ShowHintHand(HandDirection handDirection, Vec2 position, bool useLoopAnimation, float xAnchor, float yAnchor,
                    bool applyScaleFactor);
  void ShowHintHandOnRectTransform(HandDirection handDirection, Ref<SceneObject> rt, Vec2 offset, bool useLoopAnimation,
                                   float xAnchor, float yAnchor, bool applyScaleFactor);
  void AnimateHintHand(HandDirection handDirection, Vec2 startPos, Vec2 endPos, float duration, float xAnchor,
                       float yAnchor, bool applyScaleFactor, std::function<void()> onStartCallback);
  void ShowBlockOverlay();
  void HideBlockOverlay();
  void SetOnCoverClick(std::function<void()> action);
  void HideOnCoverClick();
  void ButtonOverlayOnClick();
  void HideHintHand();
  void HideTutorialText();
  void HideSpotLight();
  void HideAll();
  void Hide();

 private:
  // With the flag set, a position of (100, 50) and a canvas factor of 1.5 give (150, 75). The
  // factor starts at 1, so until it is set both branches give the same position.
  Vec2 Scaled(Vec2 position, bool applyScaleFactor) const {
    return applyScaleFactor ? position * canvasScaleFactor : position;
  }
  // Static, so it cannot read the canvas factor: a position that needs scaling must be scaled
  // before it is passed in.
  static void Place(const Ref<SceneObject>& rect, Vec2 position, float xAnchor, float yAnchor);
  void HideAfter(const Ref<SceneObject>& object);

  Ref<SceneObject> spotLightParent, spotLight, blockTop, blockBottom, blockLeft, blockRight;
  Ref<Image> imageBlockTop, imageBlockBottom, imageBlockLeft, imageBlockRight;
  Ref<SceneObject> tutorialTextTransform, bgTutorialtext;
  Ref<Text> tutorialText;
  Ref<CanvasGroup> tutorialTextCanvas;
  Ref<SceneObject> tutorialTextBlurTransform, bgTutorialtextBlur;
  Ref<Text> tutorialTextBlur;
  Ref<CanvasGroup> tutorialTextBlurCanvas;
  Ref<SceneObject> hintHand;
  Ref<Image> imageHand;
  Ref<Animator> animHand;
  Ref<SceneObject> tutorialArrowShortTransform, tutorialArrowLongTransform;
  Ref<SceneObject> blockOverlay;
  Ref<Button> buttonOverlayClick;
  FIELDS(spotLightParent, spotLight, blockTop, blockBottom, blockLeft, blockRight, imageBlockTop, imageBlockBottom,
         imageBlockLeft, imageBlockRight, tutorialTextTransform, bgTutorialtext, tutorialText, tutorialTextCanvas,
         tutorialTextBlurTransform, bgTutorialtextBlur, tutorialTextBlur, tutorialTextBlurCanvas, hintHand, imageHand,
         animHand, tutorialArrowShortTransform, tutorialArrowLongTransform, blockOverlay, buttonOverlayClick)

  Ref<UIManager> ui;
  // Starts empty, and calling an empty std::function throws, so test it before the call. Whatever
  // the action captures lives until the action is replaced or cleared.
  std::function<void()> overlayClickAction;
  bool isShowing = false;
  float screenHeight = 0, screenWidth = 0;
  // The factors start at 1 and so change nothing before they are set, unlike the screen sizes
  // above, which start at 0 and must not be divided by until then.
  float canvasScaleFactor = 1, screenScaleFactorX = 1, screenScaleFactorY = 1;
};

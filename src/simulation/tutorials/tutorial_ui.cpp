/*
 * Darkens the screen around one spot and lays a text, a pointing hand and click covers over it.
 * Init comes first, because the spotlight is measured with the screen size that it stores and the
 * cover's click is connected there. Each part is shown by switching on the root object, placing
 * the part and starting its tween; the variants for a scene object work out a position and hand
 * over to the plain ones. Hiding fades the parts and switches them off after DURATION_HIDE, and
 * Hide switches off the root as well.
 */
#include "simulation/tutorials/tutorial_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hub/ui_manager.h"

REGISTER_CLASS(TutorialUI, Component);

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kTextGrowSeconds = 0.5f;
constexpr float kHandFadeSeconds = 0.5f;
constexpr float kDarkAlpha = 185.0f / 255;
constexpr float kSpotlightStartScale = 2;
constexpr float kTextStartScale = 0.8f;
constexpr float kTallScreenExtra = 400;
constexpr Vec2 kDefaultTextSize{850, 245};

}  // namespace

void TutorialUI::Init() {
  ui = G::ui;
  const Vec2 screen = G::canvas ? G::canvas->Owner()->Size() : Vec2(0);
  screenWidth = screen.x;
  screenHeight = screen.y + (G::iPhoneX ? kTallScreenExtra : 0);
  const float factor = G::canvas ? G::canvas->ScaleFactor() : 1;
  // Holds the inverse of the canvas's scale, so a factor of 2 gives 0.5. A factor of 0 is treated
  // as 1, which avoids a division by zero.
  canvasScaleFactor = factor == 1 || factor == 0 ? 1 : 1 / factor;
  buttonOverlayClick->onClick.Add(this, [this] { ButtonOverlayOnClick(); });
  HideAll();
  Owner()->SetActive(false);
}

void TutorialUI::Place(const Ref<SceneObject>& rect, Vec2 position, float xAnchor, float yAnchor) {
  // Both anchors get the same point, so the size delta set elsewhere is the real size and doesn't
  // stretch with the parent. The anchored position is measured from anchors and pivot, so it is
  // set last.
  rect->SetAnchors(Vec2(xAnchor, yAnchor), Vec2(xAnchor, yAnchor));
  rect->SetPivot(Vec2(xAnchor, yAnchor));
  rect->SetAnchoredPosition(position);
}

void TutorialUI::ShowSpotLight(Vec2 position, Vec2 size, float xAnchor, float yAnchor, bool applyScaleFactor) {
  Owner()->SetActive(true);
  position = Scaled(position, applyScaleFactor);
  spotLight->SetSizeDelta(size);
  Place(spotLight, position, xAnchor, yAnchor);
  const float w = screenWidth, h = screenHeight;
  // The four blockers frame the spotlight, so that only it lets the light and the pointer through.
  const struct {
    Ref<SceneObject> block;
    Vec2 size, at;
  } frame[] = {
      {blockLeft, {position.x + w / 2 - size.x / 2, h}, {0, 0}},
      {blockRight, {w / 2 - size.x / 2 - position.x, h}, {0, 0}},
      {blockTop, {size.x, h / 2 - size.y / 2 - position.y}, {0, 0}},
      {blockBottom, {size.x, position.y + h / 2 - size.y / 2}, {0, 0}},
  };
  for (auto [block, blockSize, at] : frame) {
    block->SetSizeDelta(blockSize);
    // Each block is centred between the screen's edge and the spot. In the same example the left
    // one sits at x = -250 and covers -500 to 0, where the spot begins.
    if (block == blockLeft) at = {blockSize.x / 2 - w / 2, 0};
    if (block == blockRight) at = {w / 2 - blockSize.x / 2, 0};
    if (block == blockTop) at = {position.x, position.y + size.y / 2 + blockSize.y / 2};
    if (block == blockBottom) at = {position.x, position.y - size.y / 2 - blockSize.y / 2};
    Place(block, at, xAnchor, yAnchor);
  }
  for (const auto& image : {imageBlockTop, imageBlockBottom, imageBlockLeft, imageBlockRight}) {
    image->Owner()->SetActive(true);
    image->color = Color(0, 0, 0, 0);
    Tweens::Fade(Ref<Graphic>(image), kDarkAlpha, kShowSeconds);
  }
  spotLight->SetActive(true);
  spotLightParent->SetActive(true);
  spotLightParent->SetLocalScale(Vec3(kSpotlightStartScale));
  Tweens::Scale(spotLightParent, 1.0f, kShowSeconds);
}

void TutorialUI::ShowSpotLightOnRectTransform(Ref<SceneObject> rt, Vec2 offset, Vec2 sizeOffset, float xAnchor,
                                              float yAnchor, bool applyScaleFactor) {
  // Moving the spotlight onto the target first lets its anchored position be read back in its own
  // parent's units. That value needs no more scaling, hence the false. The text and hand variants
  // do the same.
  spotLight->SetPosition(rt->Position());
  ShowSpotLight(spotLight->AnchoredPosition() + offset, rt->Size() + sizeOffset, xAnchor, yAnchor, false);
}

void TutorialUI::ShowTutorialText(Vec2 position, Vec2 size, const std::string& text, float xAnchor, float yAnchor,
                                  bool applyScaleFactor) {
  Owner()->SetActive(true);
  tutorialTextCanvas->alpha = 1;
  Place(tutorialTextTransform, Scaled(position, applyScaleFactor), xAnchor, yAnchor);
  // Only a size of zero in both directions picks the default.
  bgTutorialtext->SetSizeDelta(size == Vec2(0) ? kDefaultTextSize : size);
  tutorialText->SetText(text);
  tutorialTextTransform->SetLocalScale(Vec3(kTextStartScale));
  // OutBack carries the scale a little past 1 before it settles.
  Tweens::Scale(tutorialTextTransform, 1.0f, kTextGrowSeconds).SetEase(Ease::OutBack);
  tutorialTextTransform->SetActive(true);
}

void TutorialUI::ShowTutorialTextOnRectTransform(Ref<SceneObject> rt, Vec2 offset, Vec2 size, const std::string& text,
                                                 float xAnchor, float yAnchor, bool applyScaleFactor) {
  tutorialTextTransform->SetPosition(rt->Position());
  ShowTutorialText(tutorialTextTransform->AnchoredPosition() + offset, size, text, xAnchor, yAnchor, false);
}

void TutorialUI::ChangeTutorialText(const std::string& text) { tutorialText->SetText(text); }

void TutorialUI::ShowHintHand(HandDirection handDirection, Vec2 position, bool useLoopAnimation, float xAnchor,
                              float yAnchor, bool applyScaleFactor) {
  Owner()->SetActive(true);
  hintHand->SetActive(true);
  hintHand->SetLocalEuler(Vec3(0, 0, ToInt(handDirection) * HAND_FIX_ANGLE));
  // The left-pointing hand is mirrored as well as turned.
  hintHand->SetLocalScale(Vec3(handDirection == HandDirection::Left ? -1 : 1, 1, 1));
  Place(hintHand, Scaled(position, applyScaleFactor), xAnchor, yAnchor);
  imageHand->color = Color(1, 1, 1, 0);
  Tweens::Fade(Ref<Graphic>(imageHand), 1, kHandFadeSeconds);
  if (animHand) animHand->SetTrigger(useLoopAnimation ? "Loop" : "Idle");
}

void TutorialUI::ShowHintHandOnRectTransform(HandDirection handDirection, Ref<SceneObject> rt, Vec2 offset,
                                             bool useLoopAnimation, float xAnchor, float yAnchor,
                                             bool applyScaleFactor) {
  hintHand->SetPosition(rt->Position());
  ShowHintHand(handDirection, hintHand->AnchoredPosition() + offset, useLoopAnimation, xAnchor, yAnchor, false);
}

void TutorialUI::AnimateHintHand(HandDirection handDirection, Vec2 startPos, Vec2 endPos, float duration, float xAnchor,
                                 float yAnchor, bool applyScaleFactor, std::function<void()> onStartCallback) {
  ShowHintHand(handDirection, startPos, false, xAnchor, yAnchor, applyScaleFactor);
  // Repeats without end until HideHintHand kills it. The callback runs whenever one pass is
  // complete, not before the first.
  Tweens::AnchorMove(hintHand, Scaled(endPos, applyScaleFactor), duration)
      .SetLoops(-1)
      .OnStepComplete([callback = std::move(onStartCallback)] {
        if (callback) callback();
      });
}

void TutorialUI::ShowBlockOverlay() {
  Owner()->SetActive(true);
  blockOverlay->SetActive(true);
}

void TutorialUI::HideBlockOverlay() { blockOverlay->SetActive(false); }

void TutorialUI::SetOnCoverClick(std::function<void()> action) {
  Owner()->SetActive(true);
  overlayClickAction = std::move(action);
  buttonOverlayClick->Owner()->SetActive(true);
}

void TutorialUI::HideOnCoverClick() {
  overlayClickAction = nullptr;
  buttonOverlayClick->Owner()->SetActive(false);
}

void TutorialUI::ButtonOverlayOnClick() {
  // Runs a copy, because the action may itself replace or clear overlayClickAction while it is
  // running. One click uses the cover up.
  if (const auto action = overlayClickAction) action();
  HideOnCoverClick();
}

void TutorialUI::HideAfter(const Ref<SceneObject>& object) {
  // Counts in real time, so parts also go away while the game's time stands still.
  Tweens::DelayedCall(object, DURATION_HIDE, [object] { object->SetActive(false); }).SetRealTime();
}

void TutorialUI::HideHintHand() {
  // Stops the endless move of AnimateHintHand. It comes before HideAfter, whose delayed call is
  // tied to the same object.
  Tweens::Kill(hintHand);
  Tweens::Fade(Ref<Graphic>(imageHand), 0, DURATION_HIDE);
  HideAfter(hintHand);
}

void TutorialUI::HideTutorialText() {
  Tweens::Fade(tutorialTextCanvas, 0, DURATION_HIDE);
  Tweens::Scale(tutorialTextTransform, 0.0f, DURATION_HIDE);
  HideAfter(tutorialTextTransform);
}

void TutorialUI::HideSpotLight() {
  for (const auto& image : {imageBlockTop, imageBlockBottom, imageBlockLeft, imageBlockRight}) {
    Tweens::Fade(Ref<Graphic>(image), 0, DURATION_HIDE);
    HideAfter(image->Owner());
  }
  HideAfter(spotLight);
}

void TutorialUI::HideAll() {
  HideHintHand();
  HideTutorialText();
  HideSpotLight();
  HideOnCoverClick();
  HideBlockOverlay();
}

void TutorialUI::Hide() {
  HideAll();
  // The root stays on for as long as the parts need to fade; switched off at once, it would cut
  // their fading short.
  HideAfter(Owner());
}

#include "simulation/tutorials/tutorial_highlight_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/highlight_mask.h"
#include "simulation/tutorials/tutorial_text_ui.h"

REGISTER_CLASS(TutorialHighlightUI, Component);
REGISTER_CLASS(HighlightMask, Image);
REGISTER_CLASS(TutorialTextUI, Component);

namespace {

// A cut-out hugs an interface element a little loosely, so that its frame shows.
constexpr float kUiCutOutScale = 1.1f;
constexpr float kFingerDelaySeconds = 1;
constexpr float kTapToContinueDelaySeconds = 0.3f;
constexpr float kTransparentAlpha = 1.0f / 255;

struct Box {
  Vec2 min{std::numeric_limits<float>::infinity()}, max{-std::numeric_limits<float>::infinity()};

  void Add(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool IsEmpty() const { return min.x > max.x; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
};

// The renderers that bound a world object, in hierarchy order, up to the one that names itself the bounds.
std::vector<Ref<Renderer>> BoundingRenderers(const Ref<SceneObject>& target) {
  auto renderers = target->GetComponentsInChildren<Renderer>();
  if (renderers.empty() && target->Parent()) renderers = target->Parent()->GetComponentsInChildren<Renderer>();
  std::vector<Ref<Renderer>> bounding;
  for (const auto& renderer : renderers) {
    if (!renderer->Owner()->ActiveInHierarchy() || renderer.As<ParticleSystem>()) continue;
    bounding.push_back(renderer);
    if (renderer->Owner()->name == TutorialHighlightUI::TutorialHighlight) break;
  }
  return bounding;
}

// A customer's request bubble and the hearts over it, as they are drawn now.
void AddBubble(Box& box, const Ref<SceneObject>& maskParent, const Ref<Customer>& customer) {
  const Ref<CustomerUI> widget = G::customerPresentationFactory->WidgetOf(customer);
  const Ref<SceneObject> bubble = widget ? widget->Owner()->FindDescendant("requestedStateView") : nullptr;
  if (!bubble) return;
  for (const auto& graphic : bubble->GetComponentsInChildren<Graphic>()) {
    const auto shown = ScreenSpace::VisibleRectOf(graphic->Owner());
    if (!shown) continue;
    box.Add(ScreenSpace::ToLocal(maskParent, shown->min));
    box.Add(ScreenSpace::ToLocal(maskParent, shown->max));
  }
}

}  // namespace

void TutorialHighlightUI::OnCreated() {
  if (tapToContinue) tapToContinue->SetActive(false);
}

void TutorialHighlightUI::OnDestroyed() { cancellationTokenSource.Cancel(); }

Ref<SceneObject> TutorialHighlightUI::NewCutOut(Vec2 localPosition, Vec2 size) {
  const auto cutOut = Clone(highlightPrefab, maskParent);
  cutOut->SetActive(true);
  cutOut->SetLocalPosition(Vec3(localPosition, 0));
  cutOut->SetSizeDelta(size);
  highlights.push_back(cutOut);
  return cutOut;
}

void TutorialHighlightUI::AddHighlightedObjectUi(Ref<SceneObject> target, CancellationToken cancellationToken,
                                                 Vec2 sizeOffset, Vec2 fingerOffset, Vec2 positionOffset,
                                                 float fingerRotation, bool showTheFinger, bool fingerMirrored,
                                                 bool fingerUseAnchoredPosition) {
  const AroundElement& around =
      aroundElements_.emplace_back(NewCutOut({0, 0}, {0, 0}), std::move(target), sizeOffset, positionOffset);
  PlaceAround(around);
  Detach(PlaceFinger(around.cutOut, std::move(cancellationToken), fingerOffset, fingerRotation, showTheFinger,
                     fingerMirrored, fingerUseAnchoredPosition));
}

void TutorialHighlightUI::PlaceAround(const AroundElement& around) const {
  Box box;
  for (const Vec3& corner : around.target->WorldCorners()) {
    box.Add(ScreenSpace::ToLocal(maskParent, ScreenSpace::ToScreen(around.target, corner)));
  }
  around.cutOut->SetLocalPosition(Vec3(box.Center() + around.positionOffset, 0));
  around.cutOut->SetSizeDelta(box.Size() * kUiCutOutScale + padding + around.sizeOffset);
}

Task<> TutorialHighlightUI::PlaceFinger(Ref<SceneObject> cutOut, CancellationToken token, Vec2 fingerOffset,
                                        float fingerRotation, bool showTheFinger, bool fingerMirrored,
                                        bool fingerUseAnchoredPosition) {
  co_await NextFrame(token);
  // The finger waits for the words before it, so that the player reads them first.
  if (!G::dialogUiFactory->NoClick) co_await Until([] { return G::dialogUiFactory->DialogCountNow() < 1; }, token);
  co_await Delay(kFingerDelaySeconds, token);
  if (!IsAlive() || !finger || !cutOut->IsAlive()) co_return;
  finger->SetActive(showTheFinger);
  pointing_ = Pointing{std::move(cutOut), fingerOffset, fingerUseAnchoredPosition};
  Point(*pointing_);
  finger->SetLocalEuler(Vec3(0, fingerMirrored ? 180 : 0, fingerRotation));
}

void TutorialHighlightUI::Point(const Pointing& pointing) const {
  if (pointing.anchored) {
    finger->SetAnchoredPosition(pointing.cutOut->AnchoredPosition() + pointing.offset);
  } else {
    const Vec3 local = finger->Parent()->InverseTransformPoint(pointing.cutOut->Position());
    finger->SetLocalPosition(Vec3(Vec2(local) + pointing.offset, 0));
  }
}

// An element may move under the lesson, as the upgrade screen's list scrolls on to the station just unlocked, where the
// hole and the finger once stood over the next card but one; or the screen may change its size. The cut-out and the
// finger go with it, and stay where it last stood once it is gone or hidden.
void TutorialHighlightUI::OnLateUpdate() {
  for (const AroundElement& around : aroundElements_) {
    if (around.cutOut && around.target && around.target->ActiveInHierarchy()) PlaceAround(around);
  }
  if (pointing_ && finger && pointing_->cutOut) Point(*pointing_);
}

void TutorialHighlightUI::AddHighlightedObject(Vec2 sizeOffset, Vec3 positionOffset,
                                               const std::vector<Ref<SceneObject>>& targets) {
  Box box;
  for (const auto& target : targets) {
    if (!target) continue;
    for (const auto& renderer : BoundingRenderers(target)) {
      const Bounds bounds = renderer->WorldBounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = bounds.min + bounds.Size() * Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        box.Add(ScreenSpace::ToLocal(maskParent, ScreenSpace::ToScreen(target, point + positionOffset)));
      }
    }
    // A customer's bubble and the hearts over it are what a lesson about the customer talks of.
    if (const auto customer = target->GetComponent<Customer>()) AddBubble(box, maskParent, customer);
  }
  // Nothing to bound leaves the screen dark, with no hole.
  if (box.IsEmpty()) return;
  NewCutOut(box.Center(), box.Size() + 2.0f * padding + sizeOffset);
}

void TutorialHighlightUI::AddHighlightedObject(Vec2 sizeDelta, Ref<SceneObject> target, Vec3 positionOffset) {
  const Vec2 screen = ScreenSpace::ToScreen(target, target->Position() + positionOffset);
  NewCutOut(ScreenSpace::ToLocal(maskParent, screen), sizeDelta);
}

void TutorialHighlightUI::SetSeen(bool seen) { canvasGroup->alpha = seen ? 1 : 0; }

void TutorialHighlightUI::SetBlockRaycasts(bool state) {
  if (const auto fill = blackFill->GetComponent<Image>()) fill->raycastTarget = state;
  canvasGroup->interactable = canvasGroup->blocksRaycasts = state;
}

namespace {

// A caption written as "@Key" names a copy text, as in a template, and follows the player's language.
void ShowCaption(Text& label, const std::string& text) {
  if (text.starts_with('@')) {
    label.SetCopyKey(text.substr(1));
  } else {
    label.SetText(text);
  }
}

}  // namespace

void TutorialHighlightUI::UpdateTopText(const std::string& text) {
  topTextObject->SetActive(true);
  ShowCaption(*topText, text);
}

void TutorialHighlightUI::UpdateBottomText(const std::string& text) {
  botTextObject->SetActive(true);
  ShowCaption(*bottomText, text);
}

void TutorialHighlightUI::ToggleTopText(bool isActive) { topTextObject->SetActive(isActive); }

void TutorialHighlightUI::ToggleBottomText(bool isActive) { botTextObject->SetActive(isActive); }

void TutorialHighlightUI::ToggleMask(bool isActive) {
  if (maskParent && maskParent->ActiveSelf() != isActive) maskParent->SetActive(isActive);
  // Without its holes the fill would hide everything, so it goes with them.
  if (blackFill) blackFill->SetActive(isActive);
}

void TutorialHighlightUI::ToggleTransparentOverlay(bool transparent) {
  if (!transparent) return;
  if (const auto fill = blackFill->GetComponent<Image>()) fill->SetAlpha(kTransparentAlpha);
}

// A box whose words are already the prompt does not say it twice.
bool TutorialHighlightUI::BoxSaysThePrompt() const {
  const auto prompt = boxTapToContinue->GetComponent<Text>();
  return prompt && bottomText->GetText() == prompt->GetText();
}

void TutorialHighlightUI::TryFadeInTapToContinue() { Detach(FadeInTapToContinue()); }

Task<> TutorialHighlightUI::FadeInTapToContinue() {
  co_await Delay(kTapToContinueDelaySeconds, cancellationTokenSource.Token());
  if (!IsAlive() || !botTextObject) co_return;
  // The overlay's prompt stands where the lesson box does, so a box says it in a line of its own.
  if (!botTextObject->ActiveSelf()) {
    tapToContinue->SetActive(true);
  } else if (boxTapToContinue && !BoxSaysThePrompt()) {
    boxTapToContinue->SetActive(true);
  }
}

bool TutorialHighlightUI::IsInCutOut(Vec2 screenPoint) const {
  if (maskParent && !maskParent->ActiveInHierarchy()) return false;
  return std::ranges::any_of(highlights, [&](const auto& cutOut) {
    return cutOut && cutOut->ActiveInHierarchy() && ScreenSpace::Contains(cutOut, screenPoint);
  });
}

void TutorialHighlightUI::OnPointerClick(PointerEvent& event) { TapAnywhere(); }

// A tap in a cut-out goes straight through to what lies there; this only hears of it. What lay there is seen as the
// press begins, for by the release its click may already have opened a window over it.
void TutorialHighlightUI::OnUpdate() {
  if (!canvasGroup->blocksRaycasts) return;
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) {
    pressStartedInCutOut_ = IsInCutOut(pointer);
    const auto hits = pressStartedInCutOut_ ? EventSystem::RaycastAll(pointer) : std::vector<PointerHit>{};
    pressStartedOnHandler_ = !hits.empty() && EventSystem::FindHandler<IPointerClickHandler>(hits[0].object);
  }
  if (!Input::PointerReleased() || !std::exchange(pressStartedInCutOut_, false) || !IsInCutOut(pointer)) return;
  const Ref<TutorialHighlightUI> keep(this);
  TapAnywhere();
  if (std::exchange(pressStartedOnHandler_, false)) TapOnHighlight();
}

bool HighlightMask::IsRaycastLocationValid(Vec2 localPoint) const {
  const auto overlay = Owner()->GetComponentInParent<TutorialHighlightUI>();
  if (!overlay) return true;
  const Ref<SceneObject> self = Owner();
  return !overlay->IsInCutOut(ScreenSpace::ToScreen(self, self->TransformPoint(Vec3(localPoint, 0))));
}

void TutorialTextUI::OnCreated() { text->SetEnabled(false); }

void TutorialTextUI::OnGameStart() { text->SetEnabled(true); }

/*
 * Pushes view state into scene objects and widgets through free functions that keep no state of
 * their own. Each setter tests its target first and does nothing when it is gone; some also
 * compare with the current value and skip a set that would change nothing. The animator functions
 * report whether there was an animator to act on. The two click waits turn a button press into a
 * task, the filtered one being built on the plain one.
 */
#include "framework/util/ui_extensions.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

// The comparison is with the object's own flag, so a call that repeats the current state never
// reaches SetActive.
void TrySetActive(const Ref<SceneObject>& sceneObject, bool state) {
  if (sceneObject && sceneObject->ActiveSelf() != state) sceneObject->SetActive(state);
}

void TrySetSceneObjectActive(const Ref<Component>& component, bool state) {
  if (component) TrySetActive(component->Owner(), state);
}

void TrySetEnabled(const Ref<Component>& behaviour, bool enabled) {
  if (behaviour && behaviour->Enabled() != enabled) behaviour->SetEnabled(enabled);
}

// Comparing first means that an unchanged text, pushed again and again, builds no string and
// causes no SetText.
void TrySetText(const Ref<Text>& textUi, std::string_view text) {
  if (textUi && textUi->GetText() != text) textUi->SetText(std::string(text));
}

void TrySetCopyKey(const Ref<Text>& textUi, std::string_view key) {
  if (textUi) textUi->SetCopyKey(std::string(key));
}

void TrySetColor(const Ref<Graphic>& graphic, Color color) {
  if (graphic) graphic->color = color;
}

void TrySetSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  if (image && sprite) image->sprite = sprite;
}

void TrySetSprite(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& sprite) {
  if (renderer && sprite) renderer->sprite = sprite;
}

void TrySetMaterial(const Ref<Renderer>& renderer, const Ref<Material>& material) {
  if (renderer && material && renderer->SharedMaterial() != material) renderer->SetMaterial(material);
}

void TrySetTexture(const Ref<RawImage>& image, const Ref<Texture>& texture) {
  if (image && texture) image->texture = texture;
}

void TrySetInteractable(const Ref<Control>& button, bool state) {
  if (button) button->interactable = state;
}

// Progress beyond the ends is cut off: 1.3 fills as 1, and -0.2 as 0.
void TrySetFill(const Ref<Image>& image, float fill) {
  if (image) image->fillAmount = Clamp01(fill);
}

void TrySetAnchoredPosition(const Ref<SceneObject>& rect, float x, float y) {
  if (rect) rect->SetAnchoredPosition({x, y});
}

void TrySetInterfaceRect(const Ref<SceneObject>& rect, const Ref<SceneObject>& newRect) {
  if (!rect || !newRect || rect == newRect) return;
  rect->SetLocalPosition(newRect->LocalPosition());
  rect->SetLocalScale(newRect->LocalScale());
  rect->SetAnchors(newRect->AnchorMin(), newRect->AnchorMax());
  rect->SetOffsets(newRect->OffsetMin(), newRect->OffsetMax());
  rect->SetLocalRotation(newRect->LocalRotation());
}

// The result tells only whether there was an animator, not whether it knows the parameter.
bool TrySetFloat(const Ref<Animator>& animator, std::string_view parameter, float value) {
  if (animator) animator->SetFloat(parameter, value);
  return animator != nullptr;
}

bool TrySetBool(const Ref<Animator>& animator, std::string_view parameter, bool value) {
  if (animator) animator->SetBool(parameter, value);
  return animator != nullptr;
}

bool TrySetInteger(const Ref<Animator>& animator, std::string_view parameter, int value) {
  if (animator) animator->SetInteger(parameter, value);
  return animator != nullptr;
}

bool TrySetTrigger(const Ref<Animator>& animator, std::string_view parameter) {
  if (animator) animator->SetTrigger(parameter);
  return animator != nullptr;
}

bool TryResetTrigger(const Ref<Animator>& animator, std::string_view parameter) {
  if (animator) animator->ResetTrigger(parameter);
  return animator != nullptr;
}

bool TryDestroy(const Ref<Object>& object) {
  Destroy(object);
  return object != nullptr;
}

Task<> OnClickAsync(Ref<Button> button, CancellationToken token) {
  const TaskSource<> click;
  // The listener holds a copy of the source that shares its state, so a Set in here is seen by
  // IsDone below.
  const Connection listener = button->onClick.Add([click] { click.Set(); });
  // The click resumes the waiter at once; only the giving up is polled.
  co_await WhenAny({click.GetTask(), Until([=] { return click.IsDone() || !button || token.IsCancelled(); })});
  // Comes before the throw, so that an abandoned wait leaves no listener on the button.
  listener.Disconnect();
  // Only the click is tested, so a click that coincides with a cancellation still counts as a
  // click.
  if (!click.IsDone()) throw Cancelled();
}

Task<> OnClickAsync(Ref<Button> button, std::string clickCondition, CancellationToken token) {
  CustomButton::SetCanClickEquals(clickCondition);
  // A filter left behind by a cancelled wait would lock the whole interface.
  const bool cancelled = co_await WasCancelled(OnClickAsync(button, token));
  // WasCancelled has turned the exception into a flag, so this line is reached after a click and
  // after a cancellation alike.
  CustomButton::RemoveCanClick();
  if (cancelled) throw Cancelled();
}

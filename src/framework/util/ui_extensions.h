// The setters through which views push their state. A null or destroyed target is ignored, and so is a null asset.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Control;
class Graphic;
class Image;
class Material;
class RawImage;
class Renderer;
class Sprite;
class SpriteRenderer;
class Text;
class Texture;

void TrySetActive(const Ref<SceneObject>& sceneObject, bool state);
void TrySetSceneObjectActive(const Ref<Component>& component, bool state);
void TrySetEnabled(const Ref<Component>& behaviour, bool enabled);
void TrySetText(const Ref<Text>& textUi, std::string_view text);
// Shows that copy text, and follows the player's language from then on.
void TrySetCopyKey(const Ref<Text>& textUi, std::string_view key);
void TrySetColor(const Ref<Graphic>& graphic, Color color);
void TrySetSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);
void TrySetSprite(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& sprite);
void TrySetMaterial(const Ref<Renderer>& renderer, const Ref<Material>& material);
void TrySetTexture(const Ref<RawImage>& image, const Ref<Texture>& texture);
void TrySetInteractable(const Ref<Control>& button, bool state);
void TrySetFill(const Ref<Image>& image, float fill);
void TrySetAnchoredPosition(const Ref<SceneObject>& rect, float x, float y);
// Gives the first the placement and size of the second.
void TrySetInterfaceRect(const Ref<SceneObject>& rect, const Ref<SceneObject>& newRect);

// False when there is no animator.
bool TrySetFloat(const Ref<Animator>& animator, std::string_view parameter, float value);
bool TrySetBool(const Ref<Animator>& animator, std::string_view parameter, bool value);
bool TrySetInteger(const Ref<Animator>& animator, std::string_view parameter, int value);
bool TrySetTrigger(const Ref<Animator>& animator, std::string_view parameter);
bool TryResetTrigger(const Ref<Animator>& animator, std::string_view parameter);

// False when there was nothing left to destroy.
bool TryDestroy(const Ref<Object>& object);

// Ends with the next click. It is cancelled by the token, or by the button's destruction.
Task<> OnClickAsync(Ref<Button> button, CancellationToken token = {});
// Meanwhile only the button of that name reacts, anywhere in the interface.
Task<> OnClickAsync(Ref<Button> button, std::string clickCondition, CancellationToken token = {});

/*
 * Loading hides the images, starts the spinner, looks the sprite up, then stops the spinner and
 * shows the result. The subclasses only supply the images and spinners, and keep the new ones. One
 * cancellation source, renewed by each load, governs the spinner's delay.
 */
#include "ui/widgets/loader_image.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/common_async_tasks.h"

REGISTER_CLASS(LoaderImageBase, Component);
REGISTER_CLASS(LoaderImage, LoaderImageBase);
REGISTER_CLASS(MultiLoaderImage, LoaderImageBase);

namespace {

Ref<Sprite> FindSprite(const std::string& name, bool mayBeMissing) {
  if (auto sprite = G::asset->GetWorldSprite(name)) return sprite;
  return G::asset->GetSprite(name, mayBeMissing);
}

}  // namespace

void LoaderImageBase::SetLoaderObjectSameSizeAsImage(SceneObject& loaderRect, const SceneObject& imageRect) {
  loaderRect.SetAnchors(imageRect.AnchorMin(), imageRect.AnchorMax());
  loaderRect.SetPivot(imageRect.Pivot());
  loaderRect.SetSizeDelta(imageRect.SizeDelta());
  loaderRect.SetAnchoredPosition(imageRect.AnchoredPosition());
  loaderRect.SetLocalRotation(imageRect.LocalRotation());
}

void LoaderImageBase::Load(const std::string& spriteName, const CancellationToken& token, int location) {
  // The previous load left its source cancelled, so this one needs a fresh one for its spinner to
  // wait on.
  ResetCancellationToken();
  SetImagesActive(false);
  Detach(SetLoader(true, loaderCancel.Token()));

  // Location 3 of "Spa" tries "Spa_3", which may be missing, then plain "Spa"; a negative location
  // goes straight to the plain name.
  Ref<Sprite> sprite = location >= 0 ? FindSprite(fmt::format("{}_{}", spriteName, location), true) : nullptr;
  if (!sprite) sprite = FindSprite(spriteName, false);

  // Cancelled before the hiding call, whose token is then cancelled too: with no spinner yet, it
  // makes none just to hide it.
  CancelLoader();
  Detach(SetLoader(false, loaderCancel.Token()));
  // A cancelled caller gets no sprite, and the images stay disabled.
  if (!sprite || token.IsCancelled()) return;
  SetImagesSprite(sprite);
  SetImagesActive(true);
}

void LoaderImageBase::SetImagesSprite(const Ref<Sprite>& sprite) const {
  for (const auto& image : Images()) TrySetSprite(image, sprite);
}

void LoaderImageBase::ResetCancellationToken() { std::exchange(loaderCancel, {}).Cancel(); }

void LoaderImageBase::SetImagesActive(bool active) const {
  for (const auto& image : Images()) TrySetEnabled(image, active);
}

Task<> LoaderImageBase::SetLoader(bool active, CancellationToken token) {
  if (Loaders().empty()) co_await SpawnLoader(token);
  for (const auto& loader : Loaders()) TrySetActive(loader, active);
}

Task<> LoaderImageBase::SpawnLoader(CancellationToken token) {
  if (token.IsCancelled() || co_await WasCancelled(CommonAsyncTasks::Delay(LOADER_DELAY, token))) co_return;
  for (const auto& image : Images()) {
    if (!image) continue;
    // A sibling of the image, so the anchors and position copied next refer to the same parent.
    const auto loader = G::asset->GetClonePrefab("loader_image", image->Owner()->Parent(), "prefab");
    SetLoaderObjectSameSizeAsImage(*loader, *image->Owner());
    KeepLoader(loader);
  }
}

std::vector<Ref<SceneObject>> LoaderImage::Loaders() const {
  if (!loaderObject) return {};
  return {loaderObject};
}

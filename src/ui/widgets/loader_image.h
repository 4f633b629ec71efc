// Fill one image, or several, with a sprite that is looked up by name. A spinner stands in for one that is slow.
#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;

class LoaderImageBase : public Component {
 public:
  static constexpr float LOADER_DELAY = 0.5f;
  static constexpr int kNoLocation = -1;

  // Spinners are only made once the delay has passed, and are then kept.
  Task<> SetLoader(bool active, CancellationToken token);
  void CancelLoader() { loaderCancel.Cancel(); }
  void ResetCancellationToken();
  void SetImagesActive(bool active) const;
  void SetImagesSprite(const Ref<Sprite>& sprite) const;
  // The spinner takes the image's place and size.
  static void SetLoaderObjectSameSizeAsImage(SceneObject& loaderRect, const SceneObject& imageRect);

 protected:
  // Prefers the location's own variant, "<name>_<location>". Without a sprite the images stay disabled.
  void Load(const std::string& spriteName, const CancellationToken& token, int location);

 private:
  virtual std::vector<Ref<Image>> Images() const = 0;
  virtual std::vector<Ref<SceneObject>> Loaders() const = 0;
  virtual void KeepLoader(Ref<SceneObject> loader) = 0;

  void OnDestroyed() override { CancelLoader(); }
  Task<> SpawnLoader(CancellationToken token);

  CancellationSource loaderCancel;
};

class LoaderImage : public LoaderImageBase {
 public:
  void SetImage(const std::string& spriteName, const CancellationToken& token = {}, int location = kNoLocation) {
    Load(spriteName, token, location);
  }

  OptionalRef<Image> image;
  OptionalRef<SceneObject> loaderObject;  // A template may bring its own.
  FIELDS(image, loaderObject)

 private:
  std::vector<Ref<Image>> Images() const override { return {image}; }
  std::vector<Ref<SceneObject>> Loaders() const override;
  void KeepLoader(Ref<SceneObject> loader) override { loaderObject = loader; }
};

class MultiLoaderImage : public LoaderImageBase {
 public:
  void SetImages(const std::string& spriteName, const CancellationToken& token = {}, int location = kNoLocation) {
    Load(spriteName, token, location);
  }
  void SetImages_TLS(const std::string& spriteName, const CancellationToken& token = {}) {
    Load(spriteName, token, kNoLocation);
  }
  Task<> SetLoaders(bool active, CancellationToken token) { return SetLoader(active, std::move(token)); }

  std::vector<Ref<Image>> images;
  std::vector<Ref<SceneObject>> loaderObjects;
  FIELDS(images, loaderObjects)

 private:
  std::vector<Ref<Image>> Images() const override { return images; }
  std::vector<Ref<SceneObject>> Loaders() const override { return loaderObjects; }
  void KeepLoader(Ref<SceneObject> loader) override { loaderObjects.push_back(std::move(loader)); }
};

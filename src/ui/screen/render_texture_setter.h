// Lets a camera draw off screen, and shows that picture on a quad that fills another camera's view.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

class Camera;
class Renderer;

class RenderTextureSetter : public Component {
 public:
  static inline Signal<Ref<RenderTexture>> RenderTextureUpdated;
  static inline Ref<RenderTexture> LobbyRenderTexture;

 private:
  void OnCreated() override;

  Ref<Camera> gameCamera;
  // The first that the device can draw into is taken; a full screen in 16 bits is half the cost of one in 32.
  std::vector<RenderTextureFormat> formats{RenderTextureFormat::RGB565, RenderTextureFormat::ARGB4444};
  FIELDS(gameCamera, formats)

  RenderTextureFormat ChooseFormat() const;
};

// It only hears of later textures, so it goes before the setter in a template.
class ScaleToFitScreen : public Component {
 private:
  void OnCreated() override;
  void OnRenderTextureUpdated(Ref<RenderTexture> texture);

  Ref<Camera> targetCamera;  // Orthographic.
  Ref<Renderer> targetRenderer;
  Shader rendererShader = Shader::Unlit;
  FIELDS(targetCamera, targetRenderer, rendererShader)
};

/*
 * Creates a screen-sized texture, makes a camera draw into it and signals it to listeners, which
 * put it on a quad. The texture is a static shared by all setters, so a newly created setter
 * replaces the one before.
 */
#include "ui/screen/render_texture_setter.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/host/host.h"

REGISTER_CLASS(RenderTextureSetter, Component);
REGISTER_CLASS(ScaleToFitScreen, Component);

namespace {

constexpr int kFramesPerSecond = 60;
const ResetHook kReset = ResetHook::For(RenderTextureSetter::LobbyRenderTexture);

}  // namespace

void RenderTextureSetter::OnCreated() {
  // The exchange empties the shared reference before the old texture is destroyed, so it is not
  // left pointing at a destroyed one.
  Destroy(std::exchange(LobbyRenderTexture, nullptr));
  Host::SetTargetFrameRate(kFramesPerSecond);
  LobbyRenderTexture = New<RenderTexture>(Screen::Width(), Screen::Height(), ChooseFormat());
  LobbyRenderTexture->depthStencilFormat = DepthStencilFormat::D16_UNorm;
  if (Device::Exists()) Device::Prepare(*LobbyRenderTexture);
  gameCamera->targetTexture = LobbyRenderTexture;
  RenderTextureUpdated(LobbyRenderTexture);
}

// A device that can draw into none of them gets the engine's own format rather than one it would refuse.
RenderTextureFormat RenderTextureSetter::ChooseFormat() const {
  // The list's order is the order of preference: ARGB4444 is taken only if RGB565 is not
  // supported.
  const auto supported = std::ranges::find_if(formats, &RenderTexture::SupportsFormat);
  return supported == formats.end() ? RenderTextureFormat::Default : *supported;
}

void ScaleToFitScreen::OnCreated() {
  RenderTextureSetter::RenderTextureUpdated.Add(this, &ScaleToFitScreen::OnRenderTextureUpdated);
}

void ScaleToFitScreen::OnRenderTextureUpdated(Ref<RenderTexture> texture) {
  const auto material = New<Material>(rendererShader);
  material->mainTexture = Ref<Texture>(texture);
  targetRenderer->SetMaterial(material);

  // The orthographic size is half the view's height: 5 on a 2:1 screen gives a scale of 20 by 10,
  // which fills the view if the mesh is one unit square and no parent is scaled.
  const float height = 2 * targetCamera->orthographicSize;
  Owner()->SetLocalScale({height * Screen::Aspect(), height, 1});
}

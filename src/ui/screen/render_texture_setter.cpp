#include "ui/screen/render_texture_setter.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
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
  Destroy(LobbyRenderTexture);
  Host::SetTargetFrameRate(kFramesPerSecond);
  LobbyRenderTexture = New<RenderTexture>(Screen::Width(), Screen::Height());
  gameCamera->targetTexture = LobbyRenderTexture;
  RenderTextureUpdated(LobbyRenderTexture);
}

void ScaleToFitScreen::OnCreated() {
  RenderTextureSetter::RenderTextureUpdated.Add(this, &ScaleToFitScreen::OnRenderTextureUpdated);
}

void ScaleToFitScreen::OnRenderTextureUpdated(Ref<RenderTexture> texture) {
  const auto material = New<Material>(rendererShader);
  material->mainTexture = Ref<Texture>(texture);
  targetRenderer->SetMaterial(material);

  const float height = 2 * targetCamera->orthographicSize;
  Owner()->SetLocalScale({height * Screen::Aspect(), height, 1});
}

/*
 * Builds the screen from its prefab and fills in the message using a copy manager of the screen's
 * own. The copy has to be loaded and switched to the device's language before the message is
 * looked up.
 */
#include "app/no_room_screen.h"

#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(NoRoomScreen, Component);

void NoRoomScreen::Show(const Platform::NoRoomError& error) {
  const Ref<NoRoomScreen> screen = Clone(Content::Find<SceneObject>("NoRoomToStart"))->GetComponent<NoRoomScreen>();
  CopyManager& copy = screen->copy_;
  copy.Init();
  // This callback outlives the call, so it checks its reference: once the screen is gone, a key is
  // shown as itself.
  Text::SetCopySource([screen](const std::string& key) { return screen ? screen->copy_.GetCopy(key) : key; });
  copy.ChangeLanguage(CopyManager::GetDeviceSystemLanguage(), false);
  // Shifting by 20 divides by 1,048,576, so 1,073,741,824 gives 1024 before grouping.
  const std::string wanted = GroupThousands(std::to_string(Platform::kRoomToStart >> 20));
  screen->message->SetText(Format(copy.GetCopy("Start_NoRoom_Desc"), wanted, error.folder.string()));
}

// A new start opens the stores again, and finds the room that the player has made.
void NoRoomScreen::OnCreated() {
  // The first call returns a callable, and the second pair of brackets runs it.
  tryAgainButton->onClick.Add(this, [] { Application::RestartRequested()(); });
  quitButton->onClick.Add(this, [] { Host::RequestQuit(); });
}

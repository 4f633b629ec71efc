// How the native layer answers: a text for one of the root object's callbacks, always on a later frame.
#pragma once

#include "engine/core/signal.h"

enum class NativeMessage {
  InternetAvailabilityChanged,
  NativeAlertClicked,
  BackButtonPressed,
  ShareSuccess,
  ShareFailed,
  PermissionRequested,
  ReceivedLocalNotification,
  ReceivedSilentPush,
  ReceiveURLScheme,
  PlatformServiceSignedIn,
  GoogleCloudSaveFinished,
};

namespace NativeMessages {

void Send(NativeMessage message, std::string val);
Signal<NativeMessage, const std::string&>& Received();

}  // namespace NativeMessages

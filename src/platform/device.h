// What the game may ask about the application and the device that it runs on.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/signal.h"

namespace Application {

inline const std::string kIdentifier = "co.vornlab.spa";
inline const std::string kVersion = "2.5.0";
inline constexpr int kVersionCode = 250006000;
// The name under which the servers and the content host know this client.
inline const std::string kPlatformName = "android";

// Hands a web or mail address to the desktop. Nothing opens unless the setting "device.openLinks" is true.
void OpenURL(const std::string& url);
// Every address that was asked for, opened or not.
Signal<const std::string&>& UrlRequested();
// The game wants to be shut down and started again, which is up to whoever started it.
Signal<>& RestartRequested();

}  // namespace Application

class KeyValueStore;

namespace Device {

// What the device itself remembers, which wiping the game's preferences leaves alone.
KeyValueStore& Storage();
void OpenStorage(const std::filesystem::path& file);
void CloseStorage();

// Made once for each data folder.
std::string UniqueIdentifier();
// The same for one user of one computer, whatever the data folder.
std::string UserIdentifier();
std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();
float Dpi();
// From the setting "device.locale", else the environment: "fr" and "FR" for fr_FR.UTF-8. The country may be empty.
std::string LanguageCode();
std::string CountryCode();

}  // namespace Device

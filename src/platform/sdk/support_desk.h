// The desktop's stand-in for the support desk's kit. It opens a sheet that shows which screen a phone would open and
// the player's details that would go with it, and sends nothing anywhere.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace SupportDesk {

void Install(const std::string& appId, const std::string& domain, const Json& config);
bool IsInstalled();
int InstallCount();  // How often Install ran in this process.
// The desk's answer.
bool Login(const Json& userData);
void ShowFAQs(const Json& config);
void ShowConversation(const Json& config);
bool IsShowing();

}  // namespace SupportDesk

#include "services/share/share_handler.h"

void ShareHandler::Init(Ref<Main> inMain) { NOT_BUILT(); }

void ShareHandler::ShareTo(ShareType type, const std::string& title, const std::string& message,
                           const std::string& imagePath) {
  NOT_BUILT();
}

void ShareHandler::ShareLink(const std::string& title, const std::string& url) { NOT_BUILT(); }

void ShareHandler::UpdateHelpshiftMetaData() { NOT_BUILT(); }

void ShareHandler::SendSupportMail(const std::string& message) { NOT_BUILT(); }

void ShareHandler::InitHelpshift() { NOT_BUILT(); }

Json ShareHandler::GetHelpshiftConfigMap() {
  NOT_BUILT();
  return {};
}

bool ShareHandler::TryLoginHelpshift() {
  NOT_BUILT();
  return {};
}

void ShareHandler::ShowSupportFAQs() { NOT_BUILT(); }

void ShareHandler::ShowSupportConversations() { NOT_BUILT(); }

void ShareHandler::OnShareResult(const std::string& val) { NOT_BUILT(); }

void ShareHandler::SetMetaData(const std::string& key, std::string value) { NOT_BUILT(); }

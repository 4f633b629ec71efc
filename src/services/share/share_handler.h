// Native sharing and player support: the share sheet with a flag while a share is in progress, the support desk's
// questions and its conversation with the player's details, and the support mail that the support window sends.
#pragma once

#include <map>
#include <memory>

#include "engine/core/json.h"
#include "engine/core/task.h"

class Main;
enum class ShareType : int32_t;

struct MediaShareResult {
  bool status = false;
  std::string mediaShare;
  FIELDS(status, mediaShare)
};

class ShareHandler {
 public:
  void Init(Ref<Main> inMain);
  void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath);
  void ShareLink(const std::string& title, const std::string& url);
  bool IsProcessingShare() const { return processingShare; }
  void OnShareSuccess(const std::string& val) { OnShareResult(val); }
  void OnShareFailed(const std::string& val) { OnShareResult(val); }
  void UpdateHelpshiftMetaData();
  void SendSupportMail(const std::string& message);
  void InitHelpshift();
  Json GetHelpshiftConfigMap();
  bool TryLoginHelpshift();
  void ShowSupportFAQs();
  void ShowSupportConversations();

  bool processingShare = false;
  bool helpshiftInstalled = false;
  // In the order the keys were first written.
  std::vector<std::pair<std::string, std::string>> customMetaDataMap;
  Json cifDictionary = Json::Map();

 private:
  void OnShareResult(const std::string& val);
  void SetMetaData(const std::string& key, std::string value);
};

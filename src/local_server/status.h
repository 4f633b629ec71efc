// What the server says about itself: its time, and whether a version of the game must be updated.
#pragma once

#include "local_server/context.h"
#include "server/protocol/service.pb.h"

namespace local_server {

class Status {
 public:
  explicit Status(Context& context);

 private:
  gameServer::ResponseGetTime GetTime(const Caller&, const NoArguments&);
  gameServer::ServerSettingData GetSettings(const Caller&, const gameServer::RequestGetServerSettings& request);

  Context& context_;
  gameServer::ServerSettings settings_;
};

}  // namespace local_server

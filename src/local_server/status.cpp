/*
 * Answers two procedures for signed-in players: the clock, read afresh for each call, and the
 * settings, parsed once from the content when the object is made.
 */
#include "local_server/status.h"

namespace local_server {

using namespace gameServer;

Status::Status(Context& context)
    : context_(context), settings_(MessageFromJson<ServerSettings>(context.content.settings)) {
  context.router.AddProcedure("get_time", this, &Status::GetTime);
  context.router.AddProcedure("get_server_settings", this, &Status::GetSettings);
}

ResponseGetTime Status::GetTime(const Caller&, const NoArguments&) {
  ResponseGetTime response;
  response.set_timestamp(context_.unixMilliseconds());
  return response;
}

ServerSettingData Status::GetSettings(const Caller&, const RequestGetServerSettings& request) {
  const auto listed = std::ranges::find(settings_.data(), request.version(), &ServerSettingData::version);
  if (listed != settings_.data().end()) return *listed;
  // A version that the content does not list is no error: it gets a message with its own number
  // and each other field at its default.
  ServerSettingData unrestricted;
  unrestricted.set_version(request.version());
  return unrestricted;
}

}  // namespace local_server

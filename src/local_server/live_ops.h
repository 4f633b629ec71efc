// The live-ops service: identities and their properties, experiments, flags and the schedule of live events.
#pragma once

#include "local_server/sessions.h"

namespace local_server {

class LiveOps {
 public:
  LiveOps(Context& context, Sessions& sessions);

 private:
  api::SessionTokens Authenticate(const Caller&, const api::AuthenticateIdentity& call);
  void UpdateProperties(const Caller& caller, const api::UpdateProperties& call);
  api::ExperimentList GetExperiments(const Caller& caller, const api::GetExperiments& call);
  api::FlagList GetFlags(const Caller&, const api::GetFlags& call);
  api::LiveEventList GetLiveEvents(const Caller&, const api::GetLiveEvents& call);
  void PublishEvents(const Caller& caller, const api::PublishEvents& call);
  api::PublishedEventList ListPublishedEvents(const Caller& caller, const api::ListPublishedEvents&);

  Context& context_;
  Sessions& sessions_;
};

}  // namespace local_server

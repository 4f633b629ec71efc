// The developer overlay and the remote debug server (Zoq::Debug).
#pragma once

class DebugManager {
 public:
  void Shutdown();
};

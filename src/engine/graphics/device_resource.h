// What the graphics device keeps for a texture or a mesh, owned by it so that both go together.
#pragma once

class DeviceResource {
 public:
  virtual ~DeviceResource() = default;
};

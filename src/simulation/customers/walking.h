// The bits of movement that customers and their companions share.
#pragma once

#include "engine/scene/scene_object.h"

class NavMeshAgent;

// Within the distance along both ground axes, whatever the height.
bool IsNearOnGround(Vec3 position, Vec3 target, float distance);
// The angle about the vertical, in degrees, that looks from one point to the other.
float HeadingTowards(Vec3 from, Vec3 to);
// One frame of a quick turn to that heading, by the shorter way.
void SmoothRotateToAngle(SceneObject& figure, float angle);

// Holds a walker still during a pause, and lets it go on at the speed that it had.
class AgentPause {
 public:
  void Set(NavMeshAgent& agent, bool paused);

 private:
  Vec3 velocityBeforePause{0};
};

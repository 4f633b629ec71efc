// The banner of the player's team, with its badge and name, over the teams window and the bingo.
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;
struct TeamInfo;

class TeamBannerView : public Component {
 public:
  // Hidden when asked to show no team.
  void Show(bool state, const TeamInfo* teamInfo);

  Ref<Image> banner;
  Ref<Text> teamName;
  FIELDS(banner, teamName)
};

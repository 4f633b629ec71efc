// What both watch-advert popups do once their video has paid: they leave, and the reward window shows what it paid.
// The reward itself was deposited as the video paid; this only shows it.
#pragma once

#include "engine/core/task.h"

class UIPopup;
struct PlayerCurrency;

Task<> ShowWatchedReward(Ref<UIPopup> popup, PlayerCurrency reward);

/*
 * Registers the claim window, whose own code is in the header.
 */
#include "events/dollar_dash/dollar_dash_reward_claim_window.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(DollarDashRewardClaimWindow, SpaRushRewardClaimWindow);

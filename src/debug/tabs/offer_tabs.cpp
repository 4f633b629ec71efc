// The tabs of the offers and of the interstitial configuration.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitDebugOfferUI() { NOT_BUILT(); }
void DebugHandler::InitPremiumManager() { NOT_BUILT(); }
void DebugHandler::InitDebugReturningPlayer() { NOT_BUILT(); }
void DebugHandler::InitDebugChainedOffer() { NOT_BUILT(); }
void DebugHandler::InitDebugInterstitialConfig() { NOT_BUILT(); }
void DebugHandler::InitPopupAutoSurfacePriority() { NOT_BUILT(); }
void DebugHandler::InitDebugThematicOffer() { NOT_BUILT(); }

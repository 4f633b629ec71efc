#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackLevelStart(bool ignoreGameReady) { NOT_BUILT(); }

void TrackingHandler::TrackLevelFailCanRevive() { NOT_BUILT(); }

void TrackingHandler::TrackLevelFail() { NOT_BUILT(); }

void TrackingHandler::TrackLevelComplete(LevelInfoData levelInfo, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackLevelAbandoned() { NOT_BUILT(); }

void TrackingHandler::ResetInLevelBoosterUsedCount() { NOT_BUILT(); }

void TrackingHandler::TrackSessionBegin(bool fromNotif) { NOT_BUILT(); }

void TrackingHandler::TrackGameStart() { NOT_BUILT(); }

void TrackingHandler::TrackABCohort(const std::string& experimentName, const std::string& experimentCohort) { NOT_BUILT(); }

void TrackingHandler::TrackSessionEnd() { NOT_BUILT(); }

void TrackingHandler::TrackFTUEGameplay(const std::string& stepName) { NOT_BUILT(); }

void TrackingHandler::TrackFTUEPiggyBankStart() { NOT_BUILT(); }

void TrackingHandler::TrackFTUEPiggyBankEnd() { NOT_BUILT(); }

void TrackingHandler::TrackFTUEBooster(Boost boostType) { NOT_BUILT(); }

void TrackingHandler::TrackFTUEStation(StationType type) { NOT_BUILT(); }

void TrackingHandler::TrackFirebasePresetEvent1() { NOT_BUILT(); }

void TrackingHandler::TrackFirebasePresetEvent2() { NOT_BUILT(); }

// Flies an infinite booster to the lobby's play button, which then shows it off.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Animator;

class LobbyAnimationView : public Component {
 public:
  // Ends the flights that were started with the last one.
  CancellationToken SetCancellationToken();
  // Does nothing for any other currency.
  Task<> TryAnimateCurrency(PlayerCurrency currency, CancellationToken token);

  OptionalRef<Animator> playButtonAnimator;  // The button names itself with a FlightTarget.

 private:
  Ref<SceneObject> boosterTransform;
  Ref<SceneObject> boosterObject;
  FIELDS(boosterTransform, boosterObject, playButtonAnimator)

  CancellationSource _cancellationTokenSource;
};

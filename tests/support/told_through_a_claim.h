// What a window showed as it opened, and what the player or her save could tell of it at rest and once its claim was
// tapped: the three that a window filled ahead and one never filled must have alike.
#pragma once

#include <functional>
#include <tuple>
#include <utility>

// `Told` reads what could be told now (`Told::Now()`); `claim` taps through the window's claim until it is paid.
template <class Told, class Shown>
std::tuple<Shown, Told, Told> ToldThroughItsClaim(Shown shown, const std::function<void()>& claim) {
  const Told atRest = Told::Now();
  claim();
  return {std::move(shown), atRest, Told::Now()};
}

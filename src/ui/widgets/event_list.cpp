/*
 * Runs the wired actions in list order, then raises the signal, so code listening to it finds them
 * already carried out.
 */
#include "ui/widgets/event_list.h"

#include "app/g.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "framework/audio/audio_player.h"

namespace {

void Run(const EventList::Action& action) {
  using Kind = EventList::Kind;
  // PlaySound needs the audio player and ignores its target; the other kinds need a target. An
  // action lacking its own is skipped.
  if (action.kind == Kind::PlaySound ? !G::audioPlayer : !action.target) return;
  switch (action.kind) {
    case Kind::Activate: action.target->SetActive(true); break;
    case Kind::Deactivate: action.target->SetActive(false); break;
    case Kind::Trigger: action.target->GetComponent<Animator>()->SetTrigger(action.argument); break;
    case Kind::PlayClip: action.target->GetComponent<AnimationPlayer>()->Play(action.argument); break;
    case Kind::PlaySound: G::audioPlayer->PlayClip(action.argument); break;
  }
}

}  // namespace

void EventList::Invoke() const {
  for (const Action& action : actions) Run(action);
  invoked();
}

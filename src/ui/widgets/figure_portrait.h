// A person of the game inside a window, drawn from the very model that the level walks about: a customer's portrait
// in the collection book, or the heroine wherever a window shows her. It can be drawn dark, for someone not met yet,
// and can play one of the figure's moves, as she cheers on a won level. A figure that never moves can be held in a
// still picture on the same object, which is drawn again whenever the portrait changes its figure or its tint.
#pragma once

#include "engine/scene/component.h"

class Renderer;

class FigurePortrait : public Component {
 public:
  // Puts the figure of that template in place of the one shown before. Nothing shows for an empty name or a template
  // that the content lacks, and the answer is whether a figure shows.
  bool Show(const std::string& templateName);
  // Makes the figure of that template while the portrait does not show it, hidden, for Show to take when it is asked
  // for that one: a lesson's speaker, made while the game rests, where the frame of her first line made her.
  void MakeAhead(const std::string& templateName);
  // Makes its own figure so, where it is yet to show it: a panel that pops in as its window opens first shows its
  // portrait then, which cloned the figure in that frame.
  void MakeOwnFigureAhead() { MakeAhead(figureName); }
  // The figure made ahead for Show to take, hidden; null where none is.
  Ref<SceneObject> FigureAhead() const { return ahead && ahead->IsAlive() ? ahead.Get() : nullptr; }
  // Whether the content has a figure of that template, so that a caller may fall back on a picture.
  static bool Exists(const std::string& templateName);
  // Shows the figure that its template names, if the content has it yet: a window made before the figures were
  // loaded (the first start's splash) asks again. The answer is whether it shows.
  bool ShowOwnFigure();
  bool IsShowing() const { return static_cast<bool>(figure); }
  // The figure's move of that trigger, such as "Win" for a cheer, from now on. It stays across Show.
  void Play(const std::string& trigger);
  // Multiplies the figure's colours, as an image's colour does its picture.
  void SetTint(Color colour);
  Color Tint() const { return tint; }
  // Where the figure's body is drawn on the screen, which may reach past the portrait's own rectangle: a speaker framed
  // from the hips up has her legs below it. None while no figure shows.
  std::optional<Rect> DrawnRect() const;
  // Where its body is drawn on the screen as the figure's move begins, and where at any moment of the move, which its
  // sway stays within, wherever it stands in its move now: for a portrait that measures its figure's move, a lesson's
  // speaker, whose place over the lobby is asked of her so, the same from one breath to the next. None for the rest.
  struct AsItMoves {
    Rect atRest, throughItsMove;
  };
  std::optional<AsItMoves> DrawnAsItMoves() const;

 private:
  void OnCreated() override;
  void Changed() const;
  // The figure made ahead of that template, or else a new clone of it.
  Ref<SceneObject> TakeTheOneAhead(const std::string& templateName);
  // Plays the move of a hidden figure of that template, the one made ahead or else one of its own, where its move is
  // yet to be measured, and notes where its body stands in the figure's own space as the move begins and through the
  // whole of it.
  void MeasureTheMove(const std::string& templateName, Ref<SceneObject> clone = nullptr) const;
  // Where parts of the body standing so in the world are drawn on the screen, all together.
  std::optional<Rect> OnTheScreen(const std::vector<Bounds>& parts) const;

  OptionalRef<SceneObject> figure;
  // What a template shows from the start, and the move it plays: a portrait that never changes needs no code.
  std::string figureName;
  std::string move;
  bool measuresItsMove = false;
  FIELDS(figure, figureName, move, measuresItsMove)

  std::vector<Ref<Renderer>> renderers;
  std::string shown;
  // The figure made ahead, of that template.
  OptionalRef<SceneObject> ahead;
  std::string aheadOf;
  Color tint{1, 1, 1, 1};
};

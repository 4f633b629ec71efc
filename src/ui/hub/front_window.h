// What the window in front shows the player, read off the screen: the window itself, its title, the paper it is drawn
// on and the texts and pictures on it. A lesson's speaker and the floating notices both stand where they leave those
// in sight.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class SceneObject;
class Text;
class UIPopup;

// The window in front, if any.
Ref<UIPopup> FrontWindow();

// The window in front's title, which tells what window it is: the kit's header, or the ribbon that holds the title of
// a window of its own look, as the level's number over the window before it.
Ref<SceneObject> FrontWindowsTitle();

// The window in front's paper on the screen as the player sees it: what the picture of the kit's frame draws, or, for a
// window of its own look, its largest picture short of the dim that spans the screen behind it, as the card of the
// window before a level, within the margins that the picture leaves round itself for its shadow.
std::optional<Rect> FrontWindowsPaper();

// What the window in front shows the player: the characters of each of its labels, as a price, a timer or a caption,
// and each picture drawn whole from its sprite, as a gift, a star or a coin; not the panels stretched over their nine
// slices, the plain colours, its light, nor what spans most of its paper.
std::vector<Rect> FrontWindowsShows(const std::optional<Rect>& paper);

// Where a label's characters are drawn on the screen, rather than its box: none for a label that shows nothing.
std::optional<Rect> InkOf(const Text& label);

// Who speaks a lesson and where her words stand on the screen, for the tests that hold them to her: their tail, which
// points at her from the side of them that she stands on, and the hint to tap below them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/widgets/figure_portrait.h"

namespace LessonWords {

// What is wrong with the tail of those words: beside her and level with her, it reaches out of them on the side where
// she stands, towards her, and above or below her, out of their foot or their top over her; far from her it shows not
// at all, as it would point at whatever lies between. Empty when nothing is.
std::string TailMissesHer(const Ref<SceneObject>& box, const Rect& her);

// What is wrong with words that speak for her beside her, as a lesson's in the lobby: all that they draw, the plate of
// her name too, leaves her figure in sight; they stand level with her and no further from her than her width, or above
// her head or below her feet across her middle, as near; and their tail shows, reaching out of them towards her. Empty
// when nothing is.
std::string WordsAwayFromHer(const Ref<SceneObject>& box, const Rect& her);

// What is wrong with words that speak alone, their speaker stepped out of the way: the plate with her name shows, and
// their tail, which would point at nobody, does not. Empty when nothing is.
std::string SpeaksAlone(const Ref<SceneObject>& box);

// The speakers that the lesson shows now.
std::vector<Ref<FigurePortrait>> ShownFigures();

// How large her figure is drawn, against the size of her own place: 1 as the template stands her.
float FigureScale(const Ref<FigurePortrait>& figure);

// The least of that which still reads as her, rather than as a doll standing on what she tells of.
inline constexpr float kLeastFigureScale = 2.0f / 3;

// The line that the lesson's speaker shows now: empty where none shows.
std::string LineShown();

// All that the hint to tap draws, while it shows.
std::optional<Rect> HintToTap();

}  // namespace LessonWords

// While a window rests, its lessons' first lines are staged ahead on a box of their own that is never drawn, one a
// frame, so that the first frame of a line over it takes the places of her figure, her words and the hint found then,
// where it asks the very same, rather than look for them: over the spa pass at 2436 x 1125 those searches were 1.5 to
// 2 ms of that frame's main thread and half a millisecond more waiting for the workers.
#pragma once

namespace FirstFramesAhead {

// One step: a box made for the next line, or that line staged on it. True where it did either, as a frame of rest
// then has its work.
bool StageOne();

}  // namespace FirstFramesAhead

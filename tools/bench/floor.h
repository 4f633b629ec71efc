// The least that the rasteriser at hand needs for a picture about as busy as a level: the yardstick for frame times.
#pragma once

#include <memory>

// 400 plain draws of 128 lit triangles over a backdrop, into a target of its own. Needs a current GL context. It is
// drawn between the game's own pictures, so that both meet the same moments of a busy machine.
class FloorPicture {
 public:
  FloorPicture(int width, int height);
  ~FloorPicture();
  FloorPicture(const FloorPicture&) = delete;
  FloorPicture& operator=(const FloorPicture&) = delete;

  // Milliseconds to draw it once, to the end.
  double DrawMs();

 private:
  struct Objects;
  std::unique_ptr<Objects> objects_;
};

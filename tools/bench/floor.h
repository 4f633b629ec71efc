// The least that the rasteriser at hand needs for a picture about as busy as a level: the yardstick for frame times.
#pragma once

// Milliseconds for 400 plain draws of 128 lit triangles over a backdrop. Needs a current GL context.
double MeasureFloorMs(int width, int height);

#ifndef KORAnchorPoint_h
#define KORAnchorPoint_h

// Where a text stands against its position; the render records it as given.
enum AnchorPoint : int
{
  BASE_LEFT = 0,
  BASE_CENTER = 1,
  BASE_RIGHT = 2,
  HALF_LEFT = 3,
  HALF_CENTER = 4,
  HALF_RIGHT = 5,
  TOP_LEFT = 6,
  TOP_CENTER = 7,
  TOP_RIGHT = 8
};

#endif

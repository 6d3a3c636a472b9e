#ifndef KORPrintView_h
#define KORPrintView_h

#include <array>

// An orthographic view of a printed scene. The image's middle shows iCentre; the view looks along
// direction (from the eye into the scene), up is the given up vector made square to it, right is
// direction x up; scale is pixels per model unit. A scene point p falls on the pixel column
// W / 2 + scale (p - centre).right and the row (from the top) H / 2 - scale (p - centre).up.
struct KORPrintView
{
  std::array<double, 3> centre{0.0, 0.0, 0.0};
  std::array<double, 3> direction{0.0, 0.0, -1.0};
  std::array<double, 3> up{0.0, 1.0, 0.0};
  double scale = 1.0;
};

#endif

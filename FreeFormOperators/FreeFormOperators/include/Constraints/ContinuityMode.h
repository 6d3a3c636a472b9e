#ifndef ContinuityMode_h
#define ContinuityMode_h

#include <cstdint>

// Continuity with which a section meets a border: 2k + 1 for order k. Shapes do integer arithmetic on
// it (mode / 2 is the number of control points the border adds next to it), so it stays a plain enum.
enum ContinuityMode : std::int32_t
{
  ContinuityPosition = 1,
  ContinuityTangency = 3,
  ContinuityCurvature = 5
};

// The mode of continuity order k (0 position, 1 tangency, 2 curvature).
constexpr ContinuityMode ContinuityModeOfOrder(int iOrder)
{
  return static_cast<ContinuityMode>(2 * iOrder + 1);
}

#endif

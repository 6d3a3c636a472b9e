#ifndef KORTessLimits_h
#define KORTessLimits_h

#include <cmath>

// What every tessellator refuses: a sag or angle that is not positive and finite gives no output,
// and no output grows beyond this many points (the work stops there instead of exhausting memory).
constexpr long KORTessMaxPoints = 1000000;

inline bool KORTessIsPositiveFinite(double iValue) { return std::isfinite(iValue) && iValue > 0.; }

// The finest sag that double precision can honour on geometry within the box [iLow, iHigh] (three
// coordinates each): finer sags are refused at once instead of bisecting to the point cap.
inline double KORTessPrecisionFloor(const double iLow[3], const double iHigh[3])
{
  double size = std::hypot(iHigh[0] - iLow[0], iHigh[1] - iLow[1], iHigh[2] - iLow[2]);
  for (int k = 0; k < 3; ++k)
    size = std::fmax(size, std::fmax(std::fabs(iLow[k]), std::fabs(iHigh[k])));
  return 1e-10 * size;
}

#endif

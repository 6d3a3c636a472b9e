#ifndef KORSplineLawTOVData_h
#define KORSplineLawTOVData_h

#include <vector>

// The constraints of a spline law, one entry per constraint parameter, before scaling: the value,
// the imposed slope and second derivative (0 where none) with their flags (1 where imposed), and
// the closure flag.
class KORSplineLawTOVData
{
public:
  std::vector<double> values;
  std::vector<double> slopes;
  std::vector<long> slopeFlags;
  long closed = 0;
  std::vector<double> secondDerivatives;
  std::vector<long> secondDerivativeFlags;
};

#endif

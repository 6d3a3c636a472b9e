#ifndef KORPointOnEdgeCurveTOVData_h
#define KORPointOnEdgeCurveTOVData_h

#include <vector>

class KORCurve;

// The entries of a point on an edge curve: entry 0 is the edge curve with the point's parameter on
// it, the others the placement curves with the point's parameter on each. A parameter is kept
// as its local value and arc number; the curve's own reference completes it on demand.
struct KORPointOnEdgeCurveTOVData
{
  struct Entry
  {
    KORCurve* curve = nullptr;
    long arcNumber = 1;
    double localParam = 0.0;
  };

  long Count() const { return static_cast<long>(entries.size()); }

  std::vector<Entry> entries;
};

#endif

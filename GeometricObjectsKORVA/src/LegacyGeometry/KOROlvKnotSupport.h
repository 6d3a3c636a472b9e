#ifndef KOROlvKnotSupport_h
#define KOROlvKnotSupport_h

#include "KORGeometryOlv.h"
#include "KORKnotVector.h"

#include <memory>
#include <vector>

// The knot vector of a legacy NURBS form given by its knot values and, for each distinct knot, the
// 1-based index of its last value (the multiplicities are the index steps). Indices that do not rise
// within the values raise 4812.
inline std::unique_ptr<KORKnotVector> KOROlvDistinctKnots(const KORGeometryOlv& iGeometry, int iDegree,
                                                          const std::vector<double>& iValues,
                                                          const std::vector<int>& iIndices)
{
  constexpr int kRefused = 4812;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  int previous = 0;
  for (int index : iIndices)
  {
    if (index <= previous || index > static_cast<int>(iValues.size()))
      iGeometry.RaiseGeometryError(kRefused);
    knots.push_back(iValues[static_cast<size_t>(index - 1)]);
    multiplicities.push_back(index - previous);
    previous = index;
  }
  return std::make_unique<KORKnotVector>(long{iDegree}, 0L, static_cast<long>(knots.size()), knots.data(),
                                         multiplicities.data(), 0L);
}

#endif

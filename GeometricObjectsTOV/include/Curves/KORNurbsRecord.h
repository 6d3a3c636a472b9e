#ifndef KORNurbsRecord_h
#define KORNurbsRecord_h

#include "KORInlineArray.h"
#include "KORKnotVector.h"

#include <cstddef>

// What the records of the NURBS curves of space and of a parameter plane hold alike: the knot vector,
// the rational flag, one weight per pole (empty when the curve is not rational) and the current
// limits as (local value, arc). Each record adds its poles and the map of the caller's knots.
class KORNurbsRecord
{
public:
  // No knots and no pole yet: a record is set or read before it is used, and an empty knot vector
  // allocates nothing. A reader keeps the Bezier vector of degree 3 for a record without knots
  // (KeepBezierWhenEmpty).
  KORNurbsRecord() = default;

  // The weights and poles of the usual curves stay inside the record: a curve set, copied or read
  // with up to this many poles allocates nothing for them.
  static constexpr std::size_t kInlinePoles = 8;
  using WeightArray = KORInlineArray<double, kInlinePoles>;

  // The knot vector a record without knots reads as: the Bezier vector of degree 3.
  void KeepBezierWhenEmpty()
  {
    if (knots.GetNumberOfKnots() == 0)
      knots = KORKnotVector(3);
  }

  KORKnotVector knots;
  short isRational = 0;
  WeightArray weights;
  short startArc = 1;
  short endArc = 1;
  double startLocal = 0.0;
  double endLocal = 0.0;

  // The weights, null when the curve is not rational.
  const double* Weights() const { return isRational ? weights.data() : nullptr; }
};

#endif

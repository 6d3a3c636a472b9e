#ifndef KORSurSurBorderTrack_h
#define KORSurSurBorderTrack_h

#include "KORMathSetOfPointsND.h"

#include <memory>

class KORIntersectionCrvSurMk2;
class KORMathSetOfPointsNDTwoTangents;
class KORMathSetOfPointsNDWithVectors;

// A curve of one surface's parameter plane (a border, or a line between two parameters) that a
// curve/surface intersection followed on the other surface: its (u, v) are affine in the curve's
// parameter w, so what the intersection gives in (w, u', v') maps exactly to (u1, v1, u2, v2).
struct KORSurSurBorderTrack
{
  // The track of the curve whose global parameters iStart to iEnd run from iFrom to iTo on surface iSurface.
  static KORSurSurBorderTrack Between(long iSurface, double iStart, double iEnd, const double iFrom[2],
                                      const double iTo[2]);

  // The 4-dimensional value of an intersection value (w, u', v'); iConstant adds the origin (points only).
  void Lift(const double* iValue, bool iConstant, double* oValue) const;
  // The confusion points lifted, with its end tangents; owned by the caller.
  KORMathSetOfPointsNDTwoTangents* LiftConfusion(const KORMathSetOfPointsNDWithVectors& iConfusion) const;
  // The quintic data of the intersection's current confusion, lifted (parameters, points, first and
  // second derivatives); false, with nothing set, when the confusion has none.
  bool LiftQuinticData(KORIntersectionCrvSurMk2& ioIntersection, std::unique_ptr<KORMathSetOfPointsND> oData[4]) const;

  long surface;
  double origin[2];
  double direction[2];
};

#endif

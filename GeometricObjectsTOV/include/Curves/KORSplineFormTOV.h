#ifndef KORSplineFormTOV_h
#define KORSplineFormTOV_h

#include "KORCrvParam.h"
#include "KORKnotCurveTOV.h"

class KORMathFunctionX;
class KORTOVStream;

// What the interpolating splines of space (Base KORCurveTOV, N = 3 coordinates) and of a parameter
// plane (KORPCurveTOV, N = 2) do alike with their record Data (a KORSplineRecord): arc a (after the
// index offset) joins the points a - 1 and a (0-based) over their knots, with the cubic Hermite
// polynomials of the points and tangents, or the quintic ones when there are second derivatives.
// The member definitions are in Curves/KORSplineFormTOVMembers.h, instantiated by each spline.
template <class Base, class Data, int N>
class KORSplineFormTOV : public KORKnotCurveTOV<Base, Data>
{
  using Knotted = KORKnotCurveTOV<Base, Data>;

public:
  long GetNumberOfPoints() const { return _data.pointCount; }

  using Knotted::GetEndLimit;
  using Knotted::GetInternalMaxLimits;
  using Knotted::GetLimits;
  using Knotted::GetStartLimit;
  // An end lying on an inner knot belongs to the arc inside the limits: the start to the arc that
  // begins there, the end to the arc that ends there.
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  // Input error 0x20006 for an arc outside the spline.
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;

protected:
  KORSplineFormTOV() = default;

  // The Hermite coefficients of the arc last asked for, reused while samples stay on it.
  struct ArcCoefficients;

  // The coefficients of an arc, checked against the spline's arcs (input error 0x20006).
  void ComputeCoefficients(long iArc, ArcCoefficients& oArc) const;
  // New polynomials of the N coordinates of an arc, owned by the caller.
  void NewArcPolynomials(long iArc, const KORMathFunctionX* oFunctions[N]) const;
  // The values and the first three derivatives at iT of the coordinates of arc iArc, from its
  // coefficients (computed when ioArc holds another arc).
  void CoefficientValues(long iArc, double iT, ArcCoefficients& ioArc, double oValues[N][4]) const;

  // Whether an extrapolation by iSets (iCount points, the junction first or, iBefore, last) keeps a cubic
  // spline cubic: the quintic form would move its arcs (their second derivative jumps at an inner point)
  // while the cubic arcs through the new points, from the junction's own values, already have the
  // given second derivatives. The quintic form could not keep both.
  template <class Sets>
  bool KeepsCubicForm(const Sets& iSets, long iCount, bool iBefore) const;
  // The end of an extrapolation by iSets (KORSplineCurveTOVSets) of iCount points whose first (iBefore)
  // or last point is the junction, on the knot vector iExtended: the arrays grown (second derivatives
  // only in the quintic form), the junction keeping the spline's own values, ioOffset moved by the
  // points added before, the caches extended.
  template <class Sets>
  void AppendPoints(const Sets& iSets, long iCount, bool iBefore, const KORKnotVector& iExtended, short& ioOffset);
  // The arrays of the record: points, tangents, the quintic flag (a short), second derivatives.
  void StreamArrays(KORTOVStream& ioStream) const;
  // Read back for the record's point count; internal error "GeoObIntInvalidParameterValue" for arrays
  // that do not fit in the record, a value that is not finite or a flag other than 0 and 1.
  static void UnStreamArrays(KORTOVStream& ioStream, Data& ioData);

  using Knotted::_data;
};

#endif

#ifndef KORIntersectionCrvCrv_h
#define KORIntersectionCrvCrv_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCurve;
class KOREdgeCurve;
class KORPointOnCurve;
class KORPointOnEdgeCurve;

// Intersection of two curves (one curve may be given twice): the points where they meet, with their
// parameters on both, and the arcs along which they lie on each other (curve results).
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
//
// The side argument picks the parameter of a result: 1 on curve 1, 2 on curve 2, any other value by
// comparing the curve given with curve 1, then curve 2 (it matters when one curve is given twice).
class KORIntersectionCrvCrv : public KORTOVOperator
{
public:
  ~KORIntersectionCrvCrv() override = default;

  virtual long GetNumberOfPoints() = 0;
  // The same count, kept for older callers.
  virtual long GetNumberOfPointSolutions() = 0;
  // Point results: Beginning goes back before the first, Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // New geometry of the factory at the current point (evaluated on curve 1, or on the curve given).
  virtual KORCartesianPoint* GetCartesianPoint() = 0;
  virtual KORPointOnCurve* GetPointOnCurve(const KORCurve* iCurve, long iSide = 0) = 0;
  // The current point's parameter on one of the two curves.
  virtual void GetCurveParam(const KORCurve* iCurve, KORCrvParam& oParam, long iSide = 0) const = 0;
  virtual KORCrvParam GetCurveParam(const KORCurve* iCurve, long iSide = 0) const = 0;

  virtual long GetNumberOfCurves() = 0;
  // The same count; writes a line asking for GetNumberOfCurves at every call.
  virtual long GetNumberOfCurveSolutions() = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // Limits of the current curve result on one of the two curves.
  virtual KORCrvLimits GetCurveLimits(const KORCurve* iCurve) = 0;
  virtual void GetCurveLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) = 0;
  // The edge curve of the current curve result, with new points at its two ends.
  virtual KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) = 0;

  // Replaces curve 2 and forgets the results; the caller runs again.
  virtual void SetCurve(KORCurve* iCurve2) = 0;
  virtual void SetTolerance(double iTolerance) = 0;
  // Restricts the search to limits of the first and of the second curve (null keeps what was given).
  virtual void UseLimits(const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) = 0;

protected:
  explicit KORIntersectionCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvCrv*& ioOperator);

#endif

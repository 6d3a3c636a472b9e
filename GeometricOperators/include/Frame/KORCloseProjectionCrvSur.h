#ifndef KORCloseProjectionCrvSur_h
#define KORCloseProjectionCrvSur_h

#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORPCurve;
class KORPointOnSurface;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Normal projection of a curve arc onto a surface, following the one branch that passes near the curve:
// one result, a projected curve or a point where the branch collapses. On a plane the curve's own
// projection answers when it can.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORCloseProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORCloseProjectionCrvSur() override = default;

  // The largest distance between the curve and its projection over the current result.
  virtual double GetDistance() = 0;
  virtual long GetNumberOfPoints() const = 0;
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // New objects of the factory at the first point of the current result, owned by the caller.
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  virtual KORCartesianPoint* GetCartesianPoint() = 0;
  virtual long GetNumberOfCurves() const = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // The current result as a p-curve on the surface (GetCurve answers the same).
  virtual KORCurve* GetCurve() = 0;
  virtual KORPCurve* GetPCurve() = 0;
  // The curve's limits cut to the projected range, and the surface parameters at its two ends.
  virtual void GetLimitsOnCurve(KORCrvLimits& oLimits) = 0;
  virtual void GetLimitsOnSurface(KORSurParam& oStart, KORSurParam& oEnd) = 0;
  // Whether the projected range is the curve's whole range, and whether the curve lies on the surface.
  virtual unsigned char IsComplete() = 0;
  virtual unsigned char IsPartial() = 0;
  virtual unsigned char IsCompletelyOnSurface() = 0;
  virtual unsigned char IsPartiallyOnSurface() = 0;
  // The inputs are borrowed. Changing the surface or the curve drops the results; new limits keep them.
  virtual void SetSurface(const KORSurface* iSurface) = 0;
  virtual void SetLimits(const KORCrvLimits* iLimits) = 0;
  virtual void SetLimits(const KORSurLimits* iLimits) = 0;
  virtual void SetCurve(const KORCurve* iCurve) = 0;
  // The next Run marches from this point instead of searching one; the results are dropped.
  virtual void SetInitialPoint(const KORSurParam& iSurfaceParam, const KORCrvParam& iCurveParam) = 0;
  virtual void ResetInitialPoint() = 0;

protected:
  explicit KORCloseProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORCloseProjectionCrvSur*& ioOperator);

#endif

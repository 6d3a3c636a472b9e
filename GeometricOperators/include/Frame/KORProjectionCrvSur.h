#ifndef KORProjectionCrvSur_h
#define KORProjectionCrvSur_h

#include "KORMathBox.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORMapX;
class KORPCurve;
class KORPointOnSurface;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Projection of a curve arc onto a surface, along the surface normals or along a direction: points
// where the curve projects to one surface point, and curves in the surface's parameter plane.
// Made by its creation function, which runs it in BASIC mode; freed with Remove. Iterations return the
// newest solution first; points and curves share one current solution.
class KORProjectionCrvSur : public KORTOVOperator
{
public:
  ~KORProjectionCrvSur() override = default;

  // The largest distance between the curve and its projection on the current solution; the
  // arguments are not read.
  virtual double GetDistance(const KORPCurve* iPCurve, const KORCrvLimits* iLimits) = 0;
  virtual double GetDistance() = 0;

  virtual long GetNumberOfPoints() const = 0;
  virtual void BeginningPoint() = 0;
  // Advances to the next point solution; true while one is current.
  virtual unsigned char NextPoint() = 0;
  // New points of the factory at the surface point of the current solution.
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  virtual KORCartesianPoint* GetCartesianPoint() = 0;

  virtual long GetNumberOfCurves() const = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // The current solution as a p-curve on the surface, made in the factory once and kept there.
  virtual KORCurve* GetCurve() = 0;
  virtual KORPCurve* GetPCurve() = 0;

  // The range of the curve that the current solution projects.
  virtual void GetLimitsOnCurve(KORCrvParam& oLow, KORCrvParam& oHigh) = 0;
  virtual void GetLimitsOnCurve(KORCrvLimits& oLimits) = 0;
  // The limits of the current solution's p-curve (once obtained).
  virtual void GetLimitsOnProjection(KORCrvParam& oLow, KORCrvParam& oHigh) = 0;
  virtual void GetLimitsOnProjection(KORCrvLimits& oLimits) = 0;
  // The surface parameters of the first and of the last point of the current solution.
  virtual void GetLimitsOnSurface(KORSurParam& oFirst, KORSurParam& oLast) = 0;
  // The parameter of the projection that corresponds to a parameter of the curve.
  virtual void GetMappingParam(KORCrvParam& iOnCurve, KORCrvParam& oOnProjection) = 0;
  // A new mapping between the curve and the current projection, owned by the caller.
  virtual KORMapX* GetMapX() = 0;

  // Whether the current solution covers the curve's own limits (complete) or part of them, and
  // lies on the surface.
  virtual unsigned char IsComplete() = 0;
  virtual unsigned char IsPartial() = 0;
  virtual unsigned char IsCompletelyOnSurface() = 0;
  virtual unsigned char IsPartiallyOnSurface() = 0;

  // Only the surface point nearest to each curve point is followed.
  virtual void SetClosestProjection() = 0;
  virtual void UnSetClosestProjection() = 0;
  // New inputs drop the solutions; new limits keep them.
  virtual void SetSurface(KORSurface* iSurface) = 0;
  virtual void SetLimits(KORCrvLimits* iLimits) = 0;
  virtual void SetLimits(KORSurLimits* iLimits) = 0;
  virtual void SetCurve(KORCurve* iCurve) = 0;
  // A start of the projection; the run then follows the projection through it only.
  virtual void SetInitialPoint(const KORSurParam& iSurParam, const KORCrvParam& iCrvParam) = 0;
  virtual void ResetInitialPoint() = 0;
  // Boxes of the surface and of the curve: along a direction, boxes that cannot meet end the run.
  virtual void SetBoxes(KORMathBox iSurfaceBox, KORMathBox iCurveBox) = 0;

protected:
  explicit KORProjectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionCrvSur*& ioOperator);

#endif

#ifndef KORProjectionPtCrv_h
#define KORProjectionPtCrv_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORMathPoint;
class KORPointOnCurve;

// Projection of a point onto a curve, normal or along a direction: the points of the curve where it
// projects, and the arcs all of whose points are normal projections (a circle seen from its axis).
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionPtCrv : public KORTOVOperator
{
public:
  ~KORProjectionPtCrv() override = default;

  // The distance from the point to the current point result.
  virtual double GetDistance() const = 0;
  virtual long GetNumberOfPoints() const = 0;
  // Point results: Beginning goes back before the first, Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // New points of the factory at the current point result.
  virtual KORCartesianPoint* GetCartesianPoint() = 0;
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual KORCrvParam GetParam() const = 0;
  virtual long GetNumberOfCurves() const = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // The arc of the current curve result.
  virtual KORCrvLimits GetCurveLimits() const = 0;
  // The searched arc of the curve.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  // A new point to project; the results of the previous one go.
  virtual void SetPoint(const KORMathPoint& iPoint) = 0;
  virtual void SetTolerance(double iTolerance) = 0;

protected:
  explicit KORProjectionPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionPtCrv*& ioOperator);

#endif

#ifndef KORDistanceSurSur_h
#define KORDistanceSurSur_h

#include "KORDistanceType.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORPCurve;
class KORPointOnSurface;
class KORSurLimits;
class KORSurface;

// Extremal distances between two surface patches, or a surface and a plane: the absolute minimum or
// every local minimum (the maximum types too). Each solution is a parameter on each surface and their
// distance, iterated by BeginningPoint and NextPoint. The curve results exist in the interface but a
// run records none. Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceSurSur : public KORTOVOperator
{
public:
  ~KORDistanceSurSur() override = default;

  virtual void BeginningPoint() = 0;
  // Makes the next solution current; false past the last.
  virtual int NextPoint() = 0;
  // The getters of the current solution raise 0x20005 before the first NextPoint or after the last.
  // A new point of the factory on either surface of the operator; null for another surface.
  virtual KORPointOnSurface* GetPointOnSurface(const KORSurface* iSurface) = 0;
  virtual KORCartesianPoint* GetCartesianPoint(const KORSurface* iSurface) = 0;
  virtual double GetDistance() const = 0;
  virtual double GetCurveDistance() const = 0;
  virtual void SetDistanceType(KORDistanceType iType) = 0;
  // The limits of the first surface when iSurface is it, else of the second.
  virtual void SetSurfaceLimits(const KORSurface* iSurface, const KORSurLimits& iLimits) = 0;
  // Each non-null surface replaces the first or the second, with its own limits.
  virtual void SetSurface(KORSurface* iFirst, KORSurface* iSecond) = 0;
  virtual void BeginningCurve() = 0;
  virtual int NextCurve() = 0;
  virtual KORPCurve* GetPCurve(const KORSurface* iSurface) = 0;
  // The smallest distance recorded by the last run (the square root of KORMathInfinite before any).
  virtual double GetAbsoluteMinDistance() const = 0;
  // A distance beyond which the plane search wants no solution.
  virtual void SetMaximumValue(double iDistance) = 0;
  virtual void SetSearchOnBoundary(int iFlag) = 0;

protected:
  explicit KORDistanceSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceSurSur* iOperator);

#endif

#ifndef KORDistanceCrvSur_h
#define KORDistanceCrvSur_h

#include "KORDistanceType.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCrvLimits;
class KORCurve;
class KORGeometry;
class KORPointOnCurve;
class KORPointOnSurface;
class KORSurLimits;

// Extremal distances between a curve arc and a surface patch: the absolute minimum or every local
// minimum (the maximum types are deprecated). Each solution is a curve parameter, a surface parameter
// and their distance, iterated by BeginningPoint and NextPoint. Made by its creation function, which
// runs it in BASIC mode; freed with Remove.
class KORDistanceCrvSur : public KORTOVOperator
{
public:
  ~KORDistanceCrvSur() override = default;

  virtual void BeginningPoint() = 0;
  // Makes the next solution current; false past the last.
  virtual int NextPoint() = 0;
  // New points of the factory at the current solution. The getters of the current solution raise
  // 0x20005 before the first NextPoint or after the last.
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  // The point of the curve when iGeometry is the curve, else the point of the surface.
  virtual KORCartesianPoint* GetCartesianPoint(const KORGeometry* iGeometry) = 0;
  virtual double GetDistance() const = 0;
  // Types 1 and 3 are deprecated and say so on the modeler's output.
  virtual void SetDistanceType(KORDistanceType iType) = 0;
  virtual void SetCurveLimits(const KORCrvLimits& iLimits) = 0;
  virtual void SetSurfaceLimits(const KORSurLimits& iLimits) = 0;
  // Another curve, within its own limits.
  virtual void SetCurve(KORCurve* iCurve) = 0;
  // The smallest distance recorded by the last run (the square root of KORMathInfinite before any).
  virtual double GetAbsoluteMinDistance() const = 0;
  // A distance beyond which no solution is wanted.
  virtual void SetMaximumValue(double iDistance) = 0;
  virtual void SetSearchOnBoundary(int iFlag) = 0;

protected:
  explicit KORDistanceCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceCrvSur* iOperator);

#endif

#ifndef KORReflectCurve_h
#define KORReflectCurve_h

#include "KORTOVOperator.h"

class KORCurve;
class KORPCurve;
class KORSurLimits;

// The side of a reflect line: 1 or -1, 4 when it cannot be told (or changes along the curve).
enum KORReflectCurveSign
{
  KORReflectCurveNegative = -1,
  KORReflectCurvePositive = 1,
  KORReflectCurveUndecided = 4
};

// Reflect lines of a surface: the curves where the unit normal N makes the angle a with a direction D
// (N.D = cos a). A surface that meets the condition everywhere gives a whole-surface solution instead.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORReflectCurve : public KORTOVOperator
{
public:
  ~KORReflectCurve() override = default;

  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  // The current curve in the surface's parameter plane, or as a 3D curve: new objects of the factory.
  virtual KORPCurve* GetPCurve() = 0;
  virtual KORCurve* GetCurve() = 0;
  virtual KORReflectCurveSign GetSignatureOn() = 0;
  virtual long GetNumberOfPCurves() = 0;
  // The parameter domain of the next Run; null keeps the current one.
  virtual void SetLimits(KORSurLimits* iLimits) = 0;
  virtual void BeginningSurface() = 0;
  virtual unsigned char NextSurface() = 0;

protected:
  explicit KORReflectCurve(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORReflectCurve* iOperator);

#endif

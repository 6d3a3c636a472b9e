#ifndef KORExtractTangentAlongDir_h
#define KORExtractTangentAlongDir_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCurve;
class KORMathDirection;
class KORPointOnCurve;

// Points of a curve arc whose tangent is along a direction, and the arcs of the curve that run along it.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtractTangentAlongDir : public KORTOVOperator
{
public:
  ~KORExtractTangentAlongDir() override = default;

  // The curve and both limit points are referenced until replaced or the operator goes.
  virtual void SetCurve(KORCurve* iCurve) = 0;
  virtual void SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd) = 0;
  virtual void SetDirection(const KORMathDirection& iDirection) = 0;
  virtual void SetAngularTol(double iRadians) = 0;
  virtual long GetNumberOfPoints() = 0;
  virtual long GetNumberOfCurves() = 0;
  // Results come back from the last found to the first.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // A limit point itself when the result lies on it, else a new point of the factory.
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual void BeginningCurve() = 0;
  virtual unsigned char NextCurve() = 0;
  virtual void GetPartOfCurves(KORCrvLimits& oLimits) = 0;

protected:
  explicit KORExtractTangentAlongDir(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORExtractTangentAlongDir*& ioOperator);

#endif

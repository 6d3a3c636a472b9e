#ifndef KORExtractTangentAcrossRevolDir_h
#define KORExtractTangentAcrossRevolDir_h

#include "KORTOVOperator.h"

class KORCurve;
class KORMathDirection;
class KORPointOnCurve;

// Points of a curve arc whose tangent runs round an axis: perpendicular to the plane through the axis
// and the point. Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORExtractTangentAcrossRevolDir : public KORTOVOperator
{
public:
  ~KORExtractTangentAcrossRevolDir() override = default;

  // The curve and both limit points are referenced until replaced or the operator goes.
  virtual void SetCurve(KORCurve* iCurve) = 0;
  virtual void SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd) = 0;
  // The axis direction; the axis origin is set at creation only.
  virtual void SetDirection(const KORMathDirection& iDirection) = 0;
  // 0 asks for tangents parallel to the direction of revolution within the platform's tolerance.
  virtual void SetAngularTol(double iRadians) = 0;
  virtual long GetNumberOfPoints() = 0;
  // Results come back from the last found to the first.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // A limit point itself when the result lies on it, else a new point of the factory.
  virtual KORPointOnCurve* GetPointOnCurve() = 0;

protected:
  explicit KORExtractTangentAcrossRevolDir(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORExtractTangentAcrossRevolDir*& ioOperator);

#endif

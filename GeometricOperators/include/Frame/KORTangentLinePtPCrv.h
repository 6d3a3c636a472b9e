#ifndef KORTangentLinePtPCrv_h
#define KORTangentLinePtPCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORLine;
class KORPCurve;
class KORPLine;
class KORPointOnCurve;
class KORPointOnSurface;

// Lines of a surface's parameter plane through a point and tangent to a p-curve.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTangentLinePtPCrv : public KORTOVOperator
{
public:
  ~KORTangentLinePtPCrv() override = default;

  // 1 when the last Run met infinitely many tangents (the point on a p-line's support, a degenerate
  // equation), which are not enumerated.
  virtual short DetectsSingularities() const = 0;
  virtual long GetNumberOfTangentLines() const = 0;
  virtual void BeginningTangentLine() = 0;
  // 1 while a current line exists.
  virtual unsigned char NextTangentLine() = 0;
  // The contact of the current line on the curve; oDegenerate 1 when the curve's 3D speed there is
  // below the resolution, oMerged 1 when the point is the contact.
  virtual KORPointOnCurve* GetPointOnPCurve(short& oDegenerate, short& oMerged) const = 0;
  // The current line from the point to its contact, made in the operator's factory.
  virtual KORPLine* GetPLine() const = 0;
  // The 3D line through the images of GetPLine's ends; the p-line stays in the factory.
  virtual KORLine* Get3DLine() const = 0;
  // The inputs of the next Run; with the supports checked, both must lie on one surface.
  virtual void SetPCurve(const KORPCurve* iPCurve) = 0;
  virtual void SetPointOnSurface(const KORPointOnSurface* iPoint) = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;

protected:
  explicit KORTangentLinePtPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORTangentLinePtPCrv*& ioOperator);

#endif

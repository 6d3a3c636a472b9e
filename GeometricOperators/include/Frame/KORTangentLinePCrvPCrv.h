#ifndef KORTangentLinePCrvPCrv_h
#define KORTangentLinePCrvPCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORLine;
class KORPCurve;
class KORPLine;
class KORPointOnCurve;

// Lines of a surface's parameter plane tangent to two p-curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTangentLinePCrvPCrv : public KORTOVOperator
{
public:
  ~KORTangentLinePCrvPCrv() override = default;

  // 1 when the last Run met infinitely many tangents (collinear p-lines, a p-line tangent to the
  // other curve, a degenerate system), which are not enumerated.
  virtual short DetectsSingularities() const = 0;
  virtual long GetNumberOfTangentLines() const = 0;
  virtual void BeginningTangentLine() = 0;
  // 1 while a current line exists.
  virtual unsigned char NextTangentLine() = 0;
  // The contact of the current line on one of the operator's curves, null for another curve;
  // oDegenerate 1 when the curve's 3D speed there is below the resolution, oMerged 1 when both
  // contacts are one point.
  virtual KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve, short& oDegenerate, short& oMerged) const = 0;
  // The current line between its contacts, made in the operator's factory.
  virtual KORPLine* GetPLine() const = 0;
  // The 3D line through the images of GetPLine's ends; the p-line stays in the factory.
  virtual KORLine* Get3DLine() const = 0;
  // Limits of one of the operator's curves for the next Run; another curve is ignored.
  virtual void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) = 0;

protected:
  explicit KORTangentLinePCrvPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORTangentLinePCrvPCrv*& ioOperator);

#endif

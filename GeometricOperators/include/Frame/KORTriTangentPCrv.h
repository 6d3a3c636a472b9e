#ifndef KORTriTangentPCrv_h
#define KORTriTangentPCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORPCircle;
class KORPCurve;
class KORPointOnCurve;

// Circles of a surface's parameter plane tangent to three p-curves.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORTriTangentPCrv : public KORTOVOperator
{
public:
  ~KORTriTangentPCrv() override = default;

  // The limits of one of the three curves for the next Run; another curve is ignored.
  virtual void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) = 0;
  // Radius bounds of the refinement that runs when the first search finds nothing.
  virtual void SetRadiusDomain(double iMin, double iMax) = 0;
  virtual long GetNumberOfPCircles() const = 0;
  virtual void BeginningPCircle() = 0;
  // 1 while a current circle exists.
  virtual unsigned char NextPCircle() = 0;
  // The getters of the current circle raise 0x20005 when there is none.
  // The contact on one of the three curves of the current circle; null for another curve.
  virtual KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve) const = 0;
  // The current circle through its three contacts, made on the first curve's surface.
  virtual KORPCircle* GetPCircle() const = 0;

protected:
  explicit KORTriTangentPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORTriTangentPCrv* iOperator);

#endif

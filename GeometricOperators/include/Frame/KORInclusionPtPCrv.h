#ifndef KORInclusionPtPCrv_h
#define KORInclusionPtPCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KORPointOnCurve;
class KORPointOnEdgeCurve;

// Parameters of a p-curve where a surface point lies within a tolerance of the parameter plane, with the
// distance there and the side of the curve the point lies on.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtPCrv : public KORTOVOperator
{
public:
  ~KORInclusionPtPCrv() override = default;

  // A tolerance in space, converted at the point; where the parameterisation is far from isometric
  // the search is made in space.
  virtual void SetTolerance(double iTolerance3D) = 0;
  virtual long GetNumberOfPoints() const = 0;
  // Clears the current solution: the next NextPoint gives the first one.
  virtual void BeginningPoint() = 0;
  virtual bool NextPoint() = 0;
  // New points of the factory at the current solution (the caller owns them); the first needs an
  // operator made with an edge curve.
  virtual KORPointOnEdgeCurve* GetPointOnEdgeCurve() = 0;
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual void GetCrvParam(KORCrvParam& oParam) const = 0;
  // UV distance from the point to the curve at the current solution.
  virtual double GetDistance() const = 0;
  // 1 at the search start, 2 at its end, 3 between, 4 outside, 5 without a current solution.
  virtual int GetPositionOnLimits() const = 0;
  // 3 on the curve, 1 left of it, 2 right of it, 4 neither clearly, 5 without a current solution.
  virtual int GetSignature() const = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  // The UV tolerance, grown to the farthest solution found in space.
  virtual double GetTolerance() const = 0;

protected:
  explicit KORInclusionPtPCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtPCrv* iOperator);

#endif

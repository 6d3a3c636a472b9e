#ifndef KORInclusionPtCrv_h
#define KORInclusionPtCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KORPointOnCurve;
class KORPointOnEdgeCurve;

// Where a solution lies against the searched range: 1 at its start, 2 at its end, 3 inside, 4 outside,
// 5 when there is no current solution.
using KORPointPositionOnCurve = long;

// Parameters of a curve where a point lies within a tolerance, with the distance there.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtCrv : public KORTOVOperator
{
public:
  ~KORInclusionPtCrv() override = default;

  virtual long GetNumberOfPoints() const = 0;
  // Clears the current solution: the next NextPoint gives the first one.
  virtual void BeginningPoint() = 0;
  // Moves to the next solution, from the last kept to the first; true while one is current.
  virtual bool NextPoint() = 0;
  // New points of the factory at the current solution (the caller owns them); the first needs an
  // operator made with an edge curve.
  virtual KORPointOnEdgeCurve* GetPointOnEdgeCurve() = 0;
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual void GetCrvParam(KORCrvParam& oParam) const = 0;
  // Distance from the point to the curve at the current solution.
  virtual double GetDistance() const = 0;
  // Restricts the next Run to those limits of the curve.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual KORPointPositionOnCurve GetPointPositionOnCurve() const = 0;
  virtual double GetTolerance() const = 0;

protected:
  explicit KORInclusionPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtCrv* iOperator);

#endif

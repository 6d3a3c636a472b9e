#ifndef KORDistanceMinPtSur_h
#define KORDistanceMinPtSur_h

#include "KORDistanceType.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOperator.h"

class KORMathPoint;
class KORPoint;
class KORPointOnSurface;

// Minimum distance from a point to a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove. Results are read
// after Run; with the local minima (KORLocalMinDist), BeginningPoint and NextPoint walk them and the
// getters answer for the current one.
class KORDistanceMinPtSur : public KORTOVOperator
{
public:
  ~KORDistanceMinPtSur() override = default;

  virtual KORSurParam GetSurParam() = 0;
  // A new point of the factory at the solution.
  virtual KORPointOnSurface* GetPointOnSurface() = 0;
  virtual double GetDistance() = 0;
  virtual void SetLimits(KORSurLimits iLimits) = 0;
  virtual void SetPoint(const KORMathPoint& iPoint) = 0;
  virtual void SetPoint(KORPoint* iPoint) = 0;
  // The search starts from iInit.
  virtual void SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit) = 0;
  virtual void SetPointAndInit(KORPoint* iPoint, KORSurParam iInit) = 0;
  // 1: the search also covers the surface's boundary.
  virtual void SetSearchOnBoundary(unsigned char iOnBoundary) = 0;
  virtual void SetDistanceType(KORDistanceType iType) = 0;
  // Solutions farther than iDistance are not wanted.
  virtual void SetMaximumValue(double iDistance) = 0;
  virtual double GetAbsoluteMinDistance() = 0;
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // 1 when the solution is an interior extremum (not held by the boundary).
  virtual unsigned char IsASolution() = 0;

protected:
  explicit KORDistanceMinPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinPtSur* iOperator);

#endif

#ifndef KORInclusionPtSur_h
#define KORInclusionPtSur_h

#include "KORTOVOperator.h"

class KORMathPoint;
class KORPoint;
class KORPointOnSurface;
class KORSurLimits;
class KORSurParam;

// Parameters of a surface where a point lies within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORInclusionPtSur : public KORTOVOperator
{
public:
  ~KORInclusionPtSur() override = default;

  virtual long GetNumberOfPoints() const = 0;
  virtual void BeginningPoint() = 0;
  virtual bool NextPoint() = 0;
  // A new point of the factory's container at the current solution.
  virtual KORPointOnSurface* GetPointOnSurface() const = 0;
  virtual void GetSurParam(KORSurParam& oParam) const = 0;
  virtual double GetDistance() const = 0;
  // +1 on the side of the surface normal, -1 on the other, 0 on the surface.
  virtual long GetSignature() const = 0;
  virtual void SetPoint(const KORMathPoint& iPoint) = 0;
  virtual void SetPoint(KORPoint* iPoint) = 0;
  virtual void SetLimits(const KORSurLimits& iLimits) = 0;
  virtual double GetTolerance() const = 0;
  // 1: the search also covers the surface's boundary.
  virtual void SetSearchOnBoundary(unsigned char iOnBoundary) = 0;

protected:
  explicit KORInclusionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORInclusionPtSur* iOperator);

#endif

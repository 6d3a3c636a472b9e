#ifndef KORProjectionPtSur_h
#define KORProjectionPtSur_h

#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORPointOnSurface;

// Projection of a point onto a surface, normal or along a direction.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionPtSur : public KORTOVOperator
{
public:
  ~KORProjectionPtSur() override = default;

  virtual double GetDistance() const = 0;
  virtual long GetNumberOfPoints() const = 0;
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  // New points of the factory's container at the current solution.
  virtual KORCartesianPoint* GetCartesianPoint() const = 0;
  virtual KORPointOnSurface* GetPointOnSurface() const = 0;
  virtual KORSurParam GetParam() const = 0;
  virtual long GetNumberOfCurves() const = 0;
  virtual void BeginningCurve() = 0;
  virtual long GetNumberOfSurfaces() const = 0;
  virtual void BeginningSurface() = 0;
  virtual unsigned char NextSurface() = 0;
  virtual KORSurLimits GetSurfaceLimits() const = 0;
  // Searches within these limits; null keeps the current ones.
  virtual void UseLimits(KORSurLimits* iLimits) = 0;
  virtual void SetInteriorSolutions(unsigned char iInteriorOnly) = 0;

protected:
  explicit KORProjectionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionPtSur*& ioOperator);

#endif

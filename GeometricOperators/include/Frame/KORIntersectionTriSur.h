#ifndef KORIntersectionTriSur_h
#define KORIntersectionTriSur_h

#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORPointOnSurface;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// The points common to three surfaces.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionTriSur : public KORTOVOperator
{
public:
  ~KORIntersectionTriSur() override = default;

  virtual long GetNumberOfPoints() const = 0;
  // Point results: Beginning goes before the first, Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual bool NextPoint() = 0;
  // The current point's parameters on the three surfaces, in the order of creation.
  virtual void GetSurParam(KORSurParam& oParam1, KORSurParam& oParam2, KORSurParam& oParam3) const = 0;
  // New geometry made in the factory at the current point: on the given surface (the first when it is
  // none of the three), or in space.
  virtual KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) const = 0;
  virtual KORCartesianPoint* GetCartesianPoint() const = 0;
  // Each non-null limits replaces the working limits of its surface.
  virtual void SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2, const KORSurLimits* iLimits3) = 0;
  virtual void Reset() = 0;

protected:
  explicit KORIntersectionTriSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionTriSur*& ioOperator);

#endif

#ifndef KORIntersectionCrvSur_h
#define KORIntersectionCrvSur_h

#include "KORTOVOperator.h"

class KOREdgeCurve;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Intersection of a curve and a surface.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORIntersectionCrvSur : public KORTOVOperator
{
public:
  ~KORIntersectionCrvSur() override = default;

  // Curve results (stretches of the curve on the surface): Next advances, true while one is current.
  virtual unsigned char NextCurve() = 0;
  // The current curve result as an edge curve, made in the factory.
  virtual KOREdgeCurve* GetEdgeCurve() = 0;
  // Another surface for the next Run (the curve stays).
  virtual void SetSurface(KORSurface* iSurface) = 0;
  // The rectangle of the surface searched by the next Run.
  virtual void SetLimits(const KORSurLimits& iLimits) = 0;
  // Point results (where the curve crosses the surface): BeginningPoint goes before the first, NextPoint
  // advances, true while one is current, and GetSurfaceParam gives its parameter on the surface.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  virtual void GetSurfaceParam(KORSurParam& oParam) = 0;

protected:
  explicit KORIntersectionCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIntersectionCrvSur*& ioOperator);

#endif

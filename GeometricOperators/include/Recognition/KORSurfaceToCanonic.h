#ifndef KORSurfaceToCanonic_h
#define KORSurfaceToCanonic_h

#include "KORTOVOperator.h"

class KORMathTransformation2D;
class KORSurLimits;
class KORSurface;

// Recognition of a flat NURBS surface: when the control points of the surface's geometric
// representation lie within the tolerance of one plane, that plane is made in the factory, limited to
// the control points. With a bilinear request, only a degree-1 patch on the four corners of a rectangle
// is recognised, and the linear map from its parameters to the plane's is given.
// Made by CreateSurfaceToCanonic, which runs it in BASIC mode; freed with Remove, which also removes a
// plane the caller did not take.
class KORSurfaceToCanonic : public KORTOVOperator
{
public:
  // A tolerance of 0 means the factory's resolution.
  KORSurfaceToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance);
  ~KORSurfaceToCanonic() override;

  // Before Run: asks for the bilinear recognition.
  void SetBilinearMapping() { _bilinear = true; }
  // Has no effect.
  void SetLimits(const KORSurLimits& iLimits);
  // Always 1.
  int Run() override;
  // The recognised plane, null when none, with its limits; the caller takes it over.
  KORSurface* GetSurface(KORSurLimits& oLimits);
  // 0 when no plane was recognised; else 1 and oMap := (u, v) -> (su u + tu, sv v + tv) from the NURBS
  // parameters to the plane's (the identity without the bilinear request).
  unsigned char GetBilinearMappingToCanonic(KORMathTransformation2D& oMap) const;

private:
  void RecognisePlane();

  double _tolerance;
  KORSurface* _surface;
  const KORSurface* _representation;
  KORSurface* _plane = nullptr;
  bool _ownsPlane = false;
  bool _bilinear = false;
  double _scaleU = 1.;
  double _scaleV = 1.;
  double _shiftU = 0.;
  double _shiftV = 0.;
};

// Deletes the operator; null does nothing.
void Remove(KORSurfaceToCanonic* iOperator);

#endif

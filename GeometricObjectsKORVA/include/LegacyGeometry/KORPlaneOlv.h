#ifndef KORPlaneOlv_h
#define KORPlaneOlv_h

#include "KORSurParamRefMonoPatch.h"
#include "KORSurfaceOlv.h"

class KORMathPlane;

// A legacy plane (late types "KOR_4_1", "KOR_4_24") served as the modeler's KORPlane: its placement
// read from the element's matrix, its limits the model's infinite size on both sides.
class KORPlaneOlv : public KORSurfaceOlv
{
  KORDeclareClass

public:
  explicit KORPlaneOlv(KORBaseUnknown* iElementObject) : KORSurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  KORMathPlane GetAxis() const;
  void GetAxis(KORMathPlane& oPlane) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const;
  // Degenerate or non-finite placements are refused (4812) before anything is written.
  void SetAxis(const KORMathPlane& iPlane);
  // The iso-parametric line at the parameter's u (iso-U) or v, bounded by the model's infinite size, as a
  // new legacy line that the caller owns.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                      KORGeoFactory* iFactory) const override;

  using KORSurfaceOlv::GetEndLimit;
  using KORSurfaceOlv::GetInternalLimits;
  using KORSurfaceOlv::GetLimits;
  using KORSurfaceOlv::GetMaxLimits;
  using KORSurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  KORSurLimits GetLimits() const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  KORSurLimits GetMaxLimits() const override;
  void GetStartLimit(KORSurParam&) const override {}
  void GetEndLimit(KORSurParam&) const override {}
  void GetLimits(KORSurLimits&) const override {}
  void GetInternalLimits(long, long, KORSurLimits&) const override {}
  void GetMaxLimits(KORSurLimits&) const override {}
  const KORSurParamReference* GetParamReference() const override { return &_monoPatch; }
  const KORSurface* GetGeometricRep() const override;

private:
  // Origin, first and second direction.
  void Placement(double* oValues) const;

  KORSurParamRefMonoPatch _monoPatch;
};

#endif

#ifndef KORPlaneTOV_h
#define KORPlaneTOV_h

#include "KORCanonicalSurfaceTOV.h"
#include "KORPlaneTOVData.h"

class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathPlane;
class KORMathPlaneForm;

inline constexpr KORTOVClassConstants KORPlaneTOVConstants{"KORPlaneTOV", 200, 0x06090004u, 30};

// A plane, possibly bounded, with a length per unit of each parameter (persistent type 200):
// P(u, v) = O + (su u) D1 + (sv v) D2, D1 and D2 unit directions. The maximum limits are the
// parameters within the model's infinite of the origin along each direction. Its boxes and
// direction boxes come in closed form and are never cached.
class KORPlaneTOV : public KORCanonicalSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORPlaneTOV();
  ~KORPlaneTOV() override;
  KORPlaneTOV(const KORPlaneTOV&) = delete;
  KORPlaneTOV& operator=(const KORPlaneTOV&) = delete;

  // --- Setting (nothing is checked) -------------------------------------------------------------
  // Origin and directions of the math plane, unit scales, infinite limits. iMode 0 is the factory's
  // creation; otherwise the change ends with IsModified.
  void Set(const KORMathPlane& iPlane, short iMode = 1);
  // Origin and directions of the math plane; scales and limits stay.
  void SetAxis(const KORMathPlane& iPlane);
  // The corners' global values, stored as they are.
  void SetLimits(const KORSurLimits& iLimits);

  // --- Reading ----------------------------------------------------------------------------------
  const KORPlaneTOVData& GetData() const { return _data; }
  void GetAxis(KORMathPlane& oPlane) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  // Deprecated: warns once, then the form above.
  KORMathPlane GetAxis() const;
  // The origin and D1 ^ D2.
  void GetNormal(KORMathPoint& oOrigin, KORMathVector& oNormal) const;

  // --- Limits -----------------------------------------------------------------------------------
  // [-inf / su, inf / su] x [-inf / sv, inf / sv].
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORCanonicalSurfaceTOV::GetMaxLimits;
  // The current limits, cut to the maximum limits.
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetEndLimit;
  // Patch (1, 1) only (input error 0x20006 "Arc Number"): the maximum limits.
  using KORCanonicalSurfaceTOV::GetInternalMaxLimits;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Evaluation -------------------------------------------------------------------------------
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  // Zero vectors.
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // Deprecated: warns once, then the form below.
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // D1 ^ D2 normalised, at any parameter.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // Three linear functions.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // N . X - N . O, N = D1 ^ D2.
  KORMathFunctionRN* CreateImplicitEquation() const override;

  // --- Boxes ------------------------------------------------------------------------------------
  // The exact box of the parallelogram, widened by 10 KOREpsg (1 + max(-low, high)) per coordinate.
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  // Deprecated: warns once, then the form below.
  KORMathBox GetBoundingBox() const override;
  // The box of the four corners of the current limits, scaled by 1 + 2 KOREpsilon.
  void GetBoundingBox(KORMathBox& oBox) const override;
  // Deprecated: warns once; the box between O -/+ inf (a - N), a = 1 + 3 KOREpsilon.
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  // The box over the maximum limits.
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  // The unit normal with a half-angle 0.
  void GetDirBox(KORMathDirBox& oBox) const override;
  // Patch (1, 1) only (input error 0x20006 "Arc Number").
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 3: both families of iso-parametric curves are lines.
  KORIsoParameter IsLinear() const override;
  // (su, 0) and (sv, 0).
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  // A new KORMathLine, owned by the caller: along D1 for iso-parameter 2 (v fixed), else along D2.
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  // The line of the factory between the two ends of the iso-parametric segment over the current
  // limits.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // The orthogonal parameters of the point, without limits.
  KORSurParam GetParam(const KORMathPoint& iPoint) const;
  // Within the limits (a parameter within the tolerance of an edge is put on it): 1, else 0 and
  // oParam unchanged.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  // Always 1.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  // A plane is confused with the planes its image lies on; other surfaces are left to the base.
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // A parallel plane at distance iOffset along D1 ^ D2, over iLimits.
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORPlaneTOV::Move3D" otherwise); the scales follow the
  // ratio, so the points keep their parameters.
  void Move3D(KORTransfoManager& iManager) override;
  // Any affine map: a similitude as Move3D, another map re-frames the image and records the map of
  // the parameters in the manager.
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not
  // finite, a null direction or a zero scale; the plane is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  KORMathPoint PointAt(double iU, double iV) const;
  // The closed form of the current data.
  KORMathPlaneForm Form() const;
  KORMathVector Su() const;
  KORMathVector Sv() const;
  KORMathVector NormalVector() const;
  // The half-widths inf / su and inf / sv of the maximum limits.
  void MaxValues(double& oU, double& oV) const;

  KORPlaneTOVData _data;
};

#endif

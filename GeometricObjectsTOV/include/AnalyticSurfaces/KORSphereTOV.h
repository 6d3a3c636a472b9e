#ifndef KORSphereTOV_h
#define KORSphereTOV_h

#include "KORCanonicalSurfaceTOV.h"
#include "KORSphereTOVData.h"

class KORMathAxis;
class KORMathGridOfPoints;
class KORMathSphereForm;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORSphereTOVConstants{"KORSphereTOV", 203, 0x06052005u, 30};

// A sphere (persistent type 203) trimmed by a range of meridians (longitude) and of parallels
// (latitude). Its parameters are the angles times a unit fixed at the first Set (u = unit longitude,
// v = unit latitude), so that a point keeps them when the sphere is moved or resized. Closed in u.
// Its frame may be left-handed: the normal then points inwards.
class KORSphereTOV : public KORCanonicalSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORSphereTOV();
  ~KORSphereTOV() override;
  KORSphereTOV(const KORSphereTOV&) = delete;
  KORSphereTOV& operator=(const KORSphereTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // Checks the centre ("Point"), the parallel range ("Start parallel angle (radians)", "End parallel
  // angle (radians)") and both arc lengths before anything changes. iMode 0 is the factory's
  // creation; otherwise the change ends with IsModified.
  void Set(const KORMathAxis& iAxis, double iRadius, double iMeridianStart, double iMeridianEnd,
           double iParallelStart, double iParallelEnd, short iMode = 1);
  // The unit stays: every point keeps its direction from the centre.
  void SetRadius(double iRadius);
  void SetOrigin(const KORMathPoint& iCentre);
  // The corners' global values as angles; the parallel range is checked first.
  void SetLimits(const KORSurLimits& iLimits);

  // --- Reading ----------------------------------------------------------------------------------
  const KORSphereTOVData& GetData() const { return _data; }
  double GetRadius() const;
  double GetMeridianStartAngle() const;
  double GetMeridianEndAngle() const;
  double GetParallelStartAngle() const;
  double GetParallelEndAngle() const;
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  // Deprecated: warns once, then the form above.
  KORMathAxis GetAxis() const;

  // --- Limits -----------------------------------------------------------------------------------
  KORSurLimits GetMaxLimits() const override;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetEndLimit;
  // One full turn about the meridian range, the whole latitude range.
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORCanonicalSurfaceTOV::GetInternalMaxLimits;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Equations --------------------------------------------------------------------------------
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  KORMathFunctionRN* CreateImplicitEquation() const override;

  // --- Evaluation -------------------------------------------------------------------------------
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // Radial (W at the poles), reversed on a left-handed frame.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // Grid evaluation: bit 1 points, bit 2 first derivatives (two per node), bit 4 second derivatives
  // (three per node).
  void Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 3: meridians and parallels are circles.
  KORIsoParameter IsCircular() const override;
  // (1 / unit, 0) both.
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  // A new circle, owned by the caller (null for a parallel shorter than the resolution).
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  KORSurParam GetParam(const KORMathPoint& iPoint) const;
  // 3 at a pole, 2 on the meridian of longitude 0, else 1; input error 0x20011 for the centre.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  // The same, 0 outside the limits; a pole takes the middle of the u range.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                     const KORSurParam& iStart, const KORSurParam& iEnd,
                                                     double& oParam) const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // A concentric sphere whose radius follows the normal, with the same parameters (oMapping null).
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not
  // finite, a null axis vector or a zero unit; the sphere is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  friend class KORQuadricCopies;

  // +1 for a right-handed frame, else -1.
  double Handedness() const;
  KORMathPoint PointAt(double iU, double iV) const;
  // The closed form of the current data.
  KORMathSphereForm Form() const;
  // Checks and moves a record by a similitude (ratio made positive); iOrientation < 0 reflects v.
  void MoveData(KORSphereTOVData& ioData, const KORMathTransformation& iTransformation, double iRatio,
                long iOrientation) const;

  KORSphereTOVData _data;
};

#endif

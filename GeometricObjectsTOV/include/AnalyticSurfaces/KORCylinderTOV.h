#ifndef KORCylinderTOV_h
#define KORCylinderTOV_h

#include "KORCanonicalSurfaceTOV.h"
#include "KORCylinderTOVData.h"

class KORMathAxis;
class KORMathCylinderForm;
class KORMathGridOfPoints;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORCylinderTOVConstants{"KORCylinderTOV", 201, 0x06051005u, 30};

// A right circular cylinder (persistent type 201), trimmed in angle and along its axis. Its
// parameters are lengths: u runs along the base circle, v along the axis K = I ^ J, each divided by a
// unit that follows the similitudes applied to the cylinder, so that a moved point keeps its
// parameters. Closed in u (period 2 pi R / unitU).
class KORCylinderTOV : public KORCanonicalSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORCylinderTOV();
  ~KORCylinderTOV() override;
  KORCylinderTOV(const KORCylinderTOV&) = delete;
  KORCylinderTOV& operator=(const KORCylinderTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // Origin, first and second directions of the axis (its third is ignored: K = I ^ J), radius,
  // axial range and angular range (radians), unit parameter scales. Nothing is checked. iMode 0 is
  // the factory's creation; otherwise the change ends with IsModified.
  void Set(const KORMathAxis& iAxis, const double& iRadius, const double& iAxisStart, const double& iAxisEnd,
           const double& iStartAngle, const double& iEndAngle, short iMode = 1);
  // Every u keeps its angle; input errors of CheckCurveLength for the new arc length (the cylinder
  // is then unchanged).
  void SetRadius(double iRadius);
  void SetLength(double iStartLength, double iEndLength);
  void SetAngle(double iStartAngle, double iEndAngle);
  void SetOrigin(const KORMathPoint& iOrigin);
  // The corners' global values; input errors of CheckCurveLength for a length out of range.
  void SetLimits(const KORSurLimits& iLimits);

  // --- Reading ----------------------------------------------------------------------------------
  const KORCylinderTOVData& GetData() const { return _data; }
  double GetRadius() const;
  double GetStartLength() const;
  double GetEndLength() const;
  double GetStartAngle() const;
  double GetEndAngle() const;
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  // Deprecated: warns once, then the form above.
  KORMathAxis GetAxis() const;

  // --- Limits -----------------------------------------------------------------------------------
  // One full turn about the angular range, the whole axis.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORCanonicalSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetEndLimit;
  using KORCanonicalSurfaceTOV::GetInternalMaxLimits;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Equations --------------------------------------------------------------------------------
  // One patch, six auxiliary functions (a trigonometric function of u and a linear function of v per
  // coordinate).
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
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
  // The outward radial direction.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // Grid evaluation (input error 0x20005 "Point table sizes" below two rows or two columns): bit 1
  // points, bit 2 first derivatives (two per node), bit 4 second derivatives (three per node).
  void Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Boxes ------------------------------------------------------------------------------------
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  // The normal at the middle of the angular range, the half range as half-angle.
  void GetDirBox(KORMathDirBox& oBox) const override;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 1: the curves of fixed u are lines. IsCircular: 2, the curves of fixed v are circles.
  KORIsoParameter IsLinear() const override;
  KORIsoParameter IsCircular() const override;
  // u to the angle: (unitU / R, 0); v to the axial length: (unitV, axisStart).
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  // A new circle (iso-parameter 2) or line, owned by the caller, whose parameter is u or v.
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // Without limits.
  KORSurParam GetParam(const KORMathPoint& iPoint) const;
  // 0 outside the limits (oParam unchanged), 2 on the seam of limits spanning one turn, else 1.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  // Within the maximum limits.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // A coaxial cylinder of radius R + iOffset with the same parameters (oMapping null).
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORCylinderTOV::Move3D"); a reversing one reflects v
  // and records (u, v) -> (u, -v) in the manager.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not
  // finite, a null direction, a zero radius or a zero unit; the cylinder is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  friend class KORQuadricCopies;

  KORMathVector Axis() const;
  double Period() const;
  KORMathPoint PointAt(double iU, double iV) const;
  // The closed form of the current data.
  KORMathCylinderForm Form() const;
  // The data moved by a similitude of ratio iRatio; iOrientation < 0 reflects v.
  static void MoveData(KORCylinderTOVData& ioData, const KORMathTransformation& iTransformation, double iRatio,
                       long iOrientation);

  KORCylinderTOVData _data;
};

#endif

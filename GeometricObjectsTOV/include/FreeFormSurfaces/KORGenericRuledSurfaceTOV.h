#ifndef KORGenericRuledSurfaceTOV_h
#define KORGenericRuledSurfaceTOV_h

#include "KORGenericRuledSurfaceTOVData.h"
#include "KORRuledEvaluationTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathPolynomX;
class KORMathSetOfPointsND;
struct KORRuledArcCurves;
struct KORRuledSurfaceValues;

inline constexpr KORTOVClassConstants KORGenericRuledSurfaceTOVConstants{"KORGenericRuledSurfaceTOV", 243, 0x06100004u, 30};

// A ruled surface between two curves given by samples (persistent type 243): at each knot, a point of
// each curve with its first and second derivatives. Each curve is the quintic Hermite interpolant of
// its samples (C2 along U), and S(u, v) = C1(u) + w (C2(u) - C1(u)), w = (v - V1) / (V2 - V1), so the
// surface goes on linearly beyond both curves. U runs along the knots (arc a between knots
// offset + a - 1 and offset + a, rows of the same numbers); V is one arc whose local value is the
// global value. The surface copies its samples and refers to no other object.
class KORGenericRuledSurfaceTOV : public KORRuledEvaluationTOV<KORGenericRuledSurfaceTOV>
{
  KORDeclareTOVClass
  friend class KORRuledEvaluationTOV<KORGenericRuledSurfaceTOV>;

public:
  KORGenericRuledSurfaceTOV();
  ~KORGenericRuledSurfaceTOV() override;
  KORGenericRuledSurfaceTOV(const KORGenericRuledSurfaceTOV&) = delete;
  KORGenericRuledSurfaceTOV& operator=(const KORGenericRuledSurfaceTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // n samples: the parameters (one value each), and the points, first and second derivatives whose
  // coordinates iFirst.. and iSecond.. are the two curves'. V1 = start V = 0 and V2 = end V = the
  // mean distance between the curves. Input error 0x20008 "SetOfPointsND NumberOfPoints" for fewer
  // than two samples, sets of other sizes, or offsets that put a coordinate outside a sample;
  // nothing changes then. iMode 0 is the factory's creation; otherwise the change ends with
  // IsModified.
  void Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iFirst,
           long iSecond, short iMode);
  // The samples back: the knots, then six-value rows (first curve at 0, second at 3).
  void GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                       KORMathSetOfPointsND& oFirstDerivs, KORMathSetOfPointsND& oSecondDerivs) const;
  // V1 = start V = iStart and V2 = end V = iEnd when iStart + KOREpsg < iEnd (then IsModified);
  // otherwise nothing.
  void SetParametricSpace(double iStart, double iEnd);
  void GetParametricSpace(double& oStart, double& oEnd) const;
  // New samples at one end (the end sample they share with the surface keeps the surface's values);
  // internal error 0x20008 "KORGenericRuledSurface::Extrapolation" when they meet neither end, input
  // error 0x20008 "SetOfPointsND NumberOfPoints" for sets of other sizes or too few samples.
  void Extrapolation(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                     long iFirst, long iSecond);
  // The six quintics of arc iArc in its local parameter [0, h].
  void GetGenerativeQuintic(long iArc, KORMathPolynomX& oX1, KORMathPolynomX& oX2, KORMathPolynomX& oY1,
                            KORMathPolynomX& oY2, KORMathPolynomX& oZ1, KORMathPolynomX& oZ2) const;
  const KORGenericRuledSurfaceTOVData& GetData() const { return _data; }

  // --- Limits -----------------------------------------------------------------------------------
  // The corners' global values, stored as they are; then IsTrimmed.
  void SetLimits(const KORSurLimits& iLimits);
  // U over all arcs, V from minus to plus the model's infinite.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  // The arc's U (not tested), V from minus to plus infinite.
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  const KORKnotVector* GetKnotVectorU() const override;
  // Null: V has no knot vector.
  const KORKnotVector* GetKnotVectorV() const override;
  using KORSurfaceTOV::GetNumberOfComponent;
  // n - 1 and 1.
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // 1 when the first and last rows of points agree (square distance below KOREpsg).
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Parameters -------------------------------------------------------------------------------
  // Deprecated: warn once, then the forms below.
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const override;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const override;
  // The pairs as they are.
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const override;
  // U through the knot vector, V as (v, arc 1).
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const override;

  // --- Equations --------------------------------------------------------------------------------
  // Index offset, n - 1, 0, 1, 0.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // Three polynomials of degrees (5, 1).
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // Null.
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;

  // --- Evaluation -------------------------------------------------------------------------------
  // KORRuledEvaluationTOV, through the patch equations when the surface already holds them, else
  // through the quintics of the arc.
  // Iso 1 (u fixed): a p-line in V over the limits. Otherwise (v fixed): the spline of the curve's
  // samples when v is V1 or V2, else a p-line in U over the limits.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Points by the transformation, derivatives by its linear part; internal error 0x20008
  // "KORGenericRuledSurfaceTOV::Move3D" when the manager holds no transformation.
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // A record whose counts do not match or whose values are not finite is refused (internal error
  // "GeoObIntInvalidParameterValue"); the surface is then unchanged. Records without V1 and V2 give
  // 0 and 1.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  static constexpr const char* kEvaluationName = "KORGenericRuledSurfaceTOV";
  // The quintics of arc iArc.
  void ArcCurves(long iArc, KORRuledArcCurves& oCurves) const;
  // A new data set from samples (the checks of Set).
  static KORGenericRuledSurfaceTOVData DataFromSamples(const KORMathSetOfPointsND* iParameters,
                                                       const KORMathSetOfPointsND* iPoints,
                                                       const KORMathSetOfPointsND* iFirstDerivs,
                                                       const KORMathSetOfPointsND* iSecondDerivs, long iFirst,
                                                       long iSecond);
  // What a data set, made or read, must hold to evaluate finite values.
  static void RequireRecord(const KORGenericRuledSurfaceTOVData& iData);

  KORSurParamRefKnotVector _reference;
  KORGenericRuledSurfaceTOVData _data;
};

#endif

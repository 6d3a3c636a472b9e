#ifndef KORRuledSurfaceTOV_h
#define KORRuledSurfaceTOV_h

#include "KORListPtrKORCrvParam.h"
#include "KORRuledEvaluationTOV.h"
#include "KORRuledSurfaceTOVData.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvLimits;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
struct KORRuledArcCurves;
struct KORRuledSurfaceValues;

inline constexpr KORTOVClassConstants KORRuledSurfaceTOVConstants{"KORRuledSurfaceTOV", 240, 0x060B0004u, 30};

// A surface swept by segments between two profiles (persistent type 240), stored as cubic Hermite
// data so that it needs no other object once set. U follows the profiles (arc a between knots a - 1
// and a); V runs along the rulings, one arc whose local value is the global value, with the first
// profile at V1 and the second at V2: S(u, v) = P1(u) + w (P2(u) - P1(u)), w = (v - V1) / (V2 - V1).
class KORRuledSurfaceTOV : public KORRuledEvaluationTOV<KORRuledSurfaceTOV>
{
  KORDeclareTOVClass
  friend class KORRuledEvaluationTOV<KORRuledSurfaceTOV>;

public:
  KORRuledSurfaceTOV();
  ~KORRuledSurfaceTOV() override;
  KORRuledSurfaceTOV(const KORRuledSurfaceTOV&) = delete;
  KORRuledSurfaceTOV& operator=(const KORRuledSurfaceTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // The draft form: the rulings through the curve make iAngle (degrees) with the pulling direction;
  // V spans [iStart, iEnd] with the profiles at half those lengths; the curve is sampled over its
  // limits (or iLimits, which are then written to the standard output) keeping the parameters of
  // iParams as samples. Internal error 0x20002 "KORRuledSurface" when iStart >= iEnd or where no
  // ruling exists; nothing changes then. iMode 0 is the factory's creation; otherwise the change ends
  // with IsModified.
  void Set(const KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle, const double& iStart,
           const double& iEnd, const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iParams, short iMode);
  // The two-curve form: two spline curves of as many points, at V1 < V2, V over [iStartV, iEndV].
  // Internal error 0x20002 "KORRuledSurface" otherwise; nothing changes then.
  void Set(const KORCurve* iCurve1, const double& iV1, const double& iStartV, const KORCurve* iCurve2,
           const double& iV2, const double& iEndV, short iMode);
  // The two profiles as spline curves of iFactory, limited to the U limits, with V1 and V2.
  void CreateProfiles(KORGeoFactory* iFactory, KORCurve*& oFirstProfile, double& oFirstValue,
                      KORCurve*& oSecondProfile, double& oSecondValue) const;
  const KORRuledSurfaceTOVData& GetData() const { return _data; }

  // --- Limits -----------------------------------------------------------------------------------
  // The corners' global values, stored as they are; then IsTrimmed.
  void SetLimits(const KORSurLimits& iLimits);
  // U over all arcs, V from minus to plus the model's infinite.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  // On a periodic knot vector, limits on the first and last knots stay on the first and last arcs.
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
  // 0, n - 1, 0, 1, 0.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // Three polynomials of degrees (3, 1).
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // Null and 0.
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;

  // --- Evaluation -------------------------------------------------------------------------------
  // KORRuledEvaluationTOV, through the patch equations when the surface already holds them, else
  // through the cubics of the arc.

  // Grid evaluation over the limits: bit 1 points, 2 first derivatives (two per node), 4 second
  // derivatives (three per node); rows along U (the last exactly on the high U), columns along V.
  void Eval(const KORSurLimits& iLimits, long iMode, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;
  // Iso 1 (u fixed): the line from (u, start V) to (u, end V). Otherwise (v fixed): the spline
  // through the rows of points and tangents at v, limited to the U limits.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Points by the transformation, tangents by its linear part; internal error 0x20008
  // "KORRuledSurfaceTOV::Move3D" when the manager holds no transformation.
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // A record whose counts do not match or whose values are not finite is refused (internal error
  // "GeoObIntInvalidParameterValue"); the surface is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  static constexpr const char* kEvaluationName = "KORRuledSurfaceTOV";
  // The cubics of arc iArc.
  void ArcCurves(long iArc, KORRuledArcCurves& oCurves) const;
  // Value iIndex of coordinate iCoordinate (0 to 5) of a block array.
  double At(const std::vector<double>& iArray, long iCoordinate, long iIndex) const;
  // The global U as a parameter of the knot vector, kept on the first and last arcs of a periodic
  // one.
  void LimitParamU(double iGlobalU, double& oLocal, long& oArc) const;
  // Replaces the data, then signals the change unless the factory is creating the surface.
  void Install(KORRuledSurfaceTOVData&& iData, short iMode);

  KORSurParamRefKnotVector _reference;
  KORRuledSurfaceTOVData _data;
};

#endif

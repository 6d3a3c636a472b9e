#ifndef KORGenericFilletTOV_h
#define KORGenericFilletTOV_h

#include "KORGenericFilletTOVData.h"
#include "KORSurParamRefKnotVector.h"
#include "KORSurfaceTOV.h"

class KORMathGridOfPoints;
class KORSectionSweep;
class KORMathGridOfVectors;
class KORMathPolynomX;
class KORMathSetOfPointsND;
class KORSurEvalLocal;

inline constexpr KORTOVClassConstants KORGenericFilletTOVConstants{"KORGenericFilletTOV", 216, 0x060F0004u, 30};

// A generic fillet (persistent type 216): the surface swept by the circular section of a ball rolling
// between two supports, given by N definition rows at increasing parameters u(0) < ... < u(N - 1).
// A row holds trace 1 and trace 2 (where the ball touches the supports), the centre and the sector
// angle s from the radius to trace 1 to the radius to trace 2, with their first and second
// derivatives in u; between two rows each value is the quintic Hermite polynomial of its value and
// derivatives. The section at u is the arc around the centre from trace 1 to trace 2, v running
// along it proportionally to the angle, from 0 at trace 1 to the mean radius R at trace 2.
//
// U arc k (1..N - 1) joins rows k - 1 and k, its local value running from 0 to u(k) - u(k - 1); V is
// one arc whose local value is the global v. The orientation is +1 when du x dv points to the
// centre, -1 when it points away from it.
class KORGenericFilletTOV : public KORSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORGenericFilletTOV();
  ~KORGenericFilletTOV() override;
  KORGenericFilletTOV(const KORGenericFilletTOV&) = delete;
  KORGenericFilletTOV& operator=(const KORGenericFilletTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // The rows from the points of the sets at the parameters of iParameters; each point holds trace 1,
  // trace 2 and the centre at three consecutive coordinates from their indices, the sector angle at
  // its own. Input error 0x20008 "SetOfPointsND NumberOfPoints" for fewer than two parameters or sets
  // of other counts or indices that leave the points, "Fillet Radius" for a mean radius below
  // KOREpsilon, "Fillet Invalid Data" when no row gives the orientation. A refusal leaves the surface
  // unchanged. iModification 0 is the factory's creation; otherwise the change ends with IsModified.
  void Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iTrace1,
           long iTrace2, long iCentre, long iSector, short iModification);
  // Inserts a row before row iPosition (0..N) at a parameter strictly between its neighbours; 0 and
  // nothing changed when the parameter does not fit, the position is outside, or an equation is open.
  unsigned char AddOnePoint(long iPosition, double iParameter, const double* iPoint, const double* iFirstDerivative,
                            const double* iSecondDerivative, long iTrace1, long iTrace2, long iCentre, long iSector);
  // The parameters (dimension 1) and the rows (dimension 10, trace 1, trace 2, centre, sector angle).
  void GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oValues,
                       KORMathSetOfPointsND& oFirstDerivatives, KORMathSetOfPointsND& oSecondDerivatives) const;
  void SetMeanRadius(double iRadius);
  const KORGenericFilletTOVData& GetData() const { return _data; }

  // --- Section equation -------------------------------------------------------------------------
  // The ten quintics of U arc iArc in its local parameter, in the order trace 1 x, trace 2 x, centre
  // x, then y, then z, then the sector angle.
  void GetGenerativeQuintic(long iArc, KORMathPolynomX* oQuintics) const;
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;

  // --- Evaluation (any local values: the polynomials and the circle extend) ----------------------
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // du x dv; on a degenerate section, the orientation times the direction to the centre.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                 KORSurEvalLocal& oResult) const override;
  // |trace 1 - centre| at the parameter's u.
  double GetRadiusAtPoint(const KORSurParam& iParam) const;
  // +1 or -1, computed on first need for a surface read without it.
  long GetSurfaceOrientation() const;
  // The orientation from the definition rows, 0 when none decides.
  long ComputeSurfaceOrientation(const double* iParameters) const;

  // --- Parameters and limits --------------------------------------------------------------------
  const KORSurParamReference* GetParamReference() const override;
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const override;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const override;
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const override;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const override;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // A new set (N - 1, 1), owned by the caller.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  // The traces of the first and last rows coincide within the resolution.
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  // 1: the sections are circles.
  KORIsoParameter IsCircular() const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  // The current limits; max V follows an end above it.
  void SetLimits(const KORSurLimits& iLimits);
  // Extends the V range of the maximal limits to iV, by at most one turn of the section (0 when
  // capped).
  unsigned char ExtrapolV(double iV);
  // iIso 1: the section (a p-line); otherwise the curve of constant v: the trace itself (a spline
  // curve) at v = 0 or R, else a p-line.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // The centres of the rows covered by the U arcs of the limits, and a bound of the distance of the
  // centre curve from their polyline.
  void GetCenterCurvePoints(const KORSurLimits& iLimits, KORMathSetOfPointsND& oPoints, double& oDeviation) const;

  // --- Boxes and offset -------------------------------------------------------------------------
  void ComputeBoxes() const override;
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  // The rolling-ball surface of the same centres, its traces moved along their radii.
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the surface unchanged) a record whose
  // counts or values do not fit.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // Its parameters along the samples.
  KORSectionSweep Sweep() const;
  // 1 and the enclosure of the control points of the part [iPartStart, iPartEnd] of arc iArc added
  // to oBox, or 0 when it does not apply.
  long GetBoxFromCPt(long iArc, long iArcV, long iFirstArc, long iLastArc, double iArcStart, double iPartStart,
                     double iArcEnd, double iPartEnd, const double* iKnots, KORMathBox& oBox) const;
  // Installs a complete definition, caches dropped by the caller.
  void Install(KORGenericFilletTOVData&& ioData);

  KORGenericFilletTOVData _data;
  KORSurParamRefKnotVector _reference;
};

#endif

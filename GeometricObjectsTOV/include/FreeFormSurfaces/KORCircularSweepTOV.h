#ifndef KORCircularSweepTOV_h
#define KORCircularSweepTOV_h

#include "KORCircularSweepTOVData.h"
#include "KORSurParamRefKnotVector.h"
#include "KORSurfaceTOV.h"

class KORMathGridOfPoints;
class KORSectionSweep;
class KORMathGridOfVectors;
class KORMathSetOfLongs;
class KORMathSetOfPointsNDWithVectors;

inline constexpr KORTOVClassConstants KORCircularSweepTOVConstants{"KORCircularSweepTOV", 213, 0x06030004u, 30};

// A circular sweep (persistent type 213): the surface swept by a circular arc
// whose centre C, axes A1, A2 (orthogonal, of the radius length) and half
// opening sigma are cubic Hermite interpolants of n sampled sections at
// increasing parameters. S(U, V) = C + cos(phi) A1 + sin(phi) A2 with phi =
// sigma V + pi / 4, V in [-1, 1]; each sample is an iso-U arc of the surface.
//
// U arc k (1..n - 1) joins samples k - 1 and k, its local value running from 0
// to u(k) - u(k - 1); V is one patch whose local value is the global v.
class KORCircularSweepTOV : public KORSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORCircularSweepTOV();
  ~KORCircularSweepTOV() override;
  KORCircularSweepTOV(const KORCircularSweepTOV&) = delete;
  KORCircularSweepTOV& operator=(const KORCircularSweepTOV&) = delete;

  // --- Setting ------------------------------------------------------------------------------------
  // n points of dimension 9 (arc centre, first end point, second end point)
  // with their derivatives in the sweep parameter (those of the first and last
  // points are used) at the n increasing parameters of iParams. Input error
  // 0x20008 "SetOfPointsND NumberOfPoints" below two points, "SetOfPointsND
  // Dimension" for another dimension, "SetOfPointsND Opening" for a sample
  // whose two radii are parallel or null; a refusal leaves the surface
  // unchanged. iMode 0 is the factory's creation; otherwise the change ends
  // with IsModified.
  void Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParams, short iMode);
  const KORCircularSweepTOVData& GetData() const { return _data; }
  // The creation samples rebuilt from the sections, with the tangents of the
  // surface; a new set owned by the caller.
  KORMathSetOfPointsNDWithVectors* GetCreationPoints() const;
  // The four coefficients (constant term first) of the ten cubics of U arc
  // iArc: x, y, z of C, of A1, of A2, then sigma.
  void GetGenerativePoints(const long& iArc, double* oCx, double* oCy, double* oCz, double* oA1x, double* oA1y,
                           double* oA1z, double* oA2x, double* oA2y, double* oA2z, double* oSigma) const;

  // --- Equations ----------------------------------------------------------------------------------
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;

  // --- Evaluation ---------------------------------------------------------------------------------
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  // Grid evaluation: iOrder bit 1 points at (i, j), bit 2 du, dv at 2 (i + nu
  // j) and + 1, bit 4 duu, duv, dvv at 3 (i + nu j), + 1, + 2.
  void Eval(const KORSurLimits& iLimits, long iOrder, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Parameters and limits ----------------------------------------------------------------------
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
  // A new set (n - 1, 1), owned by the caller.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  void SetLimits(const KORSurLimits& iLimits);
  // iIso 1: the section (a circle); otherwise the curve of constant v (a
  // p-line).
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Transformation and copies ------------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;

  // --- Persistence --------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue", the surface
  // unchanged) a record whose counts or values do not fit.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // Its parameters along the samples.
  KORSectionSweep Sweep() const;
  // The ten cubics of arc iArc (coefficients [10][4]) and their value and three
  // derivatives at the local iT ([10][4]).
  void ArcCubics(long iArc, double oCoefficients[10][4]) const;
  // The partial derivatives of the three coordinates at the parameter, ordered
  // as KORCircularSweepSection (3 x 10).
  void Derivatives(const KORSurParam& iParam, double oDerivs[3][10]) const;
  void Install(KORCircularSweepTOVData&& ioData);

  KORCircularSweepTOVData _data;
  KORSurParamRefKnotVector _reference;
};

#endif

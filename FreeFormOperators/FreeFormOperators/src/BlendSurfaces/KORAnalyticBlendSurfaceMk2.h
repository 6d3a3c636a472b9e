#ifndef KORAnalyticBlendSurfaceMk2_h
#define KORAnalyticBlendSurfaceMk2_h

#include "KORAnalyticBlendSurface.h"
#include "KORCrvLimits.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

class KORBlendSurfaceResult;
class KORFrFNurbsBipar;
class KORKnotVector;
class KORNurbsSurface;
class KORPCurve;

// The analytic blend's state and every operation but the run, which the variants below provide. Per-side
// arrays are indexed by side - 1.
class KORAnalyticBlendSurfaceMk2 : public KORAnalyticBlendSurface
{
public:
  KORAnalyticBlendSurfaceMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1, KORCrvLimits iLimits1,
                             const KORCurve* iCurve2, KORCrvLimits iLimits2);
  ~KORAnalyticBlendSurfaceMk2() override;

  void Run() override {}
  void SetDefaultConfiguration(long& oOrientation1, long& oOrientation2, long& oTransition1,
                               long& oTransition2) override;
  void ReverseCurveOrientation(long iSide) override;
  void SetCurveOrientation(long iSide, long iOrientation) override;
  void SetTransitionContinuity(long iSide, long iContinuity) override;
  void SetTransitionOrientation(long iSide, long iOrientation) override;
  void SetTangencyParameter(long iSide, double iValue) override;
  void SetCurvatureParameter(long iSide, double iValue) override;
  long GetNumberOfBlends() const override { return _numberOfBlends; }
  void BeginningBlend() override { _current = nullptr; }
  unsigned char NextBlend() override;
  KORSurface* GetSurface() const override;
  void SetTwistTreatment(long iTreatment) override { _twistTreatment = iTreatment; }
  long GetTwistTreatment() const override { return _twistTreatment; }
  long GetValidity() override;

  void SetCurve(long iSide, const KORCurve* iCurve) override;
  void SetCurveLimits(long iSide, KORCrvLimits iLimits) override;
  void SetTangencyContinuityMode(KORBlendTgContMode iMode) override { _tangencyContinuityMode = iMode; }
  void SetSupportTrimmingMode(long iMode) override;
  KORNurbsSurface* GetFirstTrimmedSurface() const override;
  KORNurbsSurface* GetSecondTrimmedSurface() const override;

  // True when the side's support over [iU[0], iU[1]] x [iV[0], iV[1]] is wider across the curve than the
  // identical-point tolerance at both ends.
  bool ValidTrimmedSurface(long iSide, const double* iU, const double* iV) const;
  // Measures, after a run, the continuity between each input curve and the blend's border on it.
  void ValidBlendConnection();

protected:
  static bool IsSide(long iSide) { return iSide == 1 || iSide == 2; }

  // Input conversion of both sides: a line of a plane's parameter plane gets a NURBS patch as support.
  void ConversionDesEntrees();
  // The transition and pole signs of the sides on a surface.
  void CalculTransition();
  // Two curves that run on top of each other bound no gap to blend: refused (0x20008) before a run
  // makes anything.
  void RequireDistinctCurves() const;
  // The curve/surface run, iFreeSide being the side of the 3D curve.
  void RunCrvSur(long iFreeSide);
  // The rows x columns grid from each side's rows (row 0, then the support rows).
  void CalculBlendPoles(const KORMathPoint* iFirst, const KORMathPoint* iLast, KORMathPoint* oPoles) const;
  // Maps a knot vector along the curves onto the knot range of the first run.
  void RecaleKnotVector(KORKnotVector& ioKnots) const;

  // Support analysis of a side on a surface: its working copy, restricted to the piece next to the curve
  // and oriented like the curve, and the trimmed support when asked for.
  struct SupportPiece
  {
    std::unique_ptr<KORFrFNurbsBipar> work;
    std::unique_ptr<KORFrFNurbsBipar> trimmed;
    bool atStart = true; // the curve lies at the start of the piece across
  };
  SupportPiece AnalyseSupport(long iSide);
  // The c + 1 pole lines of a side's working copy, line on the curve first; the degree across is raised
  // first when the copy has too few poles.
  std::vector<KORMathPoint> SupportRows(long iSide, SupportPiece& ioPiece) const;
  // Creates (first run) or rewrites the blend surface from the grid (rational when iWeights, laid out
  // like the grid, is given), and the trimmed supports.
  void StoreBlend(const KORKnotVector& iAcross, const KORKnotVector& iAlong, const std::vector<KORMathPoint>& iGrid,
                  const double* iWeights, const KORFrFNurbsBipar* iTrimmed1, const KORFrFNurbsBipar* iTrimmed2);
  void StoreTrimmed(const KORFrFNurbsBipar* iTrimmed, long iSide);
  void ReleaseConverted(long iIndex);
  void DropResults();

  KORGeoFactory* _factory;
  const KORCurve* _curve[2];
  KORCrvLimits _limits[2];
  const KORCurve* _workCurve[2] = {nullptr, nullptr};
  KORCrvLimits _workLimits[2];
  KORNurbsSurface* _support[2] = {nullptr, nullptr};
  bool _owned[2] = {false, false};
  long _supportDegree[2] = {0, 0};
  long _twistTreatment = 1;
  long _validity = 1;
  long _supportTrimmingMode = 0;
  long _numberOfBlends = 0;
  KORBlendSurfaceResult* _result = nullptr;
  KORBlendSurfaceResult* _current = nullptr;
  long _curveOrientation[2] = {1, 1};
  long _transitionContinuity[2] = {1, 1};
  long _transitionOrientation[2] = {1, 1};
  KORBlendTgContMode _tangencyContinuityMode = KORBlendTgContArcLength;
  long _transitionSign[2] = {1, 1};
  long _poleSign[2] = {1, 1};
  long _alongDirection[2] = {1, 1};
  double _tangencyParameter[2] = {1.0, 1.0};
  double _curvatureParameter[2] = {0.0, 0.0};
  long _columns = 0;
  long _rows = 0;
  double _firstKnot = 0.0;
  double _lastKnot = 0.0;
};

// Two 3D curves: the ruled patch between them.
class KORAnalyticBlendSurfaceCrvCrvMk2 : public KORAnalyticBlendSurfaceMk2
{
public:
  using KORAnalyticBlendSurfaceMk2::KORAnalyticBlendSurfaceMk2;
  void Run() override;
};

// A 3D curve and a curve on a surface, in either order.
class KORAnalyticBlendSurfaceCrvSurMk2 : public KORAnalyticBlendSurfaceMk2
{
public:
  using KORAnalyticBlendSurfaceMk2::KORAnalyticBlendSurfaceMk2;
  void Run() override;
};

// Two curves on surfaces.
class KORAnalyticBlendSurfaceSurSurMk2 : public KORAnalyticBlendSurfaceMk2
{
public:
  KORAnalyticBlendSurfaceSurSurMk2(KORGeoFactory* iFactory, const KORPCurve* iCurve1, KORCrvLimits iLimits1,
                                   const KORPCurve* iCurve2, KORCrvLimits iLimits2);
  void Run() override;
};

// A single curve on a surface: the band beyond it (tangency parameter 1 the width, continuity 1 the order,
// transition orientation 1 the side).
class KORAnalyticExtrapolSurfaceMk2 : public KORAnalyticBlendSurfaceMk2
{
public:
  KORAnalyticExtrapolSurfaceMk2(KORGeoFactory* iFactory, const KORPCurve* iCurve, KORCrvLimits iLimits,
                                const KORCurve* iCurve2, KORCrvLimits iLimits2);
  void Run() override;
  // Only the one curve can be replaced.
  void SetCurve(long iSide, const KORCurve* iCurve) override;
  void SetCurveLimits(long iSide, KORCrvLimits iLimits) override;

private:
  long _invertU = 0;
  long _invertV = 0;
  long _passInversions = 1;
};

#endif

#ifndef KORHomotopyCrvSurMk2_h
#define KORHomotopyCrvSurMk2_h

#include "Frame/KOROperatorMaker.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORHomotopyCrvSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <memory>

class KOREdgeCurve;
class KORHomotopyLocks;
class KORInitialPointCrvSur;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathPoint;
class KORMathVector;
class KORMathVector2D;
class KORPCurve;
class KORSurface;
class KORSystem3x3s;

// The curve/surface homotopy: from a point at the start offsets, Newton solves of the offset system
// (KORSystem3x3s) in (t, u, v), t the parameter of the edge's p-curve C on its first support S1, follow
// the point at the surface offset from S and at the edge offset from S1 along S1's normal at C(t), while
// both offsets grow to their targets. A plane, a plane support and a p-line are solved in closed form;
// a path that leaves the surface or the edge extends it and goes on; the last step is halved when the
// path cannot go on.
class KORHomotopyCrvSurMk2 : public KORHomotopyCrvSur
{
public:
  // The edge offsets are multiplied by iSide1 (iSide2 is not used). Raises 0x20002 when the edge has no
  // p-curve on iSupport1.
  KORHomotopyCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface, double iSurfaceStart, double iSurfaceIncrement,
                       KOREdgeCurve* iEdge, KORSurface* iSupport1, KORSurface* iSupport2, long iSide1, long iSide2,
                       double iEdgeStart, double iEdgeIncrement, KORInitialPointCrvSur* iStart);
  ~KORHomotopyCrvSurMk2() override;

  int Run() override;
  KORSurParam GetSurParam() const override { return _surfaceParam; }
  KORCrvParam GetCrvParam() const override { return _edgeParam; }
  long GetHomotopyDiag() const override { return _diagnostic; }
  double GetRadiusEdgeStop() const override { return _edgeStop; }
  double GetRadiusSurStop() const override { return _surfaceStop; }
  long GetEdgeDiag() const override { return _edgeDiagnostic; }
  long GetSurDiag(long iIndex) const override { return _surfaceDiagnostics[iIndex == 1 ? 0 : iIndex == 2 ? 1 : 2]; }
  void SetSurLimits(const KORSurLimits& iLimits) override;
  void SetCrvLimits(const KORCrvLimits& iLimits) override;
  void DetectsPoleOnBaseSurface(long& oCount, KORSurParam oParams[2]) const override;

  // The maker of the extrapolations (the standard one by default); it must outlive the operator.
  void SetOperatorMaker(const KOROperatorMaker& iMaker) { _maker = &iMaker; }

private:
  // Closed form on a plane, a plane support and a p-line: false when the solution is beyond the p-line.
  bool RunOnPlanes();
  void ReadEquations();
  void ComputeMaxDomain();
  void PrepareSurfaces();
  void ComputeCaracteristicDistances();
  double CurveParamOfEdge(const KORCrvParam& iEdgeParam) const;
  void SetEdgeParam(double iT);
  bool IsTangentStart() const;
  // 0 when the run ends at the start, 1 when the main loop goes on from the offsets and the step.
  int DetectPoleAtInitPoint(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep);
  // The edge's point along iDirection from iPoint at the edge offsets stays on the surface.
  void RunOnPoleSliding(KORHomotopyLocks& ioLocks, const KORMathVector& iDirection, const KORMathPoint& iPoint);
  // Extends the surface under a sliding point whose foot (u, v) stopped on the working border, iGap short,
  // having moved from the last foot; true when the working limits grew.
  bool ExtendUnderSlide(KORHomotopyLocks& ioLocks, double iU, double iV, double iLastU, double iLastV, double iGap,
                        double iRemaining);
  // Extends iTarget across the side from the exit parameter; true when the working limits (and the domain,
  // or its side crossed under caller limits) grew.
  bool GrowSurface(KORHomotopyLocks& ioLocks, KORSurface* iTarget, KORSurParam& ioExit, long iSide,
                   const KORMathVector2D& iVector);
  // Whether the edge is a straight line through the point along the direction.
  bool EdgeRunsAlong(const KORMathPoint& iPoint, const KORMathVector& iDirection) const;
  // The point along the surface's pole normal at the surface offsets stays on the edge.
  void RunOnSurfacePoleSliding(const KORMathVector& iDirection, const KORMathPoint& iPoint);
  // The slide of offset iMoving (0 edge, 1 surface) while iFollows accepts the offsets, a refused step tried
  // again when iGrow(k) grew the surface, the last step halved when it fails; the result from ioX, which
  // iFollows updates.
  template <class Follows, class Grow>
  void FinishSlide(int iMoving, Follows iFollows, Grow iGrow, double* ioX);
  int RunOnPoleLiftOff(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep);
  // When the failed first lift-off step leaves ioDomain: the edge is extended across t min or t max (the t
  // domain, also in ioDomain, grows), or the tangent plane that stands for the surface widens its box;
  // true when the step is to be tried again (one more step).
  bool ExtendInLiftOff(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double* ioDomain, const double* iX);
  int March(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double* ioOffsets, double iStep, double* oPrevious);
  void Finish(KORSystem3x3s& ioSystem, int iStatus, double* ioOffsets, double iStep, double* ioPrevious);
  bool SolveAt(KORSystem3x3s& ioSystem, const double* iDomain, const double* iOffsets, double* ioX);
  // Whether an exit across the bound of the domain (t min, t max, u min, u max, v min, v max) is to be
  // extended: the edge unless caller limits end it short of its working limits there; the surface never
  // through a pole line, and under caller limits only where they reach its working limits.
  bool NeedsAnExtrapol(const double* iDomain, long iBound, double iTolerance) const;
  auto NeedsRule(const double* iDomain) const
  {
    return [this, iDomain](long iBound) { return NeedsAnExtrapol(iDomain, iBound, 1e-8); };
  }
  bool TryExtrapolation(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, long iK, long iBound, double iFraction,
                        const double* iPrevious, const double* iNext);
  bool ExtendSurface(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, long iSide, double iLength,
                     double iFraction, const double* iPrevious, const double* iNext);
  bool ExtendEdge(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double iLength, double iFraction,
                  const double* iPrevious, const double* iNext);
  bool CheckForSolution(KORSystem3x3s& ioSystem, const double* iDomain, const double* iOffsets, const double* iX);
  void SelectDiagnostic(const double* iX, bool iCheckPoles);
  // The contacts of a support at the curve point: its borders into iIndex, a pole or seams noted.
  void SupportContacts(int iIndex, const KORSurface* iSupport, const KORPCurve* iPCurve, double iT, bool& ioPole,
                       bool& ioSeam);
  void SetStops(const double* iOffsets);
  void StoreResults(const double* iX);
  long EdgeBorders(const double* iDomain, double iT) const;
  void CheckHomotopyCrvSur() const;

  const KOROperatorMaker* _maker = &KOROperatorMaker::Standard();
  KORSurface* _given = nullptr;
  const KORSurface* _surface = nullptr;
  KORSurface* _support1 = nullptr;
  KORSurface* _support2 = nullptr;
  KOREdgeCurve* _edge = nullptr;
  const KORPCurve* _curve = nullptr;
  const KORPCurve* _curve2 = nullptr;
  const KORMathFunctionXY* _functions[3] = {};
  const KORMathFunctionX* _curveFunctions[3] = {};
  std::unique_ptr<KORSurLimits> _callerSurfaceLimits;
  std::unique_ptr<KORCrvLimits> _callerCurveLimits;
  KORSurLimits _working;
  double _curveWorking[2] = {0., 0.};
  KORSurParam _surfaceParam;
  KORCrvParam _edgeParam;
  double _t = 0.;
  double _side = 1.;
  double _edgeStart = 0.;
  double _edgeIncrement = 0.;
  double _callerEdgeIncrement = 0.;
  double _surfaceStart = 0.;
  double _surfaceIncrement = 0.;
  double _edgeStop = 0.;
  double _surfaceStop = 0.;
  double _domain[6] = {};
  double _rhoEdge = 0.;
  double _rhoSurface = 0.;
  bool _edgePole = false;
  bool _surfacePole = false;
  double _x[3] = {};
  double _poleU = 0.;
  double _poleV = 0.;
  long _steps = 3;
  bool _closedU[3] = {false, false, false};
  bool _closedV[3] = {false, false, false};
  long _diagnostic = 0;
  long _edgeDiagnostic = 0;
  long _surfaceDiagnostics[3] = {0, 0, 0};
  bool _liftedOff = false;
  double _resolution = 0.;
};

#endif

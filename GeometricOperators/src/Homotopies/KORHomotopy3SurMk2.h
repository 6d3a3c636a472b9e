#ifndef KORHomotopy3SurMk2_h
#define KORHomotopy3SurMk2_h

#include "Frame/KOROperatorMaker.h"
#include "KORHomotopy3Sur.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <memory>

class KORHomotopyLocks;
class KORInitialPoint3Sur;
class KORMathFunctionXY;
class KOROffsetSurface;
class KORSurface;
class KORSystem6x6s;

// The three-surface homotopy: from a common point of the surfaces at their start offsets, Newton
// solves of the offset system (KORSystem6x6s) follow the point while every offset grows linearly to its
// start plus its increment. Planes are solved in closed form; a degenerate start (parallel or coplanar
// normals) is replaced by a genetic search; a start at a pole slides along the pole's normal line or
// lifts off the pole on the tangent plane; a path that leaves a surface's domain extends the surface and
// goes on; the last step is halved when the path cannot go on.
class KORHomotopy3SurMk2 : public KORHomotopy3Sur
{
public:
  // Start offsets 0, increments the offsets of the offset surfaces, followed on their references.
  KORHomotopy3SurMk2(KORGeoFactory* iFactory, KOROffsetSurface* iSurface1, KOROffsetSurface* iSurface2,
                     KOROffsetSurface* iSurface3, KORInitialPoint3Sur* iStart);
  KORHomotopy3SurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, double iStart1, double iIncrement1,
                     KORSurface* iSurface2, double iStart2, double iIncrement2, KORSurface* iSurface3,
                     double iStart3, double iIncrement3, KORInitialPoint3Sur* iStart);
  ~KORHomotopy3SurMk2() override;

  int Run() override;
  KORSurParam GetSurParam(long iIndex) const override { return _results[Index(iIndex)]; }
  long GetHomotopyDiag() const override { return _diagnostic; }
  double GetRadiusStop(long iIndex) const override { return _reached[Index(iIndex)]; }
  long GetSurDiag(long iIndex) const override { return _surfaceDiagnostics[Index(iIndex)]; }
  void SetLimits(long iIndex, const KORSurLimits& iLimits, long iMask) override;
  void DetectsPoleOnSurfaceNumber(long& oSurface, long& oCount, KORSurParam oParams[2]) const override;

  // The maker of the extrapolations (the standard one by default); it must outlive the operator.
  void SetOperatorMaker(const KOROperatorMaker& iMaker) { _maker = &iMaker; }

private:
  // A result index 1..3 as 0..2 (any other value the third).
  static int Index(long iIndex) { return iIndex == 1 ? 0 : iIndex == 2 ? 1 : 2; }
  void Initialise(KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3, KORInitialPoint3Sur* iStart);

  void RunOnPlanes();
  void PrepareSurfaces();
  void ReadEquations(int iSurface);
  void SetDomain(int iSurface, const KORSurLimits& iLimits);
  bool IsDegenerateStart() const;
  void SearchStart(KORSystem6x6s& ioSystem);
  // 0 when the run ends with the poles, 1 when the main loop goes on from the lift-off.
  int RunFromPoles(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep);
  bool CanSlide();
  void RunOnPoleSliding();
  int RunOnPoleLiftOff(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep);
  // The main loop from the offsets: 0 the targets reached, 1 stopped at the first step, 2 later; oPrevious
  // holds the last point solved.
  int March(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem, double* ioOffsets, double iStep, double* oPrevious);
  void Finish(KORSystem6x6s& ioSystem, int iStatus, double* ioOffsets, double iStep, double* ioPrevious);
  // Whether an exit across the bound (4 x surface + side) is to be extended: never through a pole line,
  // and beyond caller limits only across the sides their mask opens, where they reach the working limits.
  bool NeedsAnExtrapol(long iBound, double iTolerance) const;
  auto NeedsRule() const
  {
    return [this](long iBound) { return NeedsAnExtrapol(iBound, 1e-8); };
  }
  // Extends iTarget, the surface (or its geometric representation) that the path leaves; the system is set
  // again on iInSystem. True when its domain in ioBox grew and the step is to be retried.
  bool ExtendAcross(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem, KORSurface* iTarget,
                    const KORSurface* const* iInSystem, double* ioBox, long iBound, double iFraction,
                    const double* iPrevious, const double* iNext, double iLength);
  // The first lift-off step failed at the offsets: a surface that the plain Newton step leaves is extended
  // when it may be; true when the step is to be tried again.
  bool ExtendInLiftOff(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem, const KORSurface* const* iInSystem,
                       double* ioBox, const double* iX);
  bool CheckForSolution(KORSystem6x6s& ioSystem, const double* iBox, const double* iOffsets, const double* iX);
  bool SolveAt(KORSystem6x6s& ioSystem, const double* iBox, const double* iOffsets, double* ioX);
  void SelectDiagnostic(const double* iX, bool iCheckPoles);
  void StoreResults(const double* iX);
  long Borders(int iSurface, double iU, double iV) const { return Borders(_domain, iSurface, iU, iV); }
  static long Borders(const double* iBox, int iSurface, double iU, double iV);

  const KOROperatorMaker* _maker = &KOROperatorMaker::Standard();
  KORSurface* _given[3] = {};
  const KORSurface* _surfaces[3] = {};
  const KORMathFunctionXY* _functions[3][3] = {};
  long _diagnostic = 0;
  std::unique_ptr<KORSurLimits> _callerLimits[3];
  long _masks[3] = {0, 0, 0};
  KORSurLimits _working[3];
  KORSurParam _results[3];
  double _starts[3] = {0., 0., 0.};
  double _increments[3] = {0., 0., 0.};
  double _reached[3] = {0., 0., 0.};
  double _domain[12] = {};
  double _rho[3] = {0., 0., 0.};
  bool _poles[3] = {false, false, false};
  KORMathDirection _normals[3];
  KORMathPoint _points[3];
  double _x[6] = {};
  double _poleU = 0.;
  double _poleV = 0.;
  long _poleSurface = 0;
  long _steps = 3;
  bool _closedU[3] = {false, false, false};
  bool _closedV[3] = {false, false, false};
  long _surfaceDiagnostics[3] = {0, 0, 0};
  bool _liftedOff = false;
  double _resolution = 0.;
};

#endif

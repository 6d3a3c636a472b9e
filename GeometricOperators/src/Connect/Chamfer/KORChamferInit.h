#ifndef KORChamferInit_h
#define KORChamferInit_h

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORSurLimits.h"

#include <memory>
#include <optional>

class KORChamferInitSystem;
class KORConnectTool;
class KORCurve;
class KORMath3x3Matrix;
class KORMathIntervalND;
class KORPCurve;
class KORSurface;

// The start points of a chamfer on a p-curve: the roots of the chamfer's start system (its tool's
// kind) with one track bound to the p-curve, as points (u1, v1, t) when the curve lies on the second
// surface (side 2), (t, u2, v2) otherwise. It holds a use of the surfaces' and of the curve's
// equations while it lives (a curve must outlive its use here). A tool of another type has no system:
// no start point. Between two planes, on a p-line, the start system is affine: its root comes from one
// linear solve, the search of the general system only confirming what that solve cannot decide.
class KORChamferInit : public KORConnectInit
{
public:
  KORChamferInit(KORSurface* iSurface1, const KORSurLimits& iLimits1, const long& iOrientation1, KORSurface* iSurface2,
                 const KORSurLimits& iLimits2, const long& iOrientation2, KORPCurve* iCurve,
                 const KORCrvLimits& iCurveLimits, const long& iSide, const KORConnectTool* iTool);
  ~KORChamferInit() override;

  // Another curve and its limits, on the same side or on iSide.
  void SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits);
  void SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits, const long& iSide);

  // Lets go of the curve (before it goes); SetCurve gives the next.
  void ReleaseCurve();

  // Every root in the box of the limits becomes a start point.
  long Run() override;
  // Newton from ioPoint to a root inside the box, written back: true when it converged.
  KORBoolean Reconverge(double* ioPoint) override;

  // (u1, v1, u2, v2) of a start point.
  void ToTrackPoint(const double* iPoint, double* oTrackPoint) const;
  long GetSide() const { return _side; }

private:
  KORMathIntervalND Box() const;
  // The roots of the affine start system (two planes, a p-line) into the start points; false when the
  // solve cannot decide them (a singular or ill-conditioned system, a root at the edge of the box).
  bool RunAffine(const KORMathIntervalND& iBox);
  // True when a singular affine start system (rank 2, iJacobian and iMiddleValues at the middle of
  // the box) surely has no root.
  bool NoAffineRoot(const KORMathIntervalND& iBox, const KORMath3x3Matrix& iJacobian,
                    const double* iMiddleValues) const;
  void TakeCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits);

  KOREquationUse<KORSurface> _use1;
  KOREquationUse<KORSurface> _use2;
  std::optional<KOREquationUse<KORCurve>> _curveUse;
  KORSurLimits _limits1;
  KORSurLimits _limits2;
  KORPCurve* _curve = nullptr;
  KORCrvLimits _curveLimits;
  long _side;
  std::unique_ptr<KORChamferInitSystem> _system;
  // Both surfaces are planes.
  bool _planes = false;
};

#endif

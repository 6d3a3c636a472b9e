#ifndef KORHomotopySupport_h
#define KORHomotopySupport_h

#include "Frame/KOROperatorMaker.h"
#include "KORCurve.h"
#include "KORExtrapolSurface.h"
#include "KORIsoParameter.h"
#include "KORMathIntervalND.h"
#include "KORMathVector.h"
#include "KORMathSystem.h"
#include "KORSurface.h"

#include <algorithm>

class KORGeoFactory;
class KORMathVector2D;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;

// Internal steps that the three-surface and the curve/surface homotopies share.

// Locks the equations of a few surfaces and curves for a run: released for an extension and taken
// again after it, and released on every exit.
class KORHomotopyLocks
{
public:
  KORHomotopyLocks() = default;
  KORHomotopyLocks(const KORHomotopyLocks&) = delete;
  KORHomotopyLocks& operator=(const KORHomotopyLocks&) = delete;
  ~KORHomotopyLocks() { Release(); }

  void Add(const KORSurface* iSurface);
  void Add(const KORCurve* iCurve);
  void Release();
  void Retake();

private:
  KORSurface* _surfaces[4] = {};
  KORCurve* _curves[2] = {};
  int _surfaceCount = 0;
  int _curveCount = 0;
  bool _held = false;
};

// The unit normal Su x Sv / |Su x Sv| of the surface at the parameter (the offset systems' sense); at a
// pole, where that vanishes, the surface's own normal.
KORMathVector KORHomotopyNormal(const KORSurface& iSurface, const KORSurParam& iParam);

// The borders of the box (u min, u max, v min, v max) on which (u, v) lies within iTolerance (relative
// to the size of the bounds): 1 u min, 2 u max, 4 v min, 8 v max.
long KORHomotopyBorders(double iU, double iV, const double* iBox, double iTolerance);

// Whether an exit across side l (0 u min, 1 u max, 2 v min, 3 v max) of the working limits asks for an
// extension: never through an edge collapsed to a point (a pole line) of the direction in which the
// surface is not closed.
bool KORHomotopyExitNeedsExtension(const KORSurface& iSurface, const KORSurLimits& iWorking, bool iClosedU,
                                   bool iClosedV, long iSide, double iResolution);

// Extends the surface across the side by the parameter vector from the parameter; false when the
// extension cannot be made (an input error of the operators).
bool KORHomotopyExtendSurface(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory, KORSurface* iSurface,
                              KORSurParam& iParam, KORExtrapolSurface::KORSurfaceSide iSide,
                              const KORMathVector2D& iVector);

// The extension above, traced under iOperator, with the locks released while it runs.
void KORHomotopyExtendTraced(const char* iOperator, const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                             KORHomotopyLocks& ioLocks, KORSurface* iSurface, KORSurParam& iParam, long iSide,
                             const KORMathVector2D& iVector);

// The valid box of an extended surface becomes its working limits when it is not inside them, and its domain
// (u min, u max, v min, v max) with them: all of it, or under caller limits only the side crossed (1 u min,
// 2 u max, 3 v min, 4 v max). False, traced as the same limits, when it did not grow.
bool KORHomotopyTakeGrownBox(const char* iOperator, const KORITOVObject& iSurface, const KORSurLimits& iBox,
                             KORSurLimits& ioWorking, bool iCallerLimits, long iSide, double* ioDomain);

// The valid maximal box of the surface around the middle of its limits.
void KORHomotopyValidBox(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurLimits& oBox);

// The Newton box of iCount unknowns from their (min, max) pairs.
KORMathIntervalND KORHomotopyNewtonDomain(long iCount, const double* iBox);

// Whether the step from previous to next, both first snapped onto the bounds of the box of iCount unknowns,
// leaves it: the bound crossed (2 x unknown, + 1 at its max) and the fraction of the step at the exit.
bool KORHomotopyLeavesBox(long iCount, const double* iBox, double* ioPrevious, double* ioNext, double& oFraction,
                          long& oBound);

// A failed step whose plain Newton step goes from previous to next: false when that stays in the box; else
// iExited(bound, next) notes the exit and, when the bound rule iNeeds(bound) asks for it, iExtend(bound,
// fraction) extends the domain crossed: true when the step is to be tried again.
template <class Needs, class Exited, class Extend>
bool KORHomotopyEscape(long iCount, const double* iBox, double* ioPrevious, double* ioNext, Needs iNeeds,
                       Exited iExited, Extend iExtend)
{
  double fraction = 1.;
  long bound = -1;
  if (!KORHomotopyLeavesBox(iCount, iBox, ioPrevious, ioNext, fraction, bound))
    return false;
  iExited(bound, ioNext);
  return iNeeds(bound) && iExtend(bound, fraction);
}

// The last step halved 50 times: the offsets move by half the increments when iSolve accepts them,
// and the increments halve after each try.
template <class Solve>
void KORHomotopyBisect(long iCount, double* ioOffsets, double* ioIncrements, Solve iSolve)
{
  for (int attempt = 0; attempt < 50; ++attempt)
  {
    double trial[3];
    for (long i = 0; i < iCount; ++i)
      trial[i] = ioOffsets[i] + 0.5 * ioIncrements[i];
    if (iSolve(trial))
    {
      for (long i = 0; i < iCount; ++i)
        ioOffsets[i] = trial[i];
    }
    for (long i = 0; i < iCount; ++i)
      ioIncrements[i] *= 0.5;
  }
}

// -1 for a negative value, else 1.
inline double KORHomotopySign(double iValue) { return iValue < 0. ? -1. : 1.; }

// Solves at the offsets from a copy of x (N unknowns), written back only when the solve succeeds.
template <int N, class Solve>
bool KORHomotopySolveFrom(double* ioX, const double* iOffsets, Solve iSolve)
{
  double x[N];
  std::copy(ioX, ioX + N, x);
  if (!iSolve(iOffsets, x))
    return false;
  std::copy(x, x + N, ioX);
  return true;
}

// The last step of the main loop halved from the point before it (N unknowns, M offsets moved by iStep of
// their increments): ioX ends at the last point solved, ioOffsets at its offsets.
template <int N, int M, class Solve>
void KORHomotopyHalveLastStep(const double* iPrevious, const double* iIncrements, double iStep, double* ioOffsets,
                              double* ioX, Solve iSolve)
{
  std::copy(iPrevious, iPrevious + N, ioX);
  double increments[M];
  for (int i = 0; i < M; ++i)
    increments[i] = iStep * iIncrements[i];
  KORHomotopyBisect(M, ioOffsets, increments,
                    [&](const double* iTrial) { return KORHomotopySolveFrom<N>(ioX, iTrial, iSolve); });
}

// The main loop on N unknowns and M offsets: each step moves the offsets by iStep of their increments (the
// last exactly to the targets) and solves from the point before. When a solve fails, iEscape(k, previous,
// next) is asked, with next the plain Newton step from the point before, whether the step can be tried
// again (the path left a domain that was then extended: one more step). 0 when the targets are reached, 1
// when the path stops at the first step, 2 later; oPrevious is the last point solved.
template <int N, int M, class Solve, class Escape>
int KORHomotopyMarch(KORMathSystem& ioSystem, long& ioSteps, const double* iStarts, const double* iIncrements,
                     double* ioOffsets, double iStep, double* ioX, double* oPrevious, Solve iSolve, Escape iEscape)
{
  std::copy(ioX, ioX + N, oPrevious);
  for (long k = 1; k <= ioSteps; ++k)
  {
    double before[M];
    std::copy(ioOffsets, ioOffsets + M, before);
    for (int i = 0; i < M; ++i)
      ioOffsets[i] = k == ioSteps ? iStarts[i] + iIncrements[i] : ioOffsets[i] + iStep * iIncrements[i];
    std::copy(ioX, ioX + N, oPrevious);
    if (iSolve(ioOffsets, ioX))
      continue;
    std::copy(before, before + M, ioOffsets);
    std::copy(oPrevious, oPrevious + N, ioX);
    double next[N];
    if (ioSystem.NewtonStep(oPrevious, next) == 5 || !iEscape(k, oPrevious, next))
      return k == 1 ? 1 : 2;
    ++ioSteps;
  }
  return 0;
}

// The steps of a slide along a pole's normal on M offsets, each by 1 / ioSteps of the increments (the last
// exactly to the targets), kept while iFollows(offsets) accepts them. A step refused is tried again when
// iGrow(k) grew the domain it left, as one more step (ioSteps grows). The step that failed, or 0 when none
// did; ioOffsets holds the last offsets accepted.
template <int M, class Follows, class Grow>
long KORHomotopySlide(long& ioSteps, const double* iStarts, const double* iIncrements, double* ioOffsets,
                      Follows iFollows, Grow iGrow)
{
  const double step = 1. / static_cast<double>(ioSteps);
  for (long k = 1; k <= ioSteps; ++k)
  {
    double trial[M];
    for (int i = 0; i < M; ++i)
      trial[i] = k == ioSteps ? iStarts[i] + iIncrements[i] : ioOffsets[i] + step * iIncrements[i];
    if (iFollows(trial))
    {
      std::copy(trial, trial + M, ioOffsets);
      continue;
    }
    if (!iGrow(k))
      return k;
    ++ioSteps;
  }
  return 0;
}

// The first lift-off step after it failed at the offsets of 1 / ioSteps of the increments: halved until
// iSolve(steps) succeeds, the step count doubling with each halving (50 times at most).
template <class Solve>
bool KORHomotopyLiftOffHalve(long& ioSteps, Solve iSolve)
{
  for (int attempt = 0; attempt < 50; ++attempt)
  {
    ioSteps *= 2;
    if (iSolve(static_cast<double>(ioSteps)))
      return true;
  }
  return false;
}

// The first lift-off step, at the offsets of 1 / ioSteps of the increments. When it fails it is tried
// again once iExtend() grew the domain it left; it is halved only when iCheck() finds that the start does
// not sit on a border the path cannot cross (else halving would only creep along that border).
template <class Solve, class Extend, class Check>
bool KORHomotopyLiftOffSolve(long& ioSteps, Solve iSolve, Extend iExtend, Check iCheck)
{
  const double divisor = static_cast<double>(ioSteps);
  return iSolve(divisor) || (iExtend() && iSolve(divisor)) || (iCheck() && KORHomotopyLiftOffHalve(ioSteps, iSolve));
}

// The one or two parameters of a pole at (u, v): two, at u min and u max, when u lies within 1e-8 of a u
// bound of the working limits (the images of the pole on a closed surface).
void KORHomotopyPoleImages(const KORSurLimits& iWorking, double iPoleU, double iPoleV,
                           const KORSurParamReference* iReference, long& oCount, KORSurParam oParams[2]);

// The parameter of a pole met at (u, v) of a canonical surface, moved as its poles are stored: for poles
// along u (iso 2), u - (pi - b) / a with the u mapping's slope a and offset b, brought back by one
// period's worth inside [u min, u max]; iso 1 likewise on v.
void KORHomotopyPoleParam(const KORSurface& iSurface, const double* iBox, double iU, double iV, double& oU,
                          double& oV);

// "<iOperator> - Extrapolation of <class> Tag: <tag>" and its end.
void KORHomotopyTraceStart(const char* iOperator, const KORITOVObject& iObject);
void KORHomotopyTraceDirection(long iSide, const KORMathVector2D& iVector);
void KORHomotopyTraceSameLimits(const char* iOperator, const KORITOVObject& iObject);

#endif

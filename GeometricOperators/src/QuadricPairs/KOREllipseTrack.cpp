#include "QuadricPairs/KOREllipseTrack.h"

#include "KORCrossingCylinderPair.h"
#include "QuadricPairs/KORTrackGroups.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <cmath>

namespace
{
// The marching's own constants: its largest turn per step, its corrector's reach, two points within
// 1e-9 (1 + |x|) are one.
constexpr double kEllipseMaxTurn = 0.35;
constexpr double kEllipseCorrectorRadius = 0.5;
constexpr double kEllipseEqualPoints = 1e-9;
constexpr long kEllipseMaxPoints = 100000;
constexpr int kEllipseNewtonIterations = 40;

double EllipseDot(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2] + iA[3] * iB[3];
}

double EllipsePointTolerance(const double* iX) { return kEllipseEqualPoints * (1.0 + std::sqrt(EllipseDot(iX, iX))); }

struct EllipseSample
{
  double theta = 0.0;
  double x[4] = {0.0, 0.0, 0.0, 0.0};
  double derivative[4] = {0.0, 0.0, 0.0, 0.0};
};

void EvalEllipseAt(const KORCrossingCylinderPair& iPair, int iEllipse, double iTheta, double iNearU2,
                   EllipseSample& oSample)
{
  oSample.theta = iTheta;
  iPair.Eval(iEllipse, iTheta, iNearU2, oSample.x, oSample.derivative);
}

// The unit tangent at the sample, the way of iSense.
void EllipseUnitTangent(const EllipseSample& iSample, double iSense, double oTangent[4])
{
  const double scale = iSense / std::sqrt(EllipseDot(iSample.derivative, iSample.derivative));
  for (int j = 0; j < 4; ++j)
    oTangent[j] = scale * iSample.derivative[j];
}

// The ellipse's point on the hyperplane t.(y - x) = step, from the guess along the tangent.
bool EllipseOnHyperPlane(const KORCrossingCylinderPair& iPair, int iEllipse, const EllipseSample& iFrom,
                         const double* iTangent, double iSense, double iStep, EllipseSample& oTo)
{
  double theta = iFrom.theta + iSense * iStep / std::sqrt(EllipseDot(iFrom.derivative, iFrom.derivative));
  for (int iteration = 0; iteration < kEllipseNewtonIterations; ++iteration)
  {
    EvalEllipseAt(iPair, iEllipse, theta, iFrom.x[2], oTo);
    double gap[4];
    for (int j = 0; j < 4; ++j)
      gap[j] = oTo.x[j] - iFrom.x[j];
    const double slope = EllipseDot(iTangent, oTo.derivative);
    if (!(std::fabs(slope) > 0.0))
      return false;
    const double move = (EllipseDot(iTangent, gap) - iStep) / slope;
    theta -= move;
    // Newton converges quadratically: after a move this small the next one is below rounding.
    if (std::fabs(move) <= 1e-9 * (1.0 + std::fabs(theta)))
    {
      EvalEllipseAt(iPair, iEllipse, theta, iFrom.x[2], oTo);
      return true;
    }
  }
  return false;
}

// Where the ellipse leaves the box between two samples: the angle at which the first parameter leaving reaches
// its face, found by Newton from the chord's crossing.
bool EllipseFaceExit(const KORCrossingCylinderPair& iPair, int iEllipse, const KORMathIntervalND& iBox,
                     const EllipseSample& iFrom, const EllipseSample& iTo, EllipseSample& oExit)
{
  double fraction = 1.0;
  long bound = -1;
  if (!iBox.Intersection(iFrom.x, iTo.x, fraction, bound) || bound < 0)
    return false;
  const long axis = bound / 2;
  const double limit = bound % 2 == 0 ? iBox.GetMin(axis) : iBox.GetMax(axis);
  double theta = iFrom.theta + fraction * (iTo.theta - iFrom.theta);
  for (int iteration = 0; iteration < kEllipseNewtonIterations; ++iteration)
  {
    EvalEllipseAt(iPair, iEllipse, theta, iFrom.x[2], oExit);
    if (!(std::fabs(oExit.derivative[axis]) > 0.0))
      return false;
    const double move = (oExit.x[axis] - limit) / oExit.derivative[axis];
    theta -= move;
    if (std::fabs(move) <= 1e-15 * (1.0 + std::fabs(theta)))
    {
      EvalEllipseAt(iPair, iEllipse, theta, iFrom.x[2], oExit);
      oExit.x[axis] = limit;
      return (theta - iFrom.theta) * (iTo.theta - theta) >= 0.0;
    }
  }
  return false;
}

bool EqualEllipsePoints(const double* iX, const double* iY)
{
  const double tolerance = EllipsePointTolerance(iX);
  for (int j = 0; j < 4; ++j)
    if (!(std::fabs(iX[j] - iY[j]) <= tolerance))
      return false;
  return true;
}
} // namespace

KOREllipseTrackEnd KORPlaceEllipseTrack(const KORCrossingCylinderPair& iPair, int iEllipse, double iTheta,
                                        double iSense, double iStop, const double iStart[4],
                                        const KORMathIntervalND& iBox, const KOREllipseTrackSteps& iSteps,
                                        KORMathSetOfPointsNDWithVectors& ioTrack)
{
  if (!(iBox.Width() > 0.0) || !(iSteps.maxStep >= iSteps.minStep) || !(iSteps.minStep > 0.0))
    return KOREllipseTrackEnd::Failed;
  EllipseSample from;
  EvalEllipseAt(iPair, iEllipse, iTheta, iStart[2], from);
  std::copy(iStart, iStart + 4, from.x);
  double t[4];
  EllipseUnitTangent(from, iSense, t);
  double step = std::clamp(0.25 * iSteps.maxStep, iSteps.minStep, iSteps.maxStep);
  for (long count = 0; count < kEllipseMaxPoints; ++count)
  {
    EllipseSample to;
    double tNew[4];
    double groupStep = HUGE_VAL;
    double turn = 0.0;
    for (;;)
    {
      bool accepted = EllipseOnHyperPlane(iPair, iEllipse, from, t, iSense, step, to);
      if (accepted)
      {
        double predicted = 0.0;
        for (int j = 0; j < 4; ++j)
          predicted += (to.x[j] - from.x[j] - step * t[j]) * (to.x[j] - from.x[j] - step * t[j]);
        EllipseUnitTangent(to, iSense, tNew);
        turn = std::acos(std::clamp(EllipseDot(t, tNew), -1.0, 1.0));
        accepted = std::sqrt(predicted) <= kEllipseCorrectorRadius * step && turn <= kEllipseMaxTurn &&
                   (step <= iSteps.minStep || step * turn / 8.0 <= 2.0 * iSteps.deflection) &&
                   (step <= iSteps.minStep || KORTrackGroupsAccept(iBox, iSteps.maxStep, iSteps.deflection, from.x,
                                                                   to.x, t, tNew, step, groupStep));
      }
      if (accepted)
        break;
      if (step <= iSteps.minStep)
        return KOREllipseTrackEnd::Failed;
      step = std::max(iSteps.minStep, 0.5 * step);
    }
    // Past the singular point the marching stops there, on the branch it arrived by.
    if (iSense * (to.theta - iStop) >= 0.0)
    {
      EllipseSample singular;
      EvalEllipseAt(iPair, iEllipse, iStop, from.x[2], singular);
      EllipseUnitTangent(singular, iSense, tNew);
      if (!EqualEllipsePoints(singular.x, from.x))
        ioTrack.AddPointWithVector(singular.x, tNew);
      return KOREllipseTrackEnd::Singular;
    }
    if (!iBox.ContainsPoint(to.x, EllipsePointTolerance(to.x)))
    {
      EllipseSample exit;
      if (!EllipseFaceExit(iPair, iEllipse, iBox, from, to, exit))
        return KOREllipseTrackEnd::Failed;
      EllipseUnitTangent(exit, iSense, tNew);
      if (!EqualEllipsePoints(exit.x, from.x))
        ioTrack.AddPointWithVector(exit.x, tNew);
      return KOREllipseTrackEnd::Face;
    }
    ioTrack.AddPointWithVector(to.x, tNew);
    from = to;
    std::copy(tNew, tNew + 4, t);
    const double curvature = turn / step;
    const double ideal = curvature > 0.0 ? 0.9 * std::sqrt(8.0 * iSteps.deflection / curvature) : iSteps.maxStep;
    step = std::clamp(std::min({ideal, 2.0 * step, groupStep}), iSteps.minStep, iSteps.maxStep);
  }
  return KOREllipseTrackEnd::Failed;
}

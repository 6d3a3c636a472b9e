#include "QuadricPairs/KOREllipseTrack.h"

#include "KORCrossingCylinderPair.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "QuadricPairs/KORTrackGroups.h"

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
// The marching's corrector surely lands on its own ellipse where no point of the other one comes within four times
// the own point's distance of the predicted point, and a tenth of a step beyond; near the singular points the other
// ellipse is sampled at 25 points over the stretch that could come that near.
constexpr double kOtherEllipseFarther = 4.0;
constexpr double kOtherEllipseGap = 0.1;
constexpr int kOtherEllipseSamples = 25;
// How far the marching's points may lie from the exact ones for a decision to stand.
constexpr double kEqualityReach = 1e-8;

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
    if (!std::isfinite(theta))
      return false;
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

// How far the marching's corrector moves from the predicted point to iTo.
double DistanceToPredicted(const EllipseSample& iFrom, const double* iTangent, double iStep, const EllipseSample& iTo)
{
  double square = 0.0;
  for (int j = 0; j < 4; ++j)
    square += (iTo.x[j] - iFrom.x[j] - iStep * iTangent[j]) * (iTo.x[j] - iFrom.x[j] - iStep * iTangent[j]);
  return std::sqrt(square);
}

// Whether the other ellipse, which crosses this one at the singular points, stays farther than iReach from the
// predicted point iPredicted. Only its points whose first parameter lies that near can come nearer; the ellipse's
// speed bound tells from its point in the middle of them whether they can, else from samples over them.
bool OtherEllipseBeyond(const KORCrossingCylinderPair& iPair, int iEllipse, const double* iPredicted, double iRate,
                        double iReach)
{
  if (!(iRate > 0.0) || !std::isfinite(iReach))
    return false;
  const int other = 1 - iEllipse;
  const double middle = iPair.ThetaOf(iPredicted[0]);
  const double half = iReach / iRate;
  const double speed = iPair.SpeedBound(other);
  const auto distance = [&](double iTheta)
  {
    EllipseSample sample;
    EvalEllipseAt(iPair, other, iTheta, iPredicted[2], sample);
    double square = 0.0;
    for (int j = 0; j < 4; ++j)
      square += (sample.x[j] - iPredicted[j]) * (sample.x[j] - iPredicted[j]);
    return std::sqrt(square);
  };
  if (distance(middle) - speed * half > iReach)
    return true;
  double nearest = HUGE_VAL;
  for (int k = 0; k < kOtherEllipseSamples; ++k)
    nearest = std::min(nearest, distance(middle - half + (2.0 * half * k) / (kOtherEllipseSamples - 1)));
  return nearest - speed * half / (kOtherEllipseSamples - 1) > iReach;
}

// Whether the marching's corrector, Newton from the predicted point on the hyperplane, surely decides the step as the
// exact point iTo does. A step taken needs Newton to land on this ellipse: the other one stays four times the own
// point's distance away, and a tenth of a step beyond. A step refused stays refused unless Newton lands on the other
// ellipse within the corrector's reach.
bool CorrectorDecidesAlike(const KORCrossingCylinderPair& iPair, int iEllipse, const EllipseSample& iFrom,
                           const double* iTangent, double iStep, const EllipseSample& iTo, bool iTaken)
{
  double predicted[4];
  for (int j = 0; j < 4; ++j)
    predicted[j] = iFrom.x[j] + iStep * iTangent[j];
  const double reach =
      iTaken ? kOtherEllipseFarther * DistanceToPredicted(iFrom, iTangent, iStep, iTo) + kOtherEllipseGap * iStep
             : kEllipseCorrectorRadius * iStep * (1.0 + kOtherEllipseGap);
  return OtherEllipseBeyond(iPair, iEllipse, predicted, iTo.derivative[0], reach);
}

// Whether x lies within the marching's rounding of the box's tolerance band about a face.
bool NearAFace(const KORMathIntervalND& iBox, const double* iX, double iTolerance)
{
  for (long j = 0; j < 4; ++j)
    if (KORTrackDecisionUnsure(iX[j], iBox.GetMin(j) - iTolerance) ||
        KORTrackDecisionUnsure(iX[j], iBox.GetMax(j) + iTolerance))
      return true;
  return false;
}

// The system's equality of two points, and whether the marching's points, within 1e-8 of these, surely get the same
// answer: the answer holds with the first point moved that far towards and away from the second.
bool SureEqualPoints(const KORMathImplicitSystem& iSystem, const double* iX, const double* iY, bool& oEqual)
{
  oEqual = iSystem.EqualPoints(iX, iY);
  const double length = std::sqrt((iX[0] - iY[0]) * (iX[0] - iY[0]) + (iX[1] - iY[1]) * (iX[1] - iY[1]) +
                                  (iX[2] - iY[2]) * (iX[2] - iY[2]) + (iX[3] - iY[3]) * (iX[3] - iY[3]));
  if (!(length > 0.0))
    return oEqual;
  for (const double sign : {-1.0, 1.0})
  {
    double moved[4];
    for (int j = 0; j < 4; ++j)
      moved[j] = iX[j] + sign * kEqualityReach * (iX[j] - iY[j]) / length;
    if (iSystem.EqualPoints(moved, iY) != oEqual)
      return false;
  }
  return true;
}
} // namespace

KOREllipseTrackEnd KORPlaceEllipseTrack(const KORCrossingCylinderPair& iPair, const KORMathImplicitSystem& iSystem,
                                        int iEllipse, double iTheta, double iSense, double iStop,
                                        const double iStart[4], const KORMathIntervalND& iBox,
                                        const KOREllipseTrackSteps& iSteps, KORMathSetOfPointsNDWithVectors& ioTrack)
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
      // A step the marching would take or refuse otherwise than its exact image: the placement is not sure.
      if (step != iSteps.minStep && KORTrackDecisionUnsure(step, iSteps.minStep))
        return KOREllipseTrackEnd::Unsure;
      // The exact point not found, the marching's corrector may still find one.
      if (!EllipseOnHyperPlane(iPair, iEllipse, from, t, iSense, step, to))
        return KOREllipseTrackEnd::Unsure;
      const double corrector = DistanceToPredicted(from, t, step, to);
      EllipseUnitTangent(to, iSense, tNew);
      turn = std::acos(std::clamp(EllipseDot(t, tNew), -1.0, 1.0));
      const bool free = step <= iSteps.minStep;
      bool unsure = KORTrackDecisionUnsure(corrector, kEllipseCorrectorRadius * step) ||
                    KORTrackDecisionUnsure(turn, kEllipseMaxTurn) ||
                    (!free && KORTrackDecisionUnsure(step * turn / 8.0, 2.0 * iSteps.deflection));
      const bool accepted = corrector <= kEllipseCorrectorRadius * step && turn <= kEllipseMaxTurn &&
                            (free || step * turn / 8.0 <= 2.0 * iSteps.deflection) &&
                            (free || KORTrackGroupsAccept(iBox, iSteps.maxStep, iSteps.deflection, from.x, to.x, t,
                                                          tNew, step, groupStep, &unsure));
      if (unsure || !CorrectorDecidesAlike(iPair, iEllipse, from, t, step, to, accepted))
        return KOREllipseTrackEnd::Unsure;
      if (accepted)
        break;
      if (step <= iSteps.minStep)
        return KOREllipseTrackEnd::Failed;
      step = std::max(iSteps.minStep, 0.5 * step);
    }
    // Past the singular point the marching stops there, on the branch it arrived by.
    if (KORTrackDecisionUnsure(to.theta, iStop))
      return KOREllipseTrackEnd::Unsure;
    if (iSense * (to.theta - iStop) >= 0.0)
    {
      EllipseSample singular;
      EvalEllipseAt(iPair, iEllipse, iStop, from.x[2], singular);
      EllipseUnitTangent(singular, iSense, tNew);
      ioTrack.AddPointWithVector(singular.x, tNew);
      return KOREllipseTrackEnd::Singular;
    }
    const double tolerance = EllipsePointTolerance(to.x);
    if (NearAFace(iBox, to.x, tolerance))
      return KOREllipseTrackEnd::Unsure;
    if (!iBox.ContainsPoint(to.x, tolerance))
    {
      EllipseSample exit;
      if (!EllipseFaceExit(iPair, iEllipse, iBox, from, to, exit))
        return KOREllipseTrackEnd::Failed;
      EllipseUnitTangent(exit, iSense, tNew);
      bool same = false;
      if (!SureEqualPoints(iSystem, exit.x, from.x, same))
        return KOREllipseTrackEnd::Unsure;
      if (!same)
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

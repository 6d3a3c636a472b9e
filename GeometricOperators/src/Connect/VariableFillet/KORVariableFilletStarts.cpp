#include "KORVariableFillet.h"

#include "Connect/Starts/KORConnectEdgeStart.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Marching/KORConnectSeams.h"
#include "Frame/KORTemporaryObject.h"
#include "KORConnectStartHomotopy.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORVariableFilletEquation.h"
#include "KORVariableFilletInitAtSpine.h"
#include "KORVariableFilletInitOnPCurve.h"
#include "KORVariableFilletTool.h"
#include "ReflectLines/KORLockScope.h"
#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Distances/KORDistanceMinPtSurImp.h"

#include <cmath>

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORVariableFillet::FindStartPoints()
{
  if (_givenStarts && _givenStarts->GetNumberOfPoints() > 0 && _givenStarts->GetDimension() == 5)
  {
    // Every given point is a start, whatever its tangent.
    auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(5);
    for (long k = 0; k < _givenStarts->GetNumberOfPoints(); ++k)
    {
      double tangent[5] = {};
      _equation->EvalTangent(_givenStarts->GetPoint(k), tangent);
      starts->AddPointWithVector(_givenStarts->GetPoint(k), tangent);
    }
    return starts;
  }
  KORMathSetOfPointsND candidates(5);
  if (_commonCurve && _commonParam && StartsFromHomotopy(candidates))
    return ChooseStart(candidates);
  SweepBorders(candidates);
  if (candidates.GetNumberOfPoints() == 0)
    StartsAtSpineEnds(candidates);
  return ChooseStart(candidates);
}

bool KORVariableFillet::StartsFromHomotopy(KORMathSetOfPointsND& oCandidates)
{
  KORPCurve* pcurves[2] = {};
  KORCrvParam params[2];
  double direction[5] = {};
  if (!KORConnectEdgeStart(_commonCurve, *_commonParam, _surfaces, _sides, _resolution, pcurves, params, direction))
    return false;
  KORConnectStartHomotopy homotopy(_factory, pcurves[0], params[0], _orientations[0], _limits[0], pcurves[1],
                                   params[1], _orientations[1], _limits[1], _tool, ADVANCED, direction);
  if (_spineStart && _spineEnd)
    homotopy.SetSpineLimits(_spineStart, _spineEnd);
  homotopy.Run();
  if (homotopy.GetDiagnostic() != 1)
    return false;
  double start[5];
  homotopy.GetStartPoint(start);
  oCandidates.AddPoint(start);
  return true;
}

void KORVariableFillet::AddCandidate(const double* iPoint, KORMathSetOfPointsND& ioCandidates) const
{
  double tangent[5];
  if (_equation->EvalTangent(iPoint, tangent) != 3)
    ioCandidates.AddPoint(iPoint);
}

void KORVariableFillet::SweepBorders(KORMathSetOfPointsND& ioCandidates)
{
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  static constexpr double kCorners[4][4] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 0}, {1, 0, 0, 0}};
  KORPLine* line = implicitFactory->CreatePLine(KORSurParam(0, 0, _limits[1]), KORSurParam(0, 1, _limits[1]),
                                                _surfaces[1]);
  const KORTemporaryObject lineGuard{implicitFactory, line};
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  KORVariableFilletInitOnPCurve finder(_surfaces[0], _limits[0], &_orientations[0], line, lineLimits,
                                       &_orientations[1], _tool, _spineStart, _spineEnd);
  for (int k = 0; k < 8 && ioCandidates.GetNumberOfPoints() == 0; ++k)
  {
    // Lines 0 to 3 run round support 2, 4 to 7 round support 1.
    const int carrier = k < 4 ? 1 : 0;
    const double* corner = kCorners[k % 4];
    if (k >= 1)
    {
      line->Set(KORSurParam(corner[0], corner[1], _limits[carrier]), KORSurParam(corner[2], corner[3], _limits[carrier]),
                _surfaces[carrier]);
      line->GetLimits(lineLimits);
      if (k == 4)
        finder.SetSupports(_surfaces[1], _limits[1], &_orientations[1], line, lineLimits, &_orientations[0]);
      else
        finder.SetCurve(line, lineLimits, &_orientations[carrier]);
    }
    finder.Run();
    finder.Beginning();
    while (finder.Next())
    {
      double found[4];
      finder.GetInitPoint(found);
      double point[5];
      KORSurSurPointFromLineStart(*line, found, carrier, point);
      point[4] = found[3];
      AddCandidate(point, ioCandidates);
    }
  }
}

void KORVariableFillet::StartsAtSpineEnds(KORMathSetOfPointsND& ioCandidates)
{
  const KORCurve* spine = _tool->GetSpine();
  for (int end = 0; end < 2 && ioCandidates.GetNumberOfPoints() == 0; ++end)
  {
    const KORCrvParam* given = end == 0 ? _spineStart : _spineEnd;
    KORCrvParam limit;
    if (end == 0)
      spine->GetStartLimit(limit);
    else
      spine->GetEndLimit(limit);
    const double t0 = given ? given->GetParam() : limit.GetParam();
    KORVariableFilletInitAtSpine finder(_surfaces[0], _limits[0], _surfaces[1], _limits[1], &_orientations[0],
                                        &_orientations[1], &t0, _tool);
    finder.Run();
    finder.Beginning();
    while (finder.Next())
    {
      double point[5];
      finder.GetInitPoint(point);
      point[4] = t0;
      AddCandidate(point, ioCandidates);
    }
  }
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors>
KORVariableFillet::ChooseStart(const KORMathSetOfPointsND& iCandidates) const
{
  auto start = std::make_unique<KORMathSetOfPointsNDWithVectors>(5);
  long best = -1;
  double bestGap = 0.0;
  for (long k = 0; k < iCandidates.GetNumberOfPoints(); ++k)
  {
    const double* x = iCandidates.GetPoint(k);
    const KORMathPoint p1 = KORPointAt(*_surfaces[0], KORSurParamAt(*_surfaces[0], x[0], x[1]));
    const KORMathPoint p2 = KORPointAt(*_surfaces[1], KORSurParamAt(*_surfaces[1], x[2], x[3]));
    KORCrvParam t;
    _tool->GetSpine()->CreateParam(x[4], t);
    const KORMathPoint c = KORPointAt(*_tool->GetSpine(), t);
    const KORMathVector gap = 0.5 * (KORMathVector(p1.GetX(), p1.GetY(), p1.GetZ()) +
                                     KORMathVector(p2.GetX(), p2.GetY(), p2.GetZ())) -
                              KORMathVector(c.GetX(), c.GetY(), c.GetZ());
    if (best < 0 || gap.SquareNorm() < bestGap)
    {
      best = k;
      bestGap = gap.SquareNorm();
    }
  }
  if (best >= 0)
  {
    double point[5];
    iCandidates.GetPoint(best, point);
    double tangent[5] = {};
    _equation->EvalTangent(point, tangent);
    OpenStartAcrossSeams(point, tangent);
    start->AddPointWithVector(point, tangent);
  }
  return start;
}

namespace
{
// The spine parameter of the foot of a point on the spine.
double VariableFilletSpineFoot(KORGeoFactory* iFactory, KORCurve* iSpine, const KORMathPoint& iPoint)
{
  KORDistanceMinPtCrvMk2 foot(iFactory, iPoint, iSpine);
  foot.Run();
  return foot.GetCrvParam().GetParam();
}
} // namespace

bool KORVariableFillet::FindStartOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam)
{
  if (!iPCurve)
    return false;
  const int carrier = iPCurve->GetSurface() == _surfaces[1] ? 1 : 0;
  const int other = 1 - carrier;
  const KORLockScope<KORPCurve> lock(iPCurve);
  KORVariableFilletInitOnPCurve finder(_surfaces[other], _limits[other], &_orientations[other], iPCurve, iLimits,
                                       &_orientations[carrier], _tool, nullptr, nullptr);
  // The other support's (u, v) from the foot of the p-curve's point, t from its foot on the spine.
  const KORMathPoint onCurve = KORPointAt(*iPCurve, ioParam);
  KORDistanceMinPtSurImp foot(_factory, onCurve, _surfaces[other]);
  foot.SetSearchOnBoundary(0);
  foot.SetLimits(_limits[other]);
  foot.Run();
  const KORSurParam start = foot.IsASolution() ? foot.GetSurParam() : KORSurParam(0.5, 0.5, _limits[other]);
  double x[4] = {start.GetParamU(), start.GetParamV(), ioParam.GetParam(), VariableFilletSpineFoot(_factory, _tool->GetSpine(), onCurve)};
  if (!finder.Reconverge(x))
    return false;
  iPCurve->CreateParam(x[2], ioParam);
  return true;
}

KORBoolean KORVariableFillet::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                 KORCrvParam& ioParam)
{
  return FindStartOnPCurve(iPCurve, iLimits, ioParam) ? 1 : 0;
}

namespace
{
// Where iX sits on a side of the domain, the march along iSense iTangent must go in.
bool VariableFilletGoesIn(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent, double iSense)
{
  for (long j = 0; j < 5; ++j)
  {
    const double tolerance = KORSqrtEpsg * (1.0 + std::abs(iDomain.GetMin(j)) + std::abs(iDomain.GetMax(j)));
    const double along = iSense * iTangent[j];
    if ((std::abs(iX[j] - iDomain.GetMax(j)) <= tolerance && along > 0.0) ||
        (std::abs(iX[j] - iDomain.GetMin(j)) <= tolerance && along < 0.0))
      return false;
  }
  return true;
}
} // namespace

void KORVariableFillet::OpenStartAcrossSeams(double* ioX, const double* iTangent) const
{
  if (VariableFilletGoesIn(_domain, ioX, iTangent, 1.0) || VariableFilletGoesIn(_domain, ioX, iTangent, -1.0))
    return;
  // A start on a seam at a side of the domain stands as well at the other side: the one the march
  // can leave in one sense at least.
  const std::vector<KORConnectSeam> seams = Seams();
  for (double sense : {1.0, -1.0})
  {
    double across[5] = {ioX[0], ioX[1], ioX[2], ioX[3], ioX[4]};
    for (const KORConnectSeam& seam : seams)
    {
      const long j = seam.axis;
      const double low = _domain.GetMin(j);
      const double high = _domain.GetMax(j);
      const double tolerance = KORSqrtEpsg * (1.0 + std::abs(low) + std::abs(high));
      const double along = sense * iTangent[j];
      if (std::abs(across[j] - high) <= tolerance && along > 0.0 && across[j] - seam.period >= low - tolerance)
        across[j] -= seam.period;
      else if (std::abs(across[j] - low) <= tolerance && along < 0.0 && across[j] + seam.period <= high + tolerance)
        across[j] += seam.period;
    }
    if (VariableFilletGoesIn(_domain, across, iTangent, sense))
    {
      for (int j = 0; j < 5; ++j)
        ioX[j] = across[j];
      return;
    }
  }
}

#include "KORIntersectionCrvCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORGeoFactory.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORMathInterval2D.h"
#include "KORMathMinimizeXY.h"
#include "KORMathSquareDistXYs.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORTryConfusionCrvCrv.h"

#include <algorithm>

namespace
{
// Whether two parameters of a curve denote places at least iTolerance apart.
bool ApartOn(const KORCurve* iCurve, const KORCrvParam& iA, const KORCrvParam& iB, double iTolerance)
{
  return !(KORPointAt(iCurve, iA).SquareDistanceTo(KORPointAt(iCurve, iB)) < iTolerance * iTolerance);
}

// The parameter of a new point of the p-curve intersection, the point going again.
void ReadPoint(KORGeoFactory* iFactory, KORPointOnCurve* iPoint, KORCrvParam& oParam)
{
  if (!iPoint)
    return;
  iPoint->GetParam(oParam);
  iFactory->Remove(iPoint, KORITOVContainer::KORRemoveObjectOnly);
}
} // namespace

// --- Ends ----------------------------------------------------------------------------------------

bool KORIntersectionCrvCrvMk2::TestExtremitiesAndConfusions()
{
  auto test = std::make_unique<KORTryConfusionCrvCrv>(GetFactory(), _curve[0], _limits[0], _curve[1], _limits[1],
                                                      _tolerance);
  const long count = test->FindInclusionPoints();
  if (!count)
    return true;
  KORCrvParam params1[4];
  KORCrvParam partners[4][2];
  long partnerCounts[4];
  for (long i = 0; i < count; ++i)
    partnerCounts[i] = test->GetInclusionPoint(i, params1[i], partners[i]);
  if (count == 1)
  {
    AppendPoint(params1[0].GetParam(), partners[0][0].GetParam());
    if (partnerCounts[0] > 1 && ApartOn(_curve[1], partners[0][0], partners[0][1], _tolerance))
      AppendPoint(params1[0].GetParam(), partners[0][1].GetParam());
    return true;
  }
  test->Run();
  if (test->GetConfusion())
  {
    _nbCurves = test->GetNumberOfConfusions();
    _tests.push_back(std::move(test));
    return false;
  }
  if (count == 2)
  {
    AppendPoint(params1[0].GetParam(), partners[0][0].GetParam());
    if (ApartOn(_curve[0], params1[0], params1[1], _tolerance) &&
        ApartOn(_curve[1], partners[0][0], partners[1][0], _tolerance))
      AppendPoint(params1[1].GetParam(), partners[1][0].GetParam());
  }
  return true;
}

// --- Confusions between solutions ----------------------------------------------------------------

bool KORIntersectionCrvCrvMk2::IsConfusedBetween(long iFrom, long iTo,
                                                 std::unique_ptr<KORTryConfusionCrvCrv>& oTest) const
{
  const KORCrvParam ends1[2] = {ParamAt(0, _params[0][iFrom]), ParamAt(0, _params[0][iTo])};
  const KORCrvParam ends2[2] = {ParamAt(1, _params[1][iFrom]), ParamAt(1, _params[1][iTo])};
  oTest = std::make_unique<KORTryConfusionCrvCrv>(GetFactory(), _curve[0],
                                                  KORCrvLimits(ends1[0], ends1[1], KORVerifyOrder), _curve[1],
                                                  KORCrvLimits(ends2[0], ends2[1], KORVerifyOrder), _tolerance);
  const KORCrvParam partners[2][2] = {{ends2[0], ends2[0]}, {ends2[1], ends2[1]}};
  const long counts[2] = {1, 1};
  oTest->SetParamIncl(ends1, partners, counts, 2);
  oTest->Run();
  return oTest->GetConfusion();
}

void KORIntersectionCrvCrvMk2::SearchConfusionsBetweenSolutions()
{
  std::vector<std::unique_ptr<KORTryConfusionCrvCrv>> runTests;
  long runFirst = -1;
  long runLast = -1;
  long i = 1;
  while (i < _nbPoints || runFirst >= 0)
  {
    if (i < _nbPoints)
    {
      std::unique_ptr<KORTryConfusionCrvCrv> test;
      if (IsConfusedBetween(i - 1, i, test))
      {
        if (runFirst < 0)
          runFirst = i - 1;
        runLast = i++;
        runTests.push_back(std::move(test));
        continue;
      }
    }
    if (runFirst < 0)
    {
      ++i;
      continue;
    }
    // A run of confused pairs is one curve result spanning it; the pairs' own tests stand when the
    // whole run is not found confused at once.
    std::unique_ptr<KORTryConfusionCrvCrv> spanning;
    if (runTests.size() > 1 && IsConfusedBetween(runFirst, runLast, spanning))
    {
      runTests.clear();
      runTests.push_back(std::move(spanning));
    }
    for (auto& test : runTests)
    {
      _nbCurves += test->GetNumberOfConfusions();
      _tests.push_back(std::move(test));
    }
    runTests.clear();
    RemovePoints(runFirst, runLast);
    i = runFirst + 1;
    runFirst = -1;
  }
}

// --- Reconvergence -------------------------------------------------------------------------------

void KORIntersectionCrvCrvMk2::RunReconvergence()
{
  for (auto& best : _best)
    best.assign(static_cast<std::size_t>(_nbCurves), 0.0);
  const KOREquationUse<KORCurve> use1(_curve[0]);
  const KOREquationUse<KORCurve> use2(_curve[1]);
  const KORMathFunctionX* global[2][3];
  for (int side = 0; side < 2; ++side)
    _curve[side]->GetGlobalEquation(global[side][0], global[side][1], global[side][2]);
  const KORMathSquareDistXYs distance(3, global[0], global[1]);
  KORMathMinimizeXY minimiser(&distance);
  BeginningCurve();
  while (NextCurve())
  {
    KORCrvParam s[2];
    KORCrvParam e[2];
    GetFirstConfusionParam(s[0], s[1]);
    GetSecondConfusionParam(e[0], e[1]);
    const double gapStart = KORPointAt(_curve[0], s[0]).DistanceTo(KORPointAt(_curve[1], s[1]));
    const double gapEnd = KORPointAt(_curve[0], e[0]).DistanceTo(KORPointAt(_curve[1], e[1]));
    double best[2] = {s[0].GetParam(), s[1].GetParam()};
    double bestGap = gapStart;
    if (gapEnd < gapStart)
    {
      best[0] = e[0].GetParam();
      best[1] = e[1].GetParam();
      bestGap = gapEnd;
    }
    double xy[2] = {(s[0].GetParam() + e[0].GetParam()) / 2.0, (s[1].GetParam() + e[1].GetParam()) / 2.0};
    const KORMathInterval2D bounds(std::min(s[0].GetParam(), e[0].GetParam()), std::max(s[0].GetParam(), e[0].GetParam()),
                                   std::min(s[1].GetParam(), e[1].GetParam()), std::max(s[1].GetParam(), e[1].GetParam()));
    if (minimiser.MinimizeNewton(xy, bounds))
    {
      const double gap = KORPointAt(_curve[0], ParamAt(0, xy[0])).DistanceTo(KORPointAt(_curve[1], ParamAt(1, xy[1])));
      if (gap < bestGap)
      {
        best[0] = xy[0];
        best[1] = xy[1];
      }
    }
    _best[0][static_cast<std::size_t>(_currentCurve)] = best[0];
    _best[1][static_cast<std::size_t>(_currentCurve)] = best[1];
  }
}

// --- Readers of the current curve result ---------------------------------------------------------

void KORIntersectionCrvCrvMk2::ReadConfusionEnd(bool iStart, KORCrvParam& oParam1, KORCrvParam& oParam2,
                                                const char* iAccessor)
{
  CheckCurve(iAccessor);
  if (KORTryConfusionCrvCrv* test = CurrentTest())
  {
    if (iStart)
      test->GetFirstConfusionParam(oParam1, oParam2);
    else
      test->GetSecondConfusionParam(oParam1, oParam2);
    return;
  }
  if (!_pcurveIntersection)
    return;
  KORCrvParam* params[2] = {&oParam1, &oParam2};
  for (int side = 0; side < 2; ++side)
    ReadPoint(GetFactory(),
              iStart ? _pcurveIntersection->GetConfusionStartPoint(PCurveOf(side))
                     : _pcurveIntersection->GetConfusionEndPoint(PCurveOf(side)),
              *params[side]);
}

void KORIntersectionCrvCrvMk2::GetFirstConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2)
{
  ReadConfusionEnd(true, oParam1, oParam2, "GetFirstConfusionParam");
}

void KORIntersectionCrvCrvMk2::GetSecondConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2)
{
  ReadConfusionEnd(false, oParam1, oParam2, "GetSecondConfusionParam");
}

void KORIntersectionCrvCrvMk2::GetBestConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2)
{
  CheckCurve("GetBestConfusionParam");
  const auto index = static_cast<std::size_t>(_currentCurve);
  if (index < _best[0].size())
  {
    oParam1 = ParamAt(0, _best[0][index]);
    oParam2 = ParamAt(1, _best[1][index]);
    return;
  }
  KORCrvParam s[2];
  KORCrvParam e[2];
  GetFirstConfusionParam(s[0], s[1]);
  GetSecondConfusionParam(e[0], e[1]);
  oParam1 = ParamAt(0, (s[0].GetParam() + e[0].GetParam()) / 2.0);
  oParam2 = ParamAt(1, (s[1].GetParam() + e[1].GetParam()) / 2.0);
}

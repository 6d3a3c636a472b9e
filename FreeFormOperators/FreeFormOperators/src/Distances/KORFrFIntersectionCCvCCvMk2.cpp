#include "KORFrFIntersectionCCvCCvMk2.h"

#include "KORCreateIntersection.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvCrv.h"

#include <algorithm>
#include <utility>

namespace
{
using KORFrFHit = std::pair<KORFrFCCvParam, KORFrFCCvParam>;

// The position of a parameter along its chain, for sorting: curve index, then the parameter as the
// chain runs.
std::pair<long, double> FrFPlaceAlong(const KORFrFCompositeCurve* iCcv, const KORFrFCCvParam& iParam)
{
  const long i = iParam.GetCrvIndex();
  const double sign = iCcv->GetOneCrvOrientation(i) < 0 ? -1.0 : 1.0;
  return {i, sign * iParam.GetCrvParam().GetParam()};
}
} // namespace

KORFrFIntersectionCCvCCvMk2::KORFrFIntersectionCCvCCvMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst,
                                                         KORFrFCompositeCurve* iSecond)
  : _factory(iFactory), _first(iFirst), _second(iSecond), _n(iFirst->GetNumberOfCurves()),
    _m(iSecond->GetNumberOfCurves()), _tolerance(iFactory->GetResolution(KORResolutionC0))
{
  _pairs.reserve(_n * _m);
  for (long i = 0; i < _n; ++i)
    _limits[0].push_back(_first->GetOneCrvLimits(i));
  for (long j = 0; j < _m; ++j)
    _limits[1].push_back(_second->GetOneCrvLimits(j));
  try
  {
    for (long i = 0; i < _n; ++i)
    {
      for (long j = 0; j < _m; ++j)
      {
        _pairs.push_back(CreateIntersection(_factory, _first->GetOneCurve(i), _second->GetOneCurve(j), ADVANCED));
        _pairs.back()->SetTolerance(_tolerance);
        _pairs.back()->UseLimits(&_limits[0][i], &_limits[1][j]);
      }
    }
  }
  catch (...)
  {
    for (KORIntersectionCrvCrv*& op : _pairs)
      Remove(op);
    throw;
  }
}

KORFrFIntersectionCCvCCvMk2::~KORFrFIntersectionCCvCCvMk2()
{
  for (KORIntersectionCrvCrv*& op : _pairs)
    Remove(op);
  FreeResults();
}

void KORFrFIntersectionCCvCCvMk2::FreeResults()
{
  for (int k = 0; k < 2; ++k)
  {
    if (_owned[k])
      delete[] _params[k];
    _params[k] = nullptr;
    _owned[k] = 0;
  }
}

void KORFrFIntersectionCCvCCvMk2::SetTolerance(double iTolerance)
{
  _tolerance = iTolerance;
  for (KORIntersectionCrvCrv* op : _pairs)
    op->SetTolerance(iTolerance);
}

void KORFrFIntersectionCCvCCvMk2::Run()
{
  FreeResults();
  _count = 0;
  std::vector<KORFrFHit> hits;
  for (long i = 0; i < _n; ++i)
  {
    for (long j = 0; j < _m; ++j)
    {
      KORIntersectionCrvCrv* op = _pairs[i * _m + j];
      op->Run();
      if (op->GetNumberOfPoints() == 0)
        continue;
      const KORCurve* curve1 = _first->GetOneCurve(i);
      const KORCurve* curve2 = _second->GetOneCurve(j);
      for (op->BeginningPoint(); op->NextPoint();)
      {
        KORCrvParam t1, t2;
        op->GetCurveParam(curve1, t1);
        op->GetCurveParam(curve2, t2);
        hits.emplace_back(KORFrFCCvParam(i, t1, 0.0), KORFrFCCvParam(j, t2, 0.0));
      }
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [this](const KORFrFHit& iA, const KORFrFHit& iB) {
    return FrFPlaceAlong(_first, iA.first) < FrFPlaceAlong(_first, iB.first);
  });
  // A crossing at a joint is found by both curves meeting there: keep it once.
  std::vector<KORFrFHit> kept;
  for (const KORFrFHit& hit : hits)
  {
    const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const KORFrFHit& iKept) {
      return _first->IsEqualWithTolerance(iKept.first, hit.first, _tolerance) &&
             _second->IsEqualWithTolerance(iKept.second, hit.second, _tolerance);
    });
    if (!repeated)
      kept.push_back(hit);
  }
  _count = static_cast<long>(kept.size());
  if (_count == 0)
    return;
  _params[0] = new KORFrFCCvParam[_count];
  _params[1] = new KORFrFCCvParam[_count];
  _owned[0] = _owned[1] = 1;
  for (long k = 0; k < _count; ++k)
  {
    _params[0][k] = kept[k].first;
    _params[1][k] = kept[k].second;
  }
}

void KORFrFIntersectionCCvCCvMk2::GetCCvParams(KORFrFCCvParam*& oParams, long iWhich)
{
  const int k = iWhich == 1 ? 1 : 0;
  oParams = _params[k];
  _owned[k] = 0;
}

void KORFrFIntersectionCCvCCvMk2::GetCCvLimits(KORFrFCCvLimits*& oLimits, long)
{
  oLimits = nullptr;
}

KORFrFIntersectionCCvCCv* CreateFrFIntersectionCCvCCv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst,
                                                      KORFrFCompositeCurve* iSecond, KORSkillValue iSkill)
{
  // Checked before anything is made; the last missing argument is the one named.
  if (!iFirst || !iSecond)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFIntersectionCCvCCv", "KORFrFCompositeCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFIntersectionCCvCCv", "KORGeoFactory");
  return KORFrFRunAtCreation(new KORFrFIntersectionCCvCCvMk2(iFactory, iFirst, iSecond), iSkill);
}

void Remove(KORFrFIntersectionCCvCCv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

#include "KORIntersectionPCrvPCrv.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORPCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace
{
using KORPartner = std::optional<KORCrvParam>;

// A pair (parameter on p-curve 1, parameter on p-curve 2) met at an extremity.
struct KORExtremityPair
{
  KORCrvParam w1;
  KORCrvParam w2;
};

double SquaredSpeedAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORMathVector derivative;
  iPCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  return derivative.SquareNorm();
}
} // namespace

bool KORIntersectionPCrvPCrv::AreConfused(const KORCrvParam& iA1, const KORCrvParam& iB1, const KORCrvParam& iA2,
                                          const KORCrvParam& iB2, KORMathSetOfPointsND* ioMapping) const
{
  KORConfusionCrvCrvMk2 confusion(_factory, _pcurve[0], _pcurve[1], _curveTolerance, iA1, iB1, iA2, iB2);
  confusion.FillParamMapping(ioMapping);
  confusion.Run();
  return confusion.GetConfusion() != 0;
}

long KORIntersectionPCrvPCrv::ExtremityAndConfusion()
{
  const double t2 = _extremityTolerance * _extremityTolerance;
  KORMathPoint points[4];
  for (int k = 0; k < 4; ++k)
    points[k] = KORPointAt(_pcurve[k / 2], _search[k]);
  const auto near = [&](int iA, int iB) { return points[iA].SquareDistanceTo(points[iB]) < t2; };
  // Partners of S1, E1 (on p-curve 2) and of S2, E2 (on p-curve 1).
  std::array<KORPartner, 4> partner;
  if (near(0, 2))
  {
    partner[0] = _search[2], partner[2] = _search[0];
    if (near(0, 3))
      partner[3] = _search[0];
  }
  else if (near(0, 3))
    partner[0] = _search[3], partner[3] = _search[0];
  if (near(1, 3))
  {
    partner[1] = _search[3];
    if (!partner[3])
      partner[3] = _search[1];
    if (near(1, 2))
      partner[2] = _search[1];
  }
  else if (near(1, 2))
    partner[1] = _search[2], partner[2] = _search[1];

  for (int k = 0; k < 4; ++k)
  {
    if (partner[k])
      continue;
    const int other = k < 2 ? 1 : 0;
    const KORCrvLimits limits(_search[2 * other], _search[2 * other + 1], KORVerifyOrder);
    KORInclusionPtCrvMk2 inclusion(_factory, points[k], const_cast<KORPCurve*>(_pcurve[other]), _extremityTolerance,
                                   limits);
    inclusion.Run();
    if (inclusion.GetNumberOfPoints() > 0 && inclusion.NextPoint())
    {
      KORCrvParam found;
      inclusion.GetCrvParam(found);
      partner[k] = found;
    }
  }
  for (int k = 0; k < 4; ++k)
    if (partner[k] && points[k].SquareDistanceTo(KORPointAt(_pcurve[k < 2 ? 1 : 0], *partner[k])) >= t2)
      partner[k].reset();
  const auto pointer = [&](int iK) { return partner[iK] ? &*partner[iK] : nullptr; };
  return ExtremityAndConfusion(pointer(0), pointer(1), pointer(2), pointer(3));
}

long KORIntersectionPCrvPCrv::ExtremityAndConfusion(const KORCrvParam* iS1, const KORCrvParam* iE1,
                                                    const KORCrvParam* iS2, const KORCrvParam* iE2)
{
  KORExtremityPair pairs[4];
  long n = 0;
  if (iS1)
    pairs[n++] = {_search[0], *iS1};
  if (iE1)
    pairs[n++] = {_search[1], *iE1};
  if (iS2)
    pairs[n++] = {*iS2, _search[2]};
  if (iE2)
    pairs[n++] = {*iE2, _search[3]};
  if (n == 0)
    return 0;
  if (n == 1)
  {
    StorePoint(pairs[0].w1, pairs[0].w2, nullptr, 0);
    return 1;
  }
  if (n == 2)
  {
    const bool firstIsLower = pairs[0].w1 <= pairs[1].w1;
    const KORExtremityPair& lower = firstIsLower ? pairs[0] : pairs[1];
    const KORExtremityPair& upper = firstIsLower ? pairs[1] : pairs[0];
    KORCrvParam s = lower.w1, d = lower.w2, u = upper.w1, e = upper.w2;
    if (pairs[0].w1 == pairs[1].w1)
      s = u, d = e = pairs[0].w2;
    double orientation = 0.0;
    if (e - d > KOREpsg)
      orientation = 1.0;
    else if (e - d < -KOREpsg)
      orientation = -1.0;
    else
    {
      const KORMathVector2D t2 = KORTangentUVAt(_pcurve[1], d), t1 = KORTangentUVAt(_pcurve[0], s);
      const double dot = t2.GetX() * t1.GetX() + t2.GetY() * t1.GetY();
      orientation = dot > 0.0 ? 1.0 : (dot < 0.0 ? -1.0 : 0.0);
    }
    const KORExtremityPair& second = pairs[1];
    if (second.w1 == s && (second.w2 - d) * orientation < 0.0)
      d = second.w2;
    else if (second.w1 == u && (second.w2 - e) * orientation > 0.0)
      e = second.w2;
    const double p2 = _pointTolerance * _pointTolerance;
    const auto isWhole = [](const KORCrvParam& iA, const KORCrvParam& iB, const KORCrvParam& iStart,
                            const KORCrvParam& iEnd) {
      return (iA == iStart && iB == iEnd) || (iB == iStart && iA == iEnd);
    };
    if (p2 > (u - s) * (u - s) * SquaredSpeedAt(_pcurve[0], s))
    {
      StorePoint(s, d, nullptr, isWhole(d, e, _search[2], _search[3]) ? 1 : 0);
      return 1;
    }
    if (p2 > (e - d) * (e - d) * SquaredSpeedAt(_pcurve[1], d))
    {
      StorePoint(s, d, nullptr, isWhole(s, u, _search[0], _search[1]) ? 1 : 0);
      return 1;
    }
    auto mapping = std::make_unique<KORMathSetOfPointsND>(2, 10);
    if (AreConfused(s, u, d, e, mapping.get()))
    {
      DestroyResults();
      StoreConfusion(s, u, d, e, mapping.release());
      return -1;
    }
    StorePoint(pairs[0].w1, pairs[0].w2, nullptr, 0);
    StorePoint(pairs[1].w1, pairs[1].w2, nullptr, 0);
    return 1;
  }
  std::sort(pairs, pairs + n, [](const KORExtremityPair& iA, const KORExtremityPair& iB) { return iA.w1 < iB.w1; });
  const double p2 = _pointTolerance * _pointTolerance;
  const auto confusedOnFirst = [&](long iA, long iB) {
    return KORPointAt(_pcurve[0], pairs[iA].w1).SquareDistanceTo(KORPointAt(_pcurve[0], pairs[iB].w1)) < p2;
  };
  // Tries the confusion of pairs iA to iB and stores it when found.
  const auto tryConfusion = [&](long iA, long iB, std::unique_ptr<KORMathSetOfPointsND>& ioMapping) {
    if (!AreConfused(pairs[iA].w1, pairs[iB].w1, pairs[iA].w2, pairs[iB].w2, ioMapping.get()))
      return false;
    StoreConfusion(pairs[iA].w1, pairs[iB].w1, pairs[iA].w2, pairs[iB].w2, ioMapping.release());
    return true;
  };
  long confusions = 0;
  for (long k = 0; k + 1 < n; ++k)
  {
    auto mapping = std::make_unique<KORMathSetOfPointsND>(2, 10);
    bool confused = tryConfusion(k, k + 1, mapping);
    if (!confused && k < n - 2 && confusedOnFirst(k + 1, k + 2))
      confused = tryConfusion(k, k + 2, mapping);
    if (!confused && k > 0 && confusedOnFirst(k - 1, k))
      confused = tryConfusion(k - 1, k + 1, mapping);
    confusions += confused;
  }
  for (long k = 0; k < n; ++k)
    if (!IsInConfusion(pairs[k].w1, pairs[k].w2))
      StorePoint(pairs[k].w1, pairs[k].w2, nullptr, 0);
  return confusions > 0 ? -1 : 1;
}

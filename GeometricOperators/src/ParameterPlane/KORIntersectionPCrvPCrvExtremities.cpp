#include "KORIntersectionPCrvPCrv.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORCrvLimits.h"
#include "KORGetEnv.h"
#include "KORInclusionPtPCrvMk2.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORTOVOutput.h"
#include "KORTryConfusionCrvCrv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace
{
using KORPartner = std::optional<KORCrvParam>;

double SquaredSpeedAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORMathVector derivative;
  iPCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  return derivative.SquareNorm();
}

// The switch of the extra confusion check, read once for the life of the process.
bool IsGeometryChecked()
{
  static const bool checked = [] {
    const char* value = KORGetEnv("CheckGeometry");
    return value && std::strcmp(value, "YES") == 0;
  }();
  return checked;
}
} // namespace

KORIntersectionPCrvPCrv::KORArcConfusion KORIntersectionPCrvPCrv::TestConfusion(
  const KORCrvParam& iA1, const KORCrvParam& iB1, const KORCrvParam& iA2, const KORCrvParam& iB2,
  KORMathSetOfPointsND* ioMapping, double iTolerance) const
{
  KORConfusionCrvCrvMk2 confusion(_factory, _pcurve[0], _pcurve[1], iTolerance, iA1, iB1, iA2, iB2);
  confusion.FillParamMapping(ioMapping);
  confusion.Run();
  return {confusion.GetConfusion() != 0, confusion.GetRawConfusion() != 0};
}

bool KORIntersectionPCrvPCrv::AreConfused(const KORCrvParam& iA1, const KORCrvParam& iB1, const KORCrvParam& iA2,
                                          const KORCrvParam& iB2, KORMathSetOfPointsND* ioMapping) const
{
  return TestConfusion(iA1, iB1, iA2, iB2, ioMapping, _curveTolerance).confused;
}

std::array<KORPartner, 4> KORIntersectionPCrvPCrv::FindPartners(const KORCrvParam (&iEnds)[4]) const
{
  const double t2 = _extremityTolerance * _extremityTolerance;
  KORMathPoint points[4];
  for (int k = 0; k < 4; ++k)
    points[k] = KORPointAt(_pcurve[k / 2], iEnds[k]);
  const auto near = [&](int iA, int iB) { return points[iA].SquareDistanceTo(points[iB]) < t2; };
  // Partners of S1, E1 (on p-curve 2) and of S2, E2 (on p-curve 1).
  std::array<KORPartner, 4> partner;
  if (near(0, 2))
  {
    partner[0] = iEnds[2], partner[2] = iEnds[0];
    if (near(0, 3))
      partner[3] = iEnds[0];
  }
  else if (near(0, 3))
    partner[0] = iEnds[3], partner[3] = iEnds[0];
  if (near(1, 3))
  {
    partner[1] = iEnds[3];
    if (!partner[3])
      partner[3] = iEnds[1];
    if (near(1, 2))
      partner[2] = iEnds[1];
  }
  else if (near(1, 2))
    partner[1] = iEnds[2], partner[2] = iEnds[1];

  KORSurParam uv[4];
  for (int k = 0; k < 4; ++k)
    uv[k] = KORUVAt(_pcurve[k / 2], iEnds[k]);
  for (int k = 0; k < 4; ++k)
  {
    if (partner[k])
      continue;
    const int other = k < 2 ? 1 : 0;
    const KORCrvLimits limits(iEnds[2 * other], iEnds[2 * other + 1], KORVerifyOrder);
    KORInclusionPtPCrvMk2 inclusion(_factory, uv[k], _pcurve[other], _extremityTolerance, limits);
    inclusion.SetTolerance(_extremityTolerance);
    inclusion.Run();
    inclusion.BeginningPoint();
    if (inclusion.NextPoint())
    {
      KORCrvParam found;
      inclusion.GetCrvParam(found);
      partner[k] = found;
    }
  }
  // A partner stands only where the two UV points are one point of the surface.
  const KORSurface* surface = _pcurve[0]->GetSurface();
  for (int k = 0; k < 4; ++k)
  {
    if (!partner[k])
      continue;
    KORConfusionPtOnSurPtOnSurMk2 onSurface(uv[k], KORUVAt(_pcurve[k < 2 ? 1 : 0], *partner[k]), surface,
                                            _extremityTolerance);
    onSurface.Run();
    if (!onSurface.GetConfusion())
      partner[k].reset();
  }
  return partner;
}

long KORIntersectionPCrvPCrv::ExtremityAndConfusion()
{
  const std::array<KORPartner, 4> partner = FindPartners(_search);
  const auto pointer = [&](int iK) { return partner[iK] ? &*partner[iK] : nullptr; };
  return ExtremityAndConfusion(pointer(0), pointer(1), pointer(2), pointer(3));
}

long KORIntersectionPCrvPCrv::ConfuseArcs(const KORCrvParam (&iEnds)[4])
{
  const std::array<KORPartner, 4> partner = FindPartners(iEnds);
  KORParamPair pairs[4];
  long n = 0;
  for (int k = 0; k < 4; ++k)
    if (partner[k])
      pairs[n++] = k < 2 ? KORParamPair{iEnds[k], *partner[k]} : KORParamPair{*partner[k], iEnds[k]};
  return n < 2 ? 0 : StoreConfusionsBetween(pairs, n);
}

long KORIntersectionPCrvPCrv::ExtremityAndConfusion(const KORCrvParam* iS1, const KORCrvParam* iE1,
                                                    const KORCrvParam* iS2, const KORCrvParam* iE2)
{
  KORIntersectionPCrvPCrv::KORParamPair pairs[4];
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
    const KORIntersectionPCrvPCrv::KORParamPair& lower = firstIsLower ? pairs[0] : pairs[1];
    const KORIntersectionPCrvPCrv::KORParamPair& upper = firstIsLower ? pairs[1] : pairs[0];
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
    const KORIntersectionPCrvPCrv::KORParamPair& second = pairs[1];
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
    const bool confused = AreConfused(s, u, d, e, mapping.get());
    if (!confused && IsGeometryChecked() &&
        KORCheckConfusion(_factory, _curveTolerance, _pcurve[0], u, s, _pcurve[1], e, d) != 0)
    {
      TestConfusion(s, u, d, e, mapping.get(), 2.0 * _curveTolerance);
      KORTOVOutput::_std_out << "Warning : on a manque une solution de confusion dans la zone d'incertitude"
                             << KORTOVOutput::endl;
    }
    if (confused)
    {
      DestroyResults();
      UpdateTotalConfusion(s, u, d, e);
      StoreConfusion(s, u, d, e, mapping.release());
      return -1;
    }
    StorePoint(pairs[0].w1, pairs[0].w2, nullptr, 0);
    StorePoint(pairs[1].w1, pairs[1].w2, nullptr, 0);
    return 1;
  }
  return StoreConfusionsBetween(pairs, n) > 0 ? -1 : 1;
}

long KORIntersectionPCrvPCrv::StoreConfusionsBetween(KORParamPair* ioPairs, long iCount)
{
  KORParamPair* pairs = ioPairs;
  const long n = iCount;
  std::sort(pairs, pairs + n, [](const KORParamPair& iA, const KORParamPair& iB) { return iA.w1 < iB.w1; });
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
  return confusions;
}

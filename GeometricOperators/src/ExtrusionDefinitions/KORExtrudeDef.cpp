#include "KORExtrudeDef.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORITOVContainer.h"
#include "KORMacroPoint.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORSimCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

namespace
{
// The relative position of a parameter in limits (0 at the low end, 1 at the high end).
double KORRelativeIn(const KORCrvParam& iParam, const KORCrvLimits& iLimits)
{
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetExtremities(low, high);
  const double span = high.GetParam() - low.GetParam();
  return span != 0. ? (iParam.GetParam() - low.GetParam()) / span : 0.;
}
} // namespace

KORExtrudeDef::KORExtrudeDef(KORGeoFactory* iFactory) : _factory(iFactory) {}

KORExtrudeDef::~KORExtrudeDef() { _factory = nullptr; }

void KORExtrudeDef::SetCenterCurves(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations)
{
  _centerCurves = iCurves;
  _centerOrientations = iOrientations;
}

void KORExtrudeDef::GetCenterCurve(const KORCurve* iCurve, long& oIndex, short& oOrientation) const
{
  oIndex = _centerCurves.Locate(iCurve) - 1;
  if (oIndex >= 0 && oIndex < _centerOrientations.Size())
    oOrientation = static_cast<short>(_centerOrientations[static_cast<int>(oIndex) + 1]);
}

long KORExtrudeDef::Prepare(KORExtrudeProductType iType, KORGeometry* iProfile, KORGeometry* iCenter,
                            KORPlane* iPlane)
{
  for (size_t i = 0; i < _tokens.size(); ++i)
  {
    const Token& token = *_tokens[i];
    if (token.type == iType && token.profile == iProfile && token.center == iCenter && token.plane == iPlane)
      return static_cast<long>(i) + 1;
  }
  _tokens.push_back(std::make_unique<Token>(Token{iType, iProfile, iCenter, iPlane, nullptr, KORExtrudeParametrization{}}));
  return static_cast<long>(_tokens.size());
}

KORExtrudeDef::Token& KORExtrudeDef::TokenAt(long iToken) const
{
  // An index that Prepare did not give is the caller's error, not a read out of the list.
  if (iToken < 1 || iToken > static_cast<long>(_tokens.size()))
    KORGeoThrowInputError(0x20001, "long iToken");
  return *_tokens[static_cast<size_t>(iToken - 1)];
}

KORGeometry* KORExtrudeDef::GetResult(long iToken)
{
  Token& token = TokenAt(iToken);
  if (token.result)
    return token.result;
  KORGeometry* made = nullptr;
  switch (token.type)
  {
  case KORExtrudePointProduct:
    if (token.plane)
      made = PMultiply(static_cast<KORPointOnCurve*>(token.profile), static_cast<KORCurve*>(token.center), token.plane);
    else
      made = Multiply(static_cast<KORPoint*>(token.profile), static_cast<KORCurve*>(token.center));
    break;
  case KORExtrudeCurveProduct:
    made = Multiply(static_cast<KORCurve*>(token.profile), static_cast<KORCurve*>(token.center),
                    token.parametrization);
    break;
  case KORExtrudeMoveProduct:
    if (token.plane)
      made = PMove(static_cast<KORCurve*>(token.profile), static_cast<KORPointOnCurve*>(token.center), token.plane);
    else
      made = Move(token.profile, static_cast<KORPoint*>(token.center));
    break;
  }
  // A product may have stored its result itself.
  if (!token.result)
    token.result = made;
  return token.result;
}

const KORExtrudeParametrization* KORExtrudeDef::GetResultParametrization(long iToken) const
{
  return &TokenAt(iToken).parametrization;
}

void KORExtrudeDef::SetResult(const KORGeometry* iProfile, const KORGeometry* iCenter, KORGeometry* iResult,
                              KORExtrudeParametrization iParametrization)
{
  for (const std::unique_ptr<Token>& token : _tokens)
  {
    if (token->profile == iProfile && token->center == iCenter)
    {
      token->result = iResult;
      token->parametrization = iParametrization;
      return;
    }
  }
}

KORListPtrKORGeometry KORExtrudeDef::GetProfileList(const KORGeometry* iCenter) const
{
  KORListPtrKORGeometry profiles;
  for (const std::unique_ptr<Token>& token : _tokens)
  {
    if (token->center == iCenter)
      profiles.Append(token->profile);
  }
  return profiles;
}

KORGeometry* KORExtrudeDef::Cached(const KORGeometry* iProfile, const KORGeometry* iCenter) const
{
  for (int i = 1; i <= _cachedResults.Size(); ++i)
  {
    if (_cachedProfiles[i] == iProfile && _cachedCenters[i] == iCenter)
      return _cachedResults[i];
  }
  return nullptr;
}

void KORExtrudeDef::Cache(KORGeometry* iProfile, KORGeometry* iCenter, KORGeometry* iResult)
{
  _cachedCenters.Append(iCenter);
  _cachedProfiles.Append(iProfile);
  _cachedResults.Append(iResult);
}

KORPLine* KORExtrudeDef::MakeIsopar(KORGeometry* iProfile, KORGeometry* iCenter, const KORCrvParam& iParam,
                                    const KORCrvLimits& iLimits, KORExtrudeDef::ConnexionType iConnexion,
                                    KORSurface* iSurface, unsigned char iSwap, short iS1, short iS2)
{
  if (KORGeometry* cached = Cached(iProfile, iCenter))
    return static_cast<KORPLine*>(cached);
  double t = KORRelativeIn(iParam, iLimits);
  if (iS1 != 1)
    t = 1. - t;
  const double a = iS2 == -1 ? 1. : 0.;
  const double b = 1. - a;
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  KORSurParam low;
  KORSurParam high;
  limits.GetExtremities(low, high);
  const bool alongU = iSwap ? iConnexion == CenterConnexion : iConnexion == ProfileConnexion;
  KORSurParam start;
  KORSurParam end;
  if (alongU)
  {
    start.SetParam(t, a, low, high);
    end.SetParam(t, b, low, high);
  }
  else
  {
    start.SetParam(a, t, low, high);
    end.SetParam(b, t, low, high);
  }
  KORPLine* pline = _factory->CreatePLine(start, end, iSurface);
  Cache(iProfile, iCenter, pline);
  return pline;
}

KORPCurve* KORExtrudeDef::MakePCurve(KORGeometry* iProfile, KORGeometry* iCenter, const KORPCurve* iPCurve,
                                     KORSurface* iSurface)
{
  if (KORGeometry* cached = Cached(iProfile, iCenter))
    return static_cast<KORPCurve*>(cached);
  auto* pcurve = static_cast<KORPCurve*>(_factory->Clone(iPCurve));
  pcurve->SetSurface(iSurface);
  Cache(iProfile, iCenter, pcurve);
  return pcurve;
}

KOREdgeCurve* KORExtrudeDef::MakeEdgeCurve(KORGeometry* iProfile, KORGeometry* iCenter, KORListPtrKORCurve& iCurves,
                                           double iTolerance)
{
  if (KORGeometry* cached = Cached(iProfile, iCenter))
    return static_cast<KOREdgeCurve*>(cached);
  KOREdgeCurve* edge = _factory->CreateSimCurve(iCurves, iTolerance);
  // The members now live through the edge curve only.
  for (KORCurve* curve : iCurves)
    Remove(curve);
  Cache(iProfile, iCenter, edge);
  return edge;
}

KORPointOnEdgeCurve* KORExtrudeDef::MakePointOnEdgeCurve(const KORPointOnEdgeCurve* iPoint, const KOREdgeCurve* iEdge)
{
  KORCrvParam param;
  iPoint->GetParam(param);
  return _factory->CreatePointOnEdgeCurve(iEdge, param, iEdge);
}

void KORExtrudeDef::AppendInPointOnEdgeCurve(KOREdgeCurve* iEdge, KORPointOnEdgeCurve*& ioPoint,
                                             const KORCurve* iCurve, const KORCrvParam& iParam)
{
  if (!ioPoint)
    ioPoint = _factory->CreatePointOnEdgeCurve(iCurve, iParam, iEdge);
  else
    ioPoint->SetParamOn(iCurve, iParam);
}

KORPointOnCurve* KORExtrudeDef::MakePointOnCurve(const KORCrvParam& iParam, const KORCrvLimits& iLimits,
                                                 KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return _factory->CreatePointOnCurve(KORCrvParam(KORRelativeIn(iParam, iLimits), limits), iCurve);
}

KORPointOnSurface* KORExtrudeDef::MakePointOnSurface(const KORCrvParam& iProfileParam,
                                                     const KORCrvLimits& iProfileLimits,
                                                     const KORCrvParam& iCenterParam,
                                                     const KORCrvLimits& iCenterLimits, unsigned char iSwap,
                                                     short iProfileOrientation, short iCenterOrientation,
                                                     KORSurface* iSurface)
{
  double u = KORRelativeIn(iProfileParam, iProfileLimits);
  double v = KORRelativeIn(iCenterParam, iCenterLimits);
  if (iProfileOrientation < 1)
    u = 1. - u;
  if (iCenterOrientation < 1)
    v = 1. - v;
  if (iSwap)
    std::swap(u, v);
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return _factory->CreatePointOnSurface(KORSurParam(u, v, limits), iSurface);
}

KORMacroPoint* KORExtrudeDef::MakeMacroPoint() { return _factory->CreateMacroPoint(); }

void KORExtrudeDef::Remove(KORGeometry* iGeometry)
{
  if (iGeometry && _factory)
    _factory->Remove(iGeometry, KORITOVContainer::KORRemoveObjectOnly);
}

#include "KORExtrudedSweepSurface.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <utility>

int KORExtrudedSweepSurface::_DbgGetEquivalentPointsCount = 0;
int KORExtrudedSweepSurface::_DbgGetEquivalentPointsCountForBreak = -1;

KORExtrudedSweepSurface::KORExtrudedSweepSurface() = default;

KORExtrudedSweepSurface::KORExtrudedSweepSurface(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                 long iProfileIndex, KORFrFCompositeCurve* iGuide, long iGuideIndex,
                                                 KORFrFSweepShape* iShape, long iDomain)
  : _factory(iFactory), _profile(iProfile), _guide(iGuide), _profileIndex(iProfileIndex), _guideIndex(iGuideIndex),
    _shape(iShape), _domain(iDomain), _regular(1), _linear(0), _swap(1)
{
  _guideOrientation = iGuide ? static_cast<int>(iGuide->GetOneCrvOrientation(iGuideIndex)) : 1;
}

KORExtrudedSweepSurface::KORExtrudedSweepSurface(const KORExtrudedSweepSurface& iOther)
  : _factory(iOther._factory), _profile(iOther._profile), _guide(iOther._guide),
    _sweepSurface(iOther._sweepSurface), _extrudedSurface(iOther._extrudedSurface),
    _profileIndex(iOther._profileIndex), _guideIndex(iOther._guideIndex), _shape(iOther._shape),
    _domain(iOther._domain), _regular(iOther._regular), _linear(iOther._linear),
    _profileOrientation(iOther._profileOrientation), _guideOrientation(iOther._guideOrientation),
    _swap(iOther._swap), _implicitProfile(iOther._implicitProfile)
{
  // Each copy holds its own reference and its own maps; the profile stays with the original.
  if (_extrudedSurface)
    _extrudedSurface->AddRef();
  if (iOther._linearMap)
    _linearMap = new KORMathTransformation2D(*iOther._linearMap);
  if (iOther._reparametrization)
    _reparametrization = new KORMathTransformation1D(*iOther._reparametrization);
}

KORExtrudedSweepSurface::~KORExtrudedSweepSurface()
{
  if (_extrudedSurface)
    _extrudedSurface->Release();
  _extrudedSurface = nullptr;
  if (_ownsProfile && _profile)
    Remove(_profile);
  if (_movedCurve && _factory)
    _factory->Remove(_movedCurve, KORITOVContainer::KORRemoveObjectOnly);
  delete _linearMap;
  delete _reparametrization;
}

KORPCurve* KORExtrudedSweepSurface::CreateParallelPCurve(KORPointOnEdgeCurve*, KOREdgeCurve*, KORCrvLimits&,
                                                         KORSurface*, short&)
{
  return nullptr;
}

void KORExtrudedSweepSurface::GetResult() {}

int KORExtrudedSweepSurface::EvalPiecePoint(const KORCrvParam&, const KORCrvParam&, KORMathPoint&) const
{
  return 0;
}

KORCrvParam KORExtrudedSweepSurface::ToPieceProfile(const KORCrvParam& iProfileParam) const
{
  if (!_reparametrization)
    return iProfileParam;
  return KORCrvParam(_reparametrization->Apply(iProfileParam.GetParam()), _profile->GetOneCrvLimits(0).GetStartParam());
}

KORSurface* KORExtrudedSweepSurface::GetSurface() const
{
  return _sweepSurface ? _sweepSurface : _extrudedSurface;
}

void KORExtrudedSweepSurface::SetExactPiece(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                            KORFrFCompositeCurve* iGuide)
{
  _factory = iFactory;
  _profile = iProfile;
  _guide = iGuide;
  RemoveProfile();
}

void KORExtrudedSweepSurface::SetExtrudedSurface(KORSurface* iSurface)
{
  if (iSurface == _extrudedSurface)
    return;
  if (iSurface)
    iSurface->AddRef();
  if (_extrudedSurface)
    _extrudedSurface->Release();
  _extrudedSurface = iSurface;
}

void KORExtrudedSweepSurface::SetReparametrization(const KORMathTransformation1D* iReparametrization)
{
  delete _reparametrization;
  _reparametrization = iReparametrization ? new KORMathTransformation1D(*iReparametrization) : nullptr;
  if (_reparametrization && _reparametrization->GetMatrix1D() < 0.)
    _profileOrientation = -_profileOrientation;
}

void KORExtrudedSweepSurface::SetOrientations(int iProfileOrientation, int iGuideOrientation, int iSwap)
{
  _profileOrientation = iProfileOrientation;
  _guideOrientation = iGuideOrientation;
  _swap = static_cast<unsigned char>(iSwap ? 1 : 0);
}

void KORExtrudedSweepSurface::SetParametrizationToNotRegular()
{
  _regular = 0;
  _linear = 0;
}

void KORExtrudedSweepSurface::SetParametrizationToLinear(int iProfileOrientation, int iGuideOrientation, int iSwap)
{
  SetOrientations(iProfileOrientation, iGuideOrientation, iSwap);
  _regular = 1;
  _linear = 1;
  RebuildLinearMap();
}

void KORExtrudedSweepSurface::NegateGuideOrientation()
{
  _guideOrientation = -_guideOrientation;
  RebuildLinearMap();
}

void KORExtrudedSweepSurface::RebuildLinearMap()
{
  delete _linearMap;
  _linearMap = nullptr;
  DefLinearParametrization(nullptr);
}

void KORExtrudedSweepSurface::DefLinearParametrization(const KORMathTransformation2D* iMap)
{
  if (iMap)
  {
    delete _linearMap;
    _linearMap = new KORMathTransformation2D(*iMap);
    return;
  }
  if (_linearMap || !_linear || !_extrudedSurface || !_profile || !_guide)
    return;
  KORSurLimits limits;
  _extrudedSurface->GetLimits(limits);
  double uLow = 0., vLow = 0., uHigh = 0., vHigh = 0.;
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  double t0 = 0., t1 = 0., s0 = 0., s1 = 0.;
  _profile->GetOneCrvLimits(0).GetExtremities(t0, t1);
  _guide->GetOneCrvLimits(0).GetExtremities(s0, s1);
  // The piece's profile runs on the moved curve; callers give parameters of their own curve.
  KORMathTransformation1D back;
  if (_reparametrization && _reparametrization->Inverse(back))
  {
    t0 = back.Apply(t0);
    t1 = back.Apply(t1);
    if (t1 < t0)
      std::swap(t0, t1);
  }
  if (_swap)
  {
    std::swap(uLow, vLow);
    std::swap(uHigh, vHigh);
  }
  if (_profileOrientation < 0)
    std::swap(uLow, uHigh);
  if (_guideOrientation < 0)
    std::swap(vLow, vHigh);
  // A piece of no length along either parameter has no linear map.
  if (t1 == t0 || s1 == s0)
    return;
  const double a = (uHigh - uLow) / (t1 - t0);
  const double b = uLow - a * t0;
  const double c = (vHigh - vLow) / (s1 - s0);
  const double d = vLow - c * s0;
  // u' = A t + C s + E, v' = B t + D s + F.
  _linearMap = _swap ? new KORMathTransformation2D(0., a, c, 0., d, b) : new KORMathTransformation2D(a, 0., 0., c, b, d);
}

void KORExtrudedSweepSurface::GetParametrization(int& oRegular, int& oLinear, int& oProfileOrientation,
                                                 int& oGuideOrientation, unsigned char& oSwap,
                                                 KORMathTransformation2D*& oMap) const
{
  oRegular = _regular;
  oLinear = _linear;
  oProfileOrientation = _profileOrientation;
  oGuideOrientation = _guideOrientation;
  oSwap = _swap;
  oMap = _linearMap ? new KORMathTransformation2D(*_linearMap) : nullptr;
}

void KORExtrudedSweepSurface::BreakPoint() {}

void KORExtrudedSweepSurface::CountEquivalentPointsCall()
{
  if (_DbgGetEquivalentPointsCountForBreak == -1)
  {
    _DbgGetEquivalentPointsCountForBreak = 0;
    BreakPoint();
  }
  ++_DbgGetEquivalentPointsCount;
  if (_DbgGetEquivalentPointsCount == _DbgGetEquivalentPointsCountForBreak)
    BreakPoint();
}

void KORExtrudedSweepSurface::GetEquivalentPoints(long iCount, const KORCrvParam* iProfileParams,
                                                  const KORCrvParam* iGuideParams, KORSurParam* oParams)
{
  CountEquivalentPointsCall();
  if (iCount <= 0 || !iProfileParams || !iGuideParams || !oParams)
    return;
  if (_extrudedSurface && !_regular)
  {
    // A surface whose parameters do not follow the profile and the guide separately (a plane across an
    // oblique profile line): the point itself is found on it.
    for (long i = 0; i < iCount; ++i)
    {
      KORMathPoint point;
      if (EvalPiecePoint(iProfileParams[i], iGuideParams[i], point))
        _extrudedSurface->GetParam(point, oParams[i]);
    }
    return;
  }
  if (_extrudedSurface)
  {
    if (!_linearMap)
      DefLinearParametrization(nullptr);
    if (!_linearMap)
      return;
    double coef[6];
    _linearMap->GetCoef(coef);
    for (long i = 0; i < iCount; ++i)
    {
      const double t = iProfileParams[i].GetParam();
      const double s = iGuideParams[i].GetParam();
      _extrudedSurface->CreateParam(coef[0] * t + coef[2] * s + coef[4], coef[1] * t + coef[3] * s + coef[5],
                                    oParams[i]);
    }
    return;
  }
  if (_sweepSurface)
    GetEquivalentPointsOnSweep(iCount, iProfileParams, iGuideParams, oParams);
}

KORPCurve* KORExtrudedSweepSurface::CreateParallelPCurve(KORCrvParam iProfileParam, KORCrvLimits iGuideLimits)
{
  KORSurface* support = _extrudedSurface ? _extrudedSurface : _sweepSurface;
  if (!support || !_factory)
    return nullptr;
  const KORCrvParam profiles[2] = {iProfileParam, iProfileParam};
  const KORCrvParam guides[2] = {iGuideLimits.GetStartParam(), iGuideLimits.GetEndParam()};
  KORSurParam ends[2];
  GetEquivalentPoints(2, profiles, guides, ends);
  return _factory->CreatePLine(ends[0], ends[1], support);
}

KORPCurve* KORExtrudedSweepSurface::CreateMeridianPCurve(KORCrvLimits, KORCrvParam)
{
  return nullptr;
}

void KORExtrudedSweepSurface::DestroySurface()
{
  KORSurface* extruded = _extrudedSurface;
  KORSurface* sweep = _sweepSurface;
  _extrudedSurface = nullptr;
  _sweepSurface = nullptr;
  if (!_factory)
    return;
  if (extruded)
  {
    extruded->Release();
    _factory->Remove(extruded, KORITOVContainer::KORRemoveObjectOnly);
  }
  if (sweep && sweep != extruded)
    _factory->Remove(sweep, KORITOVContainer::KORRemoveObjectOnly);
}

void KORExtrudedSweepSurface::SetImplicitProfile(unsigned char)
{
  _implicitProfile = 1;
}

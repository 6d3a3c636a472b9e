#include "KORFrFCompositeCurveMk2.h"

#include "KORCurvePointAt.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORFrFNormalCurvature.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"
#include "KORPCurve.h"
#include "KORPUXMEMPool.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr int kCcvBlocksPerChunk = 20;
KORPUXMEMPool& kCcvPoolAtLoad = KORFrFCompositeCurveMk2::Pool();

// The centre of a surface's limits.
void CentreOfSupport(const KORSurface* iSupport, double& oU, double& oV)
{
  KORSurLimits limits;
  iSupport->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  oU = 0.5 * (u0 + u1);
  oV = 0.5 * (v0 + v1);
}
} // namespace

KORPUXMEMPool& KORFrFCompositeCurveMk2::Pool()
{
  static KORPUXMEMPool pool("KORFrFCompositeCurveMk2", kCcvBlocksPerChunk);
  return pool;
}

void* KORFrFCompositeCurveMk2::operator new(std::size_t iSize)
{
  void* block = Pool().Allocate(iSize);
  if (!block)
    throw std::bad_alloc();
  return block;
}

void KORFrFCompositeCurveMk2::operator delete(void* iBlock) { Pool().Release(iBlock); }

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2() = default;

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2(long iCount, KORCurve** iCurves, KORCrvLimits* iLimits,
                                                 long* iOrientations, long* iSupportOrientations)
{
  for (long i = 0; i < iCount; ++i)
    Append(iCurves[i], iLimits[i], iOrientations[i], iSupportOrientations ? iSupportOrientations[i] : 1);
}

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2(long iCount, KORCurve** iCurves)
{
  for (long i = 0; i < iCount; ++i)
  {
    KORCrvLimits limits;
    iCurves[i]->GetLimits(limits);
    Append(iCurves[i], limits, iCount == 1 ? 1 : 0, 1);
  }
  if (iCount > 0)
    ComputeCrvOrientation(iCurves[0]->GetContainer()->GetResolution(KORResolutionC0));
  ComputeSupportOrientation();
}

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2(KORCurve* iCurve, KORCrvLimits iLimits)
{
  Append(iCurve, iLimits, 1, 1);
}

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2(KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  Append(iCurve, limits, 1, 1);
}

KORFrFCompositeCurveMk2::KORFrFCompositeCurveMk2(const KORFrFCompositeCurve* iOther)
{
  for (long i = 0; i < iOther->GetNumberOfCurves(); ++i)
    Append(iOther->GetOneCurve(i), iOther->GetOneCrvLimits(i), iOther->GetOneCrvOrientation(i),
           iOther->GetOneSupportOrientation(i));
  _closure = iOther->GetClosure();
}

KORFrFCompositeCurveMk2::~KORFrFCompositeCurveMk2()
{
  for (Link& link : _links)
    Release(link);
  _factory = nullptr;
}

void KORFrFCompositeCurveMk2::Append(KORCurve* iCurve, const KORCrvLimits& iLimits, long iOrientation,
                                     long iSupportOrientation)
{
  Link& link = _links.emplace_back();
  link.curve = iCurve;
  link.limits = iLimits;
  link.orientation = iOrientation;
  link.supportOrientation = iSupportOrientation;
  Hold(link);
  _curves.Append(iCurve);
}

void KORFrFCompositeCurveMk2::Hold(Link& ioLink)
{
  ioLink.curve->AddRef();
  ioLink.curve->Lock();
  ioLink.curve->GetGlobalEquation(ioLink.xyz[0], ioLink.xyz[1], ioLink.xyz[2]);
  const auto* pcurve = dynamic_cast<const KORPCurve*>(ioLink.curve);
  if (!pcurve || !pcurve->GetSurface())
    return;
  pcurve->GetGlobalEquationUV(ioLink.uv[0], ioLink.uv[1]);
  ioLink.support = pcurve->GetSurface();
  ioLink.support->AddRef();
  ioLink.support->Lock();
  ioLink.support->GetGlobalEquation(ioLink.surfaceXYZ[0], ioLink.surfaceXYZ[1], ioLink.surfaceXYZ[2]);
  double uc = 0, vc = 0;
  CentreOfSupport(ioLink.support, uc, vc);
  ioLink.normal = std::make_unique<KORMathNormal>(ioLink.surfaceXYZ[0], ioLink.surfaceXYZ[1], ioLink.surfaceXYZ[2],
                                                  uc, vc);
}

void KORFrFCompositeCurveMk2::Release(Link& ioLink) const
{
  ioLink.normal.reset();
  ioLink.curve->Unlock();
  if (_removeGeometry && _factory && ioLink.removable)
    _factory->Remove(ioLink.curve, KORITOVContainer::KORRemoveObjectOnly);
  ioLink.curve->Release();
  ioLink.curve = nullptr;
  if (ioLink.support)
  {
    ioLink.support->Unlock();
    ioLink.support->Release();
    ioLink.support = nullptr;
  }
  ioLink.xyz[0] = ioLink.xyz[1] = ioLink.xyz[2] = nullptr;
  ioLink.uv[0] = ioLink.uv[1] = nullptr;
  ioLink.surfaceXYZ[0] = ioLink.surfaceXYZ[1] = ioLink.surfaceXYZ[2] = nullptr;
}

void KORFrFCompositeCurveMk2::RebuildCurveList()
{
  _curves.RemoveAll();
  for (const Link& link : _links)
    _curves.Append(link.curve);
}

double KORFrFCompositeCurveMk2::Resolution() const
{
  if (_links.empty())
    return KOREpsilon;
  return _links.front().curve->GetContainer()->GetResolution(KORResolutionC0);
}

// ---------------------------------------------------------------------------------------------- evaluation

void KORFrFCompositeCurveMk2::Eval(const KORFrFCCvParam& iParam, const KORCrvEvalCommand& iCommand,
                                   KORMathPoint* oPoint, KORMathVector* oFirst, KORMathVector* oSecond,
                                   KORMathVector* oThird) const
{
  const Link& link = _links[iParam.GetCrvIndex()];
  link.curve->Eval(iParam.GetCrvParam(), iCommand, oPoint, oFirst, oSecond, oThird);
  if (link.orientation >= 0)
    return;
  if (oFirst)
    *oFirst = -*oFirst;
  if (oThird)
    *oThird = -*oThird;
}

void KORFrFCompositeCurveMk2::EvalPoint(const KORFrFCCvParam& iParam, KORMathPoint* oPoint) const
{
  _links[iParam.GetCrvIndex()].curve->Eval(iParam.GetCrvParam(), KORCrvEvalCommand::EvalPoint, oPoint, nullptr,
                                           nullptr, nullptr);
}

void KORFrFCompositeCurveMk2::EvalFirstDeriv(const KORFrFCCvParam& iParam, KORMathVector* oFirst) const
{
  const Link& link = _links[iParam.GetCrvIndex()];
  link.curve->Eval(iParam.GetCrvParam(), KORCrvEvalCommand::EvalFirstDerivative, nullptr, oFirst, nullptr, nullptr);
  if (link.orientation < 0 && oFirst)
    *oFirst = -*oFirst;
}

void KORFrFCompositeCurveMk2::EvalPointUVOnSupport(const KORFrFCCvParam& iParam, KORSurParam& oUV) const
{
  const auto* pcurve = dynamic_cast<const KORPCurve*>(_links[iParam.GetCrvIndex()].curve);
  if (pcurve)
    pcurve->EvalUV(iParam.GetCrvParam(), KORCrvEvalCommand::EvalPoint, &oUV, nullptr, nullptr, nullptr);
}

void KORFrFCompositeCurveMk2::EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORSurface*& oSupport,
                                                  KORSurParam& oUV, KORMathDirection& oNormal) const
{
  const Link& link = _links[iParam.GetCrvIndex()];
  oSupport = link.support;
  oNormal = KORMathDirection(1., 0., 0.);
  if (!link.support)
    return;
  EvalPointUVOnSupport(iParam, oUV);
  double u = 0, v = 0;
  oUV.GetParams(u, v);
  KORMathVector normal;
  if (!link.normal->EvalNormal(u, v, normal))
    return;
  oNormal = link.supportOrientation < 0 ? KORMathDirection(-normal) : KORMathDirection(normal);
}

void KORFrFCompositeCurveMk2::EvalNormalOnSupport(const KORFrFCCvParam& iParam, KORMathDirection& oNormal) const
{
  const Link& link = _links[iParam.GetCrvIndex()];
  oNormal = KORMathDirection(1., 0., 0.);
  if (!link.support)
    return;
  KORSurParam uv;
  EvalPointUVOnSupport(iParam, uv);
  double u = 0, v = 0;
  uv.GetParams(u, v);
  KORSurLimits limits;
  link.support->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  u = std::clamp(u, u0 + KOREpsg, u1 - KOREpsg);
  v = std::clamp(v, v0 + KOREpsg, v1 - KOREpsg);
  KORSurParam clamped;
  link.support->CreateParam(u, v, clamped);
  KORMathVector su, sv;
  link.support->EvalFirstDeriv(clamped, su, sv);
  const KORMathVector cross = su ^ sv;
  const double sign = link.supportOrientation < 0 ? -1.0 : 1.0;
  if (su.SquareNorm() > KORSquareEpsg && sv.SquareNorm() > KORSquareEpsg &&
      cross.SquareNorm() > su.SquareNorm() * sv.SquareNorm() * KOREpsilon)
  {
    oNormal = KORMathDirection(sign * cross);
    return;
  }
  // A degenerate point: the normal a little way towards the centre of the domain.
  const double uc = 0.5 * (u0 + u1), vc = 0.5 * (v0 + v1);
  const double r2 = (uc - u) * (uc - u) + (vc - v) * (vc - v);
  const double r = r2 > KORSquareEpsg ? std::sqrt(r2) : 1.0;
  const double um = u + 1e-4 * (uc - u) / r;
  const double vm = v + 1e-4 * (vc - v) / r;
  KORMathVector normal;
  if (link.normal->EvalNormal(um, vm, normal))
    oNormal = KORMathDirection(normal);
  else
    link.support->EvalNormal(clamped, oNormal);
  if (link.supportOrientation != 0)
    oNormal = KORMathDirection(sign * oNormal);
}

void KORFrFCompositeCurveMk2::EvalNormalCurvatureOnSupportInOneDir(const KORFrFCCvParam& iParam,
                                                                   const KORMathDirection* iDir,
                                                                   double& oCurvature) const
{
  const Link& link = _links[iParam.GetCrvIndex()];
  oCurvature = 0.0;
  if (!link.support)
    return;
  KORSurParam uv;
  EvalPointUVOnSupport(iParam, uv);
  oCurvature = EvalNormalCurvature(link.support, uv, const_cast<KORMathDirection*>(iDir));
}

void KORFrFCompositeCurveMk2::FastEvalPoint(long iIndex, double iT, double* oXYZ) const
{
  const Link& link = _links[iIndex];
  for (int k = 0; k < 3; ++k)
    oXYZ[k] = link.xyz[k]->Eval(iT);
}

void KORFrFCompositeCurveMk2::FastEvalPointUV(long iIndex, double iT, double* oUV) const
{
  const Link& link = _links[iIndex];
  for (int k = 0; k < 2 && link.uv[k]; ++k)
    oUV[k] = link.uv[k]->Eval(iT);
}

void KORFrFCompositeCurveMk2::FastEvalFirstDeriv(long iIndex, double iT, double* oD) const
{
  const Link& link = _links[iIndex];
  const double sign = link.orientation < 0 ? -1.0 : 1.0;
  for (int k = 0; k < 3; ++k)
    oD[k] = sign * link.xyz[k]->EvalFirstDeriv(iT);
}

void KORFrFCompositeCurveMk2::FastEvalNormal(long iIndex, double* iUV, double* oN)
{
  const Link& link = _links[iIndex];
  KORMathVector normal;
  if (!link.normal || !link.normal->EvalNormal(iUV[0], iUV[1], normal))
  {
    oN[0] = 1.0;
    oN[1] = oN[2] = 0.0;
    return;
  }
  if (link.supportOrientation < 0)
    normal = -normal;
  normal.GetCoord(oN);
}

void KORFrFCompositeCurveMk2::FastEvalNormalCurvatureInOneDir(long iIndex, double* iUV, double* iDir,
                                                              double& oK) const
{
  const Link& link = _links[iIndex];
  oK = 0.0;
  if (!link.support)
    return;
  oK = FastEvalNormalCurvature(link.surfaceXYZ[0], link.surfaceXYZ[1], link.surfaceXYZ[2], iUV[0], iUV[1],
                               KORMathVector(iDir[0], iDir[1], iDir[2]));
}

// ---------------------------------------------------------------------------------------------- limits

void KORFrFCompositeCurveMk2::GetExtremities(KORFrFCCvParam& oStart, KORFrFCCvParam& oEnd) const
{
  if (_links.empty())
    return;
  KORCrvParam start, end;
  GetOneCrvLimit(0, 0, start);
  GetOneCrvLimit(GetNumberOfCurves() - 1, 1, end);
  oStart.SetCrvParam(start);
  oStart.SetCrvIndex(0);
  oEnd.SetCrvParam(end);
  oEnd.SetCrvIndex(GetNumberOfCurves() - 1);
}

KORCrvParam KORFrFCompositeCurveMk2::OwnLimit(long iIndex, long iSide) const
{
  KORCrvParam param;
  if (iSide == 0)
    _links[iIndex].limits.GetLow(param);
  else
    _links[iIndex].limits.GetHigh(param);
  return param;
}

void KORFrFCompositeCurveMk2::GetOneCrvLimit(long iIndex, long iSide, KORCrvParam& oParam) const
{
  const long orientation = _links[iIndex].orientation;
  if ((iSide != 0 && iSide != 1) || orientation < -1 || orientation > 1)
    return;
  oParam = OwnLimit(iIndex, orientation == -1 ? 1 - iSide : iSide);
}

KORCrvParam KORFrFCompositeCurveMk2::GetOneCrvLimit(long iIndex, long iSide)
{
  KORCrvParam param;
  GetOneCrvLimit(iIndex, iSide, param);
  return param;
}

KORMathPoint KORFrFCompositeCurveMk2::GetOneStartPoint(long iIndex)
{
  return KORPointAt(_links[iIndex].curve, GetOneCrvLimit(iIndex, 0));
}

KORMathPoint KORFrFCompositeCurveMk2::GetOneEndPoint(long iIndex)
{
  return KORPointAt(_links[iIndex].curve, GetOneCrvLimit(iIndex, 1));
}

KORMathVector KORFrFCompositeCurveMk2::GetOneStartFirstDerivative(long iIndex)
{
  KORMathVector first;
  EvalFirstDeriv(KORFrFCCvParam(iIndex, GetOneCrvLimit(iIndex, 0), 0.0), &first);
  return first;
}

KORMathVector KORFrFCompositeCurveMk2::GetOneEndFirstDerivative(long iIndex)
{
  KORMathVector first;
  EvalFirstDeriv(KORFrFCCvParam(iIndex, GetOneCrvLimit(iIndex, 1), 0.0), &first);
  return first;
}

KORMathBox* KORFrFCompositeCurveMk2::GetBox() const
{
  auto* box = new KORMathBox();
  for (const Link& link : _links)
  {
    KORMathBox curveBox;
    link.curve->GetBox(link.limits, curveBox);
    box->AddInside(curveBox);
  }
  return box;
}

void Remove(KORFrFCompositeCurve*& ioCcv)
{
  delete ioCcv;
  ioCcv = nullptr;
}

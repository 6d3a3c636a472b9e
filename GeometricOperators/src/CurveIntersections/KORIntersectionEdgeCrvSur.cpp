#include "KORIntersectionEdgeCrvSur.h"

#include "Analysis/KOREquationUse.h"
#include "CurveIntersections/KOREdgeCurveParams.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KOROperatorMaker.h"
#include "KORConfusionPropagationCrvCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSystem3x3sImp.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>


KORIntersectionEdgeCrvSur::KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                     const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                                     const KORCurve** iCurves, long iCount, KORSurface* iSurface)
  : KORIntersectionEdgeCrvSur(iFactory, iEdgeCurve, iStart, iEnd, iCount >= 1 ? iCurves[0] : nullptr,
                              iCount == 2 ? iCurves[1] : nullptr, iSurface)
{
}

KORIntersectionEdgeCrvSur::KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                     const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                                     const KORCurve* iCurve1, const KORCurve* iCurve2,
                                                     KORSurface* iSurface)
  : _factory(iFactory), _resolution(iFactory->GetResolution()), _surface(iSurface), _edgeCurve(iEdgeCurve),
    _start(iStart), _end(iEnd), _curve1(iCurve1), _curve2(iCurve2)
{
  KORSurLimits limits;
  _surface->GetLimits(limits);
  limits.GetExtremities(_surStart, _surEnd);
  ComputeLimitRanges();
}

KORIntersectionEdgeCrvSur::~KORIntersectionEdgeCrvSur() = default;

KORIntersectionEdgeCrvSur::ParamMaps::~ParamMaps() = default;

KORIntersectionEdgeCrvSur::ParamMaps::ParamMaps(const ParamMaps& iOther)
{
  if (iOther.IsTaken())
    Take(iOther._edgeCurve, iOther._curve1, iOther._curve2);
}

KORIntersectionEdgeCrvSur::ParamMaps& KORIntersectionEdgeCrvSur::ParamMaps::operator=(const ParamMaps& iOther)
{
  if (this == &iOther)
    return *this;
  ParamMaps copy(iOther);
  std::swap(_edgeCurve, copy._edgeCurve);
  std::swap(_curve1, copy._curve1);
  std::swap(_curve2, copy._curve2);
  _map12.swap(copy._map12);
  _map21.swap(copy._map21);
  return *this;
}

void KORIntersectionEdgeCrvSur::ParamMaps::Take(const KOREdgeCurve* iEdgeCurve, const KORCurve* iCurve1,
                                                const KORCurve* iCurve2)
{
  _map12.reset(iEdgeCurve->GetParamMap(iCurve1, iCurve2));
  _map21.reset(iEdgeCurve->GetParamMap(iCurve2, iCurve1));
  _edgeCurve = iEdgeCurve;
  _curve1 = iCurve1;
  _curve2 = iCurve2;
}

const KORMathFunctionX* KORIntersectionEdgeCrvSur::ParamMaps::From(const KORCurve* iCurve) const
{
  return iCurve == _curve1 ? _map12.get() : _map21.get();
}

void KORIntersectionEdgeCrvSur::ComputeLimitRanges()
{
  _limits1[0] = KORGlobalParamOfPoint(_start, _curve1);
  _limits1[1] = KORGlobalParamOfPoint(_end, _curve1);
  if (!_curve2)
    return;
  _limits2[0] = KORGlobalParamOfPoint(_start, _curve2);
  _limits2[1] = KORGlobalParamOfPoint(_end, _curve2);
}

void KORIntersectionEdgeCrvSur::SetLimits(const KORCrvLimits& iLimits)
{
  _start = _factory->CreatePointOnEdgeCurve(_edgeCurve, iLimits.GetStartParam(), _edgeCurve);
  _end = _factory->CreatePointOnEdgeCurve(_edgeCurve, iLimits.GetEndParam(), _edgeCurve);
  ComputeLimitRanges();
}

void KORIntersectionEdgeCrvSur::SetLimits(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd)
{
  _start = iStart;
  _end = iEnd;
  ComputeLimitRanges();
}

void KORIntersectionEdgeCrvSur::SetLimits(const KORSurLimits& iLimits) { iLimits.GetExtremities(_surStart, _surEnd); }

void KORIntersectionEdgeCrvSur::SetAdditionnalInit(const KORPointOnEdgeCurve* iPoint, const KORSurParam& iParam,
                                                   const KORCurve* iCurve)
{
  double init[5] = {iParam.GetParamU(), iParam.GetParamV(), KORGlobalParamOfPoint(iPoint, _curve1), 0.0, 0.0};
  if (_curve2)
  {
    init[3] = KORGlobalParamOfPoint(iPoint, _curve2);
    if (iCurve == _curve2)
      init[4] = 1.0;
    else if (iCurve != _curve1)
    {
      // Where the surface point lies between the two curves' points.
      KORMathPoint onSurface;
      _surface->EvalPoint(iParam, onSurface);
      KORMathPoint closest;
      const double w = KORConfusionPropagationCrvCrv::DistanceMinToSegment(
        onSurface, KORPointAt(*_curve1, init[2]), KORPointAt(*_curve2, init[3]), closest);
      init[4] = w < KOREpsg ? 0.0 : (w > 1.0 - KOREpsg ? 1.0 : w);
    }
  }
  _additionalInits.AddPoint(init);
  _relatedInits.push_back(iPoint);
}

void KORIntersectionEdgeCrvSur::Run()
{
  std::optional<KOREquationUse<KORSurface>> surface(_surface);
  std::optional<KOREquationUse<KORCurve>> curve1(_curve1);
  std::optional<KOREquationUse<KORCurve>> curve2;
  if (_curve2)
    curve2.emplace(_curve2);
  Init();
  RunWithoutInit();
}

void KORIntersectionEdgeCrvSur::Init()
{
  _currentPoint = -1;
  _currentCurve = -1;
  _points.clear();
  _curves.clear();
  // The caller's points come first: their related inits are matched by index.
  _inits.Reset();
  for (long i = 0; i < _additionalInits.GetNumberOfPoints(); ++i)
    _inits.AddPoint(_additionalInits.GetPoint(i));
  _working1[0] = _limits1[0];
  _working1[1] = _limits1[1];
  if (!_curve2)
    return;
  if (!_maps.IsTaken())
    _maps.Take(_edgeCurve, _curve1, _curve2);
  // Each working range covers the curve's own limits and the image of the
  // other's, in the curve's direction.
  const auto cover = [](const double* iOwn, double iImageLow, double iImageHigh, double* oWorking)
  {
    const double s = iOwn[0] > iOwn[1] ? -1.0 : 1.0;
    oWorking[0] = s * iOwn[0] > s * iImageLow ? iImageLow : iOwn[0];
    oWorking[1] = s * iOwn[1] >= s * iImageHigh ? iOwn[1] : iImageHigh;
  };
  cover(_limits1, MapParam(_curve2, _limits2[0]), MapParam(_curve2, _limits2[1]), _working1);
  cover(_limits2, MapParam(_curve1, _limits1[0]), MapParam(_curve1, _limits1[1]), _working2);
}

double KORIntersectionEdgeCrvSur::MapParam(const KORCurve* iFrom, double iParam) const
{
  const KORMathFunctionX* map = _maps.From(iFrom);
  if (map)
    return map->Eval(iParam);
  // Without a mapping function the edge curve carries the parameter itself.
  return KOREquivalentParam(_edgeCurve, iFrom, iParam, iFrom == _curve1 ? _curve2 : _curve1);
}

void KORIntersectionEdgeCrvSur::RunWithoutInit()
{
  if (!_dontFindOtherInit)
  {
    KORMathBox edgeBox;
    _edgeCurve->GetBoundingBox(edgeBox);
    KORSurLimits limits;
    limits.SetLow(_surStart);
    limits.SetHigh(_surEnd);
    KORMathBox surfaceBox;
    _surface->GetBox(limits, surfaceBox);
    if (!edgeBox.IsIntersecting(surfaceBox, 0.0))
      return;
    const bool withCurve2 = _curve2 && !(_edgeCurve->GetMaxGap() < KOREpsg);
    const long lastU = _surEnd.GetPatchNumberU();
    const long lastV = _surEnd.GetPatchNumberV();
    KORMathBox patchBox;
    for (long iu = _surStart.GetPatchNumberU(); iu <= lastU; ++iu)
      for (long iv = _surStart.GetPatchNumberV(); iv <= lastV; ++iv)
      {
        _surface->GetInternalMaxBoundingBox(iu, iv, patchBox);
        if (!patchBox.IsIntersecting(edgeBox, 0.0))
          continue;
        KORSurLimits patch;
        _surface->GetInternalMaxLimits(iu, iv, patch);
        KORSurParam low;
        KORSurParam high;
        patch.GetExtremities(low, high);
        const double interval[4] = {
          iu == _surStart.GetPatchNumberU() ? _surStart.GetLocalParamU() : low.GetLocalParamU(),
          iu == lastU ? _surEnd.GetLocalParamU() : high.GetLocalParamU(),
          iv == _surStart.GetPatchNumberV() ? _surStart.GetLocalParamV() : low.GetLocalParamV(),
          iv == lastV ? _surEnd.GetLocalParamV() : high.GetLocalParamV()};
        SearchPatch(_curve1, _working1, iu, iv, interval, patchBox);
        if (withCurve2)
          SearchPatch(_curve2, _working2, iu, iv, interval, patchBox);
      }
  }
  if (_inits.GetNumberOfPoints() > 0)
    RunFromInit();
}

void KORIntersectionEdgeCrvSur::SearchPatch(const KORCurve* iCurve, const double* iRange, long iPatchU, long iPatchV,
                                            const double* iInterval, const KORMathBox& iBox)
{
  const KORCrvParam start = KORCurveParamAt(iCurve, iRange[0]);
  const KORCrvParam end = KORCurveParamAt(iCurve, iRange[1]);
  const KORMathFunctionXY* surface[3];
  _surface->GetEquation(iPatchU, iPatchV, surface[0], surface[1], surface[2]);
  const KORCurve* other = iCurve == _curve1 ? _curve2 : _curve1;
  const KORMathAttrDoubleValue rootTolerance(AttrFunctionXAbsoluteTolerance, _resolution);
  const KORMathAttrList options(rootTolerance);
  KORMathSetOfPointsND roots(3);
  KORMathBox arcBox;
  for (long k = start.GetArcNumber(); k <= end.GetArcNumber(); ++k)
  {
    iCurve->GetInternalMaxBoundingBox(k, arcBox);
    if (!arcBox.IsIntersecting(iBox, 0.0))
      continue;
    KORCrvLimits arc;
    iCurve->GetInternalMaxLimits(k, arc);
    const double mins[3] = {iInterval[0], iInterval[2],
                            k == start.GetArcNumber() ? start.GetLocalParam() : arc.GetLowLocalParam()};
    const double maxs[3] = {iInterval[1], iInterval[3],
                            k == end.GetArcNumber() ? end.GetLocalParam() : arc.GetHighLocalParam()};
    const KORMathFunctionX* curve[3];
    iCurve->GetEquation(k, curve[0], curve[1], curve[2]);
    KORMathSystem3x3sImp system(surface, curve);
    roots.Reset();
    const KORMathDiagnostic diagnostic = system.Solve(KORMathIntervalND(3, mins, maxs), roots, &options);
    if (diagnostic == 10)
    {
      KORTOVOutput::_std_out << "WARNING, confusion with "
                             << "pcurve of EdgeCurve not treated for the momemt" << KORTOVOutput::endl;
      return;
    }
    for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
    {
      const double* root = roots.GetPoint(i);
      KORSurParam surParam;
      _surface->CreateParam(root[0], iPatchU, root[1], iPatchV, surParam);
      KORCrvParam param;
      iCurve->CreateParam(root[2], k, param);
      double otherParam = 0.0;
      if (other)
      {
        KORCrvParam equivalent;
        _edgeCurve->GetEquivalentPoint(param, iCurve, other, equivalent, 1);
        otherParam = equivalent.GetParam();
      }
      const bool onCurve1 = iCurve == _curve1;
      const double init[5] = {surParam.GetParamU(), surParam.GetParamV(), onCurve1 ? param.GetParam() : otherParam,
                              onCurve1 ? otherParam : param.GetParam(), onCurve1 ? 0.0 : 1.0};
      _inits.AddPoint(init);
    }
  }
}

void KORIntersectionEdgeCrvSur::RunFromInit()
{
  const long count = _inits.GetNumberOfPoints();
  std::vector<char> done(static_cast<size_t>(count), 0);
  for (long i = 0; i < count; ++i)
  {
    if (done[static_cast<size_t>(i)])
      continue;
    const double* init = _inits.GetPoint(i);
    KORSurParam surParam;
    _surface->CreateParam(init[0], init[1], surParam);
    const bool onCurve2 = init[4] > 0.5;
    const size_t pointsBefore = _points.size();
    const FarEnd farEnd = onCurve2 ? TransferInit(_curve2, init[3], _curve1, 1.0 - init[4], surParam)
                                   : TransferInit(_curve1, init[2], _curve2, init[4], surParam);
    if (i < static_cast<long>(_relatedInits.size()))
    {
      const KORPointOnEdgeCurve* related = _relatedInits[static_cast<size_t>(i)];
      if (_points.size() > pointsBefore)
        _points.back().relatedInit = related;
      else if (!_curves.empty())
        _curves.back().relatedInitAtStart = related;
    }
    double end = farEnd.param;
    if (farEnd.curve != _curve1)
    {
      const KORCurve* from = farEnd.curve ? farEnd.curve : _edgeCurve;
      end = KOREquivalentParam(_edgeCurve, from, end, _curve1);
    }
    const double low = std::min(init[2], end) - 1e-8;
    const double high = std::max(init[2], end) + 1e-8;
    for (long j = i + 1; j < count; ++j)
    {
      const double t1 = _inits.GetPoint(j)[2];
      if (t1 > low && t1 < high)
        done[static_cast<size_t>(j)] = 1;
    }
  }
}

unsigned char KORIntersectionEdgeCrvSur::NextPoint()
{
  if (_currentPoint < GetNumberOfPoints())
    ++_currentPoint;
  return _currentPoint < GetNumberOfPoints() ? 1 : 0;
}

unsigned char KORIntersectionEdgeCrvSur::NextCurve()
{
  if (_currentCurve < GetNumberOfCurves())
    ++_currentCurve;
  return _currentCurve < GetNumberOfCurves() ? 1 : 0;
}

const KORIntersectionEdgeCrvSurPointResult* KORIntersectionEdgeCrvSur::CurrentPoint() const
{
  return _currentPoint >= 0 && _currentPoint < GetNumberOfPoints() ? &_points[static_cast<size_t>(_currentPoint)]
                                                                   : nullptr;
}

const KORIntersectionEdgeCrvSurMCrvResult* KORIntersectionEdgeCrvSur::CurrentCurve() const
{
  return _currentCurve >= 0 && _currentCurve < GetNumberOfCurves() ? &_curves[static_cast<size_t>(_currentCurve)]
                                                                   : nullptr;
}

KORPointOnEdgeCurve* KORIntersectionEdgeCrvSur::GetPointOnEdgeCurve()
{
  if (!CurrentPoint())
    return nullptr;
  KORIntersectionEdgeCrvSurPointResult& result = _points[static_cast<size_t>(_currentPoint)];
  if (!result.pointOnEdgeCurve)
    result.pointOnEdgeCurve = _curve2 ? _factory->CreatePointOnEdgeCurve(_curve1, result.paramOnCurve1, _curve2,
                                                                         result.paramOnCurve2, _edgeCurve)
                                      : _factory->CreatePointOnEdgeCurve(_curve1, result.paramOnCurve1, _edgeCurve);
  return result.pointOnEdgeCurve;
}

KORIntersectionSign KORIntersectionEdgeCrvSur::ComputeSignature(const KORCrvParam& iParam, const KORCurve* iCurve,
                                                                const KORSurParam& iSurParam) const
{
  KORMathVector tangent;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  KORMathDirection normal;
  _surface->EvalNormal(iSurParam, normal);
  const double x = _edgeCurve->GetRelativeOrientation(iCurve) * (tangent * normal);
  if (x > KOREpsg)
    return 1;
  return x < -KOREpsg ? -1 : 5;
}

KORIntersectionSign KORIntersectionEdgeCrvSur::GetSignature() const
{
  const KORIntersectionEdgeCrvSurPointResult* result = CurrentPoint();
  return result ? ComputeSignature(result->paramOnCurve1, _curve1, result->surParamOfCurve1) : 0;
}

const KORPointOnEdgeCurve* KORIntersectionEdgeCrvSur::GetRelatedInit() const
{
  const KORIntersectionEdgeCrvSurPointResult* result = CurrentPoint();
  return result ? result->relatedInit : nullptr;
}

void KORIntersectionEdgeCrvSur::GetSurfaceParam(const KORCurve* iCurve, KORSurParam& oParam) const
{
  const KORIntersectionEdgeCrvSurPointResult* result = CurrentPoint();
  if (!result || !iCurve)
    return;
  if (iCurve == _curve1)
    oParam = result->surParamOfCurve1;
  else if (iCurve == _curve2)
    oParam = result->surParamOfCurve2;
}

void KORIntersectionEdgeCrvSur::GetRelatedInit(const KORPointOnEdgeCurve*& oStart,
                                               const KORPointOnEdgeCurve*& oEnd) const
{
  const KORIntersectionEdgeCrvSurMCrvResult* result = CurrentCurve();
  if (!result)
    return;
  oStart = result->relatedInitAtStart;
  oEnd = result->relatedInitAtEnd;
}

void KORIntersectionEdgeCrvSur::GetExtremitiesOnSurface(KORSurParam& oStart, KORSurParam& oEnd) const
{
  const KORIntersectionEdgeCrvSurMCrvResult* result = CurrentCurve();
  if (!result || result->path.GetNumberOfPoints() == 0)
    return;
  const double* first = result->path.GetPoint(0);
  const double* last = result->path.GetPoint(result->path.GetNumberOfPoints() - 1);
  _surface->CreateParam(first[0], first[1], oStart);
  _surface->CreateParam(last[0], last[1], oEnd);
}

void KORIntersectionEdgeCrvSur::GetSignature(KORIntersectionSign& oStart, KORIntersectionSign& oEnd) const
{
  const KORIntersectionEdgeCrvSurMCrvResult* result = CurrentCurve();
  if (!result)
    return;
  KORSurParam start;
  KORSurParam end;
  GetExtremitiesOnSurface(start, end);
  const auto sign = [&](const KORCurve* iCurve, double iParam, const KORSurParam& iSurParam)
  { return iCurve ? ComputeSignature(KORCurveParamAt(iCurve, iParam), iCurve, iSurParam) : KORIntersectionSign{5}; };
  oStart = sign(result->startCurve, result->startParam, start);
  oEnd = sign(result->endCurve, result->endParam, end);
}

namespace
{
KORIntersectionEdgeCrvSur* CreateEdgeCurveIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                       const KORPointOnEdgeCurve* iStart,
                                                       const KORPointOnEdgeCurve* iEnd, const KORCurve** iCurves,
                                                       long iCount, KORSurface* iSurface, KORSkillValue iSkill)
{
  std::unique_ptr<KORIntersectionEdgeCrvSur> intersection(
    new KORIntersectionEdgeCrvSur(iFactory, iEdgeCurve, iStart, iEnd, iCurves, iCount, iSurface));
  if (iSkill == BASIC)
    intersection->Run();
  return intersection.release();
}

void CheckEdgeCurveInputs(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORCurve** iCurves, long iCount,
                          KORSurface* iSurface)
{
  constexpr const char* name = "KORIntersectionEdgeCrvSur";
  KORCheckInput(iFactory, name, "KORGeoFactory");
  KORCheckInput(iEdgeCurve, name, "KOREdgeCurve");
  KORCheckInput(iSurface, name, "KORSurface");
  KORCheckInput(iCount >= 1 ? iCurves : nullptr, name, "KORCurve");
  KORCheckInput(iCurves[0], name, "KORCurve");
}
} // namespace

KORIntersectionEdgeCrvSur* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                              const KORCurve** iCurves, long iCount, KORSurface* iSurface,
                                              KORSkillValue iSkill)
{
  CheckEdgeCurveInputs(iFactory, iEdgeCurve, iCurves, iCount, iSurface);
  KORCrvLimits limits;
  iEdgeCurve->GetLimits(limits);
  const KORPointOnEdgeCurve* start = iFactory->CreatePointOnEdgeCurve(iEdgeCurve, limits.GetStartParam(), iEdgeCurve);
  const KORPointOnEdgeCurve* end = iFactory->CreatePointOnEdgeCurve(iEdgeCurve, limits.GetEndParam(), iEdgeCurve);
  return CreateEdgeCurveIntersection(iFactory, iEdgeCurve, start, end, iCurves, iCount, iSurface, iSkill);
}

KORIntersectionEdgeCrvSur* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                              const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                              const KORCurve** iCurves, long iCount, KORSurface* iSurface,
                                              KORSkillValue iSkill)
{
  CheckEdgeCurveInputs(iFactory, iEdgeCurve, iCurves, iCount, iSurface);
  KORCheckInput(iStart, "KORIntersectionEdgeCrvSur", "KORPointOnEdgeCurve");
  KORCheckInput(iEnd, "KORIntersectionEdgeCrvSur", "KORPointOnEdgeCurve");
  return CreateEdgeCurveIntersection(iFactory, iEdgeCurve, iStart, iEnd, iCurves, iCount, iSurface, iSkill);
}

long KORIntersectionIsNull(KORSurface* iSurface1, KORSurface* iSurface2, KORSurParam& ioParam1, KORSurParam& ioParam2,
                           const KOROperatorMaker* iMaker)
{
  const KOROperatorMaker& maker = iMaker ? *iMaker : KOROperatorMaker::Standard();
  const double tolerance = iSurface1->GetContainer()->GetResolution();
  const KOREquationUse<KORSurface> first(iSurface1);
  const KOREquationUse<KORSurface> second(iSurface2);
  const std::unique_ptr<KORMathImplicitSystem> system(
    maker.CreateFunctionIntersectionSurSur(iSurface1, iSurface2, tolerance, tolerance));
  const double x[4] = {ioParam1.GetParamU(), ioParam1.GetParamV(), ioParam2.GetParamU(), ioParam2.GetParamV()};
  double values[3];
  system->Eval(x, values);
  double norm = 0.0;
  return system->IsNull(x, values, norm) ? 1 : 0;
}

#include "KORIntersectionCrvCrvMk2.h"

#include "Frame/KORCurveKinds.h"
#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORMathCurve.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTryConfusionCrvCrv.h"

#include <cmath>
#include <cstring>

namespace
{
// Whether a p-curve comes within the tolerance of a closed direction's border of its surface, where
// the parameter-plane intersection could not follow it across.
bool HasClosingProblem(const KORPCurve* iPCurve, double iTolerance)
{
  const KORSurface* surface = iPCurve->GetSurface();
  const bool closedU = surface->IsClosedU();
  const bool closedV = surface->IsClosedV();
  if (!closedU && !closedV)
    return false;
  KORSurLimits limits;
  surface->GetLimits(limits);
  KORSurLimits box;
  iPCurve->GetBoundingBoxUV(box);
  if (limits.IsEmpty() || box.IsEmpty())
    return true;
  double surface1[2];
  double surface2[2];
  double curve1[2];
  double curve2[2];
  limits.GetExtremities(surface1[0], surface1[1], surface2[0], surface2[1]);
  box.GetExtremities(curve1[0], curve1[1], curve2[0], curve2[1]);
  const bool closed[2] = {closedU, closedV};
  for (int k = 0; k < 2; ++k)
    if (closed[k] && !(curve1[k] - surface1[k] > iTolerance && surface2[k] - curve2[k] > iTolerance))
      return true;
  return false;
}

// The single p-curve of an edge curve, null when it has another curve or several.
const KORPCurve* SinglePCurveOf(const KOREdgeCurve* iEdge)
{
  const KORCurve* first = iEdge->Next(nullptr);
  if (!first || iEdge->Next(first))
    return nullptr;
  return KORAsPCurve(first);
}
} // namespace

KORIntersectionCrvCrvMk2::KORIntersectionCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                   bool iLocked)
  : KORIntersectionCrvCrv(iFactory),
    _curve{iCurve1, iCurve2},
    _locked{iLocked, iLocked},
    _params{_inline[0], _inline[1]},
    _capacity(kInlinePoints),
    _grower(kInlinePoints),
    _tolerance(iFactory->GetResolution())
{
  _curve[0]->AddRef();
  _curve[1]->AddRef();
}

KORIntersectionCrvCrvMk2::~KORIntersectionCrvCrvMk2()
{
  ClearConfusions();
  for (int side = 0; side < 2; ++side)
  {
    if (!_formGiven[side])
      delete _form[side];
    if (_locked[side])
      _curve[side]->Unlock();
    _curve[side]->Release();
    _grower.Release(_params[side], _capacity);
  }
}

void KORIntersectionCrvCrvMk2::ClearConfusions()
{
  _tests.clear();
  _pcurveIntersection.reset();
  _currentTest = 0;
}

void KORIntersectionCrvCrvMk2::SetCurve(KORCurve* iCurve2)
{
  KORCurve* old = _curve[1];
  iCurve2->AddRef();
  iCurve2->Lock();
  if (_locked[1])
    old->Unlock();
  old->Release();
  _curve[1] = iCurve2;
  _locked[1] = true;
  if (!_formGiven[1])
    delete _form[1];
  _form[1] = nullptr;
  _formGiven[1] = 0;
  _formAsked[1] = false;
  _kind[1] = Form::Other;
  _boxGiven[1] = 0;
  _givenLimits[1].reset();
  Reset();
}

void KORIntersectionCrvCrvMk2::UseLimits(const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2)
{
  const KORCrvLimits* given[2] = {iLimits1, iLimits2};
  for (int side = 0; side < 2; ++side)
    if (given[side])
      _givenLimits[side] = std::make_unique<KORCrvLimits>(*given[side]);
}

void KORIntersectionCrvCrvMk2::SetBox(const KORCurve* iCurve, const KORMathBox& iBox)
{
  for (int side = 0; side < 2; ++side)
    if (iCurve == _curve[side])
    {
      _box[side] = iBox;
      _boxGiven[side] = 1;
      return;
    }
}

void KORIntersectionCrvCrvMk2::SetMathCurve(const KORCurve* iCurve, KORMathCurve* iForm)
{
  for (int side = 0; side < 2; ++side)
    if (iCurve == _curve[side])
    {
      if (!_formGiven[side])
        delete _form[side];
      _form[side] = iForm;
      _formGiven[side] = 1;
      _formAsked[side] = false;
      return;
    }
}

// --- Run -----------------------------------------------------------------------------------------

void KORIntersectionCrvCrvMk2::Reset()
{
  ClearConfusions();
  _currentPoint = -1;
  _currentCurve = -1;
  _nbPoints = 0;
  _nbCurves = 0;
  _best[0].clear();
  _best[1].clear();
  _pcurve[0] = _pcurve[1] = nullptr;
}

int KORIntersectionCrvCrvMk2::Run()
{
  KORGeoFactory* implicitFactory = GetFactory()->GetImplicitGeoFactory();
  Reset();
  try
  {
    for (int side = 0; side < 2; ++side)
    {
      if (_givenLimits[side])
        _limits[side] = *_givenLimits[side];
      else
        _curve[side]->GetLimits(_limits[side]);
      _start[side] = _limits[side].GetStartParam();
      _end[side] = _limits[side].GetEndParam();
    }
    TakeFormsAndBoxes();
    const bool limitsGiven = _givenLimits[0] || _givenLimits[1];
    if (limitsGiven || _box[0].IsIntersecting(_box[1], _tolerance))
    {
      if (!RunOnParameterPlane())
        RunGeneralRoad(implicitFactory);
      if (_reconvergence && _nbCurves > 0)
        RunReconvergence();
    }
  }
  catch (...)
  {
    BeginningPoint();
    throw;
  }
  BeginningPoint();
  BeginningCurve();
  return 0;
}

void KORIntersectionCrvCrvMk2::TakeFormsAndBoxes()
{
  for (int side = 0; side < 2; ++side)
  {
    if (!_form[side] && !_formAsked[side] && _curve[side]->HasMathCurve())
      _form[side] = _curve[side]->GetMathCurve();
    if (!_formAsked[side])
    {
      // The kind is read once per form: runs test it without comparing names.
      const char* name = _form[side] ? _form[side]->IsA() : "";
      _kind[side] = !std::strcmp(name, "KORMathLine")     ? Form::Line
                    : !std::strcmp(name, "KORMathCircle") ? Form::Circle
                                                          : Form::Other;
      _formAsked[side] = true;
    }
    if (!_boxGiven[side])
      _curve[side]->GetBox(_limits[side], _box[side]);
  }
}

void KORIntersectionCrvCrvMk2::RunGeneralRoad(KORGeoFactory* iImplicitFactory)
{
  if (_extremitiesSearch && !TestExtremitiesAndConfusions())
    return;
  RunPointSearch(iImplicitFactory);
  if (_nbPoints >= 2 && _confusionSearch)
    SearchConfusionsBetweenSolutions();
}

void KORIntersectionCrvCrvMk2::RunPointSearch(KORGeoFactory* iImplicitFactory)
{
  if (_kind[0] == Form::Line)
    RunLineCurve(0);
  else if (_kind[1] == Form::Line)
    RunLineCurve(1);
  else if (_kind[0] == Form::Circle)
    RunCircleCurve(iImplicitFactory, 0);
  else if (_kind[1] == Form::Circle)
    RunCircleCurve(iImplicitFactory, 1);
  else
    RunCurveCurve();
}

// --- Parameter plane -----------------------------------------------------------------------------

bool KORIntersectionCrvCrvMk2::RunOnParameterPlane()
{
  const KOREdgeCurve* edges[2] = {KORAsEdgeCurve(_curve[0]), KORAsEdgeCurve(_curve[1])};
  const KORPCurve* pcurves[2] = {nullptr, nullptr};
  for (int side = 0; side < 2; ++side)
    pcurves[side] = edges[0] && edges[1] ? SinglePCurveOf(edges[side]) : KORAsPCurve(_curve[side]);
  if (!pcurves[0] || !pcurves[1] || !pcurves[0]->GetSurface() || pcurves[0]->GetSurface() != pcurves[1]->GetSurface() ||
      HasClosingProblem(pcurves[0], _tolerance) || HasClosingProblem(pcurves[1], _tolerance))
    return false;
  // An edge curve's limits stand for its p-curve's whole range.
  KORCrvLimits limits[2];
  for (int side = 0; side < 2; ++side)
    if (edges[0] && edges[1])
      pcurves[side]->GetLimits(limits[side]);
    else
      limits[side] = _limits[side];
  _pcurveIntersection.reset(CreatePCurveIntersection(edges[0] && edges[1] ? edges[0] : nullptr, pcurves[0],
                                                     limits[0], edges[0] && edges[1] ? edges[1] : nullptr,
                                                     pcurves[1], limits[1]));
  _pcurve[0] = pcurves[0];
  _pcurve[1] = pcurves[1];
  ReadPCurveIntersection(pcurves[0], pcurves[1]);
  return true;
}

KORIntersectionPCrvPCrv* KORIntersectionCrvCrvMk2::CreatePCurveIntersection(
    const KOREdgeCurve* iEdge1, const KORPCurve* iPCurve1, const KORCrvLimits& iLimits1, const KOREdgeCurve* iEdge2,
    const KORPCurve* iPCurve2, const KORCrvLimits& iLimits2)
{
  return new KORIntersectionPCrvPCrv(GetFactory(), iEdge1, iPCurve1, iLimits1, iEdge2, iPCurve2, iLimits2, nullptr,
                                     nullptr, nullptr, nullptr);
}

void KORIntersectionCrvCrvMk2::ReadPCurveIntersection(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2)
{
  KORIntersectionPCrvPCrv& intersection = *_pcurveIntersection;
  intersection.Run();
  const KORPCurve* pcurves[2] = {iPCurve1, iPCurve2};
  bool closed[2];
  KORCrvParam ends[2][2];
  for (int side = 0; side < 2; ++side)
  {
    pcurves[side]->GetStartLimit(ends[side][0]);
    pcurves[side]->GetEndLimit(ends[side][1]);
    closed[side] = KORPointAt(pcurves[side], ends[side][0]).SquareDistanceTo(KORPointAt(pcurves[side], ends[side][1])) <
                   _tolerance * _tolerance;
  }
  bool closingPointSeen[2] = {false, false};
  intersection.BeginningPoint();
  while (intersection.NextPoint())
  {
    KORCrvParam found[2];
    bool twin = false;
    for (int side = 0; side < 2; ++side)
    {
      intersection.GetCurveParam(pcurves[side], found[side]);
      const double t = found[side].GetParam();
      const bool atClosing = closed[side] && (std::fabs(t - ends[side][0].GetParam()) <= _tolerance ||
                                              std::fabs(t - ends[side][1].GetParam()) <= _tolerance);
      if (atClosing)
      {
        twin = twin || closingPointSeen[side];
        closingPointSeen[side] = true;
      }
    }
    if (!twin)
      AppendPoint(found[0].GetParam(), found[1].GetParam());
  }
  _nbCurves = intersection.GetNumberOfConfusions();
  if (!_nbPoints && !_nbCurves)
    _pcurveIntersection.reset();
}

// --- Points --------------------------------------------------------------------------------------

void KORIntersectionCrvCrvMk2::AppendPoint(double iT1, double iT2)
{
  if (_nbPoints == _capacity)
  {
    int capacity = _capacity;
    _grower.Increase(_params[0], capacity, 1);
    int capacity2 = _capacity;
    _grower.Increase(_params[1], capacity2, 1);
    _capacity = capacity;
  }
  _params[0][_nbPoints] = iT1;
  _params[1][_nbPoints] = iT2;
  ++_nbPoints;
}

void KORIntersectionCrvCrvMk2::RemovePoints(long iFirst, long iLast)
{
  const long count = iLast - iFirst + 1;
  for (int side = 0; side < 2; ++side)
    for (long k = iLast + 1; k < _nbPoints; ++k)
      _params[side][k - count] = _params[side][k];
  _nbPoints -= count;
}

unsigned char KORIntersectionCrvCrvMk2::NextPoint()
{
  if (_currentPoint < _nbPoints)
    ++_currentPoint;
  return _currentPoint < _nbPoints;
}

int KORIntersectionCrvCrvMk2::SideOf(const KORCurve* iCurve, long iSide, const char* iAccessor) const
{
  if (iCurve != _curve[0] && iCurve != _curve[1])
    KORGeoOpeThrowInputError(0x20003, "KORCurve", iAccessor, "KORIntersectionCrvCrv");
  if (iSide == 1 || iSide == 2)
    return static_cast<int>(iSide - 1);
  return iCurve == _curve[0] ? 0 : 1;
}

void KORIntersectionCrvCrvMk2::CheckPoint(const char* iAccessor) const
{
  if (_currentPoint < 0 || _currentPoint >= _nbPoints)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
}

KORCrvParam KORIntersectionCrvCrvMk2::ParamAt(int iSide, double iGlobal) const
{
  KORCrvParam param;
  _curve[iSide]->CreateParam(iGlobal, param);
  return param;
}

KORCartesianPoint* KORIntersectionCrvCrvMk2::GetCartesianPoint()
{
  CheckPoint("GetCartesianPoint");
  return GetFactory()->CreateCartesianPoint(KORPointAt(_curve[0], ParamAt(0, _params[0][_currentPoint])));
}

KORPointOnCurve* KORIntersectionCrvCrvMk2::GetPointOnCurve(const KORCurve* iCurve, long iSide)
{
  const int side = SideOf(iCurve, iSide, "GetPointOnCurve");
  CheckPoint("GetPointOnCurve");
  return GetFactory()->CreatePointOnCurve(ParamAt(side, _params[side][_currentPoint]), _curve[side]);
}

void KORIntersectionCrvCrvMk2::GetCurveParam(const KORCurve* iCurve, KORCrvParam& oParam, long iSide) const
{
  const int side = SideOf(iCurve, iSide, "GetCurveParam");
  CheckPoint("GetCurveParam");
  _curve[side]->CreateParam(_params[side][_currentPoint], oParam);
}

KORCrvParam KORIntersectionCrvCrvMk2::GetCurveParam(const KORCurve* iCurve, long iSide) const
{
  KORCrvParam param;
  GetCurveParam(iCurve, param, iSide);
  return param;
}

// --- Curve results -------------------------------------------------------------------------------

long KORIntersectionCrvCrvMk2::GetNumberOfCurveSolutions()
{
  KORTOVOutput::_std_out << " You should replaced the method GetNumberOfCurveSolutions of"
                         << " KORIntersectionCrvCrv by GetNumberOfCurves " << KORTOVOutput::endl;
  return _nbCurves;
}

void KORIntersectionCrvCrvMk2::BeginningCurve()
{
  _currentCurve = -1;
  _currentTest = 0;
  if (!_tests.empty())
    _tests[0]->BeginningConfusion();
  if (_pcurveIntersection)
    _pcurveIntersection->BeginningConfusion();
}

unsigned char KORIntersectionCrvCrvMk2::NextCurve()
{
  bool more = true;
  if (!_tests.empty())
  {
    const long inUse = static_cast<long>(_tests.size());
    while (_currentTest < inUse && !_tests[_currentTest]->NextConfusion())
      if (++_currentTest < inUse)
        _tests[_currentTest]->BeginningConfusion();
    more = _currentTest < inUse;
  }
  if (_pcurveIntersection)
    more = _pcurveIntersection->NextConfusion() != 0;
  if (_currentCurve < _nbCurves)
    ++_currentCurve;
  return _currentCurve < _nbCurves && more;
}

void KORIntersectionCrvCrvMk2::CheckCurve(const char* iAccessor) const
{
  if (_currentCurve < 0 || _currentCurve >= _nbCurves)
    KORGeoOpeThrowInputError(0x20005, "NextCurve", iAccessor);
}

KORTryConfusionCrvCrv* KORIntersectionCrvCrvMk2::CurrentTest() const
{
  return _currentTest < static_cast<long>(_tests.size()) ? _tests[_currentTest].get() : nullptr;
}

void KORIntersectionCrvCrvMk2::GetCurveLimits(const KORCurve* iCurve, KORCrvLimits& oLimits)
{
  const int side = SideOf(iCurve, 0, "GetCurveLimits");
  CheckCurve("GetCurveLimits");
  if (KORTryConfusionCrvCrv* test = CurrentTest())
    test->GetConfusionLimits(side == 0 ? _curve[0] : _curve[1], oLimits);
  else if (_pcurveIntersection)
    _pcurveIntersection->GetConfusionLimits(PCurveOf(side), oLimits);
}

KORCrvLimits KORIntersectionCrvCrvMk2::GetCurveLimits(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  GetCurveLimits(iCurve, limits);
  return limits;
}

KOREdgeCurve* KORIntersectionCrvCrvMk2::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  CheckCurve("GetEdgeCurve");
  oStart = oEnd = nullptr;
  if (KORTryConfusionCrvCrv* test = CurrentTest())
    return test->GetEdgeCurve(oStart, oEnd);
  if (!_pcurveIntersection)
    return nullptr;
  KOREdgeCurve* edge = _pcurveIntersection->GetEdgeCurve();
  const KORCurve* first = edge ? edge->Next(nullptr) : nullptr;
  if (!first)
    return edge;
  KORCrvParam start;
  KORCrvParam end;
  edge->GetStartLimit(start);
  edge->GetEndLimit(end);
  KORCurve* carrier = const_cast<KORCurve*>(first);
  oStart = GetFactory()->CreatePointOnEdgeCurve(carrier, start, edge);
  oEnd = GetFactory()->CreatePointOnEdgeCurve(carrier, end, edge);
  return edge;
}

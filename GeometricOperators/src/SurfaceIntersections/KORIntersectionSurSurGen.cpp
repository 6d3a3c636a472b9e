#include "KORIntersectionSurSurGen.h"

#include "SurSurResults/KORSurSurParams.h"
#include "EdgeCurves/KOREdgeCurveDebug.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORGetEnv.h"
#include "KORITOVContainer.h"
#include "KORMK_NTOV.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

namespace
{
// The switches are read when the library is loaded.
const bool kIsoparInitDebugAtLoad = KORIntersectionSurSurGen::IsoparInitDebug();
const bool kMarchingDebugAtLoad = KORIntersectionSurSurGen::MarchingDebug();
const bool kSurSurEdgeCurveDebugAtLoad = KOREdgeCurveDebug();

// Gives two surfaces back the limits they had, however the save ends.
class KORSurfaceLimitsRestorer
{
public:
  explicit KORSurfaceLimitsRestorer(KORSurface* const iSurfaces[2]) : _surfaces{iSurfaces[0], iSurfaces[1]}
  {
    _surfaces[0]->GetLimits(_limits[0]);
    _surfaces[1]->GetLimits(_limits[1]);
  }
  KORSurfaceLimitsRestorer(const KORSurfaceLimitsRestorer&) = delete;
  KORSurfaceLimitsRestorer& operator=(const KORSurfaceLimitsRestorer&) = delete;
  ~KORSurfaceLimitsRestorer()
  {
    _surfaces[0]->SetLimits(_limits[0]);
    _surfaces[1]->SetLimits(_limits[1]);
  }

private:
  KORSurface* _surfaces[2];
  KORSurLimits _limits[2];
};
} // namespace

bool KORIntersectionSurSurGen::IsoparInitDebug()
{
  static const bool debug = KORGetEnv("KORIsoparInitDebug") != nullptr;
  return debug;
}

bool KORIntersectionSurSurGen::MarchingDebug()
{
  static const bool debug = KORGetEnv("KORMarchingDebug") != nullptr;
  return debug;
}

KORIntersectionSurSurGen::KORIntersectionSurSurGen(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2)
  : KORIntersectionSurSur(iFactory), _implicitFactory(iFactory->GetImplicitGeoFactory()),
    _surfaces{iSurface1, iSurface2},
    _representations{iSurface1->GetGeometricRep(), iSurface2->GetGeometricRep()},
    _resolution(iFactory->GetResolution())
{
  _squareResolution = _resolution * _resolution;
  iSurface1->GetLimits(_domains[0]);
  iSurface2->GetLimits(_domains[1]);
}

KORIntersectionSurSurGen::~KORIntersectionSurSurGen()
{
  Reset();
  for (long s = 0; s < 2; ++s)
  {
    _infiniteBorder[s] = 0;
    RemoveBorderCurves(s);
  }
}

void KORIntersectionSurSurGen::Reset()
{
  _points.Clear();
  _curves.Clear();
  _loops.Clear();
  _system.reset();
  _systemDomain.reset();
  for (long s = 0; s < 2; ++s)
  {
    _infiniteBorder[s] = 0;
    if (_borderCurvesBuiltOn[s] != _representations[s])
      RemoveBorderCurves(s);
    for (const KORMathFunctionXY*& equation : _equations[s])
      equation = nullptr;
  }
  _frontierCount = 0;
  _corners.clear();
  _polesBeside.clear();
  _coaxialState = CoaxialState::Unread;
  _answeredByCircles = false;
  _crossingState = CoaxialState::Unread;
}

void KORIntersectionSurSurGen::RemoveBorderCurves(long iIndex)
{
  if (IsoparInitDebug())
    return;
  for (KORCurve*& curve : _borderCurves[iIndex])
  {
    if (curve)
      _implicitFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    curve = nullptr;
  }
}

void KORIntersectionSurSurGen::ReadGlobalEquations()
{
  if (_equations[0][0])
    return;
  for (long s = 0; s < 2; ++s)
    _representations[s]->GetGlobalEquation(_equations[s][0], _equations[s][1], _equations[s][2]);
}

// Counts and iteration

long KORIntersectionSurSurGen::GetNumberOfPoints() const { return _points.GetCount(); }

long KORIntersectionSurSurGen::GetNumberOfCurves() const { return _curves.GetCount(); }

long KORIntersectionSurSurGen::GetNumberOfCurveSolutions() const { return GetNumberOfCurves(); }

long KORIntersectionSurSurGen::GetNumberOfSurfaces() const { return _loops.GetCount(); }

void KORIntersectionSurSurGen::BeginningPoint() { _points.Beginning(); }

unsigned char KORIntersectionSurSurGen::NextPoint() { return _points.Next() ? 1 : 0; }

void KORIntersectionSurSurGen::BeginningCurve() { _curves.Beginning(); }

unsigned char KORIntersectionSurSurGen::NextCurve() { return _curves.Next() ? 1 : 0; }

void KORIntersectionSurSurGen::BeginningSurface() { _loops.Beginning(); }

unsigned char KORIntersectionSurSurGen::NextSurface() { return _loops.Next() ? 1 : 0; }

// Checks

void KORIntersectionSurSurGen::CheckIndexPoint(const char* iCaller) const { _points.CheckCurrent(iCaller); }

void KORIntersectionSurSurGen::CheckIndexCurve(const char* iCaller) const { _curves.CheckCurrent(iCaller); }

void KORIntersectionSurSurGen::CheckIndexSurface(const char* iCaller) const { _loops.CheckCurrent(iCaller); }

void KORIntersectionSurSurGen::CheckOperand(KORSurface* iSurface, const char* iCaller) const
{
  if (iSurface != _surfaces[0] && iSurface != _surfaces[1])
    KORGeoOpeThrowInputError(0x20003, "KORSurface", iCaller, "KORIntersection");
}

// Getters of the current result

void KORIntersectionSurSurGen::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const
{
  CheckIndexCurve("GetDefinitionPoints");
  _curves.Get(_curves.GetCurrentIndex())->GetDefinitionPoints(oPoints);
}

void KORIntersectionSurSurGen::GetSingularPoints(KORSetOfCrvParams*&) {}

void KORIntersectionSurSurGen::GetExitPoints(KORSetOfCrvParams*&) {}

void KORIntersectionSurSurGen::GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2)
{
  CheckIndexPoint("GetSurParam");
  _points.Get(_points.GetCurrentIndex())->GetSurParam(oOnSurface1, oOnSurface2);
}

KORPointOnSurface* KORIntersectionSurSurGen::GetPointOnSurface(KORSurface* iSurface)
{
  CheckIndexPoint("GetPointOnSurface");
  return _points.Get(_points.GetCurrentIndex())->GetPointOnSurface(iSurface);
}

KORCartesianPoint* KORIntersectionSurSurGen::GetCartesianPoint()
{
  CheckIndexPoint("GetCartesianPoint");
  return _points.Get(_points.GetCurrentIndex())->GetCartesianPoint();
}

KORPCurve* KORIntersectionSurSurGen::GetPCurve(long iSurfaceIndex)
{
  CheckIndexCurve("GetPCurve");
  return GetPCurve(_surfaces[iSurfaceIndex == 0 ? 0 : 1]);
}

KORPCurve* KORIntersectionSurSurGen::GetPCurve(KORSurface* iSurface)
{
  CheckIndexCurve("GetPCurve");
  CheckOperand(iSurface, "GetPCurve");
  return _curves.Get(_curves.GetCurrentIndex())->GetPCurve(iSurface, 1);
}

KORCurve* KORIntersectionSurSurGen::GetCurve()
{
  CheckIndexCurve("GetCurve");
  return _curves.Get(_curves.GetCurrentIndex())->GetCurve(1);
}

KOREdgeCurve* KORIntersectionSurSurGen::GetEdgeCurve(KORPointOnEdgeCurve*&, KORPointOnEdgeCurve*&)
{
  return GetEdgeCurve();
}

KOREdgeCurve* KORIntersectionSurSurGen::GetEdgeCurve()
{
  CheckIndexCurve("GetEdgeCurve");
  KOREdgeCurve* edgeCurve = _curves.Get(_curves.GetCurrentIndex())->GetEdgeCurve(1);
  if (KOREdgeCurveDebug())
    edgeCurve->CheckGeometry(nullptr, nullptr, 0.1, nullptr);
  return edgeCurve;
}

KORIntersectionSign KORIntersectionSurSurGen::GetSignatureOn(KORSurface* iSurface)
{
  CheckIndexCurve("GetSignatureOn");
  CheckOperand(iSurface, "GetSignatureOn");
  return _curves.Get(_curves.GetCurrentIndex())->GetSignatureOn(iSurface);
}

KORIntersectionCrossing KORIntersectionSurSurGen::GetCrossingOn(KORSurface* iSurface)
{
  CheckIndexCurve("GetCrossingOn");
  CheckOperand(iSurface, "GetCrossingOn");
  return _curves.Get(_curves.GetCurrentIndex())->GetCrossingOn(iSurface);
}

void KORIntersectionSurSurGen::GetStartingPointsIndex(long& oFirst, long& oLast)
{
  CheckIndexCurve("GetStartingPointsIndex");
  _curves.Get(_curves.GetCurrentIndex())->GetStartingPointsIndex(oFirst, oLast);
}

KORListPtrKOREdgeCurve KORIntersectionSurSurGen::GetSurfaceBoundaries(short** oOrientations,
                                                                      short* oLoopOrientation1,
                                                                      short* oLoopOrientation2)
{
  CheckIndexSurface("GetSurfaceBoundaries");
  return _loops.Get(_loops.GetCurrentIndex())->GetLoop(oOrientations, oLoopOrientation1, oLoopOrientation2);
}

KORListPtrKORPCurve KORIntersectionSurSurGen::GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations,
                                                                   short* oLoopOrientation)
{
  CheckIndexSurface("GetSurfaceBoundaries");
  return _loops.Get(_loops.GetCurrentIndex())->GetLoopOnSurface(iSurface, oOrientations, oLoopOrientation);
}

// Options

void KORIntersectionSurSurGen::SetSurface(KORSurface* iSurface)
{
  _surfaces[1] = iSurface;
  _representations[1] = iSurface->GetGeometricRep();
  iSurface->GetLimits(_domains[1]);
  _infiniteBorder[1] = 0;
}

void KORIntersectionSurSurGen::SearchInBox(const KORMathBox& iBox) { _searchBox = iBox; }

void KORIntersectionSurSurGen::SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2)
{
  HoldDomain(iLimits1, iLimits2);
}

void KORIntersectionSurSurGen::HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2)
{
  _infiniteBorder[0] = 0;
  _infiniteBorder[1] = 0;
  if (iLimits1)
    _domains[0] = *iLimits1;
  if (iLimits2)
    _domains[1] = *iLimits2;
}

void KORIntersectionSurSurGen::ReachBoundaryOf(long iSurfaceIndex) { _reachBoundary[iSurfaceIndex == 0 ? 0 : 1] = 1; }

void KORIntersectionSurSurGen::ReachBoundaryOf(KORSurface* iSurface)
{
  CheckOperand(iSurface, "ReachBoundaryOf");
  _reachBoundary[GetSurfaceIndex(iSurface)] = 1;
}

void KORIntersectionSurSurGen::SetExtrapol(unsigned char) { _extrapol = 1; }

void KORIntersectionSurSurGen::SetStartingPoints(KORSetOfSurParams&, KORSetOfSurParams&, KORIntersectionSign*,
                                                 double*, unsigned char)
{
}

void KORIntersectionSurSurGen::SetCanonicalPCurveOnPlane() {}

void KORIntersectionSurSurGen::SetNonCutting(unsigned char) {}

void KORIntersectionSurSurGen::SetOnlyBetweenInits(unsigned char) {}

void KORIntersectionSurSurGen::SetConvergeInit(unsigned char) {}

void KORIntersectionSurSurGen::SetConfusionSearch(unsigned char iSearch) { _confusionSearch = iSearch; }

void KORIntersectionSurSurGen::SetLoopSearch(unsigned char iSearch) { _loopSearch = iSearch; }

void KORIntersectionSurSurGen::SetIndexSearch(unsigned char iSearch) { _indexSearch = iSearch; }

void KORIntersectionSurSurGen::ComputeSignatures() {}

// Storage

void KORIntersectionSurSurGen::StorePointSolution(KORSurSurResultPoint* iPoint) { _points.Store(iPoint); }

void KORIntersectionSurSurGen::StorePointSolution(const double* iPoint, long iType)
{
  if (_points.GetCount() > 0 && _startingPointsMode != 2)
  {
    const double tolerance1 = (iPoint[0] * iPoint[0] + iPoint[1] * iPoint[1] + 1.) * KORSquareEpsg;
    const double tolerance2 = (iPoint[2] * iPoint[2] + iPoint[3] * iPoint[3] + 1.) * KORSquareEpsg;
    double stored[4];
    for (long k = 0; k < _points.GetCount(); ++k)
    {
      _points.Get(k)->GetPoint(stored);
      const double du1 = iPoint[0] - stored[0];
      const double dv1 = iPoint[1] - stored[1];
      const double du2 = iPoint[2] - stored[2];
      const double dv2 = iPoint[3] - stored[3];
      if (du1 * du1 + dv1 * dv1 < tolerance1 && du2 * du2 + dv2 * dv2 < tolerance2)
        return;
    }
  }
  _points.Store(new KORSurSurResultPoint(GetFactory(), _surfaces[0], _surfaces[1], iPoint, iType));
}

void KORIntersectionSurSurGen::StoreCurveSolution(KORSurSurResultCurve* iCurve) { _curves.Store(iCurve); }

void KORIntersectionSurSurGen::StoreSurfaceSolution(KORSurSurResultLoop* iLoop) { _loops.Store(iLoop); }

void KORIntersectionSurSurGen::RemoveRedundantCurves()
{
  using Curves = KORSurSurResultList<KORSurSurResultCurve>;
  _curves.Retain([](const KORSurSurResultCurve* iCurve) {
    const long flag = iCurve->GetCurveFlag();
    return flag == 0 ? Curves::kKeep : flag == 1 ? Curves::kDestroy : Curves::kRelease;
  });
}

// Debugging

void KORIntersectionSurSurGen::SaveSurfacesForDebug()
{
  if (!KORMK_NTOV::GetDebug("IntersectionSurSur"))
    return;
  const KORSurfaceLimitsRestorer restorer(_surfaces);
  _surfaces[0]->SetLimits(_domains[0]);
  _surfaces[1]->SetLimits(_domains[1]);
  KORMK_NTOV::Save("IntersectionSurSur", _surfaces[0], _surfaces[1], "", nullptr);
}

void KORIntersectionSurSurGen::ShowRunForDebug() const
{
  if (IsoparInitDebug())
    IsoparInteractiveDebug();
  if (MarchingDebug())
    PatInteractiveDebug();
}

void KORIntersectionSurSurGen::IsoparInteractiveDebug() const
{
  for (const auto& curves : _borderCurves)
    for (KORCurve* curve : curves)
    {
      if (!curve)
        continue;
      KORTOVDebug::PutColor(curve, 5, 5, 0);
      curve->SetMode(KORTOVExplicit);
    }
}

void KORIntersectionSurSurGen::PatInteractiveDebug() const
{
  KORGeoFactory* factory = GetFactory();
  for (long k = 0; k < _curves.GetCount(); ++k)
  {
    KORMathSetOfPointsNDTwoTangents points(4);
    _curves.Get(k)->GetDefinitionPoints(points);
    const long count = points.GetNumberOfPoints();
    KORSurParam previous;
    for (long i = 0; i < count; ++i)
    {
      const double* x = points.GetPoint(i);
      const KORSurParam param = KORSurSurParamOn(_surfaces[0], x[0], x[1]);
      const int red = static_cast<int>(15 * i / count);
      KORPointOnSurface* point = factory->CreatePointOnSurface(param, _surfaces[0]);
      KORTOVDebug::PutColor(point, red, 15 - red, 0);
      point->SetMode(KORTOVExplicit);
      if (i > 0)
      {
        KORPLine* line = factory->CreatePLine(param, previous, _surfaces[0]);
        KORTOVDebug::PutColor(line, red, 15 - red, 0);
        line->SetMode(KORTOVExplicit);
      }
      previous = param;
    }
  }
}

#include "KORListOfProjectionCrvSurMk2.h"

#include "Frame/KORTemporaryObject.h"
#include "Projections/KORPointProjection.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORPCurve.h"
#include "KORListPtrKORSurface.h"
#include "KORPointOnCurve.h"
#include "KORProjectionCrvSurMk2.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <vector>

namespace
{
KORMathPoint SurfacePointAt(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  KORMathPoint point;
  iSurface.EvalPoint(param, point);
  return point;
}

// Gives the curves their limits back on every exit of the walk, which trims them as it goes.
class KORCurveLimitsKeeper
{
public:
  explicit KORCurveLimitsKeeper(const KORListPtrKORCurve& iCurves)
  {
    for (KORCurve* curve : iCurves)
    {
      _curves.push_back(curve);
      _limits.emplace_back();
      curve->GetLimits(_limits.back());
    }
  }
  ~KORCurveLimitsKeeper()
  {
    for (std::size_t i = 0; i < _curves.size(); ++i)
      _curves[i]->SetLimits(_limits[i]);
  }
  KORCurveLimitsKeeper(const KORCurveLimitsKeeper&) = delete;
  KORCurveLimitsKeeper& operator=(const KORCurveLimitsKeeper&) = delete;

private:
  std::vector<KORCurve*> _curves;
  std::vector<KORCrvLimits> _limits;
};

// The curve's own limits starting at t.
void TrimStart(KORCurve* iCurve, double iT)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORCrvParam start;
  iCurve->CreateParam(iT, start);
  limits.SetLow(start);
  iCurve->SetLimits(limits);
}
} // namespace

KORListOfProjectionCrvSurMk2::KORListOfProjectionCrvSurMk2(KORGeoFactory* iFactory, const KORListPtrKORCurve* iCurves,
                                                           const KORListPtrKORSurface* iSurfaces, long iRows,
                                                           long iColumns, const KORMathDirection* iDirection,
                                                           KORSkillValue iSkill)
  : KORListOfProjectionCrvSur(iFactory)
  , _curves(iCurves)
  , _surfaces(iSurfaces)
  , _rows(iRows)
  , _columns(iColumns)
  , _resolution(iFactory->GetResolution())
  , _nearStart(100.0 * _resolution)
  , _direction(iDirection)
  , _skill(iSkill)
  , _implicitFactory(iFactory->GetImplicitGeoFactory())
{
}

KORListOfProjectionCrvSurMk2::~KORListOfProjectionCrvSurMk2() { FreeResults(); }

void KORListOfProjectionCrvSurMk2::FreeResults()
{
  if (_results && !_handedOut)
  {
    const int count = _curves ? _curves->Size() : 0;
    for (int i = 0; i < count; ++i)
      delete _results[i];
    delete[] _results;
  }
  _results = nullptr;
  _handedOut = false;
  _pcurveCount = 0;
}

long KORListOfProjectionCrvSurMk2::GetPCurveList(KORListPtrKORPCurve**& oLists)
{
  oLists = _results;
  _handedOut = _results != nullptr;
  return _pcurveCount;
}

int KORListOfProjectionCrvSurMk2::Run()
{
  FreeResults();
  const int curveCount = _curves ? _curves->Size() : 0;
  _results = new KORListPtrKORPCurve*[static_cast<std::size_t>(curveCount)]();
  long row = 0;
  long column = 0;
  long surface = 0;
  double start[3];
  // A grid without rows or columns has no patch to walk on.
  if (curveCount > 0 && _surfaces && _surfaces->Size() > 0 && _rows > 0 && _columns > 0 &&
      FindFirstSurface(row, column, surface, start))
  {
    const KORCurveLimitsKeeper keeper(*_curves);
    Walk(surface, start);
  }
  if (_pcurveCount == 0)
    FreeResults();
  return 0;
}

void KORListOfProjectionCrvSurMk2::Walk(long iSurface, const double* iStart)
{
  std::unique_ptr<KORProjectionCrvSur> projection;
  long curveNumber = 1;
  long surfaceNumber = iSurface;
  KORCurve* curve = (*_curves)[1];
  KORSurface* surface = (*_surfaces)[static_cast<int>(surfaceNumber)];
  KORSurLimits surfaceLimits;
  surface->GetLimits(surfaceLimits);
  KORCrvLimits curveLimits;
  curve->GetLimits(curveLimits);
  double start[3];
  double end[3];
  bool startFlag = false;
  bool endFlag = false;
  if (!Project(projection, surface, &surfaceLimits, curveNumber, curve, &curveLimits, start, startFlag, end, endFlag))
  {
    std::copy(iStart, iStart + 3, end);
    endFlag = false;
  }
  if (!endFlag)
    TrimStart(curve, end[2]);
  bool nothingProjected = false;
  long candidates[5];
  for (;;)
  {
    const long previousCurve = curveNumber;
    const double previousEnd = end[2];
    const long count = FindNextSurfaces(end, endFlag, nothingProjected, curveNumber, surfaceNumber, candidates);
    if (count == 0)
      return;
    curve = (*_curves)[static_cast<int>(curveNumber)];
    nothingProjected = true;
    for (long k = 0; k < count && nothingProjected; ++k)
    {
      surfaceNumber = candidates[k];
      surface = (*_surfaces)[static_cast<int>(surfaceNumber)];
      if (!Project(projection, surface, nullptr, curveNumber, curve, nullptr, start, startFlag, end, endFlag))
        continue;
      nothingProjected = false;
      // A projection that does not move on along the curve would send the walk round in circles.
      if (curveNumber == previousCurve && !endFlag && end[2] <= previousEnd)
        return;
      if (!endFlag)
        TrimStart(curve, end[2]);
    }
  }
}

bool KORListOfProjectionCrvSurMk2::FindFirstSurface(long& oRow, long& oColumn, long& oSurface, double* oPoint) const
{
  KORCurve* first = (*_curves)[1];
  KORCrvParam start;
  first->GetStartLimit(start);
  KORPointOnCurve* point = _implicitFactory->CreatePointOnCurve(start, first);
  const KORTemporaryObject pointGoes{_implicitFactory, point};
  const int count = _surfaces->Size();
  for (int k = 1; k <= count; ++k)
  {
    KORSurface* surface = (*_surfaces)[k];
    const std::unique_ptr<KORProjectionPtSur> feet = KORNewPointProjection(_implicitFactory, point, surface, _direction);
    feet->SetInteriorSolutions(0);
    feet->Run();
    while (feet->NextPoint())
    {
      if (feet->GetDistance() >= _nearStart)
        continue;
      const KORSurParam foot = feet->GetParam();
      oPoint[0] = foot.GetParamU();
      oPoint[1] = foot.GetParamV();
      oPoint[2] = start.GetParam();
      oSurface = k;
      oRow = (k - 1) / _columns + 1;
      oColumn = (k - 1) % _columns + 1;
      return true;
    }
  }
  return false;
}

long KORListOfProjectionCrvSurMk2::FindNextSurfaces(const double* iEnd, bool iEndFlag, bool iNothingProjected,
                                                    long& ioCurve, long iSurface, long* oCandidates) const
{
  if (iNothingProjected)
    return 0;
  if (iEndFlag)
  {
    ++ioCurve;
    if (ioCurve > _curves->Size())
      return 0;
    oCandidates[0] = iSurface;
    return 1;
  }
  const long row = (iSurface - 1) / _columns + 1;
  const long column = (iSurface - 1) % _columns + 1;
  const KORSurface& surface = *(*_surfaces)[static_cast<int>(iSurface)];
  KORSurParam low;
  KORSurParam high;
  surface.GetStartLimit(low);
  surface.GetEndLimit(high);
  const double u = iEnd[0];
  const double v = iEnd[1];
  const KORMathPoint end = SurfacePointAt(surface, u, v);
  const auto onBorder = [&](double iU, double iV) {
    return (SurfacePointAt(surface, iU, iV) - end).SquareNorm() < _resolution;
  };
  long count = 0;
  // A patch of the grid that the surface list holds.
  const auto take = [&](long iRow, long iColumn) {
    const long number = (iRow - 1) * _columns + iColumn;
    if (iRow < 1 || iRow > _rows || iColumn < 1 || iColumn > _columns || number > _surfaces->Size())
      return false;
    oCandidates[count++] = number;
    return true;
  };
  long rowTaken = 0;
  long columnTaken = 0;
  // Beside (v low), above (u low), after (v high), below (u high), then the corner's diagonal.
  if (onBorder(u, low.GetParamV()) && take(row, column - 1))
    columnTaken = column - 1;
  if (onBorder(low.GetParamU(), v) && take(row - 1, column))
    rowTaken = row - 1;
  if (onBorder(u, high.GetParamV()) && take(row, column + 1))
    columnTaken = column + 1;
  if (onBorder(high.GetParamU(), v) && take(row + 1, column))
    rowTaken = row + 1;
  if (rowTaken && columnTaken)
    take(rowTaken, columnTaken);
  return count;
}

std::unique_ptr<KORProjectionCrvSur> KORListOfProjectionCrvSurMk2::NewCurveProjection(KORSurface* iSurface,
                                                                                      KORSurLimits* iSurfaceLimits,
                                                                                      KORCurve* iCurve,
                                                                                      KORCrvLimits* iCurveLimits) const
{
  // The operator keeps the direction as given and only reads it.
  auto projection = std::make_unique<KORProjectionCrvSurMk2>(GetFactory(), iSurface, iSurfaceLimits, iCurve,
                                                             iCurveLimits,
                                                             const_cast<KORMathDirection*>(_direction), ADVANCED);
  projection->SetClosestProjection();
  projection->SetInterfaceMod();
  return projection;
}

bool KORListOfProjectionCrvSurMk2::Project(std::unique_ptr<KORProjectionCrvSur>& ioProjection, KORSurface* iSurface,
                                           KORSurLimits* iSurfaceLimits, long iCurveNumber, KORCurve* iCurve,
                                           KORCrvLimits* iCurveLimits, double* oStart, bool& oStartFlag,
                                           double* oEnd, bool& oEndFlag)
{
  if (!ioProjection)
    ioProjection = NewCurveProjection(iSurface, iSurfaceLimits, iCurve, iCurveLimits);
  else
  {
    ioProjection->SetCurve(iCurve);
    if (iCurveLimits)
      ioProjection->SetLimits(iCurveLimits);
    ioProjection->SetSurface(iSurface);
  }
  ioProjection->Run();
  oStart[2] = 1e15;
  oEnd[2] = -1e15;
  if (ioProjection->GetNumberOfCurves() == 0)
    return false;
  KORListPtrKORPCurve*& list = _results[iCurveNumber - 1];
  if (!list)
    list = new KORListPtrKORPCurve();
  const int firstAppended = list->Size() + 1;
  while (ioProjection->NextCurve())
  {
    list->Append(ioProjection->GetPCurve());
    ++_pcurveCount;
    KORCrvLimits onCurve;
    ioProjection->GetLimitsOnCurve(onCurve);
    KORSurParam onSurfaceLow;
    KORSurParam onSurfaceHigh;
    ioProjection->GetLimitsOnSurface(onSurfaceLow, onSurfaceHigh);
    if (onCurve.GetLowParam() < oStart[2])
    {
      oStart[0] = onSurfaceLow.GetParamU();
      oStart[1] = onSurfaceLow.GetParamV();
      oStart[2] = onCurve.GetLowParam();
    }
    if (onCurve.GetHighParam() >= oEnd[2])
    {
      oEnd[0] = onSurfaceHigh.GetParamU();
      oEnd[1] = onSurfaceHigh.GetParamV();
      oEnd[2] = onCurve.GetHighParam();
    }
  }
  // The projection hands its results newest first.
  std::reverse(list->begin() + (firstAppended - 1), list->end());
  KORCrvParam rangeStart;
  KORCrvParam rangeEnd;
  if (iCurveLimits)
  {
    iCurveLimits->GetLow(rangeStart);
    iCurveLimits->GetHigh(rangeEnd);
  }
  else
  {
    iCurve->GetStartLimit(rangeStart);
    iCurve->GetEndLimit(rangeEnd);
  }
  oStartFlag = (KORPointAt(*iCurve, oStart[2]) - KORPointAt(*iCurve, rangeStart)).Norm() < _resolution;
  oEndFlag = (KORPointAt(*iCurve, oEnd[2]) - KORPointAt(*iCurve, rangeEnd)).Norm() < _resolution;
  return true;
}

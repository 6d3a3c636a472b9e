#include "KORIntersectionPlnPlnMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoOpeThrow.h"
#include "KORMathDirection.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"
#include "KORSetOfSurParams.h"
#include "PlaneIntersections/KORPlaneStartingPoints.h"
#include "KORSurface.h"
#include "PlaneIntersections/KORPlnPlnAdmissiblePoints.h"
#include "KORPlnPlnResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int kPlnPlnBlocksPerChunk = 2;

// The pool and its mutex exist from the library's load to its unload.
KORPUXMEMPool& kPlnPlnPoolAtLoad = KORIntersectionPlnPlnMk2::Pool();

double MappingScale(const KORSurface* iSurface, bool iAlongU)
{
  KORMathTransformation1D mapping;
  if (iAlongU)
    iSurface->GetMappingU(mapping);
  else
    iSurface->GetMappingV(mapping);
  double coefficients[2];
  mapping.GetCoef(coefficients);
  return coefficients[0];
}

// The plane of a surface represented by one, with its rectangle of working limits.
KORPlnPlnRectangle RectangleOf(const KORSurface* iSurface, const KORSurLimits& iDomain)
{
  const KORSurface* representation = KORRepresentationOf(iSurface);
  KORMathPoint origin;
  KORMathDirection first;
  KORMathDirection second;
  dynamic_cast<const KORPlane&>(*representation).GetAxis(origin, first, second);
  const double scaleU = MappingScale(representation, true);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iDomain.GetExtremities(uMin, vMin, uMax, vMax);
  return {KORMathPlaneForm(origin, first, second, scaleU, MappingScale(representation, false)),
          uMin,
          vMin,
          uMax,
          vMax,
          scaleU,
          origin,
          KORMathVector(first) ^ KORMathVector(second)};
}
} // namespace

KORPUXMEMPool& KORIntersectionPlnPlnMk2::Pool()
{
  static KORPUXMEMPool pool("KORIntersectionPlnPlnMk2", kPlnPlnBlocksPerChunk);
  return pool;
}

void* KORIntersectionPlnPlnMk2::operator new(std::size_t iSize) noexcept { return Pool().Allocate(iSize); }

void KORIntersectionPlnPlnMk2::operator delete(void* iBlock) noexcept { Pool().Release(iBlock); }

KORIntersectionPlnPlnMk2::KORIntersectionPlnPlnMk2(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2, int iOffsetFlag)
  : KORIntersectionSurSurGen(iFactory, iSurface1, iSurface2),
    _offsetFlag(iOffsetFlag), _scales{MappingScale(KORRepresentationOf(iSurface1), true),
                                      MappingScale(KORRepresentationOf(iSurface2), true)},
    _admissible(std::make_unique<KORPlnPlnAdmissiblePoints>())
{
  _surfaces[0]->Lock();
  _locked[0] = true;
  _surfaces[1]->Lock();
  _locked[1] = true;
}

KORIntersectionPlnPlnMk2::~KORIntersectionPlnPlnMk2()
{
  for (int k = 1; k >= 0; --k)
  {
    if (_locked[k])
      _surfaces[k]->Unlock();
  }
}

void KORIntersectionPlnPlnMk2::SetSurface(KORSurface* iSurface)
{
  if (!iSurface || !KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane))
    KORGeoOpeThrowInputError(0x20008, "KORPlane", "SetSurface", "KORIntersectionSurSur");
  if (_locked[1])
    _surfaces[1]->Unlock();
  _locked[1] = false;
  KORIntersectionSurSurGen::SetSurface(iSurface);
  _surfaces[1]->Lock();
  _locked[1] = true;
  _scales[1] = MappingScale(KORRepresentationOf(iSurface), true);
}

void KORIntersectionPlnPlnMk2::SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                                                 KORIntersectionSign* iSigns, double*, unsigned char)
{
  KORCopyStartingPoints(iOnSurface1, iOnSurface2, iSigns, _startingPoints, _startingSigns);
}

void KORIntersectionPlnPlnMk2::ReachBoundaryOf(long iSurfaceIndex)
{
  const long other = iSurfaceIndex == 0 ? 1 : 0;
  _surfaces[other]->GetMaxLimits(_domains[other]);
}

void KORIntersectionPlnPlnMk2::ReachBoundaryOf(KORSurface* iSurface)
{
  ReachBoundaryOf(iSurface == _surfaces[1] ? 1L : 0L);
}

void KORIntersectionPlnPlnMk2::Reset()
{
  KORIntersectionSurSurGen::Reset();
  _admissible->Reset();
}

int KORIntersectionPlnPlnMk2::Run()
{
  Reset();
  const KORPlnPlnRectangle rectangles[2] = {RectangleOf(_surfaces[0], _domains[0]),
                                            RectangleOf(_surfaces[1], _domains[1])};
  if (!_admissible->Compute(rectangles[0], rectangles[1], _resolution))
    return 0;
  const long count = _admissible->Count();
  if (!_startingPoints.empty())
    TreatInitExitCase();
  else if (count == 1)
    StorePointSolution(new KORSurSurResultPoint(GetFactory(), _surfaces[0], _surfaces[1], (*_admissible)[0].data(), 0));
  else if (count == 2)
    StoreSegment(0, 1, 1, (*_admissible)[0], (*_admissible)[1], true);
  else if (count > 2)
    StoreConfusedFace();
  return 1;
}

void KORIntersectionPlnPlnMk2::StoreSegment(long iFrom, long iTo, unsigned char iCurveType,
                                            const std::array<double, 4>& iStart, const std::array<double, 4>& iEnd,
                                            bool iIndexed)
{
  KORSurParam ends[2][2];
  for (int k = 0; k < 2; ++k)
  {
    _surfaces[k]->CreateParam(iStart[2 * k], iStart[2 * k + 1], ends[k][0]);
    _surfaces[k]->CreateParam(iEnd[2 * k], iEnd[2 * k + 1], ends[k][1]);
  }
  auto* curve = new KORPlnPlnResultCurve(GetFactory(), _surfaces[0], _surfaces[1], ends[0][0], ends[0][1], ends[1][0],
                                         ends[1][1], iCurveType);
  if (iIndexed)
  {
    curve->SetIndexes(iFrom, iTo);
    curve->ComputeSignatures();
  }
  StoreCurveSolution(curve);
}

void KORIntersectionPlnPlnMk2::StoreConfusedFace()
{
  const long count = _admissible->Count();
  std::vector<KORSurSurResultCurve*> curves;
  curves.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
  {
    const long previous = i == 0 ? count - 1 : i - 1;
    KORSurParam ends[2][2];
    for (int k = 0; k < 2; ++k)
    {
      _surfaces[k]->CreateParam((*_admissible)[previous][2 * k], (*_admissible)[previous][2 * k + 1], ends[k][0]);
      _surfaces[k]->CreateParam((*_admissible)[i][2 * k], (*_admissible)[i][2 * k + 1], ends[k][1]);
    }
    curves.push_back(new KORPlnPlnResultCurve(GetFactory(), _surfaces[0], _surfaces[1], ends[0][0], ends[0][1],
                                              ends[1][0], ends[1][1], 0));
  }
  auto* loop = new KORSurSurResultLoop(GetFactory(), _surfaces[0], _surfaces[1], curves.data(), count);
  for (int k = 0; k < 2; ++k)
  {
    const std::array<double, 4>& p0 = (*_admissible)[0];
    const std::array<double, 4>& p1 = (*_admissible)[1];
    const std::array<double, 4>& p2 = (*_admissible)[2];
    const std::size_t u = static_cast<std::size_t>(2 * k);
    const std::size_t v = u + 1;
    const double turn = (p1[u] - p0[u]) * (p2[v] - p0[v]) - (p1[v] - p0[v]) * (p2[u] - p0[u]);
    loop->SetLoopOrientation(_surfaces[k], turn > 0. ? 1 : -1);
    for (long i = 0; i < count; ++i)
      loop->SetPCurveOrientation(_surfaces[k], i, 1);
  }
  StoreSurfaceSolution(loop);
}

void KORIntersectionPlnPlnMk2::TreatInitExitCase()
{
  if (_admissible->Count() != 2)
    return;
  // The caller's points and the segment's ends that none of them confirms, the latter without sign.
  std::vector<std::array<double, 4>> points = _startingPoints;
  std::vector<KORIntersectionSign> signs = _startingSigns;
  const std::size_t given = points.size();
  for (long a = 0; a < 2; ++a)
  {
    const KORPlnPlnPoint& end = (*_admissible)[a];
    const bool confirmed =
      std::any_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(given),
                  [&](const std::array<double, 4>& iPoint) { return _admissible->IsNear(end, iPoint); });
    if (!confirmed)
    {
      points.push_back(end);
      signs.push_back(5);
    }
  }
  const KORMathVector along =
    KORSurfaceNormalAt(*_surfaces[0], KORSurParamAt(*_surfaces[0], points[0][0], points[0][1])) ^
    KORSurfaceNormalAt(*_surfaces[1], KORSurParamAt(*_surfaces[1], points[0][2], points[0][3]));
  const KORPlnPlnPoint& a0 = (*_admissible)[0];
  const KORPlnPlnPoint& a1 = (*_admissible)[1];
  const auto abscissa = [&](std::size_t i)
  { return (points[i][0] - a0[0]) * (a1[0] - a0[0]) + (points[i][1] - a0[1]) * (a1[1] - a0[1]); };
  const auto placeOf = [&](std::size_t i)
  { return KORSurfacePointAt(*_surfaces[0], KORSurParamAt(*_surfaces[0], points[i][0], points[i][1])); };
  // Only the caller's signs count.
  const auto signIsNot = [&](std::size_t i, KORIntersectionSign iSign) { return i < given && signs[i] != iSign; };

  std::size_t current = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
  {
    if (abscissa(i) < abscissa(current))
      current = i;
  }
  for (;;)
  {
    std::size_t next = points.size();
    for (std::size_t i = 0; i < points.size(); ++i)
    {
      if (abscissa(i) > abscissa(current) && (next == points.size() || abscissa(i) < abscissa(next)))
        next = i;
    }
    if (next == points.size())
      break;
    const double q = (placeOf(next) - placeOf(current)) * along;
    const bool keep = (q > 0. && signIsNot(current, -1)) || (q < 0. && signIsNot(current, 1)) ||
                      (q > 0. && signIsNot(next, 1)) || (q < 0. && signIsNot(next, -1));
    if (keep)
      StoreSegment(static_cast<long>(current), static_cast<long>(next), 1, points[current], points[next], true);
    current = next;
  }
}

#include "KORFrFCheckGridOfSurface.h"

#include "KORCrvLimits.h"
#include "KORFrFCheckGeometricContinuity.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathPoint.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <array>

namespace
{
// Corners 0 (umin, vmin), 1 (umin, vmax), 2 (umax, vmin), 3 (umax, vmax) of a surface within limits.
void FrFCorners(const KORSurface* iSurface, const KORSurLimits& iLimits, std::array<KORSurParam, 4>& oParams,
                std::array<KORMathPoint, 4>& oPoints)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  const double us[4] = {u0, u0, u1, u1};
  const double vs[4] = {v0, v1, v0, v1};
  for (int c = 0; c < 4; ++c)
  {
    iSurface->CreateParam(us[c], vs[c], oParams[c]);
    iSurface->EvalPoint(oParams[c], oPoints[c]);
  }
}
} // namespace

KORFrFCheckGridOfSurface::KORFrFCheckGridOfSurface(KORGeoFactory* iFactory, const KORSurface** iSurfaces,
                                                   const KORSurLimits* iLimits, long iNbRows, long iNbColumns,
                                                   const KORSkillValue& iSkill)
  : _factory(iFactory), _rows(iNbRows), _columns(iNbColumns)
{
  if (!iSurfaces || !iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCheckGridOfSurface", iSurfaces ? "KORSurLimits" : "KORSurface");
  if (iNbRows < 1 || iNbColumns < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbRows");
  _surfaces.assign(iSurfaces, iSurfaces + iNbRows * iNbColumns);
  _limits.assign(iLimits, iLimits + iNbRows * iNbColumns);
  _check = std::make_unique<KORFrFCheckGeometricContinuity>(iFactory, nullptr, nullptr, KORCrvLimits(), KORCrvLimits());
  _check->SetCouplingType(1);
  _continuity.assign(2 * iNbRows * iNbColumns, -1);
  if (iSkill == BASIC)
    Run();
}

KORFrFCheckGridOfSurface::~KORFrFCheckGridOfSurface() = default;

void KORFrFCheckGridOfSurface::SetTolerance(double iDistance, double iAngle, double iCurvature)
{
  _distance = iDistance;
  _angle = iAngle;
  _curvature = iCurvature;
}

void KORFrFCheckGridOfSurface::SetNbOfDiscretizedPoints(long iIntervals)
{
  _check->SetNbOfDiscretizedPoints(static_cast<int>(iIntervals));
}

long KORFrFCheckGridOfSurface::ComputeEndsForPLine(long iFirst, long iSecond, KORSurParam& oP1, KORSurParam& oP2,
                                                   KORSurParam& oP3, KORSurParam& oP4) const
{
  std::array<KORSurParam, 4> params1, params2;
  std::array<KORMathPoint, 4> points1, points2;
  FrFCorners(_surfaces[iFirst], _limits[iFirst], params1, points1);
  FrFCorners(_surfaces[iSecond], _limits[iSecond], params2, points2);
  const double d2 = _distance * _distance;
  int found[2][2] = {{-1, -1}, {-1, -1}};
  for (int pair = 0; pair < 2; ++pair)
  {
    for (int c1 = 0; c1 < 4 && found[pair][0] < 0; ++c1)
    {
      if (pair == 1 && c1 == found[0][0])
        continue;
      for (int c2 = 0; c2 < 4; ++c2)
      {
        if (pair == 1 && c2 == found[0][1])
          continue;
        if ((points1[c1] - points2[c2]).SquareNorm() < d2)
        {
          found[pair][0] = c1;
          found[pair][1] = c2;
          break;
        }
      }
    }
    if (found[pair][0] < 0)
      return 0;
  }
  oP1 = params1[found[0][0]];
  oP2 = params1[found[1][0]];
  oP3 = params2[found[0][1]];
  oP4 = params2[found[1][1]];
  return 1;
}

long KORFrFCheckGridOfSurface::SelfSeam(long iSurface, bool iAcrossV, KORSurParam& oP1, KORSurParam& oP2,
                                        KORSurParam& oP3, KORSurParam& oP4) const
{
  std::array<KORSurParam, 4> params;
  std::array<KORMathPoint, 4> points;
  FrFCorners(_surfaces[iSurface], _limits[iSurface], params, points);
  // Closed across v: the side v = vmin (corners 0, 2) lies on the side v = vmax (corners 1, 3); closed
  // across u: the side u = umin (0, 1) lies on the side u = umax (2, 3).
  const std::array<int, 4> sides = iAcrossV ? std::array<int, 4>{0, 2, 1, 3} : std::array<int, 4>{0, 1, 2, 3};
  const bool closed = points[sides[0]].DistanceTo(points[sides[2]]) < _distance &&
                      points[sides[1]].DistanceTo(points[sides[3]]) < _distance;
  const bool sideHasLength = points[sides[0]].DistanceTo(points[sides[1]]) > 0.0;
  if (!closed || !sideHasLength)
    return 0;
  oP1 = params[sides[0]];
  oP2 = params[sides[1]];
  oP3 = params[sides[2]];
  oP4 = params[sides[3]];
  return 1;
}

long KORFrFCheckGridOfSurface::ValidBorder(const KORSurParam& iP1, const KORSurParam& iP2, const KORSurParam& iP3,
                                           const KORSurParam& iP4, long iFirst, long iSecond)
{
  KORPLine* line1 = _factory->CreatePLine(iP1, iP2, const_cast<KORSurface*>(_surfaces[iFirst]));
  KORPLine* line2 = _factory->CreatePLine(iP3, iP4, const_cast<KORSurface*>(_surfaces[iSecond]));
  double results[5] = {0, 0, 0, 0, 0};
  try
  {
    KORCrvLimits limits1, limits2;
    line1->GetLimits(limits1);
    line2->GetLimits(limits2);
    _check->SetCurveOne(line1, limits1);
    _check->SetCurveTwo(line2, limits2);
    _check->SetContinuityMode(4);
    _check->Run();
    _check->GetResults(results);
  }
  catch (...)
  {
    _factory->Remove(line1, KORITOVContainer::KORRemoveObjectOnly);
    _factory->Remove(line2, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  _factory->Remove(line1, KORITOVContainer::KORRemoveObjectOnly);
  _factory->Remove(line2, KORITOVContainer::KORRemoveObjectOnly);
  // The position deviation is a distance: it is compared with the distance tolerance.
  if (!(results[0] < _distance))
    return -1;
  if (results[1] >= _angle)
    return 0;
  return results[3] >= _curvature ? 1 : 2;
}

void KORFrFCheckGridOfSurface::Run()
{
  for (long i = 0; i < _rows; ++i)
  {
    for (long j = 0; j < _columns; ++j)
    {
      const long k = i * _columns + j;
      _continuity[2 * k] = _continuity[2 * k + 1] = -1;
      KORSurParam p1, p2, p3, p4;
      const long rowNeighbour = _columns >= 2 ? (j == _columns - 1 ? k - _columns + 1 : k + 1) : k;
      const long rowFound =
        _columns >= 2 ? ComputeEndsForPLine(k, rowNeighbour, p1, p2, p3, p4) : SelfSeam(k, true, p1, p2, p3, p4);
      if (rowFound)
        _continuity[2 * k] = ValidBorder(p1, p2, p3, p4, k, rowNeighbour);
      const long columnNeighbour = _rows >= 2 ? (i == _rows - 1 ? j : k + _columns) : k;
      const long columnFound =
        _rows >= 2 ? ComputeEndsForPLine(k, columnNeighbour, p1, p2, p3, p4) : SelfSeam(k, false, p1, p2, p3, p4);
      if (columnFound)
        _continuity[2 * k + 1] = ValidBorder(p1, p2, p3, p4, k, columnNeighbour);
    }
  }
}

#include "Projections/KORNormalFeetSearch.h"

#include "Distances/KORPtSurSearchSteps.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval2D.h"
#include "KORMathPoint.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "Projections/KORProjectionPtCrvMk2.h"

#include <algorithm>
#include <cmath>

namespace
{
// Half-angle of the normal cone below which a patch counts as turning little.
constexpr double NarrowCone = KORPI / 4.0;
// Angular slack of the cone test, for the rounding of the cached cones.
constexpr double NormalConeSlack = 1e-7;
// How far a collapsed side of a patch moves inwards (local parameter), at most a quarter of the patch.
constexpr double PoleShift = 1e-4;
// Feet closer than this in global parameters are one.
constexpr double SameFootSquare = 1e-16;
} // namespace

bool KORNormalMayMeetBox(const KORMathPoint& iPoint, const KORMathBox& iBox, const KORMathDirBox& iNormals)
{
  if (iNormals.IsEmpty() || iBox.IsEmpty())
    return true;
  const double alpha = iNormals.GetHalfAngle() + NormalConeSlack;
  if (alpha >= 0.5 * KORPI)
    return true;
  KORMathPoint low, high;
  iBox.GetExtremities(low, high);
  const KORMathVector half = 0.5 * (high - low);
  const KORMathVector toCentre = (low + half) - iPoint;
  const double square = toCentre.SquareNorm();
  const double radiusSquare = half.SquareNorm();
  if (square <= radiusSquare)
    return true;
  const double sinBeta = std::sqrt(radiusSquare / square);
  const double cosBeta = std::sqrt(1.0 - radiusSquare / square);
  const double cosSum = std::cos(alpha) * cosBeta - std::sin(alpha) * sinBeta;
  if (cosSum <= 0.0)
    return true;
  return std::fabs(toCentre * iNormals.GetDirection()) >= cosSum * std::sqrt(square);
}

KORNormalFeetSearch::KORNormalFeetSearch() : _system(KORMathPoint(), nullptr, nullptr, nullptr), _roots(2)
{
  _narrowOptions.AddAttribute(_samplesU);
  _narrowOptions.AddAttribute(_samplesV);
  _narrowOptions.AddAttribute(_lightSingularities);
  _options.AddAttribute(_lightSingularities);
}

void KORNormalFeetSearch::Run(const KORMathPoint& iPoint, const KORSurface* iEquations, const KORSurParam& iLow,
                              const KORSurParam& iHigh, double iTolerance)
{
  _feet.clear();
  _equations = iEquations;
  _point = &iPoint;
  _tolerance = iTolerance;
  _system.SetPoint(iPoint);
  // The cached normal cones cover the surface's limits only.
  KORSurLimits limits;
  iEquations->GetLimits(limits);
  const bool conesHold = limits.IsContaining(iLow) && limits.IsContaining(iHigh);
  KORMathBox box;
  KORMathDirBox normals;
  for (long i = iLow.GetPatchNumberU(); i <= iHigh.GetPatchNumberU(); ++i)
    for (long j = iLow.GetPatchNumberV(); j <= iHigh.GetPatchNumberV(); ++j)
    {
      bool narrow = false;
      if (conesHold)
      {
        iEquations->GetInternalMaxBoundingBox(i, j, box);
        iEquations->GetInternalDirBox(i, j, normals);
        if (!KORNormalMayMeetBox(iPoint, box, normals))
          continue;
        narrow = !normals.IsEmpty() && normals.GetHalfAngle() < NarrowCone;
      }
      double local[4];
      KORPatchLocalBox(iEquations, i, j, iLow, iHigh, local, limits);
      SolvePatch(i, j, local, narrow);
    }
}

void KORNormalFeetSearch::SolvePatch(long iPatchU, long iPatchV, double* ioBox, bool iNarrow)
{
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  _equations->GetEquation(iPatchU, iPatchV, xyz[0], xyz[1], xyz[2]);
  _system.SetCoordinates(xyz[0], xyz[1], xyz[2]);
  GuardPoles(iPatchU, iPatchV, ioBox);
  if (ioBox[0] > ioBox[1] || ioBox[2] > ioBox[3])
    return;
  _roots.Reset();
  _system.Solve(KORMathInterval2D(ioBox[0], ioBox[1], ioBox[2], ioBox[3]), _roots, iNarrow ? &_narrowOptions : &_options);
  for (long k = 0; k < _roots.GetNumberOfPoints(); ++k)
  {
    const double* uv = _roots.GetPoint(k);
    AddFoot(KORSurParamAt(*_equations, uv[0], iPatchU, uv[1], iPatchV));
  }
}

void KORNormalFeetSearch::GuardPoles(long iPatchU, long iPatchV, double* ioBox)
{
  const double shiftU = std::min(PoleShift, 0.25 * (ioBox[1] - ioBox[0]));
  const double shiftV = std::min(PoleShift, 0.25 * (ioBox[3] - ioBox[2]));
  // Corners (u low, v low) then (u high, v high); each side moves inwards by its own sign.
  const double corners[2][2] = {{ioBox[0], ioBox[2]}, {ioBox[1], ioBox[3]}};
  for (int c = 0; c < 2; ++c)
  {
    double su[3] = {}, sv[3] = {};
    for (int k = 0; k < 3; ++k)
    {
      double value = 0.0;
      _system.Coordinate(k)->Eval(corners[c][0], corners[c][1], 0x2, &value, su + k, sv + k, nullptr, nullptr,
                                  nullptr);
    }
    const double squareU = su[0] * su[0] + su[1] * su[1] + su[2] * su[2];
    const double squareV = sv[0] * sv[0] + sv[1] * sv[1] + sv[2] * sv[2];
    const double sign = c == 0 ? 1.0 : -1.0;
    const bool collapsedV = squareU < KORSquareEpsg * (1.0 + squareV);
    const bool collapsedU = squareV < KORSquareEpsg * (1.0 + squareU);
    if (collapsedV || collapsedU)
      AddPole(KORSurParamAt(*_equations, corners[c][0], iPatchU, corners[c][1], iPatchV));
    if (collapsedV)
      ioBox[2 + c] += sign * shiftV;
    if (collapsedU)
      ioBox[c] += sign * shiftU;
  }
}

void KORNormalFeetSearch::AddFoot(const KORSurParam& iParam)
{
  const double u = iParam.GetParamU(), v = iParam.GetParamV();
  for (const KORSurParam& foot : _feet)
  {
    const double du = foot.GetParamU() - u, dv = foot.GetParamV() - v;
    if (du * du + dv * dv < SameFootSquare)
      return;
  }
  _feet.push_back(iParam);
}

void KORNormalFeetSearch::AddPole(const KORSurParam& iParam)
{
  if (!KORIsFootWithin(*_equations, iParam, *_point, nullptr, _tolerance))
    return;
  const KORMathPoint pole = KORSurfacePointAt(*_equations, iParam);
  const double squareTolerance = _tolerance * _tolerance;
  for (const KORSurParam& foot : _feet)
    if (KORSurfacePointAt(*_equations, foot).SquareDistanceTo(pole) < squareTolerance)
      return;
  _feet.push_back(iParam);
}

bool KORIsFootWithin(const KORSurface& iSurface, const KORSurParam& iParam, const KORMathPoint& iPoint,
                     const KORMathDirection* iDirection, double iTolerance)
{
  const KORMathVector toPoint = iPoint - KORSurfacePointAt(iSurface, iParam);
  const double square = toPoint.SquareNorm();
  const double along = iDirection ? toPoint * *iDirection : toPoint * KORSurfaceNormalAt(iSurface, iParam);
  return square < KORSquareEpsg || square - along * along < iTolerance * iTolerance;
}

void KORNormalFeetSearch::RunOnBorders(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                       const KORSurLimits& iDomain, const KORMathDirection* iDirection,
                                       double iTolerance)
{
  _feet.clear();
  double uMin, vMin, uMax, vMax;
  iDomain.GetExtremities(uMin, vMin, uMax, vMax);
  const KORSurParam corners[4] = {KORSurParamAt(*iSurface, uMin, vMin), KORSurParamAt(*iSurface, uMin, vMax),
                                  KORSurParamAt(*iSurface, uMax, vMax), KORSurParamAt(*iSurface, uMax, vMin)};
  {
    // The second side moves the first's end, the fourth the third's start.
    KORPLine* first = iFactory->CreatePLine(corners[0], corners[1], iSurface);
    const KORTemporaryObject firstOwner{iFactory, first};
    KORPLine* third = iFactory->CreatePLine(corners[3], corners[2], iSurface);
    const KORTemporaryObject thirdOwner{iFactory, third};
    for (int side = 0; side < 4; ++side)
    {
      KORPLine* line = side < 2 ? first : third;
      if (side == 1)
        first->SetEnd(corners[3]);
      if (side == 3)
        third->SetStart(corners[1]);
      KORProjectionPtCrvMk2 projection(iFactory, iPoint, line, iDirection);
      projection.Run();
      while (projection.NextPoint())
      {
        KORSurParam param;
        line->EvalUV(projection.GetParam(), KORCrvEvalCommand::EvalPoint, &param, nullptr, nullptr, nullptr);
        if (KORIsFootWithin(*iSurface, param, iPoint, iDirection, iTolerance))
          _feet.push_back(param);
      }
    }
  }
  for (const KORSurParam& corner : corners)
    if (KORIsFootWithin(*iSurface, corner, iPoint, iDirection, iTolerance))
      _feet.push_back(corner);
}

#include "KORMatchFrFBiparOp.h"

#include "KORFrFNormalCurvature.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"
#include "KORMathNurbsBipar.h"

#include <cmath>

namespace
{
// The middle of a direction's knot range, where the normal evaluator looks from at degenerate points.
double MatchOpMiddle(const KORKnotVector* iKnots)
{
  if (!iKnots)
    return 0.0;
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  return 0.5 * (knots[0] + knots[iKnots->GetNumberOfKnots() - 1]);
}
} // namespace

KORMatchFrFBiparOp::KORMatchFrFBiparOp(KORMathNurbsBipar* iPatch, long iCount, long* iUIndices, long* iVIndices,
                                       KORMathDirection* iDirections)
  : KORMathFunctionRN(iCount), _patch(iPatch)
{
  const size_t count = iCount > 0 ? static_cast<size_t>(iCount) : 0;
  if (iUIndices && iVIndices)
  {
    _uIndices.assign(iUIndices, iUIndices + count);
    _vIndices.assign(iVIndices, iVIndices + count);
  }
  else
  {
    _uIndices.assign(count, 1);
    _vIndices.assign(count, 1);
  }
  if (iDirections)
    _directions.assign(iDirections, iDirections + count);
  else
    _directions.assign(count, KORMathDirection(0.0, 0.0, 0.0));
  if (!iPatch)
    return;
  _startPoints.reserve(count);
  for (size_t j = 0; j < count; ++j)
    _startPoints.push_back(*iPatch->GetOneControlPoint(_uIndices[j], _vIndices[j]));
  _trialPatch = std::make_unique<KORMathNurbsBipar>(*iPatch);
}

KORMatchFrFBiparOp::~KORMatchFrFBiparOp() = default;

void KORMatchFrFBiparOp::SetTransitionContinuity(long iSide, long iValue)
{
  if (ValidSide(iSide))
    _sides[iSide].continuity = iValue;
}

void KORMatchFrFBiparOp::SetRefParams(long iSide, long iCount, double* iU, double* iV)
{
  if (!ValidSide(iSide) || iCount < 0 || (iCount > 0 && (!iU || !iV)))
    return;
  SideData& side = _sides[iSide];
  side.count = iCount;
  side.u.assign(iU, iU + iCount);
  side.v.assign(iV, iV + iCount);
}

void KORMatchFrFBiparOp::SetRefNormals(long iSide, KORMathDirection* iNormals)
{
  if (!ValidSide(iSide) || !iNormals || _sides[iSide].count == 0)
    return;
  SideData& side = _sides[iSide];
  side.normals.assign(iNormals, iNormals + side.count);
}

void KORMatchFrFBiparOp::SetRefcurvatures(long iSide, KORMathDirection* iDirections, double* iCurvatures)
{
  if (!ValidSide(iSide) || !iDirections || !iCurvatures || _sides[iSide].count == 0)
    return;
  SideData& side = _sides[iSide];
  side.curvatureDirections.assign(iDirections, iDirections + side.count);
  side.curvatures.assign(iCurvatures, iCurvatures + side.count);
}

double KORMatchFrFBiparOp::Eval(const double* iX) const
{
  return MonEval(iX);
}

double KORMatchFrFBiparOp::MonEval(const double* iX) const
{
  if (!_patch || !_trialPatch || !iX)
    return 0.0;
  for (size_t j = 0; j < _startPoints.size(); ++j)
  {
    const KORMathPoint moved = _startPoints[j] + iX[j] * _directions[j];
    _trialPatch->SetOneControlPoint(_uIndices[j], _vIndices[j], &moved);
  }
  KORMathFunctionXY* x = nullptr;
  KORMathFunctionXY* y = nullptr;
  KORMathFunctionXY* z = nullptr;
  _trialPatch->GetGlobalEquation(x, y, z);
  const std::unique_ptr<KORMathFunctionXY> ownX(x), ownY(y), ownZ(z);
  if (!x || !y || !z)
    return 0.0;
  const KORMathNormal normals(x, y, z, MatchOpMiddle(_trialPatch->GetKnotVectorU()),
                              MatchOpMiddle(_trialPatch->GetKnotVectorV()));
  double cost = 0.0;
  for (const SideData& side : _sides)
  {
    const bool withNormals = static_cast<long>(side.normals.size()) == side.count;
    const bool withCurvatures = withNormals && static_cast<long>(side.curvatures.size()) == side.count;
    if ((side.continuity == 1 && withNormals) || (side.continuity == 2 && withCurvatures))
      for (long j = 0; j < side.count; ++j)
      {
        const size_t k = static_cast<size_t>(j);
        KORMathVector n;
        if (!normals.EvalNormal(side.u[k], side.v[k], n))
          continue;
        if (side.continuity == 1)
        {
          const double angle = side.normals[k].AngleTo(n);
          cost += angle > 90.0 ? std::fabs(180.0 - angle) : angle;
          continue;
        }
        KORMathVector along, across;
        side.curvatureDirections[k].OrthoComponents(n, along, across);
        if (across.SquareNorm() < KOREpsg * KOREpsg)
          continue;
        across.Normalize();
        double kappa = FastEvalNormalCurvature(x, y, z, side.u[k], side.v[k], across);
        if (n * side.normals[k] < 0.0)
          kappa = -kappa;
        const double reference = side.curvatures[k];
        const double scale = std::fabs(reference) + std::fabs(kappa);
        if (scale > KOREpsg)
          cost += std::fabs(reference - kappa) / scale;
      }
  }
  return cost;
}

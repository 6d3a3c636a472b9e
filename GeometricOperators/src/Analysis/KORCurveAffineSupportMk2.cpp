#include "Analysis/KORCurveAffineSupportMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathCircle.h"
#include "KORMathFunctionX.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORPlane.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long kSamplesPerCurve = 11;
} // namespace

KORCurveAffineSupportMk2::KORCurveAffineSupportMk2(KORGeoFactory* iFactory, const KORCurve* iCurve)
  : KORCurveAffineSupportMk2(iFactory, &iCurve, 1)
{
}

KORCurveAffineSupportMk2::KORCurveAffineSupportMk2(KORGeoFactory* iFactory, const KORCurve* const* iCurves,
                                                   long iCount)
  : KORCurveAffineSupport(iFactory), _tolerance(iFactory->GetResolution(KORResolutionC0))
{
  SetCurves(iCurves, iCount);
}

void KORCurveAffineSupportMk2::SetCurve(const KORCurve* iCurve) { SetCurves(&iCurve, 1); }

void KORCurveAffineSupportMk2::SetCurves(const KORCurve* const* iCurves, long iCount)
{
  _curves.assign(iCurves, iCurves + std::max(iCount, 0L));
  _limits.clear();
  for (const KORCurve* curve : _curves)
    curve->GetLimits(_limits.emplace_back());
}

void KORCurveAffineSupportMk2::SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  for (std::size_t i = 0; i < _curves.size(); ++i)
    if (_curves[i] == iCurve)
      _limits[i] = iLimits;
}

void KORCurveAffineSupportMk2::SetLimits(const KORCrvLimits& iLimits)
{
  if (!_limits.empty())
    _limits.front() = iLimits;
}

void KORCurveAffineSupportMk2::GetMathLine(KORMathLine& oLine) const { oLine = KORMathLine(_origin, _directions[0]); }

void KORCurveAffineSupportMk2::GetMathPlane(KORMathPlane& oPlane) const
{
  oPlane = KORMathPlane(_origin, _directions[0], _directions[1]);
}

int KORCurveAffineSupportMk2::Run()
{
  _space = AffineNone;
  _distance = 0.0;
  if (RunShortcut())
    return 1;
  KORMathSetOfPoints points;
  Sample(points);
  const long code = points.GetAffineSpace(_origin, _directions[0], _directions[1], _directions[2]);
  if (code >= 0 && code <= 2)
  {
    _space = static_cast<AffineSpace>(code);
    _distance = LargestDeviation(points, code);
  }
  if (_distance > _tolerance)
  {
    _space = AffineNone;
    _distance = 0.0;
  }
  return 0;
}

bool KORCurveAffineSupportMk2::RunShortcut()
{
  if (_curves.size() != 1)
    return false;
  const KORCurve* curve = _curves.front();
  const KORPCurve* pcurve = KORAsPCurve(curve);
  const KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
  if (surface && surface->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    KORMathPlane plane;
    dynamic_cast<const KORPlane*>(surface)->GetAxis(plane);
    _origin = plane.GetOrigin();
    _directions[0] = plane.GetFirstDirection();
    _directions[1] = plane.GetSecondDirection();
    _directions[2] = plane.GetNormal();
    _space = AffinePlane;
    return true;
  }
  const std::unique_ptr<KORMathCurve> mathCurve(curve->GetMathCurve());
  if (!mathCurve)
    return false;
  if (mathCurve->IsAKindOf("KORMathLine"))
  {
    const auto& line = static_cast<const KORMathLine&>(*mathCurve);
    _origin = line.GetOrigin();
    _directions[0] = line.GetDirection();
    _space = AffineLine;
    return true;
  }
  if (mathCurve->IsAKindOf("KORMathCircle"))
  {
    const auto& circle = static_cast<const KORMathCircle&>(*mathCurve);
    _origin = circle.GetCenter();
    _directions[0] = circle.GetFirstDirection();
    _directions[1] = circle.GetSecondDirection();
    _directions[2] = circle.GetNormal();
    _space = AffinePlane;
    return true;
  }
  return false;
}

void KORCurveAffineSupportMk2::Sample(KORMathSetOfPoints& oPoints) const
{
  for (std::size_t i = 0; i < _curves.size(); ++i)
  {
    const KOREquationUse<KORCurve> use(_curves[i]);
    const KORMathFunctionX* xyz[3] = {};
    _curves[i]->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
    double low = 0.0;
    double high = 0.0;
    _limits[i].GetExtremities(low, high);
    for (long k = 0; k < kSamplesPerCurve; ++k)
    {
      const double t = low + k * (high - low) / (kSamplesPerCurve - 1);
      oPoints.AddPoint(KORMathPoint(xyz[0]->Eval(t), xyz[1]->Eval(t), xyz[2]->Eval(t)));
    }
  }
}

// The largest distance of the samples to the origin (dimension 0), the line (1) or the plane (2).
double KORCurveAffineSupportMk2::LargestDeviation(const KORMathSetOfPoints& iPoints, long iDimension) const
{
  double largest = 0.0;
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
  {
    KORMathVector offset = iPoints.GetPoint(i) - _origin;
    for (long d = 0; d < iDimension; ++d)
      offset = offset - (offset * _directions[d]) * _directions[d];
    largest = std::max(largest, offset.Norm());
  }
  return largest;
}

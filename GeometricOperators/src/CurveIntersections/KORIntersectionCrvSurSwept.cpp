// Curves against surfaces of revolution and tabulated cylinders, reduced to problems between the
// curve and the profile.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "CurveIntersections/KORLineRevolEquationX.h"

#include "Analysis/KOREquationUse.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORCurve.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSumSquareX.h"
#include "KORMathSystemXYs.h"
#include "KORMathTransformation1D.h"
#include "KORRevolutionSurface.h"
#include "KORSurface.h"
#include "KORTabulatedCylinder.h"
#include "PointSurface/KORPtSurSwept.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Coordinates of a curve in a frame, e_k . C(t) - e_k . O, as combinations of its three functions
// (which stay borrowed); with the squared distance to the frame's third axis.
struct SweptFrameCoordinates
{
  SweptFrameCoordinates(const KORMathFunctionX* const (&iCurve)[3], const KORMathPoint& iOrigin,
                        const KORMathVector* iAxes, int iCount)
  {
    for (int k = 0; k < iCount; ++k)
    {
      const double coefficients[3] = {iAxes[k].GetX(), iAxes[k].GetY(), iAxes[k].GetZ()};
      const double constant = -(iAxes[k].GetX() * iOrigin.GetX() + iAxes[k].GetY() * iOrigin.GetY() +
                                iAxes[k].GetZ() * iOrigin.GetZ());
      coordinates[k].reset(KORMathFunctionX::CreateCombination(3, iCurve, coefficients, constant));
    }
  }
  const KORMathFunctionX* operator[](int iK) const { return coordinates[iK].get(); }

  std::unique_ptr<KORMathFunctionX> coordinates[3];
};

// The interval of arc iArc of a profile, cut at the local values of iStart on its arc and iEnd on its.
KORMathInterval ProfileArcDomain(const KORCurve* iCurve, long iArc, const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  double low = 0.0, high = 0.0;
  long lowArc = 0, highArc = 0;
  KORCrvLimits arcLimits;
  iCurve->GetInternalMaxLimits(iArc, arcLimits);
  arcLimits.GetLocalExtremities(low, high, lowArc, highArc);
  if (iArc == iStart.GetArcNumber())
    low = iStart.GetLocalParam();
  if (iArc == iEnd.GetArcNumber())
    high = iEnd.GetLocalParam();
  return KORMathInterval(low, high);
}

double Dot(const KORMathVector& iA, const KORMathVector& iB)
{
  return iA.GetX() * iB.GetX() + iA.GetY() * iB.GetY() + iA.GetZ() * iB.GetZ();
}
} // namespace

void KORIntersectionCrvSurMk2::StoreWhereIncluded(const KORVirtualCrvParam& iParam)
{
  KORMathPoint point;
  _curve.EvalPoint(iParam, point);
  KORSurParam surParam;
  if (PointInclusion(point, surParam) == 1)
    StorePoint(iParam, surParam);
}

bool KORIntersectionCrvSurMk2::RevolutionData(RevolutionFrame& oFrame) const
{
  const auto* revolution = dynamic_cast<const KORRevolutionSurface*>(_representation);
  if (!revolution)
    return false;
  oFrame.profile = revolution->GetProfile();
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  double start = 0.0, end = 0.0;
  KORPtSurSwept::ProfileInterval(*_representation, uMin, uMax, start, end);
  oFrame.profile->CreateParam(start, oFrame.start);
  oFrame.profile->CreateParam(end, oFrame.end);
  revolution->GetAxis(oFrame.origin, oFrame.axes[0], oFrame.axes[1], oFrame.axes[2]);
  return true;
}

void KORIntersectionCrvSurMk2::IntersectCurveRevol()
{
  RevolutionFrame frame;
  if (!RevolutionData(frame))
    return RunCurve();
  KORVirtualCrvParam low, high;
  AdjustedLimits(low, high);
  const KOREquationUse<KORCurve> profileUse(frame.profile);
  KORMathSetOfPointsND roots(2);
  for (long i = frame.start.GetArcNumber(); i <= frame.end.GetArcNumber(); ++i)
  {
    const KORMathInterval profileDomain = ProfileArcDomain(frame.profile, i, frame.start, frame.end);
    const KORMathFunctionX* profile[3];
    frame.profile->GetEquation(i, profile[0], profile[1], profile[2]);
    const SweptFrameCoordinates gamma(profile, frame.origin, frame.axes, 3);
    const KORMathSumSquareX profileRadius(gamma[0], gamma[1]);
    for (long j = low.arc; j <= high.arc; ++j)
    {
      const KORMathInterval curveDomain = ArcDomain(j, low, high);
      if (curveDomain.GetLow() > curveDomain.GetHigh())
        continue;
      const KORMathFunctionX* curve[3];
      _curve.GetEquation(j, curve[0], curve[1], curve[2]);
      const SweptFrameCoordinates c(curve, frame.origin, frame.axes, 3);
      const KORMathSumSquareX curveRadius(c[0], c[1]);
      // Same height along the axis and same distance to it.
      KORMathSystemXYs system(gamma[2], &profileRadius, c[2], &curveRadius);
      roots.Reset();
      system.Solve(KORMathInterval2D(profileDomain, curveDomain), roots);
      for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
      {
        StoreWhereIncluded({j, roots.GetPoint(k)[1]});
      }
    }
  }
}

void KORIntersectionCrvSurMk2::IntersectLineRevol()
{
  RevolutionFrame frame;
  if (!RevolutionData(frame))
    return IntersectLineSurface();
  const auto& line = static_cast<const KORMathLine&>(*_curve.GetMathCurve());
  const KORMathVector direction(line.GetDirection());
  const KORMathVector offset = line.GetOrigin() - frame.origin;
  double origin[3], along[3];
  for (int k = 0; k < 3; ++k)
  {
    origin[k] = Dot(frame.axes[k], offset);
    along[k] = Dot(frame.axes[k], direction);
  }
  const double originSquare = origin[0] * origin[0] + origin[1] * origin[1] + origin[2] * origin[2];
  const double reach = origin[0] * along[0] + origin[1] * along[1] + origin[2] * along[2];
  const KOREquationUse<KORCurve> profileUse(frame.profile);
  KORMathSetOfPointsND roots(1);
  for (long i = frame.start.GetArcNumber(); i <= frame.end.GetArcNumber(); ++i)
  {
    const KORMathFunctionX* profile[3];
    frame.profile->GetEquation(i, profile[0], profile[1], profile[2]);
    const SweptFrameCoordinates gamma(profile, frame.origin, frame.axes, 3);
    const KORMathFunctionX* const coordinates[3] = {gamma[0], gamma[1], gamma[2]};
    const KORLineRevolEquationX f(coordinates, origin, along);
    roots.Reset();
    // The line lies in a meridian plane: each parallel it meets is a pair of planes' business.
    if (f.Solve(ProfileArcDomain(frame.profile, i, frame.start, frame.end), roots) == 1)
      return IntersectLineSurface();
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      const double s = roots.GetPoint(k)[0];
      const double g[3] = {gamma[0]->Eval(s), gamma[1]->Eval(s), gamma[2]->Eval(s)};
      const double radiusSquare = g[0] * g[0] + g[1] * g[1] + g[2] * g[2];
      const double root = std::sqrt(std::max(reach * reach - (originSquare - radiusSquare), 0.0));
      for (double t : {-reach - root, -reach + root})
      {
        const double height = g[2] - along[2] * t - origin[2];
        if (height * height >= KORSquareEpsg * (originSquare + radiusSquare + 1.0))
          continue;
        const double w = t / line.GetScale();
        if (w < _start || w > _end)
          continue;
        StoreWhereIncluded({1, w});
      }
    }
  }
}

void KORIntersectionCrvSurMk2::IntersectCrvTab()
{
  const auto* tabulated = dynamic_cast<const KORTabulatedCylinder*>(_representation);
  if (!tabulated)
    return RunCurve();
  KORMathDirection direction;
  tabulated->GetDirection(direction);
  const KORMathVector generator(direction);
  KORMathVector axes[2] = {generator ^ KORMathVector(1.0, 0.0, 0.0), KORMathVector()};
  if (axes[0].SquareNorm() < KORSquareEpsilon)
    axes[0] = generator ^ KORMathVector(0.0, 1.0, 0.0);
  axes[1] = axes[0] ^ generator;
  KORCurve* profileCurve = tabulated->GetProfile();
  const KOREquationUse<KORCurve> profileUse(profileCurve);
  const KORMathAttrString discretization(AttrDiscretizationMethod, 1);
  const KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, _tolerance);
  KORMathAttrList options(discretization);
  options.AddAttribute(tolerance);
  KORMathTransformation1D mappingV;
  _surface->GetMappingV(mappingV);
  KORCrvLimits profileLimits;
  profileCurve->GetMaxLimits(profileLimits);
  KORCrvParam profileStart, profileEnd;
  profileLimits.GetExtremities(profileStart, profileEnd);
  KORVirtualCrvParam low, high;
  AdjustedLimits(low, high);
  KORMathSetOfPointsND roots(2);
  const KORMathPoint origin(0.0, 0.0, 0.0);
  for (long j = low.arc; j <= high.arc; ++j)
  {
    KORMathBox arcBox;
    _curve.GetInternalMaxBoundingBox(j, arcBox);
    const KORMathInterval curveDomain = ArcDomain(j, low, high);
    if (curveDomain.GetLow() > curveDomain.GetHigh())
      continue;
    const KORMathFunctionX* curve[3];
    _curve.GetEquation(j, curve[0], curve[1], curve[2]);
    const SweptFrameCoordinates c(curve, origin, axes, 2);
    for (long k = profileStart.GetArcNumber(); k <= profileEnd.GetArcNumber(); ++k)
    {
      KORMathBox patchBox;
      _surface->GetInternalMaxBoundingBox(k, 1, patchBox);
      if (!patchBox.IsIntersecting(arcBox, _tolerance))
        continue;
      const KORMathFunctionX* profile[3];
      profileCurve->GetEquation(k, profile[0], profile[1], profile[2]);
      const SweptFrameCoordinates gamma(profile, origin, axes, 2);
      // The same place across the generators.
      KORMathSystemXYs system(gamma[0], gamma[1], c[0], c[1]);
      roots.Reset();
      const KORMathInterval profileDomain = ProfileArcDomain(profileCurve, k, profileStart, profileEnd);
      if (system.Solve(KORMathInterval2D(profileDomain, curveDomain), roots, &options) == 10)
        return RunCurve();
      for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
      {
        const double s = roots.GetPoint(r)[0];
        const KORVirtualCrvParam param{j, roots.GetPoint(r)[1]};
        KORMathPoint point;
        _curve.EvalPoint(param, point);
        KORCrvParam profileParam;
        profileCurve->CreateParam(s, k, profileParam);
        const KORMathPoint onProfile = KORPointAt(*profileCurve, profileParam);
        const double v = Dot(generator, point - onProfile) / mappingV.GetMatrix1D();
        KORSurParam surParam;
        _surface->CreateParam(s, k, v, 1, surParam);
        if (_surLimits.IsContaining(surParam))
          StorePoint(param, surParam);
      }
    }
  }
}

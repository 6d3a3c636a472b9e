// Straight lines against the surface: closed forms for planes and cylinders, the profile of a tabulated
// cylinder, and two planes through the line against the patches of other surfaces.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KOREquaProjectionInDirectionPtSur.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathLineCylinder.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXY.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTabulatedCylinder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Where the segments A + s (B - A) and C + t (D - C), s and t in [0, 1], come within the tolerance.
bool SegmentsMeet(const KORMathPoint& iA, const KORMathPoint& iB, const KORMathPoint& iC, const KORMathPoint& iD,
                  double iTolerance, double& oS, double& oT)
{
  return Intersect(KORMathLine(iA, iB), KORMathLine(iC, iD), 0., 1., 0., 1., iTolerance, oS, oT) == 1;
}

// A place where the line may meet the cylinder: its line parameter and its surface parameter.
struct LineCandidate
{
  double t;
  KORSurParam param;
};
} // namespace

void KORIntersectionCrvSurMk2::RunLine()
{
  if (_kind == Kind::Plane)
    return IntersectLinePlane();
  SurfaceBox();
  if (!LineIntersectsBox())
    return;
  if (_kind == Kind::Cylinder)
    return IntersectLineCylinder();
  if (!_implicitFetched)
  {
    _implicitEquation = _representation->GetImplicitEquation();
    _implicitFetched = true;
  }
  if (_implicitEquation)
    return RunCurve();
  if (TestExtremitiesAndConfusions())
    return;
  if (_kind == Kind::TabulatedCylinder)
    return IntersectLineTab();
  if (_kind == Kind::Revolution)
    return IntersectLineRevol();
  IntersectLineSurface();
}

bool KORIntersectionCrvSurMk2::LineIntersectsBox()
{
  KORMathPoint start;
  KORMathPoint end;
  _curve.EvalExtremities(start, end);
  KORMathBox box = SurfaceBox();
  box.Inflate(_tolerance);
  return box.IsIntersecting(start, end);
}

void KORIntersectionCrvSurMk2::IntersectLinePlane()
{
  KORMathPlane plane;
  _planeRep->GetAxis(plane);
  const KORMathVector normal(plane.GetNormal());
  KORMathPoint ends[2];
  _curve.EvalExtremities(ends[0], ends[1]);
  const double d0 = (ends[0] - plane.GetOrigin()) * normal;
  const double d1 = (ends[1] - plane.GetOrigin()) * normal;
  const double delta = InclusionTolerance();
  if (d0 * d1 > 0. && d0 * d0 > delta * delta && d1 * d1 > delta * delta)
    return;
  // The stretch [rMin, rMax] of the segment (as ratios) found on the face, with its surface parameters.
  double rMin = 2.;
  double rMax = -1.;
  KORSurParam atMin;
  KORSurParam atMax;
  KORSurParam found;
  const KORMathVector segment = ends[1] - ends[0];
  if (d0 * d1 < 0.)
  {
    const double r = d0 / (d0 - d1);
    if (PointInclusion(ends[0] + r * segment, found))
    {
      rMin = rMax = r;
      atMin = atMax = found;
    }
  }
  for (int e = 0; e < 2; ++e)
  {
    if (!PointInclusion(ends[e], found))
      continue;
    const double r = e;
    if (r < rMin)
      rMin = r, atMin = found;
    if (r > rMax)
      rMax = r, atMax = found;
  }
  const auto operand = [&](const KORSurParam& iParam)
  {
    KORSurParam param;
    _surface->CreateParam(iParam.GetParamU(), iParam.GetParamV(), param);
    return param;
  };
  if (rMin == 0. && rMax == 1.)
  {
    StoreLinearConfusion(_start, operand(atMin), _end, operand(atMax));
    return;
  }
  const auto at = [&](double iRatio) { return _start + (_end - _start) * iRatio; };
  if (rMin != 0. && rMax != 1. && PointInclusion(Projection(ends[0], plane), found) &&
      PointInclusion(Projection(ends[1], plane), found))
  {
    if (rMin >= 0. && rMin <= 1.)
      StorePoint(at(rMin), operand(atMin));
    return;
  }
  // The segment leaves the face: where it meets the face's borders.
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double corners[4][2] = {{uMin, vMin}, {uMin, vMax}, {uMax, vMax}, {uMax, vMin}};
  KORMathPoint cornerPoints[4];
  for (int k = 0; k < 4; ++k)
    cornerPoints[k] = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, corners[k][0], corners[k][1]));
  for (int k = 0; k < 4; ++k)
  {
    const int next = (k + 1) % 4;
    double s = 0.;
    double t = 0.;
    if (!SegmentsMeet(ends[0], ends[1], cornerPoints[k], cornerPoints[next], delta, s, t))
      continue;
    KORSurParam param;
    _surface->CreateParam(corners[k][0] + t * (corners[next][0] - corners[k][0]),
                          corners[k][1] + t * (corners[next][1] - corners[k][1]), param);
    if (s < rMin)
      rMin = s, atMin = param;
    if (s > rMax)
      rMax = s, atMax = param;
  }
  if (rMin > 1. || rMax < 0.)
    return;
  if (_tolerance * _tolerance > (rMax - rMin) * (rMax - rMin) * segment.SquareNorm())
    StorePoint(at(rMin), operand(atMin));
  else
    StoreLinearConfusion(at(rMin), operand(atMin), at(rMax), operand(atMax));
}

void KORIntersectionCrvSurMk2::IntersectLineCylinder()
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(origin, first, second, axis);
  const double radius = _cylinderRep->GetRadius();
  const auto& line = static_cast<const KORMathLine&>(*_curve.GetMathCurve());
  const KORMathVector d = line.GetVector();
  double roots[2] = {0., 0.};
  const int count = KORMathIntersectLineCylinder(line, origin, first, second, radius, _tolerance, roots);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  // Candidates from the roots, the cross sections at the corners, the border rulings and the line's
  // ends; as many as the inclusion gives.
  std::vector<LineCandidate> candidates;
  KORSurParam found;
  const auto addEverySolution = [&](double iT)
  {
    _inclusion->BeginningPoint();
    while (_inclusion->NextPoint())
    {
      _inclusion->GetSurParam(found);
      candidates.push_back({iT, found});
    }
  };
  const auto onBorderU = [&](double iU)
  {
    return std::fabs(iU - uMin) <= std::sqrt((iU * iU + 1.) * KORSquareEpsg) ||
           std::fabs(iU - uMax) <= std::sqrt((iU * iU + 1.) * KORSquareEpsg);
  };
  for (int k = 0; k < count; ++k)
    if (roots[k] >= _start && roots[k] <= _end && PointInclusion(line.EvalPoint(roots[k]), found) &&
        !onBorderU(found.GetParamU()))
      candidates.push_back({roots[k], found});
  const double along = d * axis;
  if (along * along > KORSquareEpsg)
  {
    const double cornerParams[2][2] = {{uMin, vMin}, {uMax, vMax}};
    for (const auto& corner : cornerParams)
    {
      const KORMathPoint cornerPoint = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, corner[0], corner[1]));
      const double t = ((cornerPoint - line.GetOrigin()) * axis) / along;
      if (t > _start && t < _end && PointInclusion(line.EvalPoint(t), found))
        addEverySolution(t);
    }
  }
  const KORMathPoint lineStart = line.EvalPoint(_start);
  const KORMathPoint lineEnd = line.EvalPoint(_end);
  for (const double u : {uMin, uMax})
  {
    double s = 0.;
    double t = 0.;
    const KORMathPoint low = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, u, vMin));
    const KORMathPoint high = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, u, vMax));
    if (SegmentsMeet(lineStart, lineEnd, low, high, _tolerance, s, t))
      candidates.push_back({_start + (_end - _start) * s, KORSurParamAt(*_surface, u, vMin + (vMax - vMin) * t)});
  }
  for (const double t : {_start, _end})
    if (PointInclusion(line.EvalPoint(t), found))
      addEverySolution(t);

  const double scale = d.Norm();
  const double tolerance2 = _tolerance * _tolerance;
  std::vector<LineCandidate> kept;
  for (const LineCandidate& candidate : candidates)
  {
    const bool twin = std::any_of(kept.begin(), kept.end(), [&](const LineCandidate& iKept) {
      return std::fabs(iKept.t - candidate.t) * scale < _tolerance &&
             iKept.param.SquareDistanceTo(candidate.param) < tolerance2;
    });
    if (!twin)
      kept.push_back(candidate);
  }
  // Two candidates whose middles agree on the line and on the surface bound a stretch on the cylinder.
  std::vector<bool> dropped(kept.size(), false);
  for (long j = static_cast<long>(kept.size()) - 1; j > 0; --j)
    for (long i = j - 1; i >= 0; --i)
    {
      if (dropped[i] || dropped[j])
        continue;
      const double tMiddle = 0.5 * (kept[i].t + kept[j].t);
      const KORSurParam middle(0.5, 0.5, kept[i].param, kept[j].param);
      if ((line.EvalPoint(tMiddle) - KORSurfacePointAt(*_surface, middle)).SquareNorm() >= tolerance2)
        continue;
      StoreLinearConfusion(kept[i].t, kept[i].param, kept[j].t, kept[j].param);
      dropped[i] = dropped[j] = true;
      const double tLow = std::min(kept[i].t, kept[j].t);
      const double tHigh = std::max(kept[i].t, kept[j].t);
      for (std::size_t k = 0; k < kept.size(); ++k)
      {
        if (dropped[k] || kept[k].t < tLow || kept[k].t > tHigh || tHigh == tLow)
          continue;
        const KORSurParam along((kept[k].t - kept[i].t) / (kept[j].t - kept[i].t),
                                (kept[k].t - kept[i].t) / (kept[j].t - kept[i].t), kept[i].param, kept[j].param);
        if (kept[k].param.SquareDistanceTo(along) < tolerance2)
          dropped[k] = true;
      }
    }
  for (std::size_t k = 0; k < kept.size(); ++k)
    if (!dropped[k])
      StorePoint(kept[k].t, kept[k].param);
}

void KORIntersectionCrvSurMk2::IntersectLineSurface()
{
  const auto& line = static_cast<const KORMathLine&>(*_curve.GetMathCurve());
  const KORMathVector direction(line.GetDirection());
  const KORMathAttrString discretization(AttrDiscretizationMethod, 1);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 12);
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 12);
  const KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, _tolerance);
  KORMathAttrList options(discretization);
  options.AddAttribute(samplesX);
  options.AddAttribute(samplesY);
  options.AddAttribute(tolerance);
  long firstU = 1;
  long lastU = 1;
  long firstV = 1;
  long lastV = 1;
  PatchRanges(firstU, lastU, firstV, lastV);
  KORMathPoint start;
  KORMathPoint end;
  _curve.EvalExtremities(start, end);
  KORMathSetOfPointsND roots(2);
  KORMathBox patchBox;
  const std::size_t pointsBefore = _points.size();
  for (long iu = firstU; iu <= lastU; ++iu)
    for (long iv = firstV; iv <= lastV; ++iv)
    {
      _surface->GetInternalMaxBoundingBox(iu, iv, patchBox);
      patchBox.Inflate(_tolerance);
      if (!patchBox.IsIntersecting(start, end))
        continue;
      double local[4];
      if (GetLocalDomainSurf(iu, iv, local, firstU, lastU, firstV, lastV) ||
          !(local[1] - local[0] > (std::fabs(local[1] - local[0]) + 1.) * KOREpsg) ||
          !(local[3] - local[2] > (std::fabs(local[3] - local[2]) + 1.) * KOREpsg))
        continue;
      const std::unique_ptr<KORMathSystemXY> system(
        CreateEquaProjectionInDirectionPtSur(_surface, direction, iu, iv));
      if (!system)
      {
        // Patches without polynomial coordinates are searched on S(u, v) = C(t) instead.
        _points.erase(_points.begin() + static_cast<long>(pointsBefore), _points.end());
        return CleanSolve();
      }
      static_cast<KOREquaProjectionInDirectionPtSur&>(*system).SetPoint(line.GetOrigin());
      roots.Reset();
      const KORMathDiagnostic diagnostic =
        system->Solve(KORMathInterval2D(local[0], local[1], local[2], local[3]), roots, &options);
      for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
      {
        const double* uv = roots.GetPoint(k);
        KORSurParam param;
        _surface->CreateParam(uv[0], iu, uv[1], iv, param);
        KORVirtualCrvParam curveParam;
        if (_curve.GetParam(KORSurfacePointAt(*_surface, param), curveParam))
          StorePoint(curveParam, param);
      }
      if (diagnostic == 10)
        return;
    }
}

void KORIntersectionCrvSurMk2::IntersectLineTab()
{
  const auto* tabulated = dynamic_cast<const KORTabulatedCylinder*>(_representation);
  if (!tabulated)
    return IntersectLineSurface();
  KORMathDirection generator;
  tabulated->GetDirection(generator);
  const auto& line = static_cast<const KORMathLine&>(*_curve.GetMathCurve());
  const KORMathVector normal = line.GetVector() ^ KORMathVector(generator);
  if (normal.SquareNorm() < KORSquareEpsg * line.GetVector().SquareNorm())
    return IntersectLineSurface();
  KORCurve* profile = tabulated->GetProfile();
  KORMathTransformation1D mappingU;
  KORMathTransformation1D mappingV;
  _surface->GetMappingU(mappingU);
  _surface->GetMappingV(mappingV);
  const double alpha = mappingU.GetMatrix1D();
  const double beta = mappingU.GetVector1D();
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double low = std::min(alpha * uMin + beta, alpha * uMax + beta);
  const double high = std::max(alpha * uMin + beta, alpha * uMax + beta);
  const double constant = -(normal * KORMathVector(line.GetOrigin() - KORMathPoint()));
  const double coefficients[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
  const KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, _tolerance);
  const KORMathAttrList options(tolerance);
  bool handOver = false;
  {
    const KOREquationUse<KORCurve> profileUse(profile);
    KORCrvParam lowParam;
    KORCrvParam highParam;
    profile->CreateParam(low, lowParam);
    profile->CreateParam(high, highParam);
    KORMathSetOfPointsND roots(1);
    for (long arc = lowParam.GetArcNumber(); arc <= highParam.GetArcNumber() && !handOver; ++arc)
    {
      KORCrvLimits arcLimits;
      profile->GetInternalMaxLimits(arc, arcLimits);
      KORMathInterval domain(arcLimits.GetLowLocalParam(), arcLimits.GetHighLocalParam());
      if (arc == lowParam.GetArcNumber())
        domain.SetLow(lowParam.GetLocalParam());
      if (arc == highParam.GetArcNumber())
        domain.SetHigh(highParam.GetLocalParam());
      const KORMathFunctionX* xyz[3];
      profile->GetEquation(arc, xyz[0], xyz[1], xyz[2]);
      const std::unique_ptr<KORMathFunctionX> g(CreateCombination(3, xyz, coefficients, constant));
      roots.Reset();
      if (g->Solve(domain, roots, &options) == 1)
      {
        // The profile lies in the plane of the line and the generator on this arc.
        handOver = true;
        break;
      }
      for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
      {
        KORCrvParam profileParam;
        profile->CreateParam(roots.GetPoint(k)[0], arc, profileParam);
        const KORMathPoint onProfile = KORPointAt(profile, profileParam);
        const double along =
          (((onProfile - line.GetOrigin()) ^ line.GetVector()) * normal) / normal.SquareNorm();
        const double v = along / mappingV.GetMatrix1D();
        const double u = (profileParam.GetParam() - beta) / alpha;
        KORSurParam param;
        _surface->CreateParam(u, v, param);
        KORVirtualCrvParam curveParam;
        if (_surLimits.IsContaining(param) && _curve.GetParam(KORSurfacePointAt(*_surface, param), curveParam) == 1)
          StorePoint(curveParam, param);
      }
    }
  }
  if (handOver)
    IntersectLineSurface();
}

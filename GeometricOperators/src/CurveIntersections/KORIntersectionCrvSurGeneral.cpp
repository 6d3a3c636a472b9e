// The general search of the curve/surface intersection: boxes that prune arcs and patches, the point
// inclusion, the storing of points, the test at the curve's ends, and the solvers on the implicit
// equation and on the patches.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathLine.h"
#include "KORMathCircle.h"
#include "KORMathTrigonometricRoots.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystem3x3sImp.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

const KORMathBox& KORIntersectionCrvSurMk2::SurfaceBox()
{
  if (_surfaceBoxComputed)
    return _surfaceBox;
  if (_searchBoxGiven)
    _surfaceBox = _searchBox;
  else
    _surface->GetBox(_surLimits, _surfaceBox);
  _surfaceBoxComputed = true;
  return _surfaceBox;
}

void KORIntersectionCrvSurMk2::PatchRanges(long& oFirstU, long& oLastU, long& oFirstV, long& oLastV) const
{
  double lowU = 0.;
  double lowV = 0.;
  double highU = 0.;
  double highV = 0.;
  _surLimits.GetLocalExtremities(lowU, lowV, highU, highV, oFirstU, oFirstV, oLastU, oLastV);
}

bool KORIntersectionCrvSurMk2::PatchTest(const KORMathBox& iBox) const
{
  long firstU = 1;
  long lastU = 1;
  long firstV = 1;
  long lastV = 1;
  PatchRanges(firstU, lastU, firstV, lastV);
  KORMathBox patchBox;
  for (long iu = firstU; iu <= lastU; ++iu)
    for (long iv = firstV; iv <= lastV; ++iv)
    {
      _surface->GetInternalMaxBoundingBox(iu, iv, patchBox);
      if (patchBox.IsIntersecting(iBox, _tolerance))
        return true;
    }
  return false;
}

double KORIntersectionCrvSurMk2::InclusionTolerance()
{
  if (_findExtremities)
    return _tolerance;
  const KORMathBox& box = SurfaceBox();
  const double reach = std::max(KORMathVector(box.GetLow() - KORMathPoint()).Norm(),
                                KORMathVector(box.GetHigh() - KORMathPoint()).Norm());
  return KOREpsg * reach;
}

long KORIntersectionCrvSurMk2::PointInclusion(const KORMathPoint& iPoint, KORSurParam& oParam)
{
  if (!_inclusion)
  {
    const double tolerance = InclusionTolerance();
    _inclusion = std::make_unique<KORInclusionPtSurImp>(GetFactory(), iPoint,
                                                        const_cast<KORSurface*>(_representation), tolerance);
    _inclusion->SetSearchOnBoundary(1);
    _inclusion->SetLimits(_surLimits);
    _inclusion->SetBox(const_cast<KORMathBox&>(SurfaceBox()));
  }
  else
    _inclusion->SetPoint(iPoint);
  _inclusion->SetFastInclusion(1);
  _inclusion->Run();
  if (!_inclusion->NextPoint())
    return 0;
  _inclusion->GetSurParam(oParam);
  return _inclusion->GetNumberOfPoints();
}

void KORIntersectionCrvSurMk2::StorePoint(const KORVirtualCrvParam& iCurveParam, const KORSurParam& iSurParam)
{
  if (_points.size() == _points.capacity())
    _points.reserve(2 * _points.capacity() + 1);
  KORVirtualCrvParam param = iCurveParam;
  if (_extremitiesAdjust)
  {
    KORVirtualCrvParam low;
    KORVirtualCrvParam high;
    _curve.GetLimits(low, high);
    if (_curve.AreConfused(param, low, _tolerance))
      param = low;
    else if (_curve.AreConfused(param, high, _tolerance))
      param = high;
  }
  _points.emplace_back(param, iSurParam);
}

void KORIntersectionCrvSurMk2::StorePoint(double iGlobal, const KORSurParam& iSurParam)
{
  KORVirtualCrvParam param;
  _curve.CreateParamFromGlobal(iGlobal, param);
  StorePoint(param, iSurParam);
}

bool KORIntersectionCrvSurMk2::TestExtremitiesAndConfusions()
{
  if (_admissibleInits)
    return false;
  const double ends[2] = {_start, _end};
  for (int side = 0; side < 2; ++side)
  {
    KORVirtualCrvParam param;
    _curve.CreateParamFromGlobal(ends[side], param);
    KORMathPoint point;
    _curve.EvalPoint(param, point);
    KORSurParam found;
    if (!PointInclusion(point, found))
      continue;
    // At most four places of the surface (a pole, an apex, a seam) are tried.
    double uv[4][2];
    int kept = 0;
    _inclusion->BeginningPoint();
    while (kept < 4 && _inclusion->NextPoint())
    {
      _inclusion->GetSurParam(found);
      found.GetParams(uv[kept][0], uv[kept][1]);
      ++kept;
    }
    int confusions = 0;
    for (int k = 0; k < kept; ++k)
    {
      const double start[3] = {ends[side], uv[k][0], uv[k][1]};
      if (FindConfusion(start))
      {
        ++confusions;
        continue;
      }
      KORSurParam surParam;
      _surface->CreateParam(uv[k][0], uv[k][1], surParam);
      StorePoint(ends[side], surParam);
    }
    if (confusions && !_curves.empty())
    {
      if (side == 0)
        _start = _curves.back()->GetCurveEnd();
      else
        _end = _curves.back()->GetCurveStart();
    }
    if (side == 0 && !_curves.empty())
    {
      KORVirtualCrvParam last;
      KORVirtualCrvParam end;
      _curve.CreateParamFromGlobal(_curves.back()->GetCurveEnd(), last);
      _curve.CreateParamFromGlobal(_end, end);
      if (_curve.AreConfused(last, end, _tolerance))
        return true;
    }
  }
  return std::fabs(_end - _start) < (std::fabs(_start) + 1.) * KOREpsg;
}

void KORIntersectionCrvSurMk2::RunCurve()
{
  if (!_implicitFetched)
  {
    _implicitEquation = _representation->GetImplicitEquation();
    _implicitFetched = true;
  }
  if (TestExtremitiesAndConfusions())
    return;
  if (_implicitEquation)
    CleanSolveImp();
  else
    CleanSolve();
}

// The curve's limits, moved one tolerance inside the working range where the working range was
// narrowed (by a confusion found at an end).
void KORIntersectionCrvSurMk2::AdjustedLimits(KORVirtualCrvParam& oLow, KORVirtualCrvParam& oHigh) const
{
  _curve.GetLimits(oLow, oHigh);
  if (_curve.GetGlobalParam(oLow) < _start)
    _curve.CreateParamFromGlobal(_start + _tolerance, oLow);
  if (_curve.GetGlobalParam(oHigh) > _end)
    _curve.CreateParamFromGlobal(_end - _tolerance, oHigh);
}

void KORIntersectionCrvSurMk2::RefineOnSurface(long iArc, double& ioT, KORSurParam& ioParam)
{
  const KORMathFunctionXY* surface[3];
  _representation->GetGlobalEquation(surface[0], surface[1], surface[2]);
  const KORMathFunctionX* curve[3];
  _curve.GetEquation(iArc, curve[0], curve[1], curve[2]);
  KORMathSystem3x3sImp system(surface, curve);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathInterval domain = _curve.GetInternalDomain(iArc);
  const double mins[3] = {uMin, vMin, domain.GetLow()};
  const double maxs[3] = {uMax, vMax, domain.GetHigh()};
  double x[3] = {ioParam.GetParamU(), ioParam.GetParamV(), ioT};
  if (!system.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), x))
    return;
  ioT = x[2];
  _representation->CreateParam(x[0], x[1], ioParam);
}

void KORIntersectionCrvSurMk2::CleanSolveImp()
{
  if (_curve.IsALine())
  {
    // A line much longer than the surface is searched only where the surface's box projects on it.
    const auto& line = static_cast<const KORMathLine&>(*_curve.GetMathCurve());
    KORMathPoint corners[8];
    SurfaceBox().GetCorners(corners);
    double lowest = KORMathInfinite;
    double highest = -KORMathInfinite;
    for (const KORMathPoint& corner : corners)
    {
      double t = 0.;
      Projection(corner, line, t);
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
    }
    _start = std::max(_start, lowest - _tolerance);
    _end = std::min(_end, highest + _tolerance);
  }
  KORVirtualCrvParam low;
  KORVirtualCrvParam high;
  AdjustedLimits(low, high);
  KORMathAttrDoubleValue rootTolerance(AttrFunctionXAbsoluteTolerance, _tolerance);
  const KORMathAttrList options(rootTolerance);
  KORMathSetOfPointsND roots(1);
  KORMathBox arcBox;
  // On a surface of one patch in the limits (a plane, a canonical surface) the patch box is read once,
  // not at each arc.
  long firstU = 1;
  long lastU = 1;
  long firstV = 1;
  long lastV = 1;
  PatchRanges(firstU, lastU, firstV, lastV);
  const bool onePatch = firstU == lastU && firstV == lastV;
  KORMathBox patchBox;
  bool patchBoxRead = false;
  for (long arc = low.arc; arc <= high.arc; ++arc)
  {
    _curve.GetInternalMaxBoundingBox(arc, arcBox);
    if (!arcBox.IsIntersecting(SurfaceBox(), _tolerance))
      continue;
    if (onePatch && !patchBoxRead)
    {
      _surface->GetInternalMaxBoundingBox(firstU, firstV, patchBox);
      patchBoxRead = true;
    }
    if (onePatch ? !patchBox.IsIntersecting(arcBox, _tolerance) : !PatchTest(arcBox))
      continue;
    const KORMathInterval domain = ArcDomain(arc, low, high);
    if (domain.GetLow() > domain.GetHigh())
      continue;
    const KORMathFunctionX* coordinates[3];
    _curve.GetEquation(arc, coordinates[0], coordinates[1], coordinates[2]);
    // A root is where |F| falls below the tolerance seen through the gradient of F.
    KORMathPoint middle;
    _curve.EvalPoint({arc, 0.5 * (domain.GetLow() + domain.GetHigh())}, middle);
    const double at[3] = {middle.GetX(), middle.GetY(), middle.GetZ()};
    double value = 0.;
    double gradient[3] = {0., 0., 0.};
    _implicitEquation->Eval(at, 3, &value, gradient, nullptr);
    const double slope = std::sqrt(gradient[0] * gradient[0] + gradient[1] * gradient[1] + gradient[2] * gradient[2]);
    rootTolerance.SetValue(std::clamp(slope * _tolerance, KOREpsg, std::max(_tolerance, KOREpsg)));
    const std::unique_ptr<KORMathFunctionX> composed(_implicitEquation->CreateCompositionX(coordinates));
    roots.Reset();
    // The closed form narrows the search to where its roots can be, or leaves it whole.
    if (!SolveCircleInClosedForm(*composed, domain, options, roots) && composed->Solve(domain, roots, &options) == 1)
    {
      FindConfusionImp();
      continue;
    }
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      double t = roots.GetPoint(k)[0];
      KORMathPoint point;
      _curve.EvalPoint({arc, t}, point);
      KORSurParam param;
      if (!PointInclusion(point, param))
        continue;
      if (_inclusion->GetDistance() > KOREpsg)
        RefineOnSurface(arc, t, param);
      StorePoint({arc, t}, param);
    }
  }
}

bool KORIntersectionCrvSurMk2::SolveCircleInClosedForm(const KORMathFunctionX& iComposed,
                                                       const KORMathInterval& iDomain, const KORMathAttrList& iOptions,
                                                       KORMathSetOfPointsND& ioRoots) const
{
  // Along a circle the implicit equations of the quadrics and the torus are trigonometric polynomials of
  // degree 2 in the circle's angle, searched by the general search (a plane's has a closed form already).
  if (_kind != Kind::Cylinder && _kind != Kind::Sphere && _kind != Kind::Cone && _kind != Kind::Torus)
    return false;
  if (!_curve.IsACircle())
    return false;
  const double frequency = static_cast<const KORMathCircle&>(*_curve.GetMathCurve()).GetScale();
  return KORMathTrigonometricRoots(iComposed, frequency, 2, iDomain, &iOptions, ioRoots);
}

KORMathInterval KORIntersectionCrvSurMk2::ArcDomain(long iArc, const KORVirtualCrvParam& iLow,
                                                   const KORVirtualCrvParam& iHigh) const
{
  KORMathInterval domain = _curve.GetInternalDomain(iArc);
  if (iArc == iLow.arc)
    domain.SetLow(iLow.value);
  if (iArc == iHigh.arc)
    domain.SetHigh(iHigh.value);
  return domain;
}

bool KORIntersectionCrvSurMk2::GetLocalDomainSurf(long iPatchU, long iPatchV, double* oDomain, long iFirstU,
                                                  long iLastU, long iFirstV, long iLastV) const
{
  KORSurLimits patch;
  _surface->GetInternalMaxLimits(iPatchU, iPatchV, patch);
  double lowU = 0.;
  double lowV = 0.;
  double highU = 0.;
  double highV = 0.;
  long patchU[2];
  long patchV[2];
  patch.GetLocalExtremities(lowU, lowV, highU, highV, patchU[0], patchV[0], patchU[1], patchV[1]);
  double limitLowU = 0.;
  double limitLowV = 0.;
  double limitHighU = 0.;
  double limitHighV = 0.;
  _surLimits.GetLocalExtremities(limitLowU, limitLowV, limitHighU, limitHighV, patchU[0], patchV[0], patchU[1],
                                 patchV[1]);
  if (iPatchU == iFirstU)
    lowU = std::max(lowU, limitLowU);
  if (iPatchU == iLastU)
    highU = std::min(highU, limitHighU);
  if (iPatchV == iFirstV)
    lowV = std::max(lowV, limitLowV);
  if (iPatchV == iLastV)
    highV = std::min(highV, limitHighV);
  if (lowU > highU || lowV > highV)
    return true;
  oDomain[0] = lowU;
  oDomain[1] = highU;
  oDomain[2] = lowV;
  oDomain[3] = highV;
  return false;
}

void KORIntersectionCrvSurMk2::CleanSolve()
{
  KORVirtualCrvParam low;
  KORVirtualCrvParam high;
  AdjustedLimits(low, high);
  long firstU = 1;
  long lastU = 1;
  long firstV = 1;
  long lastV = 1;
  PatchRanges(firstU, lastU, firstV, lastV);
  const KORMathAttrDoubleValue rootTolerance(AttrFunctionXAbsoluteTolerance, _tolerance);
  const KORMathAttrList options(rootTolerance);
  KORMathSetOfPointsND roots(3);
  KORMathBox arcBox;
  KORMathBox patchBox;
  for (long arc = low.arc; arc <= high.arc; ++arc)
  {
    _curve.GetInternalMaxBoundingBox(arc, arcBox);
    if (!arcBox.IsIntersecting(SurfaceBox(), _tolerance))
      continue;
    const KORMathInterval domain = ArcDomain(arc, low, high);
    if (!(domain.GetHigh() - domain.GetLow() > 1e-6))
      continue;
    const KORMathFunctionX* curve[3];
    _curve.GetEquation(arc, curve[0], curve[1], curve[2]);
    for (long iu = firstU; iu <= lastU; ++iu)
      for (long iv = firstV; iv <= lastV; ++iv)
      {
        _surface->GetInternalMaxBoundingBox(iu, iv, patchBox);
        if (!patchBox.IsIntersecting(arcBox, _tolerance))
          continue;
        double local[4];
        if (GetLocalDomainSurf(iu, iv, local, firstU, lastU, firstV, lastV) || !(local[1] - local[0] > 1e-6) ||
            !(local[3] - local[2] > 1e-6))
          continue;
        const KORMathFunctionXY* surface[3];
        _surface->GetEquation(iu, iv, surface[0], surface[1], surface[2]);
        KORMathSystem3x3sImp system(surface, curve);
        const double mins[3] = {local[0], local[2], domain.GetLow()};
        const double maxs[3] = {local[1], local[3], domain.GetHigh()};
        roots.Reset();
        const KORMathDiagnostic diagnostic = system.Solve(KORMathIntervalND(3, mins, maxs), roots, &options);
        if (diagnostic == 10)
        {
          // The curve runs on the patch: one confusion stands for the whole search.
          const double* root = roots.GetPoint(0);
          KORSurParam param;
          _surface->CreateParam(root[0], iu, root[1], iv, param);
          const double start[3] = {_curve.GetGlobalParam({arc, root[2]}), param.GetParamU(), param.GetParamV()};
          FindConfusion(start);
          _points.clear();
          return;
        }
        if (diagnostic != 0)
          continue;
        for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
        {
          const double* root = roots.GetPoint(k);
          KORSurParam param;
          _surface->CreateParam(root[0], iu, root[1], iv, param);
          StorePoint({arc, root[2]}, param);
        }
      }
  }
}

#include "FrFTestGeometry.h"

#include "BaseImplTestGeometry.h"
#include "KORCartesianPoint.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPoint.h"
#include "KORSurParamRefMonoPatch.h"
#include "TIE_KORNurbsCurve.h"
#include "TIE_KORNurbsSurface.h"

#include <algorithm>

KORImplementClass(FrFTestNurbsCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORNurbsCurve, FrFTestNurbsCurve)
KORImplementClass(FrFTestNurbsSurface, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORNurbsSurface, FrFTestNurbsSurface)

namespace
{
const KORCrvParamRefMonoArc kOneArc;
const KORSurParamRefMonoPatch kOnePatch;

// First and last knot of a knot vector.
std::pair<double, double> RangeOf(const KORKnotVector& iKnotVector)
{
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  return {knots[0], knots[iKnotVector.GetNumberOfKnots() - 1]};
}
} // namespace

FrFTestNurbsCurve::FrFTestNurbsCurve(const KORKnotVector& iKnotVector, long iIsRational,
                                     const KORMathSetOfPoints& iPoles, const double* iWeights)
{
  Set(iKnotVector, iIsRational, iPoles, iWeights);
}

void FrFTestNurbsCurve::Set(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iPoles,
                            const double* iWeights)
{
  knotVector = std::make_unique<KORKnotVector>(iKnotVector);
  isRational = iIsRational;
  const long count = iKnotVector.GetNumberOfControlPoints();
  poles.assign(iPoles.GetPoints(), iPoles.GetPoints() + count);
  weights.assign(static_cast<size_t>(count), 1.0);
  if (iIsRational && iWeights)
    std::copy(iWeights, iWeights + count, weights.begin());
  const auto [first, last] = RangeOf(iKnotVector);
  limits = KORCrvLimits(first, last, &kOneArc);
}

const KORCrvParamReference* FrFTestNurbsCurve::GetParamReference() const { return &kOneArc; }

void FrFTestNurbsCurve::Extrapol(const KORKnotVector& iKnotVector, const long& iIsRational,
                                 const KORMathSetOfPoints& iPoles, const double* iWeights)
{
  ++extrapolations;
  Set(iKnotVector, iIsRational, iPoles, iWeights);
}

std::unique_ptr<KORMathNurbsMultiForm> FrFTestNurbsCurve::Form() const
{
  auto form = std::make_unique<KORMathNurbsMultiForm>();
  form->Set(poles.data(), isRational, knotVector.get(), 3, 1, isRational ? weights.data() : nullptr);
  return form;
}

FrFTestNurbsSurface::FrFTestNurbsSurface(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                         long iIsRational, const KORMathGridOfPoints& iPoles, const double* iWeights)
{
  Set(iKnotsU, iKnotsV, iIsRational, iPoles, iWeights);
}

double FrFTestNurbsSurface::GetOneWeight(long iIndexU, long iIndexV) const
{
  if (!isRational)
    return 1.0;
  return weights[static_cast<size_t>((iIndexU - 1) * knotsV->GetNumberOfControlPoints() + iIndexV - 1)];
}

void FrFTestNurbsSurface::Set(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, const long& iIsRational,
                              const KORMathGridOfPoints& iPoles, const double* iWeights)
{
  knotsU = std::make_unique<KORKnotVector>(iKnotsU);
  knotsV = std::make_unique<KORKnotVector>(iKnotsV);
  isRational = iIsRational;
  grid = iPoles;
  const size_t count =
    static_cast<size_t>(iKnotsU.GetNumberOfControlPoints()) * static_cast<size_t>(iKnotsV.GetNumberOfControlPoints());
  weights.assign(count, 1.0);
  if (iIsRational && iWeights)
    std::copy(iWeights, iWeights + count, weights.begin());
  GetMaxLimits(limits);
}

const KORSurParamReference* FrFTestNurbsSurface::GetParamReference() const { return &kOnePatch; }

void FrFTestNurbsSurface::GetMaxLimits(KORSurLimits& oLimits) const
{
  const auto [uMin, uMax] = RangeOf(*knotsU);
  const auto [vMin, vMax] = RangeOf(*knotsV);
  oLimits.SetExtremities(uMin, vMin, uMax, vMax, &kOnePatch);
}

void FrFTestNurbsSurface::Extrapol(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                   const long& iIsRational, const KORMathGridOfPoints& iPoles, const double* iWeights)
{
  ++extrapolations;
  Set(iKnotsU, iKnotsV, iIsRational, iPoles, iWeights);
}

std::unique_ptr<KORMathNurbsMultiForm> FrFTestNurbsSurface::FormsAlongU() const
{
  const long nbU = knotsU->GetNumberOfControlPoints();
  const long nbV = knotsV->GetNumberOfControlPoints();
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < nbU; ++i)
    for (long j = 0; j < nbV; ++j)
      poles.push_back(grid.GetPoint(i, j));
  auto form = std::make_unique<KORMathNurbsMultiForm>();
  form->Set(poles.data(), isRational, knotsU.get(), 3, nbV, isRational ? weights.data() : nullptr);
  return form;
}

FrFTestFactory::~FrFTestFactory()
{
  for (KORBaseUnknown* object : _alive)
    object->Release();
}

KORNurbsCurve* FrFTestFactory::CreateNurbsCurve(const KORKnotVector& iKnotVector, const long& iIsRational,
                                                const KORMathSetOfPoints& iPoles, const double* iWeights,
                                                KORParameterizationOption)
{
  auto* implementation = new FrFTestNurbsCurve(iKnotVector, iIsRational, iPoles, iWeights);
  KORNurbsCurve* curve = BaseImplInterfaceOf<KORNurbsCurve>(implementation);
  _alive.push_back(curve);
  curves.push_back(implementation);
  _curveImplementations.emplace_back(curve, implementation);
  return curve;
}

KORNurbsSurface* FrFTestFactory::CreateNurbsSurface(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV,
                                                    const long& iIsRational, const KORMathGridOfPoints& iPoles,
                                                    const double* iWeights, KORParameterizationOption)
{
  auto* implementation = new FrFTestNurbsSurface(iKnotsU, iKnotsV, iIsRational, iPoles, iWeights);
  KORNurbsSurface* surface = BaseImplInterfaceOf<KORNurbsSurface>(implementation);
  _alive.push_back(surface);
  surfaces.push_back(implementation);
  _surfaceImplementations.emplace_back(surface, implementation);
  return surface;
}

KORPNurbs* FrFTestFactory::CreatePNurbs(KORKnotVector& iKnotVector, const long& iIsRational,
                                      const double* iControlPoints, const double* iWeights, KORSurface* iSupport,
                                      KORParameterizationOption)
{
  const size_t count = static_cast<size_t>(iKnotVector.GetNumberOfControlPoints());
  pnurbs.knotVector = std::make_unique<KORKnotVector>(iKnotVector);
  pnurbs.isRational = iIsRational;
  pnurbs.controlPoints.assign(iControlPoints, iControlPoints + 2 * count);
  pnurbs.weights.clear();
  if (iWeights)
    pnurbs.weights.assign(iWeights, iWeights + count);
  pnurbs.support = iSupport;
  return nullptr;
}

KORCartesianPoint* FrFTestFactory::CreateCartesianPoint(const KORMathPoint& iPoint)
{
  KORCartesianPoint* point = BaseImplInterfaceOf<KORCartesianPoint>(new BaseImplPoint(iPoint));
  _alive.push_back(point);
  ++pointsMade;
  return point;
}

KORLine* FrFTestFactory::CreateLine(const KORPoint* iStart, const KORPoint* iEnd)
{
  const KORMathPoint start = iStart->GetMathPoint();
  const KORMathPoint end = iEnd->GetMathPoint();
  if (start.DistanceTo(end) <= resolution)
    KORGeoThrowInputError(0x20005, "FrFTestFactory::CreateLine");
  KORLine* line = BaseImplInterfaceOf<KORLine>(new BaseImplLine(start, end - start));
  _alive.push_back(line);
  ++linesMade;
  return line;
}

void FrFTestFactory::Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies)
{
  KORBaseUnknown* object = iObject;
  const auto found = std::find(_alive.begin(), _alive.end(), object);
  if (found == _alive.end())
    return;
  _alive.erase(found);
  object->Release();
  ++removed;
}

FrFTestNurbsCurve* FrFTestFactory::CurveOf(const KORNurbsCurve* iCurve) const
{
  for (const auto& [curve, implementation] : _curveImplementations)
    if (curve == iCurve)
      return implementation;
  return nullptr;
}

FrFTestNurbsSurface* FrFTestFactory::SurfaceOf(const KORNurbsSurface* iSurface) const
{
  for (const auto& [surface, implementation] : _surfaceImplementations)
    if (surface == iSurface)
      return implementation;
  return nullptr;
}

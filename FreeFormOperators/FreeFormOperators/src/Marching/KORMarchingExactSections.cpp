#include "KORMarchingOperatorMk2.h"

#include "KORCartesianPoint.h"
#include "KORCreateInclusion.h"
#include "KORCreateProjection.h"
#include "KORKnotVector.h"
#include "KORMarchingEnvironment.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORProjectionPtSur.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORCrvLimits.h"
#include "KORFrFGeneratingShape.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

KORNurbsCurve* KORMarchingOperatorMk2::ExtractNurbsCurve(double iU, long iDomain, long iSurfaceIndex)
{
  if (!_shapeMode || iDomain < 0 || iDomain >= _domainCount || iSurfaceIndex < 0 || !std::isfinite(iU))
    return nullptr;
  SetCurrentDomain(iDomain);
  const double s0 = _starts[static_cast<std::size_t>(iDomain)];
  const double s1 = _ends[static_cast<std::size_t>(iDomain)];
  const double w = ((1.0 - iU) * s0 + iU * s1) / _scale;
  KORMathSetOfPointsND at(1);
  at.AddPoint(&w);
  std::unique_ptr<KORFrFShapeResult> section(DomainShape(iDomain)->GetSection(&at));
  if (!section || section->GetType() != 1)
    return nullptr;
  auto* forms = static_cast<KORFrFMultiFormResult*>(section.get());
  KORNurbsCurve* curve = nullptr;
  if (iSurfaceIndex < forms->GetNumberOfMultiForm())
    curve = forms->GetNurbsMultiForm(iSurfaceIndex)->ConvertToNurbsCurve(_factory);
  forms->DeletePointedObject(nullptr);
  return curve;
}

void KORMarchingOperatorMk2::ExactEval(double iU, long iDomain, long iSurfaceIndex, long iCount, KORPoint**& oPoints,
                                       KORMathVector*& oT, KORMathVector*& oT2, KORMathVector*& oU)
{
  oPoints = nullptr;
  oT = oT2 = oU = nullptr;
  const long count = std::max(0L, iCount);
  KORNurbsCurve* curves[3] = {ExtractNurbsCurve(iU, iDomain, iSurfaceIndex),
                              ExtractNurbsCurve(iU - 0.0001, iDomain, iSurfaceIndex),
                              ExtractNurbsCurve(iU + 0.0001, iDomain, iSurfaceIndex)};
  if (curves[0] && curves[1] && curves[2] && count > 0)
  {
    oPoints = new KORPoint*[static_cast<std::size_t>(count)];
    oT = new KORMathVector[static_cast<std::size_t>(count)];
    oT2 = new KORMathVector[static_cast<std::size_t>(count)];
    oU = new KORMathVector[static_cast<std::size_t>(count)];
    for (long i = 0; i < count; ++i)
    {
      KORMathPoint p[3];
      for (int k = 0; k < 3; ++k)
      {
        KORCrvLimits limits;
        curves[k]->GetLimits(limits);
        const double ratio = count < 2 ? 0.0 : static_cast<double>(i) / static_cast<double>(count - 1);
        const double low = limits.GetLowParam();
        const double high = limits.GetHighParam();
        const double t = low + ratio * (high - low);
        p[k] = curves[k]->EvalPoint(curves[k]->CreateParam(t));
        if (k == 0)
          oU[i] = curves[0]->EvalFirstDeriv(curves[0]->CreateParam(t));
      }
      oPoints[i] = _factory->CreateCartesianPoint(p[0]);
      oT[i] = (p[2] - p[1]) * 5000.0;
      oT2[i] = (KORMathVector(p[2].GetX(), p[2].GetY(), p[2].GetZ()) + KORMathVector(p[1].GetX(), p[1].GetY(), p[1].GetZ()) -
                2.0 * KORMathVector(p[0].GetX(), p[0].GetY(), p[0].GetZ())) *
               1e8;
    }
  }
  for (KORNurbsCurve* curve : curves)
    if (curve)
      _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
}

namespace
{
// The angle in degrees between two directions, whatever their orientation; 0 when one is null.
double MarchingNormalAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  const double a = iA.Norm();
  const double b = iB.Norm();
  if (!(a > KOREpsg && b > KOREpsg))
    return 0.0;
  const double cosine = std::min(1.0, std::fabs((iA * iB) / (a * b)));
  return std::acos(cosine) * 180.0 / KORPI;
}

struct MarchingPrecisionCounts
{
  long atResolution = 0;
  long atTenResolutions = 0;
  double largestDistance = 0.0;
  double largestAngle = 0.0;
};

// Where the surface holds the point: its parameter and distance, by inclusion at r then 10 r, else by a
// projection closer than 100 r. False when none holds it.
bool MarchingLocate(KORGeoFactory* iFactory, KORInclusionPtSur* iAtR, KORInclusionPtSur* iAtTenR, KORPoint* iPoint,
                    KORSurface* iSurface, double iResolution, MarchingPrecisionCounts& ioCounts, KORSurParam& oParam,
                    double& oDistance)
{
  for (KORInclusionPtSur* inclusion : {iAtR, iAtTenR})
  {
    inclusion->SetPoint(iPoint);
    inclusion->Run();
    if (inclusion->GetNumberOfPoints() < 1)
      continue;
    if (inclusion == iAtR)
      ++ioCounts.atResolution;
    ++ioCounts.atTenResolutions;
    inclusion->BeginningPoint();
    inclusion->NextPoint();
    oDistance = inclusion->GetDistance();
    inclusion->GetSurParam(oParam);
    return true;
  }
  KORProjectionPtSur* projection = CreateProjection(iFactory, iPoint, iSurface, nullptr, BASIC);
  bool found = false;
  if (projection && projection->GetNumberOfPoints() == 1)
  {
    projection->BeginningPoint();
    projection->NextPoint();
    oDistance = projection->GetDistance();
    KORTOVOutput::_std_out << "Distance de projection " << oDistance << "\n";
    oParam = projection->GetParam();
    found = oDistance < 100.0 * iResolution;
    if (found)
      ++ioCounts.atTenResolutions;
  }
  Remove(projection);
  return found;
}
} // namespace

double KORMarchingOperatorMk2::TestResultSurfacePrecision(KORSurface* iSurface, long iDomain, long iSurfaceIndex)
{
  if (!KORMarchingVerifIsSet() || !iSurface || !_shapeMode || iDomain < 0 || iDomain >= _domainCount)
    return 1.0;
  const long value = KORMarchingVerifSwitch();
  // A grid of at most 1000 rows of at most 99 points.
  const long nu = std::clamp(value / 100, 1L, 1000L);
  const long nv = std::clamp(value - 100 * (value / 100), 1L, 99L);
  const double step = nu > 1 ? 1.0 / static_cast<double>(nu - 1) : 1.0;
  const double r = _resolution;
  KORCartesianPoint* origin = _factory->CreateCartesianPoint(KORMathPoint(0.0, 0.0, 0.0));
  KORInclusionPtSur* atR = CreateInclusion(_factory, origin, iSurface, r, 1, ADVANCED);
  KORInclusionPtSur* atTenR = CreateInclusion(_factory, origin, iSurface, 10.0 * r, 1, ADVANCED);
  SetCurrentDomain(iDomain);
  MarchingPrecisionCounts counts;
  for (long i = 0; i < nu; ++i)
  {
    KORPoint** points = nullptr;
    KORMathVector *t = nullptr, *t2 = nullptr, *u = nullptr;
    ExactEval(static_cast<double>(i) * step, iDomain, iSurfaceIndex, nv, points, t, t2, u);
    for (long k = 0; points && k < nv; ++k)
    {
      KORSurParam param;
      double distance = 0.0;
      bool bad = !MarchingLocate(_factory, atR, atTenR, points[k], iSurface, r, counts, param, distance);
      if (!bad)
      {
        counts.largestDistance = std::max(counts.largestDistance, distance);
        const double angle = MarchingNormalAngle(t[k] ^ u[k], iSurface->EvalNormal(param));
        counts.largestAngle = std::max(counts.largestAngle, angle);
        bad = angle > 0.1;
      }
      if (bad)
        _factory->CreateCartesianPoint(points[k]->GetMathPoint());
      _factory->Remove(points[k], KORITOVContainer::KORRemoveObjectOnly);
    }
    delete[] points;
    delete[] t;
    delete[] t2;
    delete[] u;
  }
  Remove(atR);
  Remove(atTenR);
  _factory->Remove(origin, KORITOVContainer::KORRemoveObjectOnly);

  const KORKnotVector* knots = iSurface->GetKnotVectorU();
  const double* values = nullptr;
  if (knots)
    knots->GetKnots(values);
  const std::string rule = "=====================================================================";
  std::ostringstream report;
  report << std::setprecision(5);
  report << rule << "\n"
         << "==== Test de Precision de la Nurbs                               ====\n"
         << "==== Differences par rapport a sa Definition par le MarchingOperator=\n"
         << rule << "\n"
         << "====                                                             ====\n"
         << "==== Resolution du modele : et TolAng    " << std::setw(16) << r << " :: " << 0.1 << " ====\n"
         << "==== Degre / Nb de patch / Nb de PtCtrl  " << std::setw(11) << (knots ? knots->GetDegree() : 0) << " / "
         << std::setw(3) << (knots ? knots->GetNumberOfArcs() : 0) << " / " << std::setw(3)
         << (knots ? knots->GetNumberOfControlPoints() : 0) << " ====\n"
         << "==== Longueur en U                       " << std::setw(23)
         << (values ? values[knots->GetNumberOfKnots() - 1] : 0.0) << " ====\n"
         << "==== Qualite : nb de pt testes :nbu nbv :" << std::setw(17) << nu << " : " << std::setw(3) << nv
         << " ====\n"
         << "==== Nb de points inclus a la  resolution" << std::setw(17) << counts.atResolution << " / "
         << std::setw(3) << nu * nv << " ====\n"
         << "====       Points inclus a 10 *resolution" << std::setw(17) << counts.atTenResolutions << " / "
         << std::setw(3) << nu * nv << " ====\n"
         << "==== Erreur max en point (x Resolution)  " << std::setw(23) << counts.largestDistance / r << " ====\n"
         << "==== Erreur max en tangente (degre):     " << std::setw(23) << counts.largestAngle << " ====\n"
         << "====                                                             ====\n"
         << rule << "\n"
         << rule << "\n";
  KORTOVOutput::_std_out << report.str();
  return 0.0;
}

void KORMarchingOperatorMk2::Verif(KORMathSetOfPointsND* iSamples, KORMathSetOfPointsND*, KORMathSetOfPointsND* iFirst,
                                   KORMathSetOfPointsND*, KORSurface* iSurface, long iDomain, long iSurfaceIndex)
{
  if (!iSamples || !iFirst || !iSurface || iSamples->GetNumberOfPoints() < 1 || iSamples->GetDimension() < 2 ||
      iFirst->GetDimension() < 3 || iFirst->GetNumberOfPoints() < iSamples->GetNumberOfPoints())
    return;
  const long count = iSamples->GetNumberOfPoints();
  const double last = iSamples->GetPoint(count - 1)[1];
  double largest = 0.0;
  for (long i = 0; i < count; ++i)
  {
    const double* sample = iSamples->GetPoint(i);
    const double u = last != 0.0 ? sample[1] / last : 0.0;
    KORNurbsCurve* curve = ExtractNurbsCurve(u, iDomain, iSurfaceIndex);
    if (!curve)
      continue;
    KORCrvLimits limits;
    curve->GetLimits(limits);
    const KORMathVector along = curve->EvalFirstDeriv(curve->CreateParam(limits.GetLowParam()));
    const double* first = iFirst->GetPoint(i);
    const KORMathVector tangent(first[0], first[1], first[2]);
    const KORMathDirection normal = iSurface->EvalNormal(iSurface->CreateParam(sample[0], 0.0));
    largest = std::max(largest, MarchingNormalAngle(tangent ^ along, normal));
    _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  KORTOVOutput::_std_out << " **********************************************\n"
                         << " Erreur Max sur la tangente pour V=0 : " << largest << "\n"
                         << " **********************************************\n";
}

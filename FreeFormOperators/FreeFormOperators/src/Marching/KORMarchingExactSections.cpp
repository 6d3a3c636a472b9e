#include "KORMarchingOperatorMk2.h"

#include "KORCartesianPoint.h"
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
#include <memory>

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

double KORMarchingOperatorMk2::TestResultSurfacePrecision(KORSurface*, long, long) { return 1.0; }

void KORMarchingOperatorMk2::Verif(KORMathSetOfPointsND*, KORMathSetOfPointsND*, KORMathSetOfPointsND*,
                                   KORMathSetOfPointsND*, KORSurface*, long, long)
{
}

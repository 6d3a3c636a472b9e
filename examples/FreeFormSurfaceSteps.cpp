// Steps of the main road on the free-form surface operators: a torus converted to NURBS and a
// five-sided hole filled tangent to the sheet around it, a circle swept along a NURBS curve and a blend
// between two planes at a right angle.

#include "FreeFormSurfaceSteps.h"

#include "KORCanonicProfileSweep.h"
#include "KORConstantLaw.h"
#include "KORConvertSurToNurbsSur.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFillSurface.h"
#include "KORGeoFactory.h"
#include "KORGeometricBlendSurface.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// A torus in a tilted frame converted exactly to NURBS: the largest distance of a 20 x 20 grid of its
// points to the torus.
void ShowTorusToNurbs(KORGeoFactory* iFactory)
{
  KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathVector z = x ^ y;
  const KORMathAxis frame(KORMathPoint(5., -2., 3.), x, y, z);
  const double major = 4., minor = 1.5;
  KORTorus* torus = iFactory->CreateTorus(frame, major, 0., 2. * M_PI, minor, 0., 2. * M_PI);
  KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(iFactory, *torus, BASIC);
  const KORNurbsSurface* nurbs = conversion->GetNurbsSurface();
  KORSurLimits limits;
  nurbs->GetLimits(limits);
  double uL = 0., vL = 0., uH = 0., vH = 0.;
  limits.GetExtremities(uL, vL, uH, vH);
  double largest = 0.;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      KORSurParam param;
      nurbs->CreateParam(uL + (uH - uL) * i / 19., vL + (vH - vL) * j / 19., param);
      KORMathPoint point;
      nurbs->EvalPoint(param, point);
      const KORMathVector d = point - frame.GetOrigin();
      const double height = d * frame.GetThirdDirection();
      const double rho = (d - height * frame.GetThirdDirection()).Norm();
      largest = std::max(largest, std::fabs(std::sqrt((rho - major) * (rho - major) + height * height) - minor));
    }
  std::printf("Torus converted to NURBS: %d x %d poles, largest distance of 20 x 20 points to the torus %.3g\n",
              static_cast<int>(nurbs->GetKnotVectorU()->GetNumberOfControlPoints()),
              static_cast<int>(nurbs->GetKnotVectorV()->GetNumberOfControlPoints()), largest);
  Remove(conversion);
}

// A five-sided hole in the bicubic sheet, bounded by p-lines of it, closed tangent to the sheet: the
// largest angle between the fill's normals and the sheet's along the boundary (the sheet's normal taken
// at the nearest of 2000 points of each side).
void ShowFill(KORGeoFactory* iFactory, KORNurbsSurface* iSheet)
{
  std::vector<KORPLine*> sides;
  std::vector<KORCrvLimits> limits(5);
  for (int k = 0; k < 5; ++k)
  {
    const double a0 = 2.0 * M_PI * k / 5, a1 = 2.0 * M_PI * (k + 1) / 5;
    KORSurParam start, end;
    iSheet->CreateParam(2.0 + 0.8 * std::cos(a0), 2.0 + 0.8 * std::sin(a0), start);
    iSheet->CreateParam(2.0 + 0.8 * std::cos(a1), 2.0 + 0.8 * std::sin(a1), end);
    sides.push_back(iFactory->CreatePLine(start, end, iSheet));
    sides.back()->GetLimits(limits[k]);
  }
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> normals;
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i <= 2000; ++i)
    {
      const KORCrvParam param(i / 2000.0, limits[k]);
      KORSurParam uv;
      sides[k]->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      KORMathPoint point;
      iSheet->EvalPoint(uv, point);
      KORMathDirection normal;
      iSheet->EvalNormal(uv, normal);
      points.push_back(point);
      normals.push_back(normal);
    }
  const KORCurve* curves[5] = {sides[0], sides[1], sides[2], sides[3], sides[4]};
  KORFillSurface* fill = CreateFillSurface(iFactory, 5, curves, limits.data(), BASIC);
  fill->BeginningFill();
  fill->NextFill();
  KORNurbsSurface** patches = fill->GetSubSurfaces();
  const long count = fill->GetNumberOfSubSurfaces();
  double largest = 0.0;
  for (long j = 0; j < count; ++j)
  {
    KORSurLimits box;
    patches[j]->GetLimits(box);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    box.GetExtremities(u0, v0, u1, v1);
    // Border v = v0 lies on a half of side j, border u = u0 on a half of side j - 1.
    for (int i = 0; i <= 50; ++i)
      for (const bool alongU : {true, false})
      {
        KORSurParam uv;
        patches[j]->CreateParam(alongU ? u0 + (u1 - u0) * i / 50.0 : u0, alongU ? v0 : v0 + (v1 - v0) * i / 50.0, uv);
        KORMathPoint point;
        patches[j]->EvalPoint(uv, point);
        KORMathDirection normal;
        patches[j]->EvalNormal(uv, normal);
        size_t nearest = 0;
        for (size_t k = 1; k < points.size(); ++k)
          if (points[k].SquareDistanceTo(point) < points[nearest].SquareDistanceTo(point))
            nearest = k;
        const double angle = normal.GetAngleTo(normals[nearest]);
        largest = std::max(largest, std::min(angle, M_PI - angle));
      }
  }
  std::printf("Five-sided fill of a hole in the bicubic sheet: %ld sub-surfaces, largest angle between the fill's "
              "and the sheet's normals along the boundary %.3g degrees\n",
              count, largest * 180.0 / M_PI);
  Remove(fill);
}

// A circle of radius 0.5 swept along the NURBS quarter circle of radius 2 about the origin: each point of
// the sweep lies at 0.5 from that circle, sqrt((rho - 2)^2 + z^2) = 0.5.
void ShowCanonicSweep(KORGeoFactory* iFactory, KORNurbsCurve* iGuide)
{
  KORFrFCompositeCurve* guide = CreateCompositeCurve(iGuide);
  KORCanonicProfileSweep* sweep =
    CreateCanonicProfileSweep(iFactory, guide, 2, nullptr, 0, guide, nullptr, nullptr, 0, nullptr, nullptr, ADVANCED);
  sweep->SetRadiusLaw(iFactory->CreateConstantLaw(0.0, 1.0, 0.5));
  sweep->Run();
  double largest = 0.0;
  long surfaces = 0;
  sweep->BeginningExtrudedSweep();
  while (sweep->NextExtrudedSweep())
  {
    for (long j = 0; j < sweep->GetNumberOfExtrudedSurfaces(); ++j)
    {
      const KORSurface* surface = sweep->GetExtrudedSurfaces()[j]->GetSurface();
      if (!surface)
        continue;
      ++surfaces;
      KORSurLimits box;
      surface->GetLimits(box);
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      box.GetExtremities(u0, v0, u1, v1);
      for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 20; ++k)
        {
          KORMathPoint point;
          surface->EvalPoint(surface->CreateParam(u0 + (u1 - u0) * i / 19.0, v0 + (v1 - v0) * k / 19.0), point);
          const double rho = std::hypot(point.GetX(), point.GetY());
          largest = std::max(largest, std::fabs(std::hypot(rho - 2.0, point.GetZ()) - 0.5));
        }
    }
  }
  std::printf("Circle of radius 0.5 swept along the NURBS curve: %ld surface(s), largest error of a 20 x 20 grid "
              "against the radius %.3g\n",
              surfaces, largest);
  Remove(sweep);
  Remove(guide);
}

namespace
{
// The angle between the blend's normal and the plane's (both taken up to sign) at ratios of the domain.
double BlendNormalAngle(const KORSurface* iSurface, double iRatioU, double iRatioV, const KORMathVector& iPlaneNormal)
{
  KORSurLimits box;
  iSurface->GetLimits(box);
  KORMathDirection normal;
  iSurface->EvalNormal(KORSurParam(iRatioU, iRatioV, box), normal);
  return std::atan2((normal ^ iPlaneNormal).Norm(), std::fabs(normal * iPlaneNormal));
}
} // namespace

void ShowGeometricBlend(KORGeoFactory* iFactory)
{
  // A floor z = 0 ending along x at y = 0 and a wall y = 2 ending along x at z = 1.5.
  KORSurface* floor = iFactory->CreatePlane(
    KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORSurface* wall = iFactory->CreatePlane(
    KORMathPlane(KORMathPoint(0., 2., 1.5), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)));
  auto border = [&](KORSurface* iSupport) {
    KORSurParam start, end;
    iSupport->CreateParam(0.0, 0.0, start);
    iSupport->CreateParam(4.0, 0.0, end);
    return CreateCompositeCurve(iFactory->CreatePLine(start, end, iSupport));
  };
  KORFrFCompositeCurve* first = border(floor);
  KORFrFCompositeCurve* second = border(wall);
  KORGeometricBlendSurface* blend = CreateGeometricBlendSurface(iFactory, first, second, ADVANCED);
  long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
  blend->SetDefaultConfiguration(o1, o2, t1, t2);
  blend->SetTransitionContinuity(1, 1);
  blend->SetTransitionContinuity(2, 1);
  blend->Run();
  double largest = 0.0;
  blend->BeginningBlend();
  while (blend->NextBlend())
    for (int k = 0; k < 50; ++k)
      largest = std::max({largest, BlendNormalAngle(blend->GetSurface(), k / 49.0, 0.0, KORMathVector(0., 0., 1.)),
                          BlendNormalAngle(blend->GetSurface(), k / 49.0, 1.0, KORMathVector(0., 1., 0.))});
  std::printf("G1 blend between two planes at a right angle: largest angle between normals across both borders "
              "%.3g rad\n",
              largest);
  Remove(blend);
  Remove(first);
  Remove(second);
}

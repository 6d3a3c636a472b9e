#include "KORGlobalDeformation.h"

#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace
{
// A tilted frame off the origin; the tests place their geometry in its coordinates.
KORMathAxis GlobKindFrame()
{
  const double c = std::cos(0.7), s = std::sin(0.7);
  const KORMathVector x(c, 0.3 * s, s), y(-0.3 * s, 1., 0.);
  KORMathVector z = x ^ y;
  z.Normalize();
  KORMathVector y2 = z ^ x;
  y2.Normalize();
  KORMathVector x2 = x;
  x2.Normalize();
  return KORMathAxis(KORMathPoint(15., -8., 22.), x2, y2, z);
}

// A cubic curve whose poles have the frame coordinates (x, y, iHeight), wavy in x and y.
KORNurbsCurve* GlobKindCurve(KORGeoFactory* iFactory, const KORMathAxis& iFrame, double iHeight)
{
  const KORKnotVector knots(3, 0, 5, 0., 1.);
  const long p = knots.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(p);
  for (long i = 0; i < p; ++i)
    poles.SetPoint(iFrame.EvalPoint(-4. + 1.5 * i, 2. * std::sin(1.1 * i), iHeight), i);
  return iFactory->CreateNurbsCurve(knots, 0, poles, nullptr, KORParameterizationAsGiven);
}

// A flat bilinear patch of the frame's plane at height iHeight, iHalf on each side.
KORNurbsSurface* GlobKindPlane(KORGeoFactory* iFactory, const KORMathAxis& iFrame, double iHeight, double iHalf)
{
  const KORKnotVector linear(1);
  KORMathGridOfPoints corners(2, 2);
  for (long a = 0; a < 2; ++a)
    for (long b = 0; b < 2; ++b)
      corners.SetPoint(iFrame.EvalPoint(a == 0 ? -iHalf : iHalf, b == 0 ? -iHalf : iHalf, iHeight), a, b);
  return iFactory->CreateNurbsSurface(linear, linear, 0, corners, nullptr, KORParameterizationAsGiven);
}

std::vector<KORMathPoint> GlobKindSamples(const KORNurbsCurve* iCurve)
{
  std::vector<KORMathPoint> points;
  const double* q = nullptr;
  iCurve->GetKnotVector()->GetKnots(q);
  const double last = q[iCurve->GetKnotVector()->GetNumberOfKnots() - 1];
  for (long i = 0; i < 200; ++i)
  {
    KORCrvParam t;
    iCurve->CreateParam(q[0] + (last - q[0]) * i / 199., t);
    points.push_back(iCurve->EvalPoint(t));
  }
  return points;
}

double GlobKindGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB, const KORMathVector& iShift)
{
  double gap = 0.;
  for (std::size_t i = 0; i < iA.size(); ++i)
    gap = std::fmax(gap, iA[i].DistanceTo(iB[i] + iShift));
  return gap;
}
} // namespace

// With one guide surface and keep, the geometry on the guide stays, the geometry beyond the reference
// plane takes the whole move, and halfway between them half of it (s(1/2) = 1/2): here for a
// translation within the frame's plane, curves at heights -2 (the guide), -1 and 0.5.
TEST(KORGlobalDeformationKinds, KeepAtTheGuideFadesTheMoveIn)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  KORMathAxis from = frame;
  const KORMathVector shift = 3. * frame.GetFirstDirection() + 1. * frame.GetSecondDirection();
  KORMathAxis to(frame.GetOrigin() + shift, frame.GetFirstDirection(), frame.GetSecondDirection(),
                 frame.GetThirdDirection());
  KORNurbsSurface* guides[1] = {GlobKindPlane(factory, frame, -2., 50.)};
  const double heights[3] = {-2., -1., 0.5};
  const double shares[3] = {0., 0.5, 1.};
  std::vector<KORNurbsCurve*> curves;
  std::vector<std::vector<KORMathPoint>> before;
  for (double h : heights)
  {
    curves.push_back(GlobKindCurve(factory, frame, h));
    before.push_back(GlobKindSamples(curves.back()));
  }
  std::vector<KORGeometry*> objects(curves.begin(), curves.end());
  KORGlobalDeformation* deformation =
      CreateGlobalDeformation(factory, &from, &to, 1, guides, 3, objects.data(), 1, BASIC);
  EXPECT_EQ(deformation->GetDiagnostic(), 1);
  for (std::size_t k = 0; k < curves.size(); ++k)
    EXPECT_LT(GlobKindGap(GlobKindSamples(curves[k]), before[k], shares[k] * shift), 1e-9) << heights[k];
  Remove(deformation);
}

// A patch moved onto itself leaves the geometry above it; onto a rigidly moved copy of itself, the
// geometry takes the rigid move.
TEST(KORGlobalDeformationKinds, PatchOntoItselfAndOntoAMovedCopy)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  const KORMathVector shift(2., -1., 0.5);
  KORNurbsSurface* source = GlobKindPlane(factory, frame, 0., 10.);
  const KORMathAxis moved(frame.GetOrigin() + shift, frame.GetFirstDirection(), frame.GetSecondDirection(),
                          frame.GetThirdDirection());
  KORNurbsSurface* copy = GlobKindPlane(factory, moved, 0., 10.);
  for (KORNurbsSurface* target : {source, copy})
  {
    KORNurbsCurve* curve = GlobKindCurve(factory, frame, 0.75);
    const std::vector<KORMathPoint> before = GlobKindSamples(curve);
    KORGeometry* objects[1] = {curve};
    KORGlobalDeformation* deformation = CreateGlobalDeformation(factory, source, target, 1, objects, BASIC);
    EXPECT_EQ(deformation->GetDiagnostic(), 1);
    EXPECT_LT(GlobKindGap(GlobKindSamples(curve), before, target == source ? KORMathVector() : shift), 1e-8);
    Remove(deformation);
  }
}

// Deformed in place, a curve and a surface keep their identity and tag and are saved and loaded
// with their new poles.
TEST(KORGlobalDeformationKinds, DeformedObjectsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  KORMathAxis from = frame;
  KORMathAxis to(KORMathPoint(1., 2., 3.), frame.GetSecondDirection(), frame.GetThirdDirection(),
                 frame.GetFirstDirection());
  KORNurbsCurve* curve = GlobKindCurve(factory, frame, 1.);
  KORNurbsSurface* surface = GlobKindPlane(factory, frame, 2., 3.);
  curve->SetMode(KORTOVMode(1));
  surface->SetMode(KORTOVMode(1));
  const unsigned long curveTag = curve->GetPersistentTag(), surfaceTag = surface->GetPersistentTag();
  KORGeometry* objects[2] = {curve, surface};
  const KORMathPoint firstPole = curve->GetOneControlPoint(1);
  KORGlobalDeformation* deformation = CreateGlobalDeformation(factory, &from, &to, 2, objects, BASIC);
  Remove(deformation);
  EXPECT_GT(curve->GetOneControlPoint(1).DistanceTo(firstPole), 1.);
  EXPECT_EQ(curve->GetPersistentTag(), curveTag);
  EXPECT_EQ(factory->FindObjectFromTag(curveTag), curve);
  EXPECT_EQ(factory->FindObjectFromTag(surfaceTag), surface);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* curveBack = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(curveTag));
  auto* surfaceBack = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surfaceTag));
  ASSERT_NE(curveBack, nullptr);
  ASSERT_NE(surfaceBack, nullptr);
  for (long i = 1; i <= curve->GetKnotVector()->GetNumberOfControlPoints(); ++i)
    EXPECT_EQ(curveBack->GetOneControlPoint(i).DistanceTo(curve->GetOneControlPoint(i)), 0.);
  for (long a = 1; a <= 2; ++a)
    for (long b = 1; b <= 2; ++b)
      EXPECT_EQ(surfaceBack->GetOneControlPoint(a, b).DistanceTo(surface->GetOneControlPoint(a, b)), 0.);
  KORCloseTOVContainer(reloaded);
}

// From a straight line on a plane to a parallel line on the same plane, curve/surface deformation is
// the translation between the lines, for every creator form with geometry.
TEST(KORGlobalDeformationKinds, CurveOnSurfaceBetweenParallelLinesTranslates)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  KORNurbsSurface* plane = GlobKindPlane(factory, frame, 0., 14.);
  const KORKnotVector linear(1);
  const auto line = [&](double iY)
  {
    KORMathSetOfPoints ends(2);
    ends.SetPoint(frame.EvalPoint(-10., iY, 0.), 0);
    ends.SetPoint(frame.EvalPoint(10., iY, 0.), 1);
    return factory->CreateNurbsCurve(linear, 0, ends, nullptr, KORParameterizationAsGiven);
  };
  KORNurbsCurve* source = line(0.);
  KORNurbsCurve* target = line(3.);
  const KORMathVector shift = 3. * frame.GetSecondDirection();
  for (long form = 0; form < 3; ++form)
  {
    SCOPED_TRACE(form);
    KORNurbsCurve* curve = GlobKindCurve(factory, frame, 0.5);
    const std::vector<KORMathPoint> before = GlobKindSamples(curve);
    KORGeometry* objects[1] = {curve};
    KORGlobalDeformation* deformation =
        form == 0   ? CreateGlobalDeformation(factory, source, plane, target, plane, 1, objects, BASIC)
        : form == 1 ? CreateGlobalDeformation(factory, source, plane, target, plane, 0, nullptr, 1, objects, BASIC)
                    : CreateGlobalDeformation(factory, source, plane, target, plane, 3, nullptr, 1, objects, 1, BASIC);
    EXPECT_EQ(deformation->GetDiagnostic(), 1);
    EXPECT_LT(GlobKindGap(GlobKindSamples(curve), before, shift), 1e-8);
    Remove(deformation);
  }
}

// Two guide surfaces, the frame's planes at heights -1 and 3, and a move within the frame's plane:
// without keep every curve between them takes the whole move; with keep at the first guide, a curve
// on it stays, a curve halfway takes half the move and a curve on the second guide the whole move.
TEST(KORGlobalDeformationKinds, TwoGuidesWithAndWithoutKeep)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  KORMathAxis from = frame;
  const KORMathVector shift = -2. * frame.GetFirstDirection() + 2.5 * frame.GetSecondDirection();
  KORMathAxis to(frame.GetOrigin() + shift, frame.GetFirstDirection(), frame.GetSecondDirection(),
                 frame.GetThirdDirection());
  KORNurbsSurface* guides[2] = {GlobKindPlane(factory, frame, -1., 50.), GlobKindPlane(factory, frame, 3., 50.)};
  const double heights[3] = {-1., 1., 3.};
  for (long keep : {0L, 1L})
  {
    std::vector<KORNurbsCurve*> curves;
    std::vector<std::vector<KORMathPoint>> before;
    for (double h : heights)
    {
      curves.push_back(GlobKindCurve(factory, frame, h));
      before.push_back(GlobKindSamples(curves.back()));
    }
    std::vector<KORGeometry*> objects(curves.begin(), curves.end());
    KORGlobalDeformation* deformation =
        CreateGlobalDeformation(factory, &from, &to, 2, guides, 3, objects.data(), keep, BASIC);
    EXPECT_EQ(deformation->GetDiagnostic(), 1);
    const double shares[2][3] = {{1., 1., 1.}, {0., 0.5, 1.}};
    for (std::size_t k = 0; k < curves.size(); ++k)
      EXPECT_LT(GlobKindGap(GlobKindSamples(curves[k]), before[k], shares[keep][k] * shift), 1e-9)
          << "keep " << keep << ", height " << heights[k];
    Remove(deformation);
  }
}

// A guide surface parallel to the modification direction (here a plane holding the frame's third
// direction) meets no point along it: no grid point is analysed, the deformer answers 0, the
// operator's diagnostic is 0 and the curve is left as it was.
TEST(KORGlobalDeformationKinds, GuideParallelToTheDirectionMovesNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GlobKindFrame();
  KORMathAxis from = frame;
  KORMathAxis to(frame.GetOrigin() + KORMathVector(1., 2., 3.), frame.GetFirstDirection(), frame.GetSecondDirection(),
                 frame.GetThirdDirection());
  // The plane of the frame's first and third directions, through its origin.
  const KORMathAxis upright(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetThirdDirection(),
                            -1. * frame.GetSecondDirection());
  KORNurbsSurface* guides[1] = {GlobKindPlane(factory, upright, 0., 50.)};
  KORNurbsCurve* curve = GlobKindCurve(factory, frame, 0.5);
  const std::vector<KORMathPoint> before = GlobKindSamples(curve);
  KORGeometry* objects[1] = {curve};
  KORGlobalDeformation* deformation = CreateGlobalDeformation(factory, &from, &to, 1, guides, 1, objects, BASIC);
  EXPECT_EQ(deformation->GetDiagnostic(), 0);
  EXPECT_EQ(GlobKindGap(GlobKindSamples(curve), before, KORMathVector()), 0.);
  Remove(deformation);
}

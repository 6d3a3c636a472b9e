#include "KORGlobalDeformation.h"

#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGSDAxis.h"
#include "KORGSDOneObj.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A rigid motion from one orthonormal axis to another: P' = O' + sum ((P - O).e_i) e'_i.
KORMathPoint GlobDefMoved(const KORMathAxis& iFrom, const KORMathAxis& iTo, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iFrom.GetOrigin();
  return iTo.GetOrigin() + (d * iFrom.GetFirstDirection()) * iTo.GetFirstDirection() +
         (d * iFrom.GetSecondDirection()) * iTo.GetSecondDirection() +
         (d * iFrom.GetThirdDirection()) * iTo.GetThirdDirection();
}

// An orthonormal axis at iOrigin turned by iAngle about the unit axis of iAbout.
KORMathAxis GlobDefAxis(const KORMathPoint& iOrigin, const KORMathVector& iAbout, double iAngle)
{
  KORMathVector k = iAbout;
  k.Normalize();
  const auto turn = [&](const KORMathVector& v)
  { return std::cos(iAngle) * v + std::sin(iAngle) * (k ^ v) + (1. - std::cos(iAngle)) * (k * v) * k; };
  return KORMathAxis(iOrigin, turn(KORMathVector(1., 0., 0.)), turn(KORMathVector(0., 1., 0.)),
                     turn(KORMathVector(0., 0., 1.)));
}

// A tilted source frame off the origin.
KORMathAxis GlobDefSource() { return GlobDefAxis(KORMathPoint(12., -7., 30.), KORMathVector(1., 2., 0.5), 0.4); }

KORMathPoint GlobDefPole(long iA, long iB)
{
  return KORMathPoint(11. + iA + 0.2 * iB, -9. + iB - 0.1 * iA, 28. + std::sin(1. + 2. * iA + 0.7 * iB));
}

KORNurbsCurve* GlobDefCurve(KORGeoFactory* iFactory, long iDegree, long iArcs, bool iRational = false)
{
  std::vector<double> knots(static_cast<std::size_t>(iArcs + 1));
  std::vector<long> mults(knots.size(), 1);
  for (long i = 0; i <= iArcs; ++i)
    knots[static_cast<std::size_t>(i)] = 2. + i + 0.3 * std::sin(3. * i);
  mults.front() = mults.back() = iDegree + 1;
  const KORKnotVector kv(iDegree, 0, iArcs + 1, knots.data(), mults.data());
  const long p = kv.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(p);
  std::vector<double> weights(static_cast<std::size_t>(p));
  for (long i = 0; i < p; ++i)
  {
    poles.SetPoint(GlobDefPole(i, i % 3), i);
    weights[static_cast<std::size_t>(i)] = 1. + 0.2 * std::cos(i);
  }
  return iFactory->CreateNurbsCurve(kv, iRational ? 1 : 0, poles, iRational ? weights.data() : nullptr,
                                    KORParameterizationAsGiven);
}

KORNurbsSurface* GlobDefSurface(KORGeoFactory* iFactory, long iDegreeU, long iArcsU, long iDegreeV, long iArcsV,
                                bool iRational = false)
{
  const KORKnotVector ku(iDegreeU, 0, iArcsU, -1., 0.5), kv(iDegreeV, 0, iArcsV, 3., 0.75);
  const long pu = ku.GetNumberOfControlPoints(), pv = kv.GetNumberOfControlPoints();
  KORMathGridOfPoints poles(pu, pv);
  std::vector<double> weights(static_cast<std::size_t>(pu * pv));
  for (long a = 0; a < pu; ++a)
    for (long b = 0; b < pv; ++b)
    {
      poles.SetPoint(GlobDefPole(a, b), a, b);
      weights[static_cast<std::size_t>(a * pv + b)] = 1. + 0.2 * std::sin(a + 2. * b);
    }
  return iFactory->CreateNurbsSurface(ku, kv, iRational ? 1 : 0, poles, iRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

// 200 points of a curve, or a 20 x 20 grid of a surface, at parameters spread over its knot range.
std::vector<KORMathPoint> GlobDefSamples(const KORGeometry* iObject)
{
  std::vector<KORMathPoint> points;
  if (iObject->IsAKindOf("KORNurbsCurve"))
  {
    const auto* curve = static_cast<const KORNurbsCurve*>(iObject);
    const double* q = nullptr;
    curve->GetKnotVector()->GetKnots(q);
    const double first = q[0], last = q[curve->GetKnotVector()->GetNumberOfKnots() - 1];
    for (long i = 0; i < 200; ++i)
    {
      KORCrvParam t;
      curve->CreateParam(first + (last - first) * (i + 0.37 * std::sin(i)) / 199.5, t);
      points.push_back(curve->EvalPoint(t));
    }
    return points;
  }
  const auto* surface = static_cast<const KORNurbsSurface*>(iObject);
  const double *qu = nullptr, *qv = nullptr;
  surface->GetKnotVectorU()->GetKnots(qu);
  surface->GetKnotVectorV()->GetKnots(qv);
  const double u0 = qu[0], u1 = qu[surface->GetKnotVectorU()->GetNumberOfKnots() - 1];
  const double v0 = qv[0], v1 = qv[surface->GetKnotVectorV()->GetNumberOfKnots() - 1];
  for (long i = 0; i < 20; ++i)
    for (long j = 0; j < 20; ++j)
    {
      KORSurParam uv;
      surface->CreateParam(u0 + (u1 - u0) * i / 19., v0 + (v1 - v0) * (j + 0.3 * std::sin(i + j)) / 19.6, uv);
      KORMathPoint point;
      surface->EvalPoint(uv, point);
      points.push_back(point);
    }
  return points;
}

std::vector<KORMathPoint> GlobDefPoles(const KORGeometry* iObject)
{
  std::vector<KORMathPoint> poles;
  if (iObject->IsAKindOf("KORNurbsCurve"))
  {
    const auto* curve = static_cast<const KORNurbsCurve*>(iObject);
    for (long i = 1; i <= curve->GetKnotVector()->GetNumberOfControlPoints(); ++i)
      poles.push_back(curve->GetOneControlPoint(i));
    return poles;
  }
  const auto* surface = static_cast<const KORNurbsSurface*>(iObject);
  for (long a = 1; a <= surface->GetKnotVectorU()->GetNumberOfControlPoints(); ++a)
    for (long b = 1; b <= surface->GetKnotVectorV()->GetNumberOfControlPoints(); ++b)
      poles.push_back(surface->GetOneControlPoint(a, b));
  return poles;
}

// The largest distance between two point lists of the same size.
double GlobDefGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  EXPECT_EQ(iA.size(), iB.size());
  double gap = 0.;
  for (std::size_t i = 0; i < iA.size() && i < iB.size(); ++i)
    gap = std::fmax(gap, iA[i].DistanceTo(iB[i]));
  return gap;
}

std::vector<KORMathPoint> GlobDefMovedAll(const KORMathAxis& iFrom, const KORMathAxis& iTo,
                                          const std::vector<KORMathPoint>& iPoints)
{
  std::vector<KORMathPoint> moved;
  for (const KORMathPoint& point : iPoints)
    moved.push_back(GlobDefMoved(iFrom, iTo, point));
  return moved;
}

// Polynomial curves and surfaces of several degrees and arc counts.
std::vector<KORGeometry*> GlobDefObjects(KORGeoFactory* iFactory)
{
  return {GlobDefCurve(iFactory, 1, 1),          GlobDefCurve(iFactory, 2, 1),
          GlobDefCurve(iFactory, 3, 1),          GlobDefCurve(iFactory, 3, 7),
          GlobDefCurve(iFactory, 5, 4),          GlobDefSurface(iFactory, 3, 20, 3, 20),
          GlobDefSurface(iFactory, 2, 3, 5, 2), GlobDefSurface(iFactory, 1, 1, 3, 4)};
}
} // namespace

// Identical axes leave every clamped curve and surface where it is; a translation, a rotation about a
// line off the origin and a general rigid motion move poles, 200 curve points and 20 x 20 surface
// grids by the closed-form motion.
TEST(KORGlobalDeformation, AxisMovesAreTheRigidMotion)
{
  KORFrFTestContainer container;
  const KORMathAxis source = GlobDefSource();
  const KORMathAxis targets[] = {source,
                                 GlobDefAxis(KORMathPoint(12. + 3., -7. - 4.5, 30. + 0.25), KORMathVector(1., 2., 0.5),
                                             0.4),
                                 GlobDefAxis(KORMathPoint(12., -7., 30.), KORMathVector(1., 2., 0.5), 0.4 + 2.1),
                                 GlobDefAxis(KORMathPoint(-20., 3., 5.), KORMathVector(-0.3, 1., 2.), 1.3)};
  for (const KORMathAxis& target : targets)
  {
    std::vector<KORGeometry*> objects = GlobDefObjects(container.Factory());
    std::vector<std::vector<KORMathPoint>> poles, samples;
    for (const KORGeometry* object : objects)
    {
      poles.push_back(GlobDefPoles(object));
      samples.push_back(GlobDefSamples(object));
    }
    KORMathAxis from = source, to = target;
    KORGlobalDeformation* deformation = CreateGlobalDeformation(
        container.Factory(), &from, &to, static_cast<long>(objects.size()), objects.data(), BASIC);
    ASSERT_NE(deformation, nullptr);
    EXPECT_EQ(deformation->GetDiagnostic(), 1);
    for (std::size_t k = 0; k < objects.size(); ++k)
    {
      SCOPED_TRACE(::testing::Message() << "object " << k << ", target origin " << target.GetOrigin().GetX());
      EXPECT_LT(GlobDefGap(GlobDefPoles(objects[k]), GlobDefMovedAll(source, target, poles[k])), 1e-10);
      EXPECT_LT(GlobDefGap(GlobDefSamples(objects[k]), GlobDefMovedAll(source, target, samples[k])), 1e-10);
    }
    Remove(deformation);
    EXPECT_EQ(deformation, nullptr);
  }
}

// Running again with the same target changes nothing; after the target moved, a run starts again
// from the shape at the first run, not from the last result.
TEST(KORGlobalDeformation, RunsRestartFromTheFirstShape)
{
  KORFrFTestContainer container;
  const KORMathAxis source = GlobDefSource();
  KORMathAxis from = source;
  KORMathAxis to = GlobDefAxis(KORMathPoint(1., 2., 3.), KORMathVector(0., 1., 1.), 0.8);
  std::vector<KORGeometry*> objects = {GlobDefCurve(container.Factory(), 3, 5),
                                       GlobDefSurface(container.Factory(), 3, 4, 2, 3)};
  const std::vector<KORMathPoint> curvePoles = GlobDefPoles(objects[0]), surfacePoles = GlobDefPoles(objects[1]);
  KORGlobalDeformation* deformation =
      CreateGlobalDeformation(container.Factory(), &from, &to, 2, objects.data(), BASIC);
  const std::vector<KORMathPoint> once = GlobDefPoles(objects[1]);
  deformation->Run();
  EXPECT_EQ(deformation->GetDiagnostic(), 1);
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[1]), once), 1e-12);
  const KORMathAxis moved = GlobDefAxis(KORMathPoint(-4., 0., 9.), KORMathVector(1., -1., 0.2), -0.6);
  to = moved;
  deformation->Run();
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[0]), GlobDefMovedAll(source, moved, curvePoles)), 1e-10);
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[1]), GlobDefMovedAll(source, moved, surfacePoles)), 1e-10);
  Remove(deformation);
}

// ADVANCED returns the operator unrun with a diagnostic of 0; a Run then deforms. An object that is
// neither a NURBS curve nor a NURBS surface is left alone and makes the diagnostic 0; the others
// are still deformed.
TEST(KORGlobalDeformation, AdvancedSkillAndForeignObjects)
{
  KORFrFTestContainer container;
  const KORMathAxis source = GlobDefSource();
  const KORMathAxis target = GlobDefAxis(KORMathPoint(5., 5., 5.), KORMathVector(0., 0., 1.), 0.3);
  KORMathAxis from = source, to = target;
  KORCurve* line = container.Segment(KORMathPoint(1., 2., 3.), KORMathPoint(4., -5., 6.));
  std::vector<KORGeometry*> objects = {GlobDefCurve(container.Factory(), 3, 4), line};
  const std::vector<KORMathPoint> poles = GlobDefPoles(objects[0]);
  KORCrvParam middle;
  line->CreateParam(0.5, middle);
  const KORMathPoint lineMiddle = line->EvalPoint(middle);
  KORGlobalDeformation* deformation =
      CreateGlobalDeformation(container.Factory(), &from, &to, 2, objects.data(), ADVANCED);
  EXPECT_EQ(deformation->GetDiagnostic(), 0);
  EXPECT_EQ(GlobDefGap(GlobDefPoles(objects[0]), poles), 0.);
  deformation->Run();
  EXPECT_EQ(deformation->GetDiagnostic(), 0);
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[0]), GlobDefMovedAll(source, target, poles)), 1e-10);
  EXPECT_EQ(line->EvalPoint(middle).DistanceTo(lineMiddle), 0.);
  Remove(deformation);
}

// The forms taking surfaces give the operator of the forms taking geometry; a guide count of 3 sets
// no guide surface; form B is form C with keep 0.
TEST(KORGlobalDeformation, CreatorFormsAgree)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORMathAxis from = GlobDefSource();
  KORMathAxis to = GlobDefAxis(KORMathPoint(-2., 8., 1.), KORMathVector(2., 1., -1.), 1.1);
  KORNurbsSurface* guides[3] = {GlobDefSurface(factory, 1, 1, 1, 1), GlobDefSurface(factory, 1, 1, 1, 1),
                                GlobDefSurface(factory, 1, 1, 1, 1)};
  using Creator = std::function<KORGlobalDeformation*(KORNurbsSurface**)>;
  const Creator creators[] = {
      [&](KORNurbsSurface** s) { return CreateGlobalDeformation(factory, &from, &to, 1, s, BASIC); },
      [&](KORNurbsSurface** s)
      {
        KORGeometry* g[1] = {s[0]};
        return CreateGlobalDeformation(factory, &from, &to, 1, g, BASIC);
      },
      [&](KORNurbsSurface** s) { return CreateGlobalDeformation(factory, &from, &to, 3, guides, 1, s, BASIC); },
      [&](KORNurbsSurface** s) { return CreateGlobalDeformation(factory, &from, &to, 3, guides, 1, s, 1, BASIC); },
      [&](KORNurbsSurface** s)
      {
        KORGeometry* g[1] = {s[0]};
        return CreateGlobalDeformation(factory, &from, &to, 3, guides, 1, g, BASIC);
      },
      [&](KORNurbsSurface** s)
      {
        KORGeometry* g[1] = {s[0]};
        return CreateGlobalDeformation(factory, &from, &to, 3, guides, 1, g, 1, BASIC);
      }};
  std::vector<KORMathPoint> first;
  for (const Creator& create : creators)
  {
    KORNurbsSurface* surface[1] = {GlobDefSurface(factory, 3, 3, 2, 4)};
    KORGlobalDeformation* deformation = create(surface);
    EXPECT_EQ(deformation->GetDiagnostic(), 1);
    if (first.empty())
      first = GlobDefPoles(surface[0]);
    else
      EXPECT_LT(GlobDefGap(GlobDefPoles(surface[0]), first), 1e-13);
    Remove(deformation);
  }
}

// A rational curve or surface comes back non-rational, its end points moved exactly and its shape
// moved within a few hundredths of its size (the polynomial fit of a rational shape is not exact).
TEST(KORGlobalDeformation, RationalObjectsComeBackNonRational)
{
  KORFrFTestContainer container;
  const KORMathAxis source = GlobDefSource();
  const KORMathAxis target = GlobDefAxis(KORMathPoint(0., 1., -2.), KORMathVector(1., 0., 1.), 0.9);
  KORMathAxis from = source, to = target;
  KORNurbsCurve* curve = GlobDefCurve(container.Factory(), 3, 6, true);
  KORNurbsSurface* surface = GlobDefSurface(container.Factory(), 3, 5, 2, 4, true);
  std::vector<KORGeometry*> objects = {curve, surface};
  const std::vector<KORMathPoint> curvePoles = GlobDefPoles(curve), surfacePoles = GlobDefPoles(surface);
  const std::vector<KORMathPoint> curveSamples = GlobDefSamples(curve), surfaceSamples = GlobDefSamples(surface);
  KORGlobalDeformation* deformation =
      CreateGlobalDeformation(container.Factory(), &from, &to, 2, objects.data(), BASIC);
  EXPECT_EQ(deformation->GetDiagnostic(), 1);
  EXPECT_EQ(curve->IsRational(), 0);
  EXPECT_EQ(surface->IsRational(), 0);
  const std::vector<KORMathPoint> newCurve = GlobDefPoles(curve);
  EXPECT_LT(newCurve.front().DistanceTo(GlobDefMoved(source, target, curvePoles.front())), 1e-10);
  EXPECT_LT(newCurve.back().DistanceTo(GlobDefMoved(source, target, curvePoles.back())), 1e-10);
  const double curveSize = curveSamples.front().DistanceTo(curveSamples.back());
  const double surfaceSize = surfaceSamples.front().DistanceTo(surfaceSamples.back());
  EXPECT_LT(GlobDefGap(GlobDefSamples(curve), GlobDefMovedAll(source, target, curveSamples)), 0.03 * curveSize);
  EXPECT_LT(GlobDefGap(GlobDefSamples(surface), GlobDefMovedAll(source, target, surfaceSamples)),
            0.03 * surfaceSize);
  Remove(deformation);
}

// Null inputs raise the missing-argument error before anything is built or moved.
TEST(KORGlobalDeformation, NullInputsRaise)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORMathAxis from = GlobDefSource(), to = GlobDefSource();
  KORNurbsSurface* surface = GlobDefSurface(factory, 3, 2, 3, 2);
  KORNurbsCurve* curve = GlobDefCurve(factory, 3, 2);
  KORGeometry* objects[2] = {curve, nullptr};
  KORNurbsSurface* noGuide[2] = {surface, nullptr};
  const std::vector<KORMathPoint> poles = GlobDefPoles(curve);
  const std::function<void()> calls[] = {
      [&] { CreateGlobalDeformation(nullptr, &from, &to, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, nullptr, &to, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, &from, nullptr, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, &from, &to, 2, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, &from, &to, 1, static_cast<KORGeometry**>(nullptr), BASIC); },
      [&] { CreateGlobalDeformation(factory, &from, &to, 2, noGuide, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, &from, &to, 1, static_cast<KORNurbsSurface**>(nullptr), 1, objects, 1,
                                    BASIC); },
      [&] { CreateGlobalDeformation(factory, surface, nullptr, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, nullptr, surface, nullptr, surface, 1, objects, BASIC); },
      [&] { CreateGlobalDeformation(factory, curve, nullptr, curve, surface, 1, objects, BASIC); }};
  for (std::size_t i = 0; i < std::size(calls); ++i)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(calls[i]), 0x20003u) << i;
  EXPECT_EQ(GlobDefGap(GlobDefPoles(curve), poles), 0.);
}

// A grid point whose analysis succeeds and whose synthesis fails keeps its place and counts as a
// failure: here the target's transverse direction lies in the guide plane, so no synthesis can
// reach the guide. The object is rebuilt from unmoved points (so unchanged), the deformer answers 1
// and counts every grid point, the operator's diagnostic is 0.
TEST(KORGlobalDeformation, FailedSynthesisKeepsThePoint)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORKnotVector linear(1);
  KORMathGridOfPoints corners(2, 2);
  corners.SetPoint(KORMathPoint(-100., -100., -1.), 0, 0);
  corners.SetPoint(KORMathPoint(-100., 100., -1.), 0, 1);
  corners.SetPoint(KORMathPoint(100., -100., -1.), 1, 0);
  corners.SetPoint(KORMathPoint(100., 100., -1.), 1, 1);
  KORNurbsSurface* guide = factory->CreateNurbsSurface(linear, linear, 0, corners, nullptr,
                                                       KORParameterizationAsGiven);
  KORNurbsSurface* guides[1] = {guide};
  KORMathAxis from(KORMathPoint(1., 2., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                   KORMathVector(0., 0., 1.));
  KORMathAxis to(KORMathPoint(3., 0., 4.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.),
                 KORMathVector(0., -1., 0.));
  KORNurbsSurface* surface = GlobDefSurface(factory, 3, 4, 3, 3);
  KORNurbsCurve* curve = GlobDefCurve(factory, 3, 4);
  std::vector<KORGeometry*> objects = {surface, curve};
  const std::vector<KORMathPoint> surfacePoles = GlobDefPoles(surface), curvePoles = GlobDefPoles(curve);
  KORGlobalDeformation* deformation =
      CreateGlobalDeformation(factory, &from, &to, 1, guides, 2, objects.data(), BASIC);
  EXPECT_EQ(deformation->GetDiagnostic(), 0);
  EXPECT_LT(GlobDefGap(GlobDefPoles(surface), surfacePoles), 1e-10);
  EXPECT_LT(GlobDefGap(GlobDefPoles(curve), curvePoles), 1e-10);
  Remove(deformation);

  KORGSDAxis analysis(factory, &from), synthesis(factory, &to);
  analysis.SetStore(1);
  analysis.SetOneGuideSurf(guide);
  synthesis.SetOneGuideSurf(guide);
  KORGSDBase* synthesisArray[1] = {&synthesis};
  KORGSDOneObj deformer(&analysis, 1, synthesisArray, curve, 0);
  EXPECT_EQ(deformer.Run(), 1);
  double error = -1.;
  long analysisFailures = -1, synthesisFailures = -1;
  deformer.Diagnosis(error, analysisFailures, synthesisFailures);
  EXPECT_EQ(analysisFailures, 0);
  EXPECT_EQ(synthesisFailures, curve->GetKnotVector()->GetNumberOfControlPoints());
  EXPECT_LT(GlobDefGap(GlobDefPoles(curve), curvePoles), 1e-10);
}

// The deformer alone: denser grids (their cross maps on a raised degree) still give the rigid motion
// exactly, with a fitting error of 0 to rounding; an object that is neither a NURBS curve nor a NURBS
// surface answers 0 and is left alone.
TEST(KORGlobalDeformation, DeformerDenserGridsAndForeignObjects)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis source = GlobDefSource();
  const KORMathAxis target = GlobDefAxis(KORMathPoint(-3., 4., 8.), KORMathVector(0.2, -1., 0.4), 2.2);
  const struct
  {
    long du, dv;
  } densities[] = {{0, 0}, {1, 0}, {2, 3}};
  for (const auto& density : densities)
  {
    SCOPED_TRACE(::testing::Message() << density.du << " x " << density.dv);
    KORGSDAxis analysis(factory, &source), synthesis(factory, &target);
    analysis.SetStore(1);
    KORGSDBase* synthesisArray[1] = {&synthesis};
    std::vector<KORGeometry*> objects = {GlobDefCurve(factory, 3, 6), GlobDefSurface(factory, 3, 5, 2, 4)};
    for (KORGeometry* object : objects)
    {
      const std::vector<KORMathPoint> samples = GlobDefSamples(object);
      KORGSDOneObj deformer(&analysis, 1, synthesisArray, object, 0);
      deformer.SetMoreDenseGrid(density.du, density.dv);
      deformer.AnalyzeResult(1);
      ASSERT_EQ(deformer.Run(), 1);
      double error = -1.;
      deformer.Diagnosis(error);
      EXPECT_LT(error, 1e-10);
      EXPECT_LT(GlobDefGap(GlobDefSamples(object), GlobDefMovedAll(source, target, samples)), 1e-9);
    }
  }
  KORGSDAxis analysis(factory, &source), synthesis(factory, &target);
  KORGSDBase* synthesisArray[1] = {&synthesis};
  KORCurve* line = container.Segment(KORMathPoint(1., 2., 3.), KORMathPoint(4., -5., 6.));
  KORGSDOneObj foreign(&analysis, 1, synthesisArray, line, 0);
  EXPECT_EQ(foreign.Run(), 0);
  KORGSDOneObj none(&analysis, 1, synthesisArray, nullptr, 0);
  EXPECT_EQ(none.Run(), 0);
}

// Grid points off the guide surface fail their analysis and keep their place: without the partial
// flag the object is rebuilt and the failures are counted; with it a second failure leaves the
// object as it was and Run answers 0.
TEST(KORGlobalDeformation, DeformerAnalysisFailures)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORKnotVector linear(1);
  KORMathGridOfPoints corners(2, 2);
  corners.SetPoint(KORMathPoint(0., -100., -1.), 0, 0);
  corners.SetPoint(KORMathPoint(0., 100., -1.), 0, 1);
  corners.SetPoint(KORMathPoint(100., -100., -1.), 1, 0);
  corners.SetPoint(KORMathPoint(100., 100., -1.), 1, 1);
  KORNurbsSurface* guide = factory->CreateNurbsSurface(linear, linear, 0, corners, nullptr,
                                                       KORParameterizationAsGiven);
  const KORMathAxis source(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
  const KORMathAxis target(KORMathPoint(0., 0., 0.5), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
  // A cubic of 9 poles along x from -3.5 to 6.5: grid points at x < 0 are off the guide.
  const KORKnotVector knots(3, 0, 6, 0., 1.);
  KORMathSetOfPoints poles(9);
  for (long i = 0; i < 9; ++i)
    poles.SetPoint(KORMathPoint(-3.5 + 1.25 * i, 0.3 * std::sin(i), 0.5), i);
  for (long partial : {0L, 1L})
  {
    KORNurbsCurve* curve = factory->CreateNurbsCurve(knots, 0, poles, nullptr, KORParameterizationAsGiven);
    const std::vector<KORMathPoint> before = GlobDefPoles(curve);
    KORGSDAxis analysis(factory, &source), synthesis(factory, &target);
    analysis.SetStore(1);
    analysis.SetOneGuideSurf(guide);
    synthesis.SetOneGuideSurf(guide);
    KORGSDBase* synthesisArray[1] = {&synthesis};
    KORGSDOneObj deformer(&analysis, 1, synthesisArray, curve, 0);
    deformer.PartiallyTransformed(partial);
    EXPECT_EQ(deformer.Run(), partial == 0 ? 1 : 0);
    double error = 0.;
    long analysisFailures = 0, synthesisFailures = 0;
    deformer.Diagnosis(error, analysisFailures, synthesisFailures);
    EXPECT_GE(analysisFailures, 2);
    EXPECT_EQ(synthesisFailures, 0);
    if (partial != 0)
      EXPECT_EQ(GlobDefGap(GlobDefPoles(curve), before), 0.);
    else
      EXPECT_LT(GlobDefPoles(curve).front().DistanceTo(before.front()), 1e-12);
  }
}

// A target axis that is not a number either raises an input error or moves nothing: no pole becomes
// a NaN and the diagnostic is 0.
TEST(KORGlobalDeformation, NotANumberTargetMovesNothing)
{
  KORFrFTestContainer container;
  KORMathAxis from = GlobDefSource();
  const double nan = std::nan("");
  KORMathAxis to = GlobDefSource();
  to.SetOrigin(KORMathPoint(nan, 0., 0.));
  std::vector<KORGeometry*> objects = {GlobDefCurve(container.Factory(), 3, 4),
                                       GlobDefSurface(container.Factory(), 3, 3, 3, 3)};
  const std::vector<KORMathPoint> curvePoles = GlobDefPoles(objects[0]), surfacePoles = GlobDefPoles(objects[1]);
  KORGlobalDeformation* deformation = nullptr;
  const unsigned int raised = KORRaisedId<KORFrFOpeInputError>(
      [&] { deformation = CreateGlobalDeformation(container.Factory(), &from, &to, 2, objects.data(), BASIC); });
  if (raised == 0)
  {
    ASSERT_NE(deformation, nullptr);
    EXPECT_EQ(deformation->GetDiagnostic(), 0);
    Remove(deformation);
  }
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[0]), curvePoles), 1e-10);
  EXPECT_LT(GlobDefGap(GlobDefPoles(objects[1]), surfacePoles), 1e-10);
}

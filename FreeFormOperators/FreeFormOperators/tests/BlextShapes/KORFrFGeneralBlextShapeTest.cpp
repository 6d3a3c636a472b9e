#include "KORFrFBlendShapeMk2.h"
#include "KORFrFBlextTestScene.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORRaisedId.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The blend with the protected placement opened, and the reference direction settable, so that the
// general path and the placement can be driven directly.
class FrFGenBlextProbe : public KORFrFBlendShapeMk2
{
public:
  using KORFrFBlendShapeMk2::KORFrFBlendShapeMk2;
  using KORFrFGeneralBlextShapeMk2::EvalG1G2Points;
  void SetReference(double iH1, double iH2, long iP)
  {
    _h1 = iH1;
    _h2 = iH2;
    _p = iP;
  }
};

KORMathVector FrFGenBlextUnit(const KORMathVector& iV) { return (1.0 / iV.Norm()) * iV; }

double FrFGenBlextLineDistance(const KORMathPoint& iPoint, const KORMathPoint& iA, const KORMathPoint& iB)
{
  const KORMathVector along = FrFGenBlextUnit(iB - iA);
  const KORMathVector offset = iPoint - iA;
  return (offset - (offset * along) * along).Norm();
}

// Border 0 turns at a joint: a chain of two p-lines on one plane; border 1 one p-line on a parallel
// plane. An imposed-points coupling relates them.
struct FrFGenBlextCornerScene
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  KORMathPoint a = frame.At(0, 0, 0), joint = frame.At(3, 0, 0), b = frame.At(5, 2, 0);

  FrFGenBlextCornerScene()
  {
    KORPlane* plane = scene.Factory()->CreatePlane(KORMathPlane(frame.At(0, 0, 0), frame.u, frame.v));
    KORPlane* other = scene.Factory()->CreatePlane(KORMathPlane(frame.At(0, 0, 2), frame.u, frame.v));
    KORCurve* first = KORFrFPLineOn(scene.Factory(), plane, 0, 0, 3, 0);
    KORCurve* second = KORFrFPLineOn(scene.Factory(), plane, 3, 0, 5, 2);
    KORCurve* border = KORFrFPLineOn(scene.Factory(), other, 0, 0, 5, 0);
    scene.CoupleImposed({{first, second}, {border}});
  }
};

TEST(KORFrFGeneralBlextShape, DomainsComeFromTheCouplingUntilSet)
{
  FrFGenBlextCornerScene corner;
  KORFrFBlextScene& scene = corner.scene;
  KORFrFGeneralBlextShape* shape =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  EXPECT_EQ(shape->GetNumberOfDomains(), 1);
  for (long i : {0L, 1L, 7L, -3L})
    EXPECT_EQ(shape->GetOneDomain(i), scene.Coupling()->GetCouplingDomain()) << i;

  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long starts[4] = {0, 0, 0, 0};
  long ends[4] = {0, 1, 0, 0};
  shape->SetDomains(2, domains, starts, ends);
  domains[0] = KORMathInterval(7.0, 8.0); // the shape keeps its own copy
  EXPECT_EQ(shape->GetNumberOfDomains(), 2);
  EXPECT_EQ(shape->GetOneDomain(0)->GetHigh(), 0.5);
  EXPECT_EQ(shape->GetOneDomain(2), nullptr);
  EXPECT_EQ(shape->GetOneDomain(-1), nullptr);
  shape->SetWorkingDomain(1);
  EXPECT_EQ(shape->GetWorkingDomain(), 1);
  shape->SetWorkingDomain(2);
  EXPECT_EQ(shape->GetWorkingDomain(), 1);
}

// Near the ends of an explicit domain each border is pinned to the curve the domain starts or ends on:
// border 0 is then evaluated on that curve's line even where the coupling would take the other curve.
TEST(KORFrFGeneralBlextShape, ExplicitDomainsPinTheBordersNearTheirEnds)
{
  FrFGenBlextCornerScene corner;
  KORFrFBlextScene& scene = corner.scene;
  // Both paths: the blend's fast path (two constraints) and the general path (one constraint).
  KORFrFGeneralBlextShape* fast =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  KORFrFGeneralBlextShape* general =
    scene.Keep(new FrFGenBlextProbe(scene.Coupling(), scene.Array({scene.Constraint(0, ContinuityPosition, 1)}), 1));
  KORFrFGeneralBlextShape* plain =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  KORMathInterval domain[1] = {KORMathInterval(0.0, 1.0)};
  long starts[2] = {1, 0};
  long ends[2] = {0, 0};
  struct Case
  {
    double w;
    int line; // 0: the first curve's line, 1: the second's, -1: as the coupling says
  };
  const Case cases[] = {{0.0, 1}, {0.03, 1}, {0.09, 1}, {0.5, -1}, {0.91, 0}, {0.97, 0}, {1.0, 0}};
  for (KORFrFGeneralBlextShape* shape : {fast, general})
  {
    shape->SetDomains(1, domain, starts, ends);
    shape->SetWorkingDomain(0);
    for (const Case& c : cases)
    {
      KORMathSetOfPoints points, reference;
      shape->Eval(c.w, &points);
      plain->Eval(c.w, &reference);
      const KORMathPoint& p0 = points.GetPoint(0);
      ASSERT_TRUE(std::isfinite(p0.GetX()));
      if (c.line < 0)
      {
        EXPECT_LT(p0.DistanceTo(reference.GetPoint(0)), 1e-9) << c.w;
        continue;
      }
      const double onFirst = FrFGenBlextLineDistance(p0, corner.a, corner.joint);
      const double onSecond = FrFGenBlextLineDistance(p0, corner.joint, corner.b);
      EXPECT_LT(c.line == 0 ? onFirst : onSecond, 1e-9) << c.w;
      // The coupling alone would have put it elsewhere.
      EXPECT_GT(p0.DistanceTo(reference.GetPoint(0)), 1e-3) << c.w;
    }
  }
}

// A new coupling is taken with its curves and the polygon size stays. Index arrays made for the old
// curves are read only as far as they go: one naming an arc the new curve lacks is refused by the
// coupling, and fresh domains cure it.
TEST(KORFrFGeneralBlextShape, NewCouplingBringsItsCurves)
{
  FrFGenBlextCornerScene corner;
  KORFrFBlextScene& scene = corner.scene;
  KORFrFGeneralBlextShape* shape =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  KORMathInterval domain[1] = {KORMathInterval(0.0, 1.0)};
  long starts[2] = {1, 0};
  long ends[2] = {0, 0};
  shape->SetDomains(1, domain, starts, ends);
  KORFrFCompositeCurve* swapped[3] = {scene.Ccv(1), scene.Ccv(0), scene.Ccv(0)};
  KORFrFCoupling* other = CreateImposedPointsCoupling(scene.Factory(), 3, swapped, nullptr, nullptr);
  shape->SetCoupling(scene.Coupling());
  EXPECT_EQ(shape->GetCoupling(), scene.Coupling());
  shape->SetCoupling(other);
  EXPECT_EQ(shape->GetCoupling(), other);
  EXPECT_EQ(shape->GetNumberOfPoints(), 2);
  const KORMathPoint straight[2] = {corner.frame.At(0, 0, 2), corner.frame.At(5, 0, 2)};
  auto pointZero = [&](double w) {
    KORMathSetOfPoints points;
    shape->Eval(w, &points);
    EXPECT_EQ(points.GetNumberOfPoints(), 2);
    EXPECT_TRUE(std::isfinite(points.GetPoint(1).GetX()));
    return points.GetPoint(0);
  };
  // The borders changed places: point 0 now rides on the straight border.
  for (double w : {0.5, 0.98})
    EXPECT_LT(FrFGenBlextLineDistance(pointZero(w), straight[0], straight[1]), 1e-9) << w;
  EXPECT_EQ(KORRaisedId([&] { pointZero(0.02); }), 0x20008u);
  long freshStarts[3] = {0, 1, 1};
  long freshEnds[3] = {0, 0, 0};
  shape->SetDomains(1, domain, freshStarts, freshEnds);
  EXPECT_LT(FrFGenBlextLineDistance(pointZero(0.02), straight[0], straight[1]), 1e-9);
  Remove(other);
}

// A coupling of four curves places a G2 point by the reference direction: p / (p - 1) above degree 1,
// the Bezier condition of the polygon's degree otherwise.
TEST(KORFrFGeneralBlextShape, FourCurveCurvaturePointFollowsTheReferenceDegree)
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  const double radius = 2.5;
  const KORMathPoint centre = frame.At(1, 1, 1);
  KORSurface* sphere = scene.Factory()->CreateSphere(KORMathAxis(centre, frame.u, frame.v, frame.w), radius);
  std::vector<KORFrFBlextBorder> borders{scene.SurfaceBorder(sphere, 0.2, 0.4, 0.3, 0.6)};
  for (double y : {3.0, 4.0, 5.0})
    borders.push_back(scene.PlaneBorder(frame.At(0, y, 0), frame.u, frame.w, 4.0));
  scene.Couple(borders);
  auto* probe = scene.Keep(
    new FrFGenBlextProbe(scene.Coupling(), scene.Array({scene.Constraint(0, ContinuityCurvature, 1)}), 1));
  ASSERT_EQ(probe->GetNumberOfPoints(), 4);

  KORSurLimits limits;
  sphere->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam uv;
  sphere->CreateParam(u0 + 0.3 * (u1 - u0), v0 + 0.55 * (v1 - v0), uv);
  KORMathPoint origin;
  sphere->EvalPoint(uv, origin);
  KORMathDirection normal;
  sphere->EvalNormal(uv, normal);
  const KORMathVector outward = FrFGenBlextUnit(origin - centre);
  const KORMathDirection tangent(outward ^ frame.u);

  struct Case
  {
    long p;
    double h2;
    double factor; // of L^2 / R inward, on top of P0 + 2 L d (or (1 + h2/h1) L d)
    bool bezier;
  };
  const Case cases[] = {{1, 1.0, 1.5, true}, {0, 1.0, 1.5, true}, {-2, 1.0, 1.5, true},
                        {4, 1.0, 4.0 / 3.0, false}, {3, 2.0, 3.0, false}, {1, 2.0, 3.0, true}};
  const double length = 0.8;
  for (const Case& c : cases)
  {
    probe->SetReference(1.0, c.h2, c.p);
    KORMathPoint points[4] = {origin, origin, origin, origin};
    KORMathDirection pair[2] = {tangent, normal};
    probe->EvalG1G2Points(0.4, 0, pair, length, sphere, uv, points);
    ASSERT_TRUE(std::isfinite(points[2].GetX())) << c.p;
    EXPECT_LT(points[1].DistanceTo(origin + length * tangent), 1e-12);
    const double legs = c.bezier ? 1.0 + c.h2 : 2.0;
    const KORMathPoint expected = origin + legs * length * tangent - (c.factor * length * length / radius) * outward;
    EXPECT_LT(points[2].DistanceTo(expected), 1e-9) << c.p << " " << c.h2;
  }
}

// With one constraint the general path serves both overloads alike.
TEST(KORFrFGeneralBlextShape, OneConstraintTakesTheGeneralPath)
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  const KORMathVector across = FrFGenBlextUnit(0.6 * frame.v + 0.8 * frame.w);
  scene.Couple({scene.PlaneBorder(frame.At(0, 0, 0), frame.u, across, 4.0),
                scene.PlaneBorder(frame.At(0, 3, 0), frame.u, frame.w, 4.0)});
  for (long s : {1L, -1L})
  {
    auto* probe =
      scene.Keep(new FrFGenBlextProbe(scene.Coupling(), scene.Array({scene.Constraint(0, ContinuityTangency, s)}), 1));
    ASSERT_EQ(probe->GetNumberOfPoints(), 3);
    for (double w : {0.2, 0.7})
    {
      const KORFrFBlextSection section = KORFrFBlextEval(probe, w);
      for (long i = 0; i < 3; ++i)
        EXPECT_LT(section.set[i].DistanceTo(section.flat[i]), 1e-12);
      EXPECT_LT(section.set[0].DistanceTo(frame.At(4 * w, 0, 0)), 1e-9);
      EXPECT_LT(section.set[2].DistanceTo(frame.At(4 * w, 3, 0)), 1e-9);
      const KORMathVector leg = section.set[1] - section.set[0];
      ASSERT_GT(leg.Norm(), 1e-6);
      // Across the border in its plane, and the normal reported is the plane's.
      EXPECT_LT(std::fabs(std::fabs(FrFGenBlextUnit(leg) * across) - 1.0), 1e-9);
      EXPECT_LT(std::fabs(std::fabs(section.normals[0] * FrFGenBlextUnit(frame.u ^ across)) - 1.0), 1e-12);
    }
  }
}

// No border above G0 gives no normal: the caller's normals come back as zero vectors on both paths.
TEST(KORFrFGeneralBlextShape, NoTangentBorderGivesZeroNormals)
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  scene.Couple({scene.PlaneBorder(frame.At(0, 0, 0), frame.u, frame.v, 4.0),
                scene.PlaneBorder(frame.At(0, 3, 2), frame.u, frame.w, 4.0)});
  KORFrFGeneralBlextShape* one =
    scene.Keep(new FrFGenBlextProbe(scene.Coupling(), scene.Array({scene.Constraint(0, ContinuityPosition, 1)}), 1));
  KORFrFGeneralBlextShape* two =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  for (KORFrFGeneralBlextShape* shape : {one, two})
  {
    KORMathSetOfPoints points;
    KORMathDirection normals[2] = {KORMathDirection(1, 2, 3), KORMathDirection(0, 0, 1)};
    shape->Eval(0.3, &points, normals);
    const long count = shape->GetNumberOfShapeConstraints();
    for (long i = 0; i < count; ++i)
      EXPECT_EQ(normals[i].Norm(), 0.0) << count << " " << i;
    EXPECT_LT(points.GetPoint(0).DistanceTo(frame.At(1.2, 0, 0)), 1e-9);
  }
}

TEST(KORFrFGeneralBlextShape, SectionsCollectOneFormPerParameter)
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  scene.Couple({scene.PlaneBorder(frame.At(0, 0, 0), frame.u, frame.v, 4.0),
                scene.PlaneBorder(frame.At(0, 3, 2), frame.u, frame.w, 4.0)});
  KORFrFGeneralBlextShape* shape =
    scene.Blend(scene.Constraint(0, ContinuityTangency, 1), scene.Constraint(1, ContinuityTangency, -1));
  KORMathSetOfPointsND params(1);
  for (double w : {0.1, 0.4, 0.9})
    params.AddPoint(&w);
  std::unique_ptr<KORFrFShapeResult> result(static_cast<const KORFrFGeneralBlextShape*>(shape)->GetSection(&params));
  auto* forms = dynamic_cast<KORFrFMultiFormResult*>(result.get());
  ASSERT_NE(forms, nullptr);
  ASSERT_EQ(forms->GetNumberOfMultiForm(), 1);
  KORFrFNurbsMultiForm* collected = forms->GetNurbsMultiForm(0);
  ASSERT_EQ(collected->GetNumberOfForms(), 3);
  const double ws[3] = {0.1, 0.4, 0.9};
  for (long k = 0; k < 3; ++k)
  {
    KORFrFFormEvaluator form(*collected, k);
    EXPECT_LT(form(0.0).DistanceTo(frame.At(4 * ws[k], 0, 0)), 1e-9) << k;
  }
  forms->DeletePointedObject(nullptr);

  // Per domain: one result gathering the sections of both.
  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long indices[4] = {0, 0, 0, 0};
  shape->SetDomains(2, domains, indices, indices);
  KORMathSetOfPointsND first(1), second(1);
  for (double w : {0.1, 0.3})
    first.AddPoint(&w);
  const double last = 0.8;
  second.AddPoint(&last);
  KORMathSetOfPointsND* perDomain[2] = {&first, &second};
  std::unique_ptr<KORFrFShapeResult> all(shape->GetSection(perDomain));
  auto* gathered = dynamic_cast<KORFrFMultiFormResult*>(all.get());
  ASSERT_NE(gathered, nullptr);
  ASSERT_EQ(gathered->GetNumberOfMultiForm(), 2);
  EXPECT_EQ(gathered->GetNurbsMultiForm(0)->GetNumberOfForms(), 2);
  EXPECT_EQ(gathered->GetNurbsMultiForm(1)->GetNumberOfForms(), 1);
  gathered->DeletePointedObject(nullptr);
}

// New constraints recompute the point count and the fairing data; a new coupling keeps them.
TEST(KORFrFGeneralBlextShape, ConstraintsRecomputeThePolygon)
{
  KORFrFBlextFrame frame;
  KORFrFBlextScene scene;
  scene.Couple({scene.PlaneBorder(frame.At(0, 0, 0), frame.u, frame.v, 4.0),
                scene.PlaneBorder(frame.At(0, 3, 2), frame.u, frame.w, 4.0)});
  KORFrFGeneralBlextShape* shape =
    scene.Blend(scene.Constraint(0, ContinuityPosition, 1), scene.Constraint(1, ContinuityPosition, 1));
  struct Case
  {
    ContinuityMode first, second;
    long points;
  };
  const Case cases[] = {{ContinuityTangency, ContinuityPosition, 3},
                        {ContinuityCurvature, ContinuityTangency, 5},
                        {ContinuityCurvature, ContinuityCurvature, 6},
                        {ContinuityPosition, ContinuityPosition, 2}};
  for (const Case& c : cases)
  {
    KORFrFShapeConstraint** array =
      scene.Array({scene.Constraint(0, c.first, 1), scene.Constraint(1, c.second, -1)});
    shape->SetShapeConstraints(2, array);
    EXPECT_EQ(shape->GetNumberOfPoints(), c.points);
    EXPECT_EQ(shape->GetShapeConstraints(), array);
    const KORFrFBlextSection section = KORFrFBlextEval(shape, 0.5);
    ASSERT_EQ(static_cast<long>(section.flat.size()), c.points);
    EXPECT_TRUE(KORFrFBlextFinite(section.flat));
    EXPECT_LT(section.flat.front().DistanceTo(frame.At(2, 0, 0)), 1e-9);
    EXPECT_LT(section.flat.back().DistanceTo(frame.At(2, 3, 2)), 1e-9);
  }
}
} // namespace

#include "KORFrFSweepCanonicProfileMk2.h"

#include "ImplicitProfiles/KORFrFImplicitProfileTestScene.h"
#include "KORFrFMultiFormResult.h"
#include "KORLinearLaw.h"
#include "KORFrFOpeInputError.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
const KORImplProfGuide KORCanonicGuideA{2.0, 0.5, 3.0, -1.0};
const KORImplProfGuide KORCanonicGuideB{-1.0, 2.0, 0.5, 3.5};
constexpr double KORCanonicRadius = 3.0;

struct KORCanonicShapeDeleter
{
  void operator()(KORFrFSweepShape* iShape) const { Remove(iShape); }
};
using KORCanonicShapeHandle = std::unique_ptr<KORFrFSweepShape, KORCanonicShapeDeleter>;

// A circle profile of a radius law on a scene's guides, and its shape: through the two limit guides,
// or about the one middle guide.
struct KORCanonicCircle
{
  KORCanonicCircle(std::vector<KORImplProfGuide> iLimits, std::vector<KORImplProfGuide> iMiddles, double iStartRadius,
                   double iEndRadius)
    : scene(std::move(iLimits), std::move(iMiddles))
  {
    profile.reset(CreateCircleProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(), 1, nullptr, 0));
    KORLaw* radius = scene.Factory()->CreateLinearLaw(0.0, iStartRadius, 1.0, iEndRadius);
    constraint.reset(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), nullptr, nullptr, nullptr, nullptr,
                                           radius, ContinuityPosition));
    constraints[0] = constraint.get();
    profile->SetShapeConstraints(1, constraints);
    shape.reset(new KORFrFSweepCanonicProfileMk2(scene.Guides(), profile.get(), scene.Frame(), scene.Coupling(),
                                                 nullptr, 0, nullptr));
  }
  KORImplProfScene scene;
  KORImplProfConstraintHandle constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
  KORImplProfHandle profile;
  KORCanonicShapeHandle shape;
};

// Form iForm of a multiform of one Bezier arc, sampled at iCount + 1 points.
std::vector<KORMathPoint> KORCanonicSampleForm(const KORFrFNurbsMultiForm& iForms, long iForm, int iCount)
{
  const long forms = iForms.GetNumberOfForms();
  const long n = iForms.GetNumberOfCPsByForm();
  KORMathSetOfPoints poles(n);
  std::vector<double> weights(static_cast<size_t>(n), 1.0);
  for (long i = 0; i < n; ++i)
  {
    poles.SetPoint(iForms.GetControlPoints()[i * forms + iForm], i);
    if (iForms.GetWeights())
      weights[i] = iForms.GetWeights()[i * forms + iForm];
  }
  const KORFrFNurbsMultiForm one(&poles, iForms.IsRational(), iForms.GetKnotVector(), 3, 1, weights.data());
  return KORImplProfSample(one, iCount);
}

// The largest distance from the radius of the nearer of the two centres that a circle of radius R
// through P0 and P1 in the plane of normal N can have.
double KORCanonicRadiusError(const std::vector<KORMathPoint>& iPoints, const KORMathPoint& iP0, const KORMathPoint& iP1,
                             const KORMathVector& iNormal, double iRadius)
{
  const KORMathVector chord = iP1 - iP0;
  const double half = 0.5 * chord.Norm();
  KORMathVector side = iNormal ^ chord;
  side.Normalize();
  const KORMathPoint middle = 0.5 * (iP0 + iP1);
  const double offset = std::sqrt(iRadius * iRadius - half * half);
  double best = 1e300;
  for (const double sign : {1.0, -1.0})
  {
    const KORMathPoint centre = middle + sign * offset * side;
    double error = 0.0;
    for (const KORMathPoint& point : iPoints)
      error = std::max(error, std::fabs(point.DistanceTo(centre) - iRadius));
    best = std::min(best, error);
  }
  return best;
}

// The ends of the sampled arc are the two points, in either order.
bool KORCanonicEndsAre(const std::vector<KORMathPoint>& iPoints, const KORMathPoint& iA, const KORMathPoint& iB)
{
  const double tolerance = 1e-9;
  const KORMathPoint& s = iPoints.front();
  const KORMathPoint& e = iPoints.back();
  return (s.DistanceTo(iA) < tolerance && e.DistanceTo(iB) < tolerance) ||
         (s.DistanceTo(iB) < tolerance && e.DistanceTo(iA) < tolerance);
}

KORMathSetOfPointsND KORCanonicParams(const std::vector<double>& iWs)
{
  KORMathSetOfPointsND params(1);
  for (const double& w : iWs)
    params.AddPoint(&w);
  return params;
}

struct KORCanonicResultDeleter
{
  void operator()(KORFrFShapeResult* iResult) const
  {
    static_cast<KORFrFMultiFormResult*>(iResult)->DeletePointedObject(nullptr);
    delete iResult;
  }
};
using KORCanonicResult = std::unique_ptr<KORFrFShapeResult, KORCanonicResultDeleter>;
} // namespace

// A circle of constant radius between two guides: one section curve, no explicit profile, a rational
// sextuple of poles. GetSection gives one multiform with one form per parameter whose sampled points
// (100 per form) lie at R from their centre, in the section plane, from one guide point to the other;
// its poles and weights are those of Eval and of the homogeneous EvalRational at each parameter.
TEST(KORFrFSweepCanonicProfileMk2, CircleSectionsThroughBothGuides)
{
  KORCanonicCircle circle({KORCanonicGuideA, KORCanonicGuideB}, {}, KORCanonicRadius, KORCanonicRadius);
  KORFrFSweepShape& shape = *circle.shape;
  EXPECT_EQ(shape.GetNumberOfSurfaces(), 1);
  EXPECT_EQ(shape.GetProfile(), nullptr);
  ASSERT_EQ(shape.GetNumberOfPoints(), 6);
  EXPECT_EQ(shape.IsRational(), 1);
  EXPECT_EQ(static_cast<KORFrFSweepCanonicProfileMk2&>(shape).GetImplicitProfile(), circle.profile.get());
  const std::vector<double> ws = {0.0, 0.1, 0.25, 0.5, 0.51, 0.8, 1.0};
  const long m = static_cast<long>(ws.size());
  const KORMathSetOfPointsND params = KORCanonicParams(ws);
  KORCanonicResult result(shape.GetSection(&params));
  auto& forms = static_cast<KORFrFMultiFormResult&>(*result);
  ASSERT_EQ(forms.GetNumberOfMultiForm(), 1);
  const KORFrFNurbsMultiForm& section = *forms.GetNurbsMultiForm(0);
  ASSERT_EQ(section.GetNumberOfForms(), m);
  ASSERT_EQ(section.GetNumberOfCPsByForm(), 6);
  ASSERT_EQ(section.IsRational(), 1);
  for (long j = 0; j < m; ++j)
  {
    const double w = ws[j];
    const KORMathPoint p0 = circle.scene.GuidePoint(0, w);
    const KORMathPoint p1 = circle.scene.GuidePoint(1, w);
    const KORMathVector normal = circle.scene.SectionNormal(w);
    const std::vector<KORMathPoint> points = KORCanonicSampleForm(section, j, 99);
    EXPECT_LT(KORCanonicRadiusError(points, p0, p1, normal, KORCanonicRadius), 1e-9) << w;
    EXPECT_TRUE(KORCanonicEndsAre(points, p0, p1)) << w;
    const KORMathPoint origin = circle.scene.SectionPlane(w)->GetOrigin();
    for (const KORMathPoint& point : points)
      EXPECT_LT(std::fabs((point - origin) * normal), 1e-9);
    double poles[18];
    double homogeneous[24];
    shape.Eval(w, poles);
    shape.EvalRational(w, homogeneous);
    for (long i = 0; i < 6; ++i)
    {
      const KORMathPoint& pole = section.GetControlPoints()[i * m + j];
      const double weight = section.GetWeights()[i * m + j];
      EXPECT_LT(pole.DistanceTo(KORMathPoint(poles[3 * i], poles[3 * i + 1], poles[3 * i + 2])), 1e-12);
      EXPECT_DOUBLE_EQ(weight, homogeneous[4 * i + 3]);
      const KORMathPoint fromHomogeneous(homogeneous[4 * i] / weight, homogeneous[4 * i + 1] / weight,
                                         homogeneous[4 * i + 2] / weight);
      EXPECT_LT(pole.DistanceTo(fromHomogeneous), 1e-12);
    }
  }
  // By domains: the one domain's parameters give the same section.
  KORMathSetOfPointsND* byDomain[1] = {const_cast<KORMathSetOfPointsND*>(&params)};
  KORCanonicResult again(shape.GetSection(byDomain));
  auto& againForms = static_cast<KORFrFMultiFormResult&>(*again);
  ASSERT_EQ(againForms.GetNumberOfMultiForm(), 1);
  EXPECT_EQ(againForms.GetNurbsMultiForm(0)->GetNumberOfForms(), m);
  KORMathAxis frame, local;
  circle.scene.Frame()->GetAxisSystem(0.3, frame);
  shape.GetLocalFrame(0.3, local);
  EXPECT_LT(frame.GetOrigin().DistanceTo(local.GetOrigin()), 1e-15);
}

// A segment profile between two guides: a non-rational section of two poles, the guide points.
TEST(KORFrFSweepCanonicProfileMk2, SegmentSectionJoinsTheGuidePoints)
{
  KORImplProfScene scene({KORCanonicGuideA, KORCanonicGuideB}, {});
  KORImplProfHandle profile(CreateSegmentProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(),
                                                 nullptr, 0));
  KORCanonicShapeHandle shape(new KORFrFSweepCanonicProfileMk2(scene.Guides(), profile.get(), scene.Frame(),
                                                               scene.Coupling(), nullptr, 0, nullptr));
  EXPECT_EQ(shape->GetNumberOfSurfaces(), 1);
  EXPECT_EQ(shape->GetProfile(), nullptr);
  ASSERT_EQ(shape->GetNumberOfPoints(), 2);
  EXPECT_EQ(shape->IsRational(), 0);
  const std::vector<double> ws = {0.0, 0.33, 0.9, 1.0};
  const long m = static_cast<long>(ws.size());
  const KORMathSetOfPointsND params = KORCanonicParams(ws);
  KORCanonicResult result(shape->GetSection(&params));
  const KORFrFNurbsMultiForm& section = *static_cast<KORFrFMultiFormResult&>(*result).GetNurbsMultiForm(0);
  ASSERT_EQ(section.GetNumberOfForms(), m);
  EXPECT_EQ(section.IsRational(), 0);
  for (long j = 0; j < m; ++j)
  {
    EXPECT_LT(section.GetControlPoints()[j].DistanceTo(scene.GuidePoint(0, ws[j])), 1e-9);
    EXPECT_LT(section.GetControlPoints()[m + j].DistanceTo(scene.GuidePoint(1, ws[j])), 1e-9);
    KORMathSetOfPoints points(2);
    shape->Eval(ws[j], &points);
    EXPECT_LT(points.GetPoint(1).DistanceTo(scene.GuidePoint(1, ws[j])), 1e-9);
    KORFrFNurbsMultiForm** atW = shape->GetProfile(ws[j]);
    EXPECT_LT(atW[0]->GetControlPoints()[0].DistanceTo(scene.GuidePoint(0, ws[j])), 1e-9);
    delete atW[0];
    delete[] atW;
  }
}

// Where the profile makes no section (a full circle whose radius law turns negative after w = 0.5)
// every evaluation raises the input error "Sweep Section Evaluation"; GetSection raises it when one
// parameter fails, and succeeds elsewhere.
TEST(KORFrFSweepCanonicProfileMk2, FailedSectionRaisesTheInputError)
{
  KORCanonicCircle circle({}, {KORCanonicGuideA}, 2.0, -2.0);
  KORFrFSweepShape& shape = *circle.shape;
  double values[24];
  KORMathSetOfPoints points(6);
  const KORMathSetOfPointsND failing = KORCanonicParams({0.2, 0.4, 0.9});
  const KORMathSetOfPointsND fine = KORCanonicParams({0.2, 0.4});
  const std::function<void()> calls[] = {
      [&] { shape.Eval(0.9, values); },
      [&] { shape.Eval(0.9, &points); },
      [&] { shape.EvalRational(0.9, values); },
      [&] {
        KORFrFNurbsMultiForm** cell = shape.GetProfile(0.9);
        delete cell[0];
        delete[] cell;
      },
      [&] { KORCanonicResult result(shape.GetSection(&failing)); },
  };
  for (const auto& call : calls)
  {
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(call), 0x20008u);
    EXPECT_NE(KORFrFDiagnosticOf(call).find("Sweep Section Evaluation"), std::string::npos);
  }
  KORCanonicResult result(shape.GetSection(&fine));
  EXPECT_EQ(static_cast<KORFrFMultiFormResult&>(*result).GetNurbsMultiForm(0)->GetNumberOfForms(), 2);
  shape.Eval(0.4, values);
}

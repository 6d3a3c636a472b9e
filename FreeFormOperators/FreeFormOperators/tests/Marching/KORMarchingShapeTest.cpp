#include "KORMarchingOperatorMk2.h"

#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORRaisedId.h"
#include "Marching/KORMarchingTestResult.h"
#include "Marching/KORMarchingTestShape.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace
{
struct MarchingShapeOperator
{
  std::unique_ptr<KORMarchingOperatorMk2> op;
  MarchingShapeOperator(KORGeoFactory* iFactory, const KORMarchingTestShape& iShape)
  {
    const KORFrFGeneratingShape* shapes[1] = {&iShape};
    op.reset(static_cast<KORMarchingOperatorMk2*>(CreateMarchingOperator(iFactory, 1, shapes)));
  }
  KORMarchingOperatorMk2* operator->() const { return op.get(); }
};

// A rational quadratic arc of opening phi(w) = (1 + w) pi / 4 and radius rho(w) = 1 + 0.5 w^2 about a
// tilted axis through C, at height 2 w: exact circle arcs, with a middle weight cos(phi / 2) that
// changes with w.
const KORMathPoint kMarchingArcCentre(3.0, -2.0, 1.5);
const KORMathVector kMarchingArcE1 = KORMathVector(2.0, 1.0, -1.0) * (1.0 / std::sqrt(6.0));
const KORMathVector kMarchingArcE2 = KORMathVector(1.0, -1.0, 1.0) * (1.0 / std::sqrt(3.0));
const KORMathVector kMarchingArcE3(0.0, 1.0 / std::sqrt(2.0), 1.0 / std::sqrt(2.0));

void MarchingArcPoles(double iW, KORMathPoint* oPoles, double* oWeights)
{
  const double phi = (1.0 + iW) * KORPI / 4.0;
  const double rho = 1.0 + 0.5 * iW * iW;
  const KORMathPoint base = kMarchingArcCentre + 2.0 * iW * kMarchingArcE3;
  oPoles[0] = base + rho * kMarchingArcE1;
  oPoles[1] = base + rho * kMarchingArcE1 + rho * std::tan(0.5 * phi) * kMarchingArcE2;
  oPoles[2] = base + rho * std::cos(phi) * kMarchingArcE1 + rho * std::sin(phi) * kMarchingArcE2;
  oWeights[0] = 1.0;
  oWeights[1] = std::cos(0.5 * phi);
  oWeights[2] = 1.0;
}

// The Cartesian poles' derivative in w, by a central difference of the closed form.
KORMathVector MarchingArcPoleSpeed(double iW, long iPole)
{
  const double h = 1e-6;
  KORMathPoint after[3], before[3];
  double weights[3];
  MarchingArcPoles(iW + h, after, weights);
  MarchingArcPoles(iW - h, before, weights);
  return (after[iPole] - before[iPole]) * (1.0 / (2.0 * h));
}

KORMarchingTestShape MarchingArcShape(double iLength)
{
  return KORMarchingTestShape(MarchingArcPoles, {3}, true, {KORMathInterval(0.0, 1.0)}, iLength);
}
} // namespace

// Homogeneous rows: the derivative rows are differences of the homogeneous values even when the shape
// claims analytic derivatives (which are Cartesian), and the cubic result divides by the weight: its
// poles lie on the circle arcs, its weights are the arcs' and its end tangents follow the quotient
// rule.
TEST(KORMarchingOperator, RationalShapeGivesCartesianPolesWeightsAndTangents)
{
  KORFrFTestContainer container;
  const double length = 2.5;
  KORMarchingTestShape shape = MarchingArcShape(length);
  shape.claimsDerivatives = true;
  MarchingShapeOperator marching(container.Factory(), shape);
  EXPECT_EQ(marching->GetValuesPerPoint(), 4);
  EXPECT_FALSE(marching->IsOption(2));
  // Homogeneous derivative rows at an inner point and at both ends, against the closed form.
  for (const double w : {0.0, 0.37, 1.0})
  {
    double row[12];
    marching->EvalFirstDeriv(w * length, row);
    const double h = 1e-6;
    double after[12], before[12];
    shape.EvalRational(std::min(1.0, w + h), after);
    shape.EvalRational(std::max(0.0, w - h), before);
    const double step = (std::min(1.0, w + h) - std::max(0.0, w - h)) * length;
    for (int k = 0; k < 12; ++k)
      EXPECT_NEAR(row[k], (after[k] - before[k]) / step, 1e-5) << w << " " << k;
  }
  KORMarchingResultHandle result(marching->GetResult());
  ASSERT_EQ(result->GetNumberOfMultiForm(), 1);
  const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(0);
  const KORMathSetOfPointsND* parameters = marching->GetParams();
  const long m = parameters->GetNumberOfPoints();
  ASSERT_EQ(form->GetNumberOfForms(), m);
  ASSERT_TRUE(form->IsRational());
  for (long i = 0; i < m; ++i)
  {
    const double w = parameters->GetPoint(i)[0] / length;
    KORMathPoint poles[3];
    double weights[3];
    MarchingArcPoles(w, poles, weights);
    for (long c = 0; c < 3; ++c)
    {
      EXPECT_LT(form->GetOneControlPoint(c + 1, i + 1).DistanceTo(poles[c]), 1e-12) << i << " " << c;
      EXPECT_NEAR(form->GetOneWeight(c + 1, i + 1), weights[c], 1e-14);
    }
  }
  const KORMathSetOfPointsND* tangents = result->GetTang(0);
  ASSERT_EQ(tangents->GetDimension(), 9);
  for (int e = 0; e < 2; ++e)
    for (long c = 0; c < 3; ++c)
    {
      const KORMathVector expected = MarchingArcPoleSpeed(e == 0 ? 1e-6 : 1.0 - 1e-6, c) * (1.0 / length);
      const double* t = tangents->GetPoint(e) + 3 * c;
      EXPECT_LT((KORMathVector(t[0], t[1], t[2]) - expected).Norm(), 1e-4 * (1.0 + expected.Norm())) << e << c;
    }
}

// Repeated evaluations at one parameter and domain come from the cache; the same parameter in another
// domain is computed again, and the first derivative is cached as well.
TEST(KORMarchingOperator, RepeatedEvaluationsComeFromTheCache)
{
  KORFrFTestContainer container;
  KORMarchingTestShape shape(MarchingArcPoles, {3}, false, {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)});
  MarchingShapeOperator marching(container.Factory(), shape);
  ASSERT_EQ(marching->GetNumberOfDomains(), 2);
  double row[9], again[9];
  shape.evaluations = 0;
  marching->Eval(0.2, row);
  marching->Eval(0.2, again);
  marching->Eval(0.3, again);
  marching->Eval(0.2, again);
  EXPECT_EQ(shape.evaluations, 2);
  marching->SetCurrentDomain(1);
  marching->Eval(0.2, again);
  EXPECT_EQ(shape.evaluations, 3);
  // Domain 1 starts at w = 0.5: x = 0.2 is w = 0.7.
  double direct[9];
  shape.Eval(0.7, direct);
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(again[k], direct[k]);
  double first[9];
  marching->EvalFirstDeriv(0.25, first);
  const long afterFirst = shape.evaluations;
  marching->EvalFirstDeriv(0.25, first);
  EXPECT_EQ(shape.evaluations, afterFirst);
}

// While a quintic result is made each row is computed once: the reduction's rows at sample points are
// the sampling's. None is kept afterwards: the next result of a changed shape is that of a new operator.
TEST(KORMarchingOperator, AQuinticResultComputesEachRowOnceAndKeepsNone)
{
  KORFrFTestContainer container;
  KORMathVector shift;
  KORMarchingTestShape shape(
    [&shift](double iW, KORMathPoint* oPoles, double* oWeights)
    {
      MarchingArcPoles(iW, oPoles, oWeights);
      for (int c = 0; c < 3; ++c)
        oPoles[c] = oPoles[c] + shift;
    },
    {3}, false, {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)}, 2.5);
  std::vector<std::pair<long, double>> asked;
  shape.asked = &asked;
  MarchingShapeOperator marching(container.Factory(), shape);
  KORMarchingResultHandle first(marching->GetQuinticResult());
  ASSERT_GT(asked.size(), 20u);
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
  shape.asked = nullptr;

  shift = KORMathVector(0.25, -0.5, 1.0);
  KORMarchingResultHandle again(marching->GetQuinticResult());
  MarchingShapeOperator fresh(container.Factory(), shape);
  KORMarchingResultHandle expected(fresh->GetQuinticResult());
  ASSERT_EQ(again->GetNumberOfMultiForm(), expected->GetNumberOfMultiForm());
  ASSERT_EQ(again->GetNumberOfMultiForm(), first->GetNumberOfMultiForm());
  for (long k = 0; k < again->GetNumberOfMultiForm(); ++k)
  {
    const KORFrFNurbsMultiForm* got = again->GetNurbsMultiForm(k);
    const KORFrFNurbsMultiForm* want = expected->GetNurbsMultiForm(k);
    ASSERT_EQ(got->GetNumberOfForms(), want->GetNumberOfForms()) << k;
    for (long i = 1; i <= got->GetNumberOfForms(); ++i)
      for (long c = 1; c <= got->GetNumberOfCPsByForm(); ++c)
      {
        const KORMathPoint pole = got->GetOneControlPoint(c, i);
        EXPECT_EQ(pole.DistanceTo(want->GetOneControlPoint(c, i)), 0.0) << k << " " << i << " " << c;
        if (i <= first->GetNurbsMultiForm(k)->GetNumberOfForms())
        {
          EXPECT_GT(pole.DistanceTo(first->GetNurbsMultiForm(k)->GetOneControlPoint(c, i)), 0.5);
        }
      }
  }
}

// Within 1e-5 L of a domain end the first derivative looks only inside the domain (the shape answers
// NaN outside it); so does the second derivative within 1e-4 L. Both match the closed form.
TEST(KORMarchingOperator, DerivativesAtDomainEndsStayInsideTheDomain)
{
  KORFrFTestContainer container;
  KORMarchingTestShape shape(MarchingArcPoles, {3}, false, {KORMathInterval(0.2, 0.9)});
  shape.nanOutside = true;
  MarchingShapeOperator marching(container.Factory(), shape);
  const double length = 0.7;
  for (const double x : {0.0, 0.5e-5, length - 0.5e-5, length})
  {
    double first[9], second[9];
    marching->EvalFirstDeriv(x, first);
    marching->EvalSecondDeriv(x, second);
    const double w = 0.2 + x;
    for (long c = 0; c < 3; ++c)
    {
      const KORMathVector speed = MarchingArcPoleSpeed(w, c);
      EXPECT_LT((KORMathVector(first[3 * c], first[3 * c + 1], first[3 * c + 2]) - speed).Norm(), 1e-6) << x;
      const double h = 1e-4;
      const KORMathVector curvature = (MarchingArcPoleSpeed(w + h, c) - MarchingArcPoleSpeed(w - h, c)) * (0.5 / h);
      EXPECT_LT((KORMathVector(second[3 * c], second[3 * c + 1], second[3 * c + 2]) - curvature).Norm(),
                1e-3 * (1.0 + curvature.Norm()))
        << x;
    }
  }
}

// A shape that answers NaN gives no pole: the result raises the invalid-value error instead; a shape
// of no length, absurd sample counts and a degenerate tolerance end in finite time.
TEST(KORMarchingOperator, BadShapesRaiseOrEndWithoutNaNPoles)
{
  KORFrFTestContainer container;
  auto nan = [](double iW, KORMathPoint* oPoles, double* oWeights) {
    MarchingArcPoles(iW, oPoles, oWeights);
    if (iW > 0.4)
      oPoles[1] = KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0);
  };
  KORMarchingTestShape broken(nan, {3}, false, {KORMathInterval(0.0, 1.0)});
  MarchingShapeOperator marching(container.Factory(), broken);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { delete marching->GetResult(); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { delete marching->GetQuinticResult(); }), 0x20008u);
  // A zero weight.
  auto flat = [](double iW, KORMathPoint* oPoles, double* oWeights) {
    MarchingArcPoles(iW, oPoles, oWeights);
    oWeights[1] = 0.0;
  };
  KORMarchingTestShape weightless(flat, {3}, true, {KORMathInterval(0.0, 1.0)});
  MarchingShapeOperator zero(container.Factory(), weightless);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { delete zero->GetResult(); }), 0x20008u);
  // A domain of no length: nothing sampled, an empty result.
  KORMarchingTestShape point(MarchingArcPoles, {3}, false, {KORMathInterval(0.4, 0.4)});
  MarchingShapeOperator empty(container.Factory(), point);
  KORMarchingResultHandle none(empty->GetResult());
  EXPECT_EQ(none->GetNumberOfMultiForm(), 0);
  KORMarchingResultHandle noQuintic(empty->GetQuinticResult());
  EXPECT_EQ(noQuintic->GetNumberOfMultiForm(), 0);
  // A huge minimum count is held to the smallest step: at most 101 samples.
  KORMarchingTestShape arc(MarchingArcPoles, {3}, false, {KORMathInterval(0.0, 1.0)});
  MarchingShapeOperator many(container.Factory(), arc);
  many->SetMinNumberOfSample(1000000000L);
  KORMarchingResultHandle dense(many->GetResult());
  EXPECT_LE(many->GetParams()->GetNumberOfPoints(), 101);
  EXPECT_GE(many->GetParams()->GetNumberOfPoints(), 100);
}

// Two domains of a shape with two surfaces: the cubic result holds one entry per surface per domain,
// domain after domain, each with the sections of its domain; the array form hands over the same
// multi-forms. Stops are shape parameters: on a domain starting at w = 0.25 the stop 0.6 is sampled at
// x = (0.6 - 0.25) L.
TEST(KORMarchingOperator, DomainsSurfacesAndStopsOfAShapeWithSeveralDomains)
{
  KORFrFTestContainer container;
  auto poles = [](double iW, KORMathPoint* oPoles, double* oWeights) {
    MarchingArcPoles(iW, oPoles, oWeights);
    oPoles[3] = oPoles[2] + KORMathVector(0.1, 2.0 * iW, 0.3);
    oPoles[4] = oPoles[2] + KORMathVector(1.0, iW * iW, -0.5);
  };
  const double length = 3.0;
  KORMarchingTestShape shape(poles, {3, 2}, false, {KORMathInterval(0.25, 0.5), KORMathInterval(0.5, 1.0)}, length);
  MarchingShapeOperator marching(container.Factory(), shape);
  ASSERT_EQ(marching->GetNumberOfDomains(), 2);
  KORMathSetOfPointsND stops(1);
  const double stop = 0.4;
  stops.AddPoint(&stop);
  const KORMathAttrPointerValue attribute(AttrStopParam, &stops);
  marching->SetAttribute(&attribute);
  KORMarchingResultHandle result(marching->GetResult());
  ASSERT_EQ(result->GetNumberOfMultiForm(), 4);
  const KORMathSetOfPointsND* first = marching->GetParams();
  bool stopSampled = false;
  for (long i = 0; i < first->GetNumberOfPoints(); ++i)
    stopSampled = stopSampled || std::fabs(first->GetPoint(i)[0] - (stop - 0.25) * length) < 1e-12;
  EXPECT_TRUE(stopSampled);
  const double starts[2] = {0.25, 0.5};
  const double ends[2] = {0.5, 1.0};
  for (long d = 0; d < 2; ++d)
    for (long q = 0; q < 2; ++q)
    {
      const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(2 * d + q);
      ASSERT_EQ(form->GetNumberOfCPsByForm(), q == 0 ? 3 : 2);
      const long m = form->GetNumberOfForms();
      KORMathPoint expected[5];
      double weights[5];
      poles(starts[d], expected, weights);
      EXPECT_LT(form->GetOneControlPoint(1, 1).DistanceTo(expected[q == 0 ? 0 : 3]), 1e-12) << d << q;
      poles(ends[d], expected, weights);
      EXPECT_LT(form->GetOneControlPoint(2, m).DistanceTo(expected[q == 0 ? 1 : 4]), 1e-12) << d << q;
    }
  long count = 0;
  KORFrFNurbsMultiForm** forms = marching->GetResult(count);
  ASSERT_EQ(count, 4);
  for (long i = 0; i < count; ++i)
    delete forms[i];
  delete[] forms;
}

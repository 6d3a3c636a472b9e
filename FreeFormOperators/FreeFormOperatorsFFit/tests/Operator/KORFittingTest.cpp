#include "Support/KORFFitResultCurves.h"

#include "KORCreateFitting.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
KORMathSetOfPointsNDTwoTangents KORFittingSample(long iN, double iStart, double iEnd,
                                                 const std::function<void(double, double*)>& iPoint, long iDimension = 3)
{
  KORMathSetOfPointsNDTwoTangents points(iDimension, iN);
  for (long i = 0; i < iN; ++i)
  {
    double point[3] = {0., 0., 0.};
    iPoint(iStart + (iEnd - iStart) * static_cast<double>(i) / static_cast<double>(iN - 1), point);
    points.AddPoint(point);
  }
  return points;
}

void KORFittingHelix(double s, double* p)
{
  p[0] = 3. * std::cos(s);
  p[1] = 3. * std::sin(s);
  p[2] = 0.4 * s;
}

// A curve of varying curvature: a spiral that tightens, with a wave along its axis.
void KORFittingSpiral(double s, double* p)
{
  const double radius = 4. / (1. + 0.8 * s);
  p[0] = radius * std::cos(2. * s);
  p[1] = radius * std::sin(2. * s);
  p[2] = 0.3 * std::sin(5. * s);
}

// The largest distance from the points to the fitted curve of a form.
double KORFittingLargestDistance(const KORFrFNurbsMultiForm& iResult, long iForm, const KORMathSetOfPointsND& iPoints)
{
  const auto curve = KORFFitFormCurve(iResult, iForm, iPoints.GetDimension());
  double largest = 0.;
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
    largest = std::max(largest, curve->Distance(iPoints.GetPoint(i)));
  return largest;
}

struct KORFittingDeleter
{
  void operator()(KORFitting* iFitting) const
  {
    KORFitting* fitting = iFitting;
    Remove(fitting);
  }
};
typedef std::unique_ptr<KORFitting, KORFittingDeleter> KORFittingHandle;

std::string KORFittingSecondParameter(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORMathInputError& iError)
  {
    return std::string(iError.GetStringParameter(1)) + "|" + iError.GetStringParameter(2);
  }
  return "";
}
} // namespace

TEST(FFitFitting, InputErrorsCarryTheOperatorsTexts)
{
  EXPECT_EQ(KORFittingSecondParameter([] { CreateFitting(nullptr, 1e-3, BASIC); }), "KORFitting|KORPoints");
  KORMathSetOfPointsNDTwoTangents flat = KORFittingSample(10, 0., 1., KORFittingHelix, 2);
  KORFrFNurbsMultiForm target;
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] { CreateFitting(&flat, 1e-3, 5, &target, BASIC); }), 0x20006u);
  EXPECT_EQ(KORFittingSecondParameter([&] { CreateFitting(&flat, 1e-3, 5, &target, BASIC); }),
            "KORFitting|Mauvaise dimension");

  KORFittingHandle fitting(CreateFitting(nullptr, 1e-3, ADVANCED));
  ASSERT_NE(fitting, nullptr);
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->SetNumberOfFormsAndPoints(0, 10, 0); }), "KORFitting|Aucune forme");
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->SetNumberOfFormsAndPoints(1, -1, 0); }),
            "KORFitting|Trop de points ou de formes");
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->GetResult(); }), "KORFitting|Resultat invalide ");
  fitting->SetDimension(3);
  fitting->SetNumberOfFormsAndPoints(2, 10, 0);
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] { fitting->SetFormPoints(3, &flat, 0); }), 0x20007u);
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->SetFormPoints(0, &flat, 0); }),
            "KORFitting|Mauvais numero de forme");
  // Form 1 of dimension 2 makes the operator two-dimensional; a form of dimension 3 then differs.
  fitting->SetFormPoints(1, &flat, 0);
  KORMathSetOfPointsNDTwoTangents helix = KORFittingSample(10, 0., 1., KORFittingHelix);
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->SetFormPoints(2, &helix, 0); }),
            "KORFitting|Dimensions incoherentes");
  KORMathSetOfPointsNDTwoTangents short2 = KORFittingSample(9, 0., 1., KORFittingHelix, 2);
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->SetFormPoints(2, &short2, 0); }),
            "KORFitting|Nombres de points incoherents");

  // Points that cannot be fitted (all equal): the run fails and says so; the operator stays usable.
  KORFittingHandle same(CreateFitting(nullptr, 1e-3, ADVANCED));
  KORMathSetOfPointsNDTwoTangents equal = KORFittingSample(8, 0., 1., [](double, double* p) { p[0] = p[1] = p[2] = 1.; });
  same->SetNumberOfFormsAndPoints(1, 8, 0);
  same->SetFormPoints(1, &equal, 0);
  EXPECT_EQ(KORFittingSecondParameter([&] { same->Run(); }), "KORFitting | erreur lissage ");
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] {
              same->SetNumberOfFormsAndPoints(1, 10, 0);
              same->SetFormPoints(1, &helix, 0);
              same->Run();
            }),
            0u);

  KORFitting* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

TEST(FFitFitting, PointsOnASegmentGiveOneArcHoldingThem)
{
  KORMathSetOfPointsNDTwoTangents segment =
    KORFittingSample(50, 0., 1., [](double s, double* p) {
      const double t = s * s; // uneven spacing along the segment
      p[0] = 1. + 4. * t;
      p[1] = -2. + 2. * t;
      p[2] = 0.5 - t;
    });
  KORFittingHandle fitting(CreateFitting(&segment, 1e-3, BASIC));
  const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
  EXPECT_EQ(result->GetKnotVector()->GetNumberOfArcs(), 1);
  EXPECT_EQ(result->GetKnotVector()->GetKnotMultiplicity(1), 6);
  EXPECT_EQ(result->GetKnotVector()->GetKnotMultiplicity(2), 6);
  EXPECT_LE(KORFittingLargestDistance(*result, 1, segment), 1e-12);
  EXPECT_LE(fitting->GetMaxDeviation(), 1e-12);
}

TEST(FFitFitting, EveryPointLiesWithinTheToleranceOfItsForm)
{
  struct Case
  {
    const char* name;
    void (*curve)(double, double*);
    double end;
    long points;
  };
  const Case cases[] = {{"helix", KORFittingHelix, 5. * M_PI, 300}, {"spiral", KORFittingSpiral, 4., 500}};
  for (const Case& test : cases)
    for (const double tolerance : {1e-3, 1e-5})
    {
      KORMathSetOfPointsNDTwoTangents points = KORFittingSample(test.points, 0., test.end, test.curve);
      KORFittingHandle fitting(CreateFitting(&points, tolerance, BASIC));
      const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
      const double largest = KORFittingLargestDistance(*result, 1, points);
      EXPECT_LE(largest, tolerance) << test.name << " at " << tolerance;
      EXPECT_LE(fitting->GetMaxDeviation(), tolerance) << test.name;
      // The reported deviation bounds the true one.
      EXPECT_GE(fitting->GetMaxDeviation(), largest * (1. - 1e-6)) << test.name;
      // The span coordinates run from 1 to the arcs + 1.
      const double* spans = fitting->GetParameters();
      EXPECT_EQ(spans[0], 1.);
      EXPECT_EQ(spans[test.points - 1], result->GetKnotVector()->GetNumberOfArcs() + 1.);
    }
}

TEST(FFitFitting, TwoFormsShareOneKnotVector)
{
  const long n = 200;
  KORMathSetOfPointsNDTwoTangents first = KORFittingSample(n, 0., 3., KORFittingSpiral);
  KORMathSetOfPointsNDTwoTangents second = KORFittingSample(n, 0., 3., [](double s, double* p) {
    KORFittingHelix(s, p);
    p[2] += 0.2 * s * s;
  });
  KORFittingHandle fitting(CreateFitting(nullptr, 1e-4, ADVANCED));
  fitting->SetDimension(3);
  fitting->SetNumberOfFormsAndPoints(2, n, 0);
  fitting->SetFormPoints(1, &first, 0);
  fitting->SetFormPoints(2, &second, 0);
  fitting->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
  ASSERT_EQ(result->GetNumberOfForms(), 2);
  EXPECT_LE(KORFittingLargestDistance(*result, 1, first), 1e-4);
  EXPECT_LE(KORFittingLargestDistance(*result, 2, second), 1e-4);
  // Each form read alone has the same knots: one knot vector.
  const auto curve1 = KORFFitFormCurve(*result, 1);
  const auto curve2 = KORFFitFormCurve(*result, 2);
  EXPECT_EQ(curve1->Knots(), curve2->Knots());
  EXPECT_EQ(curve1->Multiplicities(), curve2->Multiplicities());
  // The target multi-form of the second creation function receives the same result.
  KORFrFNurbsMultiForm target;
  KORFittingHandle filling(CreateFitting(&first, 1e-4, 5, &target, BASIC));
  const std::unique_ptr<KORFrFNurbsMultiForm> alone(filling->GetResult());
  EXPECT_EQ(target.GetNumberOfCPs(), alone->GetNumberOfCPs());
  EXPECT_LE(KORFittingLargestDistance(target, 1, first), 1e-4);
}

TEST(FFitFitting, ImposedParametersGiveTheKnotRange)
{
  const long n = 60;
  KORMathSetOfPointsNDTwoTangents points = KORFittingSample(n, 0., 2., KORFittingHelix);
  std::vector<double> parameters(n);
  for (long i = 0; i < n; ++i)
    parameters[static_cast<std::size_t>(i)] = 10. + 10. * std::pow(static_cast<double>(i) / (n - 1), 1.2);
  KORFittingHandle fitting(CreateFitting(nullptr, 1e-4, ADVANCED));
  fitting->SetNumberOfFormsAndPoints(1, n, 0);
  fitting->SetFormPoints(1, &points, 0);
  fitting->SetParameters(parameters.data());
  fitting->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
  const auto curve = KORFFitFormCurve(*result, 1);
  EXPECT_DOUBLE_EQ(curve->Knots().front(), 10.);
  EXPECT_DOUBLE_EQ(curve->Knots().back(), 20.);
  // The curve passes near each point at its imposed parameter.
  for (long i = 0; i < n; i += 7)
  {
    double value[3];
    curve->Eval(parameters[static_cast<std::size_t>(i)], value);
    const double* point = points.GetPoint(i);
    EXPECT_LE(std::hypot(value[0] - point[0], value[1] - point[1], value[2] - point[2]), 1e-4) << i;
  }
}

TEST(FFitFitting, ImposedKnotsStayWithTheirContinuity)
{
  const long n = 120;
  KORMathSetOfPointsNDTwoTangents points = KORFittingSample(n, 0., 6., KORFittingSpiral);
  long indices[] = {31, 77};
  long continuities[] = {1, 3};
  for (const bool single : {true, false})
  {
    KORFittingHandle fitting(CreateFitting(nullptr, 1e-4, ADVANCED));
    fitting->SetNumberOfFormsAndPoints(1, n, 0);
    fitting->SetFormPoints(1, &points, 0);
    fitting->SetImposedKnots(2, indices, continuities);
    if (single)
      fitting->SetSinglePass();
    fitting->Run();
    const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
    const auto curve = KORFFitFormCurve(*result, 1);
    if (single)
      EXPECT_EQ(curve->Arcs(), 3);
    else
      EXPECT_LE(KORFittingLargestDistance(*result, 1, points), 1e-4);
    // The knots at the imposed points, of multiplicity d - c: points 31 and 77 start arcs of their own.
    const double* spans = fitting->GetParameters();
    for (long k = 0; k < 2; ++k)
    {
      const double at = spans[indices[k] - 1];
      EXPECT_EQ(at, std::floor(at)) << single;
      const long arc = static_cast<long>(at);
      EXPECT_EQ(curve->Multiplicities()[static_cast<std::size_t>(arc - 1)], 5 - continuities[k]) << single;
    }
  }
}

TEST(FFitFitting, AGivenEndTangentIsTheCurvesEndDirection)
{
  const long n = 80;
  KORMathSetOfPointsNDTwoTangents points = KORFittingSample(n, 0., 3., KORFittingSpiral);
  // A direction a little off the points' own, not of unit length.
  double start[3] = {0.3, 4., 0.5};
  double end[3] = {-2., -1., 0.};
  KORFittingHandle fitting(CreateFitting(nullptr, 1e-4, ADVANCED));
  fitting->SetNumberOfFormsAndPoints(1, n, 0);
  fitting->SetFormPoints(1, &points, 0);
  fitting->SetFormTangents(1, start, end);
  fitting->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
  const auto curve = KORFFitFormCurve(*result, 1);
  EXPECT_LE(KORFittingLargestDistance(*result, 1, points), 1e-4);
  for (const bool atEnd : {false, true})
  {
    double derivative[3];
    curve->Eval(atEnd ? curve->Knots().back() : curve->Knots().front(), derivative, 1);
    const double* given = atEnd ? end : start;
    const double cross = std::hypot(derivative[1] * given[2] - derivative[2] * given[1],
                                    derivative[2] * given[0] - derivative[0] * given[2],
                                    derivative[0] * given[1] - derivative[1] * given[0]);
    const double dot = derivative[0] * given[0] + derivative[1] * given[1] + derivative[2] * given[2];
    EXPECT_GT(dot, 0.) << atEnd;
    EXPECT_LE(cross / std::fabs(dot), 1e-12) << atEnd;
  }
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] { fitting->SetFormTangents(2, start, nullptr); }), 0x20007u);
}

TEST(FFitFitting, TwoThreadsFitAtOnce)
{
  KORMathSetOfPointsNDTwoTangents helix = KORFittingSample(400, 0., 4. * M_PI, KORFittingHelix);
  KORMathSetOfPointsNDTwoTangents spiral = KORFittingSample(400, 0., 4., KORFittingSpiral);
  const auto poles = [](KORMathSetOfPointsNDTwoTangents& ioPoints) {
    KORFittingHandle fitting(CreateFitting(&ioPoints, 1e-5, BASIC));
    const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
    std::vector<double> values;
    for (long j = 1; j <= result->GetNumberOfCPsByForm(); ++j)
    {
      const KORMathPoint pole = result->GetOneControlPoint(j, 1);
      values.insert(values.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
    }
    return values;
  };
  const std::vector<double> helixAlone = poles(helix);
  const std::vector<double> spiralAlone = poles(spiral);
  bool helixSame = true;
  bool spiralSame = true;
  std::thread first([&] {
    for (int k = 0; k < 5; ++k)
      helixSame = helixSame && poles(helix) == helixAlone;
  });
  std::thread second([&] {
    for (int k = 0; k < 5; ++k)
      spiralSame = spiralSame && poles(spiral) == spiralAlone;
  });
  first.join();
  second.join();
  EXPECT_TRUE(helixSame);
  EXPECT_TRUE(spiralSame);
}

// A tolerance that is not a finite number is refused before anything is made or filled, in both modes
// and by both creation functions; the target multi-form keeps the last result.
TEST(FFitFitting, AToleranceThatIsNotANumberIsRefused)
{
  KORMathSetOfPointsNDTwoTangents helix = KORFittingSample(60, 0., 4., KORFittingHelix);
  KORFrFNurbsMultiForm target;
  KORFittingHandle first(CreateFitting(&helix, 1e-4, 5, &target, BASIC));
  const long poles = target.GetNumberOfCPsByForm();
  ASSERT_GT(poles, 0);
  const KORMathPoint second = target.GetOneControlPoint(2, 1);
  for (const double tolerance : {std::nan(""), HUGE_VAL, -HUGE_VAL})
  {
    EXPECT_EQ(KORFittingSecondParameter([&] { KORFittingHandle made(CreateFitting(&helix, tolerance, BASIC)); }),
              "KORFitting|Tolerance invalide")
      << tolerance;
    EXPECT_EQ(KORFittingSecondParameter([&] { KORFittingHandle made(CreateFitting(nullptr, tolerance, ADVANCED)); }),
              "KORFitting|Tolerance invalide")
      << tolerance;
    EXPECT_EQ(KORRaisedId<KORMathInputError>([&] {
                KORFittingHandle made(CreateFitting(&helix, tolerance, 5, &target, BASIC));
              }),
              0x2000cu)
      << tolerance;
    EXPECT_EQ(target.GetNumberOfCPsByForm(), poles);
    EXPECT_EQ(target.GetOneControlPoint(2, 1).DistanceTo(second), 0.);
  }
}

namespace
{
// The closed-looking curve of the fitting benchmark: (10 cos s + 2 cos 3s, 10 sin s - 2 sin 3s, 3 sin 2s).
void KORFittingBenchCurve(double s, double* p)
{
  p[0] = 10. * std::cos(s) + 2. * std::cos(3. * s);
  p[1] = 10. * std::sin(s) - 2. * std::sin(3. * s);
  p[2] = 3. * std::sin(2. * s);
}

// The largest distance from the points to the fitted curve, each point measured over the arcs about
// the one the operator gives it: an upper bound of the true distance.
double KORFittingLargestLocalDistance(const KORFrFNurbsMultiForm& iResult, const KORMathSetOfPointsND& iPoints,
                                      const double* iSpans)
{
  const auto curve = KORFFitFormCurve(iResult, 1);
  double largest = 0.;
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
  {
    const long arc = static_cast<long>(iSpans[i]) - 1;
    largest = std::max(largest, curve->Distance(iPoints.GetPoint(i), 12, arc - 1, arc + 1));
  }
  return largest;
}
} // namespace

// The caller's tolerance is the one fitted to, also below 1e-5: a fit that reports success has every
// point within it (by the operator's deviation and by the distance to the result), and a tolerance
// that cannot be reached fails with the run error, the operator staying usable.
TEST(FFitFitting, ASuccessfulFitMeetsTheCallersTolerance)
{
  struct Case
  {
    const char* name;
    void (*curve)(double, double*);
    double end;
    long points;
    double tolerance;
  };
  const Case cases[] = {{"benchmark", KORFittingBenchCurve, 1.9 * M_PI, 10000, 1e-6},
                        {"benchmark", KORFittingBenchCurve, 1.9 * M_PI, 10000, 3e-6},
                        {"benchmark", KORFittingBenchCurve, 1.9 * M_PI, 1000, 1e-8},
                        {"helix", KORFittingHelix, 5. * M_PI, 300, 2e-6},
                        {"spiral", KORFittingSpiral, 4., 500, 1e-7}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(::testing::Message() << test.name << ", " << test.points << " points within " << test.tolerance);
    KORMathSetOfPointsNDTwoTangents points = KORFittingSample(test.points, 0., test.end, test.curve);
    KORFittingHandle fitting(CreateFitting(&points, test.tolerance, BASIC));
    const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
    EXPECT_LE(fitting->GetMaxDeviation(), test.tolerance);
    EXPECT_LE(KORFittingLargestLocalDistance(*result, points, fitting->GetParameters()), test.tolerance);
  }

  KORMathSetOfPointsNDTwoTangents bench = KORFittingSample(2000, 0., 1.9 * M_PI, KORFittingBenchCurve);
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] { KORFittingHandle made(CreateFitting(&bench, 1e-10, BASIC)); }),
            0x2000du);
  KORFittingHandle fitting(CreateFitting(nullptr, 1e-10, ADVANCED));
  fitting->SetNumberOfFormsAndPoints(1, 2000, 0);
  fitting->SetFormPoints(1, &bench, 0);
  EXPECT_EQ(KORFittingSecondParameter([&] { fitting->Run(); }), "KORFitting | erreur lissage ");
}

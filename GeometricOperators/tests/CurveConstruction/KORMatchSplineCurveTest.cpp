#include "KORCreateCurveConstruction.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOROperatorErrorCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct MatchRemover
{
  void operator()(KORMatchSplineCurve* iOperator) const { Remove(iOperator); }
};
using MatchPtr = std::unique_ptr<KORMatchSplineCurve, MatchRemover>;

// The quintic Hermite spline of (sin t, t^2, cos t) at uneven parameters.
struct MatchedSpline
{
  MatchedSpline()
  {
    for (double t : {0.0, 0.5, 1.2, 2.0, 2.6, 3.5})
    {
      const double p[3] = {std::sin(t), t * t, std::cos(t)};
      const double d[3] = {std::cos(t), 2.0 * t, -std::sin(t)};
      const double s[3] = {-std::sin(t), 2.0, -std::cos(t)};
      parameters.AddPoint(&t);
      points.AddPoint(p);
      first.AddPoint(d);
      second.AddPoint(s);
    }
  }
  double T(long i) const { return parameters.GetPoint(i)[0]; }
  long Count() const { return parameters.GetNumberOfPoints(); }
  KORMatchSplineCurve* Matching() { return CreateMatchSplineCurve(&parameters, &points, &first, &second, ADVANCED); }
  // The value of the spline at t, with its first derivative.
  void At(double iT, double* oValue, double* oFirst = nullptr) const
  {
    long arc = 0;
    while (arc + 2 < Count() && T(arc + 1) <= iT)
      ++arc;
    EvalQuintic(arc, iT - T(arc), T(arc + 1) - T(arc), points, first, second, oValue, oFirst, nullptr);
  }

  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{3};
  KORMathSetOfPointsND first{3};
  KORMathSetOfPointsND second{3};
};

void ExpectNear3D(const double* iA, const double* iB, double iTolerance, const char* iWhat, long iIndex)
{
  for (long c = 0; c < 3; ++c)
    EXPECT_NEAR(iA[c], iB[c], iTolerance) << iWhat << " " << iIndex << " " << c;
}
} // namespace

// The change of least energy: none without targets; a translation for a single end point target; the
// straight (linear in t) change between two end point targets.
TEST(KORMatchSplineCurve, EndPointTargetsGiveTheLeastChange)
{
  const double startMove[3] = {0.5, -1.0, 0.25};
  const double endMove[3] = {-1.0, 0.3, 2.0};
  struct Case
  {
    bool start, end;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases)
  {
    const MatchedSpline original;
    MatchedSpline spline;
    double startTarget[3], endTarget[3];
    for (long k = 0; k < 3; ++k)
    {
      startTarget[k] = original.points.GetPoint(0)[k] + startMove[k];
      endTarget[k] = original.points.GetPoint(5)[k] + endMove[k];
    }
    MatchPtr matching(spline.Matching());
    matching->SetEndIndexForStartDeformation(c.start ? startTarget : nullptr, nullptr, nullptr, nullptr);
    matching->SetStartIndexForEndDeformation(c.end ? endTarget : nullptr, nullptr, nullptr, nullptr);
    matching->Run();
    const double length = original.T(5) - original.T(0);
    for (long i = 0; i < 6; ++i)
    {
      const double ratio = (original.T(i) - original.T(0)) / length;
      double point[3], first[3];
      for (long k = 0; k < 3; ++k)
      {
        const double a = c.start ? startMove[k] : c.end ? endMove[k] : 0.0;
        const double b = c.end ? endMove[k] : a;
        point[k] = original.points.GetPoint(i)[k] + a + (b - a) * ratio;
        first[k] = original.first.GetPoint(i)[k] + (b - a) / length;
      }
      ExpectNear3D(spline.points.GetPoint(i), point, 1e-9, "point", i);
      ExpectNear3D(spline.first.GetPoint(i), first, 1e-9, "first", i);
      ExpectNear3D(spline.second.GetPoint(i), original.second.GetPoint(i), 1e-8, "second", i);
    }
  }
}

// Sample constraints and deformation ranges fix unknowns: fixed samples keep their values exactly,
// imposed ones take them; with the start deformation ending at sample k, samples k .. n - 1 stay.
TEST(KORMatchSplineCurve, FixedUnknownsAreHeld)
{
  const MatchedSpline original;
  {
    MatchedSpline spline;
    const long flags[6] = {1, 0, 7, 0, 1, 0};
    KORMathSetOfPointsND targets(original.points);
    const double moved[3] = {1.0, 2.0, 3.0};
    targets.SetPoint(0, moved);
    targets.SetPoint(4, moved);
    MatchPtr matching(spline.Matching());
    matching->SetEndConstraints(flags, &targets, &original.first, nullptr, &original.second, nullptr);
    matching->Run();
    ExpectNear3D(spline.points.GetPoint(0), moved, 1e-12, "start", 0);
    ExpectNear3D(spline.points.GetPoint(4), moved, 1e-12, "inner", 4);
    ExpectNear3D(spline.points.GetPoint(2), original.points.GetPoint(2), 1e-12, "kept point", 2);
    ExpectNear3D(spline.first.GetPoint(2), original.first.GetPoint(2), 1e-12, "kept first", 2);
    ExpectNear3D(spline.second.GetPoint(2), original.second.GetPoint(2), 1e-12, "kept second", 2);
    EXPECT_GT(std::fabs(spline.points.GetPoint(1)[0] - original.points.GetPoint(1)[0]), 1e-3);
  }
  {
    MatchedSpline spline;
    const double target[3] = {0.0, 1.0, 1.0};
    const long k = 3;
    MatchPtr matching(spline.Matching());
    matching->SetEndIndexForStartDeformation(target, nullptr, nullptr, &k);
    matching->Run();
    ExpectNear3D(spline.points.GetPoint(0), target, 1e-12, "target", 0);
    for (long i = k; i < 6; ++i)
      for (const auto& [now, was] : {std::pair{&spline.points, &original.points}, {&spline.first, &original.first},
                                     {&spline.second, &original.second}})
        ExpectNear3D(now->GetPoint(i), was->GetPoint(i), 1e-12, "after k", i);
    const long before = 2;
    EXPECT_EQ(KORRaisedBy([&] { matching->SetStartIndexForEndDeformation(nullptr, nullptr, nullptr, &before); }),
              (KORRaised{"KORGeoOpeInternError", 0x2000c,
                         {"KORMatchSplineCurve::SetStartIndexForEndDeformation()"}}));
  }
}

// A derivative target that counts by its direction only takes the length that the unconstrained
// solve gives it (here the translation keeps the start tangent); imposed as given it is held.
TEST(KORMatchSplineCurve, DirectionOnlyTargetsTakeTheFreeLength)
{
  const MatchedSpline original;
  const double move[3] = {0.2, 0.1, -0.3};
  double target[3], threeTimes[3];
  for (long k = 0; k < 3; ++k)
  {
    target[k] = original.points.GetPoint(0)[k] + move[k];
    threeTimes[k] = 3.0 * original.first.GetPoint(0)[k];
  }
  for (long mode : {0L, 1L})
  {
    MatchedSpline spline;
    MatchPtr matching(spline.Matching());
    matching->SetEndIndexForStartDeformation(target, threeTimes, nullptr, nullptr);
    matching->SetDerivativeModes(mode, 1, 1, 1);
    matching->Run();
    ExpectNear3D(spline.first.GetPoint(0), mode ? threeTimes : original.first.GetPoint(0), 1e-9, "start first", mode);
    ExpectNear3D(spline.points.GetPoint(0), target, 1e-12, "start point", mode);
    EXPECT_NEAR(threeTimes[0], 3.0 * original.first.GetPoint(0)[0], 0.0) << "the caller's target is read only";
  }
}

// Points to approach that are the spline moved by a constant are met exactly: a constant change has
// no energy. Parameters outside the spline are ignored.
TEST(KORMatchSplineCurve, ApproximationPointsOfATranslatedSpline)
{
  const MatchedSpline original;
  MatchedSpline spline;
  const double move[3] = {0.3, -0.2, 0.1};
  std::vector<double> parameters = {-1.0};
  KORMathSetOfPointsND points(3);
  const double far[3] = {100.0, 100.0, 100.0};
  points.AddPoint(far);
  for (double t = 0.1; t < 3.5; t += 0.3)
  {
    double value[3];
    original.At(t, value);
    for (long k = 0; k < 3; ++k)
      value[k] += move[k];
    parameters.push_back(t);
    points.AddPoint(value);
  }
  MatchPtr matching(spline.Matching());
  matching->SetApproximationPoints(parameters.data(), &points);
  matching->Run();
  for (long i = 0; i < 6; ++i)
  {
    double expected[3];
    for (long k = 0; k < 3; ++k)
      expected[k] = original.points.GetPoint(i)[k] + move[k];
    ExpectNear3D(spline.points.GetPoint(i), expected, 1e-7, "point", i);
    ExpectNear3D(spline.first.GetPoint(i), original.first.GetPoint(i), 1e-6, "first", i);
  }
}

// With a deviation bound the arcs beyond it are split (the shape is kept), so the last solve runs on
// the refined samples; the samples keep meeting the targets.
TEST(KORMatchSplineCurve, DeviationBoundSplitsTheArcs)
{
  const MatchedSpline original;
  MatchedSpline spline;
  const double move[3] = {0.0, 0.5, 0.0};
  double target[3];
  for (long k = 0; k < 3; ++k)
    target[k] = original.points.GetPoint(0)[k] + move[k];
  MatchPtr matching(spline.Matching());
  matching->SetEndIndexForStartDeformation(target, nullptr, nullptr, nullptr);
  matching->SetDeviationBound(0.01);
  matching->Run();
  ASSERT_EQ(spline.Count(), 11);
  for (long i = 0; i < spline.Count(); ++i)
  {
    double expected[3];
    original.At(spline.T(i), expected);
    for (long k = 0; k < 3; ++k)
      expected[k] += move[k];
    ExpectNear3D(spline.points.GetPoint(i), expected, 1e-9, "point", i);
  }
}

// EvalQuintic returns the samples at both ends of an arc; an inserted sample leaves the shape as it was.
TEST(KORMatchSplineCurve, EvaluationAndSampleInsertion)
{
  const MatchedSpline original;
  MatchedSpline spline;
  double value[3], first[3], second[3];
  EvalQuintic(2, 0.0, 0.8, spline.points, spline.first, spline.second, value, first, second);
  ExpectNear3D(value, original.points.GetPoint(2), 1e-15, "start", 2);
  ExpectNear3D(second, original.second.GetPoint(2), 1e-14, "start second", 2);
  EvalQuintic(2, 0.8, 0.8, spline.points, spline.first, spline.second, value, first, nullptr);
  ExpectNear3D(value, original.points.GetPoint(3), 1e-13, "end", 3);
  ExpectNear3D(first, original.first.GetPoint(3), 1e-12, "end first", 3);

  KnotInsertion(3, 1.5, spline.parameters, spline.points, spline.first, spline.second);
  ASSERT_EQ(spline.Count(), 7);
  for (double t = 1.2; t <= 2.0; t += 0.05)
  {
    double before[3], beforeFirst[3], after[3], afterFirst[3];
    original.At(t, before, beforeFirst);
    spline.At(t, after, afterFirst);
    ExpectNear3D(after, before, 1e-12, "value", 0);
    ExpectNear3D(afterFirst, beforeFirst, 1e-11, "first", 0);
  }
  EXPECT_EQ(KORRaisedBy([&] {
              KnotInsertion(0, 0.1, spline.parameters, spline.points, spline.first, spline.second);
            }).id,
            0x20003u);
  EXPECT_EQ(KORRaisedBy([&] { EvalQuintic(6, 0.0, 1.0, spline.points, spline.first, spline.second, value, 0, 0); }).id,
            0x20003u);
}

// Sets that do not describe one spline are refused before anything is built.
TEST(KORMatchSplineCurve, InputsChecked)
{
  MatchedSpline spline;
  KORMathSetOfPointsND shortPoints(3);
  shortPoints.AddPoint(spline.points.GetPoint(0));
  KORMathSetOfPointsND falling(spline.parameters);
  const double back = 0.1;
  falling.SetPoint(3, &back);
  EXPECT_EQ(KORRaisedBy([&] {
              CreateMatchSplineCurve(&spline.parameters, &shortPoints, &spline.first, &spline.second);
            }),
            (KORRaised{"KORGeoOpeInputError", 0x20003,
                       {"KORMathSetOfPointsND", "CreateMatchSplineCurve", "KORMatchSplineCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateMatchSplineCurve(&falling, &spline.points, &spline.first, &spline.second); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003,
                       {"parameters", "CreateMatchSplineCurve", "KORMatchSplineCurve"}}));
  EXPECT_EQ(
    KORRaisedBy([&] { CreateMatchSplineCurve(&spline.parameters, nullptr, &spline.first, &spline.second); }).id,
    0x2000bu);
}

#include "KORSimplifyPointingSet.h"

#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
// A pointing set traced on the line X(t) = (2t, 1, 0), t = 0, 0.1, ..., 1 (11 points, tangent (2, 0, 0),
// second derivative 0), or on a shorter stretch of it.
struct KORTracedLine
{
  explicit KORTracedLine(int iCount = 11)
  {
    for (int i = 0; i < iCount; ++i)
    {
      const double t = 0.1 * i;
      const double point[3] = {2. * t, 1., 0.};
      const double tangent[3] = {2., 0., 0.};
      const double zero[3] = {0., 0., 0.};
      sets[0]->AddPoint(point);
      sets[1]->AddPoint(tangent);
      sets[2]->AddPoint(zero);
      sets[3]->AddPoint(&t);
    }
  }
  ~KORTracedLine()
  {
    for (KORMathSetOfPointsND* set : sets)
      delete set;
  }
  KORTracedLine(const KORTracedLine&) = delete;
  KORTracedLine& operator=(const KORTracedLine&) = delete;

  long Count() const { return sets[0]->GetNumberOfPoints(); }
  const double* X(long i) const { return sets[0]->GetPoint(i); }
  const double* T(long i) const { return sets[1]->GetPoint(i); }
  double Param(long i) const { return sets[3]->GetPoint(i)[0]; }

  KORMathSetOfPointsND* sets[8] = {new KORMathSetOfPointsND(3), new KORMathSetOfPointsND(3),
                                   new KORMathSetOfPointsND(3), new KORMathSetOfPointsND(1)};
};

void ExpectPoint(const double* iActual, std::array<double, 3> iExpected, double iTolerance = 1e-14)
{
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(iActual[k], iExpected[k], iTolerance) << k;
}

} // namespace

// A point on the trace (within KOREpsg (1 + sum |P|) of a traced point) becomes an end or a break
// without changing any derivative.
TEST(KORSimplifyPointingSet, PointOnTheTraceReplacesATracedPoint)
{
  {
    KORTracedLine line;
    const double p[3] = {1., 1. + 1e-14, 0.}; // at t = 0.5
    ASSERT_EQ(KORSimplifyPointingSet(line.sets, p), 2);
    KORMathSetOfPointsND* const* second = line.sets + 4;
    ASSERT_EQ(line.Count(), 6);
    ASSERT_EQ(second[0]->GetNumberOfPoints(), 6);
    ExpectPoint(line.X(5), {1., 1. + 1e-14, 0.}, 0.);
    ExpectPoint(second[0]->GetPoint(0), {1., 1. + 1e-14, 0.}, 0.);
    ExpectPoint(second[0]->GetPoint(5), {2., 1., 0.});
    EXPECT_EQ(second[3]->GetPoint(0)[0], line.Param(5));
    EXPECT_EQ(second[3]->GetPoint(5)[0], 1.);
    ExpectPoint(second[1]->GetPoint(0), {2., 0., 0.}, 0.);
  }
  for (const auto& [p, index] : {std::pair{std::array<double, 3>{1e-14, 1., 0.}, 0L},
                                 std::pair{std::array<double, 3>{2., 1. - 1e-14, 0.}, 10L}})
  {
    KORTracedLine line;
    ASSERT_EQ(KORSimplifyPointingSet(line.sets, p.data()), 1);
    ASSERT_EQ(line.Count(), 11);
    ExpectPoint(line.X(index), p, 0.);
    ExpectPoint(line.T(index), {2., 0., 0.}, 0.);
  }
}

// Past an end along the trace, only the end point goes and the parameter grows by the chord at the
// tangent's speed: the new end gets its true parameter on the line. Off to the side, every traced
// point that the chord does not follow goes, the first (or last) one always stays.
TEST(KORSimplifyPointingSet, EndsMadeOfPointsOffTheTrace)
{
  {
    KORTracedLine line;
    const double beyond[3] = {2.3, 1., 0.}; // t = 1.15
    ASSERT_EQ(KORSimplifyPointingSet(line.sets, beyond), 1);
    ASSERT_EQ(line.Count(), 11);
    ExpectPoint(line.X(9), {1.8, 1., 0.});
    ExpectPoint(line.X(10), {2.3, 1., 0.}, 0.);
    ExpectPoint(line.T(10), {2., 0., 0.});
    EXPECT_NEAR(line.Param(10), 1.15, 1e-14);
    EXPECT_EQ(line.sets[2]->GetPoint(10)[0], 0.);
  }
  {
    KORTracedLine line;
    const double before[3] = {-0.4, 1., 0.}; // t = -0.2
    ASSERT_EQ(KORSimplifyFirstPoint(line.sets, before), 1);
    ASSERT_EQ(line.Count(), 11);
    ExpectPoint(line.X(0), {-0.4, 1., 0.}, 0.);
    ExpectPoint(line.X(1), {0.2, 1., 0.});
    EXPECT_NEAR(line.Param(0), -0.2, 1e-14);
  }
  {
    KORTracedLine line;
    const double aside[3] = {0.5, 30., 0.};
    ASSERT_EQ(KORSimplifyLastPoint(line.sets, aside), 1);
    ASSERT_EQ(line.Count(), 2);
    ExpectPoint(line.X(0), {0., 1., 0.}, 0.);
    ExpectPoint(line.X(1), {0.5, 30., 0.}, 0.);
    const double length = std::hypot(0.5 - 0.2, 29.);
    ExpectPoint(line.T(1), {2. * 0.3 / length, 2. * 29. / length, 0.}, 1e-14);
  }
}

// One point becomes P alone with zero derivatives and parameter 0; of two points, the last is replaced
// by P with a tangent from the first point towards P of the removed tangent's length.
TEST(KORSimplifyPointingSet, ShortSets)
{
  for (long (*simplify)(KORMathSetOfPointsND* const[4], const double*) : {&KORSimplifyLastPoint, &KORSimplifyFirstPoint})
  {
    KORTracedLine line(1);
    const double p[3] = {5., 6., 7.};
    ASSERT_EQ(simplify(line.sets, p), 1);
    ASSERT_EQ(line.Count(), 1);
    ExpectPoint(line.X(0), {5., 6., 7.}, 0.);
    ExpectPoint(line.T(0), {0., 0., 0.}, 0.);
    EXPECT_EQ(line.Param(0), 0.);
  }
  KORTracedLine line(2);
  const double p[3] = {0.3, 1.4, 0.};
  ASSERT_EQ(KORSimplifyPointingSet(line.sets, p), 1);
  ASSERT_EQ(line.Count(), 2);
  ExpectPoint(line.X(1), {0.3, 1.4, 0.}, 0.);
  ExpectPoint(line.T(1), {2. * 0.6, 2. * 0.8, 0.});
  EXPECT_NEAR(line.Param(1), 0.25, 1e-15);
}

// P off an interior point splits the set there; both halves end at P, with derivatives rebuilt.
TEST(KORSimplifyPointingSet, SplitAtAnInteriorPointOffTheTrace)
{
  KORTracedLine line;
  const double p[3] = {1., 1.001, 0.};
  ASSERT_EQ(KORSimplifyPointingSet(line.sets, p), 2);
  KORMathSetOfPointsND* const* second = line.sets + 4;
  const long firstCount = line.Count();
  const long secondCount = second[0]->GetNumberOfPoints();
  ExpectPoint(line.X(firstCount - 1), {1., 1.001, 0.}, 0.);
  ExpectPoint(second[0]->GetPoint(0), {1., 1.001, 0.}, 0.);
  ExpectPoint(second[0]->GetPoint(secondCount - 1), {2., 1., 0.});
  ExpectPoint(line.X(0), {0., 1., 0.});
  for (int s = 1; s < 4; ++s)
  {
    EXPECT_EQ(line.sets[s]->GetNumberOfPoints(), firstCount);
    EXPECT_EQ(second[s]->GetNumberOfPoints(), secondCount);
  }
  EXPECT_EQ(firstCount + secondCount, 12) << "only the traced point nearest P went, from both halves";
}

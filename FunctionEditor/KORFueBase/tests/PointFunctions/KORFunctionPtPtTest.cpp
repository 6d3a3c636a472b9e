#include "KORFunctionPtPt.h"

#include "KORFETraces.h"
#include "KORFEUpdateNotification.h"
#include "KORPrimaryFunctionPtPt.h"
#include "KORTrace.h"
#include "PointFunctions/KORPointFunctionTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using kor_ptpt_test::ExpectPolyline;
using kor_ptpt_test::Point;
using kor_ptpt_test::PointsOf;

namespace
{
// Counts the updates a function sends.
class KORPtPtUpdateCounter : public KORFECommand
{
public:
  explicit KORPtPtUpdateCounter(KORFunction& iFunction)
  {
    AddCallback(&iFunction, UPDATE_EVENT(), &KORPtPtUpdateCounter::Received, nullptr);
  }
  int count = 0;

private:
  void Received(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++count; }
};

// The function of the table x (0, 1, 3), y (0, 2, 2).
struct KORPtPtTable : ::testing::Test
{
  KORPtPtTable()
  {
    const double x[] = {0.0, 1.0, 3.0};
    const double y[] = {0.0, 2.0, 2.0};
    EXPECT_EQ(function.AddPoint(x, y, 3), 0);
  }
  double Slope(int iRank) { return (*(*function.GetPrimaryFunctions())[iRank]->GetCoefficients())[1]; }
  KORFunctionPtPt function;
};
} // namespace

TEST_F(KORPtPtTable, BuildsOneLinePerPointAndTheEndMarker)
{
  ExpectPolyline(function, {{0, 0}, {1, 2}, {3, 2}});
  EXPECT_EQ(Slope(1), 2.0);
  EXPECT_EQ(Slope(2), 0.0);
  KORPrimaryFunction* marker = (*function.GetPrimaryFunctions())[3];
  EXPECT_STREQ(marker->GetClassId(), "KOREndFunction");
  EXPECT_EQ(marker->GetCoefficients()->Size(), 1);
  EXPECT_DOUBLE_EQ(function.GetMeanValue(), 5.0 / 3.0);
  EXPECT_EQ(function.GetYMin(), 0.0);
  EXPECT_EQ(function.GetYMax(), 2.0);
  EXPECT_EQ(function.IsConstant(1.99), 0);
  EXPECT_EQ(function.IsConstant(2.0), 1);
}

TEST_F(KORPtPtTable, AddsSinglePointsBeforeBetweenAndAfter)
{
  // After the end: the old end stays as a point, the marker moves on.
  EXPECT_EQ(function.AddPoint(4.0, 2.0), 0);
  ExpectPolyline(function, {{0, 0}, {1, 2}, {3, 2}, {4, 2}});
  EXPECT_EQ(Slope(3), 0.0);
  EXPECT_EQ(function.AddPoint(2.0, 5.0), 0);
  ExpectPolyline(function, {{0, 0}, {1, 2}, {2, 5}, {3, 2}, {4, 2}});
  EXPECT_EQ(Slope(2), 3.0);
  EXPECT_EQ(Slope(3), -3.0);
  EXPECT_EQ(function.AddPoint(-1.0, 1.0), 0);
  ExpectPolyline(function, {{-1, 1}, {0, 0}, {1, 2}, {2, 5}, {3, 2}, {4, 2}});
  EXPECT_EQ(function.GetYMax(), 5.0);
  EXPECT_EQ(function.GetYMin(), 0.0);
  EXPECT_DOUBLE_EQ(function.GetMeanValue(), (0.5 + 1.0 + 3.5 + 3.5 + 2.0) / 5.0);
}

TEST_F(KORPtPtTable, RefusesAPointAlreadyThereOrNotANumber)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const Point p : {Point{0, 7}, Point{1, 7}, Point{3, 7}, Point{nan, 1}, Point{2, nan}, Point{inf, 1}})
  {
    EXPECT_EQ(function.AddPoint(p.x, p.y), 1) << p.x << " " << p.y;
    ExpectPolyline(function, {{0, 0}, {1, 2}, {3, 2}});
  }
}

TEST_F(KORPtPtTable, DeletesPoints)
{
  // An inner point: the line before it runs to the next point, and the range follows.
  function.DelPoint(1.0);
  ExpectPolyline(function, {{0, 0}, {3, 2}});
  EXPECT_DOUBLE_EQ(Slope(1), 2.0 / 3.0);
  EXPECT_EQ(function.GetYMax(), 2.0);
  EXPECT_EQ(function.GetYMin(), 0.0);
}

TEST_F(KORPtPtTable, DeletingTheEndMovesTheMarkerBack)
{
  function.DelPoint(3.0);
  ExpectPolyline(function, {{0, 0}, {1, 2}});
  EXPECT_EQ(function.GetFunctionEnd(), 1.0);
  EXPECT_EQ(Slope(1), 2.0);
}

TEST_F(KORPtPtTable, DeletingWhatIsNoPointChangesNothing)
{
  KORPtPtUpdateCounter counter(function);
  for (const double x : {0.5, -1.0, 3.5, std::numeric_limits<double>::quiet_NaN()})
  {
    function.DelPoint(x);
    ExpectPolyline(function, {{0, 0}, {1, 2}, {3, 2}});
  }
  EXPECT_EQ(counter.count, 0);
}

TEST(KORFunctionPtPt, DeletingOneOfTwoPointsKeepsTheOther)
{
  for (const double deleted : {0.0, 3.0})
  {
    KORFunctionPtPt function;
    function.AddPoint(0.0, 1.0);
    function.AddPoint(3.0, 4.0);
    ExpectPolyline(function, {{0, 1}, {3, 4}});
    function.DelPoint(deleted);
    const Point kept = deleted == 0.0 ? Point{3, 4} : Point{0, 1};
    ExpectPolyline(function, {kept});
    EXPECT_EQ(function.GetMeanValue(), kept.y);
    function.DelPoint(kept.x);
    EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 0);
    EXPECT_EQ(function.GetMeanValue(), 0.0);
  }
}

TEST(KORFunctionPtPt, DeletingTheFirstOfManyPoints)
{
  KORFunctionPtPt function;
  const double x[] = {0, 1, 3, 6};
  const double y[] = {4, 2, 2, 8};
  function.AddPoint(x, y, 4);
  function.DelPoint(0.0);
  ExpectPolyline(function, {{1, 2}, {3, 2}, {6, 8}});
  EXPECT_EQ(function.GetYMax(), 8.0);
  EXPECT_EQ(function.GetYMin(), 2.0);
}

TEST(KORFunctionPtPt, SinglePointsOnAnEmptyFunctionAndAMarkerAlone)
{
  KORFunctionPtPt function;
  EXPECT_EQ(function.GetMeanValue(), 0.0);
  EXPECT_EQ(function.AddPoint(5.0, -2.0), 0);
  ExpectPolyline(function, {{5, -2}});
  EXPECT_EQ(function.GetMeanValue(), -2.0);
  EXPECT_EQ(function.AddPoint(5.0, 1.0), 1);
  EXPECT_EQ(function.AddPoint(4.0, 0.0), 0);
  ExpectPolyline(function, {{4, 0}, {5, -2}});
  KORFunctionPtPt other;
  other.AddPoint(5.0, -2.0);
  EXPECT_EQ(other.AddPoint(7.0, 2.0), 0);
  ExpectPolyline(other, {{5, -2}, {7, 2}});
  EXPECT_EQ(other.GetMeanValue(), 0.0);
}

TEST(KORFunctionPtPt, RefusedTablesChangeNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* what;
    std::vector<double> x;
    std::vector<double> y;
  };
  const Case cases[] = {
    {"repeated abscissa", {0, 1, 1}, {0, 1, 2}},
    {"decreasing", {2, 1}, {0, 0}},
    {"abscissa not a number", {0, nan}, {0, 0}},
    {"ordinate not a number", {0, 1}, {nan, 0}},
  };
  for (const Case& c : cases)
  {
    KORFunctionPtPt function;
    function.AddPoint(10.0, 1.0);
    function.AddPoint(11.0, 3.0);
    KORPtPtUpdateCounter counter(function);
    EXPECT_EQ(function.AddPoint(c.x.data(), c.y.data(), static_cast<int>(c.x.size())), 1) << c.what;
    ExpectPolyline(function, {{10, 1}, {11, 3}});
    EXPECT_EQ(counter.count, 0) << c.what;
  }
  KORFunctionPtPt function;
  const double x[] = {1.0};
  EXPECT_EQ(function.AddPoint(nullptr, x, 1), 1);
  EXPECT_EQ(function.AddPoint(x, nullptr, 1), 1);
  EXPECT_EQ(function.AddPoint(x, x, -1), 1);
  EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 0);
}

TEST(KORFunctionPtPt, TablesOfNoneOrOnePoint)
{
  KORFunctionPtPt function;
  KORPtPtUpdateCounter counter(function);
  EXPECT_EQ(function.AddPoint(nullptr, nullptr, 0), 0);
  EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(counter.count, 0);
  const double x[] = {2.5};
  const double y[] = {-4.0};
  EXPECT_EQ(function.AddPoint(x, y, 1), 0);
  ExpectPolyline(function, {{2.5, -4}});
  EXPECT_STREQ((*function.GetPrimaryFunctions())[1]->GetClassId(), "KOREndFunction");
  EXPECT_EQ(counter.count, 1);
}

TEST(KORFunctionPtPt, MergedTablesReplacePointsAtEqualAbscissas)
{
  KORFunctionPtPt function;
  const double x1[] = {0, 1, 3};
  const double y1[] = {0, 2, 2};
  function.AddPoint(x1, y1, 3);
  const double x2[] = {-2, 1, 5};
  const double y2[] = {3, 7, 1};
  EXPECT_EQ(function.AddPoint(x2, y2, 3), 0);
  ExpectPolyline(function, {{-2, 3}, {0, 0}, {1, 7}, {3, 2}, {5, 1}});
  EXPECT_EQ(function.GetYMax(), 7.0);
  EXPECT_EQ(function.GetYMin(), 0.0);
}

TEST(KORFunctionPtPt, NoisyTableOffTheOriginAgainstTheHandPolyline)
{
  std::mt19937 random(70107);
  std::uniform_real_distribution<double> step(0.01, 3.0);
  std::normal_distribution<double> noise(0.0, 0.5);
  std::vector<Point> points;
  std::vector<double> x;
  std::vector<double> y;
  double at = 1234.5;
  for (int i = 0; i < 200; ++i)
  {
    at += step(random);
    // A tilted line with noise on it.
    const double value = -700.0 + 0.75 * at + noise(random);
    points.push_back({at, value});
    x.push_back(at);
    y.push_back(value);
  }
  // Built at once, then again point by point in a shuffled order: both are the same polyline.
  KORFunctionPtPt atOnce(x.data(), y.data(), static_cast<int>(x.size()), 0);
  ExpectPolyline(atOnce, points);
  std::vector<Point> shuffled = points;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  KORFunctionPtPt oneByOne;
  for (const Point& p : shuffled)
    ASSERT_EQ(oneByOne.AddPoint(p.x, p.y), 0);
  ExpectPolyline(oneByOne, points);
  double minimum = points[0].y;
  double maximum = points[0].y;
  double area = 0.0;
  for (size_t i = 0; i < points.size(); ++i)
  {
    minimum = std::min(minimum, points[i].y);
    maximum = std::max(maximum, points[i].y);
    if (i > 0)
      area += (points[i].x - points[i - 1].x) * (points[i].y + points[i - 1].y) / 2.0;
  }
  EXPECT_EQ(oneByOne.GetYMin(), minimum);
  EXPECT_EQ(oneByOne.GetYMax(), maximum);
  EXPECT_NEAR(atOnce.GetMeanValue(), area / (points.back().x - points.front().x), 1e-12 * std::fabs(maximum));
  // Deleting every other point leaves the polyline through the rest.
  std::vector<Point> rest;
  for (size_t i = 0; i < points.size(); ++i)
  {
    if (i % 2 == 1)
      atOnce.DelPoint(points[i].x);
    else
      rest.push_back(points[i]);
  }
  ExpectPolyline(atOnce, rest);
}

TEST(KORFunctionPtPt, AMergedTableAnnouncesItselfOnce)
{
  KORFunctionPtPt function;
  function.AddPoint(0.0, 1.0);
  KORPtPtUpdateCounter counter(function);
  const double x[] = {1, 2, 3, 4};
  const double y[] = {1, 2, 3, 9};
  function.AddPoint(x, y, 4);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(function.GetYMax(), 9.0);
}

TEST(KORFunctionPtPt, CopiesHoldTheSamePoints)
{
  const double x[] = {-1, 0.5, 2};
  const double y[] = {1, -1, 4};
  KORFunctionPtPt function(x, y, 3, 0);
  KORFunctionPtPt copy(function);
  ExpectPolyline(copy, {{-1, 1}, {0.5, -1}, {2, 4}});
  KORFunction* plain = function.GetCopy();
  ExpectPolyline(*plain, {{-1, 1}, {0.5, -1}, {2, 4}});
  EXPECT_STREQ(plain->GetClassNameW(), "KORFunction");
  delete plain;
  EXPECT_STREQ(function.GetClassNameW(), "KORFunctionPtPt");
}

namespace
{
// Switches an editor trace on for one test and back off after it.
class KORPtPtTraceOn
{
public:
  explicit KORPtPtTraceOn(KORTrace* iTrace) : _trace(iTrace), _was(iTrace->IsActive())
  {
    _trace->SetActive(1);
    ::testing::internal::CaptureStdout();
  }
  ~KORPtPtTraceOn() { _trace->SetActive(_was); }
  std::string Written() { return ::testing::internal::GetCapturedStdout(); }

private:
  KORTrace* _trace;
  int _was;
};
} // namespace

TEST(KORFunctionPtPt, TracesUnsortedTablesAndPolylineCopies)
{
  ASSERT_TRUE(KORFEDebugTrace && KORFERunTrace);
  {
    KORPtPtTraceOn debug(KORFEDebugTrace);
    KORFunctionPtPt function;
    const double x[] = {0, 2, 1, 1};
    const double y[] = {0, 0, 0, 0};
    EXPECT_EQ(function.AddPoint(x, y, 4), 1);
    const std::string written = debug.Written();
    EXPECT_NE(written.find("1 points not well sort"), std::string::npos) << written;
    EXPECT_NE(written.find("2 points not well sort"), std::string::npos) << written;
    EXPECT_EQ(written.find("0 points not well sort"), std::string::npos) << written;
  }
  {
    KORPtPtTraceOn run(KORFERunTrace);
    const double x[] = {0, 1};
    KORPrimaryFunctionPtPt piece(nullptr, 0.0, x, x, 2);
    EXPECT_EQ(piece.GetCopy(nullptr), nullptr);
    KORFunctionPtPt function(x, x, 2, 0);
    function.Dump();
    const std::string written = run.Written();
    EXPECT_NE(written.find("Not Yet Implemented"), std::string::npos) << written;
    EXPECT_NE(written.find("KORFunctionPtPt : Number of points = 2"), std::string::npos) << written;
    EXPECT_NE(written.find("    Point[ 1 ] = ( 1 , 1 )"), std::string::npos) << written;
  }
}

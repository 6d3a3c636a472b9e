#include "KORPrimaryFunctionPtPt.h"

#include "KORFunctionPtPt2.h"
#include "KORPrimaryFunctionPtPtRep.h"
#include "KORPrimaryFunctionPtPtStartRep.h"
#include "PointFunctions/KORPointFunctionTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

using kor_ptpt_test::Interpolate;
using kor_ptpt_test::Point;

namespace
{
std::unique_ptr<KORPrimaryFunctionPtPt> Polyline(double iStart, const std::vector<double>& iX,
                                                 const std::vector<double>& iY)
{
  return std::make_unique<KORPrimaryFunctionPtPt>(nullptr, iStart, iX.data(), iY.data(),
                                                  static_cast<int>(iX.size()));
}

std::unique_ptr<KORPrimaryFunctionPtPt> AsPolyline(KORPrimaryFunction* iPiece)
{
  EXPECT_TRUE(iPiece);
  if (iPiece)
  {
    EXPECT_STREQ(iPiece->GetClassId(), "KORPrimaryFunctionPtPt");
  }
  return std::unique_ptr<KORPrimaryFunctionPtPt>(static_cast<KORPrimaryFunctionPtPt*>(iPiece));
}
} // namespace

TEST(KORPrimaryFunctionPtPt, KeepsAbscissasFromItsStartAndInterpolates)
{
  auto piece = Polyline(10.0, {10.0, 12.0}, {0.0, 4.0});
  ASSERT_EQ(piece->GetNbPoints(), 2);
  EXPECT_EQ(piece->GetX()[0], 0.0);
  EXPECT_EQ(piece->GetX()[1], 2.0);
  EXPECT_EQ(piece->Evaluate(11.0, 0), 2.0);
  EXPECT_EQ(piece->Evaluate(13.0, 0), 0.0);
  EXPECT_EQ(piece->Evaluate(9.5, 0), 0.0);
  EXPECT_EQ(piece->GetIntervalEnd(), 10.0);
  auto integral = AsPolyline(piece->GetIntegrative());
  ASSERT_EQ(integral->GetNbPoints(), 2);
  EXPECT_EQ(integral->GetY()[0], 0.0);
  EXPECT_EQ(integral->GetY()[1], 4.0);
  EXPECT_EQ(integral->GetIntervalStart(), 10.0);
  EXPECT_EQ(integral->GetFunction(), nullptr);
  EXPECT_STREQ(piece->GetClassId(), "KORPrimaryFunctionPtPt");
  EXPECT_EQ(std::string(piece->GetName().ConvertToChar()), "Point by Point Function");
}

TEST(KORPrimaryFunctionPtPt, DenseValuesOfANoisyTableMatchTheHandPolyline)
{
  std::mt19937 random(5077);
  std::uniform_real_distribution<double> step(0.001, 2.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  const double start = -3217.25;
  std::vector<double> x;
  std::vector<double> y;
  std::vector<Point> points;
  double at = start + 4.0;
  for (int i = 0; i < 300; ++i)
  {
    x.push_back(at);
    y.push_back(0.3 * at + 50.0 + noise(random));
    points.push_back({x.back(), y.back()});
    at += step(random);
  }
  auto piece = Polyline(start, x, y);
  for (int k = -10; k <= 3010; ++k)
  {
    const double value = x.front() + (x.back() - x.front()) * k / 3000.0;
    EXPECT_NEAR(piece->Evaluate(value, 0), Interpolate(points, value), 1e-9) << value;
  }
  for (const Point& p : points)
    EXPECT_NEAR(piece->Evaluate(p.x, 0), p.y, 1e-9);
  EXPECT_EQ(piece->GetYMin(), *std::min_element(y.begin(), y.end()));
  EXPECT_EQ(piece->GetYMax(), *std::max_element(y.begin(), y.end()));
}

TEST(KORPrimaryFunctionPtPt, SlopesOfAParabolaAreExactAtInnerPoints)
{
  // Central differences of a quadratic on an even grid are its derivative at the middle point.
  const double a = 0.5;
  const double b = -3.0;
  const double c = 7.0;
  const double h = 0.25;
  std::vector<double> x;
  std::vector<double> y;
  for (int i = 0; i < 40; ++i)
  {
    const double u = 100.0 + i * h;
    x.push_back(u);
    y.push_back(a * u * u + b * u + c);
  }
  auto piece = Polyline(90.0, x, y);
  auto derivative = AsPolyline(piece->GetDerivative());
  ASSERT_EQ(derivative->GetNbPoints(), 40);
  EXPECT_EQ(derivative->GetIntervalStart(), 90.0);
  for (int i = 1; i < 39; ++i)
    EXPECT_NEAR(derivative->GetY()[i], 2 * a * x[i] + b, 1e-9) << i;
  EXPECT_EQ(derivative->GetY()[0], derivative->GetY()[1]);
  EXPECT_EQ(derivative->GetY()[39], derivative->GetY()[38]);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(derivative->GetX()[i], piece->GetX()[i]);
  // Order 1 through the piece agrees with the derivative piece.
  EXPECT_NEAR(piece->EvaluateDerivative(1, x[7], 0), 2 * a * x[7] + b, 1e-9);
}

TEST(KORPrimaryFunctionPtPt, TheIntegralOfALineIsExact)
{
  std::mt19937 random(35107);
  std::uniform_real_distribution<double> step(0.01, 1.5);
  const double m = -1.75;
  const double q = 12.0;
  std::vector<double> x;
  std::vector<double> y;
  double at = 500.0;
  for (int i = 0; i < 100; ++i)
  {
    x.push_back(at);
    y.push_back(m * at + q);
    at += step(random);
  }
  auto piece = Polyline(480.0, x, y);
  auto integral = AsPolyline(piece->GetIntegrative());
  const auto primitive = [&](double u) { return m * u * u / 2.0 + q * u; };
  for (int i = 0; i < 100; ++i)
    EXPECT_NEAR(integral->GetY()[i], primitive(x[i]) - primitive(x[0]), 1e-7) << i;
}

TEST(KORPrimaryFunctionPtPt, ShortTablesAndEqualAbscissas)
{
  struct Case
  {
    const char* what;
    std::vector<double> x;
    std::vector<double> y;
    bool hasDerivative;
    std::vector<double> slopes;
  };
  const Case cases[] = {
    {"no point", {}, {}, false, {}},
    {"one point", {1.0}, {5.0}, false, {}},
    {"two points: the chord twice", {1.0, 3.0}, {5.0, 1.0}, true, {-2.0, -2.0}},
    {"two equal abscissas", {1.0, 1.0}, {5.0, 1.0}, false, {}},
    {"equal abscissas in one difference", {0.0, 1.0, 0.0, 2.0}, {0, 1, 2, 3}, false, {}},
    {"three points", {0.0, 1.0, 4.0}, {0.0, 1.0, 9.0}, true, {2.25, 2.25, 2.25}},
  };
  for (const Case& c : cases)
  {
    auto piece = Polyline(0.0, c.x, c.y);
    auto derivative = std::unique_ptr<KORPrimaryFunction>(piece->GetDerivative());
    EXPECT_EQ(derivative != nullptr, c.hasDerivative) << c.what;
    if (derivative)
    {
      auto* polyline = static_cast<KORPrimaryFunctionPtPt*>(derivative.get());
      ASSERT_EQ(polyline->GetNbPoints(), static_cast<int>(c.slopes.size())) << c.what;
      for (size_t i = 0; i < c.slopes.size(); ++i)
        EXPECT_DOUBLE_EQ(polyline->GetY()[i], c.slopes[i]) << c.what;
    }
  }
  auto empty = Polyline(2.0, {}, {});
  EXPECT_EQ(empty->Evaluate(2.0, 0), 0.0);
  EXPECT_EQ(empty->GetYMin(), 0.0);
  EXPECT_EQ(empty->GetYMax(), 1.0);
  EXPECT_EQ(empty->GetX(), nullptr);
  auto single = Polyline(2.0, {7.0}, {-3.0});
  EXPECT_EQ(single->Evaluate(100.0, 0), -3.0);
  auto nullArrays = std::make_unique<KORPrimaryFunctionPtPt>(nullptr, 0.0, nullptr, nullptr, 3);
  EXPECT_EQ(nullArrays->GetNbPoints(), 0);
}

TEST(KORPrimaryFunctionPtPt, IsNotCopied)
{
  auto piece = Polyline(0.0, {0.0, 1.0}, {0.0, 1.0});
  KORFunction owner;
  EXPECT_EQ(piece->GetCopy(&owner), nullptr);
  EXPECT_EQ(owner.GetNumberOfPrimaryFunction(), 0);
}

TEST(KORFunctionPtPt2, EvaluatesItsPolylineWithinItsRangeOnly)
{
  const double x[] = {1.0, 2.0, 4.0, 7.0};
  const double y[] = {3.0, -1.0, 5.0, 6.0};
  KORFunctionPtPt2 function(0.0, 5.0, x, y, 4);
  ASSERT_EQ(function.GetNumberOfPrimaryFunction(), 1);
  KORPrimaryFunction* piece = function.GetPrimaryFunction(2.0);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->GetFunction(), &function);
  EXPECT_EQ(function.Evaluate(6.0, 0), 0.0);
  EXPECT_EQ(function.Evaluate(-0.5, 0), 0.0);
  EXPECT_EQ(function.Evaluate(3.0, 0), 2.0);
  EXPECT_EQ(function.Evaluate(5.0, 0), 5.0 + 1.0 / 3.0);
  EXPECT_EQ(function.GetPrimaryFunction(5.5), nullptr);
  EXPECT_EQ(function.GetPrimaryFunctionBefore(piece), nullptr);
  EXPECT_EQ(function.GetPrimaryFunctionAfter(piece), nullptr);
  EXPECT_EQ(function.GetFunctionStart(), 0.0);
  EXPECT_EQ(function.GetFunctionEnd(), 5.0);
  EXPECT_EQ(piece->GetIntervalEnd(), 5.0);
  EXPECT_EQ(function.GetYMin(), -1.0);
  EXPECT_EQ(function.GetYMax(), 6.0);
  EXPECT_STREQ(function.GetClassNameW(), "KORFunctionPtPt2");
}

TEST(KORFunctionPtPt2, DerivativeAndIntegralKeepTheRange)
{
  const double x[] = {0.0, 1.0, 4.0};
  const double y[] = {0.0, 1.0, 9.0};
  KORFunctionPtPt2 function(-1.0, 6.0, x, y, 3);
  std::unique_ptr<KORFunction> derivative(function.GetDerivative());
  ASSERT_TRUE(derivative);
  EXPECT_STREQ(derivative->GetClassNameW(), "KORFunctionPtPt2");
  EXPECT_EQ(derivative->GetFunctionStart(), -1.0);
  EXPECT_EQ(derivative->GetFunctionEnd(), 6.0);
  EXPECT_EQ(derivative->Evaluate(2.0, 0), 2.25);
  std::unique_ptr<KORFunction> integral(function.GetIntegrative());
  ASSERT_TRUE(integral);
  EXPECT_EQ(integral->Evaluate(4.0, 0), 0.5 + 15.0);
  EXPECT_EQ(integral->Evaluate(7.0, 0), 0.0);
  KORFunctionPtPt2 onePoint(0.0, 1.0, x, y, 1);
  EXPECT_EQ(onePoint.GetDerivative(), nullptr);
  KORFunctionPtPt2 empty;
  EXPECT_EQ(empty.GetDerivative(), nullptr);
  EXPECT_EQ(empty.GetIntegrative(), nullptr);
  EXPECT_EQ(empty.Evaluate(0.5, 0), 0.0);
}

TEST(KORFunctionPtPt2, AddPrimaryFunctionAnswersOneOnRefusal)
{
  KORFunctionPtPt2 function(0.0, 3.0);
  const double x[] = {0.0, 3.0};
  const double y[] = {1.0, 2.0};
  auto* piece = new KORPrimaryFunctionPtPt(nullptr, 0.0, x, y, 2);
  EXPECT_EQ(function.AddPrimaryFunction(nullptr, 0), 1);
  EXPECT_EQ(function.AddPrimaryFunction(piece, 0), 0);
  EXPECT_EQ(piece->GetFunction(), &function);
  EXPECT_EQ(function.AddPrimaryFunction(piece, 0), 1);
  KORFunctionPtPt2 other(0.0, 3.0);
  EXPECT_EQ(other.AddPrimaryFunction(piece, 0), 1);
  EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 1);
  EXPECT_EQ(other.GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(function.Evaluate(1.5, 0), 1.5);
  EXPECT_EQ(function.GetYMax(), 2.0);
}

TEST(KORFunctionPtPt2, SetPointReplacesThePieceAndDeletingItEmptiesTheFunction)
{
  const double x[] = {0.0, 2.0};
  const double y[] = {0.0, 2.0};
  KORFunctionPtPt2 function(0.0, 2.0, x, y, 2);
  const double x2[] = {10.0, 20.0, 30.0};
  const double y2[] = {1.0, 3.0, 2.0};
  function.SetPoint(10.0, 30.0, x2, y2, 3);
  ASSERT_EQ(function.GetNumberOfPrimaryFunction(), 1);
  EXPECT_EQ(function.GetPolyline()->GetNbPoints(), 3);
  EXPECT_EQ(function.Evaluate(1.0, 0), 0.0);
  EXPECT_EQ(function.Evaluate(15.0, 0), 2.0);
  EXPECT_EQ(function.GetYMax(), 3.0);
  // A piece of no function is not taken out.
  KORPrimaryFunctionPtPt stray(nullptr, 0.0, x, y, 2);
  function.DelPrimaryFunction(&stray);
  EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 1);
  function.DelPrimaryFunction(function.GetPolyline());
  EXPECT_EQ(function.GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(function.Evaluate(15.0, 0), 0.0);
}

TEST(KORFunctionPtPt2, ACopyHoldsNoPiece)
{
  const double x[] = {0.0, 1.0};
  const double y[] = {4.0, 5.0};
  KORFunctionPtPt2 function(0.0, 1.0, x, y, 2);
  std::unique_ptr<KORFunction> copy(function.GetCopy());
  EXPECT_EQ(copy->GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(copy->Evaluate(0.5, 0), 0.0);
}

TEST(KORPrimaryFunctionPtPt, MakesItsPolylineAndMarkersOnce)
{
  auto piece = Polyline(1.0, {1.0, 2.0, 4.0}, {0.0, 3.0, 1.0});
  KORPrimaryFunctionRep* rep = piece->GetRep();
  ASSERT_NE(dynamic_cast<KORPrimaryFunctionPtPtRep*>(rep), nullptr);
  EXPECT_EQ(piece->GetRep(), rep);
  EXPECT_EQ(rep->GetPrimaryFunction(), piece.get());
  KORPrimaryFunctionStartRep* markers = piece->GetStartRep();
  ASSERT_NE(dynamic_cast<KORPrimaryFunctionPtPtStartRep*>(markers), nullptr);
  EXPECT_EQ(piece->GetStartRep(), markers);
  // Dropping a rep lets the piece make a new one.
  delete rep;
  KORPrimaryFunctionRep* again = piece->GetRep();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(piece->GetRep(), again);
}

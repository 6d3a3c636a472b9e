#include "KOREndFunction.h"
#include "KORExponentialFunction.h"
#include "KORFEUpdateNotification.h"
#include "KORFunction.h"
#include "KORFunctionTestSupport.h"
#include "KORPolynomialFunction.h"
#include "KORSineFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>

using namespace korfe_test;

namespace
{
// Counts the updates an object dispatches, with their numbers.
class UpdateCounter : public KORFECommand
{
public:
  explicit UpdateCounter(KORFECommand* iPublisher)
  {
    AddCallback(iPublisher, UPDATE_EVENT(), &UpdateCounter::Receive, nullptr);
  }
  void Receive(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
  {
    numbers.push_back(static_cast<KORFEUpdateNotification*>(iNotification)->GetNotificationNumber());
  }
  std::vector<int> numbers;
};

struct Piece
{
  double start;
  std::vector<double> coefficients;
};

// A function of polynomial pieces, and its end.
std::unique_ptr<KORFunction> Build(const std::vector<Piece>& iPieces, double iEnd)
{
  auto function = std::make_unique<KORFunction>();
  for (const Piece& piece : iPieces)
    new KORPolynomialFunction(function.get(), piece.start, Coefficients(piece.coefficients));
  function->SetFunctionEnd(iEnd, 0);
  return function;
}

// Pieces of one degree with random coefficients and widths, off the origin.
std::vector<Piece> RandomPieces(std::mt19937& ioRandom, int iDegree, int iCount, double& oEnd)
{
  std::uniform_real_distribution<double> coefficient(-3.0, 3.0);
  std::uniform_real_distribution<double> width(0.3, 2.0);
  std::vector<Piece> pieces;
  double start = 3.7;
  for (int i = 0; i < iCount; ++i)
  {
    Piece piece{start, {}};
    for (int j = 0; j <= iDegree; ++j)
      piece.coefficients.push_back(coefficient(ioRandom));
    pieces.push_back(piece);
    start += width(ioRandom);
  }
  oEnd = start;
  return pieces;
}

int PieceIndex(const std::vector<Piece>& iPieces, double iX)
{
  int index = 0;
  for (int i = 0; i < static_cast<int>(iPieces.size()); ++i)
    if (iPieces[i].start <= iX)
      index = i;
  return index;
}

// The integral of the whole function from its start to x, piece by piece.
double ClosedIntegral(const std::vector<Piece>& iPieces, double iEnd, double iX)
{
  double value = 0.0;
  const int index = PieceIndex(iPieces, iX);
  for (int i = 0; i < index; ++i)
    value += PowerIntegral(iPieces[i].coefficients, iPieces[i + 1].start - iPieces[i].start);
  (void)iEnd;
  return value + PowerIntegral(iPieces[index].coefficients, iX - iPieces[index].start);
}
} // namespace

TEST(KORFunction, PolynomialPiecesAgainstTheirPowerSums)
{
  std::mt19937 random(70);
  for (int degree = 0; degree <= 6; ++degree)
  {
    SCOPED_TRACE("degree " + std::to_string(degree));
    double end = 0.0;
    const std::vector<Piece> pieces = RandomPieces(random, degree, 4, end);
    std::unique_ptr<KORFunction> f = Build(pieces, end);
    ASSERT_EQ(f->GetNumberOfPrimaryFunction(), 5);
    std::unique_ptr<KORFunction> derivative(f->GetDerivative());
    std::unique_ptr<KORFunction> integral(f->GetIntegrative());
    ASSERT_TRUE(derivative && integral);
    EXPECT_EQ(integral->Evaluate(f->GetFunctionStart(), 0), 0.0);
    EXPECT_DOUBLE_EQ(integral->GetFunctionEnd(), end);
    for (int s = 0; s <= 300; ++s)
    {
      const double x = pieces[0].start + (end - pieces[0].start) * s / 300.0;
      const Piece& piece = pieces[PieceIndex(pieces, x)];
      const double u = x - piece.start;
      const double scale = 1.0 + std::fabs(PowerSum(piece.coefficients, u));
      // At the end the end marker answers the last piece's value.
      EXPECT_NEAR(f->Evaluate(x, 0), PowerSum(piece.coefficients, u), 1e-12 * scale) << x;
      for (int k = 0; k <= degree + 1; ++k)
      {
        const double exact = PowerSum(piece.coefficients, u, k);
        EXPECT_NEAR(f->EvaluateDerivative(k, x, 0), exact, 1e-11 * (1.0 + std::fabs(exact))) << x << " k " << k;
      }
      const double slope = PowerSum(piece.coefficients, u, 1);
      EXPECT_NEAR(derivative->Evaluate(x, 0), slope, 1e-11 * (1.0 + std::fabs(slope))) << x;
      const double area = ClosedIntegral(pieces, end, x);
      EXPECT_NEAR(integral->Evaluate(x, 0), area, 1e-11 * (1.0 + std::fabs(area))) << x;
      EXPECT_NEAR(integral->EvaluateDerivative(1, x, 0), f->Evaluate(x, 0), 1e-11 * scale) << x;
    }
    // The integral is continuous at every join: the value from the left meets the piece's own.
    for (size_t i = 1; i < pieces.size(); ++i)
    {
      const double join = pieces[i].start;
      KORPrimaryFunction* left = integral->GetPrimaryFunction(std::nextafter(join, -1e300));
      KORPrimaryFunction* right = integral->GetPrimaryFunction(join);
      ASSERT_NE(left, right);
      EXPECT_NEAR(left->Evaluate(join, 0), right->Evaluate(join, 0), 1e-12 * (1.0 + std::fabs(right->Evaluate(join, 0))));
    }
  }
}

TEST(KORFunction, PiecesOfThePartsExample)
{
  KORFunction f;
  auto* piece = new KORPolynomialFunction(&f, 1.0, Coefficients({2, 0, 1}));
  EXPECT_DOUBLE_EQ(piece->Evaluate(3.0, 0), 9.0);
  EXPECT_EQ(piece->GetOrder(), 2);
  std::unique_ptr<KORPrimaryFunction> derivative(piece->GetDerivative());
  std::unique_ptr<KORPrimaryFunction> integral(piece->GetIntegrative());
  EXPECT_EQ(Values(derivative->GetCoefficients()), (std::vector<double>{4, 0}));
  EXPECT_EQ(Values(integral->GetCoefficients()), (std::vector<double>{2.0 / 3.0, 0, 1, 0}));
  EXPECT_EQ(derivative->GetIntervalStart(), 1.0);
  EXPECT_EQ(integral->GetIntervalStart(), 1.0);
  EXPECT_EQ(derivative->GetFunction(), nullptr);
  // A constant's derivative is the single coefficient 0 with no continuity.
  KORPolynomialFunction constant(nullptr, 0.5, Coefficients({4}));
  constant.SetContinuity(3, 1);
  std::unique_ptr<KORPrimaryFunction> zero(constant.GetDerivative());
  EXPECT_EQ(Values(zero->GetCoefficients()), std::vector<double>{0.0});
  EXPECT_EQ(zero->GetContinuity(), -1);
  std::unique_ptr<KORPrimaryFunction> ramp(constant.GetIntegrative());
  EXPECT_EQ(ramp->GetContinuity(), 2);
}

TEST(KORFunction, AddingPiecesKeepsThemOrderedWithOneEndMarker)
{
  KORFunction f;
  EXPECT_EQ(f.GetFunctionStart(), 0.0);
  EXPECT_EQ(f.GetFunctionEnd(), 1.0);
  EXPECT_EQ(f.GetYMin(), 0.0);
  EXPECT_EQ(f.GetYMax(), 1.0);
  auto* first = new KORPolynomialFunction(&f, 2.0, Coefficients({1, 0}));
  ASSERT_EQ(f.GetNumberOfPrimaryFunction(), 2);
  KORPrimaryFunction* marker = (*f.GetPrimaryFunctions())[2];
  EXPECT_STREQ(marker->GetClassId(), "KOREndFunction");
  EXPECT_EQ(f.GetFunctionEnd(), 3.0);
  EXPECT_EQ(f.Evaluate(3.0, 0), 1.0);
  EXPECT_EQ(f.GetPrimaryFunction(3.0), marker);
  auto* third = new KORPolynomialFunction(&f, 5.0, Coefficients({7}));
  EXPECT_EQ(f.GetFunctionEnd(), 6.0);
  auto* second = new KORPolynomialFunction(&f, 2.5, Coefficients({-1}));
  const KORListPtrKORPrimaryFunction& list = *f.GetPrimaryFunctions();
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(list[1], first);
  EXPECT_EQ(list[2], second);
  EXPECT_EQ(list[3], third);
  EXPECT_EQ(list[4], marker);
  EXPECT_EQ(first->GetIntervalEnd(), 2.5);
  EXPECT_EQ(f.GetPrimaryFunction(std::nextafter(2.5, 0.0)), first);
  EXPECT_EQ(f.GetPrimaryFunctionBefore(second), first);
  EXPECT_EQ(f.GetPrimaryFunctionAfter(third), marker);
  EXPECT_EQ(f.GetPrimaryFunctionAfter(marker), nullptr);
  EXPECT_EQ(f.GetPrimaryFunctionBefore(first), nullptr);
  // A taken start is refused and the list is left as it was.
  KORPolynomialFunction twin(nullptr, 2.5, Coefficients({9}));
  EXPECT_EQ(f.AddPrimaryFunction(&twin, 0), 0);
  EXPECT_EQ(twin.GetFunction(), nullptr);
  EXPECT_EQ(f.GetNumberOfPrimaryFunction(), 4);
  // A piece before the start goes first.
  auto* zeroth = new KORPolynomialFunction(&f, -1.0, Coefficients({3}));
  EXPECT_EQ(list[1], zeroth);
  EXPECT_EQ(f.GetFunctionStart(), -1.0);
  EXPECT_EQ(zeroth->GetIntervalEnd(), 2.0);
  // The y range covers every piece.
  EXPECT_EQ(f.GetYMin(), -1.0);
  EXPECT_EQ(f.GetYMax(), 7.0);
}

TEST(KORFunction, LookupMatchesALinearScan)
{
  std::mt19937 random(1000);
  std::uniform_real_distribution<double> where(-50.0, 50.0);
  KORFunction f;
  std::map<double, KORPrimaryFunction*> pieces;
  while (pieces.size() < 1000)
  {
    const double start = where(random);
    if (pieces.count(start))
      continue;
    auto* piece = new KORPolynomialFunction(nullptr, start, Coefficients({start, 1.0}));
    ASSERT_EQ(f.AddPrimaryFunction(piece, 1), 1);
    pieces[start] = piece;
  }
  // The end marker moved past each piece added at or after it.
  const double end = f.GetFunctionEnd();
  ASSERT_GT(end, pieces.rbegin()->first);
  ASSERT_LE(end, pieces.rbegin()->first + 1.0);
  KORPrimaryFunction* marker = (*f.GetPrimaryFunctions())[1001];
  const auto scan = [&](double x) -> KORPrimaryFunction* {
    if (!(x >= pieces.begin()->first && x <= end))
      return nullptr;
    if (x == end)
      return marker;
    KORPrimaryFunction* found = nullptr;
    for (const auto& [start, piece] : pieces)
      if (start <= x)
        found = piece;
    return found;
  };
  std::vector<double> probes = {end, std::nextafter(end, 1e300), std::nextafter(end, -1e300), -1e300, 1e300,
                                std::numeric_limits<double>::quiet_NaN()};
  std::uniform_real_distribution<double> anywhere(-52.0, end + 2.0);
  for (int i = 0; i < 1000; ++i)
    probes.push_back(anywhere(random));
  for (const auto& [start, piece] : pieces)
  {
    probes.push_back(start);
    probes.push_back(std::nextafter(start, -1e300));
  }
  for (const double x : probes)
    EXPECT_EQ(f.GetPrimaryFunction(x), scan(x)) << x;
  // The list is ordered by start.
  const KORListPtrKORPrimaryFunction& list = *f.GetPrimaryFunctions();
  for (int i = 2; i <= list.Size(); ++i)
    EXPECT_LT(list[i - 1]->GetIntervalStart(), list[i]->GetIntervalStart());
}

TEST(KORFunction, YRangesAreTheExtremesOfTheSamples)
{
  std::mt19937 random(49);
  std::uniform_real_distribution<double> coefficient(-2.0, 2.0);
  std::vector<Piece> pieces;
  double start = -7.3;
  for (int degree : {0, 1, 2, 3, 5, 2, 4})
  {
    Piece piece{start, {}};
    for (int j = 0; j <= degree; ++j)
      piece.coefficients.push_back(coefficient(random));
    pieces.push_back(piece);
    start += 1.7;
  }
  std::unique_ptr<KORFunction> f = Build(pieces, start);
  double lowest = 1e300;
  double highest = -1e300;
  for (size_t i = 0; i < pieces.size(); ++i)
  {
    KORPrimaryFunction* piece = (*f->GetPrimaryFunctions())[static_cast<int>(i) + 1];
    const double s = pieces[i].start;
    const double e = i + 1 < pieces.size() ? pieces[i + 1].start : start;
    const auto value = [&](double x) { return PowerSum(pieces[i].coefficients, x - s); };
    std::vector<double> samples;
    if (pieces[i].coefficients.size() <= 2)
      samples = {value(s), value(e)};
    else
    {
      const double h = (e - s) / 49.0;
      for (int k = 0; s + k * h < e; ++k)
        samples.push_back(value(s + k * h));
      samples.push_back(value(e));
    }
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_NEAR(piece->GetYMin(), *low, 1e-13 * (1 + std::fabs(*low))) << i;
    EXPECT_NEAR(piece->GetYMax(), *high, 1e-13 * (1 + std::fabs(*high))) << i;
    lowest = std::min(lowest, *low);
    highest = std::max(highest, *high);
  }
  // The end marker answers the last piece's value at the end, and the function the extremes of all.
  KORPrimaryFunction* marker = (*f->GetPrimaryFunctions())[f->GetNumberOfPrimaryFunction()];
  const double last = PowerSum(pieces.back().coefficients, start - pieces.back().start);
  EXPECT_NEAR(marker->GetYMin(), last, 1e-12 * (1 + std::fabs(last)));
  EXPECT_NEAR(f->GetYMin(), lowest, 1e-12 * (1 + std::fabs(lowest)));
  EXPECT_NEAR(f->GetYMax(), highest, 1e-12 * (1 + std::fabs(highest)));
}

TEST(KORFunction, AChangeOfAPieceIsPassedOnOnce)
{
  KORFunction f;
  auto* first = new KORPolynomialFunction(&f, 0.0, Coefficients({1.0}));
  auto* second = new KORPolynomialFunction(&f, 2.0, Coefficients({2.0}));
  UpdateCounter counter(&f);
  first->SetCoefficients(Coefficients({-4.0}), 0);
  ASSERT_EQ(counter.numbers.size(), 1u);
  EXPECT_EQ(f.GetUpdateNotification()->GetNotificationNumber(), first->GetUpdateNotification()->GetNotificationNumber());
  EXPECT_EQ(f.GetYMin(), -4.0);
  EXPECT_EQ(f.GetYMax(), 2.0);
  // A move of a start changes two pieces under one number: the function passes it on once.
  second->SetIntervalStart(1.0, 0);
  ASSERT_EQ(counter.numbers.size(), 2u);
  EXPECT_EQ(first->GetUpdateNotification()->GetNotificationNumber(), counter.numbers[1]);
  EXPECT_EQ(second->GetUpdateNotification()->GetNotificationNumber(), counter.numbers[1]);
  EXPECT_EQ(f.GetPrimaryFunction(1.5), second);
  EXPECT_EQ(first->GetIntervalEnd(), 1.0);
  // Silent changes send nothing.
  first->SetCoefficients(Coefficients({-5.0}), 1);
  f.SetYMin(-9.0, 1);
  EXPECT_EQ(counter.numbers.size(), 2u);
  // A start that is the same, or past a neighbour's, changes nothing and sends nothing.
  for (const double x : {1.0, 3.0, 0.0, -1.0})
  {
    second->SetIntervalStart(x, 0);
    EXPECT_EQ(second->GetIntervalStart(), 1.0) << x;
  }
  EXPECT_EQ(counter.numbers.size(), 2u);
  // The end marker cannot pass its piece.
  f.SetFunctionEnd(0.5, 0);
  EXPECT_EQ(f.GetFunctionEnd(), 3.0);
  f.SetFunctionEnd(8.0, 0);
  EXPECT_EQ(f.GetFunctionEnd(), 8.0);
  EXPECT_EQ(second->GetIntervalEnd(), 8.0);
}

TEST(KORFunction, DeletingPieces)
{
  KORFunction f;
  auto* first = new KORPolynomialFunction(&f, 0.0, Coefficients({1.0}));
  auto* second = new KORPolynomialFunction(&f, 2.0, Coefficients({5.0}));
  UpdateCounter counter(&f);
  f.DelPrimaryFunction(first);
  ASSERT_EQ(f.GetNumberOfPrimaryFunction(), 2);
  EXPECT_EQ(f.GetFunctionStart(), 2.0);
  EXPECT_EQ(counter.numbers.size(), 1u);
  EXPECT_EQ(f.GetYMin(), 5.0);
  // The last ordinary piece takes the end marker with it; the empty function still announces it.
  f.DelPrimaryFunction(second);
  EXPECT_EQ(f.GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(f.GetFunctionEnd(), 1.0);
  EXPECT_EQ(counter.numbers.size(), 2u);
  // A piece deleted by its owner's caller leaves the list (the end marker stays).
  auto* alone = new KORPolynomialFunction(&f, 4.0, Coefficients({1.0}));
  delete alone;
  ASSERT_EQ(f.GetNumberOfPrimaryFunction(), 1);
  EXPECT_STREQ((*f.GetPrimaryFunctions())[1]->GetClassId(), "KOREndFunction");
  EXPECT_EQ(f.GetPrimaryFunction(5.0), (*f.GetPrimaryFunctions())[1]);
}

TEST(KORFunction, CopiesHoldTheSamePieces)
{
  const std::vector<Piece> pieces = {{-2.0, {1, 2, 3}}, {0.5, {4}}, {3.0, {-1, 0.5}}};
  std::unique_ptr<KORFunction> source = Build(pieces, 4.25);
  source->SetContinuity(2);
  KORFunction copy(*source);
  std::unique_ptr<KORFunction> other(source->GetCopy());
  KORFunction assigned;
  new KORPolynomialFunction(&assigned, 100.0, Coefficients({1}));
  assigned = *source;
  for (KORFunction* f : {&copy, other.get(), &assigned})
  {
    ASSERT_EQ(f->GetNumberOfPrimaryFunction(), 4);
    EXPECT_EQ(f->GetFunctionStart(), -2.0);
    EXPECT_EQ(f->GetFunctionEnd(), 4.25);
    for (int i = 1; i <= 4; ++i)
    {
      KORPrimaryFunction* a = (*source->GetPrimaryFunctions())[i];
      KORPrimaryFunction* b = (*f->GetPrimaryFunctions())[i];
      EXPECT_NE(a, b);
      EXPECT_STREQ(a->GetClassId(), b->GetClassId());
      EXPECT_EQ(a->GetIntervalStart(), b->GetIntervalStart());
      EXPECT_EQ(Values(a->GetCoefficients()), Values(b->GetCoefficients()));
      EXPECT_EQ(b->GetFunction(), f);
    }
  }
  EXPECT_EQ(copy.GetContinuity(), 2);
}

TEST(KORFunction, KindsAndTheirNames)
{
  KORPolynomialFunction cubic(nullptr, 0.0, Coefficients({1, 2, 3, 4}));
  EXPECT_STREQ(cubic.GetClassId(), "KORPolynomialFunction");
  EXPECT_STREQ(cubic.GetName().ConvertToChar(), "Polynomial Function");
  EXPECT_STREQ(cubic.GetDataName(1).ConvertToChar(), "A3");
  EXPECT_STREQ(cubic.GetDataName(4).ConvertToChar(), "A0");
  EXPECT_STREQ(cubic.GetExpression().ConvertToChar(), "f(x) = An * x^n + ... + A1 * x + A0");
  EXPECT_STREQ(cubic.GetOrderName().ConvertToChar(), "Order = 3");
  KOREndFunction marker(nullptr, 2.0, Coefficients({6, 8}));
  EXPECT_STREQ(marker.GetClassId(), "KOREndFunction");
  EXPECT_STREQ(marker.GetName().ConvertToChar(), "End Function");
  EXPECT_STREQ(marker.GetDataName(1).ConvertToChar(), "No Data");
  EXPECT_EQ(marker.Evaluate(2.0, 0), 8.0);
  EXPECT_EQ(marker.EvaluateDerivative(1, 2.0, 0), 0.0);
  std::unique_ptr<KORPrimaryFunction> markerCopy(marker.GetDerivative());
  EXPECT_STREQ(markerCopy->GetClassId(), "KOREndFunction");
  EXPECT_EQ(Values(markerCopy->GetCoefficients()), (std::vector<double>{6, 8}));

  // The exponential and sine kinds are base pieces: 0 everywhere, no derivative, copied as the base.
  KORFunction f(1);
  KORPrimaryFunction* sine = new KORSineFunction(&f, 1.0, Coefficients({2, 3}));
  KORPrimaryFunction* exponential = new KORExponentialFunction(&f, 3.0, Coefficients({1}));
  for (KORPrimaryFunction* piece : {sine, exponential})
  {
    EXPECT_STREQ(piece->GetClassId(), "KORPrimaryFunction");
    EXPECT_STREQ(piece->GetName().ConvertToChar(), "Undefined PrimaryFunction");
    EXPECT_STREQ(piece->GetExpression().ConvertToChar(), "No Expression");
    EXPECT_EQ(piece->GetFunction(), &f);
    EXPECT_EQ(piece->GetContinuity(), 1);
    EXPECT_EQ(piece->Evaluate(piece->GetIntervalStart() + 0.5, 0), 0.0);
    EXPECT_EQ(piece->EvaluateDerivative(1, piece->GetIntervalStart(), 0), 0.0);
    EXPECT_EQ(piece->GetRep(), nullptr);
    EXPECT_EQ(piece->GetDerivative(), nullptr);
    EXPECT_EQ(piece->GetYMin(), 0.0);
  }
  EXPECT_EQ(f.GetFunctionEnd(), 4.0);
  EXPECT_EQ(f.GetDerivative(), nullptr);
  EXPECT_EQ(f.GetIntegrative(), nullptr);
  KORFunction copy(f);
  KORPrimaryFunction* copied = (*copy.GetPrimaryFunctions())[1];
  EXPECT_STREQ(copied->GetClassId(), "KORPrimaryFunction");
  EXPECT_EQ(Values(copied->GetCoefficients()), (std::vector<double>{2, 3}));
  // Continuity never falls below the owner's.
  sine->SetContinuity(0, 1);
  EXPECT_EQ(sine->GetContinuity(), 1);
}

TEST(KORFunction, BadInputChangesNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORFunction empty;
  EXPECT_EQ(empty.GetPrimaryFunction(0.5), nullptr);
  EXPECT_EQ(empty.Evaluate(0.5, 0), 0.0);
  EXPECT_EQ(empty.EvaluateDerivative(2, 0.5, 0), 0.0);
  empty.SetFunctionEnd(3.0, 0);
  empty.DelPrimaryFunction(nullptr);
  empty.RemPrimaryFunction(nullptr);
  EXPECT_EQ(empty.GetFunctionEnd(), 1.0);
  std::unique_ptr<KORFunction> emptyDerivative(empty.GetDerivative());
  std::unique_ptr<KORFunction> emptyIntegral(empty.GetIntegrative());
  ASSERT_TRUE(emptyDerivative && emptyIntegral);
  EXPECT_EQ(emptyIntegral->GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(empty.GetPrimaryFunctionBefore(nullptr), nullptr);

  KORFunction f;
  auto* piece = new KORPolynomialFunction(&f, 0.0, Coefficients({1, 0}));
  KORFunction other;
  auto* foreign = new KORPolynomialFunction(&other, 5.0, Coefficients({2}));
  KORPolynomialFunction notANumber(nullptr, nan, Coefficients({2}));
  KOREndFunction secondMarker(nullptr, 9.0, nullptr);
  KORPolynomialFunction huge(nullptr, 1e17, Coefficients({2}));
  struct Row
  {
    const char* what;
    int answer;
  };
  const Row adds[] = {
    {"null", f.AddPrimaryFunction(nullptr, 0)},
    {"a piece of another function", f.AddPrimaryFunction(foreign, 0)},
    {"a piece already here", f.AddPrimaryFunction(piece, 0)},
    {"a start that is no number", f.AddPrimaryFunction(&notANumber, 0)},
    {"a second end marker", f.AddPrimaryFunction(&secondMarker, 0)},
    {"a start past which the end marker cannot go", f.AddPrimaryFunction(&huge, 0)},
  };
  for (const Row& row : adds)
    EXPECT_EQ(row.answer, 0) << row.what;
  EXPECT_EQ(empty.AddPrimaryFunction(&huge, 0), 0);
  EXPECT_EQ(empty.GetNumberOfPrimaryFunction(), 0);
  EXPECT_EQ(foreign->GetFunction(), &other);
  EXPECT_EQ(piece->GetFunction(), &f);
  f.DelPrimaryFunction(foreign);
  EXPECT_EQ(other.GetNumberOfPrimaryFunction(), 2);
  ASSERT_EQ(f.GetNumberOfPrimaryFunction(), 2);
  EXPECT_EQ(f.GetPrimaryFunction(nan), nullptr);
  EXPECT_EQ(f.Evaluate(nan, 0), 0.0);
  piece->SetIntervalStart(nan, 0);
  piece->SetIntervalStart(std::numeric_limits<double>::infinity(), 0);
  f.SetFunctionEnd(nan, 0);
  EXPECT_EQ(piece->GetIntervalStart(), 0.0);
  EXPECT_EQ(f.GetFunctionEnd(), 1.0);
  // A negative order has no derivative: 0, not an endless chain of derivatives.
  EXPECT_EQ(piece->EvaluateDerivative(-1, 0.5, 0), 0.0);
  EXPECT_EQ(f.EvaluateDerivative(-3, 0.5, 0), 0.0);
  // A piece without coefficients is 0 and has no derivative.
  KORPolynomialFunction bare(nullptr, 0.0, static_cast<KORRawColldouble*>(nullptr));
  EXPECT_EQ(bare.Evaluate(1.0, 0), 0.0);
  EXPECT_EQ(bare.GetDerivative(), nullptr);
  EXPECT_EQ(bare.GetIntegrative(), nullptr);
  EXPECT_EQ(bare.EvaluateDerivative(2, 1.0, 0), 0.0);
  EXPECT_EQ(bare.GetYMin(), 0.0);
  // A far start with a tiny interval still samples a finite number of points.
  KORFunction far;
  auto* farPiece = new KORPolynomialFunction(&far, 1e20, Coefficients({1, 0, 0}));
  far.SetFunctionEnd(std::nextafter(1e20, 1e300), 0);
  EXPECT_EQ(farPiece->GetYMin(), 0.0);
}

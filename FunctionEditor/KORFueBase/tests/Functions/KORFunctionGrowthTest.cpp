#include "KORFunction.h"
#include "KORFunctionTestSupport.h"
#include "KORListPtrKORPrimaryFunction.h"
#include "KORPolynomialFunction.h"
#include "KORPrimaryFunctionRep.h"
#include "KORRawColldouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

using namespace korfe_test;

namespace
{
// A piece's drawing that counts how often it is drawn again.
class GrowthCountingRep : public KORPrimaryFunctionRep
{
public:
  GrowthCountingRep(KORPrimaryFunction* iPiece, std::map<KORPrimaryFunction*, int>& ioCounts)
    : KORPrimaryFunctionRep(iPiece), _counts(ioCounts)
  {
  }
  void Update() override { ++_counts[GetPrimaryFunction()]; }

private:
  std::map<KORPrimaryFunction*, int>& _counts;
};

// The y range as a fold over every piece, from the first.
std::pair<double, double> GrowthFoldedRange(KORFunction& iFunction)
{
  KORListPtrKORPrimaryFunction& pieces = *iFunction.GetPrimaryFunctions();
  double low = pieces[1]->GetYMin();
  double high = pieces[1]->GetYMax();
  for (int i = 2; i <= pieces.Size(); ++i)
  {
    low = std::min(low, pieces[i]->GetYMin());
    high = std::max(high, pieces[i]->GetYMax());
  }
  return {low, high};
}

KORRawColldouble* GrowthCubic(std::mt19937& ioRandom)
{
  std::uniform_real_distribution<double> coefficient(-3.0, 3.0);
  return Coefficients({coefficient(ioRandom), coefficient(ioRandom), coefficient(ioRandom), coefficient(ioRandom)});
}
} // namespace

// Appending a piece redraws the pieces whose drawing it changes (the one before, the end marker), not
// every piece: the number of redraws grows with the number of pieces, not with its square. The y range
// stays that of all pieces.
TEST(KORFunction, AppendingPiecesRedrawsTheNeighboursOnly)
{
  std::map<KORPrimaryFunction*, int> redraws;
  KORFunction f;
  std::mt19937 random(11);
  constexpr int count = 300;
  int before = 0;
  for (int i = 0; i < count; ++i)
  {
    auto* piece = new KORPolynomialFunction(&f, -40.0 + 0.75 * i, GrowthCubic(random));
    new GrowthCountingRep(piece, redraws);
    const auto [low, high] = GrowthFoldedRange(f);
    ASSERT_EQ(f.GetYMin(), low) << i;
    ASSERT_EQ(f.GetYMax(), high) << i;
    if (i < 2)
      continue;
    // The piece before the new one ends elsewhere now: drawn again.
    KORPrimaryFunction* previous = (*f.GetPrimaryFunctions())[i];
    EXPECT_GT(redraws[previous], 0) << i;
    int total = 0;
    for (const auto& [each, times] : redraws)
      total += times;
    EXPECT_LE(total - before, 8) << "redraws for piece " << i;
    before = total;
  }
  // A start moved: the piece and the one before are drawn again, one far away is not.
  KORPrimaryFunction* middle = (*f.GetPrimaryFunctions())[150];
  KORPrimaryFunction* previous = (*f.GetPrimaryFunctions())[149];
  KORPrimaryFunction* far = (*f.GetPrimaryFunctions())[20];
  const int previousBefore = redraws[previous];
  const int farBefore = redraws[far];
  middle->SetIntervalStart(middle->GetIntervalStart() + 0.25, 0);
  EXPECT_GT(redraws[previous], previousBefore);
  EXPECT_EQ(redraws[far], farBefore);
}

// Whatever changes, the y range after an announced change is the fold over all pieces, NaN of the first
// piece included; coefficients lent out and edited in place are read again at the next change.
TEST(KORFunction, TheYRangeFollowsEveryChange)
{
  std::mt19937 random(5);
  KORFunction f;
  for (int i = 0; i < 40; ++i)
    new KORPolynomialFunction(&f, 2.5 + 1.25 * i, GrowthCubic(random));
  const auto expectFolded = [&](const char* iWhat) {
    const auto [low, high] = GrowthFoldedRange(f);
    EXPECT_EQ(f.GetYMin(), low) << iWhat;
    EXPECT_EQ(f.GetYMax(), high) << iWhat;
  };
  expectFolded("built");
  KORListPtrKORPrimaryFunction& pieces = *f.GetPrimaryFunctions();
  std::uniform_int_distribution<int> anyPiece(2, 35);
  for (int round = 0; round < 30; ++round)
  {
    KORPrimaryFunction* piece = pieces[anyPiece(random)];
    switch (round % 5)
    {
    case 0:
      piece->SetCoefficients(Coefficients({40.0 + round, 0.0, -60.0 - round}), 0);
      break;
    case 1:
      piece->SetIntervalStart(0.5 * (piece->GetIntervalStart() + f.GetPrimaryFunctionBefore(piece)->GetIntervalStart()),
                              0);
      break;
    case 2:
      new KORPolynomialFunction(&f, piece->GetIntervalStart() + 1e-3, GrowthCubic(random));
      break;
    case 3:
      f.DelPrimaryFunction(piece);
      new KORPolynomialFunction(&f, f.GetFunctionEnd() + 0.5, GrowthCubic(random));
      break;
    default:
    {
      // Edited in place, announced only by another piece.
      KORRawColldouble* lent = piece->GetCoefficients();
      (*lent)[1] = 500.0 + round;
      pieces[1]->Update(0);
      break;
    }
    }
    expectFolded(round % 5 == 4 ? "lent" : "changed");
  }
  // A silent change is seen at the next announced one.
  pieces[3]->SetCoefficients(Coefficients({-900.0}), 1);
  pieces[30]->Update(0);
  expectFolded("silent");
  EXPECT_EQ(f.GetYMin(), -900.0);
  // A first piece that gives NaN makes the range NaN, as the fold does.
  pieces[1]->SetCoefficients(Coefficients({std::numeric_limits<double>::quiet_NaN()}), 0);
  EXPECT_TRUE(std::isnan(f.GetYMin()));
  EXPECT_TRUE(std::isnan(f.GetYMax()));
  pieces[1]->SetCoefficients(Coefficients({1.0}), 0);
  expectFolded("first again");
  // Deleting every piece leaves the function empty; new pieces start a new range.
  while (f.GetNumberOfPrimaryFunction() > 0)
    f.DelPrimaryFunction(pieces[1]);
  new KORPolynomialFunction(&f, 1.0, Coefficients({2.0, 3.0}));
  new KORPolynomialFunction(&f, 4.0, Coefficients({-1.0}));
  expectFolded("new");
  EXPECT_EQ(f.GetYMin(), -1.0);
}

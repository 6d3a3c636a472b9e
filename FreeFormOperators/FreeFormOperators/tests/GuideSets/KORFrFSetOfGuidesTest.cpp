#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFSetOfGuidesMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORListPtrKORGeometry.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct FrFGuideSetDeleter
{
  void operator()(KORFrFSetOfGuides* iSet) const { Remove(iSet); }
};
using FrFGuideSetPtr = std::unique_ptr<KORFrFSetOfGuides, FrFGuideSetDeleter>;

struct FrFChainDeleter
{
  void operator()(KORFrFCompositeCurve* iCcv) const { Remove(iCcv); }
};
using FrFChainPtr = std::unique_ptr<KORFrFCompositeCurve, FrFChainDeleter>;

void FrFExpectSameLimits(const KORCrvLimits& iExpected, const KORCrvLimits& iActual)
{
  double low = 0, high = 0, expectedLow = 0, expectedHigh = 0;
  iExpected.GetExtremities(expectedLow, expectedHigh);
  iActual.GetExtremities(low, high);
  EXPECT_DOUBLE_EQ(low, expectedLow);
  EXPECT_DOUBLE_EQ(high, expectedHigh);
}
} // namespace

TEST(KORFrFSetOfGuides, CurvesBecomeOwnedChainsBetweenTheirCurrentLimits)
{
  KORFrFTestContainer container;
  KORCurve* limit = container.Arc(KORMathPoint(2, -1, 4), 3.0, 0.2, 2.5);
  KORCurve* middle = container.Segment(KORMathPoint(1, 1, 1), KORMathPoint(5, -2, 3));
  // A trimmed curve gives a chain of its trimmed part only.
  KORCrvLimits trimmed;
  middle->GetLimits(trimmed);
  double low = 0, high = 0;
  trimmed.GetExtremities(low, high);
  KORCrvParam from, to;
  middle->CreateParam(low + 0.25 * (high - low), from);
  middle->CreateParam(low + 0.75 * (high - low), to);
  middle->SetLimits(KORCrvLimits(from, to, KORVerifyOrder));
  KORGeometry* functional = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(0, 0, 1));
  KORCurve* limits[1] = {limit};
  KORCurve* middles[1] = {middle};
  KORGeometry* functionals[1] = {functional};
  FrFGuideSetPtr set(CreateSetOfGuides(1, 1, 1, limits, middles, functionals));
  ASSERT_EQ(set->GetNumberOfLimitGuides(), 1);
  ASSERT_EQ(set->GetNumberOfMiddleGuides(), 1);
  ASSERT_EQ(set->GetNumberOfFunctionalGuides(), 1);
  EXPECT_TRUE(static_cast<KORFrFSetOfGuidesMk2&>(*set).OwnsGuides());
  for (auto [ccv, curve] : {std::pair{set->GetOneCcvLimitGuide(0), limit}, {set->GetOneCcvMiddleGuide(0), middle}})
  {
    ASSERT_NE(ccv, nullptr);
    ASSERT_EQ(ccv->GetNumberOfCurves(), 1);
    EXPECT_EQ(ccv->GetOneCurve(0), curve);
    FrFExpectSameLimits(KORFrFLimitsOf(curve), ccv->GetOneCrvLimits(0));
  }
  EXPECT_EQ(set->GetOneLimitGuide(0), limit);
  EXPECT_EQ(set->GetOneMiddleGuide(0), middle);
  EXPECT_EQ(set->GetOneFunctionalGuide(0), functional);
  // Outside the lists there is nothing.
  for (long index : {-1L, 1L, 7L})
  {
    EXPECT_EQ(set->GetOneCcvLimitGuide(index), nullptr);
    EXPECT_EQ(set->GetOneMiddleGuide(index), nullptr);
    EXPECT_EQ(set->GetOneFunctionalGuide(index), nullptr);
  }
}

TEST(KORFrFSetOfGuides, AnOwningSetEditsCopiesAndABorrowingSetTheCallersChains)
{
  KORFrFTestContainer container;
  KORCurve* a = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  KORCurve* b = container.Segment(KORMathPoint(1, 0, 0), KORMathPoint(1, 2, 0));
  FrFChainPtr chainA(CreateCompositeCurve(a));
  FrFChainPtr chainB(CreateCompositeCurve(b));
  KORCurve* curves[1] = {a};
  FrFGuideSetPtr owning(CreateSetOfGuides(0, 1, 0, nullptr, curves, nullptr));
  KORFrFCompositeCurve* borrowed[1] = {chainA.get()};
  FrFGuideSetPtr borrowing(CreateSetOfGuides(1, borrowed, 0, nullptr, 0, nullptr));
  EXPECT_FALSE(static_cast<KORFrFSetOfGuidesMk2&>(*borrowing).OwnsGuides());
  EXPECT_EQ(borrowing->GetOneCcvLimitGuide(0), chainA.get());

  owning->InsertOneMiddleGuide(0, chainB.get());
  owning->AppendOneMiddleGuide(chainB.get());
  owning->SetOneMiddleGuide(1, chainA.get());
  ASSERT_EQ(owning->GetNumberOfMiddleGuides(), 3);
  const KORCurve* expected[3] = {b, a, b};
  for (long i = 0; i < 3; ++i)
  {
    KORFrFCompositeCurve* guide = owning->GetOneCcvMiddleGuide(i);
    EXPECT_NE(guide, chainA.get());
    EXPECT_NE(guide, chainB.get());
    EXPECT_EQ(guide->GetOneCurve(0), expected[i]) << i;
  }

  borrowing->InsertOneLimitGuide(0, chainB.get());
  borrowing->SetOneLimitGuide(1, chainB.get());
  borrowing->AppendOneMiddleGuide(chainA.get());
  EXPECT_EQ(borrowing->GetOneCcvLimitGuide(0), chainB.get());
  EXPECT_EQ(borrowing->GetOneCcvLimitGuide(1), chainB.get());
  EXPECT_EQ(borrowing->GetOneCcvMiddleGuide(0), chainA.get());

  KORGeometry* g1 = a;
  KORGeometry* g2 = b;
  borrowing->AppendOneFunctionalGuide(g1);
  borrowing->InsertOneFunctionalGuide(0, g2);
  borrowing->SetOneFunctionalGuide(1, g2);
  EXPECT_EQ(borrowing->GetOneFunctionalGuide(0), g2);
  EXPECT_EQ(borrowing->GetOneFunctionalGuide(1), g2);

  // Removing the borrowing set leaves the caller's chains whole.
  borrowing.reset();
  EXPECT_EQ(chainA->GetOneCurve(0), a);
  EXPECT_EQ(chainB->GetOneCurve(0), b);
}

TEST(KORFrFSetOfGuides, TheCurveOfAGuideIsItsFirstElements)
{
  KORFrFTestContainer container;
  KORCurve* curves[2] = {container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)),
                         container.Segment(KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0))};
  FrFChainPtr chain(CreateCompositeCurve(2, curves));
  KORFrFCompositeCurve* guides[1] = {chain.get()};
  FrFGuideSetPtr set(CreateSetOfGuides(1, 1, 0, guides, guides, nullptr));
  EXPECT_EQ(set->GetOneLimitGuide(0), curves[0]);
  EXPECT_EQ(set->GetOneMiddleGuide(0), curves[0]);
}

TEST(KORFrFSetOfGuides, BadInputsRaiseAndLeaveTheSetAsItWas)
{
  KORFrFTestContainer container;
  KORCurve* curve = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  FrFChainPtr chain(CreateCompositeCurve(curve));
  KORCurve* curves[2] = {curve, nullptr};
  KORFrFCompositeCurve* chains[2] = {chain.get(), nullptr};
  struct Case
  {
    const char* what;
    std::function<KORFrFSetOfGuides*()> create;
    const char* diagnostic;
  };
  const Case cases[] = {
    {"no curve array", [] { return CreateSetOfGuides(0, 0, 0, (KORCurve**)nullptr, nullptr, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORCurve."},
    {"no chain array",
     [] { return CreateSetOfGuides(0, 0, 0, (KORFrFCompositeCurve**)nullptr, nullptr, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORFrFCompositeCurve."},
    {"a counted array missing", [&] { return CreateSetOfGuides(1, 1, 0, curves, nullptr, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORCurve."},
    {"a null curve in the array", [&] { return CreateSetOfGuides(2, 0, 0, curves, nullptr, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORCurve."},
    {"a null chain in the array", [&] { return CreateSetOfGuides(0, chains, 2, chains, 0, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORFrFCompositeCurve."},
    {"functional count without array", [&] { return CreateSetOfGuides(1, chains, 0, nullptr, 1, nullptr); },
     "Can not create a CreateFrFSetOfGuides with a NULL KORGeometry."},
    {"negative count", [&] { return CreateSetOfGuides(-1, chains, 0, nullptr, 0, nullptr); },
     "The Guides value is not valid."},
  };
  for (const Case& c : cases)
  {
    KORFrFSetOfGuides* made = nullptr;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }), c.diagnostic) << c.what;
    EXPECT_EQ(made, nullptr) << c.what;
  }

  FrFGuideSetPtr set(CreateSetOfGuides(1, chains, 1, chains, 1, (KORGeometry**)curves));
  const std::function<void()> edits[] = {
    [&] { set->InsertOneLimitGuide(2, chain.get()); },  [&] { set->InsertOneMiddleGuide(-1, chain.get()); },
    [&] { set->SetOneLimitGuide(1, chain.get()); },     [&] { set->SetOneMiddleGuide(-1, chain.get()); },
    [&] { set->SetOneFunctionalGuide(1, curve); },      [&] { set->InsertOneFunctionalGuide(3, curve); },
    [&] { set->AppendOneLimitGuide(nullptr); },         [&] { set->SetOneMiddleGuide(0, nullptr); },
    [&] { set->AppendOneFunctionalGuide(nullptr); },
  };
  for (const auto& edit : edits)
  {
    const unsigned int id = KORRaisedId<KORFrFOpeInputError>(edit);
    EXPECT_TRUE(id == 0x20008u || id == 0x20003u) << std::hex << id;
  }
  EXPECT_EQ(set->GetNumberOfLimitGuides(), 1);
  EXPECT_EQ(set->GetNumberOfMiddleGuides(), 1);
  EXPECT_EQ(set->GetNumberOfFunctionalGuides(), 1);
  EXPECT_EQ(set->GetOneCcvMiddleGuide(0), chain.get());
}

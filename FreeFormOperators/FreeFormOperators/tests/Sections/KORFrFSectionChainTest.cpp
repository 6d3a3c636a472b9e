#include "KORFrFCouplingMk2.h"
#include "KORFrFSetOfGuidesMk2.h"
#include "KORFrFShapeConstraintMk2.h"
#include "KORFrFUnspecSectionMk2.h"
#include "KORMathInterval.h"
#include "KORMathTransformation.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Test doubles that count their destructions, so that ownership is seen from outside.
struct FrFChainCounts
{
  int sections = 0;
  int guides = 0;
  int couplings = 0;
  int constraints = 0;
};

class FrFChainSection : public KORFrFUnspecSectionMk2
{
public:
  FrFChainSection(FrFChainCounts& ioCounts, KORFrFSection* iPrevious, KORFrFCoupling* iCoupling = nullptr,
                  KORFrFSetOfGuides* iGuides = nullptr, KORFrFShapeConstraint** iConstraints = nullptr,
                  long iNbConstraints = 0, unsigned char iOwner = 0)
    : KORFrFUnspecSectionMk2(iCoupling, iGuides, nullptr, iConstraints, iNbConstraints, iPrevious, nullptr, iOwner),
      _counts(ioCounts)
  {
  }
  ~FrFChainSection() override { ++_counts.sections; }

private:
  FrFChainCounts& _counts;
};

class FrFChainGuides : public KORFrFSetOfGuidesMk2
{
public:
  explicit FrFChainGuides(FrFChainCounts& ioCounts)
    : KORFrFSetOfGuidesMk2(0, static_cast<KORFrFCompositeCurve**>(nullptr), 0, nullptr, 0, nullptr), _counts(ioCounts)
  {
  }
  ~FrFChainGuides() override { ++_counts.guides; }

private:
  FrFChainCounts& _counts;
};

class FrFChainCoupling : public KORFrFCouplingMk2
{
public:
  explicit FrFChainCoupling(FrFChainCounts& ioCounts) : _counts(ioCounts) {}
  ~FrFChainCoupling() override { ++_counts.couplings; }
  void GetType(KORCouplingType& oType) const override { oType = KORParametricCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return nullptr; }
  long GetNumberOfCurve() const override { return 0; }

private:
  FrFChainCounts& _counts;
};

class FrFChainConstraint : public KORFrFShapeConstraintMk2
{
public:
  explicit FrFChainConstraint(FrFChainCounts& ioCounts) : _counts(ioCounts) {}
  ~FrFChainConstraint() override { ++_counts.constraints; }

private:
  FrFChainCounts& _counts;
};
} // namespace

TEST(KORFrFSectionChain, EverySectionReachesTheWholeChainAndRemoveFreesItFromAnyOne)
{
  for (int chainLength : {1, 2, 3, 5})
  {
    for (int removedAt = 0; removedAt < chainLength; ++removedAt)
    {
      FrFChainCounts counts;
      std::vector<KORFrFSection*> chain;
      for (int i = 0; i < chainLength; ++i)
        chain.push_back(new FrFChainSection(counts, chain.empty() ? nullptr : chain.back()));
      for (int i = 0; i < chainLength; ++i)
      {
        const KORFrFSection* section = chain[i];
        EXPECT_EQ(section->GetFirstSection(), chain.front()) << chainLength << " " << i;
        EXPECT_EQ(section->GetLastSection(), chain.back()) << chainLength << " " << i;
        EXPECT_EQ(section->GetNumberOfSections(), chainLength) << chainLength << " " << i;
        EXPECT_EQ(section->GetPreviousSection(), i > 0 ? chain[i - 1] : nullptr);
        EXPECT_EQ(section->GetNextSection(), i + 1 < chainLength ? chain[i + 1] : nullptr);
      }
      KORFrFSection* given = chain[removedAt];
      Remove(given);
      EXPECT_EQ(given, nullptr);
      EXPECT_EQ(counts.sections, chainLength) << chainLength << " removed at " << removedAt;
    }
  }
}

TEST(KORFrFSectionChain, ShapeConstraintsCountFromZero)
{
  FrFChainCounts counts;
  FrFChainConstraint first(counts), second(counts);
  KORFrFShapeConstraint* constraints[2] = {&first, &second};
  FrFChainSection section(counts, nullptr, nullptr, nullptr, constraints, 2);
  struct Case
  {
    long index;
    const KORFrFShapeConstraint* expected;
  };
  const Case cases[] = {{-1, nullptr}, {0, &first}, {1, &second}, {2, nullptr}, {1000, nullptr}};
  for (const Case& c : cases)
    EXPECT_EQ(section.GetShapeConstraints(c.index), c.expected) << c.index;
  EXPECT_EQ(section.GetShapeConstraints(), constraints);
  EXPECT_EQ(section.GetNumberOfShapeConstraints(), 2);
}

TEST(KORFrFSectionChain, ReplacedObjectsAreFreedOnlyWhenOwnedAndNeverWhenGivenBack)
{
  FrFChainCounts counts;
  auto* ownedGuides = new FrFChainGuides(counts);
  auto* ownedCoupling = new FrFChainCoupling(counts);
  auto* keptConstraint = new FrFChainConstraint(counts);
  auto* droppedConstraint = new FrFChainConstraint(counts);
  KORFrFShapeConstraint* oldConstraints[2] = {keptConstraint, droppedConstraint};
  KORFrFSection* section = new FrFChainSection(counts, nullptr, ownedCoupling, ownedGuides, oldConstraints, 2, 1);

  // The coupling handed back to its owner stays alive and stays owned.
  section->SetCoupling(ownedCoupling);
  EXPECT_EQ(counts.couplings, 0);
  EXPECT_EQ(section->GetCoupling(), ownedCoupling);

  // Another set of guides frees the owned one; the new one is only borrowed.
  FrFChainGuides borrowedGuides(counts);
  section->SetSetOfGuides(&borrowedGuides);
  EXPECT_EQ(counts.guides, 1);
  EXPECT_EQ(section->GetSetOfGuides(), &borrowedGuides);

  // New constraints: the old one not given again is freed, the one given again lives on (owned).
  auto* added = new FrFChainConstraint(counts);
  KORFrFShapeConstraint* newConstraints[2] = {keptConstraint, added};
  section->SetShapeConstraints(2, newConstraints);
  EXPECT_EQ(counts.constraints, 1);
  EXPECT_EQ(section->GetShapeConstraints(0), keptConstraint);

  Remove(section);
  EXPECT_EQ(counts.sections, 1);
  EXPECT_EQ(counts.couplings, 1);
  EXPECT_EQ(counts.guides, 1);
  EXPECT_EQ(counts.constraints, 3);
}

TEST(KORFrFSectionChain, TheBaseSectionHasNoTransformationAndTheUnitDomain)
{
  FrFChainCounts counts;
  FrFChainSection section(counts, nullptr);
  const double coefficients[12] = {2, 0, 0, 0, 3, 0, 0, 0, 4, 1, 2, 3};
  for (double t : {-1.0, 0.0, 0.5, 1.0, 7.0})
  {
    KORMathTransformation untouched(coefficients);
    EXPECT_EQ(section.GetTransformation(t, untouched), 0);
    EXPECT_EQ(untouched, KORMathTransformation(coefficients));
    EXPECT_EQ(section.GetTransformation(t), nullptr);
  }
  ASSERT_NE(section.GetSectionDomain(), nullptr);
  EXPECT_EQ(section.GetSectionDomain()->GetLow(), 0.0);
  EXPECT_EQ(section.GetSectionDomain()->GetHigh(), 1.0);
  EXPECT_EQ(section.IsEvalFirstDerivAvailable(), 0);
  EXPECT_EQ(section.IsEvalSecondDerivAvailable(), 0);
}

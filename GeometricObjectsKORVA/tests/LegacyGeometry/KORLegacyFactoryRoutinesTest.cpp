#include "KORLegacyFactoryRoutines.h"

#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
using FactoryTolerances = std::array<double, 5>;

// The stored set of the current model in the order settol takes it.
FactoryTolerances StoredFactoryTolerances()
{
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const double* block = areas.toler.data() + areas.decale[4];
  return {block[0], block[1], block[2], block[5], block[6]};
}

int SettolFactorySet(FactoryTolerances iSet, int& oCode)
{
  return settol(&iSet[0], &iSet[1], &iSet[2], &iSet[3], &iSet[4], &oCode);
}

int32_t* FactoryGesWords()
{
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  return areas.ges.data() + areas.decale[1];
}
} // namespace

// Each bound of the tolerance set, met exactly and crossed: an accepted set is stored whole (with
// the resolution squared); a refused one leaves the stored set, and the error area says why.
TEST(KORLegacySettolTest, BoundsAcceptAndRefuse)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    FactoryTolerances set;
    bool accepted;
  };
  // Bounds computed as settol computes them, so that "met exactly" is exact.
  const double r = 1e-6, t1 = 1e-3, below = 1.0 - 1e-9, above = 1.0 + 1e-9;
  const Case cases[] = {
    {{t1, r, 1e5 * t1, 10.0 * r, 10.0 * t1}, true},
    {{10.0 * r, r, 1e10 * (10.0 * r), 100.0 * r, 10.0 * (10.0 * r)}, true},
    {{10.0 * r * below, r, 1e5 * t1, 50.0 * r, 10.0 * t1}, false},
    {{t1, r, 1e5 * t1 * below, 50.0 * r, 10.0 * t1}, false},
    {{t1, r, 1e10 * t1 * above, 50.0 * r, 10.0 * t1}, false},
    {{t1, r, 1e6, 10.0 * r * below, 10.0 * t1}, false},
    {{t1, r, 1e6, 100.0 * r * above, 10.0 * t1}, false},
    {{t1, r, 1e6, 50.0 * r, 10.0 * t1 * below}, false},
    {{t1, 0.0, 1e6, 0.0, 10.0 * t1}, false},
    {{-t1, -r, -1e6, -50.0 * r, -10.0 * t1}, false},
    {{t1, nan, 1e6, 50.0 * r, 10.0 * t1}, false},
    {{t1, r, nan, 50.0 * r, 10.0 * t1}, false},
  };
  for (const Case& c : cases)
  {
    KOROlvModelBuilder builder;
    const FactoryTolerances before = StoredFactoryTolerances();
    int code = -1;
    const int answer = SettolFactorySet(c.set, code);
    const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
    EXPECT_EQ(std::memcmp(areas.gmacer, "SETTOL  ", 8), 0);
    if (c.accepted)
    {
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(code, 0);
      EXPECT_EQ(StoredFactoryTolerances(), c.set);
      EXPECT_EQ(areas.toler[areas.decale[4] + 3], c.set[1] * c.set[1]);
      EXPECT_EQ(areas.gmacer[17], 0);
      continue;
    }
    EXPECT_EQ(answer, 1) << c.set[0] << " " << c.set[2];
    EXPECT_EQ(code, 482);
    EXPECT_EQ(StoredFactoryTolerances(), before);
    EXPECT_EQ(areas.gmacer[17], 5);
    double values[5];
    std::memcpy(values, areas.gmacer + 18, sizeof values);
    const double expected[5] = {c.set[1], c.set[0], c.set[2], c.set[3], c.set[4]};
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(values[i] == expected[i] || (std::isnan(values[i]) && std::isnan(expected[i]))) << i;
  }
}

// The stored set again changes nothing: no propagation, the error area cleared of its count.
TEST(KORLegacySettolTest, SameSetDoesNothing)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  model.GetDataAreas().gmacer[17] = 9;
  const std::vector<double> toler = model.GetDataAreas().toler;
  model.SetLogging(true);
  int code = -1;
  EXPECT_EQ(SettolFactorySet(StoredFactoryTolerances(), code), 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(model.CountCalls("coptol"), 0);
  EXPECT_EQ(model.GetDataAreas().toler, toler);
  EXPECT_EQ(model.GetDataAreas().gmacer[17], 0);
}

// The current container: a holder of subtype 0 records its workspace, another subtype its own
// number; no element keeps the former words aside and restores words 144 and 146 only.
TEST(KORLegacyZapgesTest, CurrentContainerWords)
{
  KOROlvModelBuilder builder;
  const int geo = builder.Container("KORGEO3D", 0);
  const int solid = builder.Container("KORSOLCR", 46);
  int32_t* ges = FactoryGesWords();

  int element = geo;
  EXPECT_EQ(zapges(&element), 0);
  EXPECT_EQ(ges[167], geo);
  EXPECT_EQ(ges[156], geo);

  element = solid;
  zapges(&element);
  EXPECT_EQ(ges[167], solid);
  EXPECT_EQ(ges[156], solid);

  for (int k = 0; k < 12; ++k)
    ges[144 + k] = 100 + k, ges[156 + k] = -1;
  element = 0;
  zapges(&element);
  for (int k = 0; k < 12; ++k)
  {
    EXPECT_EQ(ges[156 + k], 100 + k) << k;
    EXPECT_EQ(ges[144 + k], k == 0 || k == 2 ? 100 + k : 0) << k;
  }

  // An element that is no more leaves the words as they are.
  const std::vector<int32_t> before(ges + 144, ges + 168);
  element = solid;
  KOROlvModel::Instance().EraseElement(solid);
  zapges(&element);
  EXPECT_EQ(std::vector<int32_t>(ges + 144, ges + 168), before);
}

// The placement rows of a tilted plane off the origin.
TEST(KORLegacyConicPlacementTest, PlacementRows)
{
  const KORMathPoint origin(3.0, -2.0, 7.5);
  const KORMathDirection first(2.0 / 7, 3.0 / 7, 6.0 / 7), second(3.0 / 7, -6.0 / 7, 2.0 / 7);
  double o[3], placement[9];
  GetConicPlacement(KORMathPlane(origin, first, second), o, placement);
  const double expected[9] = {3.0, 2.0 / 7, 3.0 / 7, -2.0, 3.0 / 7, -6.0 / 7, 7.5, 6.0 / 7, 2.0 / 7};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(placement[i], expected[i], 1e-15) << i;
  EXPECT_EQ(o[0], 3.0);
  EXPECT_EQ(o[1], -2.0);
  EXPECT_EQ(o[2], 7.5);
}

#include "KORMathAttrDecomposition.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(KORMathAttrList, LaterAttributesReplaceEarlierOnesInPlace)
{
  KORMathAttrString singularity(AttrSingularity);
  KORMathAttrDoubleValue limit(AttrLimitValue, 2.0);
  KORMathAttrDoubleValue tighter(AttrFunctionXLimitValue, 0.5);
  const KORMathAttrRepartition coarse(30.0, 0.1, 1.0);
  const KORMathAttrRepartition fine(0.001, 1e-6, 0.1, 0.01, 1);
  KORMathAttrList list(singularity);
  list.AddAttribute(limit);
  list.AddAttribute(coarse);
  list.AddAttribute(tighter); // the same name: takes the place of the first limit
  list.AddAttribute(fine);    // a second repartition replaces the first
  list.AddAttribute(nullptr);
  ASSERT_EQ(list.GetNumberOfAttributes(), 3);
  EXPECT_EQ(list.GetAttribute(1L), &tighter);
  EXPECT_EQ(list.GetAttribute(2L), &fine);
  double value = 0.0;
  EXPECT_TRUE(list.GetDoubleValue(AttrLimitValue, value));
  EXPECT_EQ(value, 0.5);
  // The list refers to the caller's attribute: a change is seen by the next lookup.
  tighter.SetValue(0.25);
  EXPECT_TRUE(list.GetDoubleValue("LimitValue", value));
  EXPECT_EQ(value, 0.25);
  const auto* repartition = static_cast<const KORMathAttrRepartition*>(list.GetAttribute("KORMathAttrRepartition"));
  EXPECT_EQ(repartition->GetNumberOfValues(), 5);
  EXPECT_EQ(repartition->GetLengthTolerance(), 0.01);
  EXPECT_EQ(repartition->IsMinStepEnforced(), 1);
  list.RemoveAttribute(AttrSingularity);
  EXPECT_FALSE(list.IsActive(AttrSingularity));
  EXPECT_EQ(list.GetNumberOfAttributes(), 2);
}

TEST(KORMathAttrList, LookupsSeeActiveAttributesAndConvertNumbers)
{
  KORMathAttrString off(AttrInteriorExtremum, 0);
  KORMathAttrIntegerValue samples(AttrSamplingPointsX, 12);
  KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, 1e-6);
  KORMathAttrDoubleValue count(AttrFunctionXSamplingPoints, 249.6);
  int target = 0;
  KORMathAttrPointerValue stops(AttrStopParam, &target);
  KORMathAttrList list(&off);
  for (const KORMathAttribute* a : std::initializer_list<const KORMathAttribute*>{&samples, &tolerance, &count, &stops})
    list.AddAttribute(a);
  EXPECT_FALSE(list.IsActive(AttrInteriorExtremum));
  EXPECT_EQ(list.GetAttribute(AttrInteriorExtremum), nullptr);
  EXPECT_FALSE(list.IsActive("NoSuchOption"));
  long integer = -1;
  double real = -1.0;
  EXPECT_TRUE(list.GetIntegerValue(AttrSamplingPointsX, integer));
  EXPECT_EQ(integer, 12);
  EXPECT_TRUE(list.GetDoubleValue(AttrSamplingPointsX, real));
  EXPECT_EQ(real, 12.0);
  EXPECT_TRUE(list.GetIntegerValue(AttrFunctionXSamplingPoints, integer));
  EXPECT_EQ(integer, 250);
  EXPECT_FALSE(list.GetIntegerValue(AttrSamplingPointsY, integer));
  EXPECT_EQ(integer, 250);
  EXPECT_EQ(list.GetPointerValue(AttrStopParam), &target);
  EXPECT_EQ(list.GetPointerValue(AttrSamplingPointsX), nullptr);
  samples.SetFlag(0);
  EXPECT_FALSE(list.GetIntegerValue(AttrSamplingPointsX, integer));
}

TEST(KORMathAttrList, NamesAndStructuredAttributes)
{
  // The two spellings callers use for the same options.
  EXPECT_STREQ(AttrFunctionXLimitValue, "LimitValue");
  EXPECT_STREQ(AttrFunctionXInteriorExtremum, "InteriorExtremum");
  EXPECT_STREQ(AttrFunctionXAbsoluteExtremum, "AbsoluteExtremum");
  EXPECT_STREQ(KORMathSingularity.GetName(), "KORMathSingularity");
  EXPECT_TRUE(KORMathConstraintOption.IsActive());
  const long sizes[] = {2, 2, 1};
  const KORMathAttrDecomposition decomposition(3, sizes);
  EXPECT_EQ(decomposition.GetNumberOfGroups(), 3);
  EXPECT_EQ(decomposition.GetGroupSize(2), 1);
  const double mins[] = {0.0, 1.0, 2.0, 3.0, 4.0}, maxs[] = {1.0, 2.0, 3.0, 4.0, 5.0};
  const KORMathAttrMultipleDomain domain(3, sizes, 2, KORMathIntervalND(5, mins, maxs));
  EXPECT_EQ(domain.GetCount(), 2);
  EXPECT_EQ(domain.GetExtendedDomain().GetMax(4), 5.0);
  const KORMathAttrMultipleDomain replacement(1, sizes, 1, 1, KORMathIntervalND(5, mins, maxs));
  KORMathAttrList list(KORMathSingularity);
  list.AddAttribute(domain);
  list.AddAttribute(replacement);
  EXPECT_EQ(list.GetNumberOfAttributes(), 2);
  EXPECT_EQ(list.GetAttribute("KORMathAttrMultipleDomain"), &replacement);
  EXPECT_EQ(replacement.GetValue(), 1);
}

#include "KORClassMacros.h"
#include "KORConstantLaw.h"
#include "KORITOVObject.h"
#include "TIE_KORConstantLaw.h"
#include "Support/TestModelerObject.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

// A test-only constant law: the law operations evaluate value times scaling.
class TestConstantLaw : public TestModelerObject
{
  KORDeclareClass
public:
  static int alive;
  TestConstantLaw() : TestModelerObject(77) { ++alive; }
  ~TestConstantLaw() override { --alive; }

  void GetDefinitionInterval(double& oStart, double& oEnd) const
  {
    oStart = start;
    oEnd = end;
  }
  void ScaleDefinitionInterval(double iStart, double iEnd)
  {
    start = iStart;
    end = iEnd;
  }
  void GetExtremums(double& oMin, double& oMax) const { oMin = oMax = Eval(0.0); }
  long GetNumberOfConstraintParameters() const { return 2; }
  double GetOneConstraintParameter(long iIndex) const { return iIndex == 0 ? start : end; }
  double* GetConstraintParameters(long& oCount) const
  {
    oCount = 0;
    return nullptr;
  }
  long LocateArc(double) const { return 1; }
  long LocateConstraint(double iParameter) const { return iParameter - start <= end - iParameter ? 0 : 1; }
  void Eval(long, const double* iParameters, long iCount, long iOrderMask, double* oValues, double* oFirst,
            double* oSecond, double* oThird) const
  {
    Eval(iParameters, iCount, iOrderMask, oValues, oFirst, oSecond, oThird);
  }
  double Eval(long, double iParameter) const { return Eval(iParameter); }
  void Eval(const double*, long iCount, long iOrderMask, double* oValues, double* oFirst, double* oSecond,
            double* oThird) const
  {
    for (long i = 0; i < iCount; ++i)
    {
      if (iOrderMask & 1)
        oValues[i] = Eval(0.0);
      for (double* derivatives : {oFirst, oSecond, oThird})
      {
        if (derivatives)
          derivatives[i] = 0.0;
      }
    }
  }
  double Eval(double) const { return value * scaling; }
  double EvalFirstDeriv(long, double) const { return 0.0; }
  double EvalFirstDeriv(double) const { return 0.0; }
  double EvalSecondDeriv(long, double) const { return 0.0; }
  double EvalSecondDeriv(double) const { return 0.0; }
  double EvalThirdDeriv(long, double) const { return 0.0; }
  double EvalThirdDeriv(double) const { return 0.0; }
  void OpenEquation() {}
  void CloseEquation() {}
  void GetEquation(long, const KORMathFunctionX*& oFunction) const { oFunction = nullptr; }
  void GetGlobalEquation(const KORMathFunctionX*& oFunction) const { oFunction = nullptr; }
  unsigned char IsPeriodic() const { return 0; }
  void SetPeriodic(long) {}
  long GetGlobalContinuity() const { return 10; }
  long GetConstraintContinuity(long) const { return 10; }
  KORLaw* Duplicate(KORGeoFactory*) const { return nullptr; }
  void ApplyScaling(double iScaling) { scaling *= iScaling; }
  double GetScalingValue() const { return scaling; }

  double GetValue() const { return value; }
  void SetValue(double iValue) { value = iValue; }

  double start = 0.0;
  double end = 1.0;
  double value = 0.0;
  double scaling = 1.0;
};
int TestConstantLaw::alive = 0;

KORImplementClass(TestConstantLaw, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORConstantLaw, TestConstantLaw)

namespace
{
// Slot of a virtual operation in its class's operations table: under the Itanium C++ ABI (x86-64) a
// pointer to a virtual member function holds one plus the byte offset of its slot.
template <class Member>
std::ptrdiff_t TableSlot(Member iMember)
{
  static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
  std::ptrdiff_t words[2];
  std::memcpy(words, &iMember, sizeof words);
  return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

template <class Signature>
std::ptrdiff_t LawSlot(Signature KORLaw::*iMember)
{
  return TableSlot(iMember);
}

template <class Signature>
std::ptrdiff_t ObjectSlot(Signature KORITOVObject::*iMember)
{
  return TableSlot(iMember);
}
} // namespace

TEST(LawInterfaces, CallsThroughTheLawReachTheImplementation)
{
  auto* law = new TestConstantLaw;
  {
    KORConstantLaw_var constant(law);
    ASSERT_TRUE(constant);
    constant->SetValue(2.5);
    EXPECT_EQ(law->value, 2.5);
    constant->ApplyScaling(2.0);
    EXPECT_EQ(constant->Eval(0.3), 5.0);
    EXPECT_EQ(constant->GetValue(), 2.5);

    constant->ScaleDefinitionInterval(-1.0, 3.0);
    double start = 0.0;
    double end = 0.0;
    constant->GetDefinitionInterval(start, end);
    EXPECT_EQ(start, -1.0);
    EXPECT_EQ(end, 3.0);

    // The object operations at the head of the table reach the implementation as well.
    EXPECT_EQ(constant->GetPersistentTag(), 77u);
    constant->SetExplicit();
    EXPECT_EQ(law->GetMode(), KORTOVExplicit);

    // The adapter of the constant law answers the law interface itself.
    KORLaw_var asLaw(constant);
    ASSERT_TRUE(asLaw);
    EXPECT_EQ(static_cast<KORLaw*>(asLaw), static_cast<KORLaw*>(constant));
    EXPECT_EQ(asLaw->GetImpl(0), law);
    EXPECT_STREQ(asLaw->IsA(), "TIEKORConstantLawTestConstantLaw");
  }
  EXPECT_EQ(law->GetOwnCount(), 1u);
  law->Release();
  EXPECT_EQ(TestConstantLaw::alive, 0);
}

TEST(LawInterfaces, CountingGoesWithTheImplementation)
{
  auto* law = new TestConstantLaw;
  void* queried = nullptr;
  ASSERT_EQ(law->QueryInterface(IID_KORLaw, &queried), S_OK);
  auto* itf = static_cast<KORLaw*>(queried);
  EXPECT_EQ(itf->GetOwnCount(), 1u);
  EXPECT_EQ(law->GetOwnCount(), 2u);
  EXPECT_EQ(itf->AddRef(), 2u);
  EXPECT_EQ(law->GetOwnCount(), 3u);
  EXPECT_EQ(itf->Release(), 1u);
  EXPECT_EQ(law->GetOwnCount(), 2u);
  EXPECT_EQ(itf->IsNull(), 0);
  EXPECT_EQ(itf->GetImpl(1), law);
  EXPECT_EQ(itf->Release(), 0u);
  EXPECT_EQ(law->GetOwnCount(), 1u);
  law->Release();
  EXPECT_EQ(TestConstantLaw::alive, 0);
}

TEST(LawInterfaces, ObjectOperationsHeadTheTableAsInEveryModelerObject)
{
  using PutBuffer = int(int, void*, int, int);
  using PutAttr = long(KORTOVAttribute*);
  using GetBuffer = const void*(int, int&) const;
  using GetAttr = KORTOVAttribute*(const KORTOVAttrId*) const;

  const std::ptrdiff_t pairs[][2] = {
    {LawSlot(&KORLaw::Completed), ObjectSlot(&KORITOVObject::Completed)},
    {LawSlot(&KORLaw::IsModifiable), ObjectSlot(&KORITOVObject::IsModifiable)},
    {LawSlot(&KORLaw::GetUseCount), ObjectSlot(&KORITOVObject::GetUseCount)},
    {LawSlot(&KORLaw::GetPersistentTag), ObjectSlot(&KORITOVObject::GetPersistentTag)},
    {LawSlot(&KORLaw::GetContainer), ObjectSlot(&KORITOVObject::GetContainer)},
    {LawSlot(&KORLaw::SetMode), ObjectSlot(&KORITOVObject::SetMode)},
    {LawSlot(&KORLaw::IsExplicit), ObjectSlot(&KORITOVObject::IsExplicit)},
    {LawSlot(&KORLaw::IsATypeOf), ObjectSlot(&KORITOVObject::IsATypeOf)},
    {LawSlot(&KORLaw::GetLinks), ObjectSlot(&KORITOVObject::GetLinks)},
    {LawSlot(&KORLaw::Check), ObjectSlot(&KORITOVObject::Check)},
    {LawSlot<PutBuffer>(&KORLaw::PutAttribute), ObjectSlot<PutBuffer>(&KORITOVObject::PutAttribute)},
    {LawSlot<PutAttr>(&KORLaw::PutAttribute), ObjectSlot<PutAttr>(&KORITOVObject::PutAttribute)},
    {LawSlot<GetBuffer>(&KORLaw::GetAttribute), ObjectSlot<GetBuffer>(&KORITOVObject::GetAttribute)},
    {LawSlot<GetAttr>(&KORLaw::GetAttribute), ObjectSlot<GetAttr>(&KORITOVObject::GetAttribute)},
    {LawSlot(&KORLaw::ReleaseAttribute), ObjectSlot(&KORITOVObject::ReleaseAttribute)},
    {LawSlot(&KORLaw::GetListAttribute), ObjectSlot(&KORITOVObject::GetListAttribute)},
    {LawSlot(&KORLaw::GetNextAttribute), ObjectSlot(&KORITOVObject::GetNextAttribute)},
    {LawSlot(&KORLaw::Clone), ObjectSlot(&KORITOVObject::Clone)},
    {LawSlot(&KORLaw::GetAllLinks), ObjectSlot(&KORITOVObject::GetAllLinks)},
    {LawSlot(&KORLaw::SetExplicit), ObjectSlot(&KORITOVObject::SetExplicit)},
    {LawSlot(&KORLaw::DeleteAttribute), ObjectSlot(&KORITOVObject::DeleteAttribute)},
    {LawSlot(&KORLaw::DeleteAllAttribute), ObjectSlot(&KORITOVObject::DeleteAllAttribute)},
  };
  for (std::size_t i = 0; i < std::size(pairs); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(pairs[i][0], pairs[i][1]);
    if (i > 0)
    {
      EXPECT_EQ(pairs[i][0], pairs[i - 1][0] + 1);
    }
  }
  EXPECT_EQ(LawSlot(&KORLaw::GetDefinitionInterval), LawSlot(&KORLaw::DeleteAllAttribute) + 1);
  // The four counting operations stay where the host object has them.
  EXPECT_EQ(LawSlot(&KORLaw::AddRef), TableSlot(&KORBaseUnknown::AddRef));
  EXPECT_EQ(LawSlot(&KORLaw::IsNull), TableSlot(&KORBaseUnknown::IsNull));
}

#include "Support/KORLawTestSupport.h"

#include "KORCloneManager.h"
#include "KORCompositeLaw.h"
#include "KORConstantLaw.h"
#include "KORLinearLaw.h"
#include "KORMathPolynomX.h"
#include "KORSTypeLaw.h"
#include "KORSplineLaw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace
{
class KORLawStreamTest : public KORLawTest
{
protected:
  static void PutLong(KORTOVBytes& ioBytes, std::size_t iAt, int32_t iValue) { std::memcpy(&ioBytes[iAt], &iValue, 4); }
  static void PutDouble(KORTOVBytes& ioBytes, std::size_t iAt, double iValue)
  {
    std::memcpy(&ioBytes[iAt], &iValue, 8);
  }
  static double DoubleAt(const KORTOVBytes& iBytes, std::size_t iAt)
  {
    double value = 0.0;
    std::memcpy(&value, &iBytes[iAt], 8);
    return value;
  }

  // A spline law with an imposed slope, its periodic extrapolation, a scaled S-type law, a periodic linear
  // law and a constant law.
  std::vector<KORLaw*> OneLawOfEachKind()
  {
    const double t[3] = {0.0, 1.0, 2.0};
    const double y[3] = {0.0, 1.0, 3.0};
    KORSplineLaw* spline = Factory()->CreateSplineLaw(3, t, y);
    spline->SetSlope(1, 0.5);
    KORCompositeLaw* composite = Factory()->CreateC2ExtrapolationCompositeLaw(spline, -5.0, 10.0, 1);
    composite->SetPeriodic(1);
    KORSTypeLaw* sType = Factory()->CreateSTypeLaw(1.0, 2.0, 2, 3.0, -1.0, 1);
    sType->ApplyScaling(2.0);
    KORLinearLaw* linear = Factory()->CreateLinearLaw(0.0, 1.0, 2.0, -1.0);
    linear->SetPeriodic(1);
    return {spline, composite, sType, linear, Factory()->CreateConstantLaw(0.0, 1.0, 2.0)};
  }

  // Same dump, same type and the same values and derivatives over and beyond the definition interval.
  static void ExpectSameLaw(const KORLaw* iRead, const KORLaw* iOriginal)
  {
    ASSERT_NE(iRead, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(iRead)->GetType(), KORTOVObject::GetImpl(iOriginal)->GetType());
    EXPECT_EQ(KORLawDump(iRead), KORLawDump(iOriginal));
    double start = 0.0;
    double end = 0.0;
    iOriginal->GetDefinitionInterval(start, end);
    for (double ratio : {-0.5, 0.0, 0.3, 0.5, 0.77, 1.0, 1.5})
    {
      const double t = start + ratio * (end - start);
      const KORLawSample expected = KORLawAt(iOriginal, t);
      const KORLawSample actual = KORLawAt(iRead, t);
      EXPECT_EQ(actual.value, expected.value) << t;
      EXPECT_EQ(actual.d1, expected.d1) << t;
      EXPECT_EQ(actual.d2, expected.d2) << t;
    }
  }
};
} // namespace

TEST_F(KORLawStreamTest, EveryLawReadsBackAsItWasWritten)
{
  KORGeoFactory* factory = Factory();
  KORConstantLaw* constant = factory->CreateConstantLaw(-1.0, 2.0, 4.5);
  constant->ApplyScaling(-2.0);
  KORLinearLaw* linear = factory->CreateLinearLaw(0.0, 1.0, 2.0, 5.0);
  linear->SetPeriodic(1);
  linear->ApplyScaling(0.25);
  KORSTypeLaw* sType = factory->CreateSTypeLaw(1.0, 2.0, 2, 3.0, -1.0, 1);
  sType->ApplyScaling(3.0);
  const double t[4] = {0.0, 1.0, 2.5, 4.0};
  const double y[4] = {0.0, 2.0, 1.0, 3.0};
  KORSplineLaw* spline = factory->CreateSplineLaw(4, t, y);
  spline->SetSlope(1, 3.5);
  spline->SetSecondDerivative(2, -4.0);
  spline->ApplyScaling(1.5);
  KORCompositeLaw* composite = factory->CreateC2ExtrapolationCompositeLaw(spline, -20.0, 20.0, 0);
  composite->ApplyScaling(0.5);
  const double bezier[3] = {1.0, -2.0, 0.5};
  const KORMathPolynomX quadratic(2, bezier);
  const KORMathFunctionX* pieces[1] = {&quadratic};
  KORCompositeLaw* single = factory->CreateCompositeLaw(1, t, pieces);
  single->ScaleDefinitionInterval(-1.0, 3.0);

  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  KORRootContainerTOV* copy = OtherRoot();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  for (const KORLaw* original : std::vector<const KORLaw*>{constant, linear, sType, spline, composite, single})
    ExpectSameLaw(LawOf(copy, original->GetPersistentTag()), original);
  double slope = 0.0;
  EXPECT_EQ(static_cast<KORSplineLaw*>(LawOf(copy, spline->GetPersistentTag()))->HasSlopeDefined(1, slope), 1);
  EXPECT_EQ(slope, 3.5);
  // Written again, the copy gives the same bytes.
  EXPECT_EQ(KORTOVWriteRoot(copy), bytes);
}

TEST_F(KORLawStreamTest, AConstantLawRecordIsWrittenFieldByField)
{
  KORRootContainerTOV* source = OtherRoot();
  KORConstantLaw* law = source->GetFactory()->CreateConstantLaw(-1.0, 2.0, 4.5);
  law->ApplyScaling(0.5);
  const KORTOVBytes bytes = KORTOVWriteRoot(source);
  const std::size_t record = OnlyRecordOf(bytes, 44);
  const KORTOVBytes expected = {0, 0, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(KORTOVBytes(bytes.begin() + static_cast<long>(record), bytes.begin() + static_cast<long>(record) + 8),
            expected);
  EXPECT_EQ(DoubleAt(bytes, record + 8), -1.0);
  EXPECT_EQ(DoubleAt(bytes, record + 16), 2.0);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 24), 0u);
  EXPECT_EQ(DoubleAt(bytes, record + 28), 4.5);
  EXPECT_EQ(DoubleAt(bytes, record + 36), 0.5);
}

TEST_F(KORLawStreamTest, RecordsOfOlderVersionsReadWithTheOldDefaults)
{
  // Without the scaling: 1.
  KORRootContainerTOV* source = OtherRoot();
  KORLinearLaw* linear = source->GetFactory()->CreateLinearLaw(0.0, 1.0, 2.0, 5.0);
  linear->ApplyScaling(3.0);
  KORRootContainerTOV* read = OtherRoot();
  ASSERT_EQ(KORTOVReadError(read, KORTOVWithoutRecordTail(KORTOVWriteRoot(source), 8)), 0u);
  const KORLaw* old = LawOf(read, linear->GetPersistentTag());
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->GetScalingValue(), 1.0);
  EXPECT_EQ(old->Eval(1.0), 3.0);

  // A spline law without second derivatives imposes none; without the scaling either, it is 1.
  KORRootContainerTOV* splineSource = OtherRoot();
  const double t[3] = {0.0, 1.0, 2.0};
  const double y[3] = {0.0, 1.0, 0.0};
  KORSplineLaw* spline = splineSource->GetFactory()->CreateSplineLaw(3, t, y);
  const double free = spline->EvalSecondDeriv(1.0);
  spline->SetSecondDerivative(1, 5.0);
  spline->ApplyScaling(2.0);
  const KORTOVBytes bytes = KORTOVWriteRoot(splineSource);
  OnlyRecordOf(bytes, 144);
  for (uint32_t cut : {36u, 44u})
  {
    KORRootContainerTOV* copy = OtherRoot();
    ASSERT_EQ(KORTOVReadError(copy, KORTOVWithoutRecordTail(bytes, cut)), 0u) << cut;
    const KORSplineLaw* oldSpline = static_cast<KORSplineLaw*>(LawOf(copy, spline->GetPersistentTag()));
    ASSERT_NE(oldSpline, nullptr);
    double second = 0.0;
    EXPECT_EQ(oldSpline->HasSecondDerivativeDefined(1, second), 0);
    const double scaling = cut == 36u ? 2.0 : 1.0;
    EXPECT_EQ(oldSpline->GetScalingValue(), scaling);
    EXPECT_NEAR(oldSpline->EvalSecondDeriv(1.0), scaling * free, 1e-12);
  }
}

TEST_F(KORLawStreamTest, AClosedSplineLawSavedAfterARefusedChangeReadsBackTheSame)
{
  KORRootContainerTOV* source = OtherRoot();
  const double t[3] = {0.0, 1.0, 2.0};
  const double y[3] = {0.0, 1.0, 0.5};
  KORSplineLaw* spline = source->GetFactory()->CreateSplineLaw(3, t, y);
  EXPECT_EQ(KORRaisedBy([&] { spline->SetClosureAttribute(1); }).id, 0x20009u);
  KORRootContainerTOV* copy = RoundTrip(source);
  ASSERT_NE(copy, nullptr);
  KORSplineLaw* read = static_cast<KORSplineLaw*>(LawOf(copy, spline->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->IsClosed(), 1);
  EXPECT_EQ(KORRaisedBy([&] { read->Eval(0.5); }).id, 0x20009u);
  read->SetValue(2, 0.0);
  EXPECT_NEAR(read->Eval(2.0), 0.0, 1e-15);
}

TEST_F(KORLawStreamTest, DamagedRecordsAreRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    std::function<void(KORGeoFactory*)> create;
    uint32_t length;
    std::function<void(KORTOVBytes&, std::size_t)> damage;
  };
  const auto constant = [](KORGeoFactory* iFactory) { iFactory->CreateConstantLaw(-1.0, 2.0, 4.5); };
  const auto sType = [](KORGeoFactory* iFactory) { iFactory->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, 1); };
  const auto spline = [](KORGeoFactory* iFactory) {
    const double t[3] = {0.0, 1.0, 2.0};
    const double y[3] = {0.0, 1.0, 0.0};
    iFactory->CreateSplineLaw(3, t, y);
  };
  const auto composite = [](KORGeoFactory* iFactory) {
    const double t[2] = {0.0, 1.0};
    const double c[2] = {1.0, 2.0};
    const KORMathPolynomX line(1, c);
    const KORMathFunctionX* pieces[1] = {&line};
    iFactory->CreateCompositeLaw(1, t, pieces);
  };
  const Case cases[] = {
    {"one constraint parameter", constant, 44, [](KORTOVBytes& b, std::size_t r) { PutLong(b, r + 4, 1); }},
    {"more parameters than the record", constant, 44,
     [](KORTOVBytes& b, std::size_t r) { PutLong(b, r + 4, 100000000); }},
    {"parameters out of order", constant, 44, [](KORTOVBytes& b, std::size_t r) { PutDouble(b, r + 16, -1.0); }},
    {"periodic flag 2", constant, 44, [](KORTOVBytes& b, std::size_t r) { PutLong(b, r + 24, 2); }},
    {"value not a number", constant, 44, [nan](KORTOVBytes& b, std::size_t r) { PutDouble(b, r + 28, nan); }},
    {"negative order", sType, 60, [](KORTOVBytes& b, std::size_t r) { PutLong(b, r + 44, -1); }},
    {"slope flag 2", spline, 144, [](KORTOVBytes& b, std::size_t r) { PutLong(b, r + 36 + 48, 2); }},
    {"borders unlike the pieces'", composite, 0, [](KORTOVBytes& b, std::size_t r) { PutDouble(b, r + 16, 3.0); }},
  };
  for (const Case& c : cases)
  {
    KORRootContainerTOV* source = OtherRoot();
    c.create(source->GetFactory());
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const KORTOVStreamLayout layout(bytes);
    ASSERT_EQ(layout.records.size(), 1u);
    if (c.length)
    {
      EXPECT_EQ(KORTOVReadU32(bytes, layout.records[0] + 12), c.length) << c.name;
    }
    c.damage(bytes, layout.records[0] + 21);
    KORRootContainerTOV* copy = OtherRoot();
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(copy, bytes); }).key, "GeoObIntInvalidParameterValue") << c.name;
  }
}

TEST_F(KORLawStreamTest, DuplicatesAreIndependentLawsOfTheTargetFactory)
{
  KORRootContainerTOV* target = OtherRoot();
  for (KORLaw* original : OneLawOfEachKind())
  {
    KORLaw* copy = original->Duplicate(target->GetFactory());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(copy)->GetContainerImpl(), target->GetImplicitContainer());
    ExpectSameLaw(copy, original);
    copy->ApplyScaling(10.0);
    EXPECT_NE(copy->Eval(0.9), original->Eval(0.9));
  }
  EXPECT_EQ(ObjectsOf(target).size(), 5u);
}

TEST_F(KORLawStreamTest, ClonesLandInTheTargetFactoryAndReadBack)
{
  KORRootContainerTOV* target = OtherRoot();
  const std::vector<KORLaw*> originals = OneLawOfEachKind();
  KORCloneManager manager(target->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
  std::vector<KORITOVObject*> faces;
  for (KORLaw* original : originals)
  {
    KORITOVObject* face = nullptr;
    ASSERT_EQ(original->QueryInterface(IID_KORITOVObject, reinterpret_cast<void**>(&face)), S_OK);
    EXPECT_EQ(face->GetPersistentTag(), original->GetPersistentTag());
    faces.push_back(face);
    manager.Add(face, nullptr);
  }
  manager.Run();
  std::vector<unsigned long> tags;
  for (std::size_t i = 0; i < originals.size(); ++i)
  {
    KORITOVObject* image = manager.ReadImage(faces[i]);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image, faces[i]);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetContainerImpl(), target->GetImplicitContainer());
    KORLaw* copy = nullptr;
    ASSERT_EQ(image->QueryInterface(IID_KORLaw, reinterpret_cast<void**>(&copy)), S_OK);
    ExpectSameLaw(copy, originals[i]);
    tags.push_back(copy->GetPersistentTag());
    copy->Release();
    faces[i]->Release();
  }
  KORRootContainerTOV* read = RoundTrip(target);
  ASSERT_NE(read, nullptr);
  for (std::size_t i = 0; i < originals.size(); ++i)
    ExpectSameLaw(LawOf(read, tags[i]), originals[i]);
}

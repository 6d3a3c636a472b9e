#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCircleTOV.h"
#include "KOREllipse.h"
#include "KOREllipseTOV.h"
#include "KORHelix.h"
#include "KORHelixTOV.h"
#include "KORLine.h"
#include "KORLineTOV.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace
{
const KORMathPlane kStreamPlane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 2.0, 0.0),
                                KORMathVector(0.0, 1.0, 1.0));

class KORCurveStreamTest : public KORCurveTest
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _read)
      CloseRoot(root);
    KORCurveTest::TearDown();
  }

  // One curve of each kind, with values that are easy to find in the stream.
  void FillWithCurves()
  {
    _line = Factory()->CreateLine(KORMathPoint(0.5, 0.25, 0.125), KORMathPoint(3.0, -1.0, 2.0));
    _circle = Factory()->CreateCircle(1.75, kStreamPlane, 0.5, 2.5);
    _ellipse = Factory()->CreateEllipse(3.25, 1.5, kStreamPlane, -0.5, 4.0);
    _helix = Factory()->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)), KORMathPoint(4, 0, 0),
                                    0.0, 9.0, 2.5, -1, 0.375);
  }

  KORRootContainerTOV* ReadBack(const KORTOVBytes& iBytes, unsigned int& oError)
  {
    _read.push_back(NewRoot());
    oError = KORTOVReadError(_read.back(), iBytes);
    return _read.back();
  }

  // The curve of a tag in a read root.
  static KORCurve* Found(KORRootContainerTOV* iRoot, const KORGeometry* iOriginal)
  {
    KORITOVObject* found =
      iRoot->GetImplicitContainer()->GetFactory()->FindObjectFromTag(iOriginal->GetPersistentTag());
    return dynamic_cast<KORCurve*>(found);
  }

  static std::string DumpOf(const KORCurve* iCurve)
  {
    KORTOVOutput out;
    out.CollectString();
    KORTOVObject::GetImpl(iCurve)->Dump(out);
    return out.GetString();
  }

  // Object records follow their 21-byte headers, which give their lengths.
  static constexpr unsigned long kHeader = 21;
  static KORTOVBytes RecordsOf(const KORTOVBytes& iBytes)
  {
    KORTOVBytes records;
    for (unsigned long header : KORTOVStreamLayout(iBytes).records)
      records.insert(records.end(), iBytes.begin() + header + kHeader,
                     iBytes.begin() + header + kHeader + KORTOVReadU32(iBytes, header + 12));
    return records;
  }
  // The record of the only object of a root, checked by its length.
  static std::size_t RecordOf(const KORTOVBytes& iBytes, std::size_t iLength)
  {
    const KORTOVStreamLayout layout(iBytes);
    EXPECT_EQ(layout.records.size(), 1u);
    EXPECT_EQ(KORTOVReadU32(iBytes, layout.records[0] + 12), iLength);
    return layout.records[0] + kHeader;
  }
  static void PatchDouble(KORTOVBytes& ioBytes, std::size_t iPosition, double iValue)
  {
    std::memcpy(&ioBytes[iPosition], &iValue, 8);
  }

  KORLine* _line = nullptr;
  KORCircle* _circle = nullptr;
  KOREllipse* _ellipse = nullptr;
  KORHelix* _helix = nullptr;
  std::vector<KORRootContainerTOV*> _read;
};
} // namespace

TEST_F(KORCurveStreamTest, ACurveOfEachKindReadsBackAsItWasWritten)
{
  FillWithCurves();
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  for (KORCurve* original : {static_cast<KORCurve*>(_line), static_cast<KORCurve*>(_circle),
                             static_cast<KORCurve*>(_ellipse), static_cast<KORCurve*>(_helix)})
  {
    KORCurve* read = Found(copy, original);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(read)->GetType(), KORTOVObject::GetImpl(original)->GetType());
    EXPECT_EQ(DumpOf(read), DumpOf(original));
    KORCrvLimits limits;
    original->GetLimits(limits);
    KORCrvLimits readLimits;
    read->GetLimits(readLimits);
    EXPECT_EQ(readLimits.GetLowParam(), limits.GetLowParam());
    EXPECT_EQ(readLimits.GetHighParam(), limits.GetHighParam());
    // The derived values are rebuilt: evaluations agree to the last bits.
    for (double ratio : {0.0, 0.3, 1.0})
    {
      const double w = limits.GetLowParam() + ratio * (limits.GetHighParam() - limits.GetLowParam());
      const KORCurveSample expected = KOREvalAt(original, w);
      const KORCurveSample actual = KOREvalAt(read, w);
      KORExpectNearPoint(actual.point, expected.point, 1e-13);
      KORExpectNearVector(actual.d3, expected.d3, 1e-13);
    }
  }
  // Written again, the copy gives the same object records.
  const KORTOVBytes records = RecordsOf(bytes);
  EXPECT_EQ(records.size(), 76u + 108u + 116u + 112u);
  EXPECT_EQ(RecordsOf(KORTOVWriteRoot(copy)), records);
}

TEST_F(KORCurveStreamTest, ALineRecordBeyondTheInfiniteIsClampedToTheMaximumLimits)
{
  KORLine* line = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(3, 4, 0));
  const double infinite = _working->GetInfinite();
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  PatchDouble(bytes, RecordOf(bytes, 76) + 68, 4.0 * infinite);
  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  KORCrvLimits limits;
  Found(copy, line)->GetLimits(limits);
  EXPECT_EQ(limits.GetLowParam(), -2.5);
  // Centred on the foot of the origin, at parameter -2.5.
  EXPECT_EQ(limits.GetHighParam(), infinite - 2.5);
}

TEST_F(KORCurveStreamTest, DegenerateOrNonFiniteRecordsAreRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Field
  {
    std::size_t offset;
    double value;
  };
  struct Case
  {
    const char* name;
    std::function<void(KORGeoFactory*)> create;
    std::size_t length;
    std::vector<Field> fields;
  };
  auto line = [](KORGeoFactory* f) { f->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(3, 4, 0)); };
  auto circle = [](KORGeoFactory* f) { f->CreateCircle(1.75, kStreamPlane, 0.5, 2.5); };
  auto ellipse = [](KORGeoFactory* f) { f->CreateEllipse(3.25, 1.5, kStreamPlane, -0.5, 4.0); };
  auto helix = [](KORGeoFactory* f) {
    f->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)), KORMathPoint(4, 0, 0), 0.0, 9.0, 2.5, -1,
                   0.375);
  };
  const Case cases[] = {
    {"line scale 0", line, 76, {{52, 0.0}}},
    {"line origin not a number", line, 76, {{12, nan}}},
    {"circle radius 0", circle, 108, {{76, 0.0}}},
    {"circle end infinite", circle, 108, {{92, INFINITY}}},
    {"ellipse minor above major", ellipse, 116, {{84, 4.0}}},
    {"ellipse minor 0", ellipse, 116, {{84, 0.0}}},
    {"helix starting point on the axis", helix, 112, {{52, 1.0}, {60, 1.0}, {68, 0.0}}},
    {"helix pitch not a number", helix, 112, {{76, nan}}},
  };
  for (const Case& c : cases)
  {
    KORRootContainerTOV* source = NewRoot();
    _read.push_back(source);
    c.create(source->GetFactory());
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const std::size_t record = RecordOf(bytes, c.length);
    for (const Field& field : c.fields)
      PatchDouble(bytes, record + field.offset, field.value);
    _read.push_back(NewRoot());
    KORRootContainerTOV* copy = _read.back();
    const KORRaised raised = KORRaisedBy([&] { KORTOVReadError(copy, bytes); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << c.name;
  }
}

#include "Support/KOREdgeCurveTestFixture.h"
#include "Support/KORTOVStreamImages.h"

#include "KORCircle.h"
#include "KORContactCurve.h"
#include "KORContactCurveTOV.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORHelix.h"
#include "KORIForeignCurve.h"
#include "KORIntCurve.h"
#include "KORLinearMapX.h"
#include "KORKnotVector.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORNurbsCurve.h"
#include "KORSplineCurve.h"
#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "KORTOVVersionV2R4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr unsigned long RecordHeader = 21;

unsigned long TagOf(const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject)->GetPersistentTag(); }

// Where the data of the record of a tag begins, and where it ends.
struct RecordSpan
{
  unsigned long data = 0;
  unsigned long end = 0;
};
RecordSpan RecordOf(const KORTOVBytes& iBytes, unsigned long iTag)
{
  for (unsigned long record : KORTOVStreamLayout(iBytes).records)
  {
    if (KORTOVReadU32(iBytes, record) == iTag)
      return {record + RecordHeader, record + RecordHeader + KORTOVReadU32(iBytes, record + 12)};
  }
  ADD_FAILURE() << "no record of tag " << iTag;
  return {};
}

void PatchF64(KORTOVBytes& ioBytes, unsigned long iPosition, double iValue)
{
  const KORTOVBytes image = KORTOVByteImage().F64(iValue).Bytes();
  std::copy(image.begin(), image.end(), ioBytes.begin() + static_cast<long>(iPosition));
}

// The key of the error a read raises, empty when it succeeds.
std::string ReadError(KORRootContainerTOV* iRoot, const KORTOVBytes& iBytes)
{
  KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
  try
  {
    iRoot->ReadFile(stream, nullptr);
  }
  catch (const KORError& error)
  {
    return error.GetMsgId();
  }
  return "";
}
} // namespace

class KOREdgeCurveStreamTest : public KOREdgeCurveTest
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KOREdgeCurveTest::TearDown();
  }

  KORRootContainerTOV* OtherRoot()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }

  KORRootContainerTOV* ReadBack(const KORTOVBytes& iBytes)
  {
    KORRootContainerTOV* root = OtherRoot();
    EXPECT_EQ(ReadError(root, iBytes), "");
    return root;
  }

  template <class Itf>
  static Itf* Copy(KORRootContainerTOV* iRoot, const KORBaseUnknown* iOriginal)
  {
    return dynamic_cast<Itf*>(iRoot->GetFactory()->FindObjectFromTag(TagOf(iOriginal)));
  }

  int DiffWith(KORRootContainerTOV* iCopy)
  {
    KORTOVCapturedOutput quiet;
    const int differences = _working->Diff(iCopy->GetImplicitContainer());
    if (differences)
      ADD_FAILURE() << quiet.Out();
    return differences;
  }

  // Lines along x (b and d against x), an edge curve of each kind over them, nested three deep:
  // e3 = {d, e2}, e2 = merge of {e1, c}, e1 = {a, b}.
  void BuildNestedLines()
  {
    _a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
    _b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
    _c = Segment(KORMathPoint(2, 0, 1), KORMathPoint(8, 0, 1));
    _d = Segment(KORMathPoint(8, 0, 2), KORMathPoint(2, 0, 2));
    _e1 = Similar({_a, _b}, {LimitsOf(_a), LimitsOf(_b)}, {1, -1});
    _e2 = Factory()->CreateMergedCurve(_e1, Limits(_e1, -3, 3), _c, LimitsOf(_c));
    const KORLinearMapX toE2(_d, LimitsOf(_d), _e2, Limits(_e2, -3, 3), 0.0, static_cast<short>(-1));
    const KORMapX* maps[1] = {&toE2};
    _e3 = Factory()->CreateIntCurve(1, maps, 0.5);
  }

  // In a copy, b(1) (x = 4) matches d(1) through the three edge curves.
  void ExpectNestedEquivalence(KORRootContainerTOV* iCopy)
  {
    const auto* e3 = Copy<KORIntCurve>(iCopy, _e3);
    const auto* b = Copy<KORCurve>(iCopy, _b);
    const auto* d = Copy<KORCurve>(iCopy, _d);
    ASSERT_TRUE(e3 && b && d);
    KORCrvParam onD;
    e3->GetEquivalentPoint(ParamOn(b, 1.0), b, d, onD, 1);
    EXPECT_NEAR(onD.GetParam(), 1.0, 1e-9);
    EXPECT_EQ(e3->GetMaxGap(), 0.5);
  }

  std::vector<KORRootContainerTOV*> _roots;
  KORLine* _a = nullptr;
  KORLine* _b = nullptr;
  KORLine* _c = nullptr;
  KORLine* _d = nullptr;
  KORSimCurve* _e1 = nullptr;
  KORMergedCurve* _e2 = nullptr;
  KORIntCurve* _e3 = nullptr;
};

TEST_F(KOREdgeCurveStreamTest, EveryKindAndAForeignCurveRoundTripInTheCurrentRecords)
{
  BuildNestedLines();
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORPCurve* pc1 = NewPCurve(plane, KORMathPoint(0, 0, 3), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* pc2 = NewPCurve(NewSurface(KOREdgeTestCylinderType), KORMathPoint(0, 0, 3), KORMathVector(1, 0, 0), 0, 10);
  KORIntCurve* intersection = Factory()->CreateIntCurve(pc1, pc2);
  intersection->SetSharpness(pc1, pc2, 2, 1);
  KORIForeignCurve* foreign = Factory()->CreateForeignCurve(
    new KOREdgeTestForeignData(KORMathPoint(0, 0, 4), KORMathVector(1, 0, 0), 0.0, 10.0));

  const KORTOVBytes written = KORTOVWriteRoot(_root, KORTOVVersionV2R4::GetDefinition());
  KORRootContainerTOV* copy = ReadBack(written);
  // Written again before anything is asked of it, the copy still names its foreign data.
  KORRootContainerTOV* second = ReadBack(KORTOVWriteRoot(copy, KORTOVVersionV2R4::GetDefinition()));
  EXPECT_EQ(DiffWith(copy), 0);
  EXPECT_EQ(DiffWith(second), 0);
  ExpectNestedEquivalence(copy);
  ExpectNestedEquivalence(second);

  const auto* intersectionCopy = Copy<KORIntCurve>(second, intersection);
  short sharpness = 0;
  short convexity = 0;
  ASSERT_TRUE(intersectionCopy);
  EXPECT_EQ(intersectionCopy->GetSharpness(Copy<KORPCurve>(second, pc1), Copy<KORPCurve>(second, pc2), &sharpness,
                                           &convexity),
            1);
  EXPECT_EQ(sharpness, 2);
  EXPECT_EQ(convexity, 1);
  const auto* foreignCopy = Copy<KORIForeignCurve>(second, foreign);
  ASSERT_TRUE(foreignCopy);
  KORExpectNearPoint(KOREvalAt(foreignCopy, 4.0).point, KORMathPoint(4, 0, 4), 1e-12);

  // A contact curve is not written beyond its empty record: its copy has no edge curve.
  KORContactCurve* contact = Factory()->CreateContactCurve(intersection, plane);
  KORRootContainerTOV* withContact = ReadBack(KORTOVWriteRoot(_root, KORTOVVersionV2R4::GetDefinition()));
  const auto* contactCopy = Copy<KORContactCurve>(withContact, contact);
  ASSERT_TRUE(contactCopy);
  EXPECT_EQ(KORRaisedBy([&] { contactCopy->Next(nullptr); }).id, 0x2000eu);
}

TEST_F(KOREdgeCurveStreamTest, TheMappingRecordOfV2R2AndTheFullRecordOfV2R3RoundTrip)
{
  BuildNestedLines();
  const KORTOVVersionDefinition* versions[2] = {KORTOVVersionV2R2::GetDefinition(), KORTOVVersionV2R3::GetDefinition()};
  for (const KORTOVVersionDefinition* version : versions)
  {
    KORRootContainerTOV* copy = ReadBack(KORTOVWriteRoot(_root, version));
    EXPECT_EQ(DiffWith(copy), 0) << version->GetIdentifier();
    ExpectNestedEquivalence(copy);
  }
}

TEST_F(KOREdgeCurveStreamTest, AnOldIntersectionRecordIsWrittenByteForByteAndCorrectedAfterReading)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  // a = 2 b + 1: the record carries b = 0.5 a - 0.5.
  const KORLinearMapX scaled(a, -5.0, 5.0, b, -5.0, 5.0, 0.0, 2.0, 1.0);
  const KORMapX* maps[1] = {&scaled};
  KORIntCurve* edge = Factory()->CreateIntCurve(1, maps, 0.0);
  KORTOVByteImage expected;
  expected.U32(2).U32(TagOf(a)).U32(TagOf(b));
  expected.F64(-5.0).F64(5.0).U32(1).U32(1).F64(-3.0).F64(2.0).U32(1).U32(1);
  expected.U16(1).U16(1).F64(0.5).F64(-0.5);

  const KORTOVVersionDefinition* versions[2] = {KORTOVVersionV2R0::GetDefinition(), KORTOVVersionV2R1::GetDefinition()};
  for (const KORTOVVersionDefinition* version : versions)
  {
    const KORTOVBytes written = KORTOVWriteRoot(_root, version);
    const RecordSpan record = RecordOf(written, TagOf(edge));
    const auto data = written.begin() + static_cast<long>(record.data);
    EXPECT_EQ(KORTOVBytes(data, written.begin() + static_cast<long>(record.end)), expected.Bytes());

    KORRootContainerTOV* copy = ReadBack(written);
    const auto* edgeCopy = Copy<KORIntCurve>(copy, edge);
    const auto* aCopy = Copy<KORCurve>(copy, a);
    const auto* bCopy = Copy<KORCurve>(copy, b);
    ASSERT_TRUE(edgeCopy && aCopy && bCopy);
    EXPECT_EQ(edgeCopy->GetRefCurve(), aCopy);
    KORCrvParam param;
    edgeCopy->GetEquivalentPoint(ParamOn(bCopy, 1.0), bCopy, aCopy, param, 1);
    EXPECT_NEAR(param.GetParam(), 3.0, 1e-12);
    edgeCopy->GetEquivalentPoint(ParamOn(aCopy, 0.0), aCopy, bCopy, param, 1);
    EXPECT_NEAR(param.GetParam(), -0.5, 1e-12);
    const KORCrvLimits limits = LimitsOf(edgeCopy);
    EXPECT_EQ(limits.GetLowParam(), -5.0);
    EXPECT_EQ(limits.GetHighParam(), 5.0);
  }
}

TEST_F(KOREdgeCurveStreamTest, OldMergedAndSimilarRecordsReadBackTheirReferenceCurves)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORMergedCurve* alone = Factory()->CreateMergedCurve(a, LimitsOf(a), nullptr, LimitsOf(a));
  KORSimCurve* similar = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, -1});
  KORTOVBytes written = KORTOVWriteRoot(_root, KORTOVVersionV2R0::GetDefinition());
  EXPECT_EQ(KORTOVReadU32(written, RecordOf(written, TagOf(alone)).data + 8), 0u) << "no mapped curve";
  // The similar record names b, its second curve, as reference: a then maps with orientation -1.
  const RecordSpan record = RecordOf(written, TagOf(similar));
  ASSERT_EQ(KORTOVReadU32(written, record.data + 24), 1u);
  KORTOVPatchU32(written, record.data + 24, 2);

  KORRootContainerTOV* copy = ReadBack(written);
  const auto* aloneCopy = Copy<KORMergedCurve>(copy, alone);
  const auto* similarCopy = Copy<KORSimCurve>(copy, similar);
  const auto* aCopy = Copy<KORCurve>(copy, a);
  const auto* bCopy = Copy<KORCurve>(copy, b);
  ASSERT_TRUE(aloneCopy && similarCopy && aCopy && bCopy);
  EXPECT_EQ(CurvesOf(aloneCopy), (std::vector<const KORCurve*>{aCopy}));
  EXPECT_EQ(similarCopy->GetRefCurve(), bCopy);
  EXPECT_EQ(similarCopy->GetRelativeOrientation(aCopy), -1);
  KORCrvParam onB;
  similarCopy->GetEquivalentPoint(ParamOn(aCopy, 2.0), aCopy, bCopy, onB, 1);
  EXPECT_NEAR(onB.GetParam(), -2.0, 1e-12);
}

TEST_F(KOREdgeCurveStreamTest, CorruptRecordsAreRefusedAndLeaveNothingBehind)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  KORSimCurve* similar = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, 1});
  const KORLinearMapX scaled(a, -5.0, 5.0, b, -5.0, 5.0, 0.0, 2.0, 1.0);
  const KORMapX* maps[1] = {&scaled};
  KORIntCurve* intersection = Factory()->CreateIntCurve(1, maps, 0.0);
  KORMergedCurve* merged = Factory()->CreateMergedCurve(a, LimitsOf(a), b, LimitsOf(b));

  using Patch = std::function<void(KORTOVBytes&, const RecordSpan&)>;
  struct Row
  {
    const char* what;
    const KORTOVVersionDefinition* version;
    const KORBaseUnknown* object;
    Patch patch;
  };
  const KORTOVVersionDefinition* current = KORTOVVersionV2R4::GetDefinition();
  const KORTOVVersionDefinition* first = KORTOVVersionV2R0::GetDefinition();
  const unsigned long self = TagOf(similar);
  const Row rows[] = {
    {"more mappings than links", current, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 12, 3); }},
    {"a negative mapping count", current, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 12, 0xFFFFFFFFu); }},
    {"an unknown mapping type", current, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU16(b, r.data + 16, 9); }},
    {"an edge curve holding itself", current, similar,
     [self](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 8, self); }},
    {"sharpness entries without links", current, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.end - 4, 5); }},
    {"an old intersection with one link", first, intersection,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data, 1); }},
    {"an old intersection with a flat map", first, intersection,
     [](KORTOVBytes& b, const RecordSpan& r) { PatchF64(b, r.data + 64, 0.0); }},
    {"an old merged curve with one link", first, merged,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data, 1); }},
    {"an old similar curve with more curves than links", first, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 12, 3); }},
    {"an old similar curve with reference number 0", first, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 24, 0); }},
    {"an old similar curve with reference number 3", first, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU32(b, r.data + 24, 3); }},
    {"an old similar curve with orientation 0", first, similar,
     [](KORTOVBytes& b, const RecordSpan& r) { KORTOVPatchU16(b, r.data + 76, 0); }},
  };
  for (const Row& row : rows)
  {
    KORTOVBytes bytes = KORTOVWriteRoot(_root, row.version);
    row.patch(bytes, RecordOf(bytes, TagOf(row.object)));
    KORRootContainerTOV* copy = OtherRoot();
    EXPECT_EQ(ReadError(copy, bytes), "GeoObIntInvalidParameterValue") << row.what;
    EXPECT_EQ(copy->GetImplicitContainer()->GetObjectsCount(), 0) << row.what;
  }
}

// Every kind of 3D curve in one container, the edge curves nested three deep and seen as a contact:
// read back, each object is of its kind and dumps the same, the curves evaluate the same, and the
// copy is written byte for byte as the original.
TEST_F(KOREdgeCurveStreamTest, OneCurveOfEachKindInOneContainerRoundTrips)
{
  BuildNestedLines();
  const KORMathPlane plane(KORMathPoint(1, 2, 3), KORMathVector(1, 2, 0), KORMathVector(0, 1, 1));
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {3, 3};
  const KORMathPoint poles[3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 2}};
  const double weights[3] = {1.0, 0.5, 2.0};
  KORMathSetOfPointsNDWithVectors through(3);
  const double points[3][3] = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}};
  const double tangents[3][3] = {{1, 1, 0}, {1, 0, 0}, {0, -1, 1}};
  for (int i = 0; i < 3; ++i)
    through.AddPointWithVector(points[i], tangents[i]);
  const double parameters[3] = {0.0, 1.5, 2.0};
  const std::vector<KORCurve*> curves = {
    _a,
    _e1,
    _e2,
    _e3,
    Factory()->CreateCircle(1.75, plane, 0.5, 2.5),
    Factory()->CreateEllipse(3.25, 1.5, plane, -0.5, 4.0),
    Factory()->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)), KORMathPoint(4, 0, 0), 0.0,
                           9.0, 2.5, -1, 0.375),
    Factory()->CreateNurbsCurve(KORKnotVector(2, 0, 2, knots, multiplicities), 1, KORMathSetOfPoints(3, poles),
                                weights, KORParameterizationAsGiven),
    Factory()->CreateSplineCurve(&through, parameters),
    Factory()->CreateForeignCurve(new KOREdgeTestForeignData(KORMathPoint(0, 0, 4), KORMathVector(1, 0, 0), 0, 10))};
  KORContactCurve* contact = Factory()->CreateContactCurve(_e3, NewSurface(KOREdgeTestPlaneType));

  const KORTOVBytes written = KORTOVWriteRoot(_root, KORTOVVersionV2R4::GetDefinition());
  KORRootContainerTOV* copy = ReadBack(written);
  // The contact curve is written without its edge curve and surface: once the original lets them go
  // too, the two containers compare equal, uses included.
  KORImplOf<KORContactCurveTOV>(contact)->Set(nullptr, nullptr);
  EXPECT_EQ(DiffWith(copy), 0);
  std::set<int> types;
  for (const KORCurve* original : curves)
  {
    const auto* read = Copy<KORCurve>(copy, original);
    ASSERT_TRUE(read) << original->IsA();
    const int type = KORTOVObject::GetImpl(original)->GetType();
    EXPECT_EQ(KORTOVObject::GetImpl(read)->GetType(), type);
    types.insert(type);
    const KORCrvLimits limits = LimitsOf(original);
    for (double ratio : {0.0, 0.3, 1.0})
    {
      const double t = limits.GetLowParam() + ratio * (limits.GetHighParam() - limits.GetLowParam());
      KORExpectNearPoint(KOREvalAt(read, t).point, KOREvalAt(original, t).point, 1e-12);
    }
  }
  const auto* contactCopy = Copy<KORContactCurve>(copy, contact);
  ASSERT_TRUE(contactCopy);
  EXPECT_EQ(KORRaisedBy([&] { contactCopy->Next(nullptr); }).id, 0x2000eu);
  types.insert(KORTOVObject::GetImpl(contactCopy)->GetType());
  EXPECT_EQ(types, (std::set<int>{100, 101, 102, 105, 120, 130, 140, 191, 192, 193, 194}));
  ExpectNestedEquivalence(copy);
  EXPECT_EQ(KORTOVWriteRoot(copy, KORTOVVersionV2R4::GetDefinition()), written);
}

// A linear merge has no corresponding parameters of its own: the old record samples them, and the
// copy carries parameters between the curves as the original did. The old record keeps the
// mapping's limits only: they become the copy's limits.
TEST_F(KOREdgeCurveStreamTest, AnOldRecordOfALinearMergeReadsBackAsCorrespondingParameters)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  const KORLinearMapX reversed(a, Limits(a, -4.0, 4.0), b, Limits(b, -4.0, 4.0), 0.0, static_cast<short>(-1));
  const KORMapX* maps[1] = {&reversed};
  KORMergedCurve* merged = Factory()->CreateMergedCurve(1, maps, 0.5);
  merged->SetLimits(Limits(a, -3.0, 2.0));
  const KORTOVVersionDefinition* versions[2] = {KORTOVVersionV2R0::GetDefinition(), KORTOVVersionV2R1::GetDefinition()};
  for (const KORTOVVersionDefinition* version : versions)
  {
    const KORTOVBytes written = KORTOVWriteRoot(_root, version);
    // Eleven couples (t, -t) from -4 to 4 after the two links, the role and the legacy flag.
    const RecordSpan record = RecordOf(written, TagOf(merged));
    EXPECT_EQ(KORTOVReadU32(written, record.data + 16), 2u) << "dimension";
    EXPECT_EQ(KORTOVReadU32(written, record.data + 20), 11u) << "points";

    KORRootContainerTOV* copy = ReadBack(written);
    const auto* mergedCopy = Copy<KORMergedCurve>(copy, merged);
    const auto* aCopy = Copy<KORCurve>(copy, a);
    const auto* bCopy = Copy<KORCurve>(copy, b);
    ASSERT_TRUE(mergedCopy && aCopy && bCopy);
    EXPECT_EQ(mergedCopy->GetRefCurve(), aCopy);
    EXPECT_EQ(mergedCopy->GetMaxGap(), 0.5);
    KORCrvLimits max;
    mergedCopy->GetMaxLimits(max);
    for (const KORCrvLimits& limits : {LimitsOf(mergedCopy), max})
    {
      EXPECT_NEAR(limits.GetLowParam(), -4.0, 1e-12);
      EXPECT_NEAR(limits.GetHighParam(), 4.0, 1e-12);
    }
    for (double t : {-3.5, 0.25, 3.0})
    {
      KORCrvParam onB;
      mergedCopy->GetEquivalentPoint(ParamOn(aCopy, t), aCopy, bCopy, onB, 1);
      EXPECT_NEAR(onB.GetParam(), -t, 1e-9) << t;
    }
  }
}

#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"

#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORNurbsCurve.h"
#include "KORNurbsCurveTOV.h"
#include "KORSplineCurve.h"
#include "KORSplineCurveTOV.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

template <class Curve>
std::string DumpOf(const Curve& iCurve)
{
  KORTOVOutput dump;
  dump.CollectString();
  iCurve.Dump(dump);
  return dump.GetString();
}

// Object records follow their 21-byte headers; the position of the only record of a stream.
std::size_t OnlyRecordOf(const KORTOVBytes& iBytes, uint32_t iLength)
{
  const KORTOVStreamLayout layout(iBytes);
  EXPECT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(KORTOVReadU32(iBytes, layout.records[0] + 12), iLength);
  return layout.records[0] + 21;
}

class KORFreeFormCurvesStreamTest : public KORCurveTest
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORCurveTest::TearDown();
  }
  KORRootContainerTOV* OtherRoot()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }
  // The objects read back into a new root.
  std::vector<KORTOVObject*> ReadBack(const KORTOVBytes& iBytes)
  {
    KORRootContainerTOV* root = OtherRoot();
    EXPECT_EQ(KORTOVReadError(root, iBytes), 0u);
    std::vector<KORTOVObject*> read;
    KORTOVContainer* working = root->GetImplicitContainer();
    for (KORTOVObject* object = working->GetFirstInternal(); object;)
    {
      read.push_back(object);
      object = object->Next();
      if (object == working->GetFirstInternal())
        break;
    }
    return read;
  }
  std::vector<KORRootContainerTOV*> _roots;

  // A rational quadratic Bezier arc: its record is small enough to write by hand.
  static KORNurbsCurve* Arc(KORGeoFactory* iFactory, long iRational = 1)
  {
    const double knots[2] = {0.0, 1.0};
    const long multiplicities[2] = {3, 3};
    const KORKnotVector vector(2, 0, 2, knots, multiplicities);
    const KORMathPoint poles[3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 2}};
    const double weights[3] = {1.0, 0.5, 2.0};
    return iFactory->CreateNurbsCurve(vector, iRational, KORMathSetOfPoints(3, poles), weights,
                                      KORParameterizationAsGiven);
  }

  // A cubic spline through three points.
  static KORSplineCurve* Spline(KORGeoFactory* iFactory)
  {
    KORMathSetOfPointsNDWithVectors set(3);
    const double points[3][3] = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}};
    const double tangents[3][3] = {{1, 1, 0}, {1, 0, 0}, {0, -1, 1}};
    for (int i = 0; i < 3; ++i)
      set.AddPointWithVector(points[i], tangents[i]);
    const double parameters[3] = {0.0, 1.5, 2.0};
    return iFactory->CreateSplineCurve(&set, parameters);
  }
};
} // namespace

TEST_F(KORFreeFormCurvesStreamTest, NurbsRecordIsWrittenFieldByField)
{
  KORNurbsCurve* arc = Arc(Factory());
  Bytes expected;
  KORTOVPutLong(expected, 0);
  for (int32_t value : {2, 0, 0, 2, 0})
    KORTOVPutLong(expected, value);
  KORTOVPutDouble(expected, 0.0);
  KORTOVPutDouble(expected, 1.0);
  KORTOVPutLong(expected, 3);
  KORTOVPutLong(expected, 3);
  KORTOVPutShort(expected, 1);
  for (double value : {1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 2.0})
    KORTOVPutDouble(expected, value);
  for (double value : {1.0, 0.5, 2.0})
    KORTOVPutDouble(expected, value);
  KORTOVPutShort(expected, 1);
  KORTOVPutShort(expected, 1);
  for (double value : {0.0, 1.0, 1.0, 0.0})
    KORTOVPutDouble(expected, value);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const std::size_t record = OnlyRecordOf(bytes, 182);
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(record), bytes.begin() + static_cast<long>(record) + 182), expected);

  const std::vector<KORTOVObject*> read = ReadBack(bytes);
  ASSERT_EQ(read.size(), 1u);
  const std::string dump = DumpOf(*KORImplOf<KORNurbsCurveTOV>(arc));
  EXPECT_EQ(DumpOf(*read[0]), dump);
  EXPECT_NE(dump.find(" Vertex[2] = 1 , 1 , 0 weight= 0.5\n"), std::string::npos) << dump;
}

TEST_F(KORFreeFormCurvesStreamTest, DamagedRecordsAreRefusedBeforeUse)
{
  struct Case
  {
    const char* name;
    std::function<void(KORGeoFactory*)> create;
    uint32_t length;
    std::size_t offset;
    Bytes value;
  };
  Bytes two;
  KORTOVPutShort(two, 2);
  Bytes one;
  KORTOVPutShort(one, 1);
  Bytes nan;
  KORTOVPutDouble(nan, std::numeric_limits<double>::quiet_NaN());
  Bytes infinite;
  KORTOVPutDouble(infinite, std::numeric_limits<double>::infinity());
  Bytes belowAll;
  KORTOVPutDouble(belowAll, -std::numeric_limits<double>::infinity());
  const auto rational = [](KORGeoFactory* iFactory) { Arc(iFactory); };
  const auto polynomial = [](KORGeoFactory* iFactory) { Arc(iFactory, 0); };
  const auto spline = [](KORGeoFactory* iFactory) { Spline(iFactory); };
  // NURBS: knots at 24 and 32, rational flag at 48, poles from 50, weights from 122, the two arcs and
  // the four end doubles from 150; spline: point count after the 56 bytes of its knot vector,
  // second-derivative flag after the points and tangents.
  const Case cases[] = {
    {"knot not a number", rational, 182, 32, nan},
    {"first knot below every value", rational, 182, 24, belowAll},
    {"start not a number", rational, 182, 150, nan},
    {"scale infinite", rational, 182, 166, infinite},
    {"end arc beyond the knots", rational, 182, 148, two},
    {"pole not a number", rational, 182, 58, nan},
    {"weight not a number", rational, 182, 122, nan},
    {"weight infinite", rational, 182, 130, infinite},
    {"weights beyond the record", polynomial, 158, 48, one},
    {"more knots than points", spline, 224, 60, two},
    {"unknown second-derivative flag", spline, 224, 62 + 2 * 72, two},
  };
  for (const Case& c : cases)
  {
    KORRootContainerTOV* source = OtherRoot();
    c.create(source->GetFactory());
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const std::size_t record = OnlyRecordOf(bytes, c.length);
    std::copy(c.value.begin(), c.value.end(), bytes.begin() + static_cast<long>(record + c.offset));
    KORRootContainerTOV* copy = OtherRoot();
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(copy, bytes); }).key, "GeoObIntInvalidParameterValue") << c.name;
  }
}

TEST_F(KORFreeFormCurvesStreamTest, AContainerOfNurbsAndSplineCurvesReadsBackTheSame)
{
  KORNurbsCurve* nurbs = Arc(Factory());
  nurbs->SetLimits(KORCrvLimits(0.25, 0.75, nurbs->GetParamReference()));
  KORSplineCurve* spline = Spline(Factory());
  // A quintic spline numbered from -1.
  const double before[2] = {-1.0, 0.0};
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND values(3);
  for (int i = 0; i < 2; ++i)
  {
    parameters.AddPoint(&before[i]);
    const double point[3] = {before[i], 0.5 * before[i], 0.0};
    values.AddPoint(point);
  }
  spline->Extrapol(&parameters, &values, &values, &values, 0, 1, 2);

  const std::vector<KORTOVObject*> read = ReadBack(KORTOVWriteRoot(_root));
  ASSERT_EQ(read.size(), 2u);
  auto* nurbsCopy = dynamic_cast<KORNurbsCurveTOV*>(read[0]);
  auto* splineCopy = dynamic_cast<KORSplineCurveTOV*>(read[1]);
  if (!nurbsCopy)
  {
    nurbsCopy = dynamic_cast<KORNurbsCurveTOV*>(read[1]);
    splineCopy = dynamic_cast<KORSplineCurveTOV*>(read[0]);
  }
  ASSERT_NE(nurbsCopy, nullptr);
  ASSERT_NE(splineCopy, nullptr);
  EXPECT_EQ(DumpOf(*nurbsCopy), DumpOf(*KORImplOf<KORNurbsCurveTOV>(nurbs)));
  EXPECT_EQ(DumpOf(*splineCopy), DumpOf(*KORImplOf<KORSplineCurveTOV>(spline)));
  EXPECT_EQ(splineCopy->GetIndexOffset(), 1);

  const KORCurve* pairs[2][2] = {{nurbs, static_cast<KORCurve*>(nurbsCopy->GetInterface())},
                                 {spline, static_cast<KORCurve*>(splineCopy->GetInterface())}};
  for (const auto& pair : pairs)
  {
    KORCrvLimits original;
    KORCrvLimits again;
    pair[0]->GetLimits(original);
    pair[1]->GetLimits(again);
    EXPECT_TRUE(original == again);
    for (int i = 0; i <= 20; ++i)
    {
      const double g = original.GetLowParam() + (original.GetHighParam() - original.GetLowParam()) * i / 20.0;
      const KORCurveSample a = KOREvalAt(pair[0], g);
      const KORCurveSample b = KOREvalAt(pair[1], g);
      EXPECT_EQ(a.point, b.point);
      EXPECT_EQ(a.d2, b.d2);
    }
  }
}

// A curve read back builds its arcs on its first evaluation: changed before it (a pole, a weight),
// it evaluates as a curve made with the changed values, and reports the size of a curve made.
TEST_F(KORFreeFormCurvesStreamTest, ACurveReadBackChangedBeforeItsFirstEvaluationEvaluatesAsMade)
{
  KORNurbsCurve* nurbs = Arc(Factory());
  const std::vector<KORTOVObject*> read = ReadBack(KORTOVWriteRoot(_root));
  ASSERT_EQ(read.size(), 1u);
  auto* copy = dynamic_cast<KORNurbsCurveTOV*>(read[0]);
  ASSERT_NE(copy, nullptr);
  const long size = copy->GetSize();
  EXPECT_EQ(size, KORImplOf<KORNurbsCurveTOV>(nurbs)->GetSize());

  const KORMathPoint moved(-1.0, 2.5, 0.5);
  copy->SetOneControlPoint(2, moved);
  copy->SetOneWeight(3, 1.5);
  nurbs->SetOneControlPoint(2, moved);
  nurbs->SetOneWeight(3, 1.5);
  KORMathPoint poles[3];
  for (long i = 0; i < 3; ++i)
    nurbs->GetOneControlPoint(i + 1, poles[i]);
  const double weights[3] = {1.0, 0.5, 1.5};
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {3, 3};
  const KORKnotVector vector(2, 0, 2, knots, multiplicities);
  KORNurbsCurve* made = Factory()->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(3, poles), weights,
                                                    KORParameterizationAsGiven);

  const auto* copied = static_cast<const KORCurve*>(copy->GetInterface());
  KORCrvLimits limits;
  made->GetLimits(limits);
  for (int i = 0; i <= 20; ++i)
  {
    const double g = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / 20.0;
    const KORCurveSample a = KOREvalAt(made, g);
    const KORCurveSample b = KOREvalAt(copied, g);
    EXPECT_EQ(a.point, b.point) << g;
    EXPECT_EQ(a.d2, b.d2) << g;
  }
  EXPECT_EQ(copy->GetSize(), KORImplOf<KORNurbsCurveTOV>(made)->GetSize());
}

// A NURBS record whose knot vector holds no knot reads as the cubic Bezier arc of its four poles:
// the record starts from that vector, though a curve made empty holds no knots until it is read.
TEST_F(KORFreeFormCurvesStreamTest, ANurbsRecordWithoutKnotsReadsAsTheCubicBezierArc)
{
  const KORKnotVector bezier(3, 0, 1, 0.0, 1.0);
  const KORMathPoint poles[4] = {{1.5, -2.0, 0.25}, {2.0, 1.0, 3.0}, {-1.0, 4.0, 0.5}, {0.0, 0.0, -2.0}};
  KORNurbsCurve* made =
    Factory()->CreateNurbsCurve(bezier, 0, KORMathSetOfPoints(4, poles), nullptr, KORParameterizationAsGiven);
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const std::size_t record = OnlyRecordOf(bytes, 182);
  // The knot count (after the link count, the degree, the periodic and the uniform flags) set to 0;
  // the rest of the record follows the index offset, the bytes left over are skipped.
  Bytes rest;
  KORTOVPutShort(rest, 0);
  for (const KORMathPoint& pole : poles)
    for (double value : {pole.GetX(), pole.GetY(), pole.GetZ()})
      KORTOVPutDouble(rest, value);
  KORTOVPutShort(rest, 1);
  KORTOVPutShort(rest, 1);
  for (double value : {0.0, 1.0, 1.0, 0.0})
    KORTOVPutDouble(rest, value);
  Bytes count;
  KORTOVPutLong(count, 0);
  std::copy(count.begin(), count.end(), bytes.begin() + static_cast<long>(record + 16));
  std::copy(rest.begin(), rest.end(), bytes.begin() + static_cast<long>(record + 24));

  const std::vector<KORTOVObject*> read = ReadBack(bytes);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(DumpOf(*read[0]), DumpOf(*KORImplOf<KORNurbsCurveTOV>(made)));
  const auto* copy = static_cast<const KORCurve*>(read[0]->GetInterface());
  for (int i = 0; i <= 8; ++i)
  {
    const KORCurveSample a = KOREvalAt(made, i / 8.0);
    const KORCurveSample b = KOREvalAt(copy, i / 8.0);
    EXPECT_EQ(a.point, b.point);
    EXPECT_EQ(a.d1, b.d1);
  }
}

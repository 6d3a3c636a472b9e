#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamReference.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORKnotVector.h"
#include "KORMathCombinationXDel.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"
#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector2D.h"
#include "KORParamData.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORTOVStream.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestGeometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

void ExpectCorrupted(const Bytes& iBytes, const std::function<void(KORTOVStream&)>& iRead)
{
  KORTOVStream stream = KORTOVReaderOf(iBytes);
  try
  {
    iRead(stream);
    ADD_FAILURE() << "read without error";
  }
  catch (KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20012u);
  }
}
} // namespace

TEST(KORGeometryTOVStream, ParametersAndLimitsLayout)
{
  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, KORParamData{1.5, 2});
  KORCrvParam param;
  param.SetParam(KORParamData{-0.25, 0}, &KORDefaultCrvParamReference);
  KORGeometryTOV::StreamData(stream, param);
  KORCrvLimits limits;
  limits.SetExtremities(KORParamData{0.25, 1}, KORParamData{0.5, 3}, &KORDefaultCrvParamReference);
  KORGeometryTOV::StreamData(stream, limits);

  Bytes expected = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 2, 0, 0, 0};
  KORTOVPutDouble(expected, -0.25);
  KORTOVPutLong(expected, 0);
  KORTOVPutDouble(expected, 0.25);
  KORTOVPutDouble(expected, 0.5);
  KORTOVPutLong(expected, 1);
  KORTOVPutLong(expected, 3);
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORParamData data;
  KORGeometryTOV::UnStreamData(reader, data);
  EXPECT_EQ(data.localParam, 1.5);
  EXPECT_EQ(data.arcNumber, 2);
  KORCrvParam paramRead;
  KORGeometryTOV::UnStreamData(reader, paramRead, &KORDefaultCrvParamReference);
  EXPECT_EQ(paramRead.GetLocalParam(), -0.25);
  EXPECT_EQ(paramRead.GetArcNumber(), 0);
  EXPECT_EQ(paramRead.GetReference(), &KORDefaultCrvParamReference);
  KORCrvLimits limitsRead;
  limitsRead.SetToEmpty();
  KORGeometryTOV::UnStreamData(reader, limitsRead, &KORDefaultCrvParamReference);
  EXPECT_FALSE(limitsRead.IsEmpty());
  EXPECT_EQ(limitsRead.GetLowLocalParam(), 0.25);
  EXPECT_EQ(limitsRead.GetHighLocalParam(), 0.5);
  EXPECT_EQ(limitsRead.GetLowArcNumber(), 1);
  EXPECT_EQ(limitsRead.GetHighArcNumber(), 3);
  EXPECT_EQ(reader.GetRemainingLength(), 0u);
}

TEST(KORGeometryTOVStream, SurfaceParametersAndLimitsGoLocalValuesFirst)
{
  // One patch: local values are the global ones, patches are 1.
  const KORSurParamRefMonoPatch reference;
  KORSurParam param(1, 0.75, 1, 0.125, &reference);
  KORSurLimits limits;
  limits.SetExtremities(0.125, 0.25, 0.5, 0.75, &reference);
  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, param);
  KORGeometryTOV::StreamData(stream, limits);

  Bytes expected;
  for (double value : {0.75, 0.125})
    KORTOVPutDouble(expected, value);
  for (int32_t patch : {1, 1})
    KORTOVPutLong(expected, patch);
  for (double value : {0.125, 0.25, 0.5, 0.75})
    KORTOVPutDouble(expected, value);
  for (int32_t patch : {1, 1, 1, 1})
    KORTOVPutLong(expected, patch);
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORSurParam paramRead;
  KORGeometryTOV::UnStreamData(reader, paramRead, &reference);
  EXPECT_EQ(paramRead.GetLocalParamU(), 0.75);
  EXPECT_EQ(paramRead.GetLocalParamV(), 0.125);
  EXPECT_EQ(paramRead.GetPatchNumberV(), 1);
  KORSurLimits limitsRead;
  KORGeometryTOV::UnStreamData(reader, limitsRead, &reference);
  double uMin, vMin, uMax, vMax;
  limitsRead.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_EQ(uMin, 0.125);
  EXPECT_EQ(vMin, 0.25);
  EXPECT_EQ(uMax, 0.5);
  EXPECT_EQ(vMax, 0.75);
}

TEST(KORGeometryTOVStream, KnotVectorsLayoutAndReading)
{
  const double knots[] = {0.0, 1.0, 3.0};
  const long multiplicities[] = {3, 1, 3};
  const KORKnotVector nonUniform(2, 0, 3, knots, multiplicities, 0);
  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, nonUniform);
  Bytes expected;
  for (int32_t field : {2, 0, 0, 3, 0})
    KORTOVPutLong(expected, field);
  for (double knot : knots)
    KORTOVPutDouble(expected, knot);
  for (long multiplicity : multiplicities)
    KORTOVPutLong(expected, static_cast<int32_t>(multiplicity));
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORKnotVector read(1);
  KORGeometryTOV::UnStreamData(reader, read);
  EXPECT_EQ(read.GetDegree(), 2);
  EXPECT_EQ(read.GetNumberOfKnots(), 3);
  EXPECT_EQ(read.GetKnotMultiplicity(1), 3);
  EXPECT_EQ(read.GetKnotMultiplicity(2), 1);
  const double* readKnots = nullptr;
  read.GetKnots(readKnots);
  EXPECT_EQ(readKnots[2], 3.0);
  EXPECT_FALSE(read.IsUniform());

  // Written uniform with an index offset: read back uniform from the first two knots, same offset.
  Bytes uniform;
  for (int32_t field : {3, 0, 1, 4, 2})
    KORTOVPutLong(uniform, field);
  for (double knot : {-1.0, 0.5, 2.0, 3.5})
    KORTOVPutDouble(uniform, knot);
  for (int32_t multiplicity : {4, 1, 1, 4})
    KORTOVPutLong(uniform, multiplicity);
  KORTOVStream uniformReader = KORTOVReaderOf(uniform);
  KORGeometryTOV::UnStreamData(uniformReader, read);
  EXPECT_EQ(read.GetDegree(), 3);
  EXPECT_EQ(read.GetNumberOfArcs(), 3);
  EXPECT_EQ(read.GetIndexOffset(), 2);
  read.GetKnots(readKnots);
  EXPECT_EQ(readKnots[0], -1.0);
  EXPECT_EQ(readKnots[3], 3.5);

  // A count of 0 reads nothing more and leaves the vector alone.
  Bytes empty;
  for (int32_t field : {2, 0, 0, 0, 0})
    KORTOVPutLong(empty, field);
  KORTOVStream emptyReader = KORTOVReaderOf(empty);
  KORGeometryTOV::UnStreamData(emptyReader, read);
  EXPECT_EQ(read.GetDegree(), 3);
}

TEST(KORGeometryTOVStream, PointsVectorsAndAxesRoundTrip)
{
  const KORMathPoint point(1.0, -2.0, 3.5);
  const KORMathVector vector(0.0, 4.0, -8.0);
  const KORMathVector2D vector2D(-1.0, 0.25);
  const KORMathAxis axis(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(0.0, 1.0, 0.0), KORMathVector(0.0, 0.0, 1.0),
                         KORMathVector(1.0, 0.0, 0.0));
  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, point);
  KORGeometryTOV::StreamData(stream, vector);
  KORGeometryTOV::StreamData(stream, vector2D);
  KORGeometryTOV::StreamData(stream, axis);
  Bytes expected;
  for (double value : {1.0, -2.0, 3.5, 0.0, 4.0, -8.0, -1.0, 0.25, 1.0, 2.0, 3.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 1.0,
                       0.0, 0.0})
    KORTOVPutDouble(expected, value);
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORMathPoint pointRead;
  KORMathVector vectorRead;
  KORMathVector2D vector2DRead;
  KORMathAxis axisRead;
  KORGeometryTOV::UnStreamData(reader, pointRead);
  KORGeometryTOV::UnStreamData(reader, vectorRead);
  KORGeometryTOV::UnStreamData(reader, vector2DRead);
  KORGeometryTOV::UnStreamData(reader, axisRead);
  EXPECT_EQ(pointRead.GetZ(), 3.5);
  EXPECT_EQ(vectorRead.GetZ(), -8.0);
  EXPECT_EQ(vector2DRead.GetY(), 0.25);
  EXPECT_EQ(axisRead.GetOrigin().GetY(), 2.0);
  EXPECT_EQ(axisRead.GetFirstDirection().GetY(), 1.0);
  EXPECT_EQ(axisRead.GetThirdDirection().GetX(), 1.0);
}

TEST(KORGeometryTOVStream, PointSetsLayoutAndRoundTrip)
{
  KORMathSetOfPointsNDTwoTangents set(2, 3);
  const double coordinates[] = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  for (int i = 0; i < 3; ++i)
    set.AddPoint(coordinates + 2 * i);
  set.SetPeriodic(true);
  const double first[] = {1.0, 0.0};
  const double last[] = {0.0, -1.0};
  set.SetFirstTangent(first);
  set.SetLastTangent(last);

  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, static_cast<const KORMathSetOfPointsND&>(set));
  KORGeometryTOV::StreamData(stream, set);
  Bytes points;
  for (int32_t field : {2, 3, 1})
    KORTOVPutLong(points, field);
  for (double value : coordinates)
    KORTOVPutDouble(points, value);
  Bytes expected = points;
  expected.insert(expected.end(), points.begin(), points.end());
  for (double value : {1.0, 0.0, 0.0, -1.0})
    KORTOVPutDouble(expected, value);
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORMathSetOfPointsND* plain = nullptr;
  KORGeometryTOV::UnStreamData(reader, plain);
  std::unique_ptr<KORMathSetOfPointsND> plainOwner(plain);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetDimension(), 2);
  EXPECT_EQ(plain->GetNumberOfPoints(), 3);
  EXPECT_TRUE(plain->IsPeriodic());
  EXPECT_EQ(plain->GetPoint(2)[1], 5.0);
  KORMathSetOfPointsNDTwoTangents* withTangents = nullptr;
  KORGeometryTOV::UnStreamData(reader, withTangents);
  std::unique_ptr<KORMathSetOfPointsNDTwoTangents> tangentsOwner(withTangents);
  ASSERT_NE(withTangents, nullptr);
  EXPECT_EQ(withTangents->GetFirstTangent()[0], 1.0);
  EXPECT_EQ(withTangents->GetLastTangent()[1], -1.0);
  EXPECT_EQ(reader.GetRemainingLength(), 0u);
}

TEST(KORGeometryTOVStream, CountsThatCannotBeRightAreACorruptedContainer)
{
  auto longs = [](std::initializer_list<int32_t> iFields) {
    Bytes bytes;
    for (int32_t field : iFields)
      KORTOVPutLong(bytes, field);
    return bytes;
  };
  auto readKnots = [](KORTOVStream& ioStream) {
    KORKnotVector knots(1);
    KORGeometryTOV::UnStreamData(ioStream, knots);
  };
  auto readSet = [](KORTOVStream& ioStream) {
    KORMathSetOfPointsND* set = nullptr;
    KORGeometryTOV::UnStreamData(ioStream, set);
    delete set;
  };
  // Knot count far beyond the bytes left, beyond a knot vector's counts, uniform with one knot.
  ExpectCorrupted(longs({2, 0, 0, 1000000, 0}), readKnots);
  ExpectCorrupted(longs({2, 0, 0, 40000, 0}), readKnots);
  Bytes oneKnot = longs({2, 0, 1, 1, 0});
  KORTOVPutDouble(oneKnot, 0.0);
  KORTOVPutLong(oneKnot, 3);
  ExpectCorrupted(oneKnot, readKnots);
  // Point sets: dimension 0, negative count, more coordinates than bytes, a product that overflows 32 bits.
  ExpectCorrupted(longs({0, 3, 0}), readSet);
  ExpectCorrupted(longs({2, -1, 0}), readSet);
  ExpectCorrupted(longs({3, 2, 0, 0, 0}), readSet);
  ExpectCorrupted(longs({65536, 65536, 0}), readSet);
}

TEST(KORGeometryTOVStream, FunctionsOfOneVariableLayoutAndRoundTrip)
{
  const double coefficients[] = {1.0, 2.0, -1.0};
  const KORMathPolynomX polynomial(2, coefficients);
  KORTOVStream stream;
  KORGeometryTOV::StreamData(stream, static_cast<const KORMathFunctionX*>(nullptr));
  KORGeometryTOV::StreamData(stream, &polynomial);
  Bytes expected = {0xFF, 0xFF, 1, 0, 2, 0, 0, 0};
  for (double coefficient : coefficients)
    KORTOVPutDouble(expected, coefficient);
  ASSERT_EQ(KORTOVBytesOf(stream), expected);

  KORTOVStream reader = KORTOVReaderOf(expected);
  KORMathFunctionX* none = &const_cast<KORMathPolynomX&>(polynomial);
  KORGeometryTOV::UnStreamData(reader, none);
  EXPECT_EQ(none, nullptr);
  KORMathFunctionX* read = nullptr;
  KORGeometryTOV::UnStreamData(reader, read);
  std::unique_ptr<KORMathFunctionX> readOwner(read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Eval(3.0), 1.0 + 6.0 - 9.0);

  // 5 + 2 cos(2t) - 3t, the combination owning its pieces.
  const KORMathFunctionX* pieces[] = {new KORMathTrigonometricX(1.0, 0.0, 0.0, 2.0), new KORMathLinearX(0.0, 3.0)};
  const double weights[] = {2.0, -1.0};
  const KORMathCombinationXDel combination(2, pieces, weights, 5.0);
  KORTOVStream combined;
  KORGeometryTOV::StreamData(combined, &combination);
  KORTOVStream combinedReader = KORTOVReaderOf(KORTOVBytesOf(combined));
  KORMathFunctionX* copy = nullptr;
  KORGeometryTOV::UnStreamData(combinedReader, copy);
  std::unique_ptr<KORMathFunctionX> copyOwner(copy);
  ASSERT_NE(copy, nullptr);
  for (double t : {0.0, 0.5, 1.7})
    EXPECT_NEAR(copy->Eval(t), 5.0 + 2.0 * std::cos(2.0 * t) - 3.0 * t, 1e-14) << t;
  EXPECT_EQ(combinedReader.GetRemainingLength(), 0u);

  // Kinds 6 and 10 have no record: no function, nothing more read.
  for (int16_t kind : {6, 10})
  {
    Bytes unknown;
    KORTOVPutShort(unknown, kind);
    KORTOVPutLong(unknown, 77);
    KORTOVStream unknownReader = KORTOVReaderOf(unknown);
    KORMathFunctionX* nothing = nullptr;
    KORGeometryTOV::UnStreamData(unknownReader, nothing);
    EXPECT_EQ(nothing, nullptr);
    EXPECT_EQ(unknownReader.GetRemainingLength(), 4u);
  }
  // A degree that the bytes left cannot hold.
  Bytes tooLong;
  KORTOVPutShort(tooLong, 1);
  KORTOVPutLong(tooLong, 1000);
  KORTOVPutDouble(tooLong, 1.0);
  ExpectCorrupted(tooLong, [](KORTOVStream& ioStream) {
    KORMathFunctionX* function = nullptr;
    KORGeometryTOV::UnStreamData(ioStream, function);
    delete function;
  });
}

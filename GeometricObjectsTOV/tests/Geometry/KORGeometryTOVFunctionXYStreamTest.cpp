#include "KORGeometricObjectsInternalError.h"
#include "KORGeometryTOV.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathByPartsXYDel.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSumXYsDel.h"
#include "KORMathTrigonometricX.h"
#include "KORTOVStream.h"
#include "Support/KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;
} // namespace

TEST(KORGeometryTOVFunctionXYStream, PolynomialLayoutWrittenAndRead)
{
  // 1 + 2 y + 3 x - x y: Short 101, Long 1, Long 1, the four coefficients row by row in x.
  const double coefficients[] = {1.0, 2.0, 3.0, -1.0};
  Bytes expected;
  KORTOVPutField(expected, 101, 2);
  KORTOVPutField(expected, 1, 4);
  KORTOVPutField(expected, 1, 4);
  for (double c : coefficients)
    KORTOVPutField(expected, std::bit_cast<uint64_t>(c), 8);
  const KORMathPolynomXY polynomial(1, 1, coefficients);
  KORTOVStream written;
  KORGeometryTOV::StreamData(written, static_cast<const KORMathFunctionXY*>(nullptr));
  KORGeometryTOV::StreamData(written, &polynomial);
  Bytes withNull = {0xFF, 0xFF};
  withNull.insert(withNull.end(), expected.begin(), expected.end());
  EXPECT_EQ(KORTOVBytesOf(written), withNull);

  KORTOVStream reader = KORTOVReaderOf(withNull);
  KORMathFunctionXY* none = const_cast<KORMathPolynomXY*>(&polynomial);
  KORGeometryTOV::UnStreamData(reader, none);
  EXPECT_EQ(none, nullptr);
  KORMathFunctionXY* read = nullptr;
  KORGeometryTOV::UnStreamData(reader, read);
  const std::unique_ptr<KORMathFunctionXY> owner(read);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Eval(2.0, 5.0), 1.0 + 10.0 + 6.0 - 10.0);
  EXPECT_EQ(reader.GetRemainingLength(), 0u);
}

TEST(KORGeometryTOVFunctionXYStream, PiecewiseSumAndCompositionRoundTrip)
{
  // Two pieces in x: cos(3 x) + y^2 (a sum), then 1 + 2 y + 3 x - x y.
  const double square[] = {0.0, 0.0, 1.0};
  const double bilinear[] = {1.0, 2.0, 3.0, -1.0};
  const double breaksX[] = {0.0, 1.0, 2.0};
  const double breaksY[] = {-1.0, 1.0};
  const KORMathFunctionXY* pieces[] = {
      new KORMathSumXYsDel(new KORMathTrigonometricX(1.0, 0.0, 0.0, 3.0), new KORMathPolynomX(2, square)),
      new KORMathPolynomXY(1, 1, bilinear)};
  const KORMathPiecewiseXYDel surface(2, breaksX, 1, breaksY, pieces);
  // The same surface along the curve (t, t / 2): a function of one variable of kind 9.
  const KORMathLinearX u(0.0, 1.0), v(0.0, 0.5);
  const std::unique_ptr<KORMathFunctionX> alongCurve(surface.CreateCompositionX(&u, &v));

  KORTOVStream written;
  KORGeometryTOV::StreamData(written, &surface);
  KORGeometryTOV::StreamData(written, alongCurve.get());
  KORTOVStream reader = KORTOVReaderOf(KORTOVBytesOf(written));
  KORMathFunctionXY* readSurface = nullptr;
  KORMathFunctionX* readCurve = nullptr;
  KORGeometryTOV::UnStreamData(reader, readSurface);
  KORGeometryTOV::UnStreamData(reader, readCurve);
  const std::unique_ptr<KORMathFunctionXY> surfaceOwner(readSurface);
  const std::unique_ptr<KORMathFunctionX> curveOwner(readCurve);
  ASSERT_NE(readSurface, nullptr);
  ASSERT_NE(readCurve, nullptr);
  EXPECT_EQ(reader.GetRemainingLength(), 0u);
  for (auto [x, y] : {std::pair{0.25, -0.5}, std::pair{1.5, 0.75}})
  {
    EXPECT_DOUBLE_EQ(readSurface->Eval(x, y), surface.Eval(x, y)) << x << ", " << y;
    EXPECT_DOUBLE_EQ(readSurface->EvalFirstDerivX(x, y), surface.EvalFirstDerivX(x, y)) << x << ", " << y;
  }
  for (double t : {0.3, 1.6})
    EXPECT_DOUBLE_EQ(readCurve->Eval(t), surface.Eval(t, t / 2.0)) << t;
}

TEST(KORGeometryTOVFunctionXYStream, DamagedRecordsAreCorruptedContainers)
{
  // Degrees whose coefficients the bytes left cannot hold, and a piecewise record cut short.
  Bytes tooLong;
  KORTOVPutField(tooLong, 101, 2);
  KORTOVPutField(tooLong, 3, 4);
  KORTOVPutField(tooLong, 3, 4);
  KORTOVPutField(tooLong, std::bit_cast<uint64_t>(1.0), 8);
  Bytes cut;
  KORTOVPutField(cut, 102, 2);
  KORTOVPutField(cut, 1, 4);
  KORTOVPutField(cut, 1, 4);
  KORTOVPutField(cut, std::bit_cast<uint64_t>(0.0), 8);
  for (const Bytes& bytes : {tooLong, cut})
  {
    KORTOVStream reader = KORTOVReaderOf(bytes);
    KORMathFunctionXY* function = nullptr;
    try
    {
      KORGeometryTOV::UnStreamData(reader, function);
      ADD_FAILURE() << "read without error";
    }
    catch (KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20012u);
    }
    EXPECT_EQ(function, nullptr);
  }
}

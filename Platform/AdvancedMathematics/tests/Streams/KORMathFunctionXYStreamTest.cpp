#include "KORMathCombinationXDel.h"
#include "KORMathFractionXY.h"
#include "KORMathFunctionXYReader.h"
#include "KORMathInputError.h"
#include "KORMathLinearX.h"
#include "KORMathLinearXY.h"
#include "KORMathByPartsXYDel.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"
#include "KORMathSquareDistXYs.h"
#include "KORMathStream.h"
#include "KORMathSumXYsDel.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using OwnedXY = std::unique_ptr<KORMathFunctionXY>;
using OwnedX = std::unique_ptr<KORMathFunctionX>;

const double kBilinearQuadratic[] = {1.0, -2.0, 0.5, 0.25, 3.0, -1.0}; // degrees (1, 2)

// Writes the function, reads it back and checks that the whole record was read.
OwnedXY RoundTrip(const KORMathFunctionXY* iFunction)
{
  KORMathStream stream;
  KORMathFunctionXY::StreamFunction(stream, iFunction);
  stream.Reset();
  KORMathFunctionXYReader reader;
  OwnedXY read(reader.ReadFunctionXY(stream));
  EXPECT_EQ(stream.GetRemainingLength(), 0u);
  return read;
}

OwnedXY ReadXY(KORMathStream& ioStream)
{
  ioStream.Reset();
  KORMathFunctionXYReader reader;
  return OwnedXY(reader.ReadFunctionXY(ioStream));
}
} // namespace

TEST(KORMathFunctionXYStream, EveryKindWithARecordReadsBackEqual)
{
  const double square[] = {1.0, 0.0, 1.0};
  const double breaksX[] = {-1.0, 0.5, 2.0};
  const double breaksY[] = {-1.0, 0.0, 1.5};
  const KORMathFunctionXY* pieces[] = {
      new KORMathPolynomXY(1, 2, kBilinearQuadratic), new KORMathLinearXY(1.0, 2.0, 3.0),
      new KORMathSumXYsDel(new KORMathTrigonometricX(1.0, 0.5, 0.0, 2.0), new KORMathLinearX(0.0, -1.0)),
      new KORMathPolynomXY(1, 2, kBilinearQuadratic)};
  struct Case
  {
    const char* name;
    OwnedXY function;
    const char* readKind;
  } cases[] = {
      {"polynomial", OwnedXY(new KORMathPolynomXY(1, 2, kBilinearQuadratic)), "KORMathPolynomXY"},
      {"linear as a polynomial", OwnedXY(new KORMathLinearXY(1.5, -2.0, 0.25)), "KORMathPolynomXY"},
      {"sum",
       OwnedXY(new KORMathSumXYsDel(new KORMathTrigonometricX(2.0, -1.0, 0.5, 3.0), new KORMathPolynomX(2, square))),
       "KORMathSumXYsDel"},
      {"piecewise", OwnedXY(new KORMathPiecewiseXYDel(2, breaksX, 2, breaksY, pieces)), "KORMathPiecewiseXYDel"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OwnedXY read = RoundTrip(c.function.get());
    ASSERT_TRUE(read);
    EXPECT_STREQ(read->IsA(), c.readKind);
    EXPECT_EQ(read->GetStreamType(), c.function->GetStreamType());
    for (auto [x, y] : {std::pair{-0.8, -0.6}, std::pair{0.1, 0.7}, std::pair{1.7, 1.2}})
    {
      EXPECT_DOUBLE_EQ(read->Eval(x, y), c.function->Eval(x, y)) << x << ", " << y;
      EXPECT_DOUBLE_EQ(read->EvalFirstDerivY(x, y), c.function->EvalFirstDerivY(x, y)) << x << ", " << y;
    }
  }
}

TEST(KORMathFunctionXYStream, CompositionWithTwoCurvesIsKindNine)
{
  // F(f(t), g(t)) with F a polynomial, f a line, g a cosine; inside a combination (kind 4) too.
  const KORMathPolynomXY outer(1, 2, kBilinearQuadratic);
  const KORMathLinearX f(0.5, 2.0);
  const KORMathTrigonometricX g(1.0, 0.0, 0.0, 1.0);
  const OwnedX composition(outer.CreateCompositionX(&f, &g));
  const KORMathFunctionX* terms[] = {composition->DeepDuplicate()};
  const double weights[] = {3.0};
  const KORMathCombinationXDel combination(1, terms, weights, -1.0);
  const KORMathFunctionX* const written[] = {composition.get(), &combination};
  for (const KORMathFunctionX* function : written)
  {
    KORMathStream stream;
    KORMathFunctionX::StreamFunction(stream, function);
    stream.Reset();
    short kind = 0;
    stream.ReadShort(kind);
    EXPECT_EQ(kind, function == composition.get() ? 9 : 4);
    stream.Reset();
    KORMathFunctionXYReader reader;
    const OwnedX read(reader.ReadFunctionX(stream));
    ASSERT_TRUE(read);
    EXPECT_EQ(stream.GetRemainingLength(), 0u);
    for (double t : {-0.7, 0.4, 2.2})
    {
      EXPECT_DOUBLE_EQ(read->Eval(t), function->Eval(t)) << t;
      EXPECT_DOUBLE_EQ(read->EvalFirstDeriv(t), function->EvalFirstDeriv(t)) << t;
    }
  }
}

TEST(KORMathFunctionXYStream, PolynomialRecordLayout)
{
  KORMathStream stream;
  KORMathPolynomXY(1, 2, kBilinearQuadratic).Stream(stream);
  EXPECT_EQ(stream.GetLength(), 2u + 4u + 4u + 6u * 8u);
  stream.Reset();
  short kind = 0;
  long degreeX = 0, degreeY = 0;
  stream.ReadShort(kind);
  stream.ReadLong(degreeX);
  stream.ReadLong(degreeY);
  EXPECT_EQ(kind, 101);
  EXPECT_EQ(degreeX, 1);
  EXPECT_EQ(degreeY, 2);
  for (double expected : kBilinearQuadratic)
  {
    double value = 0.0;
    stream.ReadDouble(value);
    EXPECT_EQ(value, expected);
  }
}

TEST(KORMathFunctionXYStream, KindsWithoutRecordsAndDamagedStreams)
{
  // Kinds without a record form write -1 and read back as no function; so does null.
  const KORMathPolynomXY p(1, 2, kBilinearQuadratic);
  const KORMathFractionXY fraction(&p, &p);
  const KORMathSingleMemoryXY memory(&p, 0.0, 0.0);
  const KORMathLinearX line(0.0, 1.0);
  const KORMathFunctionX* curve[] = {&line};
  const KORMathSquareDistXYs distance(1, curve, curve);
  for (const KORMathFunctionXY* f :
       {static_cast<const KORMathFunctionXY*>(&fraction), static_cast<const KORMathFunctionXY*>(&memory),
        static_cast<const KORMathFunctionXY*>(&distance), static_cast<const KORMathFunctionXY*>(nullptr)})
  {
    KORMathStream stream;
    KORMathFunctionXY::StreamFunction(stream, f);
    EXPECT_EQ(stream.GetLength(), 2u);
    EXPECT_EQ(ReadXY(stream), nullptr);
  }
  // An unknown kind reads as none, nothing more read; a piecewise function with a piece that reads as
  // none is none, its whole record read.
  {
    KORMathStream stream;
    stream.WriteShort(104);
    stream.WriteLong(5);
    EXPECT_EQ(ReadXY(stream), nullptr);
    EXPECT_EQ(stream.GetRemainingLength(), 4u);
  }
  {
    const double breaks[] = {0.0, 1.0, 2.0};
    const double span[] = {0.0, 1.0};
    const KORMathFunctionXY* pieces[] = {&p, &fraction};
    KORMathStream stream;
    KORMathPiecewiseXY(2, breaks, 1, span, pieces).Stream(stream);
    EXPECT_EQ(ReadXY(stream), nullptr);
    EXPECT_EQ(stream.GetRemainingLength(), 0u);
  }
  // Counts that cannot be right, a product of counts that would overflow, a record cut short and a
  // nesting too deep raise the mathematics input error.
  const auto polynomial = [](long iDegreeX, long iDegreeY, int iDoubles)
  {
    KORMathStream stream;
    stream.WriteShort(101);
    stream.WriteLong(iDegreeX);
    stream.WriteLong(iDegreeY);
    for (int i = 0; i < iDoubles; ++i)
      stream.WriteDouble(1.0);
    return stream;
  };
  const auto piecewise = [](long iCountX, long iCountY)
  {
    KORMathStream stream;
    stream.WriteShort(102);
    stream.WriteLong(iCountX);
    stream.WriteLong(iCountY);
    for (int i = 0; i < 4; ++i)
      stream.WriteDouble(static_cast<double>(i));
    return stream;
  };
  std::vector<std::pair<std::string, KORMathStream>> damaged;
  damaged.emplace_back("negative degree", polynomial(-1, 0, 4));
  damaged.emplace_back("degree beyond the bytes", polynomial(1000, 0, 4));
  damaged.emplace_back("product beyond the bytes", polynomial(3, 3, 4));
  damaged.emplace_back("cut short", polynomial(1, 1, 3));
  damaged.emplace_back("pieces beyond the bytes", piecewise(1, 100000));
  damaged.emplace_back("piece missing", piecewise(1, 1));
  {
    KORMathStream deep;
    for (int i = 0; i < 300; ++i)
    {
      deep.WriteShort(102);
      deep.WriteLong(1);
      deep.WriteLong(1);
      for (double breakPoint : {0.0, 1.0, 0.0, 1.0})
        deep.WriteDouble(breakPoint);
    }
    deep.WriteShort(-1);
    damaged.emplace_back("nesting", std::move(deep));
  }
  for (auto& [name, stream] : damaged)
    EXPECT_THROW(ReadXY(stream), KORMathInputError) << name;
  KORMathStream fine = polynomial(1, 1, 4);
  const OwnedXY read = ReadXY(fine);
  ASSERT_TRUE(read);
  EXPECT_DOUBLE_EQ(read->Eval(2.0, 3.0), 1.0 + 3.0 + 2.0 + 6.0);
}

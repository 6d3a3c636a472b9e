#include "KORMathArctanCosX.h"
#include "KORMathCombinationXDel.h"
#include "KORMathFractionXDel.h"
#include "KORMathFunctionReader.h"
#include "KORMathInputError.h"
#include "KORMathLinearX.h"
#include "KORMathPeriodicXDel.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPolynomX.h"
#include "KORMathProdXDel.h"
#include "KORMathQuinticX.h"
#include "KORMathSingleMemoryXDel.h"
#include "KORMathStream.h"
#include "KORMathSumSquareX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Owned = std::unique_ptr<KORMathFunctionX>;

const double kCubic[] = {0.5, -1.0, 0.25, 2.0};

Owned Read(KORMathStream& ioStream)
{
  KORMathFunctionReader reader;
  return Owned(reader.ReadFunctionX(ioStream));
}

// Writes the function, reads it back and checks that the whole record was read.
Owned RoundTrip(const KORMathFunctionX* iFunction)
{
  KORMathStream stream;
  KORMathFunctionX::StreamFunction(stream, iFunction);
  stream.Reset();
  Owned read = Read(stream);
  EXPECT_EQ(stream.GetRemainingLength(), 0u);
  return read;
}
} // namespace

TEST(KORMathFunctionXStream, EveryKindWithARecordReadsBackEqual)
{
  const double breaks[] = {-1.0, 0.5, 2.0};
  const KORMathFunctionX* pieces[] = {new KORMathPolynomX(3, kCubic), new KORMathTrigonometricX(1.0, -0.5, 0.2, 2.0)};
  const KORMathFunctionX* parts[] = {new KORMathLinearX(1.0, 2.0), new KORMathArctanCosX(2.0, 0.5, 1.3, 0.2, -1.0)};
  const double weights[] = {0.5, -2.0};
  const double quintic[] = {1.0, -1.0, 0.5, 0.25, -0.3, 0.1};
  struct Case
  {
    const char* name;
    Owned function;
    const char* readKind;
  } cases[] = {
      {"polynomial", Owned(new KORMathPolynomX(3, kCubic)), "KORMathPolynomX"},
      {"quintic", Owned(new KORMathQuinticX(quintic)), "KORMathPolynomX"},
      {"trigonometric", Owned(new KORMathTrigonometricX(2.0, -1.0, 0.5, 3.0)), "KORMathTrigonometricX"},
      {"fraction", Owned(new KORMathFractionXDel(new KORMathPolynomX(3, kCubic), new KORMathLinearX(3.0, 1.0))),
       "KORMathFractionXDel"},
      {"combination", Owned(new KORMathCombinationXDel(2, parts, weights, 0.75)), "KORMathCombinationXDel"},
      {"piecewise", Owned(new KORMathPiecewiseXDel(2, breaks, pieces)), "KORMathPiecewiseXDel"},
      {"arc tangent of cosine", Owned(new KORMathArctanCosX(2.0, 0.5, 1.3, 0.2, -1.0)), "KORMathArctanCosX"},
      {"memory", Owned(new KORMathSingleMemoryXDel(new KORMathLinearX(-1.0, 4.0), 0.3)), "KORMathSingleMemoryXDel"},
      {"composition",
       Owned(KORMathFunctionX::CreateCompositionXDel(new KORMathTrigonometricX(0.0, 1.0, 0.0, 1.0),
                                                     new KORMathPolynomX(3, kCubic))),
       "KORMathCompositionXDel"},
      {"linear", Owned(new KORMathLinearX(1.5, -2.0)), "KORMathLinearX"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Owned read = RoundTrip(c.function.get());
    ASSERT_TRUE(read);
    EXPECT_STREQ(read->IsA(), c.readKind);
    EXPECT_EQ(read->GetStreamType(), c.function->GetStreamType());
    for (double t : {-0.8, 0.1, 0.5, 1.7})
    {
      EXPECT_DOUBLE_EQ(read->Eval(t), c.function->Eval(t)) << t;
      EXPECT_DOUBLE_EQ(read->EvalFirstDeriv(t), c.function->EvalFirstDeriv(t)) << t;
    }
  }
}

TEST(KORMathFunctionXStream, RecordLayouts)
{
  // Polynomial: Short 1, Long degree, the coefficients; combination: Short 4, Long n, n coefficients,
  // the constant, then the n records.
  const KORMathPolynomX p(3, kCubic);
  const KORMathLinearX line(1.0, 2.0);
  const KORMathFunctionX* terms[] = {&p, &line};
  const double weights[] = {0.5, -2.0};
  const KORMathCombinationX combination(2, terms, weights, 0.75);
  KORMathStream stream;
  combination.Stream(stream);
  stream.Reset();
  short kind = 0;
  long count = 0;
  double value = 0.0;
  stream.ReadShort(kind);
  EXPECT_EQ(kind, 4);
  stream.ReadLong(count);
  EXPECT_EQ(count, 2);
  for (double expected : {0.5, -2.0, 0.75})
  {
    stream.ReadDouble(value);
    EXPECT_EQ(value, expected);
  }
  stream.ReadShort(kind);
  EXPECT_EQ(kind, 1);
  stream.ReadLong(count);
  EXPECT_EQ(count, 3);
  for (double expected : kCubic)
  {
    stream.ReadDouble(value);
    EXPECT_EQ(value, expected);
  }
  stream.ReadShort(kind);
  EXPECT_EQ(kind, 12);
  EXPECT_EQ(stream.GetRemainingLength(), 16u);
  EXPECT_EQ(stream.GetLength(), 2u + 4u + 24u + (2u + 4u + 32u) + (2u + 16u));
}

TEST(KORMathFunctionXStream, KindsWithoutRecordsAndDamagedStreams)
{
  // Kinds without a record form write -1 and read back as no function; so does null.
  const KORMathLinearX first(1.0, 1.0), second(0.0, 2.0);
  const KORMathSumSquareX sumSquare(&first, &second);
  const KORMathProdXDel product(new KORMathLinearX(1.0, 1.0), new KORMathLinearX(2.0, 0.0));
  const KORMathPeriodicXDel periodic(new KORMathLinearX(0.0, 1.0), 2.0, 0.0);
  const KORMathFunctionX* const unrecorded[] = {&sumSquare, &product, &periodic, nullptr};
  for (const KORMathFunctionX* f : unrecorded)
  {
    KORMathStream stream;
    KORMathFunctionX::StreamFunction(stream, f);
    EXPECT_EQ(stream.GetLength(), 2u);
    stream.Reset();
    EXPECT_EQ(Read(stream), nullptr);
  }
  // Unknown kinds (6, 9, 10 among them) read as none; a fraction with a missing part as well.
  for (short kind : {6, 9, 10, 42})
  {
    KORMathStream stream;
    stream.WriteShort(kind);
    stream.Reset();
    EXPECT_EQ(Read(stream), nullptr) << kind;
  }
  {
    KORMathStream stream;
    stream.WriteShort(3);
    KORMathPolynomX(3, kCubic).Stream(stream);
    stream.WriteShort(-1);
    stream.Reset();
    EXPECT_EQ(Read(stream), nullptr);
    EXPECT_EQ(stream.GetRemainingLength(), 0u);
  }
  // A count that cannot be right and a record cut short raise the mathematics input error.
  const auto damaged = [](long iCount, bool iCut)
  {
    KORMathStream stream;
    stream.WriteShort(1);
    stream.WriteLong(iCount);
    stream.WriteDouble(1.0);
    if (!iCut)
      stream.WriteDouble(2.0);
    stream.Reset();
    return stream;
  };
  for (auto [count, cut] : {std::pair{-1L, false}, std::pair{1000000L, false}, std::pair{1L, true}})
  {
    KORMathStream stream = damaged(count, cut);
    EXPECT_THROW(Read(stream), KORMathInputError) << count;
  }
  KORMathStream fine = damaged(1, false);
  const Owned line = Read(fine);
  ASSERT_TRUE(line);
  EXPECT_DOUBLE_EQ(line->Eval(2.0), 5.0);
}

TEST(KORMathFunctionXStream, AReaderExtendsToOtherKinds)
{
  // A kind of another family: the extension reads its data, here one Double for a constant.
  class ConstantReader : public KORMathFunctionReader
  {
  protected:
    KORMathFunctionX* ReadOtherKind(short iKind, KORMathStream& ioStream) override
    {
      if (iKind != 9)
        return KORMathFunctionReader::ReadOtherKind(iKind, ioStream);
      double value = 0.0;
      ioStream.ReadDouble(value);
      return new KORMathLinearX(value, 0.0);
    }
  };
  KORMathStream stream;
  stream.WriteShort(8);
  stream.WriteShort(9);
  stream.WriteDouble(2.5);
  stream.Reset();
  ConstantReader reader;
  const Owned read(reader.ReadFunctionX(stream));
  ASSERT_TRUE(read);
  EXPECT_STREQ(read->IsA(), "KORMathSingleMemoryXDel");
  EXPECT_DOUBLE_EQ(read->Eval(7.0), 2.5);
}

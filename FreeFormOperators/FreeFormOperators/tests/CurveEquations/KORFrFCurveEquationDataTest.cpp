#include "KORCrvLimits.h"
#include "KORFrFCurveEquationData.h"
#include "KORKnotVector.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORRaisedId.h"
#include "KORTOVStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The data of three quadratic arcs on knots 0, 1, 3, 4 (degree 2, inner multiplicities 1).
std::unique_ptr<KORFrFCurveEquationData> FrFThreeArcData(KORKnotVector& oKnots)
{
  const double knots[4] = {0.0, 1.0, 3.0, 4.0};
  const long multiplicities[4] = {3, 1, 1, 3};
  oKnots = KORKnotVector(2, 0, 4, knots, multiplicities);
  const double coefficients[3] = {1.0, 2.0, 3.0};
  KORMathPolynomX polynomial(2, coefficients);
  std::vector<const KORMathFunctionX*> arcs(3, &polynomial);
  return std::make_unique<KORFrFCurveEquationData>(&oKnots, arcs.data(), arcs.data(), arcs.data());
}

struct KORFrFStreamedRecord
{
  std::vector<long> longs;
  std::vector<double> doubles;
  KORTOVStream Write() const
  {
    KORTOVStream stream;
    for (std::size_t k = 0; k < 5 && k < longs.size(); ++k)
      stream.WriteLong(longs[k]);
    for (double d : doubles)
      stream.WriteDouble(d);
    for (std::size_t k = 5; k < longs.size(); ++k)
      stream.WriteLong(longs[k]);
    return stream;
  }
};
} // namespace

TEST(KORFrFCurveEquationData, RecordHoldsTheKnotVectorAndReadsBackWithLinearPlaceholders)
{
  KORKnotVector knots(1);
  const auto data = FrFThreeArcData(knots);
  EXPECT_EQ(data->GetNumberOfArcs(), 3);
  const KORMathFunctionX *x1 = nullptr, *y1 = nullptr, *z1 = nullptr, *x2 = nullptr, *y2 = nullptr, *z2 = nullptr;
  data->CreateLocalEquation(2, x1, y1, z1);
  data->CreateLocalEquation(2, x2, y2, z2);
  EXPECT_EQ(x1, x2);
  EXPECT_EQ(z1, z2);
  EXPECT_DOUBLE_EQ(x1->Eval(2.0), 1.0 + 4.0 + 12.0);
  // The copies belong to the curve that asks for them.
  delete x1;
  delete y1;
  delete z1;

  KORTOVStream written;
  data->Stream(written);
  // Five longs, four knots, four multiplicities.
  ASSERT_EQ(written.GetLength(), 5u * 4u + 4u * 8u + 4u * 4u);
  KORTOVStream read(written.GetBuffer(), written.GetLength(), 0);
  KORFrFCurveEquationData back;
  back.UnStream(read);
  const KORKnotVector* readKnots = back.GetKnotVector();
  ASSERT_NE(readKnots, nullptr);
  EXPECT_EQ(readKnots->GetDegree(), 2);
  ASSERT_EQ(readKnots->GetNumberOfKnots(), 4);
  const double* values = nullptr;
  readKnots->GetKnots(values);
  const double expected[4] = {0, 1, 3, 4};
  for (long k = 0; k < 4; ++k)
  {
    EXPECT_DOUBLE_EQ(values[k], expected[k]);
    EXPECT_EQ(readKnots->GetKnotMultiplicity(k + 1), knots.GetKnotMultiplicity(k + 1));
  }
  ASSERT_EQ(back.GetNumberOfArcs(), 3);
  const auto* placeholder = dynamic_cast<const KORMathLinearX*>(back.GetEquation(2, 1));
  ASSERT_NE(placeholder, nullptr);
  EXPECT_DOUBLE_EQ(placeholder->GetSlope(), 1.0);
  EXPECT_DOUBLE_EQ(placeholder->GetConstant(), -3.0);

  // An empty data writes the five longs alone.
  KORFrFCurveEquationData empty;
  KORTOVStream emptyStream;
  empty.Stream(emptyStream);
  EXPECT_EQ(emptyStream.GetLength(), 20u);
}

TEST(KORFrFCurveEquationData, CorruptRecordsAreRefused)
{
  const std::vector<double> knots = {0.0, 1.0, 2.0};
  const KORFrFStreamedRecord cases[] = {
    {{2, 0, 0, 1000, 0}, knots},                 // more knots than bytes
    {{2, 0, 0, -3, 0}, {}},                      // negative count
    {{2, 0, 0, 3, 0, 3, 1, 3}, {0.0, 2.0, 1.0}}, // decreasing knots
    {{2, 0, 0, 3, 0, 3, 0, 3}, knots},           // multiplicity 0
    {{2, 0, 0, 3, 0, 4, 1, 3}, knots},           // multiplicity above degree + 1
  };
  for (const KORFrFStreamedRecord& c : cases)
  {
    const KORTOVStream written = c.Write();
    KORTOVStream read(written.GetBuffer(), written.GetLength(), 0);
    KORFrFCurveEquationData data;
    EXPECT_EQ(KORRaisedId([&] { data.UnStream(read); }), 0x20012u);
  }
  // A sound record of the same form is read.
  const KORFrFStreamedRecord sound{{2, 0, 0, 3, 0, 3, 1, 3}, knots};
  const KORTOVStream written = sound.Write();
  KORTOVStream read(written.GetBuffer(), written.GetLength(), 0);
  KORFrFCurveEquationData data;
  data.UnStream(read);
  EXPECT_EQ(data.GetNumberOfArcs(), 2);
}

#include "Smoothing/KORLissArcPolynomials.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// The deviation measure evaluates points and slopes alone (EvalPoint, EvalDerivative), the dropped
// second fits both at once (Eval): a slid point must get the same bits either way, on every arc, at
// local parameters inside, on and just beyond the arcs' ends; and the same in four-double registers, as
// the deviation measure runs them where the processor has them (poles of ordinary, tiny and huge size).
namespace
{
bool LissSameBits(const double* iA, const double* iB)
{
  return std::memcmp(iA, iB, 3 * sizeof(double)) == 0;
}
} // namespace

TEST(KORLissArcPolynomials, PointAndSlopeAloneMatchTheJointEvaluation)
{
  const double knots[5] = {-1.5, -0.2, 0.9, 1.05, 3.0};
  long wideCount = 0;
  for (double scale : {1.0, 0x1p-1000, 0x1p+1000})
    for (long degree : {3L, 5L})
      for (long dimension : {2L, 3L})
      {
        const long ends = degree + 1, inner = degree - 2;
        const long multiplicities[5] = {ends, inner, inner, inner, ends};
        const KORKnotVector vector(degree, 0, 5, knots, multiplicities);
        std::vector<KORMathPoint> poles;
        for (long i = 0; i < vector.GetNumberOfControlPoints(); ++i)
        {
          const double s = 0.7 * static_cast<double>(i);
          // A tilted, off-origin curve with uneven poles.
          poles.emplace_back(scale * (12.0 + 3.0 * std::cos(s) - 0.4 * s), scale * (-7.0 + 2.0 * std::sin(1.3 * s)),
                             dimension == 3 ? scale * (4.0 + 0.3 * s * s) : 0.0);
        }
        KORFrFNurbsMultiForm form;
        form.Set(poles.data(), 0, &vector, dimension, 1, nullptr);
        KORLissArcPolynomials polynomials;
        ASSERT_TRUE(polynomials.Build(form));
        for (long arc = 1; arc <= 4; ++arc)
        {
          const double length = knots[arc] - knots[arc - 1];
          for (long k = -2; k <= 66; ++k)
          {
            const double local = length * static_cast<double>(k) / 64.0;
            const auto where = [&] { return std::to_string(scale) + " " + std::to_string(degree) + " " +
                                            std::to_string(dimension) + " " + std::to_string(arc) + " " +
                                            std::to_string(k); };
            double point[3], slope[3], pointAlone[3], slopeAlone[3];
            polynomials.Eval(arc, local, point, slope);
            polynomials.EvalPoint(arc, local, pointAlone);
            polynomials.EvalDerivative(arc, local, slopeAlone);
            EXPECT_TRUE(LissSameBits(point, pointAlone)) << where();
            EXPECT_TRUE(LissSameBits(slope, slopeAlone)) << where();
            double pointWide[3], slopeWide[3];
            if (!polynomials.EvalAloneWide(arc, local, pointWide, slopeWide))
              continue;
            ++wideCount;
            EXPECT_TRUE(LissSameBits(point, pointWide)) << where();
            EXPECT_TRUE(LissSameBits(slope, slopeWide)) << where();
          }
        }
      }
  if (wideCount == 0)
    GTEST_SKIP() << "no four-double registers on this processor: the pair form alone was compared";
}

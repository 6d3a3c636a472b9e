#include "KORBezierArcPolynomials.h"

#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "Support/KORNurbsFormTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// A winding form of the degree over uneven knots, off the origin in a tilted frame.
KORSplineData BezierWinding(long iDegree, const std::vector<double>& iKnots, const std::vector<long>& iMultiplicities)
{
  KORSplineData data{iDegree, iKnots, iMultiplicities, 1, {}};
  long count = -iDegree - 1;
  for (long m : iMultiplicities)
    count += m;
  for (long i = 0; i < count; ++i)
  {
    const double x = 1.3 * i, y = 2.0 * std::sin(0.9 * i), z = std::cos(1.7 * i) + 0.2 * i;
    data.poles.push_back({0.6 * x - 0.8 * y + 40.0, 0.8 * x + 0.6 * y - 17.0, z + 9.5});
  }
  return data;
}
} // namespace

// Each arc asked alone, in any order, gives the bits of the whole form raised at every inner knot then
// read by GetArcCoefficients: arcs of degrees 2 to 5, uneven and repeated knots.
TEST(KORBezierArcPolynomials, ArcsAskedAloneKeepTheWholeRefinementsBits)
{
  const KORSplineData cases[] = {
    BezierWinding(3, {0.0, 0.4, 1.1, 1.15, 2.0, 3.7, 4.0}, {4, 1, 1, 1, 1, 1, 4}),
    BezierWinding(3, {-2.0, -1.0, 0.5, 0.75, 3.0}, {4, 2, 1, 2, 4}),
    BezierWinding(2, {10.0, 10.3, 10.9, 11.0, 12.5}, {3, 1, 1, 1, 3}),
    BezierWinding(5, {0.0, 0.25, 0.5, 1.0}, {6, 1, 3, 6}),
    BezierWinding(4, {0.0, 1.0, 2.0}, {5, 2, 5}),
  };
  for (const KORSplineData& data : cases)
  {
    SCOPED_TRACE(data.degree);
    std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
    std::unique_ptr<KORMathNurbsMultiForm> whole = data.Build();
    const long arcs = static_cast<long>(data.knots.size()) - 1;
    const std::vector<long> raised(static_cast<size_t>(arcs - 1), data.degree);
    whole->MultipleKnotInsertion(data.knots.data() + 1, raised.data(), arcs - 1);
    std::vector<double> expected;
    ASSERT_TRUE(whole->GetArcCoefficients(0, expected));

    KORBezierArcPolynomials lazy(*form);
    ASSERT_FALSE(lazy.Empty());
    ASSERT_EQ(lazy.Arcs(), arcs);
    const double* knots = nullptr;
    whole->GetKnotVector()->GetKnots(knots);
    EXPECT_EQ(0, std::memcmp(lazy.Knots(), knots, static_cast<size_t>(arcs + 1) * sizeof(double)));
    const size_t size = 3 * static_cast<size_t>(data.degree + 1);
    // Backwards, then every other arc, then again in order: a pole held from the last arc is reused.
    std::vector<long> order;
    for (long a = arcs - 1; a >= 0; --a)
      order.push_back(a);
    for (long a = 0; a < arcs; a += 2)
      order.push_back(a);
    for (long a = 0; a < arcs; ++a)
      order.push_back(a);
    for (const long arc : order)
    {
      const double* coefficients = lazy.Arc(arc);
      EXPECT_EQ(0, std::memcmp(coefficients, expected.data() + static_cast<size_t>(arc) * size, size * sizeof(double)))
        << "arc " << arc;
    }
  }
}

// Forms it does not cover are left to the whole refinement: rational, several forms, one arc, every
// inner knot already at the degree.
TEST(KORBezierArcPolynomials, FormsNotCoveredAreEmpty)
{
  KORSplineData rational = BezierWinding(3, {0.0, 1.0, 2.0, 3.0}, {4, 1, 1, 4});
  rational.weights.assign(rational.poles.size(), 1.5);
  // Twelve poles: two forms of six on the knots of the rational one.
  KORSplineData twoForms = BezierWinding(3, {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}, {4, 1, 1, 1, 1, 1, 1, 1, 1, 4});
  twoForms.knots = rational.knots;
  twoForms.multiplicities = rational.multiplicities;
  twoForms.nbForms = 2;
  const KORSplineData cases[] = {
    rational,
    twoForms,
    BezierWinding(3, {0.0, 1.0}, {4, 4}),
    BezierWinding(3, {0.0, 1.0, 2.5}, {4, 3, 4}),
  };
  for (const KORSplineData& data : cases)
  {
    std::unique_ptr<KORMathNurbsMultiForm> form = data.Build();
    EXPECT_TRUE(KORBezierArcPolynomials(*form).Empty()) << &data - cases;
  }
}

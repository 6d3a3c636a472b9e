#include "KORKnotVector.h"
#include "KORKnotVectorArcTerms.h"
#include "KnotVectors/KORNurbsKnotSequence.h"
#include "Support/KORKnotVectorTestTools.h"
#include "KORMathPolynomX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
struct Definition
{
  long degree;
  long periodic;
  std::vector<double> knots;
  std::vector<long> multiplicities;

  KORKnotVector Build(long iIndexOffset = 0) const
  {
    return KORKnotVector(degree, periodic, static_cast<long>(knots.size()), knots.data(), multiplicities.data(),
                         iIndexOffset);
  }
};

const Definition kClampedCubic = {3, 0, {0.0, 1.0, 3.0, 6.0}, {4, 2, 1, 4}};
const Definition kClampedQuadratic = {2, 0, {-1.0, 0.5, 2.0, 2.25, 4.0}, {3, 1, 2, 1, 3}};
const Definition kClampedQuartic = {4, 0, {0.0, 1.0, 2.0, 3.0}, {5, 1, 1, 5}};
const Definition kPeriodicCubic = {3, 1, {0.0, 1.0, 2.5, 3.0, 4.5}, {1, 2, 1, 1, 1}};

// B-spline basis function i (from 0) of degree p by the Cox-de Boor recursion on values.
double BasisValue(const std::vector<double>& iFlat, size_t iIndex, long iDegree, double iT)
{
  if (iDegree == 0)
    return iFlat[iIndex] <= iT && iT < iFlat[iIndex + 1] ? 1.0 : 0.0;
  const size_t p = static_cast<size_t>(iDegree);
  double value = 0.0;
  if (iFlat[iIndex + p] > iFlat[iIndex])
    value += (iT - iFlat[iIndex]) / (iFlat[iIndex + p] - iFlat[iIndex]) * BasisValue(iFlat, iIndex, iDegree - 1, iT);
  if (iFlat[iIndex + p + 1] > iFlat[iIndex + 1])
    value += (iFlat[iIndex + p + 1] - iT) / (iFlat[iIndex + p + 1] - iFlat[iIndex + 1]) *
             BasisValue(iFlat, iIndex + 1, iDegree - 1, iT);
  return value;
}

std::vector<double> Flattened(const Definition& iDefinition)
{
  std::vector<double> flat;
  for (size_t i = 0; i < iDefinition.knots.size(); ++i)
    flat.insert(flat.end(), static_cast<size_t>(iDefinition.multiplicities[i]), iDefinition.knots[i]);
  return flat;
}

// The same knots over several periods, clamped far away: its middle arcs carry the periodic basis.
Definition Unrolled(const Definition& iPeriodic, int iPeriodsEachSide)
{
  Definition unrolled = {iPeriodic.degree, 0, {}, {}};
  const size_t arcs = iPeriodic.knots.size() - 1;
  const double period = iPeriodic.knots.back() - iPeriodic.knots.front();
  for (int lap = -iPeriodsEachSide; lap <= iPeriodsEachSide; ++lap)
    for (size_t i = 0; i < arcs; ++i)
    {
      unrolled.knots.push_back(iPeriodic.knots[i] + lap * period);
      unrolled.multiplicities.push_back(iPeriodic.multiplicities[i]);
    }
  unrolled.knots.push_back(iPeriodic.knots.back() + iPeriodsEachSide * period);
  unrolled.multiplicities.push_back(iPeriodic.degree + 1);
  unrolled.multiplicities.front() = iPeriodic.degree + 1;
  return unrolled;
}

void ExpectSamePolynomial(const KORMathPolynomX& iActual, const std::vector<double>& iExpected, double iTolerance)
{
  ASSERT_EQ(iActual.GetDegree() + 1, static_cast<int>(iExpected.size()));
  for (size_t q = 0; q < iExpected.size(); ++q)
    EXPECT_NEAR(iActual.GetCoefficients()[q], iExpected[q], iTolerance) << "coefficient " << q;
}

std::vector<double> CoefficientsOf(const KORMathPolynomX& iPolynomial)
{
  return std::vector<double>(iPolynomial.GetCoefficients(), iPolynomial.GetCoefficients() + iPolynomial.GetDegree() + 1);
}

// Every arc of iActual against the same arc of a freshly built iExpected, the polynomials and their
// coefficient blocks (asked for first, so that they answer from their own state).
void ExpectSameBasis(const KORKnotVector& iActual, const KORKnotVector& iExpected)
{
  ASSERT_EQ(iActual.GetNumberOfArcs(), iExpected.GetNumberOfArcs());
  const size_t size = static_cast<size_t>(iActual.GetDegree() + 1);
  for (long arc = 1; arc <= iActual.GetNumberOfArcs(); ++arc)
  {
    SCOPED_TRACE(arc);
    const double* block = iActual.GetBasisCoefficients(arc - 1);
    const KORMathPolynomX* const* actual = iActual.GetPolynomialBasisForOneArc(arc);
    const KORMathPolynomX* const* expected = iExpected.GetPolynomialBasisForOneArc(arc);
    for (size_t k = 0; k < size; ++k)
    {
      ExpectSamePolynomial(*actual[k], CoefficientsOf(*expected[k]), 1e-12);
      for (size_t q = 0; q < size; ++q)
        EXPECT_EQ(block[(size - 1 - q) * size + k], actual[k]->GetCoefficients()[q]) << k << " power " << q;
    }
  }
}
} // namespace

TEST(KORKnotVectorBasis, BezierAndUniformPeriodicClosedForms)
{
  const KORKnotVector bezier(2L);
  const KORMathPolynomX* const* bernstein = bezier.GetPolynomialBasisForOneArc(1);
  ExpectSamePolynomial(*bernstein[0], {1, -2, 1}, 1e-15);
  ExpectSamePolynomial(*bernstein[1], {0, 2, -2}, 1e-15);
  ExpectSamePolynomial(*bernstein[2], {0, 0, 1}, 1e-15);

  // The uniform cubic B-spline pieces, the same on every arc and every period.
  const KORKnotVector periodic(3, 1, 4, 0.0, 1.0, 0);
  for (long arc : {1, 3, 6, -2})
  {
    SCOPED_TRACE(arc);
    const KORMathPolynomX* const* pieces = periodic.GetPolynomialBasisForOneArc(arc);
    ExpectSamePolynomial(*pieces[0], {1.0 / 6, -0.5, 0.5, -1.0 / 6}, 1e-15);
    ExpectSamePolynomial(*pieces[1], {4.0 / 6, 0, -1, 0.5}, 1e-15);
    ExpectSamePolynomial(*pieces[2], {1.0 / 6, 0.5, 0.5, -0.5}, 1e-15);
    ExpectSamePolynomial(*pieces[3], {0, 0, 0, 1.0 / 6}, 1e-15);
  }
}

TEST(KORKnotVectorBasis, ArcPolynomialsMatchTheRecursiveBasis)
{
  for (const Definition* definition : {&kClampedCubic, &kClampedQuadratic, &kClampedQuartic})
  {
    const KORKnotVector vector = definition->Build();
    const std::vector<double> flat = Flattened(*definition);
    for (long arc = 1; arc <= vector.GetNumberOfArcs(); ++arc)
    {
      long firstPole = 0;
      vector.FirstVertexForOneArc(arc, firstPole);
      const KORMathPolynomX* const* basis = vector.GetPolynomialBasisForOneArc(arc);
      const double start = definition->knots[static_cast<size_t>(arc - 1)];
      const double end = definition->knots[static_cast<size_t>(arc)];
      for (double ratio : {0.0, 0.2, 0.5, 0.9})
      {
        const double t = start + ratio * (end - start);
        for (long k = 0; k <= definition->degree; ++k)
          EXPECT_NEAR(basis[k]->Eval(t - start), BasisValue(flat, static_cast<size_t>(firstPole - 1 + k), definition->degree, t),
                      1e-12)
            << "degree " << definition->degree << " arc " << arc << " t " << t << " pole " << firstPole + k;
      }
    }
  }
}

TEST(KORKnotVectorBasis, ArcTermsSumTheCurveOfItsPoles)
{
  // Two columns of pole values summed per arc from the blocks give the curve of the recursive basis;
  // the arc's poles are those after its first vertex, wrapped on a periodic vector.
  for (const Definition* definition : {&kClampedCubic, &kClampedQuadratic, &kClampedQuartic, &kPeriodicCubic})
  {
    const KORKnotVector vector = definition->Build();
    const std::vector<double> flat = Flattened(*definition);
    const size_t size = static_cast<size_t>(definition->degree + 1);
    std::vector<long> poles(size);
    for (long arc = 1; arc <= vector.GetNumberOfArcs(); ++arc)
    {
      long firstPole = 0;
      vector.FirstVertexForOneArc(arc, firstPole);
      KORArcPoles(vector, arc - 1, poles.data());
      std::vector<double> sums(2 * size, 0.0);
      for (size_t k = 0; k < size; ++k)
      {
        EXPECT_EQ(poles[k], vector.VirtualToRealVertex(firstPole - 1 + static_cast<long>(k))) << arc << " " << k;
        const double p = static_cast<double>(poles[k]);
        const double values[2] = {1.0 + p * p, std::sin(p) - 2.0};
        KORAddArcTerm(vector, arc - 1, static_cast<long>(k), values, 2, sums.data());
      }
      if (definition->periodic)
        continue;
      const double start = definition->knots[static_cast<size_t>(arc - 1)];
      const double end = definition->knots[static_cast<size_t>(arc)];
      for (double ratio : {0.0, 0.3, 0.75})
      {
        const double t = start + ratio * (end - start);
        double expected[2] = {0.0, 0.0};
        for (size_t k = 0; k < size; ++k)
        {
          const double p = static_cast<double>(poles[k]);
          const double basis = BasisValue(flat, static_cast<size_t>(firstPole - 1) + k, definition->degree, t);
          expected[0] += basis * (1.0 + p * p);
          expected[1] += basis * (std::sin(p) - 2.0);
        }
        for (size_t q = 0; q < 2; ++q)
          EXPECT_NEAR(KORMathPolynomX(definition->degree, sums.data() + q * size).Eval(t - start), expected[q], 1e-11)
            << "degree " << definition->degree << " arc " << arc << " t " << t << " column " << q;
      }
    }
  }
}

TEST(KORKnotVectorBasis, PeriodicArcsMatchAnUnrolledClampedVector)
{
  const KORKnotVector periodic = kPeriodicCubic.Build();
  const KORKnotVector unrolled = Unrolled(kPeriodicCubic, 2).Build();
  const long arcs = periodic.GetNumberOfArcs();
  for (long arc = -arcs + 1; arc <= 2 * arcs; ++arc)
  {
    SCOPED_TRACE(arc);
    const long realArc = periodic.VirtualToReal(arc - 1) + 1;
    const KORMathPolynomX* const* expected = unrolled.GetPolynomialBasisForOneArc(2 * arcs + realArc);
    const KORMathPolynomX* const* actual = periodic.GetPolynomialBasisForOneArc(arc);
    for (long k = 0; k <= periodic.GetDegree(); ++k)
      ExpectSamePolynomial(*actual[k], CoefficientsOf(*expected[k]), 1e-12);
  }
}

TEST(KORKnotVectorBasis, CopiesCarryTheCacheScaledToTheirKnots)
{
  const KORKnotVector source = kClampedCubic.Build();
  source.GetPolynomialBasisForAllArcs();
  const KORKnotVector scaled(source, 2.0, 1.0);
  Definition doubled = kClampedCubic;
  for (double& knot : doubled.knots)
    knot = 2.0 * knot + 1.0;
  ExpectSameBasis(scaled, doubled.Build());
  // P(t) became P(t / 2).
  const KORMathPolynomX* const* before = source.GetPolynomialBasisForOneArc(2);
  const KORMathPolynomX* const* after = scaled.GetPolynomialBasisForOneArc(2);
  for (long k = 0; k <= 3; ++k)
  {
    EXPECT_NE(before[k], after[k]);
    std::vector<double> expected = CoefficientsOf(*before[k]);
    for (size_t q = 0; q < expected.size(); ++q)
      expected[q] *= std::pow(0.5, static_cast<double>(q));
    ExpectSamePolynomial(*after[k], expected, 1e-15);
  }

  KORKnotVector assigned = kClampedQuadratic.Build();
  assigned.GetPolynomialBasisForAllArcs();
  assigned = source;
  ExpectSameBasis(assigned, kClampedCubic.Build());
  KORKnotVector set = kClampedCubic.Build();
  set.GetPolynomialBasisForAllArcs();
  set.Set(set, 0.5, 0.0);
  Definition halved = kClampedCubic;
  for (double& knot : halved.knots)
    knot *= 0.5;
  ExpectSameBasis(set, halved.Build());
}

TEST(KORKnotVectorBasis, ChangesRecomputeTheArcsTheyTouch)
{
  struct Case
  {
    const char* name;
    Definition start;
    void (*change)(KORKnotVector&);
    Definition end;
  } cases[] = {
    {"inner knot value", kClampedCubic, [](KORKnotVector& v) { v.SetKnotValue(3, 2.5); },
     {3, 0, {0.0, 1.0, 2.5, 6.0}, {4, 2, 1, 4}}},
    {"inner multiplicity", kClampedCubic, [](KORKnotVector& v) { v.SetKnotMultiplicity(2, 1); },
     {3, 0, {0.0, 1.0, 3.0, 6.0}, {4, 1, 1, 4}}},
    {"periodic first knot", kPeriodicCubic, [](KORKnotVector& v) { v.SetKnotValue(1, 0.2); },
     {3, 1, {0.2, 1.0, 2.5, 3.0, 4.5}, {1, 2, 1, 1, 1}}},
    {"periodic last knot", kPeriodicCubic, [](KORKnotVector& v) { v.SetKnotValue(5, 5.0); },
     {3, 1, {0.0, 1.0, 2.5, 3.0, 5.0}, {1, 2, 1, 1, 1}}},
    {"periodic end multiplicity", kPeriodicCubic, [](KORKnotVector& v) { v.SetKnotMultiplicity(1, 2); },
     {3, 1, {0.0, 1.0, 2.5, 3.0, 4.5}, {2, 2, 1, 1, 2}}},
    {"periodic inner multiplicity", kPeriodicCubic, [](KORKnotVector& v) { v.SetKnotMultiplicity(4, 3); },
     {3, 1, {0.0, 1.0, 2.5, 3.0, 4.5}, {1, 2, 1, 3, 1}}},
    {"reset of the same sizes", kClampedCubic,
     [](KORKnotVector& v) {
       const double knots[] = {0.0, 0.5, 1.0, 4.0};
       const long multiplicities[] = {4, 1, 3, 4};
       v.SetNonUniformKnotVector(3, 0, 4, knots, multiplicities, 0);
     },
     {3, 0, {0.0, 0.5, 1.0, 4.0}, {4, 1, 3, 4}}},
    {"degree", kClampedCubic, [](KORKnotVector& v) { v.SetDegree(4); }, {4, 0, {0.0, 1.0, 3.0, 6.0}, {5, 3, 2, 5}}},
    {"assignment of a vector without cache", kClampedCubic,
     [](KORKnotVector& v) { v = KORKnotVector(3, 0, 3, 0.0, 2.0, 0); }, {3, 0, {0.0, 2.0, 4.0, 6.0}, {4, 1, 1, 4}}},
    {"extrapolation", kClampedQuadratic,
     [](KORKnotVector& v) {
       const double knots[] = {5.0};
       v.Extrapol(1, knots);
     },
     {2, 0, {-1.0, 0.5, 2.0, 2.25, 4.0, 5.0}, {3, 1, 2, 1, 1, 3}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORKnotVector vector = c.start.Build();
    vector.GetPolynomialBasisForAllArcs();
    vector.GetKnotSequence();
    c.change(vector);
    ExpectSameBasis(vector, c.end.Build());
    // The kept flattened sequence is the changed vector's too.
    const KORKnotVector fresh = c.end.Build();
    const KORNurbsKnotSequence expected(fresh);
    const KORNurbsKnotSequence& kept = vector.GetKnotSequence();
    EXPECT_EQ(kept.Knots(), expected.Knots());
    EXPECT_EQ(kept.Multiplicities(), expected.Multiplicities());
    EXPECT_EQ(kept.PoleCount(), expected.PoleCount());
    EXPECT_EQ(kept.Degree(), expected.Degree());
    for (long i = -2 * expected.Degree(); i < expected.PoleCount() + 3 * expected.Degree(); ++i)
      EXPECT_EQ(kept.At(i), expected.At(i)) << i;
  }
}

TEST(KORKnotVectorBasis, CopiedBasesBelongToTheCaller)
{
  const KORKnotVector vector = kClampedQuadratic.Build(1);
  // An existing entry is assigned, a null one receives a new polynomial.
  auto existing = std::make_unique<KORMathPolynomX>(7);
  KORMathPolynomX* basis[3] = {existing.get(), nullptr, nullptr};
  vector.PolynomialBasisForOneArc(2, basis);
  const KORMathPolynomX* const* cached = vector.GetPolynomialBasisForOneArc(2);
  EXPECT_EQ(basis[0], existing.get());
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NE(basis[k], cached[k]);
    ExpectSamePolynomial(*basis[k], CoefficientsOf(*cached[k]), 0.0);
  }
  delete basis[1];
  delete basis[2];

  std::vector<std::vector<KORMathPolynomX*>> rows(4, std::vector<KORMathPolynomX*>(3, nullptr));
  std::vector<KORMathPolynomX**> table;
  for (auto& row : rows)
    table.push_back(row.data());
  vector.PolynomialBasisForAllArcs(table.data());
  const KORMathPolynomX* const* all = vector.GetPolynomialBasisForAllArcs();
  for (size_t arc = 0; arc < 4; ++arc)
    for (size_t k = 0; k < 3; ++k)
    {
      ExpectSamePolynomial(*rows[arc][k], CoefficientsOf(*all[arc * 3 + k]), 0.0);
      delete rows[arc][k];
    }

  const char* text = "ArcNum in KORKnotVector::GetPolynomialBasisForOneArc";
  const KORExpectedInputError cases[] = {
    {"cached, before the first", [&] { vector.GetPolynomialBasisForOneArc(-1); }, 0x20006, {text}, {0, 3}},
    {"copied, after the last", [&] { vector.PolynomialBasisForOneArc(4, basis); }, 0x20006, {text}, {0, 3}},
  };
  for (const KORExpectedInputError& c : cases)
    KORExpectInputError(c);
}

// The bytes held: 8 per knot and 2 per multiplicity; with a cache 2 per arc flag, 4 per table entry
// and each cached polynomial's own size.
TEST(KORKnotVectorBasis, SizeCountsTheArraysAndTheCachedPolynomials)
{
  const KORKnotVector vector = kClampedCubic.Build();
  const long knots = 4;
  const long arcs = 3;
  const long degree = 3;
  EXPECT_EQ(vector.GetSize(), 10 * knots);

  const KORMathPolynomX* const* arc = vector.GetPolynomialBasisForOneArc(2);
  long polynomials = 0;
  for (long k = 0; k <= degree; ++k)
    polynomials += arc[k]->GetSize();
  EXPECT_GT(polynomials, 0);
  EXPECT_EQ(vector.GetSize(), 10 * knots + 2 * arcs + 4 * arcs * (degree + 1) + polynomials);

  vector.GetPolynomialBasisForAllArcs();
  EXPECT_EQ(vector.GetSize(), 10 * knots + 2 * arcs + 4 * arcs * (degree + 1) + 3 * polynomials);
}

TEST(KORKnotVectorBasis, AMappedCopyHasTheBasisOfItsKnotsBitForBit)
{
  // A copy on moved knots evaluates as the knot vector built from those knots (a record read back
  // builds that one): a stretched cache would differ in its last bits.
  struct Map
  {
    double scale;
    double shift;
  };
  for (const Definition& definition : {kClampedCubic, kClampedQuadratic, kClampedQuartic, kPeriodicCubic})
    for (const Map map : {Map{0.37, 0.0}, Map{1.0, 0.1}, Map{3.3, -1.7}})
    {
      SCOPED_TRACE(testing::Message() << "degree " << definition.degree << ", x " << map.scale << " + " << map.shift);
      const KORKnotVector source = definition.Build();
      source.GetPolynomialBasisForAllArcs();
      const KORKnotVector copy(source, map.scale, map.shift);
      KORKnotVector set = definition.Build();
      set.GetPolynomialBasisForAllArcs();
      set.Set(set, map.scale, map.shift);
      Definition moved = definition;
      for (double& knot : moved.knots)
        knot = map.scale * knot + map.shift;
      const KORKnotVector fresh = moved.Build();
      for (const KORKnotVector* mapped : {&copy, static_cast<const KORKnotVector*>(&set)})
        for (long arc = 1; arc <= fresh.GetNumberOfArcs(); ++arc)
        {
          const KORMathPolynomX* const* got = mapped->GetPolynomialBasisForOneArc(arc);
          const KORMathPolynomX* const* expected = fresh.GetPolynomialBasisForOneArc(arc);
          for (long k = 0; k <= fresh.GetDegree(); ++k)
            EXPECT_EQ(CoefficientsOf(*got[k]), CoefficientsOf(*expected[k])) << "arc " << arc << ", function " << k;
          const std::size_t size = static_cast<std::size_t>((fresh.GetDegree() + 1) * (fresh.GetDegree() + 1));
          EXPECT_EQ(std::vector<double>(mapped->GetBasisCoefficients(arc - 1), mapped->GetBasisCoefficients(arc - 1) + size),
                    std::vector<double>(fresh.GetBasisCoefficients(arc - 1), fresh.GetBasisCoefficients(arc - 1) + size))
            << "arc " << arc;
        }
    }
}

// Copies and moves hand over the basis as it was computed, bit for bit, whether the source had made
// the coefficient blocks only or the polynomials too; the moved-from vector and an empty one take a
// new value.
TEST(KORKnotVectorBasis, CopiesAndMovesKeepTheBasisBitForBit)
{
  for (const Definition& definition : {kClampedCubic, kClampedQuadratic, kClampedQuartic, kPeriodicCubic})
  {
    SCOPED_TRACE(testing::Message() << "degree " << definition.degree << ", periodic " << definition.periodic);
    const KORKnotVector fresh = definition.Build();
    const long arcs = fresh.GetNumberOfArcs();
    const std::size_t block = static_cast<std::size_t>((fresh.GetDegree() + 1) * (fresh.GetDegree() + 1));
    auto expectFresh = [&](const KORKnotVector& iVector, const char* iHow)
    {
      SCOPED_TRACE(iHow);
      ASSERT_EQ(iVector.GetNumberOfArcs(), arcs);
      for (long arc = 1; arc <= arcs; ++arc)
      {
        const double* got = iVector.GetBasisCoefficients(arc - 1);
        const double* expected = fresh.GetBasisCoefficients(arc - 1);
        EXPECT_EQ(std::vector<double>(got, got + block), std::vector<double>(expected, expected + block)) << arc;
        const KORMathPolynomX* const* polynomials = iVector.GetPolynomialBasisForOneArc(arc);
        const KORMathPolynomX* const* reference = fresh.GetPolynomialBasisForOneArc(arc);
        for (long k = 0; k <= fresh.GetDegree(); ++k)
          EXPECT_EQ(CoefficientsOf(*polynomials[k]), CoefficientsOf(*reference[k])) << arc << ", " << k;
      }
    };
    // The first arc with its polynomials, the last with its block only, the others not computed.
    auto source = [&]
    {
      KORKnotVector vector = definition.Build();
      vector.GetPolynomialBasisForOneArc(1);
      vector.GetBasisCoefficients(arcs - 1);
      return vector;
    };
    const KORKnotVector original = source();
    const KORKnotVector copied(original);
    expectFresh(copied, "copied");
    KORKnotVector assigned = kClampedQuartic.Build();
    assigned.GetPolynomialBasisForAllArcs();
    assigned = original;
    expectFresh(assigned, "assigned over another size");
    KORKnotVector taken = source();
    KORKnotVector moved(std::move(taken));
    expectFresh(moved, "moved");
    KORKnotVector moveAssigned = kClampedQuadratic.Build();
    moveAssigned.GetPolynomialBasisForAllArcs();
    moveAssigned = std::move(moved);
    expectFresh(moveAssigned, "move-assigned");
    taken = original;
    expectFresh(taken, "moved-from, assigned again");
    moved = source();
    expectFresh(moved, "moved-from, move-assigned again");
    // An empty vector, as records start with, holds nothing until it takes a value.
    KORKnotVector empty;
    EXPECT_EQ(empty.GetNumberOfKnots(), 0);
    EXPECT_EQ(empty.GetNumberOfControlPoints(), 0);
    empty = original;
    expectFresh(empty, "empty, assigned");
    KORKnotVector emptyTaking;
    emptyTaking = source();
    expectFresh(emptyTaking, "empty, move-assigned");
  }
}

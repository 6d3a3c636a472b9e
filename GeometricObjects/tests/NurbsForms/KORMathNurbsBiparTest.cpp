#include "Support/FrFTestGeometry.h"
#include "KORDerivNormedVector.h"
#include "KORFrFNurbsBipar.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORKnotVector.h"
#include "Support/KORKnotVectorTestTools.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "Support/KORNurbsFormTestTools.h"
#include "KORNurbsSurface.h"
#include "KORStackTrace.h"
#include "KORSurLimits.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORTOVOutput.h"
#include "PrintCallStack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Model size about 4.8: "exact" means within 1e-12 of it.
constexpr double kPatchExact = 4e-12;

// A rational bicubic-by-quadratic patch grid: u knots 0, 1, 2 (cubic), v knots 0, 1 (quadratic).
struct Patch
{
  KORKnotVector u = KORKnotVector(3, 0, 2, 0.0, 1.0);
  KORKnotVector v = KORKnotVector(2);
  long nbU = 5;
  long nbV = 3;

  KORMathPoint Pole(long i, long j) const { return KORMathPoint(i, j, std::sin(1.0 + i * j) + 0.3 * i); }
  double Weight(long i, long j) const { return 1.0 + 0.25 * ((i + 2 * j) % 3); }

  KORMathNurbsBipar Build(bool iRational) const
  {
    KORMathSetOfPoints points;
    std::vector<double> weights;
    for (long i = 0; i < nbU; ++i)
      for (long j = 0; j < nbV; ++j)
      {
        points.AddPoint(Pole(i, j));
        weights.push_back(Weight(i, j));
      }
    return KORMathNurbsBipar(&points, iRational ? 1 : 0, &u, &v, nbU, nbV, iRational ? weights.data() : nullptr);
  }
};

// Surface point at (u, v): the v-direction multi-form (forms are rows) evaluated at v gives one point
// per row, which the u basis then combines, all through the reference recursion.
KORMathPoint ReferencePoint(const KORMathNurbsBipar& iForm, double iU, double iV)
{
  const KORKnotVector& u = *iForm.GetKnotVectorU();
  const KORKnotVector& v = *iForm.GetKnotVectorV();
  auto dataOf = [](const KORKnotVector& iKnots) {
    KORSplineData data = {iKnots.GetDegree(), KORKnotsOf(iKnots), KORMultiplicitiesOf(iKnots), 1, {}};
    return data;
  };
  auto arcOf = [](const KORSplineData& iData, double iT) {
    size_t arc = 0;
    while (arc + 2 < iData.knots.size() && iT >= iData.knots[arc + 1])
      ++arc;
    return arc;
  };
  // Homogeneous rows: each column of poles of constant u index evaluated along v.
  KORSplineData alongU = dataOf(u);
  KORSplineData alongV = dataOf(v);
  const size_t arcV = arcOf(alongV, iV);
  std::vector<double> rowWeights;
  for (long i = 1; i <= iForm.GetNumberOfCPsU(); ++i)
  {
    KORSplineData row = alongV;
    for (long j = 1; j <= iForm.GetNumberOfCPsV(); ++j)
    {
      const KORMathPoint& pole = *iForm.GetOneControlPoint(i, j);
      const double w = iForm.IsRational() ? iForm.GetOneWeight(i, j) : 1.0;
      row.poles.push_back({w * pole.GetX(), w * pole.GetY(), w * pole.GetZ()});
      row.weights.push_back(1.0);
    }
    const auto point = KORReferenceEval(row, 0, arcV, iV);
    KORSplineData weightRow = alongV;
    for (long j = 1; j <= iForm.GetNumberOfCPsV(); ++j)
      weightRow.poles.push_back({iForm.IsRational() ? iForm.GetOneWeight(i, j) : 1.0, 0.0, 0.0});
    const double weight = KORReferenceEval(weightRow, 0, arcV, iV)[0][0];
    alongU.poles.push_back({point[0][0] / weight, point[0][1] / weight, point[0][2] / weight});
    alongU.weights.push_back(weight);
  }
  const auto result = KORReferenceEval(alongU, 0, arcOf(alongU, iU), iU);
  return KORMathPoint(result[0][0], result[0][1], result[0][2]);
}

void ExpectSameSurface(const KORMathNurbsBipar& iActual, const KORMathNurbsBipar& iExpected, double iU0, double iU1,
                       double iV0, double iV1)
{
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; b <= 4; ++b)
    {
      const double u = iU0 + (iU1 - iU0) * a / 6.0;
      const double v = iV0 + (iV1 - iV0) * b / 4.0;
      EXPECT_NEAR(ReferencePoint(iActual, u, v).DistanceTo(ReferencePoint(iExpected, u, v)), 0.0, kPatchExact)
        << "at " << u << ", " << v;
    }
}
} // namespace

TEST(KORMathNurbsBipar, GridAccessAndWeights)
{
  const Patch patch;
  KORMathNurbsBipar form = patch.Build(false);
  EXPECT_EQ(form.GetDegreeU(), 3);
  EXPECT_EQ(form.GetDegreeV(), 2);
  EXPECT_EQ(*form.GetOneControlPoint(4, 2), patch.Pole(3, 1));
  EXPECT_EQ(form.GetOneWeight(2, 2), 0.0);
  form.SetOneWeight(2, 2, 5.0);
  EXPECT_EQ(form.GetOneWeight(2, 2), 0.0);
  form.BecomesRational();
  EXPECT_EQ(form.IsRational(), 1);
  EXPECT_EQ(form.GetOneWeight(5, 3), 1.0);
  form.SetOneWeight(2, 2, 5.0);
  EXPECT_EQ(form.GetOneWeight(2, 2), 5.0);
  KORExpectInputError({"u rank", [&] { form.GetOneControlPoint(6, 1); }, 0x20006,
                       {"IndexU in KORMathNurbsBipar::GetOneControlPoint"}, {1, 5}});
  KORExpectInputError({"v rank", [&] { form.SetOneWeight(1, 0, 1.0); }, 0x20006,
                       {"IndexV in KORMathNurbsBipar::SetOneWeight"}, {1, 3}});

  // A grid that is not the knot vectors' is refused.
  KORMathSetOfPoints points(14);
  EXPECT_THROW(KORMathNurbsBipar(&points, 0, &patch.u, &patch.v, 5, 3, nullptr), KORGeometricObjectsInternalError);
}

TEST(KORMathNurbsBipar, MultiFormsOfBothDirections)
{
  const Patch patch;
  const KORMathNurbsBipar form = patch.Build(true);
  const KORMathNurbsMultiForm columns(&form, 1);
  const KORMathNurbsMultiForm rows(&form, 2);
  EXPECT_EQ(columns.GetNumberOfForms(), 3);
  EXPECT_EQ(columns.GetNumberOfCPsByForm(), 5);
  EXPECT_EQ(rows.GetNumberOfForms(), 5);
  EXPECT_EQ(rows.GetNumberOfCPsByForm(), 3);
  EXPECT_EQ(columns.GetOneControlPoint(4, 2), patch.Pole(3, 1));
  EXPECT_EQ(rows.GetOneControlPoint(2, 4), patch.Pole(3, 1));
  EXPECT_EQ(rows.GetOneWeight(2, 4), patch.Weight(3, 1));
  // Writing a form back with the wrong number of forms would leave the grid.
  KORMathNurbsBipar target = form;
  EXPECT_THROW(target.SetGlobal(&rows, 1), KORGeometricObjectsInternalError);
}

TEST(KORMathNurbsBipar, DirectionalOperationsReproduceTheSurface)
{
  const Patch patch;
  const KORMathNurbsBipar original = patch.Build(true);
  struct Case
  {
    const char* name;
    void (*operation)(KORMathNurbsBipar&);
    long polesU;
    long polesV;
  };
  const Case cases[] = {
    {"knot in u", [](KORMathNurbsBipar& f) { f.KnotInsertionU(0.4, 2); }, 7, 3},
    {"knot in v", [](KORMathNurbsBipar& f) { f.KnotInsertion(0.6, 1, 2); }, 5, 4},
    {"degree in v", [](KORMathNurbsBipar& f) { f.IncreaseDegreeV(1); }, 5, 4},
    {"degree in u", [](KORMathNurbsBipar& f) { f.SetDegreeU(4, 0, 0); }, 7, 3},
    {"refined in both directions",
     [](KORMathNurbsBipar& f) {
       f.KnotInsertionU(0.25, 1);
       f.KnotInsertionU(1.0, 3);
       f.KnotInsertionU(1.7, 2);
       f.KnotInsertionV(0.3, 1);
       f.KnotInsertionV(0.8, 2);
     },
     10, 6},
    {"knot removed again", [](KORMathNurbsBipar& f) {
       f.KnotInsertionV(0.5, 2);
       f.KnotRemovalV(0.5, 2);
     }, 5, 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathNurbsBipar form = original;
    c.operation(form);
    EXPECT_EQ(form.GetNumberOfCPsU(), c.polesU);
    EXPECT_EQ(form.GetNumberOfCPsV(), c.polesV);
    ExpectSameSurface(form, original, 0.0, 2.0, 0.0, 1.0);
  }

  KORMathNurbsBipar restricted = original;
  const double domainU[] = {0.3, 1.7};
  const double domainV[] = {0.2, 0.6};
  restricted.ActiveSplit(domainU, domainV);
  EXPECT_DOUBLE_EQ(KORKnotsOf(*restricted.GetKnotVectorV()).front(), 0.2);
  ExpectSameSurface(restricted, original, 0.3, 1.7, 0.2, 0.6);
}

// The insertion made on the grid gives bit for bit what the direction's multi-form gives once written
// back: counts, knot vectors, poles, weights, offsets and limits.
TEST(KORMathNurbsBipar, GridInsertionEqualsTheMultiFormInsertion)
{
  const Patch patch;
  struct Case
  {
    const char* name;
    bool rational;
    long direction;
    std::vector<double> knots;
    std::vector<long> multiplicities;
  };
  const Case cases[] = {{"u, two knots, rational", true, 1, {0.4, 1.3}, {1, 2}},
                        {"u, the inner knot raised", false, 1, {1.0}, {3}},
                        {"v, three knots, rational", true, 2, {0.25, 0.5, 0.8}, {1, 2, 1}},
                        {"v, one double knot", false, 2, {0.6}, {2}},
                        {"u, already there", true, 1, {1.0}, {1}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathNurbsBipar grid = patch.Build(c.rational);
    grid.SetIndexOffsetU(2);
    grid.SetLimitsV(0.1, 0.9);
    KORMathNurbsBipar expected = grid;
    KORMathNurbsMultiForm form(&expected, c.direction);
    form.MultipleKnotInsertion(c.knots.data(), c.multiplicities.data(), static_cast<long>(c.knots.size()));
    expected.SetGlobal(&form, c.direction);
    grid.InsertKnotsOnGrid(c.knots.data(), c.multiplicities.data(), static_cast<long>(c.knots.size()), c.direction);

    ASSERT_EQ(grid.GetNumberOfCPsU(), expected.GetNumberOfCPsU());
    ASSERT_EQ(grid.GetNumberOfCPsV(), expected.GetNumberOfCPsV());
    for (const bool alongU : {true, false})
    {
      const KORKnotVector& actual = alongU ? *grid.GetKnotVectorU() : *grid.GetKnotVectorV();
      const KORKnotVector& wanted = alongU ? *expected.GetKnotVectorU() : *expected.GetKnotVectorV();
      EXPECT_EQ(KORKnotsOf(actual), KORKnotsOf(wanted));
      EXPECT_EQ(KORMultiplicitiesOf(actual), KORMultiplicitiesOf(wanted));
      EXPECT_EQ(actual.GetDegree(), wanted.GetDegree());
      EXPECT_EQ(actual.IsPeriodic(), wanted.IsPeriodic());
      EXPECT_EQ(actual.IsUniform(), wanted.IsUniform());
      EXPECT_EQ(actual.GetIndexOffset(), wanted.GetIndexOffset());
    }
    EXPECT_EQ(grid.GetIndexOffsetU(), expected.GetIndexOffsetU());
    EXPECT_EQ(grid.IsLimitedV(), expected.IsLimitedV());
    double start = 0.0, end = 0.0, wantedStart = 1.0, wantedEnd = 1.0;
    grid.GetLimitsV(start, end);
    expected.GetLimitsV(wantedStart, wantedEnd);
    EXPECT_EQ(start, wantedStart);
    EXPECT_EQ(end, wantedEnd);
    EXPECT_EQ(grid.IsRational(), expected.IsRational());
    for (long i = 1; i <= grid.GetNumberOfCPsU(); ++i)
      for (long j = 1; j <= grid.GetNumberOfCPsV(); ++j)
      {
        const KORMathPoint& pole = *grid.GetOneControlPoint(i, j);
        const KORMathPoint& wanted = *expected.GetOneControlPoint(i, j);
        EXPECT_EQ(pole.GetX(), wanted.GetX()) << i << ", " << j;
        EXPECT_EQ(pole.GetY(), wanted.GetY()) << i << ", " << j;
        EXPECT_EQ(pole.GetZ(), wanted.GetZ()) << i << ", " << j;
        EXPECT_EQ(grid.GetOneWeight(i, j), expected.GetOneWeight(i, j)) << i << ", " << j;
      }
  }
}

// Taking a partner's knots on a single arc gives bit for bit what inserting them gives, the new knot
// vector in the state the insertion leaves (offset 0, not uniform); where the insertion would make other
// knots (merged within its tolerance, another end, degree or periodicity) it declines and changes nothing.
TEST(KORMathNurbsBipar, TakingAPartnersKnotsEqualsInsertingThemOrDeclines)
{
  Patch quadraticV;
  quadraticV.v = KORKnotVector(KORKnotVector(2), 20.0, 0.0);
  Patch cubicU;
  cubicU.u = KORKnotVector(3);
  cubicU.nbU = 4;
  auto knots = [](long iDegree, long iPeriodic, std::vector<double> iValues, std::vector<long> iMultiplicities) {
    return KORKnotVector(iDegree, iPeriodic, static_cast<long>(iValues.size()), iValues.data(),
                         iMultiplicities.data(), 0);
  };
  struct Case
  {
    const char* name;
    const Patch* patch;
    bool rational;
    long direction;
    KORKnotVector target;
    bool taken;
  };
  const Case cases[] = {
    {"v, three arcs, rational", &quadraticV, true, 2, knots(2, 0, {0, 6, 14.5, 20}, {3, 1, 2, 3}), true},
    {"u, uniform with an offset", &cubicU, false, 1, KORKnotVector(3, 0, 4, 0.0, 0.25, 1), true},
    {"periodic", &quadraticV, false, 2, knots(2, 1, {0, 7, 20}, {2, 1, 2}), false},
    {"another degree", &quadraticV, false, 2, knots(3, 0, {0, 7, 20}, {4, 1, 4}), false},
    {"first knot of the other sign", &quadraticV, false, 2, knots(2, 0, {-0.0, 7, 20}, {3, 1, 3}), false},
    {"another last knot", &quadraticV, false, 2, knots(2, 0, {0, 7, 21}, {3, 1, 3}), false},
    {"two inner knots within the tolerance", &quadraticV, false, 2, knots(2, 0, {0, 10, 10 + 5e-13, 20}, {3, 1, 1, 3}),
     false},
    {"an inner knot within the tolerance of the last", &quadraticV, true, 2, knots(2, 0, {0, 20 - 1e-12, 20}, {3, 1, 3}),
     false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORKnotVector& target = c.target;
    KORMathNurbsBipar grid = c.patch->Build(c.rational);
    const KORMathNurbsBipar before = grid;
    ASSERT_EQ(grid.InsertKnotsOfOnGrid(target, c.direction), c.taken);
    KORMathNurbsBipar expected = before;
    if (c.taken)
    {
      const std::vector<double> values = KORKnotsOf(target);
      const std::vector<long> multiplicities = KORMultiplicitiesOf(target);
      expected.InsertKnotsOnGrid(values.data() + 1, multiplicities.data() + 1, static_cast<long>(values.size()) - 2,
                                 c.direction);
    }
    for (const bool alongU : {true, false})
    {
      const KORKnotVector& actual = alongU ? *grid.GetKnotVectorU() : *grid.GetKnotVectorV();
      const KORKnotVector& wanted = alongU ? *expected.GetKnotVectorU() : *expected.GetKnotVectorV();
      const std::vector<double> actualKnots = KORKnotsOf(actual), wantedKnots = KORKnotsOf(wanted);
      ASSERT_EQ(actualKnots.size(), wantedKnots.size());
      EXPECT_EQ(0, std::memcmp(actualKnots.data(), wantedKnots.data(), actualKnots.size() * sizeof(double)));
      EXPECT_EQ(KORMultiplicitiesOf(actual), KORMultiplicitiesOf(wanted));
      EXPECT_EQ(actual.GetDegree(), wanted.GetDegree());
      EXPECT_EQ(actual.IsPeriodic(), wanted.IsPeriodic());
      EXPECT_EQ(actual.IsUniform(), wanted.IsUniform());
      EXPECT_EQ(actual.GetIndexOffset(), wanted.GetIndexOffset());
    }
    ASSERT_EQ(grid.GetNumberOfCPsU(), expected.GetNumberOfCPsU());
    ASSERT_EQ(grid.GetNumberOfCPsV(), expected.GetNumberOfCPsV());
    for (long i = 1; i <= grid.GetNumberOfCPsU(); ++i)
      for (long j = 1; j <= grid.GetNumberOfCPsV(); ++j)
      {
        const KORMathPoint& pole = *grid.GetOneControlPoint(i, j);
        const KORMathPoint& wanted = *expected.GetOneControlPoint(i, j);
        const double bits[2][4] = {{pole.GetX(), pole.GetY(), pole.GetZ(), grid.GetOneWeight(i, j)},
                                   {wanted.GetX(), wanted.GetY(), wanted.GetZ(), expected.GetOneWeight(i, j)}};
        EXPECT_EQ(0, std::memcmp(bits[0], bits[1], sizeof(bits[0]))) << i << ", " << j;
      }
  }
}

TEST(KORMathNurbsBipar, InversionExchangeAndExplosion)
{
  const Patch patch;
  const KORMathNurbsBipar original = patch.Build(true);
  KORMathNurbsBipar inverted = original;
  inverted.InvertU();
  for (long i = 1; i <= 5; ++i)
    for (long j = 1; j <= 3; ++j)
    {
      EXPECT_EQ(*inverted.GetOneControlPoint(i, j), *original.GetOneControlPoint(6 - i, j));
      EXPECT_EQ(inverted.GetOneWeight(i, j), original.GetOneWeight(6 - i, j));
    }

  KORMathNurbsBipar exchanged = original;
  exchanged.ExchangeUV();
  ASSERT_EQ(exchanged.GetNumberOfCPsU(), 3);
  ASSERT_EQ(exchanged.GetNumberOfCPsV(), 5);
  EXPECT_EQ(exchanged.GetDegreeU(), 2);
  for (long i = 1; i <= 5; ++i)
    for (long j = 1; j <= 3; ++j)
    {
      EXPECT_EQ(*exchanged.GetOneControlPoint(j, i), *original.GetOneControlPoint(i, j));
      EXPECT_EQ(exchanged.GetOneWeight(j, i), original.GetOneWeight(i, j));
    }
  exchanged.ExchangeUV();
  ExpectSameSurface(exchanged, original, 0.0, 2.0, 0.0, 1.0);

  KORMathNurbsBipar source = original;
  const double split = 1.0;
  std::unique_ptr<KORMathNurbsBipar*[]> pieces(source.Explode(&split, 1, 1));
  std::unique_ptr<KORMathNurbsBipar> first(pieces[0]);
  std::unique_ptr<KORMathNurbsBipar> second(pieces[1]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(pieces[2], nullptr);
  // The two pieces share the column of poles at the junction.
  for (long j = 1; j <= 3; ++j)
    EXPECT_EQ(*first->GetOneControlPoint(first->GetNumberOfCPsU(), j), *second->GetOneControlPoint(1, j));
  ExpectSameSurface(*first, original, 0.0, 1.0, 0.0, 1.0);
  ExpectSameSurface(*second, original, 1.0, 2.0, 0.0, 1.0);
  EXPECT_GT(original.GetMeanPolygonLengthU(), 0.0);
}

TEST(KORMathNurbsBipar, ConversionsToAndFromNurbsSurfaces)
{
  FrFTestFactory factory;
  const Patch patch;
  KORMathNurbsBipar form = patch.Build(true);
  form.SetIndexOffsetU(1);
  form.SetLimitsU(0.25, 1.5);
  // The surface has the grid and the weights, its u knot vector carries the offset, u is relimited.
  KORNurbsSurface* surface = form.ConvertToNurbsSurface(&factory);
  const FrFTestNurbsSurface& data = *factory.SurfaceOf(surface);
  EXPECT_EQ(data.knotsU->GetIndexOffset(), 1);
  EXPECT_EQ(data.knotsV->GetIndexOffset(), 0);
  for (long i = 1; i <= 5; ++i)
    for (long j = 1; j <= 3; ++j)
    {
      EXPECT_EQ(data.GetOneControlPoint(i, j), *form.GetOneControlPoint(i, j));
      EXPECT_EQ(data.GetOneWeight(i, j), form.GetOneWeight(i, j));
    }
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  data.limits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_EQ(std::vector<double>({uMin, vMin, uMax, vMax}), std::vector<double>({0.25, 0.0, 1.5, 1.0}));

  // The multi-forms of the surface: direction 1 one form per pole index in v, direction 2 the other way.
  const KORMathNurbsMultiForm columns(1, surface, nullptr);
  const KORMathNurbsMultiForm rows(2, surface, nullptr);
  EXPECT_EQ(columns.GetNumberOfForms(), 3);
  EXPECT_EQ(columns.GetNumberOfCPsByForm(), 5);
  EXPECT_EQ(columns.GetIndexOffset(), 1);
  EXPECT_EQ(rows.GetNumberOfForms(), 5);
  EXPECT_EQ(rows.GetNumberOfCPsByForm(), 3);
  EXPECT_EQ(columns.GetOneControlPoint(4, 2), patch.Pole(3, 1));
  EXPECT_EQ(rows.GetOneControlPoint(2, 4), patch.Pole(3, 1));
  EXPECT_EQ(rows.GetOneWeight(2, 4), patch.Weight(3, 1));

  // Back into a form, whole or restricted to limits.
  const KORMathNurbsBipar whole(surface, nullptr);
  EXPECT_EQ(whole.GetIndexOffsetU(), 1);
  EXPECT_EQ(whole.GetKnotVectorU()->GetIndexOffset(), 0);
  ExpectSameSurface(whole, form, 0.0, 2.0, 0.0, 1.0);
  const KORSurParamRefMonoPatch onePatch;
  KORSurLimits limits;
  limits.SetExtremities(0.3, 0.2, 1.7, 0.6, &onePatch);
  const KORMathNurbsBipar restricted(surface, &limits);
  EXPECT_DOUBLE_EQ(KORKnotsOf(*restricted.GetKnotVectorU()).front(), 0.3);
  EXPECT_DOUBLE_EQ(KORKnotsOf(*restricted.GetKnotVectorU()).back(), 1.7);
  EXPECT_DOUBLE_EQ(KORKnotsOf(*restricted.GetKnotVectorV()).front(), 0.2);
  EXPECT_DOUBLE_EQ(KORKnotsOf(*restricted.GetKnotVectorV()).back(), 0.6);
  ExpectSameSurface(restricted, form, 0.3, 1.7, 0.2, 0.6);

  // An existing surface refilled, then given the data of a free-form surface by its extension.
  const KORMathNurbsBipar plain = patch.Build(false);
  plain.SetGlobalNurbsSurface(surface);
  EXPECT_EQ(data.isRational, 0);
  EXPECT_EQ(data.knotsU->GetIndexOffset(), 0);
  ExpectSameSurface(KORMathNurbsBipar(surface, nullptr), plain, 0.0, 2.0, 0.0, 1.0);
  KORFrFNurbsBipar freeForm(form);
  freeForm.ExtrapolANurbsSurface(surface);
  EXPECT_EQ(data.extrapolations, 1);
  EXPECT_EQ(data.isRational, 1);
  EXPECT_EQ(data.knotsU->GetIndexOffset(), 1);
  ExpectSameSurface(KORMathNurbsBipar(surface, nullptr), form, 0.0, 2.0, 0.0, 1.0);
}

TEST(KORNormedVector, DerivativesOfTheUnitVector)
{
  // n(t) = V / |V| with V = (t, 1, 0): n' = (1, -t, 0) / (1 + t^2)^(3/2), n'' from the derivative of that.
  for (const double t : {-2.0, 0.0, 0.5, 3.0})
  {
    const double s = 1.0 + t * t;
    const KORMathVector v(t, 1.0, 0.0);
    const KORMathVector dv(1.0, 0.0, 0.0);
    const KORMathVector d2v(0.0, 0.0, 0.0);
    KORMathVector first;
    KORMathVector second;
    EXPECT_NEAR(KORDerivNormedVector(v, dv, first), 1.0 / std::sqrt(s), 1e-15);
    const double f = std::pow(s, -1.5);
    const double df = -3.0 * t * std::pow(s, -2.5);
    EXPECT_NEAR((first - KORMathVector(f, -t * f, 0.0)).Norm(), 0.0, 1e-15);
    EXPECT_NEAR(KORSecondDerivNormedVector(v, dv, d2v, second), 1.0 / std::sqrt(s), 1e-15);
    EXPECT_NEAR((second - KORMathVector(df, -(f + t * df), 0.0)).Norm(), 0.0, 1e-14);
    double arrayFirst[3];
    const double coordinates[3] = {t, 1.0, 0.0};
    const double derivative[3] = {1.0, 0.0, 0.0};
    KORDerivNormedVector(coordinates, derivative, arrayFirst);
    EXPECT_NEAR(arrayFirst[1], -t * f, 1e-15);
  }
  KORMathVector out(1, 1, 1);
  EXPECT_EQ(KORDerivNormedVector(KORMathVector(2, 0, 0), KORMathVector(1, 1, 0), out), 0.5);
  EXPECT_EQ(out, KORMathVector(0, 0.5, 0));
  EXPECT_EQ(KORDerivNormedVector(KORMathVector(0, 0, 0), KORMathVector(1, 1, 0), out), 0.0);
  EXPECT_EQ(out, KORMathVector(0, 0, 0));
  out = KORMathVector(1, 1, 1);
  KORSecondDerivNormedVector(KORMathVector(1, 2, 3), KORMathVector(), KORMathVector(), out);
  EXPECT_EQ(out, KORMathVector(0, 0, 0));
}

TEST(KORPrintCallStack, WritesTheFramesFromItsCallerOn)
{
  // This function's own capture, from its first frame in the test program on (before it come the
  // capture's own frames, which depend on the build), is what the call writes: one frame a line, the
  // first one (this function) at another return address.
  const std::vector<std::string> frames = KORStackTrace(1024);
  auto module = [](const std::string& iFrame) { return iFrame.substr(0, iFrame.find('(')); };
  size_t caller = 0;
  while (caller < frames.size() && module(frames[caller]).find(".so") != std::string::npos)
    ++caller;
  ASSERT_LT(caller, frames.size());
  KORTOVOutput output;
  output.CollectString();
  PrintCallStack(output);
  std::istringstream text(output.GetString());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), frames.size() - caller);
  EXPECT_EQ(module(lines[0]), module(frames[caller]));
  for (size_t k = 1; k < lines.size(); ++k)
    EXPECT_EQ(lines[k], frames[caller + k]) << "frame " << k;
}

#include "KORDerivNormedVector.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORKnotVector.h"
#include "KORKnotVectorTestTools.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsFormTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr double kExact = 1e-11;

// A rational bicubic-by-quadratic patch grid: u knots 0, 1, 2.5 (cubic), v knots 0, 2 (quadratic).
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
      EXPECT_NEAR(ReferencePoint(iActual, u, v).DistanceTo(ReferencePoint(iExpected, u, v)), 0.0, kExact)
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

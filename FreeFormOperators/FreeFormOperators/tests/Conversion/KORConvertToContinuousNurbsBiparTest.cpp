#include "KORConvertToContinuousNurbsBipar.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
struct ContinuityKnots
{
  std::vector<double> values;
  std::vector<long> multiplicities;
};

long PoleCount(const ContinuityKnots& iKnots, long iDegree)
{
  return std::accumulate(iKnots.multiplicities.begin(), iKnots.multiplicities.end(), 0L) - iDegree - 1;
}

// A bicubic form with a wavy, non-planar pole grid on the given knots.
std::unique_ptr<KORFrFNurbsBipar> ContinuityBipar(const ContinuityKnots& iU, const ContinuityKnots& iV)
{
  const long degree = 3;
  const KORKnotVector ku(degree, 0, static_cast<long>(iU.values.size()), iU.values.data(), iU.multiplicities.data());
  const KORKnotVector kv(degree, 0, static_cast<long>(iV.values.size()), iV.values.data(), iV.multiplicities.data());
  const long nu = PoleCount(iU, degree), nv = PoleCount(iV, degree);
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      poles.SetPoint(KORMathPoint(i + 0.3 * std::sin(1.7 * j), j + 0.2 * std::cos(i), std::sin(0.9 * i + 0.4 * j)),
                     i * nv + j);
  return std::make_unique<KORFrFNurbsBipar>(&poles, 0, &ku, &kv, nu, nv, nullptr);
}

struct ContinuityEquations
{
  KORMathFunctionXY* x = nullptr;
  KORMathFunctionXY* y = nullptr;
  KORMathFunctionXY* z = nullptr;
  explicit ContinuityEquations(const KORFrFNurbsBipar& iForm) { iForm.GetGlobalEquation(x, y, z); }
  ~ContinuityEquations()
  {
    delete x;
    delete y;
    delete z;
  }
  ContinuityEquations(const ContinuityEquations&) = delete;
  ContinuityEquations& operator=(const ContinuityEquations&) = delete;
};

void KnotRange(const KORKnotVector* iKnots, double& oStart, double& oEnd)
{
  const double* values = nullptr;
  iKnots->GetKnots(values);
  oStart = values[0];
  oEnd = values[iKnots->GetNumberOfKnots() - 1];
}

// Every piece equals the input on its range, the pieces tile the input's range in grid order, and no
// inner knot of a piece is below the required continuity.
void ExpectPiecesMatchInput(const KORConvertToContinuousNurbsBipar& iConversion, const KORFrFNurbsBipar& iInput,
                            long iContinuityU, long iContinuityV)
{
  const ContinuityEquations whole(iInput);
  double uStart = 0, uEnd = 0, vStart = 0, vEnd = 0;
  KnotRange(iInput.GetKnotVectorU(), uStart, uEnd);
  KnotRange(iInput.GetKnotVectorV(), vStart, vEnd);
  double uCovered = uStart;
  for (long i = 0; i < iConversion.GetNbOfNurbsBiparAlongU(); ++i)
  {
    double vCovered = vStart, u0 = 0, u1 = 0;
    for (long j = 0; j < iConversion.GetNbOfNurbsBiparAlongV(); ++j)
    {
      const KORFrFNurbsBipar* piece = iConversion.GetResultingContinuousNurbsBipar(i, j);
      ASSERT_NE(piece, nullptr);
      double v0 = 0, v1 = 0;
      KnotRange(piece->GetKnotVectorU(), u0, u1);
      KnotRange(piece->GetKnotVectorV(), v0, v1);
      EXPECT_NEAR(u0, uCovered, 1e-12) << i << ' ' << j;
      EXPECT_NEAR(v0, vCovered, 1e-12) << i << ' ' << j;
      vCovered = v1;
      const ContinuityEquations part(*piece);
      for (int a = 0; a <= 8; ++a)
        for (int b = 0; b <= 8; ++b)
        {
          const double u = u0 + (u1 - u0) * a / 8.0, v = v0 + (v1 - v0) * b / 8.0;
          EXPECT_NEAR(part.x->Eval(u, v), whole.x->Eval(u, v), 1e-12);
          EXPECT_NEAR(part.y->Eval(u, v), whole.y->Eval(u, v), 1e-12);
          EXPECT_NEAR(part.z->Eval(u, v), whole.z->Eval(u, v), 1e-12);
        }
      for (const auto& [knots, continuity] :
           {std::pair{piece->GetKnotVectorU(), iContinuityU}, std::pair{piece->GetKnotVectorV(), iContinuityV}})
        for (long k = 2; k < knots->GetNumberOfKnots(); ++k)
          EXPECT_GE(knots->GetDegree() - knots->GetKnotMultiplicity(k), continuity) << i << ' ' << j;
    }
    EXPECT_NEAR(vCovered, vEnd, 1e-12);
    uCovered = u1;
  }
  EXPECT_NEAR(uCovered, uEnd, 1e-12);
}

const ContinuityKnots kSimpleKnots{{0, 1, 2, 3}, {4, 1, 1, 4}};
const ContinuityKnots kDoubleKnot{{0, 1, 2, 3}, {4, 2, 1, 4}};
const ContinuityKnots kTripleAndDouble{{0, 0.5, 1.5, 2}, {4, 3, 2, 4}};
} // namespace

TEST(KORConvertToContinuousNurbsBiparTest, CutsWhereContinuityIsBelowTheOrder)
{
  struct Case
  {
    const char* name;
    ContinuityKnots u, v;
    long cu, cv, rows, columns;
  };
  const Case cases[] = {
    {"simple knots, C2 asked: no cut", kSimpleKnots, kSimpleKnots, 2, 2, 1, 1},
    {"double knot in u", kDoubleKnot, kSimpleKnots, 2, 2, 2, 1},
    {"double knot in v only", kSimpleKnots, kDoubleKnot, 2, 2, 1, 2},
    {"C1 asked keeps a double knot, cuts a triple", kTripleAndDouble, kDoubleKnot, 1, 1, 2, 1},
    {"C0 asked cuts nothing continuous", kTripleAndDouble, kTripleAndDouble, 0, 0, 1, 1},
    {"both directions", kDoubleKnot, kTripleAndDouble, 2, 2, 2, 3},
    {"C3 asked cuts every inner knot", kSimpleKnots, kTripleAndDouble, 3, 3, 3, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto bipar = ContinuityBipar(c.u, c.v);
    const KORConvertToContinuousNurbsBipar conversion(c.cu, c.cv, bipar.get());
    ASSERT_EQ(conversion.GetNbOfNurbsBiparAlongU(), c.rows);
    ASSERT_EQ(conversion.GetNbOfNurbsBiparAlongV(), c.columns);
    ExpectPiecesMatchInput(conversion, *bipar, c.cu, c.cv);
    const bool cut = c.rows * c.columns > 1;
    EXPECT_EQ(conversion.GetResultingContinuousNurbsBipar(0, 0) == bipar.get(), !cut);
  }
}

TEST(KORConvertToContinuousNurbsBiparTest, CopiesOwnTheirPieces)
{
  const auto bipar = ContinuityBipar(kDoubleKnot, kTripleAndDouble);
  auto original = std::make_unique<KORConvertToContinuousNurbsBipar>(2, 2, bipar.get());
  const KORConvertToContinuousNurbsBipar copy(*original);
  KORConvertToContinuousNurbsBipar assigned(5, 5, bipar.get());
  assigned = *original;
  EXPECT_NE(copy.GetResultingContinuousNurbsBipar(1, 2), original->GetResultingContinuousNurbsBipar(1, 2));
  EXPECT_NE(assigned.GetResultingContinuousNurbsBipar(0, 1), original->GetResultingContinuousNurbsBipar(0, 1));
  original.reset();
  ExpectPiecesMatchInput(copy, *bipar, 2, 2);
  ExpectPiecesMatchInput(assigned, *bipar, 2, 2);

  // Uncut, a copy hands out the caller's form and never deletes it.
  const KORConvertToContinuousNurbsBipar uncut(-1, -1, bipar.get());
  const KORConvertToContinuousNurbsBipar uncutCopy(uncut);
  EXPECT_EQ(uncutCopy.GetResultingContinuousNurbsBipar(0, 0), bipar.get());
}

TEST(KORConvertToContinuousNurbsBiparTest, RefusesNullFormAndIndicesOutsideTheGrid)
{
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([] { KORConvertToContinuousNurbsBipar(2, 2, nullptr); }), 0x20003u);
  const auto bipar = ContinuityBipar(kDoubleKnot, kSimpleKnots);
  const KORConvertToContinuousNurbsBipar conversion(2, 2, bipar.get());
  for (const auto& [i, j] : {std::pair{-1L, 0L}, std::pair{2L, 0L}, std::pair{0L, 1L}, std::pair{0L, -1L}})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&, i = i, j = j] { conversion.GetResultingContinuousNurbsBipar(i, j); }), 0x20008u)
      << i << ' ' << j;
}

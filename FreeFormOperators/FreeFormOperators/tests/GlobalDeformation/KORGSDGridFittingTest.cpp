#include "GlobalDeformation/KORGSDGridFitting.h"

#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathMxNMatrix.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Poles of a wavy curve in a tilted frame far from the origin.
KORMathPoint GridFitPole(long iIndex)
{
  const double a = iIndex, b = std::sin(1.3 * iIndex), c = std::cos(0.7 * iIndex);
  return KORMathPoint(40. + 0.8 * a - 0.6 * c, -25. + 0.6 * a + 0.8 * c + 0.1 * b, 17. + b);
}

struct GridFitCase
{
  const char* name;
  KORKnotVector knots;
  bool rational;
};

std::vector<GridFitCase> GridFitCases()
{
  const double knots5[6] = {2., 2.3, 3.1, 3.2, 4.5, 6.};
  const long mults5[6] = {4, 1, 1, 2, 1, 4};
  const double knots2[3] = {-1., 0.5, 3.};
  const long mults2[3] = {3, 2, 3};
  std::vector<GridFitCase> cases;
  cases.push_back({"segment", KORKnotVector(1), false});
  cases.push_back({"Bezier quadratic", KORKnotVector(2), false});
  cases.push_back({"Bezier cubic", KORKnotVector(3), false});
  cases.push_back({"cubic, uneven arcs and a double knot", KORKnotVector(3, 0, 6, knots5, mults5), false});
  cases.push_back({"quadratic, double knot", KORKnotVector(2, 0, 3, knots2, mults2), false});
  cases.push_back({"quintic, 7 arcs", KORKnotVector(5, 0, 7, 0.5, 0.25), false});
  cases.push_back({"rational cubic", KORKnotVector(3, 0, 6, knots5, mults5), true});
  return cases;
}

KORNurbsCurve* GridFitCurve(KORFrFTestContainer& ioContainer, const GridFitCase& iCase)
{
  const long p = iCase.knots.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(p);
  std::vector<double> weights(static_cast<std::size_t>(p));
  for (long i = 0; i < p; ++i)
  {
    poles.SetPoint(GridFitPole(i), i);
    weights[static_cast<std::size_t>(i)] = 1. + 0.3 * std::sin(2. * i);
  }
  return ioContainer.Factory()->CreateNurbsCurve(iCase.knots, iCase.rational ? 1 : 0, poles,
                                                 iCase.rational ? weights.data() : nullptr,
                                                 KORParameterizationAsGiven);
}
} // namespace

// The sampled grid is the curve and x times its derivative (rational curves too), and refitting the
// curve's own grid gives back its poles: the end poles from the end values and derivatives, the
// inner ones by least squares that is exact on the curve's space.
TEST(KORGSDGridFitting, CurveGridAndRefitOfItsOwnGrid)
{
  KORFrFTestContainer container;
  for (const GridFitCase& c : GridFitCases())
    for (long denser : {0L, 2L})
    {
      SCOPED_TRACE(::testing::Message() << c.name << ", denser " << denser);
      KORNurbsCurve* curve = GridFitCurve(container, c);
      const KORKnotVector& knots = c.knots;
      const long n = KORGSDGridSize(&knots, denser);
      const long p = knots.GetNumberOfControlPoints();
      ASSERT_EQ(n, p + denser * (p - 1));
      std::vector<double> params(static_cast<std::size_t>(n));
      KORGSDParamGrid(&knots, params.data(), denser);
      const double* q = nullptr;
      knots.GetKnots(q);
      EXPECT_EQ(params.front(), q[0]);
      EXPECT_EQ(params.back(), q[knots.GetNumberOfKnots() - 1]);
      const double x = KORGSDMeanSpan(&knots);
      std::vector<KORMathPoint> points(static_cast<std::size_t>(n));
      std::vector<KORMathVector> derivs(static_cast<std::size_t>(n));
      KORGSDSampleCurve(*curve, n, params.data(), x, points.data(), derivs.data());
      for (long i = 0; i < n; ++i)
      {
        EXPECT_LE(params[static_cast<std::size_t>(std::max(i - 1, 0L))], params[static_cast<std::size_t>(i)]);
        KORCrvParam t;
        curve->CreateParam(params[static_cast<std::size_t>(i)], t);
        EXPECT_LT(points[static_cast<std::size_t>(i)].DistanceTo(curve->EvalPoint(t)), 1e-12);
        EXPECT_LT((derivs[static_cast<std::size_t>(i)] - x * curve->EvalFirstDeriv(t)).Norm(), 1e-10);
      }
      if (c.rational)
        continue;
      KORMathMxNMatrix m;
      KORGSDMatCrvDef(n, p, &knots, params.data(), x, m);
      ASSERT_EQ(m.GetNumberOfRows(), p);
      ASSERT_EQ(m.GetNumberOfColumns(), 2 * n);
      for (long r = 0; r < p; ++r)
      {
        double sx = 0., sy = 0., sz = 0.;
        for (long k = 0; k < n; ++k)
        {
          const KORMathPoint& v = points[static_cast<std::size_t>(k)];
          const KORMathVector& d = derivs[static_cast<std::size_t>(k)];
          sx += m.GetCoef(r, k) * v.GetX() + m.GetCoef(r, n + k) * d.GetX();
          sy += m.GetCoef(r, k) * v.GetY() + m.GetCoef(r, n + k) * d.GetY();
          sz += m.GetCoef(r, k) * v.GetZ() + m.GetCoef(r, n + k) * d.GetZ();
        }
        EXPECT_LT(KORMathPoint(sx, sy, sz).DistanceTo(GridFitPole(r)), 1e-9) << "pole " << r;
      }
    }
}

// A cubic of four poles takes Q0, Q0 + e D0, Q3 - f D3 and Q3 from arbitrary grid data, with e and f
// the end knot spans over the degree and the mean span; three poles take the average of the two
// tangent estimates in the middle; two poles the end points.
TEST(KORGSDGridFitting, EndPolesFromEndValuesAndDerivatives)
{
  const double knotsC[2] = {1.5, 4.};
  const long multsC[2] = {4, 4};
  const KORKnotVector cubic(3, 0, 2, knotsC, multsC);
  const double knotsQ[2] = {-2., 1.};
  const long multsQ[2] = {3, 3};
  const KORKnotVector quadratic(2, 0, 2, knotsQ, multsQ);
  const double knotsL[2] = {0., 5.};
  const long multsL[2] = {2, 2};
  const KORKnotVector linear(1, 0, 2, knotsL, multsL);
  for (const KORKnotVector* knots : {&cubic, &quadratic, &linear})
  {
    const long p = knots->GetNumberOfControlPoints();
    const long degree = knots->GetDegree();
    std::vector<double> params(static_cast<std::size_t>(p));
    KORGSDParamGrid(knots, params.data(), 0);
    const double x = KORGSDMeanSpan(knots);
    const double* q = nullptr;
    knots->GetKnots(q);
    const double e = (q[1] - q[0]) / degree / x;
    KORMathMxNMatrix m;
    KORGSDMatCrvDef(p, p, knots, params.data(), x, m);
    // Grid data: values 10 k + 1 and derivatives 7 k - 3, one coordinate is enough.
    std::vector<double> g(static_cast<std::size_t>(2 * p));
    for (long k = 0; k < p; ++k)
    {
      g[static_cast<std::size_t>(k)] = 10. * k + 1.;
      g[static_cast<std::size_t>(p + k)] = 7. * k - 3.;
    }
    std::vector<double> poles(static_cast<std::size_t>(p));
    m.Multiply(g.data(), poles.data());
    const double q0 = g[0], q3 = g[static_cast<std::size_t>(p - 1)];
    const double d0 = g[static_cast<std::size_t>(p)], d3 = g[static_cast<std::size_t>(2 * p - 1)];
    EXPECT_DOUBLE_EQ(poles.front(), q0);
    EXPECT_DOUBLE_EQ(poles.back(), q3);
    if (p == 4)
    {
      EXPECT_DOUBLE_EQ(poles[1], q0 + e * d0);
      EXPECT_DOUBLE_EQ(poles[2], q3 - e * d3);
    }
    if (p == 3)
    {
      EXPECT_DOUBLE_EQ(poles[1], 0.5 * (q0 + e * d0) + 0.5 * (q3 - e * d3));
    }
  }
}

// The cross map gives x times the derivative of the spline through the grid values: exact for a
// spline of the knot vector.
TEST(KORGSDGridFitting, CrossMapDifferentiatesSplinesOfTheSpace)
{
  KORFrFTestContainer container;
  for (const GridFitCase& c : GridFitCases())
  {
    if (c.rational)
      continue;
    SCOPED_TRACE(c.name);
    KORNurbsCurve* curve = GridFitCurve(container, c);
    const long p = c.knots.GetNumberOfControlPoints();
    std::vector<double> params(static_cast<std::size_t>(p));
    KORGSDParamGrid(&c.knots, params.data(), 0);
    const double x = KORGSDMeanSpan(&c.knots);
    std::vector<KORMathPoint> points(static_cast<std::size_t>(p));
    std::vector<KORMathVector> derivs(static_cast<std::size_t>(p));
    KORGSDSampleCurve(*curve, p, params.data(), x, points.data(), derivs.data());
    KORMathMxNMatrix cross;
    KORGSDInitCrossMat(p, p, &c.knots, params.data(), 0, x, cross);
    ASSERT_EQ(cross.GetNumberOfRows(), p);
    ASSERT_EQ(cross.GetNumberOfColumns(), p);
    for (long i = 0; i < p; ++i)
    {
      KORMathVector sum;
      for (long k = 0; k < p; ++k)
        sum += cross.GetCoef(i, k) * (points[static_cast<std::size_t>(k)] - KORMathO);
      EXPECT_LT((sum - derivs[static_cast<std::size_t>(i)]).Norm(), 1e-9) << i;
    }
  }
}

// A basis evaluated once and shared gives the very maps and grid samples of the basis evaluated
// by each of them (x scales the derivatives of both, on uneven and rational knot vectors).
TEST(KORGSDGridFitting, SharedBasisGivesTheSameMapsAndSamples)
{
  const auto sameCoefs = [](const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB)
  {
    ASSERT_EQ(iA.GetNumberOfRows(), iB.GetNumberOfRows());
    ASSERT_EQ(iA.GetNumberOfColumns(), iB.GetNumberOfColumns());
    const long size = iA.GetNumberOfRows() * iA.GetNumberOfColumns();
    for (long k = 0; k < size; ++k)
      ASSERT_EQ(iA.GetCoefs()[k], iB.GetCoefs()[k]) << "coefficient " << k;
  };
  const std::vector<GridFitCase> cases = GridFitCases();
  for (const GridFitCase& c : cases)
    for (long denser : {0L, 2L})
    {
      SCOPED_TRACE(::testing::Message() << c.name << ", denser " << denser);
      const long n = KORGSDGridSize(&c.knots, denser);
      const long p = c.knots.GetNumberOfControlPoints();
      std::vector<double> params(static_cast<std::size_t>(n));
      KORGSDParamGrid(&c.knots, params.data(), denser);
      const double x = KORGSDMeanSpan(&c.knots);
      KORGSDGridBasis basis;
      KORGSDEvalGridBasis(&c.knots, n, params.data(), basis);
      KORMathMxNMatrix own, shared;
      KORGSDMatCrvDef(n, p, &c.knots, params.data(), x, own);
      KORGSDMatCrvDef(n, p, &c.knots, params.data(), x, shared, &basis);
      sameCoefs(own, shared);
      KORGSDInitCrossMat(n, p, &c.knots, params.data(), denser, x, own);
      KORGSDInitCrossMat(n, p, &c.knots, params.data(), denser, x, shared, &basis);
      sameCoefs(own, shared);
    }

  // A rational surface on the uneven cubic and the quadratic knot vectors.
  KORFrFTestContainer container;
  const KORKnotVector& ku = cases[3].knots;
  const KORKnotVector& kv = cases[4].knots;
  const long pu = ku.GetNumberOfControlPoints(), pv = kv.GetNumberOfControlPoints();
  KORMathGridOfPoints net(pu, pv);
  std::vector<double> weights;
  for (long a = 0; a < pu; ++a)
    for (long b = 0; b < pv; ++b)
    {
      const KORMathPoint q = GridFitPole(a);
      net.SetPoint(KORMathPoint(q.GetX() + 0.5 * b, q.GetY() - 0.3 * b, q.GetZ() + std::sin(0.9 * b)), a, b);
    }
  for (long b = 0; b < pv; ++b)
    for (long a = 0; a < pu; ++a)
      weights.push_back(1. + 0.2 * std::sin(1.7 * a + 0.6 * b));
  KORNurbsSurface* surface =
      container.Factory()->CreateNurbsSurface(ku, kv, 1, net, weights.data(), KORParameterizationAsGiven);
  const long nu = KORGSDGridSize(&ku, 1), nv = KORGSDGridSize(&kv, 0);
  std::vector<double> paramsU(static_cast<std::size_t>(nu)), paramsV(static_cast<std::size_t>(nv));
  KORGSDParamGrid(&ku, paramsU.data(), 1);
  KORGSDParamGrid(&kv, paramsV.data(), 0);
  KORGSDGridBasis basisU, basisV;
  KORGSDEvalGridBasis(&ku, nu, paramsU.data(), basisU);
  KORGSDEvalGridBasis(&kv, nv, paramsV.data(), basisV);
  const std::size_t size = static_cast<std::size_t>(nu * nv);
  std::vector<KORMathPoint> points(size), pointsShared(size);
  std::vector<KORMathVector> du(size), dv(size), duShared(size), dvShared(size);
  const double xu = KORGSDMeanSpan(&ku), xv = KORGSDMeanSpan(&kv);
  KORGSDSampleSurface(*surface, nu, paramsU.data(), xu, nv, paramsV.data(), xv, points.data(), du.data(), dv.data());
  KORGSDSampleSurface(*surface, nu, paramsU.data(), xu, nv, paramsV.data(), xv, pointsShared.data(), duShared.data(),
                      dvShared.data(), &basisU, &basisV);
  for (std::size_t k = 0; k < size; ++k)
  {
    ASSERT_EQ(points[k].DistanceTo(pointsShared[k]), 0.) << "grid point " << k;
    ASSERT_EQ((du[k] - duShared[k]).Norm(), 0.) << "grid point " << k;
    ASSERT_EQ((dv[k] - dvShared[k]).Norm(), 0.) << "grid point " << k;
  }
}

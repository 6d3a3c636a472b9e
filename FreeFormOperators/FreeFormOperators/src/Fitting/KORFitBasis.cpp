#include "KORFitToPtsAndDeriv.h"

#include "Fitting/KORFitSupport.h"

#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORNurbsBasisMatrices.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr double KORFitParamSlack = 1e-15;

// Coefficient of a Cox-de Boor term, 0 when its knot span is empty.
double KORFitSpan(double iLow, double iHigh) { return iHigh - iLow != 0.0 ? 1.0 / (iHigh - iLow) : 0.0; }
} // namespace

void InitCurveMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                  KORMathMxNMatrix* oMatrix)
{
  if (iCount <= 0 || !iParams || !iKnots || !oMatrix)
    KORFitRaise("InitCurveMat", __FILE__, __LINE__);
  const long n = iCount;
  const long g = iKnots->GetNumberOfControlPoints();
  const long p = iKnots->GetDegree();
  const long k = iKnots->GetNumberOfKnots();
  const double* u = nullptr;
  iKnots->GetKnots(u);
  KORMathMxNMatrix& m = *oMatrix;
  m.Resize(g, 2 * n);
  m.Reset();
  const double e0 = (u[1] - u[0]) / p, h0 = (u[k - 1] - u[k - 2]) / p;
  const double e = iScale != 0.0 ? e0 / iScale : e0, h = iScale != 0.0 ? h0 / iScale : h0;
  m.SetCoef(0, 0, 1.0);
  m.SetCoef(g - 1, n - 1, 1.0);
  if (g == 3)
  {
    m.SetCoef(1, 0, 0.5);
    m.SetCoef(1, n - 1, 0.5);
    m.SetCoef(1, n, 0.5 * e);
    m.SetCoef(1, 2 * n - 1, -0.5 * h);
  }
  if (g < 4)
    return;
  m.SetCoef(1, 0, 1.0);
  m.SetCoef(1, n, e);
  m.SetCoef(g - 2, n - 1, 1.0);
  m.SetCoef(g - 2, 2 * n - 1, -h);
  const long w = n - 2;
  if (g == 4 || w <= 0) // no inner data: the minimum-norm answer of an empty system is 0
    return;

  KORMathMxNFullMatrix b(n, g), bd(n, g);
  BasisValuesForAllArcs(iKnots, iParams, &b, &bd, nullptr, nullptr);
  bd *= iScale;
  KORMathMxNMatrix a(2 * w, g - 4);
  for (long q = 1; q <= w; ++q)
    for (long c = 2; c <= g - 3; ++c)
    {
      a.SetCoef(q - 1, c - 2, b.GetCoef(q, c));
      a.SetCoef(w + q - 1, c - 2, bd.GetCoef(q, c));
    }
  KORMathMxNMatrix inverse;
  if (a.BandGeneralizedInverse(inverse) != 0)
    KORFitRaise("InitCurveMat", __FILE__, __LINE__);

  // R maps the data vector to the inner data less the contribution of the four end poles: a unit
  // coefficient per inner datum, and the four data columns the end poles read. A^+ R is formed from
  // those alone, each sum taken over the rows of R in order.
  const long ends[4] = {0, 1, g - 2, g - 1};
  const long endColumns[4] = {0, n - 1, n, 2 * n - 1};
  const long unknowns = g - 4;
  std::vector<double> r(static_cast<size_t>(2 * w * 4));
  for (long q = 1; q <= w; ++q)
    for (long e = 0; e < 4; ++e)
    {
      double value = 0.0, slope = 0.0;
      for (long end : ends)
      {
        value -= b.GetCoef(q, end) * m.GetCoef(end, endColumns[e]);
        slope -= bd.GetCoef(q, end) * m.GetCoef(end, endColumns[e]);
      }
      r[static_cast<size_t>(4 * (q - 1) + e)] = value;
      r[static_cast<size_t>(4 * (w + q - 1) + e)] = slope;
    }
  for (long a = 0; a < unknowns; ++a)
  {
    const double* row = inverse.GetCoefs() + a * 2 * w;
    for (long q = 1; q <= w; ++q)
    {
      m.SetCoef(2 + a, q, row[q - 1]);
      m.SetCoef(2 + a, n + q, row[w + q - 1]);
    }
    for (long e = 0; e < 4; ++e)
    {
      double sum = 0.0;
      for (long t = 0; t < 2 * w; ++t)
        sum += row[t] * r[static_cast<size_t>(4 * t + e)];
      m.SetCoef(2 + a, endColumns[e], sum);
    }
  }
}

void BasePolynomials(long iDegree, const double* iLocalKnots, double* oCoefs)
{
  const long p = iDegree;
  const double* t = iLocalKnots;
  // Function of global index i (p - 1 - q .. p - 1 at degree q) stored in slot i + 1.
  std::vector<double> cur(static_cast<size_t>((p + 1) * (p + 1)), 0.0), next(cur.size(), 0.0);
  auto at = [p](std::vector<double>& f, long i, long k) -> double&
  { return f[static_cast<size_t>((i + 1) * (p + 1) + k)]; };
  at(cur, p - 1, 0) = 1.0;
  for (long q = 1; q <= p; ++q)
  {
    std::fill(next.begin(), next.end(), 0.0);
    for (long i = p - 1 - q; i <= p - 1; ++i)
    {
      if (i >= p - q) // left term: (s - t_i) / (t_(i+q) - t_i) N_(i, q-1)
      {
        const double c = KORFitSpan(t[i], t[i + q]);
        for (long k = 0; k < q; ++k)
        {
          at(next, i, k + 1) += c * at(cur, i, k);
          at(next, i, k) -= c * t[i] * at(cur, i, k);
        }
      }
      if (i + 1 <= p - 1) // right term: (t_(i+q+1) - s) / (t_(i+q+1) - t_(i+1)) N_(i+1, q-1)
      {
        const double c = KORFitSpan(t[i + 1], t[i + q + 1]);
        for (long k = 0; k < q; ++k)
        {
          at(next, i, k) += c * t[i + q + 1] * at(cur, i + 1, k);
          at(next, i, k + 1) -= c * at(cur, i + 1, k);
        }
      }
    }
    std::swap(cur, next);
  }
  std::copy(cur.begin(), cur.end(), oCoefs);
}

void Polynomials(const double* iKnots, const long* iMultiplicities, long, long iDegree, long iArc, double* oCoefs,
                 double* ioWork)
{
  const long a = iDegree, j = iArc;
  if (iMultiplicities[j] >= a && iMultiplicities[j + 1] >= a)
  {
    std::fill(ioWork, ioWork + a, -1.0);
    std::fill(ioWork + a, ioWork + 2 * a, 1.0);
  }
  else
  {
    const double mid = 0.5 * (iKnots[j] + iKnots[j + 1]), length = iKnots[j + 1] - iKnots[j];
    auto map = [&](long iKnot) { return 2.0 * (iKnots[iKnot] - mid) / length; };
    long slot = a - 1;
    for (long knot = j; slot >= 0; --knot)
      for (long r = 0; r < iMultiplicities[knot] && slot >= 0; ++r)
        ioWork[slot--] = map(knot);
    slot = a;
    for (long knot = j + 1; slot < 2 * a; ++knot)
      for (long r = 0; r < iMultiplicities[knot] && slot < 2 * a; ++r)
        ioWork[slot++] = map(knot);
  }
  BasePolynomials(a, ioWork, oCoefs);
}

void BasisValuesForAllArcsDJ(const KORKnotVector* iKnots, long iCount, const double* iParams,
                             KORMathMxNMatrix* oValues, KORMathMxNMatrix* oDerivs)
{
  if (!iKnots || !iParams || !oValues || !oDerivs || iCount < 0)
    KORFitRaise("BasisValuesForAllArcsDJ", __FILE__, __LINE__);
  const long g = iKnots->GetNumberOfControlPoints(), p = iKnots->GetDegree(), k = iKnots->GetNumberOfKnots();
  oValues->Resize(iCount, g);
  oValues->Reset();
  oDerivs->Resize(iCount, g);
  oDerivs->Reset();
  if (p < 1) // a single constant function per arc has no knot walk
    KORFitRaise("BasisValuesForAllArcsDJ", __FILE__, __LINE__);
  const double* u = nullptr;
  iKnots->GetKnots(u);
  std::vector<long> mults(static_cast<size_t>(k));
  for (long i = 0; i < k; ++i)
    mults[static_cast<size_t>(i)] = iKnots->GetKnotMultiplicity(i + 1);
  std::vector<double> coefs(static_cast<size_t>((p + 1) * (p + 1))), work(static_cast<size_t>(2 * p));
  long arc = -1, firstPole = 0, row = 0;
  while (row < iCount && iParams[row] < u[0] - KORFitParamSlack)
    ++row;
  for (long j = 0; j < k - 1 && row < iCount; ++j)
  {
    if (j > 0)
      firstPole += mults[static_cast<size_t>(j)];
    for (; row < iCount && iParams[row] <= u[j + 1] + KORFitParamSlack; ++row)
    {
      if (arc != j)
      {
        Polynomials(u, mults.data(), k, p, j, coefs.data(), work.data());
        arc = j;
      }
      const double length = u[j + 1] - u[j];
      const double s = 2.0 * (iParams[row] - 0.5 * (u[j] + u[j + 1])) / length;
      for (long f = 0; f <= p; ++f)
      {
        const double* c = coefs.data() + f * (p + 1);
        double value = 0.0, slope = 0.0;
        for (long d = p; d >= 0; --d)
        {
          slope = slope * s + value;
          value = value * s + c[d];
        }
        oValues->SetCoef(row, firstPole + f, value);
        oDerivs->SetCoef(row, firstPole + f, slope * 2.0 / length);
      }
    }
  }
}

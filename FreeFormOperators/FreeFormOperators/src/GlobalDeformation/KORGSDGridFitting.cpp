#include "KORGSDGridFitting.h"

#include "KORKnotVector.h"
#include "KORMathMxNFullMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A point with its weight, summed before the rational quotient.
struct GSDHomogeneous
{
  double x = 0., y = 0., z = 0., w = 0.;

  void Add(double iFactor, const GSDHomogeneous& iOther)
  {
    x += iFactor * iOther.x;
    y += iFactor * iOther.y;
    z += iFactor * iOther.z;
    w += iFactor * iOther.w;
  }
};

GSDHomogeneous GSDWeighted(const KORMathPoint& iPoint, double iWeight)
{
  return {iWeight * iPoint.GetX(), iWeight * iPoint.GetY(), iWeight * iPoint.GetZ(), iWeight};
}

KORMathPoint GSDPointOf(const GSDHomogeneous& iValue)
{
  return KORMathPoint(iValue.x / iValue.w, iValue.y / iValue.w, iValue.z / iValue.w);
}

// The derivative of the rational point from its homogeneous value and derivative, scaled by iX.
KORMathVector GSDDerivOf(const GSDHomogeneous& iValue, const GSDHomogeneous& iDeriv, const KORMathPoint& iPoint,
                         double iX)
{
  const double s = iX / iValue.w;
  return KORMathVector(s * (iDeriv.x - iDeriv.w * iPoint.GetX()), s * (iDeriv.y - iDeriv.w * iPoint.GetY()),
                       s * (iDeriv.z - iDeriv.w * iPoint.GetZ()));
}

// Values and first derivatives (times iX) of the basis of iKnots at the parameters.
void GSDBasis(const KORKnotVector* iKnots, long iN, const double* iParams, double iX, KORMathMxNFullMatrix& oB,
              KORMathMxNFullMatrix& oD)
{
  const long p = iKnots->GetNumberOfControlPoints();
  oB.Resize(iN, p);
  oD.Resize(iN, p);
  BasisValuesForAllArcs(iKnots, iParams, &oB, &oD, nullptr, nullptr);
  oD *= iX;
}

// As GSDBasis, from the shared evaluation when there is one.
void GSDBasis(const KORKnotVector* iKnots, long iN, const double* iParams, double iX, const KORGSDGridBasis* iShared,
              KORMathMxNFullMatrix& oB, KORMathMxNFullMatrix& oD)
{
  if (iShared == nullptr)
  {
    GSDBasis(iKnots, iN, iParams, iX, oB, oD);
    return;
  }
  oB = iShared->values;
  oD = iShared->slopes;
  oD *= iX;
}

bool GSDAllFinite(const KORMathMxNMatrix& iM)
{
  const double* c = iM.GetCoefs();
  const long size = iM.GetNumberOfRows() * iM.GetNumberOfColumns();
  for (long k = 0; k < size; ++k)
    if (!std::isfinite(c[k]))
      return false;
  return true;
}

// oRows := iAPlus iT, where iT (2v x 2n) is nonzero in the four end columns 0, n-1, n, 2n-1 and
// otherwise holds the unit shift of the inner values and slopes. Only the end columns need sums;
// the inner ones equal a coefficient of iAPlus, as the full product gives them.
void GSDInnerRows(const KORMathMxNMatrix& iAPlus, const KORMathMxNMatrix& iT, long iN, KORMathMxNMatrix& oRows)
{
  if (!GSDAllFinite(iAPlus) || !GSDAllFinite(iT))
  {
    iAPlus.Multiply(iT, oRows);
    return;
  }
  const long rows = iAPlus.GetNumberOfRows();
  const long v = iN - 2;
  const long width = 2 * iN;
  oRows.Resize(rows, width);
  const double* a = iAPlus.GetCoefs();
  const double* t = iT.GetCoefs();
  const long ends[4] = {0, iN - 1, iN, width - 1};
  for (long i = 0; i < rows; ++i)
  {
    const double* row = a + i * 2 * v;
    for (long k = 1; k <= v; ++k)
    {
      // A zero coefficient gives +0, as the sum of zero terms does.
      oRows.SetCoef(i, k, row[k - 1] == 0. ? 0. : row[k - 1]);
      oRows.SetCoef(i, iN + k, row[v + k - 1] == 0. ? 0. : row[v + k - 1]);
    }
    for (const long j : ends)
    {
      double sum = 0.;
      for (long k = 0; k < 2 * v; ++k)
        if (row[k] != 0.)
          sum += row[k] * t[k * width + j];
      oRows.SetCoef(i, j, sum);
    }
  }
}

// The indices [first, last) outside which a row or column of a basis and its derivatives is zero.
struct GSDSpan
{
  long first = 0;
  long last = 0;
};

GSDSpan GSDNonzeroRows(const KORMathMxNFullMatrix& iB, const KORMathMxNFullMatrix& iD, long iColumn, long iRows)
{
  GSDSpan span;
  for (long i = 0; i < iRows; ++i)
    if (iB.GetCoef(i, iColumn) != 0. || iD.GetCoef(i, iColumn) != 0.)
    {
      if (span.last == 0)
        span.first = i;
      span.last = i + 1;
    }
  return span;
}

GSDSpan GSDNonzeroColumns(const KORMathMxNFullMatrix& iB, const KORMathMxNFullMatrix& iD, long iRow, long iColumns)
{
  GSDSpan span;
  for (long c = 0; c < iColumns; ++c)
    if (iB.GetCoef(iRow, c) != 0. || iD.GetCoef(iRow, c) != 0.)
    {
      if (span.last == 0)
        span.first = c;
      span.last = c + 1;
    }
  return span;
}

// Columns iFirst .. iFirst + B - 1 of one output row: the sums are kept in registers over the whole
// inner loop, each still taken in the order of k.
template <int B>
void GSDProductColumns(const double* iRowOfP, long iInner, const double* iQ, long iWidth, long iFirst, double* ioOut)
{
  double sums[B];
  for (int b = 0; b < B; ++b)
    sums[b] = ioOut[iFirst + b];
  for (long k = 0; k < iInner; ++k)
  {
    const double a = iRowOfP[k];
    if (a == 0.)
      continue;
    const double* q = iQ + k * iWidth + iFirst;
    for (int b = 0; b < B; ++b)
      sums[b] += a * q[b];
  }
  for (int b = 0; b < B; ++b)
    ioOut[iFirst + b] = sums[b];
}

void GSDCrossFromBasis(const KORMathMxNFullMatrix& iB, const KORMathMxNFullMatrix& iD, KORMathMxNMatrix& oC)
{
  KORMathMxNMatrix bPlus;
  iB.BandGeneralizedInverse(bPlus);
  KORGSDMultiply(iD, bPlus, oC);
}
} // namespace

void KORGSDProduct(const double* iP, long iRows, long iInner, const double* iQ, long iWidth, double* oOut, bool iAdd)
{
  for (long r = 0; r < iRows; ++r)
  {
    double* out = oOut + r * iWidth;
    if (!iAdd)
      std::fill(out, out + iWidth, 0.);
    const double* p = iP + r * iInner;
    long c = 0;
    for (; c + 8 <= iWidth; c += 8)
      GSDProductColumns<8>(p, iInner, iQ, iWidth, c, out);
    if (c + 4 <= iWidth)
    {
      GSDProductColumns<4>(p, iInner, iQ, iWidth, c, out);
      c += 4;
    }
    if (c + 2 <= iWidth)
    {
      GSDProductColumns<2>(p, iInner, iQ, iWidth, c, out);
      c += 2;
    }
    if (c < iWidth)
      GSDProductColumns<1>(p, iInner, iQ, iWidth, c, out);
  }
}

void KORGSDMultiply(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB, KORMathMxNMatrix& oC)
{
  const long rows = iA.GetNumberOfRows(), inner = iA.GetNumberOfColumns(), width = iB.GetNumberOfColumns();
  if (inner != iB.GetNumberOfRows())
  {
    iA.Multiply(iB, oC); // raises as a product of mismatched sizes does
    return;
  }
  std::vector<double> product(static_cast<std::size_t>(rows * width));
  KORGSDProduct(iA.GetCoefs(), rows, inner, iB.GetCoefs(), width, product.data());
  oC = KORMathMxNMatrix(rows, width, product.data());
}

void KORGSDEvalGridBasis(const KORKnotVector* iKnots, long iN, const double* iParams, KORGSDGridBasis& oBasis)
{
  GSDBasis(iKnots, iN, iParams, 1., oBasis.values, oBasis.slopes);
}

double KORGSDMeanSpan(const KORKnotVector* iKnots)
{
  const double* q = nullptr;
  iKnots->GetKnots(q);
  const long count = iKnots->GetNumberOfKnots();
  return (q[count - 1] - q[0]) / static_cast<double>(count - 1);
}

long KORGSDGridSize(const KORKnotVector* iKnots, long iDenser)
{
  const long p = iKnots->GetNumberOfControlPoints();
  return p + iDenser * (p - 1);
}

void KORGSDParamGrid(const KORKnotVector* iKnots, double* oParams, long iDenser)
{
  const double* q = nullptr;
  iKnots->GetKnots(q);
  const long degree = iKnots->GetDegree();
  const long knots = iKnots->GetNumberOfKnots();
  const long p = iKnots->GetNumberOfControlPoints();
  const long k = iDenser + 1;
  long index = 0;
  double previous = iKnots->GetKnotMultiplicity(1) > degree ? q[0] : iKnots->ParameterAssociatedToVertexRank(1);
  oParams[index++] = previous;
  for (long rank = 2; rank <= p; ++rank)
  {
    const double t = iKnots->ParameterAssociatedToVertexRank(rank);
    for (long j = 1; j <= k; ++j)
      oParams[index++] = previous + static_cast<double>(j) * (t - previous) / static_cast<double>(k);
    previous = t;
  }
  if (iKnots->GetKnotMultiplicity(knots) > degree)
    oParams[index - 1] = q[knots - 1];
}

void KORGSDMatCrvDef(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, double iX,
                     KORMathMxNMatrix& oM, const KORGSDGridBasis* iBasis)
{
  const double* q = nullptr;
  iKnots->GetKnots(q);
  const long last = iKnots->GetNumberOfKnots() - 1;
  const double degree = iKnots->GetDegree();
  double e = (q[1] - q[0]) / degree;
  double f = (q[last] - q[last - 1]) / degree;
  if (iX != 0.)
  {
    e /= iX;
    f /= iX;
  }
  const long n = iN;
  oM.Resize(iP, 2 * n);
  oM.SetCoef(0, 0, 1.);
  oM.SetCoef(iP - 1, n - 1, 1.);
  if (iP == 2)
    return;
  if (iP == 3)
  {
    oM.SetCoef(1, 0, 0.5);
    oM.SetCoef(1, n - 1, 0.5);
    oM.SetCoef(1, n, 0.5 * e);
    oM.SetCoef(1, 2 * n - 1, -0.5 * f);
    return;
  }
  oM.SetCoef(1, 0, 1.);
  oM.SetCoef(1, n, e);
  oM.SetCoef(iP - 2, n - 1, 1.);
  oM.SetCoef(iP - 2, 2 * n - 1, -f);
  if (iP == 4)
    return;

  // Inner poles: least squares on the inner grid values and derivatives, the end poles fixed.
  KORMathMxNFullMatrix b, d;
  GSDBasis(iKnots, n, iParams, iX, iBasis, b, d);
  const long v = n - 2;
  const long inner = iP - 4;
  KORMathMxNMatrix a(2 * v, inner);
  for (long k = 1; k <= v; ++k)
    for (long c = 0; c < inner; ++c)
    {
      a.SetCoef(k - 1, c, b.GetCoef(k, c + 2));
      a.SetCoef(v + k - 1, c, d.GetCoef(k, c + 2));
    }
  KORMathMxNMatrix aPlus;
  a.BandGeneralizedInverse(aPlus);
  KORMathMxNMatrix r(2 * v, iP);
  const long ends[4] = {0, 1, iP - 2, iP - 1};
  for (long k = 1; k <= v; ++k)
    for (const long c : ends)
    {
      r.SetCoef(k - 1, c, -b.GetCoef(k, c));
      r.SetCoef(v + k - 1, c, -d.GetCoef(k, c));
    }
  KORMathMxNMatrix t;
  r.Multiply(oM, t);
  for (long k = 1; k <= v; ++k)
  {
    t.SetCoef(k - 1, k, t.GetCoef(k - 1, k) + 1.);
    t.SetCoef(v + k - 1, n + k, t.GetCoef(v + k - 1, n + k) + 1.);
  }
  KORMathMxNMatrix rows;
  GSDInnerRows(aPlus, t, n, rows);
  oM.SetSubMatrix(2, 0, rows);
}

void KORGSDInitCrossMat(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, long iDenser, double iX,
                        KORMathMxNMatrix& oC, const KORGSDGridBasis* iBasis)
{
  KORMathMxNFullMatrix b, d;
  if (iDenser == 0)
  {
    GSDBasis(iKnots, iN, iParams, iX, iBasis, b, d);
    GSDCrossFromBasis(b, d, oC);
    return;
  }
  // A denser grid is fitted by a spline of a higher degree.
  KORKnotVector knots(*iKnots);
  const long nk = iKnots->GetNumberOfKnots();
  const long r = static_cast<long>(std::sqrt(static_cast<double>(nk)));
  const long cap = r <= 8 ? 16 - r : 7;
  long degree = iDenser * (iP - 1) / (nk - 1) + iKnots->GetDegree();
  if (degree > cap)
    degree = cap;
  knots.SetDegree(degree);
  GSDBasis(&knots, iN, iParams, iX, b, d);
  GSDCrossFromBasis(b, d, oC);
}

void KORGSDSampleCurve(const KORNurbsCurve& iCurve, long iN, const double* iParams, double iX, KORMathPoint* oPoints,
                       KORMathVector* oDerivs)
{
  const KORKnotVector* knots = iCurve.GetKnotVector();
  const long p = knots->GetNumberOfControlPoints();
  const bool rational = iCurve.IsRational() != 0;
  std::vector<GSDHomogeneous> poles(static_cast<std::size_t>(p));
  KORMathPoint pole;
  for (long c = 0; c < p; ++c)
  {
    iCurve.GetOneControlPoint(c + 1, pole);
    poles[static_cast<std::size_t>(c)] = GSDWeighted(pole, rational ? iCurve.GetOneWeight(c + 1) : 1.);
  }
  KORMathMxNFullMatrix b, d;
  GSDBasis(knots, iN, iParams, 1., b, d);
  for (long i = 0; i < iN; ++i)
  {
    GSDHomogeneous value, deriv;
    for (long c = 0; c < p; ++c)
    {
      value.Add(b.GetCoef(i, c), poles[static_cast<std::size_t>(c)]);
      deriv.Add(d.GetCoef(i, c), poles[static_cast<std::size_t>(c)]);
    }
    oPoints[i] = GSDPointOf(value);
    oDerivs[i] = GSDDerivOf(value, deriv, oPoints[i], iX);
  }
}

void KORGSDSampleSurface(const KORNurbsSurface& iSurface, long iNu, const double* iParamsU, double iXu, long iNv,
                         const double* iParamsV, double iXv, KORMathPoint* oPoints, KORMathVector* oDerivsU,
                         KORMathVector* oDerivsV, const KORGSDGridBasis* iBasisU, const KORGSDGridBasis* iBasisV)
{
  const KORKnotVector* knotsU = iSurface.GetKnotVectorU();
  const KORKnotVector* knotsV = iSurface.GetKnotVectorV();
  const long pu = knotsU->GetNumberOfControlPoints();
  const long pv = knotsV->GetNumberOfControlPoints();
  const bool rational = iSurface.IsRational() != 0;
  KORMathMxNFullMatrix bu, du, bv, dv;
  GSDBasis(knotsU, iNu, iParamsU, 1., iBasisU, bu, du);
  GSDBasis(knotsV, iNv, iParamsV, 1., iBasisV, bv, dv);
  // Along u first: for each grid row i and pole column b, the sums and their u derivatives.
  std::vector<GSDHomogeneous> rows(static_cast<std::size_t>(iNu * pv)), rowsU(rows.size());
  KORMathPoint pole;
  for (long a = 0; a < pu; ++a)
  {
    const GSDSpan reach = GSDNonzeroRows(bu, du, a, iNu);
    for (long c = 0; c < pv; ++c)
    {
      iSurface.GetOneControlPoint(a + 1, c + 1, pole);
      const GSDHomogeneous h = GSDWeighted(pole, rational ? iSurface.GetOneWeight(a + 1, c + 1) : 1.);
      for (long i = reach.first; i < reach.last; ++i)
      {
        // A pole reaches the few grid rows of its arcs only.
        const double value = bu.GetCoef(i, a), slope = du.GetCoef(i, a);
        if (value == 0. && slope == 0.)
          continue;
        const std::size_t at = static_cast<std::size_t>(i * pv + c);
        rows[at].Add(value, h);
        rowsU[at].Add(slope, h);
      }
    }
  }
  std::vector<GSDSpan> reachV(static_cast<std::size_t>(iNv));
  for (long j = 0; j < iNv; ++j)
    reachV[static_cast<std::size_t>(j)] = GSDNonzeroColumns(bv, dv, j, pv);
  for (long i = 0; i < iNu; ++i)
    for (long j = 0; j < iNv; ++j)
    {
      GSDHomogeneous value, derivU, derivV;
      const GSDSpan reach = reachV[static_cast<std::size_t>(j)];
      for (long c = reach.first; c < reach.last; ++c)
      {
        const double basis = bv.GetCoef(j, c), slope = dv.GetCoef(j, c);
        if (basis == 0. && slope == 0.)
          continue;
        const std::size_t at = static_cast<std::size_t>(i * pv + c);
        value.Add(basis, rows[at]);
        derivU.Add(basis, rowsU[at]);
        derivV.Add(slope, rows[at]);
      }
      const long k = i * iNv + j;
      oPoints[k] = GSDPointOf(value);
      oDerivsU[k] = GSDDerivOf(value, derivU, oPoints[k], iXu);
      oDerivsV[k] = GSDDerivOf(value, derivV, oPoints[k], iXv);
    }
}

#include "KORFrFParamUtilities.h"

#include "KORArcBuffer.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORKnotVectorArcTerms.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

void ReframeParams(const KORKnotVector* iKnots, long& iCount, double* ioParams)
{
  if (!iKnots)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ReframeParams", "KORKnotVector");
  if (iCount > 0 && !ioParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ReframeParams", "double");
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  const long arcs = iKnots->GetNumberOfArcs();
  // True ranges per arc: an empty arc keeps an inverted range and is refused below.
  std::vector<double> low(static_cast<size_t>(arcs), std::numeric_limits<double>::infinity());
  std::vector<double> high(static_cast<size_t>(arcs), -std::numeric_limits<double>::infinity());
  std::vector<long> arcOf(static_cast<size_t>(std::max(0L, iCount)));
  for (long i = 0; i < iCount; ++i)
  {
    const long a = std::clamp(iKnots->SearchArcFromParameter(ioParams[i]), 1L, arcs) - 1;
    arcOf[static_cast<size_t>(i)] = a;
    low[static_cast<size_t>(a)] = std::min(low[static_cast<size_t>(a)], ioParams[i]);
    high[static_cast<size_t>(a)] = std::max(high[static_cast<size_t>(a)], ioParams[i]);
  }
  for (long a = 0; a < arcs; ++a)
    if (!(high[static_cast<size_t>(a)] - low[static_cast<size_t>(a)] >= 0.0001))
      KORFrFRaise(0x20003, __FILE__, __LINE__, "Fit", "L'element objectif a un domaine de parametres trop etroit ");
  for (long i = 0; i < iCount; ++i)
  {
    const size_t a = static_cast<size_t>(arcOf[static_cast<size_t>(i)]);
    ioParams[i] = knots[a] + (ioParams[i] - low[a]) / (high[a] - low[a]) * (knots[a + 1] - knots[a]);
  }
}

namespace
{
// Room for one arc's poles on the stack for the usual degrees.
class FrFArcPoleBuffer
{
public:
  explicit FrFArcPoleBuffer(std::size_t iCount)
  {
    if (iCount > kLocal)
      _heap.resize(iCount);
  }
  long* Data() { return _heap.empty() ? _local : _heap.data(); }

private:
  static constexpr std::size_t kLocal = 32;
  long _local[kLocal];
  std::vector<long> _heap;
};

// First and second derivatives of a polynomial of ascending coefficients, by the sums of
// KORMathPolynomX::DerivativeAt (the factors i and i (i - 1) are exact). kDegree 0: iDegree at run time;
// a fixed degree lets the compiler unroll the sums without changing them.
template <long kDegree>
void DerivativesAt(const double* iCoefficients, long iDegree, double iT, double& oFirst, double& oSecond)
{
  const long degree = kDegree > 0 ? kDegree : iDegree;
  double first = 0.0;
  for (long i = degree; i >= 1; --i)
    first = first * iT + static_cast<double>(i) * iCoefficients[i];
  double second = 0.0;
  for (long i = degree; i >= 2; --i)
    second = second * iT + static_cast<double>(i) * static_cast<double>(i - 1) * iCoefficients[i];
  oFirst = first;
  oSecond = second;
}

// Coefficient e of column q: the poles' values times the block's row of power e, summed pole after pole
// from 0 (the order GetEquations adds them in). kSize 0: iSize at run time.
template <std::size_t kSize>
void SumArcColumns(const double* iBlock, std::size_t iSize, const double* iValues, std::size_t iColumns,
                   double* oSums)
{
  const std::size_t size = kSize > 0 ? kSize : iSize;
  for (std::size_t q = 0; q < iColumns; ++q)
    for (std::size_t e = 0; e < size; ++e)
    {
      const double* row = iBlock + (size - 1 - e) * size;
      double sum = 0.0;
      for (std::size_t k = 0; k < size; ++k)
        sum += row[k] * iValues[k * 3 + q];
      oSums[q * size + e] = sum;
    }
}

// The equations of the first form on one arc, x, y (and z in 3D) one after the other, homogeneous
// when rational: the sums GetEquations makes, without its polynomials. ioValues holds 3 (degree + 1)
// values, ioBlock the arc's (degree + 1)^2 basis coefficients: each arc is read once, so its block is
// made in place rather than kept in the vector's cache.
void FirstFormOnArc(const KORFrFNurbsMultiForm& iForm, const KORKnotVector& iKnots, long iArc, size_t iColumns,
                    long* ioPoles, double* ioValues, double* ioBlock, double* oSums)
{
  const size_t size = static_cast<size_t>(iKnots.GetDegree() + 1);
  KORArcPoles(iKnots, iArc, ioPoles);
  const KORMathPoint* poles = iForm.GetControlPoints();
  const double* weights = iForm.GetWeights();
  const long forms = iForm.GetNumberOfForms();
  for (size_t k = 0; k < size; ++k)
  {
    const size_t pole = static_cast<size_t>(ioPoles[k] * forms);
    const double weight = weights ? weights[pole] : 1.0;
    ioValues[3 * k] = weight * poles[pole].GetX();
    ioValues[3 * k + 1] = weight * poles[pole].GetY();
    ioValues[3 * k + 2] = weight * poles[pole].GetZ();
  }
  iKnots.ComputeArcInto(iArc, ioBlock);
  if (size == 6)
    SumArcColumns<6>(ioBlock, size, ioValues, iColumns, oSums);
  else
    SumArcColumns<0>(ioBlock, size, ioValues, iColumns, oSums);
}
} // namespace

void EvalParams(KORFrFNurbsMultiForm& iForm, long iCount, double* iParams, double* oSpeeds, double* oCurvatures)
{
  if (iCount <= 0)
    return;
  if (!iParams || !oSpeeds || !oCurvatures)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalParams", "double");
  if (!iForm.GetKnotVector())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const long arcs = knots.GetNumberOfArcs();
  const long degree = knots.GetDegree();
  const size_t size = static_cast<size_t>(degree + 1);
  const size_t columns = iForm.GetDimension() == 3 ? 3 : 2;
  const bool hasPoles = arcs > 0 && iForm.GetControlPoints();
  // One arc's equations and poles, rebuilt when the arc changes.
  KORArcBuffer sums(columns * size);
  KORArcBuffer values(3 * size);
  KORArcBuffer block(size * size);
  FrFArcPoleBuffer poles(size);
  long built = -1;

  for (long i = 0; i < iCount; ++i)
  {
    oSpeeds[i] = 0.0;
    oCurvatures[i] = 0.0;
    double local = 0.0;
    long arc = 0;
    knots.ConvertGlobalToLocalParameter(iParams[i], local, arc);
    const long a = std::clamp(arc, 1L, arcs) - 1;
    if (!hasPoles)
      continue;
    if (a != built)
    {
      FirstFormOnArc(iForm, knots, a, columns, poles.Data(), values.Data(), block.Data(), sums.Data());
      built = a;
    }
    double d1[3] = {0.0, 0.0, 0.0}, d2[3] = {0.0, 0.0, 0.0};
    for (size_t c = 0; c < columns; ++c)
    {
      if (degree == 5)
        DerivativesAt<5>(sums.Data() + c * size, degree, local, d1[c], d2[c]);
      else
        DerivativesAt<0>(sums.Data() + c * size, degree, local, d1[c], d2[c]);
    }
    const KORMathVector first(d1[0], d1[1], d1[2]), second(d2[0], d2[1], d2[2]);
    oSpeeds[i] = first.Norm();
    if (oSpeeds[i] > 0.0)
      oCurvatures[i] = Curvature(first, second);
  }
}

void CreateParabola(double* iP0, double* iP1, double* iP2, double* oCoefficients, long& iKeepNonNegative)
{
  if (!iP0 || !iP1 || !iP2 || !oCoefficients)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateParabola", "double");
  const double x0 = iP0[0], y0 = iP0[1], y1 = iP1[1], y2 = iP2[1];
  double d = 4.0 * y1 - 3.0 * y0 - y2;
  double e = 2.0 * y0 + 2.0 * y2 - 4.0 * y1;
  if (iKeepNonNegative == 1 && d < 0.0 && d + 2.0 * e > 0.0 && d * d - 4.0 * e * y0 >= 0.0)
  {
    const double root = std::sqrt(std::fabs(y0 * y2));
    d = -2.0 * (y0 + root);
    e = y0 + y2 + 2.0 * root;
  }
  const double width = iP2[0] - x0;
  if (!(std::fabs(width) > 0.0) || !std::isfinite(width))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "CreateParabola");
  oCoefficients[0] = e / (width * width);
  oCoefficients[1] = d / width - 2.0 * e * x0 / (width * width);
  oCoefficients[2] = y0 - d * x0 / width + e * x0 * x0 / (width * width);
}

void GetNumberOfSegmentsForBreakPointInterval(KORKnotVector* iKnots, double* iBreaks, long& iBreakCount, long* oArcs,
                                              long& oN, double* oLists)
{
  if (!iKnots)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "GetNumberOfSegmentsForBreakPointInterval", "KORKnotVector");
  if (!oArcs || !oLists || (iBreakCount > 0 && !iBreaks))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "GetNumberOfSegmentsForBreakPointInterval", "double");
  const double* u = nullptr;
  iKnots->GetKnots(u);
  const long n = iKnots->GetNumberOfKnots() - 1;
  oN = n;
  const size_t stride = static_cast<size_t>(2 * n + 2);
  long next = 1; // the first knot not yet used
  for (long j = 0; j < iBreakCount; ++j)
  {
    double* list = oLists + static_cast<size_t>(j) * stride;
    list[0] = j == 0 ? u[0] : iBreaks[j - 1];
    long count = 0;
    while (next <= n && u[next] < iBreaks[j])
      list[++count] = u[next++];
    const double lower = list[count];
    const bool takeUpper =
        next <= n && (u[next] == iBreaks[j] || u[next] - iBreaks[j] < iBreaks[j] - lower);
    if (takeUpper)
    {
      ++next;
      ++count;
    }
    list[count] = iBreaks[j];
    oArcs[j] = count;
  }
  double* last = oLists + static_cast<size_t>(std::max(0L, iBreakCount)) * stride;
  last[0] = iBreakCount > 0 ? iBreaks[iBreakCount - 1] : u[0];
  long count = 0;
  while (next <= n)
    last[++count] = u[next++];
  oArcs[std::max(0L, iBreakCount)] = count;
}

namespace
{
// The density k / (c0 + c1 x) of an arc; a constant density 1 / (b - a) when constant is set.
struct FrFQBDensity
{
  double c0 = 0.0, c1 = 0.0;
  bool constant = false;

  double At(double iK, double iX) const { return iK / (c0 + c1 * iX); }
  // The integral from iA to iB.
  double Integral(double iK, double iA, double iB) const
  {
    if (constant)
      return 1.0;
    const double shift = c0 / c1;
    return iK / c1 * std::log((iB + shift) / (iA + shift));
  }
};

// The increasing (iIncreasing) or decreasing hyperbola of [iA, iB] that integrates to 1.
FrFQBDensity FrFQBHyperbola(double iRatio, double iA, double iB, bool iIncreasing)
{
  FrFQBDensity density;
  if (iIncreasing)
  {
    density.c0 = iRatio * iB - iA;
    density.c1 = 1.0 - iRatio;
  }
  else
  {
    density.c0 = iB - iRatio * iA;
    density.c1 = iRatio - 1.0;
  }
  return density;
}
} // namespace

void OneStepQB(double& iRatio, double& oTotal, long& iCount, double* ioValues)
{
  const long n = iCount;
  oTotal = static_cast<double>(std::max(0L, n));
  if (n <= 1 || !ioValues || !(iRatio > 1.0))
    return;
  // Empty or reversed arcs have no density.
  for (long i = 0; i < n; ++i)
    if (!(ioValues[i] < ioValues[i + 1]))
      return;
  const double c = iRatio;
  const double k = (c - 1.0) / std::log(c);
  const double* t = ioValues;
  const size_t arcs = static_cast<size_t>(n);

  // Backward envelope of increasing densities, forward envelope of decreasing ones; continued[i] says
  // that arc i carries on the hyperbola of its neighbour.
  std::vector<FrFQBDensity> h(arcs), g(arcs);
  std::vector<bool> hContinued(arcs, false), gContinued(arcs, false);
  h[arcs - 1] = FrFQBHyperbola(c, t[n - 1], t[n], true);
  for (long i = n - 1; i >= 1; --i)
  {
    const FrFQBDensity own = FrFQBHyperbola(c, t[i - 1], t[i], true);
    const bool carry = h[static_cast<size_t>(i)].At(k, t[i]) >= own.At(k, t[i]);
    h[static_cast<size_t>(i - 1)] = carry ? h[static_cast<size_t>(i)] : own;
    hContinued[static_cast<size_t>(i - 1)] = carry;
  }
  g[0] = FrFQBHyperbola(c, t[0], t[1], false);
  for (long j = 1; j < n; ++j)
  {
    const FrFQBDensity own = FrFQBHyperbola(c, t[j], t[j + 1], false);
    const bool carry = g[static_cast<size_t>(j - 1)].At(k, t[j]) >= own.At(k, t[j]);
    g[static_cast<size_t>(j)] = carry ? g[static_cast<size_t>(j - 1)] : own;
    gContinued[static_cast<size_t>(j)] = carry;
  }

  std::vector<FrFQBDensity> chosen(arcs);
  for (long i = 0; i < n; ++i)
  {
    const size_t a = static_cast<size_t>(i);
    // A break in the envelope on each side that has a neighbour makes the arc's density constant.
    const bool freeBefore = i == 0 || !gContinued[a];
    const bool freeAfter = i == n - 1 || !hContinued[a];
    if (freeBefore && freeAfter)
    {
      chosen[a].constant = true;
      continue;
    }
    chosen[a] = h[a].At(k, t[i + 1]) >= g[a].At(k, t[i]) ? h[a] : g[a];
  }

  std::vector<double> sums(arcs);
  double running = 0.0;
  for (long i = 0; i < n; ++i)
  {
    running += chosen[static_cast<size_t>(i)].Integral(k, t[i], t[i + 1]);
    sums[static_cast<size_t>(i)] = running;
  }
  oTotal = running;
  if (oTotal == static_cast<double>(n))
    return;

  std::vector<double> knots(t, t + n + 1);
  long arc = 0;
  for (long q = 1; q < n; ++q)
  {
    const double level = static_cast<double>(q) * oTotal / static_cast<double>(n);
    for (long i = arc; i < n; ++i)
    {
      const size_t a = static_cast<size_t>(i);
      const double before = i == 0 ? 0.0 : sums[a - 1];
      double x;
      if (chosen[a].constant)
        x = t[i] + (level - before) / (sums[a] - before) * (t[i + 1] - t[i]);
      else
      {
        const double shift = chosen[a].c0 / chosen[a].c1;
        x = (t[i + 1] + shift) * std::exp((level - sums[a]) * chosen[a].c1 / k) - shift;
      }
      if (t[i] - KOREpsilon * std::fabs(t[i]) < x && x < t[i + 1] + KOREpsilon * std::fabs(t[i + 1]))
      {
        knots[static_cast<size_t>(q)] = x;
        arc = i;
        break;
      }
    }
  }
  std::copy(knots.begin(), knots.end(), ioValues);
}

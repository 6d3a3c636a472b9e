#include "KORSegmentationKnots.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFParamUtilities.h"
#include "KORKnotVector.h"
#include "KORMathInterval.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORNewtonInBracket.h"
#include "KORPolynomialValueAndSlope.h"

#include <cmath>

namespace
{
constexpr long SegSubIntervals = 6;
constexpr double SegConstantSlope = 1e-15;

using SegPiece = KORSegmentationKnots::Piece;

double SegCubic(const double* iC, double iTau)
{
  return ((iC[3] * iTau + iC[2]) * iTau + iC[1]) * iTau + iC[0];
}

// The sample parameters: start and middle of every sixth of every arc, then the last knot.
std::vector<double> SegSamples(const KORKnotVector& iKnots)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  const long arcs = iKnots.GetNumberOfArcs();
  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(2 * SegSubIntervals * arcs + 1));
  for (long a = 0; a < arcs; ++a)
  {
    const double h = (k[a + 1] - k[a]) / SegSubIntervals;
    for (long s = 0; s < SegSubIntervals; ++s)
    {
      samples.push_back(k[a] + s * h);
      samples.push_back(k[a] + (s + 0.5) * h);
    }
  }
  samples.push_back(k[arcs]);
  return samples;
}

bool SegIsConstant(const double* iT, const double* iF)
{
  return std::fabs(iF[0] - iF[1]) / std::fabs(iT[0] - iT[1]) < SegConstantSlope &&
         std::fabs(iF[2] - iF[1]) / std::fabs(iT[2] - iT[1]) < SegConstantSlope;
}

// Integrates the non-negative parabola through three samples into a cubic that starts at iBase.
void SegIntegrate(const double* iT, const double* iF, double iBase, double* oCubic)
{
  double p0[2] = {0.0, iF[0]}, p1[2] = {iT[1] - iT[0], iF[1]}, p2[2] = {iT[2] - iT[0], iF[2]};
  double parabola[3] = {0.0, 0.0, 0.0};
  long keepNonNegative = 1;
  CreateParabola(p0, p1, p2, parabola, keepNonNegative);
  oCubic[0] = iBase;
  oCubic[1] = parabola[2];
  oCubic[2] = parabola[1] / 2.0;
  oCubic[3] = parabola[0] / 3.0;
}

// Builds the pieces; false when a stretch is straight or of constant speed.
bool SegBuildPieces(const std::vector<double>& iSamples, const std::vector<double>& iSpeeds,
                    const std::vector<double>& iRates, std::vector<SegPiece>& oPieces)
{
  const size_t count = (iSamples.size() - 1) / 2;
  oPieces.assign(count, SegPiece());
  double length = 0.0, turn = 0.0;
  for (size_t j = 0; j < count; ++j)
  {
    const double* t = &iSamples[2 * j];
    if (SegIsConstant(t, &iSpeeds[2 * j]) || SegIsConstant(t, &iRates[2 * j]))
      return false;
    SegPiece& piece = oPieces[j];
    piece.start = t[0];
    piece.width = t[2] - t[0];
    SegIntegrate(t, &iSpeeds[2 * j], length, piece.length);
    SegIntegrate(t, &iRates[2 * j], turn, piece.turn);
    piece.endLength = length = SegCubic(piece.length, piece.width);
    piece.endTurn = turn = SegCubic(piece.turn, piece.width);
  }
  return true;
}

// KORNewtonInBracket on an increasing function, ended one evaluation early where two Newton steps in a
// row show the quadratic rate and the next step they predict (d^3 / d_prev^2) is below half the
// tolerance: that evaluation would only confirm the root, which it moves by less than the tolerance.
template <class Evaluator>
void SegNewtonCut(const Evaluator& iValueAndSlope, double iLow, double iHigh, double iTolerance, double& ioRoot)
{
  double a = iLow, b = iHigh, x = ioRoot, previous = 0.0;
  for (long i = 0; i < 4 * KORDefaultNewtonIterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    iValueAndSlope(x, f, slope);
    const double from = x, newton = slope != 0.0 ? x - f / slope : x;
    if (KORNewtonBracketStep(f, slope, true, iTolerance, a, b, x))
      break;
    // A bisection (or a step the bracket did not take as Newton's) starts the rate's count again.
    const double step = std::fabs(x - from);
    const bool byNewton = x == newton;
    if (byNewton && previous > 0.0 && 8.0 * step <= previous &&
        step * step * step <= 0.5 * iTolerance * previous * previous)
      break;
    previous = byNewton ? step : 0.0;
  }
  ioRoot = x;
}

// The first root beyond iFrom of (L - iL0)(T - iT0) = iTarget on the piece; false when there is none.
// ioProduct is the scan's workspace for the search of every root, refilled so that no solve allocates.
// iConfirmed: the search takes its confirming evaluation (the earlier path, kept for the side-by-side
// tests).
bool SegSolveCut(const SegPiece& iPiece, double iFrom, double iL0, double iT0, double iTarget,
                 KORMathPolynomX& ioProduct, bool iConfirmed, double& oTau)
{
  double l[4] = {iPiece.length[0] - iL0, iPiece.length[1], iPiece.length[2], iPiece.length[3]};
  double a[4] = {iPiece.turn[0] - iT0, iPiece.turn[1], iPiece.turn[2], iPiece.turn[3]};
  double coefficients[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      coefficients[i + j] += l[i] * a[j];
  coefficients[0] -= iTarget;
  // The sextic's values as the polynomial's Eval sums them; the polynomial object is filled only for
  // the search of every root.
  const auto value = [&coefficients](double iT)
  {
    double sum = 0.0;
    for (int i = 6; i >= 0; --i)
      sum = sum * iT + coefficients[i];
    return sum;
  };
  const double floor = iFrom + 1e-12 * iPiece.width;
  // L and T never decrease, so a sign change beyond the floor holds the one crossing: a bracketed
  // Newton finds it without the search of every root.
  const double low = value(floor), high = value(iPiece.width);
  if (low < 0.0 && high > 0.0 && floor < iPiece.width)
  {
    double tau = floor + (iPiece.width - floor) * (-low / (high - low));
    // The end values are known: the bracketed search takes them instead of evaluating them again. It runs
    // here with the evaluation of KORMathPolynomX::SolveNewtonInBracket (the same steps and sums), without
    // the calls around it, which cost a fifth of the scans' root searches; that solver takes a search
    // that the bracket declines.
    const KORPolynomialValueAndSlope<6, 6> valueAndSlope(coefficients, 6);
    const KORMathInterval domain(floor, iPiece.width);
    bool solved = false;
    if (!iConfirmed && KORStartNewtonInBracket(domain, low, high, tau) == KORBracketStart::Search)
    {
      SegNewtonCut(valueAndSlope, floor, iPiece.width, KORAbscissaTolerance(domain), tau);
      solved = true;
    }
    else
      solved = KORSolveNewtonInBracket(valueAndSlope, domain, low, high, 0, tau) ||
               KORMathPolynomX::SolveNewtonInBracket(6, coefficients, domain, low, high, 0, tau) == 0;
    if (solved && tau > floor && tau <= iPiece.width)
    {
      oTau = tau;
      return true;
    }
  }
  ioProduct.SetCoefficients(6, coefficients);
  const KORMathPolynomX& product = ioProduct;
  KORMathSetOfPointsND roots(1);
  product.Solve(KORMathInterval(iFrom, iPiece.width), roots);
  bool found = false;
  for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
  {
    const double tau = roots.GetPoint(r)[0];
    if (tau > floor && tau <= iPiece.width && (!found || tau < oTau))
    {
      oTau = tau;
      found = true;
    }
  }
  return found;
}

// One scan from the start: every cut where the measure since the previous cut reaches the target.
void SegScan(const std::vector<SegPiece>& iPieces, double iTarget, long iMaxCuts, bool iConfirmed,
             std::vector<double>& oCuts)
{
  oCuts.clear();
  double l0 = 0.0, t0 = 0.0;
  KORMathPolynomX product(6);
  for (const SegPiece& piece : iPieces)
  {
    double from = 0.0;
    for (;;)
    {
      if (static_cast<long>(oCuts.size()) >= iMaxCuts)
        return;
      // L and T never decrease, so a piece whose end stays below the target holds no cut.
      const double atEnd = (piece.endLength - l0) * (piece.endTurn - t0);
      double tau = 0.0;
      if (atEnd < iTarget || !SegSolveCut(piece, from, l0, t0, iTarget, product, iConfirmed, tau))
        break;
      oCuts.push_back(piece.start + tau);
      l0 = SegCubic(piece.length, tau);
      t0 = SegCubic(piece.turn, tau);
      from = tau;
    }
  }
}
} // namespace

std::vector<double> SegmentationUniformKnots(double iFirst, double iLast, long iNbArcs)
{
  std::vector<double> knots(static_cast<size_t>(iNbArcs + 1));
  for (long k = 0; k <= iNbArcs; ++k)
    knots[static_cast<size_t>(k)] = iFirst + (iLast - iFirst) * static_cast<double>(k) / static_cast<double>(iNbArcs);
  knots.back() = iLast;
  return knots;
}

KORSegmentationKnots::KORSegmentationKnots(const std::vector<KORFrFNurbsMultiForm*>& iForms)
{
  const KORKnotVector& vector = *iForms.front()->GetKnotVector();
  const double* k = nullptr;
  vector.GetKnots(k);
  _first = k[0];
  _last = k[vector.GetNumberOfArcs()];
  std::vector<double> samples = SegSamples(vector);
  const long count = static_cast<long>(samples.size());
  std::vector<double> speeds(samples.size(), 0.0), rates(samples.size(), 0.0);
  std::vector<double> speed(samples.size()), curvature(samples.size());
  for (KORFrFNurbsMultiForm* form : iForms)
  {
    EvalParams(*form, count, samples.data(), speed.data(), curvature.data());
    for (size_t i = 0; i < samples.size(); ++i)
    {
      speeds[i] += speed[i] / static_cast<double>(iForms.size());
      rates[i] += speed[i] * curvature[i] / static_cast<double>(iForms.size());
    }
  }
  _uniform = !SegBuildPieces(samples, speeds, rates, _pieces);
}

std::vector<double> KORSegmentationKnots::IsoChord(long iNbArcs, double iReferenceLength, long iMaxIterations,
                                                   bool iConfirmedCuts) const
{
  const double first = _first, last = _last;
  if (iNbArcs <= 1)
    return SegmentationUniformKnots(first, last, 1);
  if (_uniform)
    return SegmentationUniformKnots(first, last, iNbArcs);
  const std::vector<SegPiece>& pieces = _pieces;
  const double total = pieces.back().endLength * pieces.back().endTurn;
  double target = total / (static_cast<double>(iNbArcs) * static_cast<double>(iNbArcs));
  if (!(target > 0.0) || !std::isfinite(target) || !(iReferenceLength > 0.0))
    return SegmentationUniformKnots(first, last, iNbArcs);

  // A scan never needs more than n cuts: the n-th tells how much is left after the last arc.
  std::vector<double> cuts;
  for (long iteration = 0; iteration < iMaxIterations; ++iteration)
  {
    SegScan(pieces, target, iNbArcs, iConfirmedCuts, cuts);
    const long j = static_cast<long>(cuts.size());
    if (j == 0)
    {
      target *= 0.5;
      continue;
    }
    const double remainder = (last / iReferenceLength) * (last - cuts.back()) / (iReferenceLength / j);
    if (j == iNbArcs && remainder < 0.01)
      break;
    target *= (j == iNbArcs) ? 1.0 + remainder / iNbArcs : static_cast<double>(j) / iNbArcs;
  }

  std::vector<double> knots;
  knots.reserve(static_cast<size_t>(iNbArcs + 1));
  knots.push_back(first);
  for (long c = 0; c < static_cast<long>(cuts.size()) && c < iNbArcs - 1; ++c)
    if (cuts[static_cast<size_t>(c)] > knots.back() && cuts[static_cast<size_t>(c)] < last)
      knots.push_back(cuts[static_cast<size_t>(c)]);
  // Too few cuts: the missing knots share what is left uniformly.
  const long missing = iNbArcs + 1 - static_cast<long>(knots.size());
  const double from = knots.back();
  for (long m = 1; m < missing; ++m)
    knots.push_back(from + (last - from) * static_cast<double>(m) / static_cast<double>(missing));
  knots.push_back(last);
  return knots;
}

std::vector<double> SegmentationIsoChordKnots(const std::vector<KORFrFNurbsMultiForm*>& iForms, long iNbArcs,
                                              double iReferenceLength, long iMaxIterations)
{
  if (iNbArcs <= 1)
  {
    const KORKnotVector& vector = *iForms.front()->GetKnotVector();
    const double* k = nullptr;
    vector.GetKnots(k);
    return SegmentationUniformKnots(k[0], k[vector.GetNumberOfArcs()], 1);
  }
  return KORSegmentationKnots(iForms).IsoChord(iNbArcs, iReferenceLength, iMaxIterations);
}

#include "KORMathFunctionX.h"
#include "KORMathGaussKronrodRule.h"

#include "KORQuadratureRules.h"

#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace
{
constexpr long kMaxPieceDepth = 50;
constexpr long kMaxPieces = 20000;

struct Piece
{
  double low;
  double high;
  double value;
  double error;
  long depth;
};

// The worst piece first; ties by position, so that the order never depends on anything else.
struct LargerError
{
  bool operator()(const Piece& iA, const Piece& iB) const
  {
    return iA.error < iB.error || (iA.error == iB.error && iA.low > iB.low);
  }
};

Piece KronrodPiece(const KORMathFunctionX& iFunction, double iLow, double iHigh, long iDepth)
{
  const double centre = 0.5 * (iLow + iHigh);
  const double half = 0.5 * (iHigh - iLow);
  const double middle = iFunction.Eval(centre);
  double kronrod = middle * KORGaussKronrod15::kKronrodWeights[7];
  double gauss = middle * KORGaussKronrod15::kGaussWeights[3];
  for (int i = 0; i < 7; ++i)
  {
    const double offset = half * KORGaussKronrod15::kNodes[i];
    const double sum = iFunction.Eval(centre - offset) + iFunction.Eval(centre + offset);
    kronrod += KORGaussKronrod15::kKronrodWeights[i] * sum;
    if (i % 2 == 1)
      gauss += KORGaussKronrod15::kGaussWeights[i / 2] * sum;
  }
  return {iLow, iHigh, kronrod * half, std::fabs((kronrod - gauss) * half), iDepth};
}

// Adaptive Gauss-Kronrod: the piece with the largest error estimate is halved until the estimates
// add up to the target (given the current integral), a piece reaches the depth limit, or the piece
// count its bound.
template <class Target>
double AdaptiveIntegral(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain, const Target& iTarget)
{
  if (iDomain.IsEmpty() || !std::isfinite(iDomain.GetLow()) || !std::isfinite(iDomain.GetHigh()))
    return std::numeric_limits<double>::quiet_NaN();
  if (iDomain.Width() == 0.0)
    return 0.0;
  Piece whole = KronrodPiece(iFunction, iDomain.GetLow(), iDomain.GetHigh(), 0);
  double value = whole.value;
  double error = whole.error;
  // Smooth integrands end here, with nothing allocated.
  if (!(error > iTarget(value)))
    return value;
  std::priority_queue<Piece, std::vector<Piece>, LargerError> pieces;
  std::vector<Piece> finished;
  pieces.push(whole);
  while (!pieces.empty() && error > iTarget(value) && static_cast<long>(pieces.size() + finished.size()) < kMaxPieces)
  {
    const Piece worst = pieces.top();
    pieces.pop();
    const double middle = 0.5 * (worst.low + worst.high);
    if (worst.depth >= kMaxPieceDepth || middle <= worst.low || middle >= worst.high)
    {
      finished.push_back(worst);
      continue;
    }
    const Piece left = KronrodPiece(iFunction, worst.low, middle, worst.depth + 1);
    const Piece right = KronrodPiece(iFunction, middle, worst.high, worst.depth + 1);
    value += left.value + right.value - worst.value;
    error += left.error + right.error - worst.error;
    pieces.push(left);
    pieces.push(right);
  }
  // The running sums drift with many updates: the result is summed afresh.
  double sum = 0.0;
  for (const Piece& piece : finished)
    sum += piece.value;
  for (; !pieces.empty(); pieces.pop())
    sum += pieces.top().value;
  return sum;
}
} // namespace

double KORMathFunctionX::Integrate(const KORMathInterval& iDomain, double iPrecision) const
{
  const double target = std::fmax(std::fabs(iPrecision), KOREpsg);
  return AdaptiveIntegral(*this, iDomain, [target](double) { return target; });
}

double KORMathFunctionX::IntegrateRelative(const KORMathInterval& iDomain, double iRelativeTolerance) const
{
  const double relative = std::fabs(iRelativeTolerance);
  return AdaptiveIntegral(*this, iDomain,
                          [relative](double iValue) { return std::fmax(relative * std::fabs(iValue), KOREpsg); });
}

void KORMathGaussKronrodRule(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain, double& oIntegral,
                             double& oError)
{
  const Piece piece = KronrodPiece(iFunction, iDomain.GetLow(), iDomain.GetHigh(), 0);
  oIntegral = piece.value;
  oError = piece.error;
}

double KORMathFunctionX::GaussLegendre(const KORMathInterval& iDomain, long iOrder) const
{
  return GaussLegendre(iDomain, iOrder, 1);
}

double KORMathFunctionX::GaussLegendre(const KORMathInterval& iDomain, long iOrder, long iPieces) const
{
  if (iDomain.IsEmpty())
    return 0.0;
  // The usual orders read a rule built once; another is built here.
  const double* nodes = nullptr;
  const double* weights = nullptr;
  std::vector<double> ownNodes, ownWeights;
  if (!KORSharedGaussLegendreRule(iOrder, nodes, weights))
  {
    KORGaussLegendreRule(iOrder, ownNodes, ownWeights);
    nodes = ownNodes.data();
    weights = ownWeights.data();
  }
  const std::size_t count = static_cast<std::size_t>(iOrder < 1 ? 1 : iOrder);
  const long pieces = iPieces < 1 ? 1 : iPieces;
  const double step = iDomain.Width() / static_cast<double>(pieces);
  double sum = 0.0;
  for (long p = 0; p < pieces; ++p)
  {
    const double low = iDomain.GetLow() + step * static_cast<double>(p);
    const double high = p == pieces - 1 ? iDomain.GetHigh() : low + step;
    const double centre = 0.5 * (low + high);
    const double half = 0.5 * (high - low);
    double piece = 0.0;
    for (std::size_t i = 0; i < count; ++i)
      piece += weights[i] * Eval(centre + half * nodes[i]);
    sum += piece * half;
  }
  return sum;
}

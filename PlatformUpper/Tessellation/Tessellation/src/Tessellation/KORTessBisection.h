#ifndef KORTessBisection_h
#define KORTessBisection_h

#include "KORTessLimits.h"
#include "KORTessVec.h"

#include <cmath>
#include <vector>

// A sample of a curve: parameter ratio, point and tangent.
struct KORTessSample
{
  double t = 0.;
  KORTessVec point;
  KORTessVec tangent;
};

// Bisects [0, 1] of a curve given by iEval(t, sample) (tangents as derivatives by t) until every piece
// lies within iSag of its chord and its tangent turns at most iMaxAngle across it and across each of
// its halves. A piece is measured at its middle, evaluated, and at its quarter points by the cubic
// through its ends and end tangents, trusted only where that cubic meets the middle within the sag.
// Appends the samples of the polyline, both ends included, to ioSamples. Answers 0, with ioSamples as
// it was, when an evaluation is not finite or the polyline would exceed KORTessMaxPoints.
// The initial pieces end at iBreak(1) < ... < iBreak(iInitialPieces) = 1 (iBreak(i) = i / iInitialPieces
// in the form without it).
template <class Eval, class Break>
int KORTessBisect(const Eval& iEval, int iInitialPieces, const Break& iBreak, double iSag, double iMaxAngle,
                  std::vector<KORTessSample>& ioSamples)
{
  struct Piece
  {
    KORTessSample s[3];
    int depth;
  };
  const size_t start = ioSamples.size();
  const auto fail = [&]() {
    ioSamples.resize(start);
    return 0;
  };
  const auto sample = [&](double iT, KORTessSample& oSample) {
    oSample.t = iT;
    iEval(iT, oSample);
    return IsFinite(oSample.point) && IsFinite(oSample.tangent);
  };
  // The cubic through the ends with the end tangents, less the chord, at s.
  const auto bulge = [](const Piece& p, double s) {
    const double length = p.s[2].t - p.s[0].t;
    const double h10 = s * (1. - s) * (1. - s), h11 = s * s * (s - 1.), g = s * (1. - s) * (1. - 2. * s);
    return (h10 * length) * p.s[0].tangent + (h11 * length) * p.s[2].tangent + g * (p.s[0].point - p.s[2].point);
  };
  const double cosine = std::cos(iMaxAngle);
  const double sag2 = iSag * iSag;
  const auto accepted = [&](const Piece& p) {
    const KORTessVec& a = p.s[0].point;
    const KORTessVec& b = p.s[2].point;
    // Lengths compared squared.
    if (SquaredDistanceToSegment(p.s[1].point, a, b) > sag2)
      return false;
    const KORTessVec miss = 0.5 * (a + b) + bulge(p, 0.5) - p.s[1].point;
    if (Dot(miss, miss) > 0.0625 * sag2)
      return false;
    const KORTessVec quarter = bulge(p, 0.25), threeQuarters = bulge(p, 0.75);
    if (Dot(quarter, quarter) > sag2 || Dot(threeQuarters, threeQuarters) > sag2)
      return false;
    return TurnsAtMost(p.s[0].tangent, p.s[2].tangent, iMaxAngle, cosine) &&
           TurnsAtMost(p.s[0].tangent, p.s[1].tangent, iMaxAngle, cosine) &&
           TurnsAtMost(p.s[1].tangent, p.s[2].tangent, iMaxAngle, cosine);
  };
  constexpr int maxDepth = 48;
  std::vector<Piece> stack;
  KORTessSample first;
  if (!sample(0., first))
    return fail();
  ioSamples.push_back(first);
  const int pieces = iInitialPieces < 1 ? 1 : iInitialPieces;
  KORTessSample previous = first;
  std::vector<Piece> initial(static_cast<size_t>(pieces));
  for (int i = 0; i < pieces; ++i)
  {
    Piece& piece = initial[static_cast<size_t>(i)];
    piece.depth = 0;
    piece.s[0] = previous;
    const double end = i + 1 == pieces ? 1. : iBreak(i + 1);
    if (!sample(0.5 * (piece.s[0].t + end), piece.s[1]) || !sample(end, piece.s[2]))
      return fail();
    previous = piece.s[2];
  }
  stack.assign(initial.rbegin(), initial.rend());
  while (!stack.empty())
  {
    const Piece piece = stack.back();
    stack.pop_back();
    if (piece.depth >= maxDepth || accepted(piece))
    {
      if (static_cast<long>(ioSamples.size() - start) >= KORTessMaxPoints)
        return fail();
      ioSamples.push_back(piece.s[2]);
      continue;
    }
    Piece left, right;
    left.depth = right.depth = piece.depth + 1;
    left.s[0] = piece.s[0];
    left.s[2] = piece.s[1];
    right.s[0] = piece.s[1];
    right.s[2] = piece.s[2];
    if (!sample(0.5 * (left.s[0].t + left.s[2].t), left.s[1]) || !sample(0.5 * (right.s[0].t + right.s[2].t), right.s[1]))
      return fail();
    stack.push_back(right);
    stack.push_back(left);
  }
  return 1;
}

template <class Eval>
int KORTessBisect(const Eval& iEval, int iInitialPieces, double iSag, double iMaxAngle,
                  std::vector<KORTessSample>& ioSamples)
{
  const double pieces = iInitialPieces < 1 ? 1. : static_cast<double>(iInitialPieces);
  return KORTessBisect(iEval, iInitialPieces, [pieces](int i) { return i / pieces; }, iSag, iMaxAngle, ioSamples);
}

#endif

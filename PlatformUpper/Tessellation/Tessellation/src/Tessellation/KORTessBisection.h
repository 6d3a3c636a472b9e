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
// A piece its chord does not hold is kept as its two halves when their own cubics hold them (see
// halvesAccepted): mostly the polyline bisection gives, without sampling the halves' middles.
// Appends the samples of the polyline, both ends included, to ioSamples. Answers 0, with ioSamples as
// it was, when an evaluation is not finite or the polyline would exceed KORTessMaxPoints.
// The initial pieces end at iBreak(1) < ... < iBreak(iInitialPieces) = 1 (iBreak(i) = i / iInitialPieces
// in the form without it).
template <class Eval, class Break>
int KORTessBisect(const Eval& iEval, int iInitialPieces, const Break& iBreak, double iSag, double iMaxAngle,
                  std::vector<KORTessSample>& ioSamples)
{
  // A piece: its start, middle and end samples in the pool of the initial piece being cut.
  struct Piece
  {
    int s0, s1, s2;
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
  const auto bulge = [](const KORTessSample& a, const KORTessSample& b, double s) {
    const double length = b.t - a.t;
    const double h10 = s * (1. - s) * (1. - s), h11 = s * s * (s - 1.), g = s * (1. - s) * (1. - 2. * s);
    return (h10 * length) * a.tangent + (h11 * length) * b.tangent + g * (a.point - b.point);
  };
  const double cosine = std::cos(iMaxAngle);
  const double sag2 = iSag * iSag;
  const auto accepted = [&](const KORTessSample& s0, const KORTessSample& s1, const KORTessSample& s2) {
    const KORTessVec& a = s0.point;
    const KORTessVec& b = s2.point;
    // Lengths compared squared.
    if (SquaredDistanceToSegment(s1.point, a, b) > sag2)
      return false;
    const KORTessVec miss = 0.5 * (a + b) + bulge(s0, s2, 0.5) - s1.point;
    if (Dot(miss, miss) > 0.0625 * sag2)
      return false;
    const KORTessVec quarter = bulge(s0, s2, 0.25), threeQuarters = bulge(s0, s2, 0.75);
    if (Dot(quarter, quarter) > sag2 || Dot(threeQuarters, threeQuarters) > sag2)
      return false;
    return TurnsAtMost(s0.tangent, s2.tangent, iMaxAngle, cosine) &&
           TurnsAtMost(s0.tangent, s1.tangent, iMaxAngle, cosine) &&
           TurnsAtMost(s1.tangent, s2.tangent, iMaxAngle, cosine);
  };
  // A piece the chord does not hold may still be kept as its two halves, without sampling their
  // middles: each half's own cubic (real ends, real tangents) stays within the sag of the half's chord,
  // meets the piece's cubic where that one was checked against the curve, and turns at most the angle.
  const auto halvesAccepted = [&](const KORTessSample& s0, const KORTessSample& s1, const KORTessSample& s2) {
    const KORTessVec miss = 0.5 * (s0.point + s2.point) + bulge(s0, s2, 0.5) - s1.point;
    if (Dot(miss, miss) > 0.0625 * sag2)
      return false;
    if (!TurnsAtMost(s0.tangent, s1.tangent, iMaxAngle, cosine) ||
        !TurnsAtMost(s1.tangent, s2.tangent, iMaxAngle, cosine))
      return false;
    const KORTessSample* const halves[2][2] = {{&s0, &s1}, {&s1, &s2}};
    for (int h = 0; h < 2; ++h)
    {
      const KORTessSample& a = *halves[h][0];
      const KORTessSample& b = *halves[h][1];
      for (const double at : {0.25, 0.5, 0.75})
      {
        const KORTessVec off = bulge(a, b, at);
        if (Dot(off, off) > sag2)
          return false;
      }
      // The half's cubic at its middle against the piece's at the same parameter.
      const double whole = h == 0 ? 0.25 : 0.75;
      const KORTessVec apart = (0.5 * (a.point + b.point) + bulge(a, b, 0.5)) -
                               ((1. - whole) * s0.point + whole * s2.point + bulge(s0, s2, whole));
      if (Dot(apart, apart) > 0.0625 * sag2)
        return false;
    }
    return true;
  };
  constexpr int maxDepth = 48;
  std::vector<KORTessSample> pool;
  std::vector<Piece> stack;
  stack.reserve(maxDepth + 2);
  KORTessSample previous;
  if (!sample(0., previous))
    return fail();
  ioSamples.push_back(previous);
  const int pieces = iInitialPieces < 1 ? 1 : iInitialPieces;
  // Each initial piece is cut depth first, left before right: its samples come in order.
  for (int i = 0; i < pieces; ++i)
  {
    pool.assign(3, previous);
    const double end = i + 1 == pieces ? 1. : iBreak(i + 1);
    if (!sample(0.5 * (previous.t + end), pool[1]) || !sample(end, pool[2]))
      return fail();
    stack.push_back({0, 1, 2, 0});
    while (!stack.empty())
    {
      const Piece piece = stack.back();
      stack.pop_back();
      if (piece.depth >= maxDepth || accepted(pool[piece.s0], pool[piece.s1], pool[piece.s2]))
      {
        if (static_cast<long>(ioSamples.size() - start) >= KORTessMaxPoints)
          return fail();
        ioSamples.push_back(pool[piece.s2]);
        continue;
      }
      if (halvesAccepted(pool[piece.s0], pool[piece.s1], pool[piece.s2]))
      {
        if (static_cast<long>(ioSamples.size() - start) + 1 >= KORTessMaxPoints)
          return fail();
        ioSamples.push_back(pool[piece.s1]);
        ioSamples.push_back(pool[piece.s2]);
        continue;
      }
      const int left = static_cast<int>(pool.size()), right = left + 1;
      pool.resize(pool.size() + 2);
      if (!sample(0.5 * (pool[piece.s0].t + pool[piece.s1].t), pool[left]) ||
          !sample(0.5 * (pool[piece.s1].t + pool[piece.s2].t), pool[right]))
        return fail();
      stack.push_back({piece.s1, right, piece.s2, piece.depth + 1});
      stack.push_back({piece.s0, left, piece.s1, piece.depth + 1});
    }
    previous = pool[2];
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

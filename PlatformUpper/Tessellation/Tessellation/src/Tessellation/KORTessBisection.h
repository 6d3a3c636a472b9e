#ifndef KORTessBisection_h
#define KORTessBisection_h

#include "KORTessLimits.h"
#include "KORTessVec.h"

#include <vector>

// A sample of a curve: parameter ratio, point and tangent.
struct KORTessSample
{
  double t = 0.;
  KORTessVec point;
  KORTessVec tangent;
};

// Bisects [0, 1] of a curve given by iEval(t, sample) until every piece lies within iSag of its chord
// (checked at its quarter points) and its tangent turns at most iMaxAngle across it and across
// each of its halves. Appends the sample ratios and points of the polyline, both ends included,
// to ioSamples. Answers 0, with ioSamples as it was, when an evaluation is not finite or the
// polyline would exceed KORTessMaxPoints.
template <class Eval>
int KORTessBisect(const Eval& iEval, int iInitialPieces, double iSag, double iMaxAngle,
                  std::vector<KORTessSample>& ioSamples)
{
  struct Piece
  {
    KORTessSample s[5];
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
  const auto accepted = [&](const Piece& p) {
    const KORTessVec& a = p.s[0].point;
    const KORTessVec& b = p.s[4].point;
    for (int k = 1; k < 4; ++k)
      if (DistanceToSegment(p.s[k].point, a, b) > iSag)
        return false;
    return AngleBetween(p.s[0].tangent, p.s[4].tangent) <= iMaxAngle &&
           AngleBetween(p.s[0].tangent, p.s[2].tangent) <= iMaxAngle &&
           AngleBetween(p.s[2].tangent, p.s[4].tangent) <= iMaxAngle;
  };
  constexpr int maxDepth = 48;
  std::vector<Piece> stack;
  KORTessSample first;
  if (!sample(0., first))
    return fail();
  ioSamples.push_back(first);
  const int pieces = iInitialPieces < 1 ? 1 : iInitialPieces;
  for (int i = pieces - 1; i >= 0; --i)
  {
    Piece piece;
    piece.depth = 0;
    for (int k = 0; k < 5; ++k)
      if (!sample((i + 0.25 * k) / pieces, piece.s[k]))
        return fail();
    stack.push_back(piece);
  }
  while (!stack.empty())
  {
    const Piece piece = stack.back();
    stack.pop_back();
    if (piece.depth >= maxDepth || accepted(piece))
    {
      if (static_cast<long>(ioSamples.size() - start) >= KORTessMaxPoints)
        return fail();
      ioSamples.push_back(piece.s[4]);
      continue;
    }
    Piece left, right;
    left.depth = right.depth = piece.depth + 1;
    left.s[0] = piece.s[0];
    left.s[2] = piece.s[1];
    left.s[4] = piece.s[2];
    right.s[0] = piece.s[2];
    right.s[2] = piece.s[3];
    right.s[4] = piece.s[4];
    for (Piece* half : {&left, &right})
      for (int k : {1, 3})
        if (!sample(0.5 * (half->s[k - 1].t + half->s[k + 1].t), half->s[k]))
          return fail();
    stack.push_back(right);
    stack.push_back(left);
  }
  return 1;
}

#endif

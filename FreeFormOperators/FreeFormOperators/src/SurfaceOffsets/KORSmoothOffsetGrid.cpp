#include "KORSmoothOffsetGrid.h"

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

void KORSmoothOffsetGrid::Resize(long iCountU, long iCountV)
{
  nU = iCountU;
  nV = iCountV;
  points.assign(static_cast<size_t>(nU * nV), KORMathPoint());
  normals.assign(static_cast<size_t>(nU * nV), KORMathVector());
  u.assign(static_cast<size_t>(nU), 0.0);
  v.assign(static_cast<size_t>(nV), 0.0);
  piecesU.assign(1, nU);
  piecesV.assign(1, nV);
}

void KORSmoothOffsetGrid::PieceOf(int iDir, long iK, long& oFirst, long& oEnd) const
{
  oFirst = 0;
  for (const long size : Pieces(iDir))
  {
    oEnd = oFirst + size;
    if (iK < oEnd)
      return;
    oFirst = oEnd;
  }
  oEnd = Count(iDir);
}

void KORSmoothOffsetGrid::RemoveLines(int iDir, long iFirst, long iCount)
{
  if (iCount <= 0)
    return;
  const long newU = iDir == 0 ? nU - iCount : nU;
  const long newV = iDir == 1 ? nV - iCount : nV;
  std::vector<KORMathPoint> keptPoints;
  std::vector<KORMathVector> keptNormals;
  keptPoints.reserve(static_cast<size_t>(newU * newV));
  keptNormals.reserve(static_cast<size_t>(newU * newV));
  for (long i = 0; i < nU; ++i)
    for (long j = 0; j < nV; ++j)
    {
      const long k = iDir == 0 ? i : j;
      if (k >= iFirst && k < iFirst + iCount)
        continue;
      keptPoints.push_back(points[static_cast<size_t>(i * nV + j)]);
      keptNormals.push_back(normals[static_cast<size_t>(i * nV + j)]);
    }
  points.swap(keptPoints);
  normals.swap(keptNormals);
  std::vector<double>& params = Params(iDir);
  params.erase(params.begin() + iFirst, params.begin() + iFirst + iCount);
  // Each piece loses the removed lines it held.
  std::vector<long>& pieces = Pieces(iDir);
  long start = 0;
  for (long& size : pieces)
  {
    const long end = start + size;
    const long low = std::max(start, iFirst), high = std::min(end, iFirst + iCount);
    start = end;
    if (high > low)
      size -= high - low;
  }
  pieces.erase(std::remove(pieces.begin(), pieces.end(), 0L), pieces.end());
  nU = newU;
  nV = newV;
}

// ------------------------------------------------------------------------------------------ fold cutting

namespace
{
struct SmoothOffsetFold
{
  long line = 0;
  long k = 0;
  long j = 0;
  double lambda = 0.0;
  double mu = 0.0;
  KORMathPoint crossing;
  double start = 0.0;
  double end = 0.0;
};

// The lines next to which a line's segment normals are taken, within its piece of the other direction.
struct SmoothOffsetLineFrame
{
  long line = 0;
  long neighbour = -1;
  double sign = 1.0;
};

SmoothOffsetLineFrame SmoothOffsetFrameOf(const KORSmoothOffsetGrid& iGrid, int iDir, long iLine)
{
  SmoothOffsetLineFrame frame;
  frame.line = iLine;
  long first = 0, end = 0;
  iGrid.PieceOf(1 - iDir, iLine, first, end);
  if (iLine + 1 < end)
    frame.neighbour = iLine + 1;
  else if (iLine - 1 >= first)
  {
    frame.neighbour = iLine - 1;
    frame.sign = -1.0;
  }
  return frame;
}

const KORMathPoint& SmoothOffsetAt(const KORSmoothOffsetGrid& iGrid, int iDir, long iLine, long iK)
{
  return iGrid.points[static_cast<size_t>(iGrid.Index(iDir, iLine, iK))];
}

// The normal of the offset over segment (k, k + 1), oriented like the base normal Su ^ Sv.
KORMathVector SmoothOffsetSegmentNormal(const KORSmoothOffsetGrid& iGrid, int iDir, const SmoothOffsetLineFrame& iFrame,
                                        long iK)
{
  const KORMathPoint& a = SmoothOffsetAt(iGrid, iDir, iFrame.line, iK);
  const KORMathVector along = SmoothOffsetAt(iGrid, iDir, iFrame.line, iK + 1) - a;
  const KORMathVector across = iFrame.sign * (SmoothOffsetAt(iGrid, iDir, iFrame.neighbour, iK) - a);
  return iDir == 0 ? along ^ across : across ^ along;
}

bool SmoothOffsetInverted(const KORSmoothOffsetGrid& iGrid, int iDir, const SmoothOffsetLineFrame& iFrame, long iK)
{
  const KORMathVector base = iGrid.normals[static_cast<size_t>(iGrid.Index(iDir, iFrame.line, iK))] +
                             iGrid.normals[static_cast<size_t>(iGrid.Index(iDir, iFrame.line, iK + 1))];
  return SmoothOffsetSegmentNormal(iGrid, iDir, iFrame, iK) * base < 0.0;
}

bool SmoothOffsetInRange(double iValue)
{
  return iValue >= -KORSqrtEpsg && iValue <= 1.0 + KORSqrtEpsg;
}

// Where segments k and j of a line cross: each meets the plane of the other within its length, and the
// two meeting points are close.
bool SmoothOffsetCrossing(const KORSmoothOffsetGrid& iGrid, int iDir, const SmoothOffsetLineFrame& iFrame, long iK,
                          long iJ, SmoothOffsetFold& oFold)
{
  const KORMathPoint& p1 = SmoothOffsetAt(iGrid, iDir, iFrame.line, iK);
  const KORMathPoint& p2 = SmoothOffsetAt(iGrid, iDir, iFrame.line, iJ);
  const KORMathVector e1 = SmoothOffsetAt(iGrid, iDir, iFrame.line, iK + 1) - p1;
  const KORMathVector e2 = SmoothOffsetAt(iGrid, iDir, iFrame.line, iJ + 1) - p2;
  const KORMathVector n1 = SmoothOffsetSegmentNormal(iGrid, iDir, iFrame, iK);
  const KORMathVector n2 = SmoothOffsetSegmentNormal(iGrid, iDir, iFrame, iJ);
  const KORMathVector d = p2 - p1;
  const double den1 = n2 * e1, den2 = -(n1 * e2);
  if (std::fabs(den1) <= KORSqrtEpsg * n2.Norm() * e1.Norm() || std::fabs(den2) <= KORSqrtEpsg * n1.Norm() * e2.Norm())
    return false;
  const double lambda = (n2 * d) / den1, mu = (n1 * d) / den2;
  if (!SmoothOffsetInRange(lambda) || !SmoothOffsetInRange(mu))
    return false;
  const KORMathPoint x1 = p1 + lambda * e1, x2 = p2 + mu * e2;
  if (x1.DistanceTo(x2) > std::max(e1.Norm(), e2.Norm()))
    return false;
  const std::vector<double>& t = iGrid.Params(iDir);
  oFold.line = iFrame.line;
  oFold.k = iK;
  oFold.j = iJ;
  oFold.lambda = std::clamp(lambda, 0.0, 1.0);
  oFold.mu = std::clamp(mu, 0.0, 1.0);
  oFold.crossing = 0.5 * (x1 + x2);
  oFold.start = t[iK] + oFold.lambda * (t[iK + 1] - t[iK]);
  oFold.end = t[iJ] + oFold.mu * (t[iJ + 1] - t[iJ]);
  return true;
}

// The first fold of a line between samples iFirst and iEnd - 1: a run of inverted segments whose two
// sides cross.
bool SmoothOffsetLineFold(const KORSmoothOffsetGrid& iGrid, int iDir, long iLine, long iFirst, long iEnd,
                          SmoothOffsetFold& oFold)
{
  const SmoothOffsetLineFrame frame = SmoothOffsetFrameOf(iGrid, iDir, iLine);
  if (frame.neighbour < 0)
    return false;
  long k = iFirst;
  while (k + 1 < iEnd)
  {
    while (k + 1 < iEnd && !SmoothOffsetInverted(iGrid, iDir, frame, k))
      ++k;
    const long runStart = k;
    while (k + 1 < iEnd && SmoothOffsetInverted(iGrid, iDir, frame, k))
      ++k;
    const long runEnd = k - 1;
    if (runEnd < runStart)
      return false;
    for (long before = runStart - 1; before >= iFirst; --before)
      for (long after = runEnd + 1; after + 1 < iEnd; ++after)
        if (SmoothOffsetCrossing(iGrid, iDir, frame, before, after, oFold))
          return true;
  }
  return false;
}

// Replaces line iAt of every line by the fold's crossing, or by the offset at iParam where the line
// does not fold.
void SmoothOffsetSetCrossLine(KORSmoothOffsetGrid& ioGrid, int iDir, long iAt, double iParam,
                              const std::vector<const SmoothOffsetFold*>& iFolds, const KORSmoothOffsetEvaluator& iEval)
{
  const long lines = ioGrid.Count(1 - iDir);
  for (long line = 0; line < lines; ++line)
  {
    const size_t index = static_cast<size_t>(ioGrid.Index(iDir, line, iAt));
    if (iFolds[static_cast<size_t>(line)])
    {
      ioGrid.points[index] = iFolds[static_cast<size_t>(line)]->crossing;
      continue;
    }
    const double other = ioGrid.Params(1 - iDir)[static_cast<size_t>(line)];
    KORMathPoint point;
    KORMathVector normal;
    const bool evaluated = iDir == 0 ? iEval(iParam, other, point, normal) : iEval(other, iParam, point, normal);
    if (!evaluated)
      continue;
    ioGrid.points[index] = point;
    ioGrid.normals[index] = normal;
  }
  ioGrid.Params(iDir)[static_cast<size_t>(iAt)] = iParam;
}

// Cuts the folds found in the piece [iFirst, iEnd) out; true when a break was recorded.
bool SmoothOffsetApplyFold(KORSmoothOffsetGrid& ioGrid, int iDir, long iFirst, long iEnd,
                           const std::vector<SmoothOffsetFold>& iFolds, const KORSmoothOffsetEvaluator& iEval)
{
  long s = iEnd, e = iFirst;
  double start = 0.0, end = 0.0;
  std::vector<const SmoothOffsetFold*> byLine(static_cast<size_t>(ioGrid.Count(1 - iDir)), nullptr);
  for (const SmoothOffsetFold& fold : iFolds)
  {
    // A crossing at the very start or end of its segment would give two grid lines on one point.
    s = std::min(s, fold.lambda < 0.05 && fold.k > iFirst ? fold.k - 1 : fold.k);
    e = std::max(e, fold.mu > 0.95 && fold.j + 3 < iEnd ? fold.j + 2 : fold.j + 1);
    start += fold.start;
    end += fold.end;
    byLine[static_cast<size_t>(fold.line)] = &fold;
  }
  start /= static_cast<double>(iFolds.size());
  end /= static_cast<double>(iFolds.size());
  SmoothOffsetSetCrossLine(ioGrid, iDir, s + 1, start, byLine, iEval);
  if (e >= iEnd - 1)
  {
    // The fold runs out through the border: what lies beyond it goes, no second piece.
    ioGrid.RemoveLines(iDir, s + 2, iEnd - s - 2);
    return false;
  }
  SmoothOffsetSetCrossLine(ioGrid, iDir, e, end, byLine, iEval);
  ioGrid.RemoveLines(iDir, s + 2, e - s - 2);
  // The piece splits after the line s + 1.
  std::vector<long>& pieces = ioGrid.Pieces(iDir);
  long first = 0;
  for (size_t p = 0; p < pieces.size(); ++p)
  {
    if (first != iFirst)
    {
      first += pieces[p];
      continue;
    }
    const long head = s + 2 - iFirst;
    const long tail = pieces[p] - head;
    pieces[p] = head;
    pieces.insert(pieces.begin() + static_cast<long>(p) + 1, tail);
    break;
  }
  return true;
}
} // namespace

long KORSmoothOffsetCutFolds(KORSmoothOffsetGrid& ioGrid, int iDir, const KORSmoothOffsetEvaluator& iEval)
{
  long breaks = 0;
  // Every pass removes at least one grid line, so the lines bound the passes.
  long passes = ioGrid.nU + ioGrid.nV;
  bool again = true;
  while (again && passes-- > 0)
  {
    again = false;
    long first = 0;
    for (const long size : std::vector<long>(ioGrid.Pieces(iDir)))
    {
      const long end = first + size;
      std::vector<SmoothOffsetFold> folds;
      for (long line = 0; line < ioGrid.Count(1 - iDir); ++line)
      {
        SmoothOffsetFold fold;
        if (SmoothOffsetLineFold(ioGrid, iDir, line, first, end, fold))
          folds.push_back(fold);
      }
      if (!folds.empty())
      {
        long lineFirst = 0, lineEnd = 0;
        ioGrid.PieceOf(1 - iDir, folds.front().line, lineFirst, lineEnd);
        if (folds.size() == 1 && ioGrid.Count(1 - iDir) > 4 && lineEnd - lineFirst > 3)
          // A single folded line is a local defect: the line goes.
          ioGrid.RemoveLines(1 - iDir, folds.front().line, 1);
        else if (SmoothOffsetApplyFold(ioGrid, iDir, first, end, folds, iEval))
          ++breaks;
        again = true;
        break;
      }
      first = end;
    }
  }
  return breaks;
}

// ------------------------------------------------------------------------------------ folded everywhere

namespace
{
// Below this, a stretch ratio of the offset over the base counts as turned over or shrunk to nothing.
constexpr double kSmoothOffsetCollapsed = 1e-6;

// The smaller stretch of the offset over the base in cell (i, j): the smaller eigenvalue (its real part)
// of the map from the base's edges to the offset's, taken in the base's tangent plane. 1 - d k for the
// principal curvature k of largest d k; false when the cell has no normal or no area.
bool SmoothOffsetCellStretch(const KORSmoothOffsetGrid& iGrid, double iOffset, long iI, long iJ, double& oStretch)
{
  const long corners[3] = {iI * iGrid.nV + iJ, (iI + 1) * iGrid.nV + iJ, iI * iGrid.nV + iJ + 1};
  KORMathPoint base[3], offset[3];
  for (int c = 0; c < 3; ++c)
  {
    const KORMathVector& normal = iGrid.normals[static_cast<size_t>(corners[c])];
    if (!(normal.Norm() > 0.5))
      return false;
    offset[c] = iGrid.points[static_cast<size_t>(corners[c])];
    base[c] = offset[c] - iOffset * normal;
  }
  const KORMathVector au = base[1] - base[0], av = base[2] - base[0];
  const KORMathVector bu = offset[1] - offset[0], bv = offset[2] - offset[0];
  const double guu = au * au, guv = au * av, gvv = av * av;
  const double area = guu * gvv - guv * guv;
  if (!(area > KOREpsg * guu * gvv) || !std::isfinite(area))
    return false;
  // C = G^-1 A^t B: the offset's edges in the base's edge basis.
  const double r11 = au * bu, r12 = au * bv, r21 = av * bu, r22 = av * bv;
  const double c11 = (gvv * r11 - guv * r21) / area, c12 = (gvv * r12 - guv * r22) / area;
  const double c21 = (guu * r21 - guv * r11) / area, c22 = (guu * r22 - guv * r12) / area;
  const double trace = c11 + c22, det = c11 * c22 - c12 * c21;
  const double disc = trace * trace - 4.0 * det;
  oStretch = disc > 0.0 ? 0.5 * (trace - std::sqrt(disc)) : 0.5 * trace;
  return std::isfinite(oStretch);
}
} // namespace

bool KORSmoothOffsetFoldedEverywhere(const KORSmoothOffsetGrid& iGrid, double iOffset)
{
  long known = 0;
  for (long i = 0; i + 1 < iGrid.nU; ++i)
    for (long j = 0; j + 1 < iGrid.nV; ++j)
    {
      double stretch = 1.0;
      if (!SmoothOffsetCellStretch(iGrid, iOffset, i, j, stretch))
        continue;
      if (stretch > kSmoothOffsetCollapsed)
        return false;
      ++known;
    }
  return known > 0;
}

#include "KORExtrapolNurbsSurface.h"

#include "Extrapolation/KORExtrapolC2Rules.h"
#include "Frame/KOROperatorCreation.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORNurbsPoleRows.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>

namespace
{
// Internal sides, in the order of the extrapolation data.
constexpr int kExtrapolSideLowV = 0;
constexpr int kExtrapolSideHighU = 1;
constexpr int kExtrapolSideHighV = 2;
constexpr int kExtrapolSideLowU = 3;

int ExtrapolSideOf(int iDirection, bool iHigh)
{
  if (iDirection == 1)
    return iHigh ? kExtrapolSideHighU : kExtrapolSideLowU;
  return iHigh ? kExtrapolSideHighV : kExtrapolSideLowV;
}

// The Bezier knot vector of a degree on [0, iLength].
KORKnotVector ExtrapolBezierKnots(long iDegree, double iLength)
{
  const double knots[2] = {0.0, iLength};
  const long multiplicities[2] = {iDegree + 1, iDegree + 1};
  return KORKnotVector(iDegree, 0, 2, knots, multiplicities);
}

// A = (s / 2) u from the Cartesian points of the quintic's first poles: s the length of its first two legs,
// u the unit last leg P2 - P1, or that leg over KOREpsg when it vanishes.
KORMathVector ExtrapolLeavingStep(const double iP0[4], const double iP1[4], const double iP2[4])
{
  const KORMathPoint c0 = KORExtrapolCartesian(iP0);
  const KORMathPoint c1 = KORExtrapolCartesian(iP1);
  const KORMathPoint c2 = KORExtrapolCartesian(iP2);
  const double s = c0.DistanceTo(c1) + c1.DistanceTo(c2);
  const KORMathVector leg = c2 - c1;
  const double square = leg.SquareNorm();
  const double scale = square <= KORSquareEpsg ? 1.0 / KOREpsg : 1.0 / std::sqrt(square);
  return (0.5 * s * scale) * leg;
}

// The knot vector with the distinct knots of a side's quintic and straight pieces added around it.
void ExtrapolAddPieceKnots(KORKnotVector& ioKnots, const double iLow[2], const double iHigh[2])
{
  const double* knots = nullptr;
  ioKnots.GetKnots(knots);
  const double first = knots[0];
  const double last = knots[ioKnots.GetNumberOfKnots() - 1];
  const long continuities[2] = {0, 0};
  const double before[2] = {first - iLow[1], first - iLow[0]};
  const double after[2] = {last + iHigh[0], last + iHigh[1]};
  ioKnots.Extrapol(2, before, continuities);
  ioKnots.Extrapol(2, after, continuities);
}
} // namespace

KORExtrapolNurbsSurface::KORExtrapolNurbsSurface(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                 const KORMathVector2D& iLengths, const KORSurParam& iParam)
    : _factory(iFactory), _surface(iSurface)
{
  KORCheckInput(iFactory, "KORExtrapolNurbsSurface", "KORGeoFactory");
  KORCheckInput(iSurface, "KORExtrapolNurbsSurface", "KORNurbsSurface");
  // Lengths that are not numbers pass the resolution tests and are then capped to the model size.
  KORCheckFinite({iLengths.GetX(), iLengths.GetY()}, "KORMathVector2D", "CreateExtrapolation",
                 "KORExtrapolNurbsSurface");
  const KORKnotVector& knotsU = *iSurface->GetKnotVectorU();
  const KORKnotVector& knotsV = *iSurface->GetKnotVectorV();
  _isRational = iSurface->IsRational();
  _indexOffsetU = knotsU.GetIndexOffset();
  _indexOffsetV = knotsV.GetIndexOffset();
  iSurface->GetExtrapolationData(_quinticLengths.data(), _straightEnds.data());
  // A direction extended before has its index offset moved.
  const bool extendedU = _indexOffsetU != 0;
  const bool extendedV = _indexOffsetV != 0;

  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  const double rangeU = std::fabs(highU - lowU);
  const double rangeV = std::fabs(highV - lowV);
  const double resolution = iFactory->GetResolution();
  const double minimum = KORExtrapolMinimumResolutions * resolution;
  const double modelSize = iFactory->GetModelSize();
  const double u = std::fabs(iLengths.GetX());
  const double v = std::fabs(iLengths.GetY());

  if (!extendedU || !extendedV)
  {
    double length = std::max({u, v, minimum});
    if (!KORExtrapolCapToModelSize(std::max(rangeU, rangeV), modelSize, minimum, length))
      return;
    _extendU = _extendV = true;
    _lengthU = _lengthV = length;
    _targetDegreeU = std::max<int>(knotsU.GetDegree(), KORExtrapolQuinticDegree);
    _targetDegreeV = std::max<int>(knotsV.GetDegree(), KORExtrapolQuinticDegree);
    for (int direction = 1; direction <= 2; ++direction)
    {
      if (direction == 1 ? extendedU : extendedV)
        continue;
      for (bool high : {false, true})
      {
        double triple[3] = {0.0, 0.0, 0.0};
        KORExtrapolKnotTriple(direction == 1 ? knotsU : knotsV, high, triple);
        const int side = ExtrapolSideOf(direction, high);
        _quinticLengths[static_cast<size_t>(side)] = std::fabs(triple[1] - triple[0]) / 2.0;
        _straightEnds[static_cast<size_t>(side)] = _quinticLengths[static_cast<size_t>(side)] + length;
      }
    }
    return;
  }

  // A surface extended in both directions only has the straight strips at the parameter lengthened.
  _targetDegreeU = knotsU.GetDegree();
  _targetDegreeV = knotsV.GetDegree();
  auto capped = [&](double iLength, double iRange) {
    double length = iLength;
    if (!KORExtrapolCapToModelSize(iRange, modelSize, minimum, length))
      return 0.0;
    return length > KOREpsg && length < minimum ? minimum : length;
  };
  _lengthU = capped(u, rangeU);
  _lengthV = capped(v, rangeV);
  const double paramU = iParam.GetParamU();
  const double paramV = iParam.GetParamV();
  if (_lengthV >= resolution && std::fabs(paramV - lowV) <= resolution)
    _sidesToLengthen |= LowV;
  if (_lengthU >= resolution && std::fabs(paramU - highU) <= resolution)
    _sidesToLengthen |= HighU;
  if (_lengthV >= resolution && std::fabs(paramV - highV) <= resolution)
    _sidesToLengthen |= HighV;
  if (_lengthU >= resolution && std::fabs(paramU - lowU) <= resolution)
    _sidesToLengthen |= LowU;
}

KORExtrapolNurbsSurface::~KORExtrapolNurbsSurface() = default;

void KORExtrapolNurbsSurface::Run()
{
  if (_extendU && _extendV)
  {
    FunctionsExtrapolation();
    return;
  }
  if (_sidesToLengthen)
    ReExtrapolation();
}

namespace
{
// A copy of a knot vector with index offset 0: the rows number their poles from the first.
KORKnotVector ExtrapolWithoutOffset(const KORKnotVector& iKnots)
{
  KORKnotVector copy(iKnots);
  copy.SetIndexOffset(0);
  return copy;
}

// Work rows kept by each thread from one extension to the next. A first extension of a large surface
// fills a few buffers of a hundred kilobytes or more; taken fresh each time, their pages cost the
// system far more than the arithmetic done in them.
class ExtrapolWorkRows
{
public:
  // An empty buffer with room for iSize values (the kept one that fits best, else a new one).
  static std::vector<double> Take(size_t iSize)
  {
    std::vector<std::vector<double>>& pool = Pool();
    std::vector<double> rows;
    // The smallest that holds iSize values, else the largest.
    size_t best = pool.size();
    for (size_t k = 0; k < pool.size(); ++k)
    {
      if (best == pool.size())
      {
        best = k;
        continue;
      }
      const size_t capacity = pool[k].capacity();
      const size_t bestCapacity = pool[best].capacity();
      const bool fits = capacity >= iSize;
      const bool bestFits = bestCapacity >= iSize;
      if ((fits && (!bestFits || capacity < bestCapacity)) || (!fits && !bestFits && capacity > bestCapacity))
        best = k;
    }
    if (best < pool.size())
    {
      rows.swap(pool[best]);
      pool[best].swap(pool.back());
      pool.pop_back();
    }
    rows.clear();
    rows.reserve(iSize);
    return rows;
  }
  // Keeps a buffer for the next extensions: at most 4 buffers of 2 MB each stay with a thread.
  static void Keep(std::vector<double>&& ioRows)
  {
    constexpr size_t kKeptBuffers = 4;
    constexpr size_t kLargestKept = size_t{1} << 18;
    std::vector<std::vector<double>>& pool = Pool();
    if (ioRows.capacity() == 0 || ioRows.capacity() > kLargestKept || pool.size() >= kKeptBuffers)
      return;
    pool.push_back(std::move(ioRows));
  }

private:
  static std::vector<std::vector<double>>& Pool()
  {
    thread_local std::vector<std::vector<double>> pool;
    return pool;
  }
};

// One homogeneous pole (3 or 4 values) copied inline: a library copy call per pole costs more than it.
void ExtrapolCopyPole(const double* iFrom, long iStride, double* oTo)
{
  oTo[0] = iFrom[0];
  oTo[1] = iFrom[1];
  oTo[2] = iFrom[2];
  if (iStride == 4)
    oTo[3] = iFrom[3];
}

// The pole count of a knot vector once raised to iDegree.
long ExtrapolRaisedCount(const KORKnotVector& iKnots, long iDegree)
{
  KORKnotVector raised(iKnots);
  raised.SetDegree(iDegree);
  return raised.GetNumberOfControlPoints();
}

// A Bezier piece's rows raised from its degree to iTarget.
KORNurbsPoleRows ExtrapolRaisedPiece(long iDegree, double iLength, long iWidth, std::vector<double> iRows, long iTarget)
{
  KORNurbsPoleRows piece(ExtrapolBezierKnots(iDegree, iLength), iWidth, std::move(iRows));
  piece.IncreaseDegree(iTarget - iDegree);
  return piece;
}
} // namespace

void KORExtrapolNurbsSurface::FunctionsExtrapolation()
{
  const KORKnotVector& surfaceKnotsU = *_surface->GetKnotVectorU();
  const KORKnotVector& knotsV = *_surface->GetKnotVectorV();
  const long surfaceCountU = surfaceKnotsU.GetNumberOfControlPoints();
  const long countV = knotsV.GetNumberOfControlPoints();
  const long stride = Stride();
  // U rows: row i holds the homogeneous poles (i, j) of every j.
  std::vector<double> uRows = ExtrapolWorkRows::Take(static_cast<size_t>(surfaceCountU * countV * stride));
  uRows.resize(static_cast<size_t>(surfaceCountU * countV * stride));
  KORMathPoint pole;
  for (long i = 0; i < surfaceCountU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      _surface->GetOneControlPoint(i + 1, j + 1, pole);
      const double w = _isRational ? _surface->GetOneWeight(i + 1, j + 1) : 1.0;
      double* out = uRows.data() + (i * countV + j) * stride;
      out[0] = w * pole.GetX();
      out[1] = w * pole.GetY();
      out[2] = w * pole.GetZ();
      if (_isRational)
        out[3] = w;
    }
  // The step that leaves a side depends on the strand's poles, which are those of the surface raised in
  // both directions: U is raised first.
  KORNurbsPoleRows surfaceRows(ExtrapolWithoutOffset(surfaceKnotsU), countV * stride, std::move(uRows));
  std::vector<double> raisedU = ExtrapolWorkRows::Take(
    static_cast<size_t>(ExtrapolRaisedCount(surfaceKnotsU, _targetDegreeU) * countV * stride));
  const KORKnotVector knotsU = surfaceRows.AppendRaisedRows(_targetDegreeU - surfaceKnotsU.GetDegree(), raisedU);
  ExtrapolWorkRows::Keep(std::move(surfaceRows.GetRows()));
  const long countU = knotsU.GetNumberOfControlPoints();
  // The U steps that the V pass carries come from the surface's rows: their quintic lengths first.
  ShortenQuinticsForWeights(1, knotsU, raisedU.data(), countU, countV * stride, countV * stride);
  // Columns: row j holds the poles (i, j) of every i, then the steps of row j's two U sides. The V pass
  // on the columns, then the U pass on every row of its result, corners included: each pass makes its
  // strands C2 at the junctions whose knots it reduces. The V pass carries the U steps with their rows
  // and continues them linearly, so that the corners' U strips run straight along the V straight strips
  // and stay C2 across V.
  const long poleWidth = countU * stride;
  const long widthV = poleWidth + 2 * stride;
  std::vector<double> columns = ExtrapolWorkRows::Take(static_cast<size_t>(countV * widthV));
  columns.resize(static_cast<size_t>(countV * widthV), 0.0);
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
      ExtrapolCopyPole(raisedU.data() + (i * countV + j) * stride, stride, columns.data() + j * widthV + i * stride);
  ExtrapolWorkRows::Keep(std::move(raisedU));
  KORNurbsPoleRows columnRows(ExtrapolWithoutOffset(knotsV), widthV, std::move(columns));
  KORNurbsPoleRows alongV = FillArrayOfNurbs(2, columnRows, &knotsU, nullptr);
  ExtrapolWorkRows::Keep(std::move(columnRows.GetRows()));
  // The V rows go once transposed.
  const long extendedV = alongV.GetNumberOfRows();
  std::vector<double> rows = ExtrapolWorkRows::Take(static_cast<size_t>(countU * extendedV * stride));
  rows.resize(static_cast<size_t>(countU * extendedV * stride));
  std::vector<double> steps[2] = {ExtrapolWorkRows::Take(static_cast<size_t>(extendedV * stride)),
                                  ExtrapolWorkRows::Take(static_cast<size_t>(extendedV * stride))};
  for (std::vector<double>& side : steps)
    side.resize(static_cast<size_t>(extendedV * stride));
  const double* transposed = alongV.GetRows().data();
  for (long j = 0; j < extendedV; ++j)
  {
    const double* row = transposed + j * widthV;
    for (long i = 0; i < countU; ++i)
      ExtrapolCopyPole(row + i * stride, stride, rows.data() + (i * extendedV + j) * stride);
    for (size_t side = 0; side < 2; ++side)
      ExtrapolCopyPole(row + poleWidth + static_cast<long>(side) * stride, stride, steps[side].data() + j * stride);
  }
  ExtrapolWorkRows::Keep(std::move(alongV.GetRows()));
  const double* const carried[2] = {steps[0].data(), steps[1].data()};
  KORNurbsPoleRows strandsU(knotsU, extendedV * stride, std::move(rows));
  KORNurbsPoleRows alongU = FillArrayOfNurbs(1, strandsU, nullptr, carried);
  ExtrapolWorkRows::Keep(std::move(strandsU.GetRows()));
  for (std::vector<double>& side : steps)
    ExtrapolWorkRows::Keep(std::move(side));
  GiveBack(alongU, alongV.GetKnotVector());
  ExtrapolWorkRows::Keep(std::move(alongU.GetRows()));
}

namespace
{
// The homogeneous step B = w2 A that leaves a strand continued from P0, P1, P2: the poles beyond P2
// are P2 + k B, the Cartesian P2 + k A at the weight w2 of P2.
void ExtrapolStrandStep(const double iP0[4], const double iP1[4], const double iP2[4], double oStep[3])
{
  const KORMathVector a = ExtrapolLeavingStep(iP0, iP1, iP2);
  oStep[0] = iP2[3] * a.GetX();
  oStep[1] = iP2[3] * a.GetY();
  oStep[2] = iP2[3] * a.GetZ();
}
} // namespace

void KORExtrapolNurbsSurface::StepsAcross(int iDirection, const KORKnotVector& iKnots, double* ioRow,
                                          long iPoleWidth) const
{
  const long stride = Stride();
  const long count = iPoleWidth / stride;
  const long degree = iKnots.GetDegree();
  for (const bool high : {false, true})
  {
    double triple[3] = {0.0, 0.0, 0.0};
    KORExtrapolKnotTriple(iKnots, high, triple);
    const double d = _quinticLengths[static_cast<size_t>(ExtrapolSideOf(iDirection, high))];
    double q[3][4] = {{0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}};
    for (long k = 0; k < 3; ++k)
      ExtrapolCopyPole(ioRow + (high ? count - 1 - k : k) * stride, stride, q[k]);
    double p1[4];
    double p2[4];
    KORExtrapolQuinticStart(degree, triple, d, q[0], q[1], q[2], p1, p2);
    double* step = ioRow + iPoleWidth + (high ? stride : 0);
    ExtrapolStrandStep(q[0], p1, p2, step);
    if (stride == 4)
      step[3] = 0.0;
  }
}

void KORExtrapolNurbsSurface::C2BezPointsOnSide(int iDirection, bool iHigh, const KORKnotVector& iKnots,
                                                const double* iRows, long iCount, long iWidth, long iPoleWidth,
                                                const double* iSteps, std::vector<double>& oQuintic,
                                                std::vector<double>& oStraight) const
{
  double triple[3] = {0.0, 0.0, 0.0};
  KORExtrapolKnotTriple(iKnots, iHigh, triple);
  const size_t side = static_cast<size_t>(ExtrapolSideOf(iDirection, iHigh));
  const double d = _quinticLengths[side];
  const double straight = _straightEnds[side] - d;
  const long degree = iKnots.GetDegree();
  const long stride = Stride();
  const long width = iWidth;
  const double* rows = iRows;
  const long border = iHigh ? iCount - 1 : 0;
  const long inwards = iHigh ? -width : width;
  oQuintic.assign(static_cast<size_t>(6 * width), 0.0);
  oStraight.assign(static_cast<size_t>(2 * width), 0.0);
  const double steps[4] = {1.0, 2.0, 3.0, 3.0 + 5.0 * straight / d};
  for (long f = 0; f < width; f += stride)
  {
    // Q0, Q1, Q2 inwards from the border, weight 1 when polynomial.
    double q[3][4] = {{0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}};
    for (long k = 0; k < 3; ++k)
      ExtrapolCopyPole(rows + border * width + k * inwards + f, stride, q[k]);
    double p[7][4];
    std::copy_n(q[0], 4, p[0]);
    KORExtrapolQuinticStart(degree, triple, d, q[0], q[1], q[2], p[1], p[2]);
    if (f < iPoleWidth)
    {
      // A pole strand leaves by its step at the weight of P2: the homogeneous strand is C2 at both ends
      // of the quintic whatever the step, and the straight strip goes on with the same first derivative.
      double own[3];
      const double* step = iSteps ? iSteps + f : own;
      if (!iSteps)
        ExtrapolStrandStep(p[0], p[1], p[2], own);
      for (int k = 0; k < 4; ++k)
      {
        for (int c = 0; c < 3; ++c)
          p[3 + k][c] = p[2][c] + steps[k] * step[c];
        p[3 + k][3] = p[2][3];
      }
    }
    else
    {
      // The other direction's steps carried with the strands go on linearly, along their last leg.
      for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c)
          p[3 + k][c] = p[2][c] + steps[k] * (p[2][c] - p[1][c]);
    }
    // In parameter order: a low side's pieces run from the outside in.
    for (long k = 0; k < 6; ++k)
      ExtrapolCopyPole(p[k], stride, oQuintic.data() + (iHigh ? k : 5 - k) * width + f);
    ExtrapolCopyPole(p[iHigh ? 5 : 6], stride, oStraight.data() + f);
    ExtrapolCopyPole(p[iHigh ? 6 : 5], stride, oStraight.data() + width + f);
  }
}

void KORExtrapolNurbsSurface::ShortenQuinticsForWeights(int iDirection, const KORKnotVector& iKnots,
                                                        const double* iRows, long iCount, long iWidth,
                                                        long iPoleWidth)
{
  if (!_isRational || iCount < 3)
    return;
  const long degree = iKnots.GetDegree();
  for (const bool high : {false, true})
  {
    double triple[3] = {0.0, 0.0, 0.0};
    KORExtrapolKnotTriple(iKnots, high, triple);
    const size_t side = static_cast<size_t>(ExtrapolSideOf(iDirection, high));
    const double straight = _straightEnds[side] - _quinticLengths[side];
    const long border = high ? iCount - 1 : 0;
    const long inwards = high ? -iWidth : iWidth;
    for (long f = 0; f < iPoleWidth; f += 4)
    {
      const double* q0 = iRows + border * iWidth + f;
      _quinticLengths[side] =
        KORExtrapolPositiveQuinticLength(degree, triple, _quinticLengths[side], q0, q0 + inwards, q0 + 2 * inwards);
    }
    _straightEnds[side] = _quinticLengths[side] + straight;
  }
}

KORNurbsPoleRows KORExtrapolNurbsSurface::FillArrayOfNurbs(int iDirection, const KORNurbsPoleRows& iStrands,
                                                           const KORKnotVector* iAcross,
                                                           const double* const iSteps[2])
{
  const long target = iDirection == 1 ? _targetDegreeU : _targetDegreeV;
  const long width = iStrands.GetWidth();
  const long poleWidth = iAcross ? width - 2 * Stride() : width;
  const size_t rowSize = static_cast<size_t>(width);
  KORKnotVector raised(iStrands.GetKnotVector());
  raised.SetDegree(target);
  // Low straight, low quintic, the surface, high quintic, high straight in one buffer: neighbours share
  // a border row, equal in both, kept from the earlier piece. The surface is raised straight into its
  // place after the 2 target rows of the low pieces.
  const size_t lowRows = static_cast<size_t>(2 * target);
  std::vector<double> joined = ExtrapolWorkRows::Take(
    (lowRows + static_cast<size_t>(raised.GetNumberOfControlPoints() + 2 * target)) * rowSize);
  joined.resize(lowRows * rowSize);
  KORKnotVector knots = iStrands.AppendRaisedRows(target - iStrands.GetKnotVector().GetDegree(), joined);
  const long count = static_cast<long>(joined.size() / rowSize - lowRows);
  double* strands = joined.data() + lowRows * rowSize;
  ShortenQuinticsForWeights(iDirection, knots, strands, count, width, poleWidth);
  // The other direction's steps, from the raised rows.
  if (iAcross)
    for (long r = 0; r < count; ++r)
      StepsAcross(3 - iDirection, *iAcross, strands + r * width, poleWidth);
  std::vector<double> quintic[2];
  std::vector<double> straight[2];
  C2BezPointsOnSide(iDirection, false, knots, strands, count, width, poleWidth, iSteps ? iSteps[0] : nullptr,
                    quintic[0], straight[0]);
  C2BezPointsOnSide(iDirection, true, knots, strands, count, width, poleWidth, iSteps ? iSteps[1] : nullptr,
                    quintic[1], straight[1]);

  const size_t low = static_cast<size_t>(ExtrapolSideOf(iDirection, false));
  const size_t high = static_cast<size_t>(ExtrapolSideOf(iDirection, true));
  const KORNurbsPoleRows lowStraight =
    ExtrapolRaisedPiece(1, _straightEnds[low] - _quinticLengths[low], width, std::move(straight[0]), target);
  const KORNurbsPoleRows lowQuintic =
    ExtrapolRaisedPiece(KORExtrapolQuinticDegree, _quinticLengths[low], width, std::move(quintic[0]), target);
  std::copy(lowStraight.GetRows().begin(), lowStraight.GetRows().end(), joined.begin());
  std::copy(lowQuintic.GetRows().begin() + width, lowQuintic.GetRows().end(),
            joined.begin() + (target + 1) * width);
  auto append = [&](const std::vector<double>& iRows) {
    joined.insert(joined.end(), iRows.begin() + width, iRows.end());
  };
  append(ExtrapolRaisedPiece(KORExtrapolQuinticDegree, _quinticLengths[high], width, std::move(quintic[1]), target)
           .GetRows());
  append(ExtrapolRaisedPiece(1, _straightEnds[high] - _quinticLengths[high], width, std::move(straight[1]), target)
           .GetRows());

  const double* values = nullptr;
  knots.GetKnots(values);
  const double first = values[0];
  const double last = values[knots.GetNumberOfKnots() - 1];
  const double junctions[4] = {first - _quinticLengths[low], first, last, last + _quinticLengths[high]};
  const double lowPieces[2] = {_quinticLengths[low], _straightEnds[low]};
  const double highPieces[2] = {_quinticLengths[high], _straightEnds[high]};
  ExtrapolAddPieceKnots(knots, lowPieces, highPieces);
  KORNurbsPoleRows result(knots, width, std::move(joined));
  result.RemoveKnots(junctions, 4, 2);
  return result;
}

void KORExtrapolNurbsSurface::GiveBack(const KORNurbsPoleRows& iStrandsU, const KORKnotVector& iKnotsV)
{
  const long stride = Stride();
  const long countU = iStrandsU.GetNumberOfRows();
  const long countV = iStrandsU.GetWidth() / stride;
  // The grid of the thread's last extension serves again when its size fits: every point is rewritten.
  thread_local KORMathGridOfPoints grid;
  if (grid.GetNumberOfRows() != countU || grid.GetNumberOfColumns() != countV)
    grid.SetNumberOfElements(countU, countV);
  std::vector<double> weights(_isRational ? static_cast<size_t>(countU * countV) : 0);
  const double* rows = iStrandsU.GetRows().data();
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      const double* h = rows + (i * countV + j) * stride;
      const double w = _isRational ? h[3] : 1.0;
      grid.SetPoint(KORMathPoint(h[0] / w, h[1] / w, h[2] / w), i, j);
      if (_isRational)
        weights[static_cast<size_t>(i * countV + j)] = w;
    }
  // Two arcs more before each direction's first: arc-indexed parameters keep their place.
  KORKnotVector resultU(iStrandsU.GetKnotVector());
  KORKnotVector resultV(iKnotsV);
  resultU.SetIndexOffset(_indexOffsetU + 2);
  resultV.SetIndexOffset(_indexOffsetV + 2);
  _surface->Extrapol(resultU, resultV, _isRational, grid, _isRational ? weights.data() : nullptr);
  _surface->SetExtrapolationData(_quinticLengths.data(), _straightEnds.data(), 1, 1);
}

namespace
{
// The strands of a multi-form continued beyond one end by a straight Bezier piece of parameter length
// iLength with the end's first derivative, the junction left C2.
KORMathNurbsMultiForm ExtrapolLengthenStrands(const KORMathNurbsMultiForm& iStrands, bool iHigh, double iLength)
{
  const KORKnotVector& knotVector = *iStrands.GetKnotVector();
  const long degree = knotVector.GetDegree();
  const long count = iStrands.GetNumberOfCPsByForm();
  const long forms = iStrands.GetNumberOfForms();
  const double* knots = nullptr;
  knotVector.GetKnots(knots);
  const long m = knotVector.GetNumberOfKnots();
  const double end = iHigh ? knots[m - 1] : knots[0];
  const double span = iHigh ? knots[m - 1] - knots[m - 2] : knots[1] - knots[0];
  const KORMathPoint* poles = iStrands.GetControlPoints();
  const double* weights = iStrands.GetWeights();

  const long total = count + degree;
  std::vector<KORMathPoint> newPoles(static_cast<size_t>(total * forms));
  std::vector<double> newWeights(newPoles.size(), 1.0);
  const long shift = iHigh ? 0 : degree;
  for (long k = 0; k < count * forms; ++k)
  {
    newPoles[static_cast<size_t>(k + shift * forms)] = poles[k];
    if (weights)
      newWeights[static_cast<size_t>(k + shift * forms)] = weights[k];
  }
  const long endPole = iHigh ? count - 1 : 0;
  const long innerPole = iHigh ? count - 2 : 1;
  for (long f = 0; f < forms; ++f)
  {
    const KORMathPoint& last = poles[endPole * forms + f];
    const KORMathVector step = (iLength / span) * (last - poles[innerPole * forms + f]);
    const double w = weights ? weights[endPole * forms + f] : 1.0;
    for (long j = 1; j <= degree; ++j)
    {
      const long index = iHigh ? count - 1 + j : degree - j;
      newPoles[static_cast<size_t>(index * forms + f)] = last + static_cast<double>(j) * step;
      newWeights[static_cast<size_t>(index * forms + f)] = w;
    }
  }
  KORKnotVector newKnots(knotVector);
  const double added = iHigh ? end + iLength : end - iLength;
  const long continuity = 0;
  newKnots.Extrapol(1, &added, &continuity);
  KORMathNurbsMultiForm lengthened;
  lengthened.Set(newPoles.data(), iStrands.IsRational(), &newKnots, 3, forms,
                 iStrands.IsRational() ? newWeights.data() : nullptr);
  lengthened.SetIndexOffset(0);
  lengthened.NaturalKnotRemoval(end, 2);
  return lengthened;
}
} // namespace

void KORExtrapolNurbsSurface::ReExtrapolation()
{
  KORMathNurbsBipar form(_surface, nullptr);
  long offsetU = _indexOffsetU;
  long offsetV = _indexOffsetV;
  const int order[4] = {kExtrapolSideLowV, kExtrapolSideHighU, kExtrapolSideHighV, kExtrapolSideLowU};
  const int bits[4] = {LowV, HighU, HighV, LowU};
  for (int k = 0; k < 4; ++k)
  {
    if (!(_sidesToLengthen & bits[k]))
      continue;
    const int side = order[k];
    const int direction = side == kExtrapolSideHighU || side == kExtrapolSideLowU ? 1 : 2;
    const bool high = side == kExtrapolSideHighU || side == kExtrapolSideHighV;
    const KORMathNurbsMultiForm strands(&form, direction);
    const KORMathNurbsMultiForm lengthened =
      ExtrapolLengthenStrands(strands, high, direction == 1 ? _lengthU : _lengthV);
    form.SetGlobal(&lengthened, direction);
    // Each direction's offset grows with its own low side, so arc-indexed parameters stay in place.
    if (!high)
      ++(direction == 1 ? offsetU : offsetV);
  }
  KORKnotVector knotsU(*form.GetKnotVectorU());
  KORKnotVector knotsV(*form.GetKnotVectorV());
  knotsU.SetIndexOffset(offsetU);
  knotsV.SetIndexOffset(offsetV);
  KORMathGridOfPoints grid(form.GetNumberOfCPsU(), form.GetNumberOfCPsV());
  for (long i = 1; i <= form.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= form.GetNumberOfCPsV(); ++j)
      grid.SetPoint(*form.GetOneControlPoint(i, j), i - 1, j - 1);
  _surface->Extrapol(knotsU, knotsV, _isRational, grid, form.GetWeights());
}

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector2D& iLengths, const KORSurParam& iParam)
{
  auto extrapolation = std::make_unique<KORExtrapolNurbsSurface>(iFactory, iSurface, iLengths, iParam);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector& iVector, const KORSurParam& iParam)
{
  KORCheckInput(iSurface, "KORExtrapolNurbsSurface", "KORNurbsSurface");
  KORMathVector du;
  KORMathVector dv;
  iSurface->EvalFirstDeriv(iParam, du, dv);
  const double normU = du.Norm();
  const double normV = dv.Norm();
  const KORMathVector2D lengths(normU > 0.0 ? iVector * du / normU : 0.0, normV > 0.0 ? iVector * dv / normV : 0.0);
  return CreateExtrapolation(iFactory, iSurface, lengths, iParam);
}

void Remove(KORExtrapolNurbsSurface* iOperator) { delete iOperator; }

#include "KORMathCleverInterpol.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORMarchingTools.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Systems/KORSmallDense.h"
#include "Systems/KORSquareSolverTools.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>

using namespace KORMarchingTools;

namespace
{
constexpr long kMaxDepth = 12;
constexpr double kDefaultTolerance = 1e-10;
constexpr double kMinimalSpan = 1e-9;
constexpr double kMergedPoints = 1e-12;
// Slots of the node records: the two track nodes of the span, then one inserted node per depth.
constexpr long kRecordSlots = kMaxDepth + 3;

double ChordLength(long iDimension, const double* iA, const double* iB)
{
  return std::sqrt(KORSquareDistanceND(iDimension, iA, iB));
}

double TrackLength(long iDimension, const KORMathSetOfPointsND& iTrack)
{
  double length = 0.0;
  for (long k = 1; k < iTrack.GetNumberOfPoints(); ++k)
    length += ChordLength(iDimension, iTrack.GetPoint(k - 1), iTrack.GetPoint(k));
  return length;
}
} // namespace

bool KORMathCleverInterpol::KeepsEveryPoint(const KORMathSetOfPointsND& iTrack, long iDimension)
{
  const double length = TrackLength(iDimension, iTrack);
  for (long k = 1; k < iTrack.GetNumberOfPoints(); ++k)
    if (ChordLength(iDimension, iTrack.GetPoint(k), iTrack.GetPoint(k - 1)) <= kMergedPoints * length)
      return false;
  return true;
}

KORMathCleverInterpol::KORMathCleverInterpol(long iDimension, KORMathImplicitSystem* iSystem,
                                             const KORMathIntervalND* iBox, double iTolerance,
                                             double iQuarterTolerance)
  : _system(iSystem)
  , _box(iBox ? *iBox : KORMathIntervalND())
  , _tolerance(iTolerance > 0.0 ? iTolerance : kDefaultTolerance)
  , _quarterTolerance(std::max(iQuarterTolerance, 0.0))
  , _dimension(iDimension)
{
  KORRequireSystemDimension(iSystem && iDimension >= iSystem->GetDimension(), "KORMathCleverInterpol");
  const long n = iSystem->GetDimension();
  _records.assign(static_cast<std::size_t>(kRecordSlots * 3 * iDimension), 0.0);
  _sample.assign(static_cast<std::size_t>(iDimension), 0.0);
  // The Jacobian twice, an n x n matrix, the right-hand side and a point.
  _work.assign(static_cast<std::size_t>(2 * (n - 1) * n + n * n + 2 * n), 0.0);
  _pivots.assign(static_cast<std::size_t>(n), 0);
  for (KORMathMxNFullMatrix* matrix : {&_jacobian, &_jacobianPlus, &_jacobianMinus})
    matrix->Resize(n - 1, n);
}

KORMathCleverInterpol::~KORMathCleverInterpol() = default;

int KORMathCleverInterpol::Run(const KORMathSetOfPointsNDWithVectors& iTrack, KORMathSetOfPointsND& oParameters,
                               KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst,
                               KORMathSetOfPointsND& oSecond)
{
  const long n = _system->GetDimension();
  const long d = _dimension;
  const long count = iTrack.GetNumberOfPoints();
  _parameters.clear();
  _points.clear();
  _first.clear();
  _second.clear();
  oParameters = KORMathSetOfPointsND(1);
  oPoints = oFirst = oSecond = KORMathSetOfPointsND(d);
  if (count == 0 || iTrack.GetDimension() != n)
    return 1;
  const double length = TrackLength(n, iTrack);
  _minimalSpan = kMinimalSpan * length;
  if (_box.GetDimension() != n)
  {
    _box = KORMathIntervalND(n);
    for (long k = 0; k < count; ++k)
      _box.ExtendToPoint(iTrack.GetPoint(k));
    for (long j = 0; j < n; ++j)
    {
      _box.SetMin(j, _box.GetMin(j) - length - 1.0);
      _box.SetMax(j, _box.GetMax(j) + length + 1.0);
    }
  }
  std::vector<long> nodeOf(static_cast<std::size_t>(count), 0);
  double* previous = _records.data();
  double* next = previous + 3 * d;
  for (long k = 0; k < count; ++k)
  {
    if (k > 0 && ChordLength(n, iTrack.GetPoint(k), previous) <= kMergedPoints * length)
    {
      nodeOf[static_cast<std::size_t>(k)] = GetNumberOfNodes() - 1;
      continue;
    }
    double* node = k == 0 ? previous : next;
    std::fill(node, node + 3 * d, 0.0);
    std::copy(iTrack.GetPoint(k), iTrack.GetPoint(k) + n, node);
    std::copy(iTrack.GetVector(k), iTrack.GetVector(k) + n, node + d);
    ComputeDataAtPoint(node, node + d, node + 2 * d);
    if (k == 0)
      AppendNode(node, 0.0);
    else
    {
      AddPointAndInterpol(previous, next, 0);
      std::copy(next, next + 3 * d, previous);
    }
    nodeOf[static_cast<std::size_t>(k)] = GetNumberOfNodes() - 1;
  }
  if (_exactPoints)
    for (long e = 0; e < _exactPoints->GetNumberOfLongs(); ++e)
    {
      const long index = _exactPoints->GetLong(e);
      if (index >= 0 && index < count)
        _exactPoints->SetLong(e, nodeOf[static_cast<std::size_t>(index)]);
    }
  const long nodes = GetNumberOfNodes();
  for (long k = 0; k < nodes; ++k)
  {
    oParameters.AddPoint(_parameters.data() + k);
    oPoints.AddPoint(GetNodePoint(k));
    oFirst.AddPoint(GetNodeFirst(k));
    oSecond.AddPoint(GetNodeSecond(k));
  }
  return 0;
}

void KORMathCleverInterpol::AppendNode(const double* iNode, double iLength)
{
  const long d = _dimension;
  _parameters.push_back(_parameters.empty() ? 0.0 : _parameters.back() + iLength);
  _points.insert(_points.end(), iNode, iNode + d);
  _first.insert(_first.end(), iNode + d, iNode + 2 * d);
  _second.insert(_second.end(), iNode + 2 * d, iNode + 3 * d);
}

long KORMathCleverInterpol::AddPointAndInterpol(const double* iFirst, const double* iLast, long iDepth)
{
  const long d = _dimension;
  double length = 0.0;
  const double quality = SpanQuality(iFirst, iLast, length, iDepth);
  if (!_insertion || quality <= 0.0 || iDepth >= kMaxDepth || length <= _minimalSpan)
  {
    AppendNode(iLast, std::max(length, _minimalSpan));
    return 0;
  }
  double* middle = _records.data() + (2 + iDepth) * 3 * d;
  double firstHalf = 0.0;
  if (!ComputeDataAtInsertedPoint(iFirst, iFirst + d, iFirst + 2 * d, iLast, iLast + d, iLast + 2 * d, length, middle,
                                  middle + d, middle + 2 * d, firstHalf))
  {
    AppendNode(iLast, length);
    return 0;
  }
  long inserted = AddPointAndInterpol(iFirst, middle, iDepth + 1);
  inserted += 1 + AddPointAndInterpol(middle, iLast, iDepth + 1);
  return inserted;
}

// The excess of the span's quality over the tolerances: not positive when the span is good.
double KORMathCleverInterpol::SpanQuality(const double* iFirst, const double* iLast, double& oLength, long iDepth)
{
  const long d = _dimension;
  const double* x0 = iFirst;
  const double* x1 = iLast;
  const double excess =
    BestInterpol(x0, x0 + d, x0 + 2 * d, x1, x1 + d, x1 + 2 * d, oLength, d, iDepth) - _tolerance;
  if (excess > 0.0 || _quarterTolerance <= 0.0)
    return excess;
  for (double at : {0.25, 0.75})
  {
    Interpol(x0, x0 + d, x0 + 2 * d, x1, x1 + d, x1 + 2 * d, oLength, at * oLength, _sample.data());
    if (Quality(_sample.data()) > _quarterTolerance)
      return 1.0;
  }
  return excess;
}

double KORMathCleverInterpol::BestInterpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                           const double* iD1, const double* iS1, double& oLength, long iCount, long)
{
  const double length = ChordLength(_system->GetDimension(), iX0, iX1);
  oLength = length;
  for (long j = 0; j < iCount; ++j)
    _sample[static_cast<std::size_t>(j)] = 0.5 * (iX0[j] + iX1[j]) + 5.0 / 32.0 * length * (iD0[j] - iD1[j]) +
                                           1.0 / 64.0 * length * length * (iS0[j] + iS1[j]);
  return Quality(_sample.data());
}

double KORMathCleverInterpol::Quality(const double* iX)
{
  const long n = _system->GetDimension();
  const long m = n - 1;
  KORMathMxNFullMatrix& jacobian = _jacobian;
  double* f = _work.data() + 2 * m * n + n * n;
  _system->Eval(iX, f, &jacobian);
  // The shortest step onto F = 0 to first order: J^T (J J^T)^-1 F.
  double* normal = _work.data();
  const double* rows = jacobian.GetCoefs();
  for (long a = 0; a < m; ++a)
    for (long b = 0; b < m; ++b)
      normal[a * m + b] = DotND(n, rows + a * n, rows + b * n);
  if (!KORSmallDense::SolveSymmetric(m, normal, 0.0, f))
    return HUGE_VAL;
  double distance = 0.0;
  for (long j = 0; j < n; ++j)
  {
    double step = 0.0;
    for (long i = 0; i < m; ++i)
      step += rows[i * n + j] * f[i];
    distance += step * step;
  }
  return std::isfinite(distance) ? distance : HUGE_VAL;
}

void KORMathCleverInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  const long n = _system->GetDimension();
  const long m = n - 1;
  const long d = _dimension;
  std::fill(ioX + n, ioX + d, 0.0);
  std::fill(ioD + n, ioD + d, 0.0);
  std::fill(oS, oS + d, 0.0);
  // Along the curve J x' = 0 and |x'| = 1 give J x'' = -H(x', x') and x'.x'' = 0; H(x', x') is the
  // change of J along x' applied to x'.
  KORMathMxNFullMatrix& plus = _jacobianPlus;
  KORMathMxNFullMatrix& minus = _jacobianMinus;
  double* matrix = _work.data();
  double* point = matrix + n * n;
  const double step = KORDifferenceSteps::Step(std::sqrt(KORSquareNorm(n, ioX)), KORDifferenceSteps::kSecond);
  for (long j = 0; j < n; ++j)
    point[j] = ioX[j] + step * ioD[j];
  _system->EvalJacobian(point, &plus);
  for (long j = 0; j < n; ++j)
    point[j] = ioX[j] - step * ioD[j];
  _system->EvalJacobian(point, &minus);
  double* right = point;
  for (long i = 0; i < m; ++i)
  {
    double change = 0.0;
    for (long j = 0; j < n; ++j)
      change += (plus.GetCoef(i, j) - minus.GetCoef(i, j)) / (2.0 * step) * ioD[j];
    right[i] = -change;
  }
  right[m] = 0.0;
  _system->EvalJacobian(ioX, &plus);
  std::copy(plus.GetCoefs(), plus.GetCoefs() + m * n, matrix);
  std::copy(ioD, ioD + n, matrix + m * n);
  if (!KORSmallDense::Factor(n, matrix, _pivots.data()))
    return;
  KORSmallDense::Solve(n, matrix, _pivots.data(), right);
  if (KORSquareSolverTools::AllFinite(n, right))
    std::copy(right, right + n, oS);
}

bool KORMathCleverInterpol::ComputeDataAtInsertedPoint(const double* iX0, const double* iD0, const double* iS0,
                                                       const double* iX1, const double* iD1, const double* iS1,
                                                       double iLength, double* oXm, double* oDm, double* oSm,
                                                       double& oLm)
{
  const long n = _system->GetDimension();
  const long d = _dimension;
  Interpol(iX0, iD0, iS0, iX1, iD1, iS1, iLength, 0.5 * iLength, oXm);
  for (long j = 0; j < d; ++j)
    oDm[j] = 15.0 / (8.0 * iLength) * (iX1[j] - iX0[j]) - 7.0 / 16.0 * (iD0[j] + iD1[j]) +
             iLength / 32.0 * (iS0[j] - iS1[j]);
  const double constant = -DotND(n, oDm, oXm);
  if (_system->SolveOnHyperPlane(_box, oDm, constant, oXm) != 0)
    return false;
  double* along = _sample.data();
  std::copy(oDm, oDm + n, along);
  if (_system->EvalTangent(oXm, oDm) != 0)
    return false;
  if (DotND(n, oDm, along) < 0.0)
    for (long j = 0; j < n; ++j)
      oDm[j] = -oDm[j];
  ComputeDataAtPoint(oXm, oDm, oSm);
  oLm = ChordLength(n, iX0, oXm);
  return true;
}

void KORMathCleverInterpol::Interpol(const double* iX0, const double* iD0, const double* iS0, const double* iX1,
                                     const double* iD1, const double* iS1, double iLength, double iAt,
                                     double* oX) const
{
  double coefficients[6];
  for (long j = 0; j < _dimension; ++j)
  {
    KORMathHermiteQuintic(iX0[j], iD0[j], iS0[j], iX1[j], iD1[j], iS1[j], iLength, coefficients);
    double value = coefficients[5];
    for (int k = 4; k >= 0; --k)
      value = value * iAt + coefficients[k];
    oX[j] = value;
  }
}

bool KORMathCleverInterpol::Verif() const
{
  const std::size_t nodes = _parameters.size();
  const std::size_t d = static_cast<std::size_t>(_dimension);
  if (_points.size() != nodes * d || _first.size() != nodes * d || _second.size() != nodes * d)
    return false;
  for (std::size_t k = 1; k < nodes; ++k)
    if (!(_parameters[k] > _parameters[k - 1]))
      return false;
  return true;
}

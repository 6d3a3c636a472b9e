#include "KORMarchingQuinticReduction.h"

#include "KORMarchingOperatorMk2.h"
#include "KORMarchingPreparedQuintics.h"
#include "KORMarchingQuinticLanes.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
using Lanes = KORMarchingQuinticLanes;

double QuinticReductionAngle(const double* iU, const double* iV)
{
  const double uu = iU[0] * iU[0] + iU[1] * iU[1] + iU[2] * iU[2];
  const double vv = iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2];
  if (std::sqrt(uu) <= KOREpsg || std::sqrt(vv) <= KOREpsg)
    return 0.0;
  const double cross[3] = {iU[1] * iV[2] - iU[2] * iV[1], iU[2] * iV[0] - iU[0] * iV[2],
                           iU[0] * iV[1] - iU[1] * iV[0]};
  const double dot = iU[0] * iV[0] + iU[1] * iV[1] + iU[2] * iV[2];
  return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot);
}
} // namespace

KORMarchingQuinticReduction::KORMarchingQuinticReduction(long iDimension, double iScale, double iLow, double iHigh,
                                                         double iTolerance, double iAngleTolerance,
                                                         KORMarchingOperatorMk2* iMarching)
  : _marching(iMarching), _dimension(std::max(2L, iDimension)), _scale(iScale > 0.0 ? iScale : 1.0), _low(iLow),
    _high(iHigh), _tolerance(iTolerance), _squareTolerance(iTolerance * iTolerance),
    _angleTolerance(iAngleTolerance)
{
  const double length = std::isfinite(iHigh - iLow) ? std::fabs(iHigh - iLow) : 0.0;
  _minimalInsertion = std::max(0.0001 * length, 10.0 * iTolerance);
  if (iMarching)
  {
    _blendMode = iMarching->GetBlendMode();
    _valuesPerPoint = iMarching->GetValuesPerPoint() == 4 ? 4 : 3;
  }
  const auto d = static_cast<std::size_t>(_dimension);
  for (int k = 0; k < 2; ++k)
  {
    _test[k].assign(d, 0.0);
    _testFirst[k].assign(d, 0.0);
  }
  _derivative.assign(d, 0.0);
  _middle.assign(d, 0.0);
  const auto m = static_cast<std::size_t>((_dimension - 1) / _valuesPerPoint);
  const auto groups = static_cast<std::size_t>(Lanes::Groups(static_cast<long>(m)));
  _prepared = std::make_unique<KORMarchingPreparedQuintics>();
  _prepared->Resize(Lanes::kGroupQuintics * groups);
  for (Search& search : _search)
  {
    search.squares.assign(Lanes::kGroupSquares * groups, 0.0);
    search.sigmas.assign(Lanes::kGroup * groups, 0.0);
    search.distances.assign(Lanes::kGroup * groups, 0.0);
  }
  _tunings.reserve(8 * (3 + 7 * static_cast<std::size_t>(_dimension)));
}

KORMarchingQuinticReduction::~KORMarchingQuinticReduction() = default;

double KORMarchingQuinticReduction::AddPointAndInterpol() { return 0.0; }

double KORMarchingQuinticReduction::Length(const double* iP, const double* iQ) const
{
  double sum = 0.0;
  for (long k = 1; k < _dimension; ++k)
    sum += (iP[k] - iQ[k]) * (iP[k] - iQ[k]);
  return std::max(std::sqrt(3.0 * sum / static_cast<double>(_dimension - 1)), _squareTolerance);
}

void KORMarchingQuinticReduction::ComputeDataAtPoint(double* ioPoint, double* oFirst, double* oSecond)
{
  const long n = _dimension - 1;
  _marching->Eval(ioPoint[0] / _scale, ioPoint + 1, oFirst + 1, oSecond + 1);
  double speed = 0.0;
  for (long k = 1; k <= n; ++k)
    speed += oFirst[k] * oFirst[k];
  const double c = 3.0 * speed / static_cast<double>(n);
  oFirst[0] = 1.0;
  oSecond[0] = 0.0;
  if (!(c > KOREpsg))
    return;
  const double root = std::sqrt(c);
  for (long k = 1; k <= n; ++k)
  {
    oFirst[k] /= root;
    oSecond[k] /= c;
  }
}

void KORMarchingQuinticReduction::Prepare(const double* iPa, const double* iD1a, const double* iD2a,
                                          const double* iPb, const double* iD1b, const double* iD2b, double iLength,
                                          const double* iKeep)
{
  const long s = _valuesPerPoint;
  const long m = (_dimension - 1) / s;
  if (_blendMode && _blendWeight < 0.0)
  {
    double square = 0.0;
    for (long c = 0; c < 3 && m >= 2; ++c)
    {
      const double first = iPa[1 + c] - iPa[1 + s + c];
      const double last = iPa[1 + (m - 2) * s + c] - iPa[1 + (m - 1) * s + c];
      square += first * first + last * last;
    }
    // Coincident end points would give an infinite weight.
    const double tangent = std::tan(0.1 * KORPI / 180.0);
    _blendWeight = square <= KOREpsg ? 1.0 : tangent * tangent / std::sqrt(0.5 * square);
  }
  _pieceLow = iPa[0];
  _pieceSpan = iPb[0] - iPa[0];
  _pieceLength = iLength;
  bool built = false;
  double* quintics = _prepared->Find(iLength, built, iKeep);
  _quintics = quintics;
  if (built)
    return;
  Lanes::Quintics({{iPa, iD1a, iD2a, iPb, iD1b, iD2b}, 1, s, m}, iLength, quintics);
}

double KORMarchingQuinticReduction::SearchStart(const double* iX, double iLength) const
{
  return _pieceSpan != 0.0 ? iLength * (iX[0] - _pieceLow) / _pieceSpan : 0.0;
}

double KORMarchingQuinticReduction::Error(const double* iX, double* oDerivative, double iFailAbove)
{
  const long s = _valuesPerPoint;
  const long m = (_dimension - 1) / s;
  // Every point's squared distance, four points at a time; then every point's closest parameter, the root
  // searches side by side; then the points in order.
  Search& search = _search[0];
  Lanes::Squares(_quintics, iX + 1, s, m, search.squares.data());
  Lanes::Closest(search.squares.data(), m, SearchStart(iX, _pieceLength), _pieceLength, search.sigmas.data());
  Lanes::Distances(search.squares.data(), search.sigmas.data(), m, search.distances.data());
  return Worst(_quintics, search.sigmas.data(), search.distances.data(), _pieceLength, oDerivative, iFailAbove);
}

void KORMarchingQuinticReduction::Errors(const double* const* iEnds, const double* iX, double iLengthA,
                                         double iLengthB, double& oErrorA, double& oErrorB)
{
  const long s = _valuesPerPoint;
  const long m = (_dimension - 1) / s;
  const double lengths[2] = {iLengthA, iLengthB};
  const double* quintics[2] = {};
  Lanes::Piece pieces[2] = {};
  for (int k = 0; k < 2; ++k)
  {
    Prepare(iEnds[0], iEnds[1], iEnds[2], iEnds[3], iEnds[4], iEnds[5], lengths[k], quintics[0]);
    quintics[k] = _quintics;
    Lanes::Squares(quintics[k], iX + 1, s, m, _search[k].squares.data());
    pieces[k] = {_search[k].squares.data(), m, SearchStart(iX, lengths[k]), lengths[k], _search[k].sigmas.data()};
  }
  // Two lengths' searches in one run: a run's time is that of its longest chain of sums, not its width.
  Lanes::Closest(pieces, 2);
  double* errors[2] = {&oErrorA, &oErrorB};
  for (int k = 0; k < 2; ++k)
  {
    Lanes::Distances(_search[k].squares.data(), _search[k].sigmas.data(), m, _search[k].distances.data());
    *errors[k] = Worst(quintics[k], _search[k].sigmas.data(), _search[k].distances.data(), lengths[k], nullptr,
                       HUGE_VAL);
  }
}

double KORMarchingQuinticReduction::Worst(const double* iQuintics, const double* iSigmas, const double* iDistances,
                                          double iLength, double* oDerivative, double iFailAbove) const
{
  const long s = _valuesPerPoint;
  const long m = (_dimension - 1) / s;
  double error = 0.0;
  double lowest = HUGE_VAL;
  double highest = -HUGE_VAL;
  const double spread = 0.2 * iLength;
  for (long j = 0; j < m; ++j)
  {
    double weight = 1.0;
    if (_blendMode && j != 0 && j != m - 1)
      weight = _blendWeight;
    if (m == 6 && (j == 2 || j == s))
      weight = 0.0;
    const double sigma = iSigmas[j];
    lowest = std::min(lowest, sigma);
    highest = std::max(highest, sigma);
    // Once the points disagree on where X lies the answer is known: the other points are not looked at.
    if (highest - lowest > spread)
      return 20.0 * _squareTolerance;
    error = std::max(error, weight * iDistances[j]);
    // A caller that only asks pass or fail has its answer: the full error would be as large, or 20 x the tolerance.
    if (error > iFailAbove)
      return error;
    if (oDerivative)
      for (long c = 0; c < 3; ++c)
      {
        const double* q = iQuintics + Lanes::Lane(j, Lanes::kGroupQuintics) + 24 * c;
        oDerivative[1 + j * s + c] =
          q[4] + sigma * (2.0 * q[8] + sigma * (3.0 * q[12] + sigma * (4.0 * q[16] + sigma * 5.0 * q[20])));
      }
  }
  // A NaN must fail the piece, not pass it.
  return std::isnan(error) ? HUGE_VAL : error;
}

bool KORMarchingQuinticReduction::TangentFails(const Node& iA, const Node& iB, const double* iExact,
                                               const double* iQuintic, bool iShort)
{
  const long s = _valuesPerPoint;
  const long m = (_dimension - 1) / s;
  double largest = 0.0;
  for (long j = 0; j < m; ++j)
  {
    const long k = 1 + j * s;
    double chord = 0.0;
    for (long c = 0; c < 3; ++c)
      chord += (iB.point[static_cast<std::size_t>(k + c)] - iA.point[static_cast<std::size_t>(k + c)]) *
               (iB.point[static_cast<std::size_t>(k + c)] - iA.point[static_cast<std::size_t>(k + c)]);
    const double angle = QuinticReductionAngle(iQuintic + k, iExact + k);
    const double weight = iShort ? angle * angle * chord : angle * chord;
    if (weight > _squareTolerance)
      largest = std::max(largest, angle * 180.0 / KORPI);
  }
  return largest > _angleTolerance;
}

void KORMarchingQuinticReduction::EnsureDerivatives(long iIndex)
{
  Node& node = _nodes[static_cast<std::size_t>(iIndex)];
  if (node.status == 3)
    return;
  ComputeDataAtPoint(node.point.data(), node.first.data(), node.second.data());
  node.status = 3;
  ++_revision;
}

double KORMarchingQuinticReduction::ShortTest(long iA, long iB, double iLength, int iMode)
{
  const Node& a = _nodes[static_cast<std::size_t>(iA)];
  const Node& b = _nodes[static_cast<std::size_t>(iB)];
  double worst = 0.0;
  Prepare(a.point.data(), a.first.data(), a.second.data(), b.point.data(), b.first.data(), b.second.data(), iLength);
  for (int k = 0; k < 2; ++k)
  {
    std::vector<double>& test = _test[k];
    if (iMode != 2)
    {
      test[0] = a.point[0] + (k + 1) * (b.point[0] - a.point[0]) / 3.0;
      _marching->Eval(test[0] / _scale, test.data() + 1);
    }
    const double error = Error(test.data(), _derivative.data(), iMode == 2 ? _squareTolerance : HUGE_VAL);
    if (error > _squareTolerance)
      return error;
    worst = std::max(worst, error);
    if (iMode == 1)
      continue;
    _marching->EvalFirstDeriv(test[0] / _scale, _testFirst[k].data() + 1);
    if (TangentFails(a, b, _testFirst[k].data(), _derivative.data(), true))
      return 10.0 * _squareTolerance;
  }
  return worst;
}

double KORMarchingQuinticReduction::PieceTest(long iA, long iB, double iLength, int iMode)
{
  if (iB - iA < 3)
    return ShortTest(iA, iB, iLength, iMode);
  double worst = 0.0;
  // The end nodes do not change in the loop (EnsureDerivatives touches only the node tested).
  const Node& a = _nodes[static_cast<std::size_t>(iA)];
  const Node& b = _nodes[static_cast<std::size_t>(iB)];
  Prepare(a.point.data(), a.first.data(), a.second.data(), b.point.data(), b.first.data(), b.second.data(), iLength);
  for (long i = iB - 1; i > iA; --i)
  {
    const double error = Error(_nodes[static_cast<std::size_t>(i)].point.data(), _derivative.data(),
                               iMode == 2 ? _squareTolerance : HUGE_VAL);
    if (error > _squareTolerance)
      return error;
    worst = std::max(worst, error);
    if (_nodes[static_cast<std::size_t>(i)].status != 3 && i != (iA + iB) / 2 - 1)
      continue;
    EnsureDerivatives(i);
    if (TangentFails(_nodes[static_cast<std::size_t>(iA)], _nodes[static_cast<std::size_t>(iB)],
                     _nodes[static_cast<std::size_t>(i)].first.data(), _derivative.data(), false))
      return 10.0 * _squareTolerance;
  }
  return worst;
}

double KORMarchingQuinticReduction::BestInterpol(const double* iPa, const double* iD1a, const double* iD2a,
                                                 const double* iPb, const double* iD1b, const double* iD2b,
                                                 double& ioLength)
{
  _middle[0] = 0.5 * (iPa[0] + iPb[0]);
  _marching->Eval(_middle[0] / _scale, _middle.data() + 1);
  const double* rows[] = {iPa, iD1a, iD2a, iPb, iD1b, iD2b, _middle.data()};
  const double given = ioLength;
  if (const double* known = FindTuning(rows, given))
  {
    ioLength = known[1];
    return known[2];
  }
  // The search may come back to a length it has tried: each length's error is computed once.
  constexpr int kMostErrors = 16;
  double triedLengths[kMostErrors];
  double triedErrors[kMostErrors];
  int count = 0;
  const auto tried = [&](double iLength, double& oError)
  {
    for (int k = 0; k < count; ++k)
      if (std::bit_cast<std::uint64_t>(triedLengths[k]) == std::bit_cast<std::uint64_t>(iLength))
      {
        oError = triedErrors[k];
        return true;
      }
    return false;
  };
  const auto remember = [&](double iLength, double iError)
  {
    if (count < kMostErrors)
    {
      triedLengths[count] = iLength;
      triedErrors[count++] = iError;
    }
  };
  const auto error = [&](double iLength)
  {
    double value = 0.0;
    if (tried(iLength, value))
      return value;
    Prepare(iPa, iD1a, iD2a, iPb, iD1b, iD2b, iLength);
    value = Error(_middle.data(), nullptr);
    remember(iLength, value);
    return value;
  };
  // Two new lengths are measured side by side, with the errors each would have alone.
  const auto errors = [&](double iLengthA, double iLengthB, double& oErrorA, double& oErrorB)
  {
    if (tried(iLengthA, oErrorA) || tried(iLengthB, oErrorB) ||
        std::bit_cast<std::uint64_t>(iLengthA) == std::bit_cast<std::uint64_t>(iLengthB))
    {
      oErrorA = error(iLengthA);
      oErrorB = error(iLengthB);
      return;
    }
    const double* ends[] = {iPa, iD1a, iD2a, iPb, iD1b, iD2b};
    Errors(ends, _middle.data(), iLengthA, iLengthB, oErrorA, oErrorB);
    remember(iLengthA, oErrorA);
    remember(iLengthB, oErrorB);
  };
  const double limit = KOREpsg * _squareTolerance;
  double h = ioLength;
  double e = error(h);
  double g = 0.01 * h;
  for (int pass = 0; pass < 5 && e > 0.01 * _squareTolerance; ++pass)
  {
    double minus = 0.0, plus = 0.0;
    errors(h - g, h + g, minus, plus);
    const double curvature = (plus + minus - 2.0 * e) / (g * g);
    if (!(std::fabs(curvature) >= limit))
      break;
    const double delta = ((plus - minus) / (2.0 * g)) / curvature;
    const double next = h - delta;
    if (!(next > 0.0))
      break;
    const double tried = error(next);
    if (!(tried <= e))
      break;
    g = 0.1 * std::fabs(delta);
    if (g < limit)
      break;
    h = next;
    e = tried;
  }
  RememberTuning(rows, given, h, e);
  ioLength = h;
  return e;
}

// An entry: the given length, the tuned length, its error, then the seven rows of the tuning.
const double* KORMarchingQuinticReduction::FindTuning(const double* const* iRows, double iLength) const
{
  const auto d = static_cast<std::size_t>(_dimension);
  const std::size_t size = 3 + 7 * d;
  for (std::size_t at = 0; at + size <= _tunings.size(); at += size)
  {
    const double* entry = _tunings.data() + at;
    if (std::memcmp(entry, &iLength, sizeof(double)) != 0)
      continue;
    bool same = true;
    for (std::size_t r = 0; r < 7 && same; ++r)
      same = std::memcmp(entry + 3 + r * d, iRows[r], d * sizeof(double)) == 0;
    if (same)
      return entry;
  }
  return nullptr;
}

void KORMarchingQuinticReduction::RememberTuning(const double* const* iRows, double iLength, double iTuned,
                                                 double iError)
{
  const auto d = static_cast<std::size_t>(_dimension);
  _tunings.push_back(iLength);
  _tunings.push_back(iTuned);
  _tunings.push_back(iError);
  for (std::size_t r = 0; r < 7; ++r)
    _tunings.insert(_tunings.end(), iRows[r], iRows[r] + d);
}

double KORMarchingQuinticReduction::TunedCheck(long iA, long iB, double& oLength)
{
  EnsureDerivatives(iA);
  EnsureDerivatives(iB);
  for (int k = 0; k < _checkCount; ++k)
    if (_checks[k].a == iA && _checks[k].b == iB && _checks[k].revision == _revision)
    {
      oLength = _checks[k].length;
      return _checks[k].error;
    }
  // Every quintic prepared within this check joins the piece from a to b.
  struct Scope
  {
    KORMarchingPreparedQuintics& prepared;
    ~Scope() { prepared.Close(); }
  } scope{*_prepared};
  _prepared->Open();
  const Node& a = _nodes[static_cast<std::size_t>(iA)];
  const Node& b = _nodes[static_cast<std::size_t>(iB)];
  double h = Length(a.point.data(), b.point.data());
  double e = PieceTest(iA, iB, h, 1);
  if (e > 0.0001 * _squareTolerance && e < 100000.0 * _squareTolerance)
  {
    double tuned = h;
    BestInterpol(a.point.data(), a.first.data(), a.second.data(), b.point.data(), b.first.data(), b.second.data(),
                 tuned);
    const double retried = PieceTest(iA, iB, tuned, 2);
    if (retried < _squareTolerance)
    {
      e = retried;
      h = tuned;
    }
  }
  oLength = h;
  // The check itself may compute derivatives: it is kept at the revision it leaves.
  _checks[_checkCount % kKeptChecks] = Check{iA, iB, _revision, h, e};
  _checkCount = std::min(_checkCount + 1, kKeptChecks);
  return e;
}

void KORMarchingQuinticReduction::Accept(long iA, long iB, double iLength, bool iRemember)
{
  _nodes.erase(_nodes.begin() + iA + 1, _nodes.begin() + iB);
  ++_revision;
  _nodes[static_cast<std::size_t>(iA + 1)].parameter = _nodes[static_cast<std::size_t>(iA)].parameter + iLength;
  if (iRemember)
    _lastLength = iLength;
}

// The end of the piece accepted from iA (always iA + 1 once the dropped samples are removed).
long KORMarchingQuinticReduction::Step(long iA)
{
  // The walk from iA may tune a piece twice (after halving, the search down from the failed end can
  // end where the halving stopped); other pieces are not tuned again.
  _tunings.clear();
  long n = static_cast<long>(_nodes.size()) - 1;
  long failed = n;
  int type = 1;
  for (;;)
  {
    EnsureDerivatives(iA);
    EnsureDerivatives(n);
    double h = Length(_nodes[static_cast<std::size_t>(iA)].point.data(), _nodes[static_cast<std::size_t>(n)].point.data());
    bool passed = false;
    if (h < 10.0 * _lastLength)
      passed = TunedCheck(iA, n, h) <= _squareTolerance;
    if (!passed && n > iA + 1)
    {
      failed = n;
      n = type == 2 ? n - 1 : (iA + n) / 2;
      continue;
    }
    if (!passed)
    {
      const double xa = _nodes[static_cast<std::size_t>(iA)].point[0];
      const double xb = _nodes[static_cast<std::size_t>(n)].point[0];
      const double middle = 0.5 * (xa + xb);
      if (_insertion && xb - middle >= _minimalInsertion)
      {
        Node node{std::vector<double>(static_cast<std::size_t>(_dimension)),
                  std::vector<double>(static_cast<std::size_t>(_dimension)),
                  std::vector<double>(static_cast<std::size_t>(_dimension)), 0.0, 3};
        node.point[0] = middle;
        ComputeDataAtPoint(node.point.data(), node.first.data(), node.second.data());
        _nodes.insert(_nodes.begin() + iA + 1, std::move(node));
        ++_revision;
        n = iA + 1;
        failed = n;
        type = 1;
        continue;
      }
      Accept(iA, n, h, false);
      return iA + 1;
    }
    if (type == 1 && n < failed && n != iA + 1)
    {
      type = 2;
      n = failed - 1;
      continue;
    }
    Accept(iA, n, h, true);
    return iA + 1;
  }
}

bool KORMarchingQuinticReduction::EvenSplit()
{
  const long last = static_cast<long>(_nodes.size()) - 1;
  const double end = _nodes.back().point[0];
  const double begin = _nodes.front().point[0];
  for (long pieces = 1; pieces <= 4 && pieces <= last; ++pieces)
  {
    std::vector<long> ends{0};
    for (long k = 1; k < pieces; ++k)
    {
      const double bound = begin + (end - begin) * static_cast<double>(k) / static_cast<double>(pieces);
      long index = ends.back() + 1;
      while (index < last && !(_nodes[static_cast<std::size_t>(index)].point[0] > bound))
        ++index;
      ends.push_back(index);
    }
    ends.push_back(last);
    bool passed = true;
    std::vector<double> lengths;
    for (long k = 0; k < pieces && passed; ++k)
    {
      const long from = ends[static_cast<std::size_t>(k)];
      const long to = ends[static_cast<std::size_t>(k + 1)];
      double h = 0.0;
      passed = to > from && TunedCheck(from, to, h) <= _squareTolerance;
      lengths.push_back(h);
    }
    if (!passed)
      continue;
    std::vector<Node> kept;
    double parameter = _nodes.front().parameter;
    for (long k = 0; k <= pieces; ++k)
    {
      Node& node = _nodes[static_cast<std::size_t>(ends[static_cast<std::size_t>(k)])];
      if (k > 0)
        parameter += lengths[static_cast<std::size_t>(k - 1)];
      node.parameter = parameter;
      kept.push_back(std::move(node));
    }
    _nodes = std::move(kept);
    ++_revision;
    return true;
  }
  return false;
}

int KORMarchingQuinticReduction::Run(const KORMathSetOfPointsNDWithVectors& iSamples, KORMathSetOfPointsND& oParameters,
                                     KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst,
                                     KORMathSetOfPointsND& oSecond)
{
  oParameters.Reset();
  oPoints.Reset();
  oFirst.Reset();
  oSecond.Reset();
  const long count = iSamples.GetNumberOfPoints();
  if (!_marching || iSamples.GetDimension() != _dimension || oParameters.GetDimension() != 1 ||
      oPoints.GetDimension() != _dimension || oFirst.GetDimension() != _dimension ||
      oSecond.GetDimension() != _dimension || count < 1)
    return 1;
  _lastLength = _high - _low;
  _blendWeight = -1.0;
  _nodes.clear();
  _tunings.clear();
  ++_revision;
  const auto d = static_cast<std::size_t>(_dimension);
  for (long i = 0; i < count; ++i)
  {
    Node node{std::vector<double>(iSamples.GetPoint(i), iSamples.GetPoint(i) + d), std::vector<double>(d, 0.0),
              std::vector<double>(d, 0.0), 0.0, 1};
    node.point[0] *= _scale;
    node.parameter = node.point[0];
    node.first[0] = 1.0;
    _nodes.push_back(std::move(node));
  }
  _nodes.front().parameter = 0.0;
  if (_nodes.size() > 1 && !(_blendMode && EvenSplit()))
    for (long a = 0; a < static_cast<long>(_nodes.size()) - 1;)
      a = Step(a);
  for (long i = 0; i < static_cast<long>(_nodes.size()); ++i)
    EnsureDerivatives(i);
  for (const Node& node : _nodes)
  {
    oParameters.AddPoint(&node.parameter);
    oPoints.AddPoint(node.point.data());
    oFirst.AddPoint(node.first.data());
    oSecond.AddPoint(node.second.data());
  }
  return 0;
}

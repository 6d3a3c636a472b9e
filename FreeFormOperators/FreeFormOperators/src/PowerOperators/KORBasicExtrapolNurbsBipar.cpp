#include "KORBasicExtrapolNurbsBipar.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kExtrapolName = "analytic extrapolation";

[[noreturn]] void ExtrapolNullTangency(const char* iFile, int iLine)
{
  KORFrFRaise(0x20002, iFile, iLine, kExtrapolName, "null tangency");
}

// The distinct knots of a knot vector.
std::vector<double> ExtrapolKnots(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  return std::vector<double>(values, values + iKnots.GetNumberOfKnots());
}

KORMathVector ExtrapolVector(const KORMathPoint& iFrom, const KORMathPoint& iTo) { return iTo - iFrom; }
} // namespace

KORBasicExtrapolNurbsBipar::KORBasicExtrapolNurbsBipar(KORFrFNurbsBipar* iPatch, long iSide, double iIsoValue,
                                                       double iAlongMin, double iAlongMax, double iWidth,
                                                       long iOrder, long iOrientation)
  : _patch(iPatch), _side(iSide), _isoValue(iIsoValue), _alongMin(iAlongMin), _alongMax(iAlongMax), _width(iWidth),
    _order(iOrder), _orientation(iOrientation)
{
  const char* refused = nullptr;
  if (iOrder != 1 && iOrder != 2)
    refused = " unexpected order (1 or 2)";
  if (iSide != 0 && iSide != 1)
    refused = " unexpected side of extrapol (0-u, 1-v)";
  if (iOrientation != -1 && iOrientation != 1)
    refused = " unexpected transition orientation (-1,1)";
  if (refused)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kExtrapolName, refused);
  if (!iPatch || !iPatch->GetKnotVectorU() || !iPatch->GetKnotVectorV())
    KORFrFRaise(0x20003, __FILE__, __LINE__, kExtrapolName, "KORFrFNurbsBipar");
  // A band of no width, or values that are not numbers, would give poles that are not numbers.
  const bool finite = std::isfinite(iIsoValue) && std::isfinite(iAlongMin) && std::isfinite(iAlongMax);
  if (!finite || !std::isfinite(iWidth) || iWidth <= 0.0 || iAlongMin >= iAlongMax)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kExtrapolName, " unexpected iso value, range or width");
}

KORBasicExtrapolNurbsBipar::~KORBasicExtrapolNurbsBipar() { DropUntakenBand(); }

void KORBasicExtrapolNurbsBipar::DropUntakenBand()
{
  if (!_handedOut)
    delete _extrapolatedPatch;
  _extrapolatedPatch = nullptr;
  _handedOut = false;
}

KORFrFNurbsBipar* KORBasicExtrapolNurbsBipar::GetExtrapolatedNurbsBipar()
{
  _handedOut = _extrapolatedPatch != nullptr;
  return _extrapolatedPatch;
}

const KORKnotVector* KORBasicExtrapolNurbsBipar::AcrossKnots() const
{
  return _side == 0 ? _patch->GetKnotVectorU() : _patch->GetKnotVectorV();
}

const KORKnotVector* KORBasicExtrapolNurbsBipar::AlongKnots() const
{
  return _side == 0 ? _patch->GetKnotVectorV() : _patch->GetKnotVectorU();
}

void KORBasicExtrapolNurbsBipar::Run()
{
  DropUntakenBand();
  ComputeTrimmedNurbsBipar();
  ComputeExtrapolatedNurbsBipar();
}

void KORBasicExtrapolNurbsBipar::ComputeTrimmedNurbsBipar()
{
  const std::vector<double> across = ExtrapolKnots(*AcrossKnots());
  const std::vector<double> along = ExtrapolKnots(*AlongKnots());
  const double first = across.front(), last = across.back(), x = _isoValue;
  // The line must lie on the patch, and the range along must lie within it.
  const double slack = 1e-12 * std::max({1.0, std::fabs(first), std::fabs(last)});
  if (x < first - slack || x > last + slack || _alongMin < along.front() - slack || _alongMax > along.back() + slack)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kExtrapolName, " unexpected iso value, range or width");
  if (_orientation == 1 && std::fabs(x - first) < std::fabs(x - across[1]))
  {
    _orientation = -1;
    _flip = -1;
  }
  else if (_orientation == -1 && std::fabs(x - last) < std::fabs(x - across[across.size() - 2]))
  {
    _orientation = 1;
    _flip = -1;
  }
  const double kept[2] = {_orientation == 1 ? first : x, _orientation == 1 ? x : last};
  const double range[2] = {std::max(_alongMin, along.front()), std::min(_alongMax, along.back())};
  _patch->ActiveSplit(_side == 0 ? kept : range, _side == 0 ? range : kept);
}

void KORBasicExtrapolNurbsBipar::ComputeExtrapolatedNurbsBipar()
{
  SetKVs();
  if (_order == 2)
    ComputeContinuityFactors();
  ComputeLengths();
  ComputeControlPoints();
  const long rows = _order + 1;
  const long nu = _side == 0 ? rows : _columns;
  const long nv = _side == 0 ? _columns : rows;
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const long row = _side == 0 ? i : j;
      const long column = _side == 0 ? j : i;
      poles.SetPoint(_bandPoles[static_cast<size_t>(column * rows + row)], i * nv + j);
    }
  const KORKnotVector* knotsU = _side == 0 ? _bandKnotsAcross.get() : _bandKnotsAlong.get();
  const KORKnotVector* knotsV = _side == 0 ? _bandKnotsAlong.get() : _bandKnotsAcross.get();
  _extrapolatedPatch = new KORFrFNurbsBipar(&poles, knotsU, knotsV, nu, nv);
}

void KORBasicExtrapolNurbsBipar::SetKVs()
{
  if (_order == 2 && AcrossKnots()->GetDegree() == 1)
  {
    if (_side == 0)
      _patch->IncreaseDegreeU(1);
    else
      _patch->IncreaseDegreeV(1);
  }
  if (_order == 2 && AcrossKnots()->GetDegree() == 1)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "G2 analytic extrapolation", "degree 1");
  const double values[2] = {0.0, _width};
  const long multiplicities[2] = {_order + 1, _order + 1};
  _bandKnotsAcross = std::make_unique<KORKnotVector>(_order, 0, 2, values, multiplicities);
  _bandKnotsAlong = std::make_unique<KORKnotVector>(*AlongKnots());
  _columns = AlongKnots()->GetNumberOfControlPoints();
}

void KORBasicExtrapolNurbsBipar::ComputeContinuityFactors()
{
  const KORKnotVector* knots = AcrossKnots();
  const std::vector<double> k = ExtrapolKnots(*knots);
  const size_t l = k.size() - 1;
  const double d = static_cast<double>(knots->GetDegree());
  double h1 = 0.0, h2 = 0.0;
  if (_orientation == 1)
  {
    h1 = k[l] - k[l - 1];
    const bool single = l < 2 || knots->GetKnotMultiplicity(static_cast<long>(l)) > 1;
    h2 = single ? h1 : k[l] - k[l - 2];
  }
  else
  {
    h1 = k[1] - k[0];
    const bool single = l < 2 || knots->GetKnotMultiplicity(2) > 1;
    h2 = single ? h1 : k[2] - k[0];
  }
  _derivativeFactor1 = d / h1;
  _derivativeFactor2 = d * (d - 1.0) / (h1 * h2);
  _derivativeFactor3 = d * (d - 1.0) / (h1 * h1);
}

const KORMathPoint& KORBasicExtrapolNurbsBipar::LinePole(long iColumn, long iRank) const
{
  const long count = _side == 0 ? _patch->GetNumberOfCPsU() : _patch->GetNumberOfCPsV();
  const long across = _orientation == 1 ? count - iRank : 1 + iRank;
  return _side == 0 ? *_patch->GetOneControlPoint(across, iColumn + 1)
                    : *_patch->GetOneControlPoint(iColumn + 1, across);
}

double KORBasicExtrapolNurbsBipar::D1Computation(long iColumn) const
{
  return LinePole(iColumn, 0).DistanceTo(LinePole(iColumn, 1));
}

double KORBasicExtrapolNurbsBipar::D2Computation(long iColumn) const
{
  const KORMathVector leg = ExtrapolVector(LinePole(iColumn, 0), LinePole(iColumn, 1));
  const double length = leg.Norm();
  // The reach is measured along the first leg: a column without one has none.
  if (length * length < KOREpsg * KOREpsg)
    ExtrapolNullTangency(__FILE__, __LINE__);
  return (ExtrapolVector(LinePole(iColumn, 0), LinePole(iColumn, 2)) * leg) / length;
}

void KORBasicExtrapolNurbsBipar::ComputeLengths()
{
  _firstLegs.assign(static_cast<size_t>(_columns), 0.0);
  _reaches.assign(static_cast<size_t>(_columns), 0.0);
  double legSum = 0.0, reachSum = 0.0;
  for (long c = 0; c < _columns; ++c)
  {
    _firstLegs[static_cast<size_t>(c)] = D1Computation(c);
    legSum += _firstLegs[static_cast<size_t>(c)];
    if (_order == 2)
    {
      _reaches[static_cast<size_t>(c)] = D2Computation(c);
      reachSum += _reaches[static_cast<size_t>(c)];
    }
  }
  _meanFirstLeg = legSum / static_cast<double>(_columns);
  _meanReach = reachSum / static_cast<double>(_columns);
  // Both means divide the band's rows: a zero one would make poles that are not numbers.
  if (std::fabs(_meanFirstLeg) < KOREpsg || (_order == 2 && std::fabs(_meanReach) < KOREpsg))
    ExtrapolNullTangency(__FILE__, __LINE__);
}

void KORBasicExtrapolNurbsBipar::SetBandPole(long iColumn, long iRow, const KORMathPoint& iPoint)
{
  // Final orientation +1: the line is the band's first row across; -1: its last.
  const long rank = _orientation == 1 ? iRow : _order - iRow;
  _bandPoles[static_cast<size_t>(iColumn * (_order + 1) + rank)] = iPoint;
}

void KORBasicExtrapolNurbsBipar::ComputeControlPoints()
{
  _bandPoles.assign(static_cast<size_t>(_columns * (_order + 1)), KORMathPoint());
  for (long c = 0; c < _columns; ++c)
    SetBandPole(c, 0, LinePole(c, 0));
  if (_order == 1)
    G1Computation();
  else
    G2Computation();
}

void KORBasicExtrapolNurbsBipar::G1Computation()
{
  const double scale = static_cast<double>(_flip) * _width / _meanFirstLeg;
  for (long c = 0; c < _columns; ++c)
  {
    const KORMathPoint& p0 = LinePole(c, 0);
    SetBandPole(c, 1, p0 + scale * ExtrapolVector(LinePole(c, 1), p0));
  }
}

void KORBasicExtrapolNurbsBipar::G2Computation()
{
  std::vector<KORMathVector> first(static_cast<size_t>(_columns)), second(static_cast<size_t>(_columns));
  _rootSum = 0.0;
  _secondPass = false;
  for (long c = 0; c < _columns; ++c)
  {
    const KORMathPoint& p0 = LinePole(c, 0);
    const KORMathPoint& p1 = LinePole(c, 1);
    const KORMathPoint& p2 = LinePole(c, 2);
    const KORMathVector d1 = _derivativeFactor1 * ExtrapolVector(p1, p0);
    const KORMathVector d2 = _derivativeFactor2 * ExtrapolVector(p1, p2) + _derivativeFactor3 * ExtrapolVector(p1, p0);
    const double speed = d1.Norm();
    if (speed < KOREpsg)
      ExtrapolNullTangency(__FILE__, __LINE__);
    const double along = (d1 * d2) / speed;
    const double c2 = 2.0 * _reaches[static_cast<size_t>(c)] / (_meanReach * _width);
    const double b = -2.0 * speed / _width;
    const double discriminant = b * b + 4.0 * c2 * along;
    if (discriminant < -KOREpsg)
      KORFrFRaise(0x20002, __FILE__, __LINE__, kExtrapolName, "this length");
    const double root = (std::sqrt(std::max(discriminant, 0.0)) - b) / (2.0 * c2);
    // A column whose second row does not reach along its first leg has no scale.
    if (!std::isfinite(root))
      KORFrFRaise(0x20002, __FILE__, __LINE__, kExtrapolName, "this length");
    _rootSum += root;
    first[static_cast<size_t>(c)] = d1;
    second[static_cast<size_t>(c)] = d2;
  }
  _meanRoot = _rootSum / static_cast<double>(_columns);
  if (std::fabs(_meanRoot) < KOREpsg)
    ExtrapolNullTangency(__FILE__, __LINE__);
  if (_flip == -1)
    _meanRoot = -_meanRoot;
  _secondPass = true;
  const double x = _meanRoot;
  for (long c = 0; c < _columns; ++c)
  {
    const KORMathPoint& p0 = LinePole(c, 0);
    const KORMathVector& d1 = first[static_cast<size_t>(c)];
    const KORMathVector& d2 = second[static_cast<size_t>(c)];
    SetBandPole(c, 1, p0 + (_width / (2.0 * x)) * d1);
    SetBandPole(c, 2, p0 + (_width / x) * d1 + (_width * _width / (2.0 * x * x)) * d2);
  }
}

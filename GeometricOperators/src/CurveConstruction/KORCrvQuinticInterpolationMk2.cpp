#include "CurveConstruction/KORCrvQuinticInterpolationMk2.h"

#include "Frame/KOROperatorCreation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORKnotVector.h"
#include "KORMathBandLeastSquares.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsInterpolation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// Computed parameters are kept at least this far apart.
constexpr double kSmallestParameterStep = 0.0001;
// A row couples D and S of a point and of its two neighbours.
constexpr long kRowWidth = 6;

bool FirstImposed(long iFlag) { return iFlag == 1 || iFlag == 3; }
bool SecondImposed(long iFlag) { return iFlag == 2 || iFlag == 3; }

double SquareNormND(const double* iVector, long iDimension)
{
  return std::inner_product(iVector, iVector + iDimension, iVector, 0.0);
}

// The two weighted rows of point v on the unknowns D, S of points v - 1, v, v + 1: fourth derivatives
// of the two arcs agree (row f), third derivatives agree (row g). Made where they are read, so that a
// solve need not keep the whole matrix.
struct PointRows
{
  static PointRows At(const double* iParameters, long iCount, long v)
  {
    const double before = v > 0 ? iParameters[v] - iParameters[v - 1] : 0.0;
    const double after = v + 1 < iCount ? iParameters[v + 1] - iParameters[v] : 0.0;
    return PointRows(before, after, v > 0 ? 1.0 / before : 0.0, v + 1 < iCount ? 1.0 / after : 0.0);
  }

  // From the parameter steps before and after the point and their inverses a and b (all 0 on a side
  // without a neighbour).
  PointRows(double before, double after, double a, double b)
  {
    a2 = a * a;
    b2 = b * b;
    a3 = a2 * a;
    b3 = b2 * b;
    fWeight = before * before + after * after;
    gWeight = before + after;
    const double fRow[kRowWidth] = {14.0 * a3, 2.0 * a2, 16.0 * (a3 + b3), 3.0 * (b2 - a2), 14.0 * b3, -2.0 * b2};
    const double gRow[kRowWidth] = {-8.0 * a2, -a, 12.0 * (b2 - a2), 3.0 * (a + b), 8.0 * b2, -b};
    for (long k = 0; k < kRowWidth; ++k)
    {
      f[k] = fWeight * fRow[k];
      g[k] = gWeight * gRow[k];
    }
  }

  double a2, b2, a3, b3, fWeight, gWeight;
  double f[kRowWidth];
  double g[kRowWidth];
};
} // namespace

KORCrvQuinticInterpolationMk2::KORCrvQuinticInterpolationMk2(const KORMathSetOfPointsND* iPoints,
                                                             const double* iParameters,
                                                             KORMathSetOfPointsND* ioFirstDerivatives,
                                                             KORMathSetOfPointsND* ioSecondDerivatives,
                                                             const long* iConstraints)
  : _points(iPoints), _coordinates(iPoints->GetPoints()), _count(iPoints->GetNumberOfPoints()),
    _dimension(iPoints->GetDimension()), _first(ioFirstDerivatives), _second(ioSecondDerivatives),
    _constraints(iConstraints), _parameters(iParameters), _exactDerivatives(iParameters ? 1 : 0)
{
  // The sets the operator makes take the solved values whole (see Store): no room is kept ahead.
  if (!_first)
  {
    _ownedFirst = std::make_unique<KORMathSetOfPointsND>(_dimension);
    _first = _ownedFirst.get();
  }
  if (!_second)
  {
    _ownedSecond = std::make_unique<KORMathSetOfPointsND>(_dimension);
    _second = _ownedSecond.get();
  }
  if (!_parameters)
  {
    _ownParameters.resize(static_cast<size_t>(_count));
    ComputeParameters();
    _parameters = _ownParameters.data();
  }
  ComputeGeneralSystem();
}

KORCrvQuinticInterpolationMk2::~KORCrvQuinticInterpolationMk2() = default;

void KORCrvQuinticInterpolationMk2::ComputeParameters()
{
  double* t = _ownParameters.data();
  _points->InitializeParameters(t);
  // Every later parameter moves by the shift accumulated so far.
  double shift = 0.0;
  for (long i = 0; i + 1 < _count; ++i)
  {
    t[i + 1] += shift;
    if (t[i + 1] - t[i] < kSmallestParameterStep)
    {
      t[i + 1] = t[i] + kSmallestParameterStep;
      shift += kSmallestParameterStep;
    }
  }
}

void KORCrvQuinticInterpolationMk2::ComputeGeneralSystem()
{
  const long order = 2 * _count;
  _rows = KORMathNxNBandMatrix(order, 3, 3);
  // Every value is written below.
  _rowRightHandSides.resize(static_cast<size_t>(order * _dimension));
  // The step after a point is the step before the next one: its inverse is taken once.
  double before = 0.0, a = 0.0;
  for (long v = 0; v < _count; ++v)
  {
    const bool hasAfter = v + 1 < _count;
    const double after = hasAfter ? _parameters[v + 1] - _parameters[v] : 0.0;
    const double b = hasAfter ? 1.0 / after : 0.0;
    const PointRows rows(before, after, a, b);
    before = after;
    a = b;
    // Row 2v reaches columns 2v - 3 to 2v + 3 of the band, row 2v + 1 columns 2v - 2 to 2v + 4.
    const double fBand[kRowWidth + 1] = {0.0, rows.f[0], rows.f[1], rows.f[2], rows.f[3], rows.f[4], rows.f[5]};
    const double gBand[kRowWidth + 1] = {rows.g[0], rows.g[1], rows.g[2], rows.g[3], rows.g[4], rows.g[5], 0.0};
    _rows.SetBandRow(2 * v, fBand);
    _rows.SetBandRow(2 * v + 1, gBand);
    // Formed once for every coordinate, in values the stores below cannot reach.
    const double fScale = rows.fWeight * 30.0;
    const double gScale = rows.gWeight * 20.0;
    const double a4 = rows.a2 * rows.a2;
    const double b4 = rows.b2 * rows.b2;
    const double a3 = rows.a3;
    const double b3 = rows.b3;
    for (long c = 0; c < _dimension; ++c)
    {
      const double chordBefore = v > 0 ? Point(v)[c] - Point(v - 1)[c] : 0.0;
      const double chordAfter = v + 1 < _count ? Point(v + 1)[c] - Point(v)[c] : 0.0;
      _rowRightHandSides[c * order + 2 * v] = fScale * (a4 * chordBefore + b4 * chordAfter);
      _rowRightHandSides[c * order + 2 * v + 1] = gScale * (b3 * chordAfter - a3 * chordBefore);
    }
  }
}

bool KORCrvQuinticInterpolationMk2::AnyImposed() const
{
  for (long i = 0; i < _count; ++i)
    if (Flag(i) != 0)
      return true;
  return false;
}

bool KORCrvQuinticInterpolationMk2::IsExact(const long* iPerPoint, long iIndex) const
{
  return iPerPoint ? iPerPoint[iIndex] != 0 : _exactDerivatives != 0;
}

void KORCrvQuinticInterpolationMk2::Run()
{
  _freeUnknowns = 2 * _count;
  for (long i = 0; i < _count; ++i)
    _freeUnknowns -= (FirstImposed(Flag(i)) ? 1 : 0) + (SecondImposed(Flag(i)) ? 1 : 0);
  const bool imposed = AnyImposed();
  if (imposed && (_exactDerivatives == 0 || _exactFirst || _exactSecond))
    RescaleData();
  if (!imposed)
    FreeSolve(*_first, *_second);
  else if (_freeUnknowns > 0)
    ConstraintSolve();
  _solved = true;
}

void KORCrvQuinticInterpolationMk2::FillSets(const std::vector<double>& iSolutions, KORMathSetOfPointsND& oFirst,
                                             KORMathSetOfPointsND& oSecond) const
{
  const long order = 2 * _count;
  const size_t size = static_cast<size_t>(_count * _dimension);
  std::vector<double> first(size), second(size);
  // A coordinate's solutions lie side by side: D, S of point 0, then of point 1...
  for (long c = 0; c < _dimension; ++c)
  {
    const double* const column = iSolutions.data() + c * order;
    for (long i = 0; i < _count; ++i)
    {
      first[static_cast<size_t>(i * _dimension + c)] = column[2 * i];
      second[static_cast<size_t>(i * _dimension + c)] = column[2 * i + 1];
    }
  }
  Store(std::move(first), oFirst);
  Store(std::move(second), oSecond);
}

void KORCrvQuinticInterpolationMk2::Store(std::vector<double>&& iCoordinates, KORMathSetOfPointsND& oSet) const
{
  // A set the operator made is of the base class: it takes the coordinates whole.
  if (&oSet == _ownedFirst.get() || &oSet == _ownedSecond.get())
  {
    oSet = KORMathSetOfPointsND(_dimension, std::move(iCoordinates));
    return;
  }
  oSet.Reset();
  oSet.Reserve(_count);
  for (long i = 0; i < _count; ++i)
    oSet.AddPoint(iCoordinates.data() + i * _dimension);
}

void KORCrvQuinticInterpolationMk2::FreeSolve(KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond)
{
  std::vector<double> solutions(_rowRightHandSides.begin(), _rowRightHandSides.end());
  // Nothing imposed: the rows are square and solved as they are, without squaring their condition. The
  // rows are read by no other step: the factor takes their place.
  if (_count >= 3)
  {
    if (_rows.SolveInPlace(solutions.data(), _dimension) != 0)
      KORGeoOpeThrowInternalError(0x2000c, "KORCrvQuinticInterpolationMk2::Run");
  }
  else
  {
    // Two points: the straight line; the system leaves a quadratic free.
    const double slope = 1.0 / (_parameters[1] - _parameters[0]);
    for (long c = 0; c < _dimension; ++c)
    {
      double* column = solutions.data() + c * 4;
      column[0] = column[2] = slope * (Point(1)[c] - Point(0)[c]);
      column[1] = column[3] = 0.0;
    }
  }
  FillSets(solutions, oFirst, oSecond);
}

void KORCrvQuinticInterpolationMk2::RescaleData()
{
  KORMathSetOfPointsND freeFirst(_dimension, _count);
  KORMathSetOfPointsND freeSecond(_dimension, _count);
  FreeSolve(freeFirst, freeSecond);
  std::vector<double> scaled(static_cast<size_t>(_dimension));
  const auto rescale = [&](KORMathSetOfPointsND& ioSet, const KORMathSetOfPointsND& iFree, long iIndex) {
    const double* imposed = ioSet.GetPoint(iIndex);
    const double squareLength = SquareNormND(imposed, _dimension);
    if (squareLength <= KOREpsg)
      return;
    const double factor = std::sqrt(SquareNormND(iFree.GetPoint(iIndex), _dimension) / squareLength);
    for (long c = 0; c < _dimension; ++c)
      scaled[c] = factor * imposed[c];
    ioSet.SetPoint(iIndex, scaled.data());
  };
  for (long i = 0; i < _count; ++i)
    if (FirstImposed(Flag(i)) && !IsExact(_exactFirst, i))
      rescale(*_first, freeFirst, i);
  for (long i = 0; i < _count; ++i)
    if (SecondImposed(Flag(i)) && !IsExact(_exactSecond, i))
      rescale(*_second, freeSecond, i);
}

void KORCrvQuinticInterpolationMk2::ConstraintSolve()
{
  // Least squares on the weighted rows themselves, the imposed unknowns moved to the right-hand sides:
  // the normal equations would square a condition that uneven parameters already make large.
  const long order = 2 * _count;
  std::vector<long> reduced(static_cast<size_t>(order));
  std::vector<double> solutions(static_cast<size_t>(order * _dimension));
  long freeCount = 0;
  for (long i = 0; i < _count; ++i)
  {
    const bool fixed[2] = {FirstImposed(Flag(i)), SecondImposed(Flag(i))};
    const KORMathSetOfPointsND* sets[2] = {_first, _second};
    for (long k = 0; k < 2; ++k)
    {
      reduced[2 * i + k] = fixed[k] ? -1 : freeCount++;
      for (long c = 0; fixed[k] && c < _dimension; ++c)
        solutions[c * order + 2 * i + k] = sets[k]->GetPoint(i)[c];
    }
  }
  KORMathBandLeastSquares system(freeCount, kRowWidth, _dimension);
  double coefficients[kRowWidth];
  PointRows rows = PointRows::At(_parameters, _count, 0);
  std::vector<double> rightHandSides(static_cast<size_t>(_dimension));
  for (long row = 0; row < order; ++row)
  {
    for (long c = 0; c < _dimension; ++c)
      rightHandSides[c] = _rowRightHandSides[c * order + row];
    std::fill(coefficients, coefficients + kRowWidth, 0.0);
    long firstColumn = -1;
    long count = 0;
    // The row reaches the unknowns of points v - 1 .. v + 1 only.
    const long point = row / 2;
    if (row % 2 == 0)
      rows = PointRows::At(_parameters, _count, point);
    const double* weighted = row % 2 == 0 ? rows.f : rows.g;
    for (long unknown = std::max(0L, 2 * point - 2); unknown < std::min(order, 2 * point + 4); ++unknown)
    {
      const double coefficient = weighted[unknown - 2 * point + 2];
      if (reduced[unknown] < 0)
      {
        for (long c = 0; c < _dimension; ++c)
          rightHandSides[c] -= coefficient * solutions[c * order + unknown];
        continue;
      }
      if (firstColumn < 0)
        firstColumn = reduced[unknown];
      coefficients[reduced[unknown] - firstColumn] = coefficient;
      count = reduced[unknown] - firstColumn + 1;
    }
    if (count > 0)
      system.AddRow(firstColumn, count, coefficients, rightHandSides.data());
  }
  std::vector<double> reducedSolutions(static_cast<size_t>(freeCount * _dimension));
  // Full rank for increasing parameters; a failure means parameters too uneven to solve.
  if (system.Solve(reducedSolutions.data()) != 0)
    KORGeoOpeThrowInternalError(0x2000c, "KORCrvQuinticInterpolationMk2::Run");
  for (long unknown = 0; unknown < order; ++unknown)
    for (long c = 0; reduced[unknown] >= 0 && c < _dimension; ++c)
      solutions[c * order + unknown] = reducedSolutions[c * freeCount + reduced[unknown]];
  FillSets(solutions, *_first, *_second);
}

void KORCrvQuinticInterpolationMk2::CheckSolved(const char* iMethod) const
{
  if (!_solved)
    KORGeoOpeThrowInputError(0x20005, "Run", iMethod);
}

KORKnotVector KORCrvQuinticInterpolationMk2::MakeKnotVector() const
{
  const long inner = _constraints && AnyImposed() ? 3 : 2;
  std::vector<long> multiplicities(static_cast<size_t>(_count), inner);
  multiplicities.front() = multiplicities.back() = 6;
  return KORKnotVector(5, 0, _count, _parameters, multiplicities.data(), 0);
}

std::unique_ptr<KORMathPoint[]> KORCrvQuinticInterpolationMk2::MakePoles(const KORKnotVector& iKnotVector) const
{
  std::vector<double> coefficients(static_cast<size_t>((_count - 1) * _dimension * 6));
  for (long j = 0; j + 1 < _count; ++j)
  {
    const double length = _parameters[j + 1] - _parameters[j];
    for (long c = 0; c < _dimension; ++c)
      KORMathHermiteQuintic(Point(j)[c], _first->GetPoint(j)[c], _second->GetPoint(j)[c], Point(j + 1)[c],
                            _first->GetPoint(j + 1)[c], _second->GetPoint(j + 1)[c], length,
                            coefficients.data() + (j * _dimension + c) * 6);
  }
  return std::unique_ptr<KORMathPoint[]>(
    FromPolynomialBasisToNurbsBasis(&iKnotVector, _dimension, coefficients.data()));
}

KORMathSetOfPointsND KORCrvQuinticInterpolationMk2::ParameterSet() const
{
  KORMathSetOfPointsND parameters(1, _count);
  for (long i = 0; i < _count; ++i)
    parameters.AddPoint(_parameters + i);
  return parameters;
}

KORNurbsCurve* KORCrvQuinticInterpolationMk2::GetNurbsCurve(KORGeoFactory* iFactory)
{
  KORCheckInput(iFactory, "KORQuinticInterpolation", "KORGeoFactory");
  CheckSolved("GetNurbsCurve");
  if (_dimension != 3)
    return nullptr;
  const KORKnotVector knots = MakeKnotVector();
  const std::unique_ptr<KORMathPoint[]> poles = MakePoles(knots);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(knots.GetNumberOfControlPoints(), poles.get()),
                                    nullptr, KORParameterizationAsGiven);
}

KORPNurbs* KORCrvQuinticInterpolationMk2::GetPNurbs(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  KORCheckInput(iFactory, "KORQuinticInterpolation", "KORGeoFactory");
  CheckSolved("GetPNurbs");
  if (_dimension != 2)
    return nullptr;
  KORKnotVector knots = MakeKnotVector();
  const std::unique_ptr<KORMathPoint[]> poles = MakePoles(knots);
  const long count = knots.GetNumberOfControlPoints();
  std::vector<double> uv(static_cast<size_t>(2 * count));
  for (long p = 0; p < count; ++p)
  {
    uv[2 * p] = poles[p].GetX();
    uv[2 * p + 1] = poles[p].GetY();
  }
  return iFactory->CreatePNurbs(knots, 0, uv.data(), nullptr, iSurface, KORParameterizationAsGiven);
}

KORSplineCurve* KORCrvQuinticInterpolationMk2::GetSplineCurve(KORGeoFactory* iFactory)
{
  KORCheckInput(iFactory, "KORQuinticInterpolation", "KORGeoFactory");
  CheckSolved("GetSplineCurve");
  if (_dimension != 3)
    return nullptr;
  const KORMathSetOfPointsND parameters = ParameterSet();
  return iFactory->CreateSplineCurve(&parameters, _points, _first, _second, 0, 1, 2);
}

KORPSpline* KORCrvQuinticInterpolationMk2::GetPSpline(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  KORCheckInput(iFactory, "KORQuinticInterpolation", "KORGeoFactory");
  CheckSolved("GetPSpline");
  if (_dimension != 2)
    return nullptr;
  const KORMathSetOfPointsND parameters = ParameterSet();
  return iFactory->CreatePSpline(&parameters, _points, _first, _second, 0, 1, iSurface);
}

KORMathNurbsMultiForm* KORCrvQuinticInterpolationMk2::GetMultiForm(long iFormDimension)
{
  CheckSolved("GetMultiForm");
  if (iFormDimension <= 0 || _dimension % iFormDimension != 0)
    return nullptr;
  const KORKnotVector knots = MakeKnotVector();
  return new KORMathNurbsMultiForm(&knots, _points, _first, _second);
}

KORMathSetOfPointsND* KORCrvQuinticInterpolationMk2::GetTangents()
{
  static_cast<void>(_ownedFirst.release());
  return _first;
}

KORMathSetOfPointsND* KORCrvQuinticInterpolationMk2::GetSecondDerivatives()
{
  static_cast<void>(_ownedSecond.release());
  return _second;
}

#include "KORLissMethodsMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFSolveur.h"
#include "KORKnotVector.h"
#include "KORLissArcPolynomials.h"
#include "KORLissBandSystem.h"
#include "Support/KORDoubleQuad.h"
#include "KORLissSupport.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The distinct knots of a form.
const double* LissKnots(const KORFrFNurbsMultiForm& iForm, long& oCount)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  oCount = knots->GetNumberOfKnots();
  return values;
}

// Owns the per-arc polynomials that GetEquations hands out.
struct LissArcEquations
{
  std::vector<std::unique_ptr<KORMathPolynomX>> owned;
  std::vector<KORMathPolynomX*> x, y, z;

  explicit LissArcEquations(const KORFrFNurbsMultiForm& iForm)
  {
    const size_t arcs = static_cast<size_t>(iForm.GetKnotVector()->GetNumberOfArcs());
    x.assign(arcs, nullptr);
    y.assign(arcs, nullptr);
    z.assign(arcs, nullptr);
    iForm.GetEquations(0, x.data(), y.data(), z.data(), nullptr);
    for (auto* list : {&x, &y, &z})
      for (KORMathPolynomX* polynomial : *list)
        owned.emplace_back(polynomial);
  }

  // Point and first derivative of arc iArc (from 1) at a local parameter.
  void Eval(long iArc, double iLocal, double* oPoint, double* oDerivative) const
  {
    const size_t arc = static_cast<size_t>(iArc - 1);
    const KORMathPolynomX* coordinates[3] = {x[arc], y[arc], z[arc]};
    for (int c = 0; c < 3; ++c)
    {
      oPoint[c] = oDerivative[c] = 0.0;
      if (coordinates[c])
        coordinates[c]->Eval(iLocal, 3, oPoint + c, oDerivative + c, nullptr);
    }
  }
};

double LissDot(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

// The vector from the form's point iOnForm to iPoint, and its length: the deviation of the point.
double LissDeviation(const double* iPoint, const double* iOnForm, double* oToPoint)
{
  for (int c = 0; c < 3; ++c)
    oToPoint[c] = iPoint[c] - iOnForm[c];
  return std::sqrt(LissDot(oToPoint, oToPoint));
}

// The deviation of every inner point on the arc polynomials, the largest and its point; a point beyond
// the far bound is handed to iFar with its form point, derivative and offset. Inlined into both register
// forms below: one piece of code, the evaluations in four-double registers where the processor has them.
template <class Quad, class Far>
[[gnu::always_inline]] inline void LissMeasureOnArcs(const KORLissArcPolynomials& iArcs, const KORKnotVector& iKnots,
                                                     const double* iParams, const double* iCoords, size_t iCount,
                                                     double iFarSquare, double& oLargest, long& oWorst, Far& iFar)
{
  double largest = oLargest;
  long worst = oWorst;
  for (size_t i = 1; i + 1 < iCount; ++i)
  {
    double local = 0.0;
    long arc = 1;
    iKnots.ConvertGlobalToLocalParameter(iParams[i], local, arc);
    double c[3], toPoint[3];
    iArcs.EvalPoint<Quad>(arc, local, c);
    const double* p = iCoords + 3 * i;
    const double deviation = LissDeviation(p, c, toPoint);
    if (deviation > largest)
    {
      largest = deviation;
      worst = static_cast<long>(i);
    }
    if (!(deviation * deviation > iFarSquare))
      continue;
    double d[3];
    iArcs.EvalDerivative<Quad>(arc, local, d);
    iFar(i, p, c, d, toPoint);
  }
  oLargest = largest;
  oWorst = worst;
}

template <class Far>
KOR_QUAD_TARGET void LissMeasureOnArcsWide(const KORLissArcPolynomials& iArcs, const KORKnotVector& iKnots,
                                                const double* iParams, const double* iCoords, size_t iCount,
                                                double iFarSquare, double& oLargest, long& oWorst, Far& iFar)
{
  LissMeasureOnArcs<KORDoubleQuad>(iArcs, iKnots, iParams, iCoords, iCount, iFarSquare, oLargest, oWorst, iFar);
}

template <class Far>
void LissMeasureOnArcsPairs(const KORLissArcPolynomials& iArcs, const KORKnotVector& iKnots, const double* iParams,
                            const double* iCoords, size_t iCount, double iFarSquare, double& oLargest, long& oWorst,
                            Far& iFar)
{
  LissMeasureOnArcs<KORDoubleQuadPairs>(iArcs, iKnots, iParams, iCoords, iCount, iFarSquare, oLargest, oWorst, iFar);
}
} // namespace

KORLissMethodsMk2::KORLissMethodsMk2(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double iTolerance)
  : KORLissMain(iFactory, iPoints, iTolerance), _bandSystem(std::make_unique<KORLissBandSystem>()),
    _arcPolynomials(std::make_unique<KORLissArcPolynomials>())
{
}

KORLissMethodsMk2::~KORLissMethodsMk2() = default;

void KORLissMethodsMk2::CheckDensity()
{
  _irregularDensity = 0;
  long count = 0;
  const double* knots = LissKnots(*_interpolation, count);
  if (count < 2 || _pointCount < 2)
    return;
  const double mean = (knots[count - 1] - knots[0]) / static_cast<double>(_pointCount - 1);
  for (long k = 1; k < count; ++k)
  {
    const double interval = knots[k] - knots[k - 1];
    if (interval > 5.0 * mean || interval < 0.2 * mean)
      _irregularDensity = 1;
  }
}

void KORLissMethodsMk2::GetFreeEcart(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst,
                                     long& iFormIndex)
{
  const std::unique_ptr<KORFrFNurbsMultiForm> space = LissSpaceForm(iForm);
  const double* coords = FormCoordinates(iFormIndex);
  oDeviation = 0.0;
  oWorst = 0;
  for (long i = 1; i + 1 < _pointCount; ++i)
  {
    double distance = 0.0;
    LissNearest(_factory, *space, coords + 3 * i, &distance, nullptr);
    if (distance > oDeviation)
    {
      oDeviation = distance;
      oWorst = i;
    }
  }
}

void KORLissMethodsMk2::GetEcartWithParameters(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst,
                                               long& iFormIndex)
{
  oDeviation = 0.0;
  oWorst = 0;
  _slidPoints.clear();
  const double polygon = iForm.GetPolygonLength();
  double factor = polygon > 0.0 ? (_params.back() - _params.front()) / polygon : 0.0;
  if (_paramsImposed)
    factor *= std::fabs(_rangeEnd - _rangeStart);
  const double* coords = FormCoordinates(iFormIndex);
  if (!_arcPolynomials->Build(iForm))
  {
    MeasureOnEquations(iForm, coords, factor, oDeviation, oWorst);
    return;
  }
  // Only a point beyond ten tolerances may slide: the others need no derivative.
  const double farSquare = _paramsFrozen ? HUGE_VAL : 100.0 * _tolerance * _tolerance;
  const auto slide = [this, factor](size_t i, const double* p, const double* c, const double* d,
                                    const double* toPoint) { SlideAlong(static_cast<long>(i), p, c, d, toPoint, factor); };
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const size_t n = static_cast<size_t>(_pointCount);
  if (DoubleHasQuadRegisters())
    LissMeasureOnArcsWide(*_arcPolynomials, knots, _params.data(), coords, n, farSquare, oDeviation, oWorst, slide);
  else
    LissMeasureOnArcsPairs(*_arcPolynomials, knots, _params.data(), coords, n, farSquare, oDeviation, oWorst, slide);
}

void KORLissMethodsMk2::MeasureOnEquations(const KORFrFNurbsMultiForm& iForm, const double* iCoords, double iFactor,
                                           double& oDeviation, long& oWorst)
{
  const size_t n = static_cast<size_t>(_pointCount);
  const LissArcEquations equations(iForm);
  const KORKnotVector* knots = iForm.GetKnotVector();
  for (size_t i = 1; i + 1 < n; ++i)
  {
    double local = 0.0;
    long arc = 1;
    knots->ConvertGlobalToLocalParameter(_params[i], local, arc);
    double c[3], d[3];
    equations.Eval(arc, local, c, d);
    const double* p = iCoords + 3 * i;
    double toPoint[3];
    const double deviation = LissDeviation(p, c, toPoint);
    if (deviation > oDeviation)
    {
      oDeviation = deviation;
      oWorst = static_cast<long>(i);
    }
    // Only a point beyond ten tolerances may slide.
    if (_paramsFrozen || !(deviation * deviation > 100.0 * _tolerance * _tolerance))
      continue;
    SlideAlong(static_cast<long>(i), p, c, d, toPoint, iFactor);
  }
}

inline void KORLissMethodsMk2::SlideAlong(long i, const double* iPoint, const double* iOnForm, const double* iDerivative,
                                   const double* iToPoint, double iFactor)
{
  const double* p = iPoint;
  const double* c = iOnForm;
  const double* d = iDerivative;
  const double speed2 = LissDot(d, d);
  // A stationary point of the form gives no tangential direction to slide along.
  if (!(speed2 > 0.0))
    return;
  const double threshold = _paramsImposed ? 10.0 : 1.0;
  const double along = LissDot(d, iToPoint), speed = std::sqrt(speed2);
  const double w = -along / speed2;
  const double foot[3] = {c[0] - w * d[0] - p[0], c[1] - w * d[1] - p[1], c[2] - w * d[2] - p[2]};
  // Mostly along the form: the point's parameter slides towards its foot.
  if (!(threshold * std::sqrt(LissDot(foot, foot)) < std::fabs(w) * speed))
    return;
  // The shift only where it is taken: a division less for every other point.
  double shift = iFactor * along / speed;
  if (_paramsImposed)
    shift = std::clamp(shift, -10.0 * _tolerance, 10.0 * _tolerance);
  SlideParam(i, shift);
}

void KORLissMethodsMk2::SlideParam(long i, double iShift)
{
  double& t = _params[static_cast<size_t>(i)];
  // The parameter stays on the form's range.
  t = std::clamp(t + iShift, _params.front(), _params.back());
  _paramsSlid = 1;
  if (_slidPoints.capacity() < _params.size())
    _slidPoints.reserve(_params.size());
  _slidPoints.push_back(i);
}

bool KORLissMethodsMk2::SlidPointBeyond(KORFrFNurbsMultiForm& iForm, double iBound, long iFormIndex)
{
  // Arcs numbered from an offset are left to the full measure.
  if (_slidPoints.empty() || iForm.GetKnotVector()->GetIndexOffset() != 0 || !_arcPolynomials->Build(iForm))
    return false;
  long count = 0;
  const double* knots = LissKnots(iForm, count);
  const double* coords = FormCoordinates(iFormIndex);
  for (const long i : _slidPoints)
  {
    const double t = _params[static_cast<size_t>(i)];
    // The arc whose inside holds t; on a knot the search's cursor would choose the arc, so such a point
    // is left to the full measure.
    const long arc = std::upper_bound(knots, knots + count, t) - knots;
    if (arc == 0 || arc == count || knots[arc - 1] == t)
      continue;
    double c[3], d[3], toPoint[3];
    _arcPolynomials->Eval(arc, t - knots[arc - 1], c, d);
    if (LissDeviation(coords + 3 * i, c, toPoint) > iBound)
      return true;
  }
  return false;
}

void KORLissMethodsMk2::CalculPdCTangentes(KORFrFNurbsMultiForm& iForm, double* iLengths, KORMathPoint* oPoles,
                                           long& iFormIndex)
{
  long count = 0;
  const double* knots = LissKnots(iForm, count);
  const double degree = static_cast<double>(iForm.GetKnotVector()->GetDegree());
  const double first = (knots[1] - knots[0]) / degree, last = (knots[count - 1] - knots[count - 2]) / degree;
  oPoles[0] = oPoles[1] = KORMathPoint(0.0, 0.0, 0.0);
  const double* tangents = UnitTangents(iFormIndex);
  const long poles = iForm.GetNumberOfCPsByForm();
  if (HasFirstTangent(iFormIndex))
  {
    const KORMathPoint start = iForm.GetOneControlPoint(1, 1);
    const double step = first * iLengths[0];
    oPoles[0] = KORMathPoint(start.GetX() + step * tangents[0], start.GetY() + step * tangents[1],
                             start.GetZ() + step * tangents[2]);
  }
  if (HasLastTangent(iFormIndex))
  {
    const KORMathPoint end = iForm.GetOneControlPoint(poles, 1);
    const double step = last * iLengths[1];
    oPoles[1] = KORMathPoint(end.GetX() - step * tangents[3], end.GetY() - step * tangents[4],
                             end.GetZ() - step * tangents[5]);
  }
}

void KORLissMethodsMk2::LeastSquare(KORFrFNurbsMultiForm& iForm, long* iFixed, long& oSolved, long& iFormIndex)
{
  oSolved = 0;
  double* coords = _coords.data() + 3 * static_cast<size_t>(_pointCount) * static_cast<size_t>(iFormIndex);
  // The common case, without energy terms, needs neither the dense system nor its Gram matrices.
  if (_bandSystem->Solve(iForm, iFixed, coords, _params.data(), _pointCount))
  {
    DropPendingForm();
    // No knot to remove: the count says so, the ranks after it are not read.
    _ranks.resize(static_cast<size_t>(std::max(_pointCount, iForm.GetNumberOfCPsByForm()) + 1));
    _ranks[0] = 0;
    oSolved = 1;
    return;
  }
  // The general solver reads the form's poles, and an unsolved form lives on.
  CompleteForm(iForm);
  KORFrFSolveur solver(iForm, iFixed, ADVANCED);
  solver.UnSetL2Term();
  const long poles = iForm.GetNumberOfCPsByForm();
  _ranks.assign(static_cast<size_t>(std::max(_pointCount, poles) + 1), 0);
  const double smoothing = _irregularDensity ? 0.01 : 0.0;
  const double curvature = 0.25 * _tolerance * _tolerance;
  KORMathNxNFullSymMatrix matrix(poles);
  std::vector<double> rightHandSide(3 * static_cast<size_t>(poles), 0.0);
  long poor = 0, singular = 0, count = _pointCount;
  solver.EcartMatrixForLiss(coords, _params.data(), count, rightHandSide.data(), &matrix, poor, singular,
                            _ranks.data());
  solver.SetOtherMatrix(matrix, rightHandSide.data());
  const auto stiffen = [&] {
    solver.ComputeEnergy(0.0, curvature);
    if (solver.CheckDeterminant())
      solver.ComputeEnergy(0.0, 100.0 * curvature);
  };
  if (_irregularDensity && (poor || singular))
    solver.ComputeEnergy(smoothing, curvature);
  else if (!_irregularDensity && poor && singular)
  {
    stiffen();
    _leastSquareState += 2;
  }
  else if (!_irregularDensity && poor)
  {
    _leastSquareState = _leastSquareState == 2 ? 0 : _leastSquareState + 1;
    return;
  }
  else if (!_irregularDensity && singular)
    stiffen();
  solver.Run();
  oSolved = 1;
}

void KORLissMethodsMk2::LocalTry(KORFrFNurbsMultiForm& iForm, long iWorst)
{
  if (_leastSquareState == 1)
    RemoveReportedKnots(iForm);
  else
    InsertKnotNear(iForm, iWorst);
}

void KORLissMethodsMk2::RemoveReportedKnots(KORFrFNurbsMultiForm& ioForm)
{
  const KORKnotVector* knots = ioForm.GetKnotVector();
  long removed = 0;
  // From the last rank down, so that a removal leaves the ranks still to do in place.
  std::vector<long> ranks(_ranks.begin() + 1, _ranks.begin() + 1 + _ranks[0]);
  std::sort(ranks.rbegin(), ranks.rend());
  for (long rank : ranks)
  {
    long count = 0;
    const double* values = LissKnots(ioForm, count);
    if (rank <= 1 || rank >= count)
      continue;
    const double value = values[rank - 1];
    const long multiplicity = knots->GetKnotMultiplicity(rank);
    ioForm.NaturalKnotRemoval(value, multiplicity);
    knots = ioForm.GetKnotVector();
    ++removed;
  }
  _leastSquareState = removed ? _leastSquareState + 1 : 0;
}

void KORLissMethodsMk2::InsertKnotNear(KORFrFNurbsMultiForm& ioForm, long iWorst)
{
  const long degree = ioForm.GetKnotVector()->GetDegree();
  const long previous = _lastInsertion;
  double knot = 0.0;
  long index = iWorst;
  if (std::labs(previous - iWorst) < degree)
  {
    // Near the last insertion: that knot gives way to one between it and the worst point.
    long count = 0;
    const double* values = LissKnots(ioForm, count);
    const bool present = std::find(values + 1, values + count - 1, _lastInsertedKnot) != values + count - 1;
    if (previous != 0 && present)
      ioForm.NaturalKnotRemoval(_lastInsertedKnot, degree - 2);
    index = (previous + iWorst) / 2;
    knot = _params[static_cast<size_t>(index)];
  }
  else
  {
    knot = _params[static_cast<size_t>(iWorst)];
    long count = 0;
    const double* values = LissKnots(ioForm, count);
    const double first = values[0], last = values[count - 1], span = std::fabs(first - last);
    for (long k = 0; k < count; ++k)
    {
      if (!(std::fabs(values[k] - knot) / span < 0.01))
        continue;
      knot = values[k] + 0.1 * span;
      if (knot > last)
        knot = values[k] + 0.5 * (last - values[k]);
      else if (k + 1 < count && std::fabs(knot - values[k + 1]) < 0.01 * span)
        knot = 0.5 * (values[k] + values[k + 1]);
      break;
    }
  }
  _lastInsertion = index;
  _lastInsertedKnot = knot;
  long count = 0;
  const double* values = LissKnots(ioForm, count);
  // A knot on an end would only raise the end multiplicity.
  if (!(knot > values[0] && knot < values[count - 1]))
    return;
  ioForm.KnotInsertion(knot, degree - 2);
}

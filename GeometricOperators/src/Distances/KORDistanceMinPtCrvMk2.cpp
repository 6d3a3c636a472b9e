#include "Distances/KORDistanceMinPtCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORCurveEndArcs.h"
#include "Frame/KORCurveArcEvaluation.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KOREquationDistancePtCrv.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrString.h"
#include "KORMathAttrNames.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathCircle.h"
#include "KORMathFractionX.h"
#include "KORMathLine.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomialServices.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <optional>

namespace
{
// A p-curve on a NURBS surface, or an edge curve whose first curve is one: their distance functions
// wave enough for the minimiser's denser first sampling to pay.
bool WantsDiscretization(const KORCurve* iCurve)
{
  if (const KOREdgeCurve* edge = KORAsEdgeCurve(iCurve))
    iCurve = edge->Next(nullptr);
  const KORPCurve* pcurve = KORAsPCurve(iCurve);
  const KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
  return surface && surface->IsATypeOf(KORSurfaceTypeCode::Nurbs);
}

double SquareDistance(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).SquareNorm(); }

// The highest coordinate degree whose squared distance is minimised in closed form.
constexpr int kLargestDegree = 12;

// Adds the square of the polynomial iA - iShift (degree iDegree) to ioSquare. Each coefficient sums
// its products in a register, j rising, as the plain double loop over j and k did: the same sums,
// without the overlapping vector stores on the coefficients that stalled every row, nor a copy of
// the coefficients (the shifted constant is picked in place).
template <class Degree>
void AddSquareOf(const double* iA, Degree iDegree, double iShift, double* ioSquare)
{
  const int degree = iDegree;
  const double c0 = iA[0] - iShift;
  for (int m = 0; m <= 2 * degree; ++m)
  {
    double sum = ioSquare[m];
    const int last = std::min(m, degree);
    for (int j = std::max(0, m - degree); j <= last; ++j)
    {
      const double cj = j == 0 ? c0 : iA[j];
      const double ck = j == m ? c0 : iA[m - j];
      sum += cj * ck;
    }
    ioSquare[m] = sum;
  }
}

// Cubic arcs, the common case, take the loops unrolled: the same products summed in the same order.
void AddSquare(const double* iA, int iDegree, double iShift, double* ioSquare)
{
  if (iDegree == 3)
    return AddSquareOf(iA, std::integral_constant<int, 3>(), iShift, ioSquare);
  AddSquareOf(iA, iDegree, iShift, ioSquare);
}

// KORMathBox::SquareDistanceTo inline: the same sums in the same order, read from the box's corners
// in place.
inline double BoxSquareDistance(const KORMathBox& iBox, const double (&iPoint)[3])
{
  const KORMathPoint low = iBox.GetLow();
  const KORMathPoint high = iBox.GetHigh();
  if (low.GetX() > high.GetX() || low.GetY() > high.GetY() || low.GetZ() > high.GetZ())
    return KORMathInfinite;
  const double x = std::max(std::max(low.GetX() - iPoint[0], iPoint[0] - high.GetX()), 0.);
  const double y = std::max(std::max(low.GetY() - iPoint[1], iPoint[1] - high.GetY()), 0.);
  const double z = std::max(std::max(low.GetZ() - iPoint[2], iPoint[2] - high.GetZ()), 0.);
  return ((0. + x * x) + y * y) + z * z;
}

// True when the polynomial's value at iT is surely at most iCeiling: Horner's value plus a bound of
// its rounding. The Bernstein enclosure of the polynomial on an interval starting at iT holds that
// value, so that the enclosure's low end is then at most iCeiling too, and need not be computed.
bool SurelyAtMost(const double* iCoefficients, int iDegree, double iT, double iCeiling)
{
  double value = iCoefficients[iDegree];
  double magnitude = std::fabs(value);
  const double reach = std::fabs(iT);
  for (int i = iDegree - 1; i >= 0; --i)
  {
    value = value * iT + iCoefficients[i];
    magnitude = magnitude * reach + std::fabs(iCoefficients[i]);
  }
  // Horner's error stays below 2 * degree unit roundoffs (half epsilons) of the magnitude: generous.
  return value + 4.0 * (iDegree + 1) * std::numeric_limits<double>::epsilon() * magnitude <= iCeiling;
}

// A reach beyond which a box's first axis alone puts it farther than iLimit: a gap g > reach has
// fl(g * g) > iLimit (the square root's rounding and the square's are covered by the margin, and
// gaps too small to square without underflow are never dropped). Infinite or not a number when
// iLimit is, then nothing is dropped.
double ScreenReach(double iLimit)
{
  return std::fmax(std::sqrt(iLimit) * (1.0 + 8.0 * std::numeric_limits<double>::epsilon()), 1e-150);
}

// True when box iBox lies, on its first axis, farther from iX than iReach. Such a box has
// BoxSquareDistance above the limit of the reach, or not a number: it would not be queued.
bool BeyondReach(const KORMathBox& iBox, double iX, double iReach)
{
  return iBox.GetLow().GetX() - iX > iReach || iX - iBox.GetHigh().GetX() > iReach;
}

// Bit i set when box i of iBoxes (iSize of them, at most 64) is not beyond reach on its first axis.
// The arcs go two at a time where the processor has double pairs: the same comparisons, each
// exact, so that the same bits.
uint64_t WithinReach(const KORMathBox* iBoxes, long iSize, double iX, double iReach)
{
  uint64_t near = 0;
  long i = 0;
#if defined(__SSE2__)
  const __m128d x = _mm_set1_pd(iX);
  const __m128d reach = _mm_set1_pd(iReach);
  for (; i + 1 < iSize; i += 2)
  {
    const __m128d low = _mm_set_pd(iBoxes[i + 1].GetLow().GetX(), iBoxes[i].GetLow().GetX());
    const __m128d high = _mm_set_pd(iBoxes[i + 1].GetHigh().GetX(), iBoxes[i].GetHigh().GetX());
    const __m128d beyond =
      _mm_or_pd(_mm_cmpgt_pd(_mm_sub_pd(low, x), reach), _mm_cmpgt_pd(_mm_sub_pd(x, high), reach));
    near |= static_cast<uint64_t>(~_mm_movemask_pd(beyond) & 3) << i;
  }
#endif
  for (; i < iSize; ++i)
    near |= static_cast<uint64_t>(!BeyondReach(iBoxes[i], iX, iReach)) << i;
  return near;
}

// (distance, arc) after the other, as the pair of the two would compare.
template <class Key>
bool Later(const Key& iA, const Key& iB)
{
  return iB.distance < iA.distance || (!(iA.distance < iB.distance) && iB.arc < iA.arc);
}
} // namespace

// The coordinate functions of every arc of a multi-form's first form, in the arc's local parameter:
// the polynomials, and for a rational form the fractions by the weight polynomial.
struct KORDistanceMinPtCrvMk2::MultiFormArcs
{
  explicit MultiFormArcs(const KORMathNurbsMultiForm& iForm)
    : knots(*iForm.GetKnotVector())
    , arcs(knots.GetNumberOfArcs())
  {
    const std::size_t count = static_cast<std::size_t>(arcs);
    std::vector<KORMathPolynomX*> raw(4 * count, nullptr);
    iForm.GetEquations(0, raw.data(), raw.data() + count, raw.data() + 2 * count,
                       iForm.IsRational() ? raw.data() + 3 * count : nullptr);
    polynomials.reserve(raw.size());
    for (KORMathPolynomX* polynomial : raw)
      polynomials.emplace_back(polynomial);
    coordinates.resize(count);
    for (std::size_t a = 0; a < count; ++a)
      for (std::size_t i = 0; i < 3; ++i)
      {
        const KORMathFunctionX* numerator = polynomials[i * count + a].get();
        if (iForm.IsRational())
        {
          fractions.push_back(std::make_unique<KORMathFractionX>(numerator, polynomials[3 * count + a].get()));
          numerator = fractions.back().get();
        }
        coordinates[a][i] = numerator;
      }
    const double* values = nullptr;
    knots.GetKnots(values);
    first = values[0];
    last = values[knots.GetNumberOfKnots() - 1];
  }

  // The coordinate functions of arc iArc (from 1).
  const std::array<const KORMathFunctionX*, 3>& Arc(long iArc) const
  {
    return coordinates[static_cast<std::size_t>(iArc - 1)];
  }

  KORMathPoint PointAt(double iGlobal) const
  {
    double local = 0.0;
    long arc = 1;
    knots.ConvertGlobalToLocalParameter(iGlobal, local, arc);
    const auto& c = Arc(arc);
    return KORMathPoint(c[0]->Eval(local), c[1]->Eval(local), c[2]->Eval(local));
  }

  KORKnotVector knots;
  long arcs;
  double first = 0.0;
  double last = 0.0;
  std::vector<std::unique_ptr<KORMathPolynomX>> polynomials;
  std::vector<std::unique_ptr<KORMathFractionX>> fractions;
  std::vector<std::array<const KORMathFunctionX*, 3>> coordinates;
};

KORDistanceMinPtCrvMk2::KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve)
  : KORDistanceMinPtCrv(iFactory)
  , _point(iPoint)
  , _curve(iCurve)
  , _discretize(WantsDiscretization(iCurve))
  , _equations(KOROffersArcEquations(iCurve))
{
  // An arc read through evaluation has no polynomial form: its distance is sampled densely.
  if (!_equations)
    _discretize = true;
  iCurve->GetStartLimit(_start);
  iCurve->GetEndLimit(_end);
}

KORDistanceMinPtCrvMk2::KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                               const KORCrvLimits& iLimits)
  : KORDistanceMinPtCrvMk2(iFactory, iPoint, iCurve)
{
  SetLimits(iLimits);
}

KORDistanceMinPtCrvMk2::KORDistanceMinPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                               const KORMathNurbsMultiForm* iForm)
  : KORDistanceMinPtCrv(iFactory)
  , _point(iPoint)
  , _form(std::make_unique<MultiFormArcs>(*iForm))
{}

struct KORDistanceMinPtCrvMk2::SamplingMinimiser
{
  explicit SamplingMinimiser(bool iDiscretize)
  {
    options.AddAttribute(limitValue);
    options.AddAttribute(absolute);
    if (iDiscretize)
      options.AddAttribute(discretization);
  }
  SamplingMinimiser(const SamplingMinimiser&) = delete;
  SamplingMinimiser& operator=(const SamplingMinimiser&) = delete;

  KORMathAttrDoubleValue limitValue{AttrFunctionXLimitValue, 0.0};
  KORMathAttrString absolute{AttrFunctionXAbsoluteExtremum};
  KORMathAttrString discretization{AttrFunctionXDiscretizationMethod};
  KORMathAttrList options;
  KORMathSetOfPointsND minima{1};
};

KORDistanceMinPtCrvMk2::~KORDistanceMinPtCrvMk2() = default;

KORDistanceMinPtCrvMk2::SamplingMinimiser& KORDistanceMinPtCrvMk2::Sampling()
{
  if (!_sampling)
    _sampling = std::make_unique<SamplingMinimiser>(_discretize);
  return *_sampling;
}

double KORDistanceMinPtCrvMk2::GetDistance() const
{
  if (std::isfinite(_sqrDistance))
    return std::sqrt(_sqrDistance);
  // A distance beyond the square root of the largest double: measured again without squaring.
  const KORMathVector gap = _point - (_curve ? KORPointAt(_curve, _param) : _form->PointAt(_globalValue));
  return std::hypot(gap.GetX(), gap.GetY(), gap.GetZ());
}

KORPointOnCurve* KORDistanceMinPtCrvMk2::GetPointOnCurve()
{
  return _curve ? GetFactory()->CreatePointOnCurve(_param, _curve) : nullptr;
}

void KORDistanceMinPtCrvMk2::SetLimits(const KORCrvLimits& iLimits)
{
  if (!_curve)
    return;
  iLimits.GetLow(_start);
  iLimits.GetHigh(_end);
}

int KORDistanceMinPtCrvMk2::Run()
{
  KORCheckFinite(_point, "Run", "KORDistanceMinPtCrv");
  const int beyond = _curve ? RunOnCurve() : RunOnMultiForm();
  // Only a curve that is not finite itself gives no distance from a finite point.
  if (std::isnan(_sqrDistance))
    KORGeoOpeThrowInputError(0x20003, _curve ? "KORCurve" : "KORMathNurbsMultiForm", "Run", "KORDistanceMinPtCrv");
  return beyond;
}

// The squared distance from the point to a polynomial arc is a polynomial, whose lowest value on the
// arc lies at an end or at a zero of its derivative: all of them are met, none missed between samples.
bool KORDistanceMinPtCrvMk2::LowestOnPolynomialArc(const KORMathFunctionX& iFunction,
                                                   const KORMathFunctionX* const (&iArc)[3], double iLow,
                                                   double iHigh, double& oT, bool& oAbove) const
{
  double point[3];
  _point.GetCoord(point);
  double square[2 * kLargestDegree + 1] = {};
  int degree = 0;
  for (int i = 0; i < 3; ++i)
  {
    const KORMathPolynomX* coordinate = KORMathAsPolynomial(iArc[i]);
    if (!coordinate || coordinate->GetDegree() > kLargestDegree)
      return false;
    const int d = coordinate->GetDegree();
    AddSquare(coordinate->GetCoefficients(), d, point[i], square);
    degree = std::max(degree, 2 * d);
  }
  const KORMathInterval domain(iLow, iHigh);
  // An arc whose enclosure lies above the distance to beat gives no candidate: its lowest value is not
  // searched (the margin covers the rounding of the evaluations that would have compared it). An arc
  // whose start already lies within half the margin keeps its search without the enclosure.
  const double limit = std::fmin(_sqrDistance, _bound);
  if (!SurelyAtMost(square, degree, iLow, limit + 0.5e-9 * (1.0 + limit)))
  {
    const KORMathInterval range = KORMathPolynomialRange(square, degree, domain);
    if (range.GetLow() > limit + 1e-9 * (1.0 + limit + std::fabs(range.GetHigh())))
    {
      oT = iLow;
      oAbove = true;
      return true;
    }
  }
  double lowest = 0.0;
  if (!KORMathPolynomialLowest(square, degree, domain, oT, lowest))
    return false;
  // A distance nearly constant over the arc (an arc shrunk to a point, a circle about the point):
  // the minimiser's constant test picks the place.
  const double highestEnd = std::fmax(iFunction.Eval(iLow), iFunction.Eval(iHigh));
  return highestEnd - lowest > 1e-6 * (1.0 + std::fabs(highestEnd));
}

bool KORDistanceMinPtCrvMk2::MinimizeOn(const KORMathFunctionX& iFunction, const KORMathFunctionX* const (&iArc)[3],
                                        double iLow, double iHigh, double& oT, double& oSqrDistance)
{
  const double limit = std::fmin(_sqrDistance, _bound);
  bool above = false;
  if (LowestOnPolynomialArc(iFunction, iArc, iLow, iHigh, oT, above))
  {
    if (above)
      return false;
    oSqrDistance = iFunction.Eval(oT);
    return oSqrDistance <= limit;
  }
  SamplingMinimiser& sampling = Sampling();
  sampling.limitValue.SetValue(limit);
  sampling.minima.Reset();
  if (iFunction.Minimize(KORMathInterval(iLow, iHigh), sampling.minima, &sampling.options) == 2)
  {
    oT = iLow;
    oSqrDistance = iFunction.Eval(iLow);
    return true;
  }
  if (sampling.minima.GetNumberOfPoints() == 0)
    return false;
  oT = sampling.minima.GetPoint(0)[0];
  oSqrDistance = iFunction.Eval(oT);
  return true;
}

void KORDistanceMinPtCrvMk2::TakeCurvePoint(const KORCrvParam& iParam, const KORMathPoint& iPoint)
{
  _param = iParam;
  _sqrDistance = SquareDistance(iPoint, _point);
}

// Lines and circles: the foot of P when it lies on the arc, else the nearer end. False for other
// curves.
bool KORDistanceMinPtCrvMk2::RunClosedForm(const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  const bool isLine = _curve->IsATypeOf(KORCurveTypeCode::Line);
  if (!isLine && !_curve->IsATypeOf(KORCurveTypeCode::Circle))
    return false;
  if (!_curve->HasMathCurve())
    return false;
  const std::unique_ptr<KORMathCurve> shape(_curve->GetMathCurve());
  if (!shape)
    return false;
  double foot = 0.0;
  if (!shape->Project(_point, foot))
  {
    if (!isLine)
    {
      // On a circle's axis every point of the circle is nearest.
      const auto& circle = static_cast<const KORMathCircle&>(*shape);
      const double radius = circle.GetRadius();
      _param = iStart;
      _sqrDistance = SquareDistance(_point, circle.GetCenter()) + radius * radius;
    }
    return true;
  }
  double params[2] = {0.0, 0.0};
  const double resolution = GetFactory()->GetResolution(KORResolutionC0);
  if (shape->GetParam(shape->EvalPoint(foot), params, resolution, iStart.GetParam(), iEnd.GetParam()) > 0)
  {
    const KORCrvParam inside(params[0], iStart);
    TakeCurvePoint(inside, KORPointAt(_curve, inside));
  }
  return true;
}

// Up to about ten arc starts spread over the inner arcs give the minimisations a good bound.
void KORDistanceMinPtCrvMk2::TryInnerArcStarts(long iFirstArc, long iLastArc)
{
  const long span = iLastArc - iFirstArc;
  long spread = 0;
  KORCrvLimits limits;
  KORCrvParam low;
  // A start whose arc box lies farther than the best distance cannot beat it: it is not evaluated (the
  // box holds the arc, so that the start's distance is at least the box's).
  long firstBoxArc = 1;
  long lastBoxArc = 0;
  const KORMathBox* boxes = _curve->GetInternalMaxBoundingBoxes(firstBoxArc, lastBoxArc);
  double point[3];
  _point.GetCoord(point);
  // The starts taken are the arcs where ten times the rank from the first arc first exceeds the
  // spread: the next one is found at once, not by stepping over the arcs between.
  for (long arc = iFirstArc + 1; arc < iLastArc; arc = std::max(arc + 1, iFirstArc + spread / 10 + 1))
  {
    spread += span;
    if (boxes && firstBoxArc <= arc && arc <= lastBoxArc)
    {
      const double boxDistance = BoxSquareDistance(boxes[arc - firstBoxArc], point);
      if (boxDistance < KORMathInfinite && boxDistance > _sqrDistance)
        continue;
    }
    KORArcLimits(_curve, arc, _equations, limits);
    limits.GetLow(low);
    const KORMathPoint start = KORPointAt(_curve, low);
    const double sqrDistance = SquareDistance(start, _point);
    if (IsBetter(sqrDistance))
      TakeCurvePoint(low, start);
  }
}

void KORDistanceMinPtCrvMk2::MinimizeOnArcs(const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  const long firstArc = iStart.GetArcNumber();
  const long lastArc = iEnd.GetArcNumber();
  // Nearest boxes first: the first minimisations lower the distance that the others' boxes must beat.
  // The arcs of most curves are ordered on the stack; longer curves take the member's storage, one
  // allocation for the run.
  const std::size_t arcCount = static_cast<std::size_t>(std::max(lastArc - firstArc + 1, 0L));
  std::array<ArcKey, kStackArcs> stackOrder;
  if (arcCount > kStackArcs)
    _arcOrder.resize(arcCount);
  ArcKey* const order = arcCount > kStackArcs ? _arcOrder.data() : stackOrder.data();
  std::size_t queued = 0;
  // The curve's own array of arc boxes spares a call per arc.
  long firstBoxArc = 1;
  long lastBoxArc = 0;
  const KORMathBox* boxes = _curve->GetInternalMaxBoundingBoxes(firstBoxArc, lastBoxArc);
  if (boxes && firstBoxArc <= firstArc && lastArc <= lastBoxArc)
  {
    double point[3];
    _point.GetCoord(point);
    const double limit = _sqrDistance;
    // Most boxes are told apart by their first axis alone, against the reach of the limit, which
    // drops only boxes the full distance would drop. Both passes go without a branch per arc: which
    // arcs pass is no pattern a branch could learn.
    const double reach = ScreenReach(limit);
    const KORMathBox* const first = boxes + (firstArc - firstBoxArc);
    const long count = lastArc - firstArc + 1;
    // The arcs within reach are marked in a word per 64 arcs, then measured in full in arc order.
    for (long word = 0; word < count; word += 64)
    {
      uint64_t near = WithinReach(first + word, std::min(count - word, 64L), point[0], reach);
      for (; near != 0; near &= near - 1)
      {
        const long arc = firstArc + word + std::countr_zero(near);
        const double boxDistance = BoxSquareDistance(boxes[arc - firstBoxArc], point);
        order[queued] = {boxDistance, arc};
        queued += boxDistance <= limit;
      }
    }
  }
  else if (!_equations)
  {
    // Without equations the arcs offer no boxes either: every arc is searched, in order.
    for (long arc = firstArc; arc <= lastArc; ++arc)
      order[queued++] = {0.0, arc};
  }
  else
  {
    KORMathBox box;
    for (long arc = firstArc; arc <= lastArc; ++arc)
    {
      _curve->GetInternalMaxBoundingBox(arc, box);
      const double boxDistance = box.SquareDistanceTo(_point);
      if (boxDistance <= _sqrDistance)
        order[queued++] = {boxDistance, arc};
    }
  }
  // A heap hands the arcs out in the order of a sort, (box distance, arc) keys being distinct, and
  // only as many as are searched are ordered.
  const auto later = [](const ArcKey& iA, const ArcKey& iB) { return Later(iA, iB); };
  std::make_heap(order, order + queued, later);

  std::optional<KOREquationUse<KORCurve>> use;
  if (_equations)
    use.emplace(_curve);
  KOREquationDistancePtCrv function(_point, nullptr, nullptr, nullptr);
  KORCrvLimits limits;
  for (auto* next = order + queued; next != order; --next)
  {
    std::pop_heap(order, next, later);
    const auto [boxDistance, arc] = *(next - 1);
    if (boxDistance > _sqrDistance)
      break;
    KORArcLimits(_curve, arc, _equations, limits);
    double low = 0.0;
    double high = 0.0;
    if (!KORArcRangeWithin(arc, limits, iStart, iEnd, low, high))
      continue;
    if (_equations)
    {
      const KORArcEquation equation(_curve, arc);
      MinimizeOnArc(function, {equation.x, equation.y, equation.z}, arc, low, high);
    }
    else
    {
      const KORCurveArcEvaluation evaluation(_curve, arc);
      MinimizeOnArc(function, {evaluation.X(), evaluation.Y(), evaluation.Z()}, arc, low, high);
    }
  }
}

void KORDistanceMinPtCrvMk2::MinimizeOnArc(KOREquationDistancePtCrv& ioFunction,
                                           const KORMathFunctionX* const (&iCoordinates)[3], long iArc, double iLow,
                                           double iHigh)
{
  ioFunction.SetCurve(iCoordinates[0], iCoordinates[1], iCoordinates[2]);
  double t = 0.0;
  double sqrDistance = 0.0;
  if (MinimizeOn(ioFunction, iCoordinates, iLow, iHigh, t, sqrDistance) && IsBetter(sqrDistance))
  {
    _curve->CreateParam(t, iArc, _param);
    _sqrDistance = sqrDistance;
  }
}

int KORDistanceMinPtCrvMk2::RunOnCurve()
{
  KORCrvParam start = _start;
  KORCrvParam end = _end;
  const KORMathPoint startPoint = KORPointAt(_curve, start);
  const KORMathPoint endPoint = KORPointAt(_curve, end);
  if (_equations)
    KORMoveEndsOffEmptyArcs(_curve, start, end);
  // The nearer end, the start on a tie.
  if (SquareDistance(endPoint, _point) < SquareDistance(startPoint, _point))
    TakeCurvePoint(_end, endPoint);
  else
    TakeCurvePoint(_start, startPoint);
  if (RunClosedForm(start, end))
    return _sqrDistance > _bound ? 1 : 0;
  TryInnerArcStarts(start.GetArcNumber(), end.GetArcNumber());
  MinimizeOnArcs(start, end);
  return _sqrDistance > _bound ? 1 : 0;
}

int KORDistanceMinPtCrvMk2::RunOnMultiForm()
{
  const MultiFormArcs& form = *_form;
  // The nearer end, the last knot on a tie.
  const double first = SquareDistance(form.PointAt(form.first), _point);
  const double last = SquareDistance(form.PointAt(form.last), _point);
  _globalValue = first < last ? form.first : form.last;
  _sqrDistance = std::fmin(first, last);
  KOREquationDistancePtCrv function(_point, nullptr, nullptr, nullptr);
  for (long arc = 1; arc <= form.arcs; ++arc)
  {
    double low = 0.0;
    double high = 0.0;
    form.knots.GetInternalExtremities(arc, low, high);
    if (high <= low)
      continue;
    const auto& c = form.Arc(arc);
    const KORMathFunctionX* const coordinates[3] = {c[0], c[1], c[2]};
    function.SetCurve(c[0], c[1], c[2]);
    double t = 0.0;
    double sqrDistance = 0.0;
    if (MinimizeOn(function, coordinates, low, high, t, sqrDistance) && IsBetter(sqrDistance))
    {
      form.knots.ConvertLocalToGlobalParameter(t, arc, _globalValue);
      _sqrDistance = sqrDistance;
    }
  }
  return _sqrDistance > _bound ? 1 : 0;
}

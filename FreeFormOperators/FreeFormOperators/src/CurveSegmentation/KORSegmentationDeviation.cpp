#include "KORSegmentationDeviation.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORDistanceMinPtCrv.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORNewtonInBracket.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct SegDistanceDeleter
{
  void operator()(KORDistanceMinPtCrv* iOperator) const { Remove(iOperator); }
};
using SegDistancePtr = std::unique_ptr<KORDistanceMinPtCrv, SegDistanceDeleter>;

// Share of the target's range searched on each side of the mapped parameter before the whole target.
constexpr double SegWindow = 0.02;

// The last of iKnots at or below iT, clamped to the arcs (0 to size - 2): std::upper_bound's answer,
// walked from ioHint, which keeps it (successive samples lie close, so their arcs are neighbours); a
// far jump or a NaN goes to the binary search. Inlined: four searches per measured point.
[[gnu::always_inline]] inline size_t SegArcNear(const std::vector<double>& iKnots, double iT, size_t& ioHint)
{
  const long last = static_cast<long>(iKnots.size()) - 2;
  if (last >= 0 && !std::isnan(iT))
  {
    size_t a = std::min(ioHint, static_cast<size_t>(last));
    for (int step = 0; step < 8; ++step)
    {
      if (a < static_cast<size_t>(last) && iKnots[a + 1] <= iT)
        ++a;
      else if (a > 0 && iKnots[a] > iT)
        --a;
      else
        return ioHint = a;
    }
  }
  const auto at = std::upper_bound(iKnots.begin(), iKnots.end(), iT) - iKnots.begin() - 1;
  return ioHint = static_cast<size_t>(std::clamp<long>(at, 0, last));
}

} // namespace

// Coordinates of a non-rational form as polynomials of each arc's local parameter, their coefficients
// kept flat (x, y, z of each arc in turn): the deviation evaluates them hundreds of thousands of times,
// and a polynomial object per coordinate costs a pointer chase and a size lookup per evaluation.
struct SegArcEquations
{
  std::vector<double> coefficients;
  // Per arc and coordinate, the offset of its coefficients and its degree.
  std::vector<size_t> offsets;
  std::vector<int> degrees;
  // Every coordinate of every arc a cubic: the coefficients of arc a and coordinate c start at 12 a + 4 c.
  bool cubic = false;
  // The cubics again with the coordinates side by side (coefficient e of coordinate c of arc a at
  // 16 a + 4 e + c, the fourth lane padding): the three Horner passes run as one, lane by lane.
  std::vector<double> lanes;

  size_t Arcs() const { return offsets.size() / 3; }
  void Clear()
  {
    coefficients.clear();
    offsets.clear();
    degrees.clear();
    cubic = false;
    lanes.clear();
  }
};

namespace
{

// The arc polynomials of the first form; none for a rational or planar form.
void SegGetEquations(const KORMathNurbsMultiForm& iForm, SegArcEquations& oEquations)
{
  oEquations.Clear();
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const long arcs = knots.GetNumberOfArcs();
  if (arcs < 1 || iForm.IsRational() || !iForm.GetArcCoefficients(0, oEquations.coefficients))
  {
    oEquations.Clear();
    return;
  }
  const int degree = static_cast<int>(knots.GetDegree());
  const size_t size = static_cast<size_t>(degree + 1);
  oEquations.offsets.resize(3 * static_cast<size_t>(arcs));
  for (size_t at = 0; at < oEquations.offsets.size(); ++at)
    oEquations.offsets[at] = at * size;
  oEquations.degrees.assign(oEquations.offsets.size(), degree);
  oEquations.cubic = degree == 3;
  if (!oEquations.cubic)
    return;
  oEquations.lanes.assign(16 * static_cast<size_t>(arcs), 0.0);
  for (size_t a = 0; a < static_cast<size_t>(arcs); ++a)
    for (size_t c = 0; c < 3; ++c)
      for (size_t e = 0; e < 4; ++e)
        oEquations.lanes[16 * a + 4 * e + c] = oEquations.coefficients[12 * a + 4 * c + e];
}

// x and y side by side: one packed operation does the same rounded sums as two scalar ones.
typedef double SegPair __attribute__((vector_size(16)));

// The cubic arc of iLanes at iT, its three coordinates at once (x and y packed, z alone): each
// coordinate sums as SegHorner<3> sums it, so the values are the same bits.
template <int Order>
inline void SegHornerLanes(const double* iLanes, double iT, double* oValue, double* oFirst, double* oSecond)
{
  const auto pair = [iLanes](int iPower) {
    SegPair p;
    __builtin_memcpy(&p, iLanes + 4 * iPower, sizeof(p));
    return p;
  };
  const SegPair t = {iT, iT};
  SegPair value = pair(3), first = {0.0, 0.0}, second = {0.0, 0.0};
  double valueZ = iLanes[14], firstZ = 0.0, secondZ = 0.0;
  for (int i = 2; i >= 0; --i)
  {
    if (Order == 2)
    {
      second = second * t + first;
      secondZ = secondZ * iT + firstZ;
    }
    if (Order >= 1)
    {
      first = first * t + value;
      firstZ = firstZ * iT + valueZ;
    }
    value = value * t + pair(i);
    valueZ = valueZ * iT + iLanes[4 * i + 2];
  }
  oValue[0] = value[0];
  oValue[1] = value[1];
  oValue[2] = valueZ;
  oFirst[0] = first[0];
  oFirst[1] = first[1];
  oFirst[2] = firstZ;
  oSecond[0] = 2.0 * second[0];
  oSecond[1] = 2.0 * second[1];
  oSecond[2] = 2.0 * secondZ;
}

// Value (iOrder 0), and first (iOrder 1) and second (iOrder 2) derivatives of a polynomial in one
// Horner pass; each order is summed as the full pass sums it, so fewer orders give the same bits.
// Degree is a template argument for the cubics that nearly every form has (the loop unrolled), or -1
// for any degree given by iDegree.
template <int Degree>
inline void SegHorner(const double* iC, int iDegree, double iT, int iOrder, double& oValue, double& oFirst,
                      double& oSecond)
{
  const int degree = Degree < 0 ? iDegree : Degree;
  double value = iC[degree], first = 0.0, second = 0.0;
  if (iOrder == 0)
  {
    for (int i = degree - 1; i >= 0; --i)
      value = value * iT + iC[i];
    oValue = value;
    return;
  }
  if (iOrder == 1)
  {
    for (int i = degree - 1; i >= 0; --i)
    {
      first = first * iT + value;
      value = value * iT + iC[i];
    }
    oValue = value;
    oFirst = first;
    return;
  }
  for (int i = degree - 1; i >= 0; --i)
  {
    second = second * iT + first;
    first = first * iT + value;
    value = value * iT + iC[i];
  }
  oValue = value;
  oFirst = first;
  oSecond = 2.0 * second;
}

// The point (and derivatives up to iOrder) of arc iArc at its local parameter.
inline void SegEvalArc(const SegArcEquations& iArcs, size_t iArc, double iLocal, int iOrder, double* oPoint,
                       double* oD1, double* oD2)
{
  if (iArcs.cubic)
  {
    const double* lanes = iArcs.lanes.data() + 16 * iArc;
    if (iOrder == 2)
      SegHornerLanes<2>(lanes, iLocal, oPoint, oD1, oD2);
    else if (iOrder == 1)
      SegHornerLanes<1>(lanes, iLocal, oPoint, oD1, oD2);
    else
      SegHornerLanes<0>(lanes, iLocal, oPoint, oD1, oD2);
    return;
  }
  for (size_t c = 0; c < 3; ++c)
  {
    const size_t at = 3 * iArc + c;
    const double* coefficients = iArcs.coefficients.data() + iArcs.offsets[at];
    if (iArcs.degrees[at] == 3)
      SegHorner<3>(coefficients, 3, iLocal, iOrder, oPoint[c], oD1[c], oD2[c]);
    else
      SegHorner<-1>(coefficients, iArcs.degrees[at], iLocal, iOrder, oPoint[c], oD1[c], oD2[c]);
  }
}

// g(u) = (C(u) - P).C'(u) on a form given by its arc polynomials: zero at the feet of the perpendiculars
// from P, increasing through the nearest ones.
class SegFootFunction final : public KORMathFunctionX
{
public:
  // iArc: an arc near the first parameter asked, where the arc search starts (any start finds the same arc).
  SegFootFunction(const SegArcEquations& iArcs, const std::vector<double>& iKnots, const double* iPoint,
                  size_t iArc = 0)
    : _arcs(iArcs), _knots(iKnots), _point{iPoint[0], iPoint[1], iPoint[2]}, _arc(iArc)
  {
  }

  int IsOption(long iMask) const override { return (iMask & ~(OptionValue | OptionFirstDeriv)) == 0; }
  using KORMathFunctionX::Eval;
  double Eval(const double& iU) const override
  {
    double f = 0.0;
    Eval(iU, OptionValue, &f, nullptr, nullptr);
    return f;
  }
  void Eval(const double& iU, long iMask, double* oF, double* oD1, double*) const override
  {
    double xyz[3], d1[3], d2[3];
    const bool slope = (iMask & OptionFirstDeriv) && oD1;
    EvalArc(iU, slope ? 2 : 1, xyz, d1, d2);
    if ((iMask & OptionValue) && oF)
      *oF = ValueFrom(xyz, d1);
    if (slope)
      *oD1 = SlopeFrom(xyz, d1, d2);
  }
  KORMathFunctionX* Duplicate() const override { return new SegFootFunction(*this); }

  // g and its slope at u, as Eval gives them, without the virtual call: the foot search's inner step.
  // Inlined into the searches' loops: a call per step cost as much as the step's own sums.
  [[gnu::always_inline]] void ValueAndSlope(double iU, double& oF, double& oSlope) const
  {
    double xyz[3], d1[3], d2[3];
    EvalArc(iU, 2, xyz, d1, d2);
    oF = ValueFrom(xyz, d1);
    oSlope = SlopeFrom(xyz, d1, d2);
  }
  // ValueAndSlope with the squared distance at u, from the same evaluation.
  [[gnu::always_inline]] void ValueSlopeAndSquare(double iU, double& oF, double& oSlope, double& oSquare) const
  {
    double xyz[3], d1[3], d2[3];
    EvalArc(iU, 2, xyz, d1, d2);
    oF = ValueFrom(xyz, d1);
    oSlope = SlopeFrom(xyz, d1, d2);
    const double v[3] = {xyz[0] - _point[0], xyz[1] - _point[1], xyz[2] - _point[2]};
    oSquare = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  }

  double DistanceAt(double iU) const
  {
    double xyz[3];
    double d1[3], d2[3];
    EvalArc(iU, 0, xyz, d1, d2);
    return DistanceFrom(xyz);
  }

  // The point and first derivative at u, which do not depend on P: a knot's are kept by the caller.
  void StateAt(double iU, double* oPoint, double* oD1) const
  {
    double d2[3];
    EvalArc(iU, 1, oPoint, oD1, d2);
  }
  // g from a point and first derivative of the form.
  double ValueFrom(const double* iPoint, const double* iD1) const
  {
    const double v[3] = {iPoint[0] - _point[0], iPoint[1] - _point[1], iPoint[2] - _point[2]};
    return v[0] * iD1[0] + v[1] * iD1[1] + v[2] * iD1[2];
  }
  double DistanceFrom(const double* iPoint) const
  {
    return std::sqrt((iPoint[0] - _point[0]) * (iPoint[0] - _point[0]) +
                     (iPoint[1] - _point[1]) * (iPoint[1] - _point[1]) +
                     (iPoint[2] - _point[2]) * (iPoint[2] - _point[2]));
  }
  // The slope of g and the distance at u from one evaluation.
  void SlopeAndDistance(double iU, double& oSlope, double& oDistance) const
  {
    double xyz[3], d1[3], d2[3];
    EvalArc(iU, 2, xyz, d1, d2);
    oSlope = SlopeFrom(xyz, d1, d2);
    oDistance = DistanceFrom(xyz);
  }

  const double* Point() const { return _point; }

private:
  void EvalArc(double iU, int iOrder, double* oPoint, double* oD1, double* oD2) const
  {
    const size_t arc = ArcOf(iU);
    SegEvalArc(_arcs, arc, iU - _knots[arc], iOrder, oPoint, oD1, oD2);
  }

  // The arc of u (the last knot at or below u, clamped to the arcs); a Newton search stays on one arc
  // mostly or moves to a near one, so a few steps from the last arc come before the binary search.
  size_t ArcOf(double iU) const
  {
    // Still on the last arc found (its knots bound u; the first and last arcs open outwards), as the
    // walk below would find at once; a NaN fails both tests.
    if (_low <= iU && iU < _high)
      return _arc;
    Bound(FindArc(iU));
    return _arc;
  }

  // The interval of u for which the walk stays on arc iArc.
  void Bound(size_t iArc) const
  {
    const size_t arcs = _arcs.Arcs();
    _low = iArc > 0 ? _knots[iArc] : -HUGE_VAL;
    _high = iArc + 1 < arcs ? _knots[iArc + 1] : HUGE_VAL;
  }

  size_t FindArc(double iU) const
  {
    const size_t arcs = _arcs.Arcs();
    constexpr int SegWalkSteps = 16;
    if (_arc < arcs && !std::isnan(iU))
    {
      size_t a = _arc;
      for (int step = 0; step < SegWalkSteps; ++step)
      {
        if (a + 1 < arcs && _knots[a + 1] <= iU)
          ++a;
        else if (a > 0 && _knots[a] > iU)
          --a;
        else
          return _arc = a;
      }
    }
    const auto at = std::upper_bound(_knots.begin(), _knots.end(), iU) - _knots.begin() - 1;
    _arc = static_cast<size_t>(std::clamp<long>(static_cast<long>(at), 0, static_cast<long>(arcs) - 1));
    return _arc;
  }

  double SlopeFrom(const double* iPoint, const double* iD1, const double* iD2) const
  {
    const double v[3] = {iPoint[0] - _point[0], iPoint[1] - _point[1], iPoint[2] - _point[2]};
    return iD1[0] * iD1[0] + iD1[1] * iD1[1] + iD1[2] * iD1[2] + v[0] * iD2[0] + v[1] * iD2[1] + v[2] * iD2[2];
  }

  const SegArcEquations& _arcs;
  const std::vector<double>& _knots;
  double _point[3];
  mutable size_t _arc;
  // The bounds of _arc's interval, empty until the first search.
  mutable double _low = HUGE_VAL;
  mutable double _high = -HUGE_VAL;
};

// The foot function's value and slope as the bracketed searches evaluate them, inlined into their loops.
struct SegFootStep
{
  const SegFootFunction& foot;
  [[gnu::always_inline]] void operator()(double iX, double& oF, double& oSlope) const
  {
    foot.ValueAndSlope(iX, oF, oSlope);
  }
};

// The slope g' = |C'|^2 + (C - P).C'' of the foot function on the cubic arcs of a form, a quartic in
// each arc's local parameter whose terms not depending on P are kept per arc: a lower bound over a
// stretch of arcs proves g increasing there (one root at most).
class SegSlopeBounds
{
public:
  SegSlopeBounds(const SegArcEquations& iArcs, const std::vector<double>& iKnots) : _knots(iKnots)
  {
    if (!iArcs.cubic || iArcs.Arcs() + 1 != iKnots.size())
      return;
    _terms.assign(Size * iArcs.Arcs(), 0.0);
    for (size_t arc = 0; arc < iArcs.Arcs(); ++arc)
    {
      double* t = _terms.data() + Size * arc;
      for (int k = 0; k < 3; ++k)
      {
        const double* c = iArcs.coefficients.data() + 12 * arc + 4 * k;
        t[0] += c[1] * c[1] + 2.0 * c[2] * c[0];
        t[1] += 6.0 * (c[3] * c[0] + c[1] * c[2]);
        t[2] += 12.0 * c[1] * c[3] + 6.0 * c[2] * c[2];
        t[3] += 20.0 * c[2] * c[3];
        t[4] += 15.0 * c[3] * c[3];
        t[5 + k] = c[2];
        t[8 + k] = c[3];
        t[11] += c[1] * c[1] + 2.0 * std::fabs(c[2] * c[0]);
        t[12] += 6.0 * (std::fabs(c[3] * c[0]) + std::fabs(c[1] * c[2]));
        t[13] += 2.0 * std::fabs(c[2]);
        t[14] += 6.0 * std::fabs(c[3]);
      }
    }
  }

  // True when g' > 0 throughout [iLow, iHigh] for the point iPoint, proven arc by arc.
  bool Increasing(const double* iPoint, double iLow, double iHigh) const
  {
    if (_terms.empty() || !(iLow <= iHigh))
      return false;
    const size_t arcs = _knots.size() - 1;
    const double size = std::max({std::fabs(iPoint[0]), std::fabs(iPoint[1]), std::fabs(iPoint[2])});
    // The bracket's rest starts at a Newton iterate near the last one's: its arc by a walk.
    for (size_t arc = SegArcNear(_knots, iLow, _hint);; ++arc)
    {
      const double start = _knots[arc];
      const bool last = arc + 1 >= arcs || _knots[arc + 1] >= iHigh;
      const double from = std::max(iLow, start) - start, to = (last ? iHigh : _knots[arc + 1]) - start;
      if (!ArcIncreasing(arc, iPoint, size, from, to))
        return false;
      if (last)
        return true;
    }
  }

private:
  // Per arc: the quartic's terms without P (5), the coefficients of s^2 and s^3 (3 + 3), and the
  // magnitudes that bound the rounding of the constant and linear terms (without P, then P's factors).
  static constexpr size_t Size = 15;

  bool ArcIncreasing(size_t iArc, const double* iPoint, double iSize, double iFrom, double iTo) const
  {
    const double* t = _terms.data() + Size * iArc;
    const double q[5] = {t[0] - 2.0 * (t[5] * iPoint[0] + t[6] * iPoint[1] + t[7] * iPoint[2]),
                         t[1] - 6.0 * (t[8] * iPoint[0] + t[9] * iPoint[1] + t[10] * iPoint[2]), t[2], t[3], t[4]};
    // Taylor terms about iFrom, and the least the quartic reaches over the width. Every arc but the
    // first is taken from its start, where the terms are q's own (the sums below add zeros to them).
    const double s = iFrom, w = iTo - iFrom;
    double shifted[5] = {q[0], q[1], q[2], q[3], q[4]};
    if (s != 0.0)
    {
      shifted[0] = q[0] + s * (q[1] + s * (q[2] + s * (q[3] + s * q[4])));
      shifted[1] = q[1] + s * (2.0 * q[2] + s * (3.0 * q[3] + s * 4.0 * q[4]));
      shifted[2] = q[2] + s * (3.0 * q[3] + s * 6.0 * q[4]);
      shifted[3] = q[3] + s * 4.0 * q[4];
    }
    const double reach = std::max(std::fabs(iFrom), std::fabs(iTo));
    double low = shifted[0], power = 1.0, size = t[11] + t[13] * iSize + (t[12] + t[14] * iSize) * reach;
    for (int k = 1; k < 5; ++k)
    {
      power *= w;
      low += std::min(0.0, shifted[k]) * power;
    }
    power = 1.0;
    for (int k = 0; k < 5; ++k, power *= reach)
      size += std::fabs(q[k]) * power;
    return low > 1e-9 * size;
  }

  const std::vector<double>& _knots;
  std::vector<double> _terms;
  // The arc where the last proof started.
  mutable size_t _hint = 0;
};

// The bounded search ends at an iterate whose distance exceeds its foot's by at most this fraction.
inline constexpr double SegFlatFoot = 1e-13;

// Newton in the bracket [iLow, iHigh] of an increasing function (negative at iLow, positive at iHigh),
// stepping as KORNewtonInBracket does, but ended by an uphill Newton step within the tolerance wherever
// it lands when iUphill(low, high) proves the function increasing over the rest of the bracket: the
// plain search, whose step rounds onto the bracket's end, bisects that rest and halves its way back to
// the same root, some forty evaluations. iHere(f, slope) true ends it at the iterate just evaluated
// (before its step). True when it ended so; false when it took the plain search's steps throughout (and
// its root).
template <class Evaluator, class Proof, class Here>
bool SegNewtonUphill(const Evaluator& iValueAndSlope, const Proof& iUphill, const Here& iHere, double iLow,
                     double iHigh, double iTolerance, double& ioRoot)
{
  double a = iLow, b = iHigh, x = std::isfinite(ioRoot) ? std::clamp(ioRoot, iLow, iHigh) : 0.5 * (iLow + iHigh);
  for (long i = 0; i < 4 * KORDefaultNewtonIterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    iValueAndSlope(x, f, slope);
    if (iHere(f, slope))
    {
      ioRoot = x;
      return true;
    }
    if (f != 0.0 && slope > 0.0)
    {
      // A converged step that leaves the bracket as this step shrinks it: the bracketed search would
      // bisect the rest, and comes back to this root when the function has no other there.
      const double next = x - f / slope;
      const double low = f < 0.0 ? x : a, high = f < 0.0 ? b : x;
      if (!(next > low && next < high) && KORNewtonConverged(iTolerance, next - x, next) && iUphill(low, high))
      {
        ioRoot = next;
        return true;
      }
    }
    if (KORNewtonBracketStep(f, slope, true, iTolerance, a, b, x))
      break;
  }
  ioRoot = x;
  return false;
}

// Nearest distances to a form, searched first on the arcs about a parameter: the nearest point of that
// window counts when it lies inside it (a local minimum of the whole form), else the whole form is
// searched.
class SegNearest
{
public:
  SegNearest(KORGeoFactory* iFactory, KORMathNurbsMultiForm& ioTo) : _factory(iFactory), _to(ioTo)
  {
    const KORKnotVector& knots = *ioTo.GetKnotVector();
    const double* k = nullptr;
    knots.GetKnots(k);
    _knots.assign(k, k + knots.GetNumberOfKnots());
    _knotStates.assign(6 * _knots.size(), 0.0);
    _knotReady.assign(_knots.size(), 0);
    Equations();
  }

  // oShort: the distance is the short search's, else the reference's. oExcess: the most the distance can
  // exceed its foot's by the foot's parameter error (bounded search ended before its last step).
  double Distance(const KORMathPoint& iPoint, double iRatio, SegFootSearch iSearch, bool& oShort, double& oExcess)
  {
    const double range = _knots.back() - _knots.front();
    const double t = _knots.front() + iRatio * range;
    double local = 0.0;
    oShort = false;
    oExcess = 0.0;
    if (_equations.Arcs() + 1 == _knots.size())
    {
      if (iSearch == SegFootSearch::Short)
        Slopes();
      const size_t first = SegArcNear(_knots, t - SegWindow * range, _lowHint);
      const size_t last = SegArcNear(_knots, t + SegWindow * range, _highHint);
      if (Newton(iPoint, t, first, last, iSearch, local, oShort, oExcess))
        return local;
      // A short search's foot that fails the window's tests: the reference's may pass them.
      oExcess = 0.0;
      if (oShort && Newton(iPoint, t, first, last, SegFootSearch::Reference, local, oShort, oExcess))
        return local;
    }
    oShort = false;
    Explode();
    if (_arcs.size() + 1 != _knots.size())
      return Whole(iPoint);
    const size_t first = Arc(t - SegWindow * range), last = Arc(t + SegWindow * range);
    double nearest = HUGE_VAL, foot = 0.0;
    for (size_t a = first; a <= last; ++a)
    {
      KORDistanceMinPtCrv& distance = Operator(a, iPoint);
      if (distance.GetDistance() < nearest)
      {
        nearest = distance.GetDistance();
        foot = distance.GetPointOnMultiForm();
      }
    }
    const double margin = 1e-9 * range;
    const bool atLow = first > 0 && foot <= _knots[first] + margin;
    const bool atHigh = last + 1 < _arcs.size() && foot >= _knots[last + 1] - margin;
    return atLow || atHigh ? std::min(nearest, Whole(iPoint)) : nearest;
  }

private:
  size_t Arc(double iT) const
  {
    const auto at = std::upper_bound(_knots.begin(), _knots.end(), iT) - _knots.begin() - 1;
    return static_cast<size_t>(std::clamp<long>(at, 0, static_cast<long>(_knots.size()) - 2));
  }

  // The point's parameter on the form is known: the perpendicular foot near it, found by Newton on the
  // window's arcs, counts when it is a nearest point strictly inside the window. oShort: found by the
  // short search.
  bool Newton(const KORMathPoint& iPoint, double iT, size_t iFirst, size_t iLast, SegFootSearch iSearch,
              double& oDistance, bool& oShort, double& oExcess) const
  {
    const double xyz[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
    const double low = _knots[iFirst], high = _knots[iLast + 1];
    const SegFootFunction foot(_equations, _knots, xyz, SegArcNear(_knots, std::clamp(iT, low, high), _startHint));
    // A point on an end of the form (the ends of the input mostly): nothing is nearer.
    const double zero = 1e-12 * (1.0 + std::max({std::fabs(xyz[0]), std::fabs(xyz[1]), std::fabs(xyz[2])}));
    const size_t last = _knots.size() - 1;
    for (const size_t end : {size_t(0), last})
      if (_knots[end] >= low && _knots[end] <= high && foot.DistanceFrom(KnotState(foot, end)) <= zero)
      {
        oDistance = foot.DistanceFrom(KnotState(foot, end));
        return true;
      }
    const double* lowState = KnotState(foot, iFirst);
    const double* highState = KnotState(foot, iLast + 1);
    const double atLow = foot.ValueFrom(lowState, lowState + 3), atHigh = foot.ValueFrom(highState, highState + 3);
    if (!(atLow < 0.0 && atHigh > 0.0))
      return false;
    double u = std::clamp(iT, low, high);
    // The end values are known: the bracketed search takes them instead of evaluating them again.
    // The bracketed search inlined on the foot function; the general solver (same steps) takes what it
    // declines.
    const KORMathInterval domain(low, high);
    const SegFootStep evaluate{foot};
    const auto uphill = [this, &foot](double iFrom, double iTo) {
      return _slopes && _slopes->Increasing(foot.Point(), iFrom, iTo);
    };
    // Bounded, the converged step ends the search without the proof: wherever it lands it is a foot whose
    // distance the window's tests below take only at a local nearest point, never nearer than the nearest.
    const auto anywhere = [](double, double) { return true; };
    const auto never = [](double, double) { return false; };
    double slope = 0.0, distance = 0.0, square = 0.0, value = 0.0;
    bool here = false;
    if (iSearch == SegFootSearch::Short)
      oShort = SegNewtonUphill(evaluate, uphill, never, low, high, KORAbscissaTolerance(domain), u);
    else if (iSearch == SegFootSearch::Bounded)
    {
      // The distance is stationary at the foot: an iterate whose Newton step d is short enough has a
      // distance above the foot's by about g' d^2 / 2D, kept within a tenth of the measure's bound and
      // added to it; that iterate needs no step and no evaluation of its own.
      const auto squared = [&foot, &square](double iX, double& oF, double& oSlope) {
        foot.ValueSlopeAndSquare(iX, oF, oSlope, square);
      };
      const auto flat = [&square, &here, &slope, &value](double iF, double iSlope) {
        here = iSlope > 0.0 && iF * iF <= SegFlatFoot * square * iSlope;
        slope = iSlope;
        value = iF;
        return here;
      };
      oShort = SegNewtonUphill(squared, anywhere, flat, low, high, KORAbscissaTolerance(domain), u);
    }
    else if (iSearch == SegFootSearch::BoundedConverged)
      oShort = SegNewtonUphill(evaluate, anywhere, never, low, high, KORAbscissaTolerance(domain), u);
    else if (!KORSolveNewtonInBracket(evaluate, domain, atLow, atHigh, 0, u) &&
             foot.SolveNewtonInBracket(domain, atLow, atHigh, 0, u) != 0)
      return false;
    const double margin = 1e-9 * (_knots.back() - _knots.front());
    if (here)
    {
      distance = std::sqrt(square);
      // g' d^2 / D with d = g / g'.
      oExcess = distance > 0.0 ? value * value / (slope * distance) : 0.0;
    }
    else
      foot.SlopeAndDistance(u, slope, distance);
    if (!(u > low + margin && u < high - margin && slope > 0.0))
    {
      oExcess = 0.0;
      return false;
    }
    oDistance = distance;
    return true;
  }

  // The point and first derivative of the form at knot k (6 values), evaluated once: the windows of
  // successive points end at the same knots.
  const double* KnotState(const SegFootFunction& iFoot, size_t iKnot) const
  {
    double* state = _knotStates.data() + 6 * iKnot;
    if (!_knotReady[iKnot])
    {
      iFoot.StateAt(_knots[iKnot], state, state + 3);
      _knotReady[iKnot] = 1;
    }
    return state;
  }

  void Equations()
  {
    if (_knots.size() >= 2 && _to.GetKnotVector()->GetNumberOfArcs() + 1 == static_cast<long>(_knots.size()))
      SegGetEquations(_to, _equations);
  }

  // The slope bounds of the short search, made at its first use.
  void Slopes()
  {
    if (!_slopes)
      _slopes = std::make_unique<SegSlopeBounds>(_equations, _knots);
  }

  void Explode()
  {
    if (_exploded)
      return;
    _exploded = true;
    // One arc is searched whole.
    if (_knots.size() < 3)
      return;
    KORMathNurbsMultiForm work(_to);
    KORMathNurbsMultiForm** pieces = work.Explode(_knots.data() + 1, static_cast<long>(_knots.size()) - 2);
    for (long i = 0; pieces && pieces[i]; ++i)
      _arcs.emplace_back(pieces[i]);
    delete[] pieces;
    _distances.resize(_arcs.size());
  }

  KORDistanceMinPtCrv& Operator(size_t iArc, const KORMathPoint& iPoint)
  {
    if (!_distances[iArc])
      _distances[iArc].reset(CreateDistanceMin(_factory, iPoint, _arcs[iArc].get(), BASIC));
    else
    {
      _distances[iArc]->SetPoint(iPoint);
      _distances[iArc]->Run();
    }
    return *_distances[iArc];
  }

  double Whole(const KORMathPoint& iPoint)
  {
    if (!_whole)
      _whole.reset(CreateDistanceMin(_factory, iPoint, &_to, BASIC));
    else
    {
      _whole->SetPoint(iPoint);
      _whole->Run();
    }
    return _whole->GetDistance();
  }

  KORGeoFactory* _factory;
  KORMathNurbsMultiForm& _to;
  std::vector<double> _knots;
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> _arcs;
  std::vector<SegDistancePtr> _distances;
  SegDistancePtr _whole;
  bool _exploded = false;
  SegArcEquations _equations;
  std::unique_ptr<SegSlopeBounds> _slopes;
  mutable std::vector<double> _knotStates;
  mutable std::vector<char> _knotReady;
  // Where the last searches of the window's ends and of the start found their arcs.
  size_t _lowHint = 0;
  size_t _highHint = 0;
  mutable size_t _startHint = 0;
};
} // namespace

// The first form's knots and arc polynomials (none for a rational or planar form).
struct KORSegmentationDeviation::Source
{
  explicit Source(const KORMathNurbsMultiForm& iForm) : form(iForm)
  {
    const KORKnotVector& vector = *iForm.GetKnotVector();
    const double* k = nullptr;
    vector.GetKnots(k);
    knots.assign(k, k + vector.GetNumberOfArcs() + 1);
    // The points from the arc polynomials when there are some: no knot search per point.
    SegGetEquations(iForm, equations);
    polynomial = equations.Arcs() + 1 == knots.size();
  }

  const KORMathNurbsMultiForm& form;
  std::vector<double> knots;
  SegArcEquations equations;
  bool polynomial = false;
};

namespace
{
// Samples per stretch between two knots of either form: the deviation changes its shape at the knots
// of both, and between two of them it rises and falls a few times at most.
constexpr long SegSamplesPerStretch = 8;
// Golden-section steps that refine a peak found between samples.
constexpr long SegPeakSteps = 30;

// A distance measured at parameter t, with a bound on how far the reference's distance there lies from
// it (0: it is the reference's).
struct SegMeasure
{
  double t = 0.0;
  double value = 0.0;
  double bound = 0.0;

  double Low() const { return value - bound; }
  double High() const { return value + bound; }
};

// The distance of the points of one form to another, by the parameter of the first.
class SegDistanceAlong
{
public:
  SegDistanceAlong(KORGeoFactory* iFactory, const KORSegmentationDeviation::Source& iFrom, KORMathNurbsMultiForm& iTo,
                   SegFootSearch iSearch)
    : _from(iFrom.form), _knots(iFrom.knots), _equations(iFrom.equations), _polynomial(iFrom.polynomial),
      _nearest(iFactory, iTo), _search(iSearch),
      _bounded(iSearch == SegFootSearch::Bounded || iSearch == SegFootSearch::BoundedConverged)
  {
  }

  const std::vector<double>& Knots() const { return _knots; }
  bool Bounded() const { return _bounded; }
  // True when the bounds of two measures tell how their reference distances compare.
  static bool Decided(const SegMeasure& iA, const SegMeasure& iB)
  {
    return iA.Low() >= iB.High() || iA.High() < iB.Low();
  }

  // The point at iT measured by the short or bounded search (when asked for and iSettled is not), else
  // by the reference.
  SegMeasure At(double iT, bool iSettled = false)
  {
    if (iSettled)
      return At(iT, SegFootSearch::Reference);
    return At(iT, _search);
  }

  // The reference's distance of ioMeasure, measured again when it was the short search's; bounded, the
  // most it can be.
  double Settle(SegMeasure& ioMeasure)
  {
    if (_bounded)
      return ioMeasure.High();
    if (ioMeasure.bound != 0.0)
      ioMeasure = At(ioMeasure.t, SegFootSearch::Reference);
    return ioMeasure.value;
  }

  // ioA >= ioB as the reference's distances compare: measured again unless their bounds tell
  // (oSettled then set). Bounded, true when ioA could be at least ioB.
  bool AtLeast(SegMeasure& ioA, SegMeasure& ioB, bool* oSettled = nullptr)
  {
    if (ioA.Low() >= ioB.High())
      return true;
    if (ioA.High() < ioB.Low())
      return false;
    if (_bounded)
      return true;
    if (oSettled)
      *oSettled = true;
    return Settle(ioA) >= Settle(ioB);
  }
  bool AtLeast(SegMeasure& ioA, double iB)
  {
    if (ioA.Low() >= iB)
      return true;
    if (ioA.High() < iB)
      return false;
    return _bounded || Settle(ioA) >= iB;
  }
  bool Above(SegMeasure& ioA, double iB)
  {
    if (ioA.Low() > iB)
      return true;
    if (ioA.High() <= iB)
      return false;
    return _bounded || Settle(ioA) > iB;
  }

  // iStart, then the largest of the reference's distances of the measures: only those that could be
  // the largest are settled.
  double Largest(double iStart, SegMeasure* ioMeasures, size_t iCount)
  {
    double floor = iStart;
    for (size_t i = 0; i < iCount; ++i)
      floor = std::max(floor, ioMeasures[i].Low());
    double largest = iStart;
    for (size_t i = 0; i < iCount; ++i)
      if (ioMeasures[i].High() >= floor)
        largest = std::max(largest, Settle(ioMeasures[i]));
    return largest;
  }

private:
  SegMeasure At(double iT, SegFootSearch iSearch)
  {
    const long arcs = static_cast<long>(_knots.size()) - 1;
    const long arc = arcs >= 1 ? static_cast<long>(SegArcNear(_knots, iT, _hint)) + 1
                               : std::clamp<long>(static_cast<long>(std::upper_bound(_knots.begin(), _knots.end(), iT) -
                                                                    _knots.begin()),
                                                  1, arcs);
    const double local = std::clamp(iT, _knots[static_cast<size_t>(arc - 1)], _knots[static_cast<size_t>(arc)]) -
                         _knots[static_cast<size_t>(arc - 1)];
    double xyz[3] = {0.0, 0.0, 0.0};
    if (_polynomial)
    {
      double unused[6];
      SegEvalArc(_equations, static_cast<size_t>(arc - 1), local, 0, xyz, unused, unused + 3);
    }
    else
    {
      const long form = 1;
      _from.Eval(local, arc, form, KORCrvEvalCommand::EvalPoint, xyz, nullptr, nullptr);
    }
    const double ratio = (iT - _knots.front()) / (_knots.back() - _knots.front());
    bool quick = false;
    double excess = 0.0;
    SegMeasure measure;
    measure.t = iT;
    measure.value = _nearest.Distance(KORMathPoint(xyz[0], xyz[1], xyz[2]), ratio, iSearch, quick, excess);
    if (!quick)
      return measure;
    if (!std::isfinite(measure.value))
      return At(iT, SegFootSearch::Reference);
    // The short and the reference search end within the tolerance of one proven single root, where
    // the distance is flat: the two differ by the rounding of the points, a few units in the last
    // place of the coordinates, bounded here by some hundreds of units.
    const double size = std::max({std::fabs(xyz[0]), std::fabs(xyz[1]), std::fabs(xyz[2])});
    measure.bound = 1e-12 * measure.value + 1e-13 * (1.0 + size) + excess;
    return measure;
  }

  const KORMathNurbsMultiForm& _from;
  const std::vector<double>& _knots;
  const SegArcEquations& _equations;
  const bool _polynomial;
  SegNearest _nearest;
  SegFootSearch _search;
  // The short search's distances are kept with their bounds, never measured again.
  const bool _bounded;
  // The arc of the last point, where the next one's search starts.
  size_t _hint = 0;
};

// The parameters sampled on the first form: the knots of both forms (the second's placed by the ratio
// of the ranges), each stretch between them cut evenly.
std::vector<double> SegSampleParams(const std::vector<double>& iFrom, const KORMathNurbsMultiForm& iTo)
{
  const KORKnotVector& knots = *iTo.GetKnotVector();
  const double* k = nullptr;
  knots.GetKnots(k);
  const long arcs = knots.GetNumberOfArcs();
  std::vector<double> breaks = iFrom;
  const double first = iFrom.front(), range = iFrom.back() - first;
  for (long a = 1; a < arcs; ++a)
    breaks.push_back(first + range * (k[a] - k[0]) / (k[arcs] - k[0]));
  std::sort(breaks.begin(), breaks.end());
  const double apart = 1e-12 * range;
  breaks.erase(std::unique(breaks.begin(), breaks.end(), [apart](double a, double b) { return b - a <= apart; }),
               breaks.end());
  breaks.back() = iFrom.back();
  std::vector<double> params;
  params.reserve(breaks.size() * static_cast<size_t>(SegSamplesPerStretch) + 1);
  for (size_t b = 0; b + 1 < breaks.size(); ++b)
    for (long s = 0; s < SegSamplesPerStretch; ++s)
      params.push_back(breaks[b] + (breaks[b + 1] - breaks[b]) * static_cast<double>(s) /
                                     static_cast<double>(SegSamplesPerStretch));
  params.push_back(breaks.back());
  return params;
}

// The most a distance concave over [iA.t, iB.t] reaches there, given its measures at the ends and at the
// golden-section points iC and iD inside: below the chord through iC and iD extended outwards, and
// between them below both chords from the ends extended inwards. The extensions magnify the measures'
// errors at most some four times (the points' golden spacing): five times the largest bound is added.
double SegConcaveCeiling(const SegMeasure& iA, const SegMeasure& iC, const SegMeasure& iD, const SegMeasure& iB)
{
  const double inner = (iD.value - iC.value) / (iD.t - iC.t);
  const double outer = std::max({iC.value, iD.value, iC.value + inner * (iA.t - iC.t),
                                 iD.value + inner * (iB.t - iD.t)});
  const double left = (iC.value - iA.value) / (iC.t - iA.t), right = (iB.value - iD.value) / (iB.t - iD.t);
  const auto fromLeft = [&](double iT) { return iC.value + left * (iT - iC.t); };
  const auto fromRight = [&](double iT) { return iD.value + right * (iT - iD.t); };
  double between = std::max(std::min(iC.value, fromRight(iC.t)), std::min(fromLeft(iD.t), iD.value));
  if (left != right)
  {
    const double cross = (iD.value - iC.value + left * iC.t - right * iD.t) / (left - right);
    if (cross > iC.t && cross < iD.t)
      between = std::max(between, std::min(fromLeft(cross), fromRight(cross)));
  }
  const double bound = std::max({iA.bound, iB.bound, iC.bound, iD.bound});
  return std::max(outer, between) + 5.0 * bound;
}

// The largest distance between two samples about a sampled peak (measured at iLow, iHigh and
// between), by golden section: the steps compare the reference's distances, settled where the short
// ones' bounds cannot tell; from then on the points lie closer than the bounds and are measured by the
// reference at once. Bounded, the section stops there instead: the peak, concave at that scale, rises
// no higher than the chords about it allow (SegConcaveCeiling).
double SegPeak(SegDistanceAlong& ioDistance, const SegMeasure& iLow, const SegMeasure& iHigh, double iSampled)
{
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  double a = iLow.t, b = iHigh.t;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  // Every point measured, in order; those at c and d by their index, the ends' too (the two given
  // ends at the last two places).
  SegMeasure measures[SegPeakSteps + 4];
  measures[SegPeakSteps + 2] = iLow;
  measures[SegPeakSteps + 3] = iHigh;
  size_t atA = SegPeakSteps + 2, atB = SegPeakSteps + 3;
  size_t count = 0;
  measures[count] = ioDistance.At(c);
  size_t atC = count++;
  measures[count] = ioDistance.At(d);
  size_t atD = count++;
  bool settled = false;
  double ceiling = 0.0;
  for (long step = 0; step < SegPeakSteps; ++step)
  {
    // Points too close for their spacing to divide by go on with the section.
    if (ioDistance.Bounded() && !SegDistanceAlong::Decided(measures[atC], measures[atD]))
    {
      const double chords = SegConcaveCeiling(measures[atA], measures[atC], measures[atD], measures[atB]);
      if (std::isfinite(chords))
      {
        ceiling = chords;
        break;
      }
    }
    if (ioDistance.AtLeast(measures[atC], measures[atD], &settled))
    {
      b = d;
      atB = atD;
      d = c;
      atD = atC;
      c = b - ratio * (b - a);
      measures[count] = ioDistance.At(c, settled);
      atC = count++;
    }
    else
    {
      a = c;
      atA = atC;
      c = d;
      atC = atD;
      d = a + ratio * (b - a);
      measures[count] = ioDistance.At(d, settled);
      atD = count++;
    }
  }
  return std::max(ceiling, ioDistance.Largest(iSampled, measures, count));
}
} // namespace

double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo,
                             SegFootSearch iSearch)
{
  return KORSegmentationDeviation(iFrom).To(iFactory, iTo, iSearch);
}

KORSegmentationDeviation::KORSegmentationDeviation(const KORMathNurbsMultiForm& iFrom)
  : _source(std::make_unique<Source>(iFrom))
{
}

KORSegmentationDeviation::~KORSegmentationDeviation() = default;

double KORSegmentationDeviation::To(KORGeoFactory* iFactory, KORMathNurbsMultiForm& iTo, SegFootSearch iSearch) const
{
  SegDistanceAlong distance(iFactory, *_source, iTo, iSearch);
  const std::vector<double> params = SegSampleParams(distance.Knots(), iTo);
  std::vector<SegMeasure> values(params.size());
  for (size_t i = 0; i < params.size(); ++i)
    values[i] = distance.At(params[i]);
  double largest = distance.Largest(0.0, values.data(), values.size());
  // The error lives between the samples: each peak of the samples that could be the largest is refined
  // between its neighbours.
  const double sampled = largest;
  for (size_t i = 1; i + 1 < params.size(); ++i)
    if (distance.AtLeast(values[i], values[i - 1]) && distance.AtLeast(values[i], values[i + 1]) &&
        distance.AtLeast(values[i], 0.5 * sampled) && distance.Above(values[i], 0.0))
      largest = std::max(largest, SegPeak(distance, values[i - 1], values[i + 1], distance.Settle(values[i])));
  return largest;
}

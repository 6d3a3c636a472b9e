#include "KOROlvTransfertCurve.h"

#include "KOROlvConicFrame.h"
#include "KOROlvCurrentModelScope.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"

#include <cmath>
#include <new>
#include <vector>

namespace
{
// A line's description: direction (3), origin (3).
constexpr int kLineWords = 6;
// Two poles of a break this close (relative to their size) are one point.
constexpr double kBreakJoin = 1e-12;

bool AllFinite(const std::vector<double>& iValues)
{
  for (double value : iValues)
  {
    if (!std::isfinite(value))
      return false;
  }
  return true;
}

// The first iWords values of description block 2, or an empty vector when it is shorter or not finite.
std::vector<double> Description(int iElement, int iWords)
{
  int length = 0, code = 0;
  ypulon(iElement, 2, length, code);
  if (code || length < iWords)
    return {};
  std::vector<double> values(static_cast<size_t>(iWords));
  ymrdes(iElement, 2, iWords, values.data(), code);
  return code || !AllFinite(values) ? std::vector<double>{} : values;
}

KORMathVector At(const std::vector<double>& iValues, size_t iFirst)
{
  return KORMathVector(iValues[iFirst], iValues[iFirst + 1], iValues[iFirst + 2]);
}

bool Ordered(double iStart, double iEnd) { return std::isfinite(iStart) && std::isfinite(iEnd) && iStart < iEnd; }

// Gives a new curve its limits; a curve that refuses them does not stay in the factory.
KORCurve* Bounded(KORGeoFactory& iFactory, KORCurve* iCurve, double iStart, double iEnd)
{
  if (!iCurve)
    return nullptr;
  try
  {
    iCurve->SetLimits(KORCrvLimits(iStart, iEnd, iCurve->GetParamReference()));
    return iCurve;
  }
  catch (const KORError&)
  {
    iFactory.Remove(iCurve, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
}

struct Limits
{
  int code = 0;
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
};

Limits ReadLimits(int iElement)
{
  Limits limits;
  yprlel(iElement, limits.firstArc, limits.start, limits.lastArc, limits.end, limits.code);
  return limits;
}

// The parameter is the distance along the unit direction from the origin, as on the element.
KORCurve* MakeLine(KORGeoFactory& iFactory, int iElement)
{
  const std::vector<double> data = Description(iElement, kLineWords);
  if (data.empty())
    return nullptr;
  KORMathVector direction = At(data, 0);
  if (!(direction.Norm() > 0.0))
    return nullptr;
  direction.Normalize();
  const Limits limits = ReadLimits(iElement);
  if (limits.code && limits.code != KOROlvCode::Unbounded)
    return nullptr;
  if (!limits.code && !Ordered(limits.start, limits.end))
    return nullptr;
  const KORMathVector origin = At(data, 3);
  KORLine* line =
    iFactory.CreateLine(KORMathPoint(origin.GetX(), origin.GetY(), origin.GetZ()), KORMathDirection(direction));
  return limits.code ? line : Bounded(iFactory, line, limits.start, limits.end);
}

// Circles and ellipses: the modeler's conic over the same angles.
KORCurve* MakeConic(KORGeoFactory& iFactory, int iElement, int iType)
{
  KOROlvConicFrame frame;
  if (!KOROlvReadConicFrame(iElement, iType, frame))
    return nullptr;
  const Limits limits = ReadLimits(iElement);
  if (limits.code || !Ordered(limits.start, limits.end) || limits.end - limits.start > KOR2PI + 1e-12)
    return nullptr;
  const KORMathPlane plane(frame.centre, frame.e1, frame.e2);
  if (iType == 20)
    return iFactory.CreateCircle(frame.a, plane, limits.start, limits.end);
  return iFactory.CreateEllipse(frame.a, frame.b, plane, limits.start, limits.end);
}

// A NURBS form: distinct knots with their multiplicities (ends of degree + 1), poles, weights.
struct NurbsForm
{
  int degree = 0;
  int rational = 0;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  std::vector<double> poles;
  std::vector<double> weights;
};

KORCurve* MakeNurbs(KORGeoFactory& iFactory, const NurbsForm& iForm, double iStart, double iEnd)
{
  const long count = static_cast<long>(iForm.poles.size() / 3);
  if (iForm.degree < 1 || count < 2 || iForm.knots.size() < 2 || !AllFinite(iForm.poles) ||
      !AllFinite(iForm.knots) || !AllFinite(iForm.weights) || !Ordered(iStart, iEnd))
    return nullptr;
  for (double weight : iForm.weights)
  {
    if (!(weight > 0.0))
      return nullptr;
  }
  const KORKnotVector knots(iForm.degree, 0, static_cast<long>(iForm.knots.size()), iForm.knots.data(),
                            iForm.multiplicities.data());
  if (knots.GetNumberOfControlPoints() != count)
    return nullptr;
  std::vector<KORMathPoint> points;
  points.reserve(static_cast<size_t>(count));
  for (long i = 0; i < count; ++i)
    points.emplace_back(iForm.poles[3 * i], iForm.poles[3 * i + 1], iForm.poles[3 * i + 2]);
  const KORMathSetOfPoints set(count, points.data());
  const long rational = iForm.rational ? 1 : 0;
  KORNurbsCurve* curve = iFactory.CreateNurbsCurve(knots, rational, set, rational ? iForm.weights.data() : nullptr,
                                                   KORParameterizationAsGiven);
  return Bounded(iFactory, curve, iStart, iEnd);
}

KORMathPoint PointAt(const KOROlvConicFrame& iFrame, double iU, double iV)
{
  return iFrame.centre + iU * iFrame.e1 + iV * iFrame.e2;
}

void AppendPole(NurbsForm& ioForm, const KORMathPoint& iPole)
{
  ioForm.poles.insert(ioForm.poles.end(), {iPole.GetX(), iPole.GetY(), iPole.GetZ()});
}

// The modeler makes no parabola nor hyperbola: an arc of one is the quadratic NURBS curve that is
// exactly that arc. A parabola's is polynomial in t and keeps the element's parameter; a hyperbola's is
// rational and meets the element's parameter at the ends only.
KORCurve* MakeOpenConic(KORGeoFactory& iFactory, int iElement, int iType)
{
  KOROlvConicFrame frame;
  if (!KOROlvReadOpenConicFrame(iElement, iType, frame))
    return nullptr;
  const Limits limits = ReadLimits(iElement);
  if (limits.code || !Ordered(limits.start, limits.end))
    return nullptr;
  const double t0 = limits.start, t1 = limits.end;
  NurbsForm form;
  form.degree = 2;
  form.knots = {t0, t1};
  form.multiplicities = {3, 3};
  if (iType == 22)
  {
    const double k = 1.0 / (4.0 * frame.a);
    AppendPole(form, PointAt(frame, k * t0 * t0, t0));
    // The tangents at both ends meet at the middle pole.
    AppendPole(form, PointAt(frame, k * t0 * t1, 0.5 * (t0 + t1)));
    AppendPole(form, PointAt(frame, k * t1 * t1, t1));
    return MakeNurbs(iFactory, form, t0, t1);
  }
  const double m = 0.5 * (t0 + t1), h = 0.5 * (t1 - t0), ch = std::cosh(h);
  form.rational = 1;
  AppendPole(form, PointAt(frame, frame.a * std::cosh(t0), frame.b * std::sinh(t0)));
  AppendPole(form, PointAt(frame, frame.a * std::cosh(m) / ch, frame.b * std::sinh(m) / ch));
  AppendPole(form, PointAt(frame, frame.a * std::cosh(t1), frame.b * std::sinh(t1)));
  form.weights = {1.0, ch, 1.0};
  return MakeNurbs(iFactory, form, t0, t1);
}

// An interior knot of the full order breaks the curve: the two arcs beside it share no pole. Where the
// left arc ends on the point (and weight) where the right one starts, one of the two poles goes and the
// knot keeps the degree's multiplicity: the same curve, in one piece. A curve that really breaks has no
// modeler curve: false.
bool JoinBreaks(NurbsForm& ioForm)
{
  const long degree = ioForm.degree;
  for (size_t i = ioForm.knots.size() - 2; i >= 1; --i)
  {
    if (ioForm.multiplicities[i] <= degree)
      continue;
    long through = 0;
    for (size_t k = 0; k <= i; ++k)
      through += ioForm.multiplicities[k];
    const size_t first = static_cast<size_t>(through - degree - 1);
    if (first < 1 || 3 * first + 2 >= ioForm.poles.size())
      return false;
    const KORMathPoint left(ioForm.poles[3 * first - 3], ioForm.poles[3 * first - 2], ioForm.poles[3 * first - 1]);
    const KORMathPoint right(ioForm.poles[3 * first], ioForm.poles[3 * first + 1], ioForm.poles[3 * first + 2]);
    const double scale = 1.0 + std::fabs(left.GetX()) + std::fabs(left.GetY()) + std::fabs(left.GetZ());
    if (left.DistanceTo(right) > kBreakJoin * scale || ioForm.weights[first - 1] != ioForm.weights[first])
      return false;
    ioForm.poles.erase(ioForm.poles.begin() + static_cast<long>(3 * first),
                       ioForm.poles.begin() + static_cast<long>(3 * first + 3));
    ioForm.weights.erase(ioForm.weights.begin() + static_cast<long>(first));
    ioForm.multiplicities[i] = degree;
  }
  return true;
}

KORCurve* MakeNurbsCurve(KORGeoFactory& iFactory, int iModel, int iElement)
{
  NurbsForm form;
  int poles = 0, distinct = 0, code = 0;
  gslnbc(iModel, iElement, form.rational, poles, form.degree, distinct, code);
  if (code || poles < 2 || distinct < 2)
    return nullptr;
  std::vector<int> multiplicities(static_cast<size_t>(distinct));
  form.poles.resize(3 * static_cast<size_t>(poles));
  form.weights.resize(static_cast<size_t>(poles));
  form.knots.resize(static_cast<size_t>(distinct));
  girnbc(iModel, iElement, poles, form.poles.data(), form.weights.data(), distinct, multiplicities.data(),
         form.knots.data(), code);
  if (code)
    return nullptr;
  form.multiplicities.assign(multiplicities.begin(), multiplicities.end());
  if (!JoinBreaks(form))
    return nullptr;
  const Limits limits = ReadLimits(iElement);
  if (limits.code)
    return nullptr;
  return MakeNurbs(iFactory, form, limits.start, limits.end);
}

// A Bezier curve's NURBS form has the knots 0 .. arcs: arc k (from 1) at local t is the global k - 1 + t.
KORCurve* MakeBezierCurve(KORGeoFactory& iFactory, int iModel, int iElement)
{
  int missing = 0, poles = 0, degree = 0, knotCount = 0, distinct = 0, code = 0;
  gslncv(iModel, iElement, missing, poles, degree, knotCount, distinct, code);
  if (code || missing || poles < 2 || distinct < 2 || knotCount < distinct)
    return nullptr;
  NurbsForm form;
  form.poles.resize(3 * static_cast<size_t>(poles));
  std::vector<int> lastIndices(static_cast<size_t>(distinct));
  std::vector<double> values(static_cast<size_t>(knotCount));
  double start = 0.0, end = 0.0;
  gscncv(iModel, iElement, poles, form.poles.data(), form.degree, distinct, lastIndices.data(), knotCount,
         values.data(), start, end, code);
  if (code)
    return nullptr;
  int previous = 0;
  for (int index : lastIndices)
  {
    if (index <= previous || index > knotCount)
      return nullptr;
    form.knots.push_back(values[static_cast<size_t>(index) - 1]);
    form.multiplicities.push_back(index - previous);
    previous = index;
  }
  const Limits limits = ReadLimits(iElement);
  if (limits.code)
    return nullptr;
  return MakeNurbs(iFactory, form, limits.firstArc - 1 + limits.start, limits.lastArc - 1 + limits.end);
}

KORCurve* MakeCurve(KORGeoFactory& iFactory, int iModel, int iElement)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(iModel, iElement, type, subtype, third, code);
  if (code)
    return nullptr;
  switch (type)
  {
  case 2:
    return MakeLine(iFactory, iElement);
  case 20:
  case 21:
    return MakeConic(iFactory, iElement, type);
  case 22:
  case 23:
    return MakeOpenConic(iFactory, iElement, type);
  case 3:
    return MakeBezierCurve(iFactory, iModel, iElement);
  case 46:
    return MakeNurbsCurve(iFactory, iModel, iElement);
  default:
    return nullptr;
  }
}

// A curve the modeler refused is no curve of the list.
KORCurve* TransferOne(KORGeoFactory& iFactory, int iModel, int iElement)
{
  try
  {
    return MakeCurve(iFactory, iModel, iElement);
  }
  catch (const KORError&)
  {
    return nullptr;
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
}
} // namespace

KORListPtrKORCurve KOROlvTransfertCurve(KORGeoFactory* iFactory, int iModel, const std::vector<int>& iElements)
{
  KORListPtrKORCurve curves;
  const KOROlvCurrentModelScope current(iModel);
  for (int element : iElements)
    curves.Append(iFactory && current.Valid() ? TransferOne(*iFactory, iModel, element) : nullptr);
  return curves;
}

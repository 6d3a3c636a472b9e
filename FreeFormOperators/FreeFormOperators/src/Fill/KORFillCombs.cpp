#include "Fill/KORFillSurfaceMk2.h"

#include "KORBezierEndConditions.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORMathDirection.h"
#include "KORExtractTool.h"
#include "Fill/KORFillCentre.h"
#include "Fill/KORFillComb.h"
#include "Fill/KORFillCoons.h"
#include "KORFrFCombBuilders.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The tangent length of two point pairs; 0 when a pair gives no direction.
double FillNormTg(const KORMathPoint* iA, const KORMathPoint* iB)
{
  const double length = CalculNormTg(iA, iB);
  return std::isfinite(length) ? length : 0.0;
}

// Half a degree, the angle under which two directions count as the same line.
constexpr double kFillHalfDegree = 0.5 * KORPI / 180.0;

void FillCurveAt(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iRatio, KORMathPoint* oPoint,
                 KORMathVector* oDerivative)
{
  const KORCrvParam param(iRatio, iLimits);
  iCurve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, oPoint, oDerivative, nullptr, nullptr);
}

double FillParameterRange(const KORCrvLimits& iLimits) { return iLimits.GetHighParam() - iLimits.GetLowParam(); }

// Angle between two vectors, 0 when either is null.
double FillAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  if (iA.SquareNorm() <= 0.0 || iB.SquareNorm() <= 0.0)
    return 0.0;
  return iA.GetAngleTo(iB);
}

// Unit vector, or null for a null vector.
KORMathVector FillUnit(const KORMathVector& iV)
{
  const double norm = iV.Norm();
  return norm > 0.0 ? iV / norm : KORMathVector(0, 0, 0);
}

// Rotation of iV about the unit axis by the angle whose cosine and sine are given.
KORMathVector FillRotate(const KORMathVector& iV, const KORMathVector& iAxis, double iCos, double iSin)
{
  return iCos * iV + iSin * (iAxis ^ iV) + ((1.0 - iCos) * (iAxis * iV)) * iAxis;
}

// The sides must close one loop, each side ending where the next one starts, and no two sides may be the
// same curve (equal ends and middle): a hole bounded otherwise has no fill, and the centre model would
// build its patches across the gap or on top of each other.
void FillRequireClosedLoop(const std::vector<KORMathPoint>& iEnds, const std::vector<KORMathPoint>& iMiddles,
                           const std::vector<long>& iOrientations, double iResolution)
{
  const size_t n = iMiddles.size();
  const auto loopEnd = [&](size_t iSide, bool iLast) -> const KORMathPoint& {
    return iEnds[2 * iSide + ((iOrientations[iSide] == 1) == iLast ? 1 : 0)];
  };
  for (size_t i = 0; i < n; ++i)
  {
    if (!(loopEnd(i, true).DistanceTo(loopEnd((i + 1) % n, false)) <= iResolution))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillSurface", "KORCurve");
    for (size_t j = 0; j < i; ++j)
    {
      const bool sameEnds = (iEnds[2 * i].DistanceTo(iEnds[2 * j]) <= iResolution &&
                             iEnds[2 * i + 1].DistanceTo(iEnds[2 * j + 1]) <= iResolution) ||
                            (iEnds[2 * i].DistanceTo(iEnds[2 * j + 1]) <= iResolution &&
                             iEnds[2 * i + 1].DistanceTo(iEnds[2 * j]) <= iResolution);
      if (sameEnds && iMiddles[i].DistanceTo(iMiddles[j]) <= iResolution)
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillSurface", "KORCurve");
    }
  }
}

// Removes a temporary curve from its factory on every exit.
class FillTemporaryCurve
{
public:
  FillTemporaryCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve) : _factory(iFactory), _curve(iCurve) {}
  ~FillTemporaryCurve()
  {
    if (_curve)
      _factory->Remove(_curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  FillTemporaryCurve(const FillTemporaryCurve&) = delete;
  FillTemporaryCurve& operator=(const FillTemporaryCurve&) = delete;
  KORNurbsCurve* Get() const { return _curve; }

private:
  KORGeoFactory* _factory;
  KORNurbsCurve* _curve;
};
} // namespace

long KORFillSurfaceMk2::CalculJonction(const KORMathPoint* iA, const KORMathPoint* iB)
{
  const long codes[4] = {11, 12, 21, 22};
  const double distances[4] = {iA[0].SquareDistanceTo(iB[0]), iA[0].SquareDistanceTo(iB[1]),
                               iA[1].SquareDistanceTo(iB[0]), iA[1].SquareDistanceTo(iB[1])};
  long best = 0;
  for (long k = 1; k < 4; ++k)
    if (distances[k] < distances[best])
      best = k;
  return codes[best];
}

void KORFillSurfaceMk2::CalculConfiguration()
{
  const size_t n = static_cast<size_t>(_sideCount);
  _midpoints.assign(n, KORMathPoint());
  std::vector<KORMathPoint> ends(2 * n);
  KORMathPoint sum(0, 0, 0);
  for (size_t i = 0; i < n; ++i)
  {
    FillCurveAt(_curves[i], _limits[i], 0.5, &_midpoints[i], nullptr);
    FillCurveAt(_curves[i], _limits[i], 0.0, &ends[2 * i], nullptr);
    FillCurveAt(_curves[i], _limits[i], 1.0, &ends[2 * i + 1], nullptr);
    sum = sum + _midpoints[i];
    // A side without length bounds nothing: refused before any comb is made of it.
    const double resolution = _factory->GetResolution(KORResolutionC0);
    if (ends[2 * i].DistanceTo(_midpoints[i]) <= resolution && ends[2 * i + 1].DistanceTo(_midpoints[i]) <= resolution)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillSurface", "KORCurve");
  }
  const long first = CalculJonction(&ends[0], &ends[2]);
  _orientations[0] = (first == 11 || first == 12) ? -1 : 1;
  for (size_t i = 1; i < n; ++i)
  {
    const long junction = CalculJonction(&ends[2 * i], &ends[2 * (i - 1)]);
    _orientations[i] = (junction == 11 || junction == 22) ? -_orientations[i - 1] : _orientations[i - 1];
  }
  FillRequireClosedLoop(ends, _midpoints, _orientations, _factory->GetResolution(KORResolutionC0));
  _barycentre = sum / static_cast<double>(n);
  for (size_t i = 0; i < n; ++i)
  {
    _supportSides[i] = 1;
    const auto* pcurve = KORKindCast<KORPCurve>(_curves[i]);
    if (!pcurve || !pcurve->GetSurface())
      continue;
    const KORCrvParam middle(0.5, _limits[i]);
    KORSurParam uv;
    pcurve->EvalUV(middle, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathDirection normal;
    pcurve->GetSurface()->EvalNormal(uv, normal);
    KORMathVector tangent;
    FillCurveAt(_curves[i], _limits[i], 0.5, nullptr, &tangent);
    tangent = static_cast<double>(_orientations[i]) * FillUnit(tangent);
    _supportSides[i] = (_barycentre - _midpoints[i]) * (normal ^ tangent) >= 0.0 ? 1 : -1;
  }
}

std::vector<KORFillSurfaceMk2::CombPtr> KORFillSurfaceMk2::CalculSupports()
{
  CalculConfiguration();
  std::vector<CombPtr> combs;
  for (long i = 0; i < _sideCount; ++i)
  {
    const size_t s = static_cast<size_t>(i);
    const auto* pcurve = KORKindCast<KORPCurve>(_curves[i]);
    CombPtr comb;
    if (pcurve && pcurve->GetSurface() && _continuities[s] > 0)
    {
      const auto* line = KORKindCast<KORPLine>(pcurve);
      const KORIsoParameter iso = line ? line->IsIsoParametric() : KORIsoParameter{};
      if (line && (iso == KORIsoParameterU || iso == KORIsoParameterV))
        comb.reset(::ExtrairePeigne(_factory, line, _limits[i], _orientations[s], _supportSides[s], 1));
      else
        comb = ExtrapolPeigne(i);
    }
    else
    {
      _continuities[s] = 0;
      comb = EstimerPeigne(i, nullptr);
    }
    if (!comb || comb->GetNumberOfForms() < 2)
      KORFrFRaise(0x20004, __FILE__, __LINE__);
    comb->ChangeParametricSpace(0.0, 1.0);
    OrienterPeigne(comb.get(), i);
    combs.push_back(std::move(comb));
  }
  return combs;
}

KORFillSurfaceMk2::CombPtr KORFillSurfaceMk2::ExtrapolPeigne(long iSide)
{
  const long n = _sideCount;
  KORMathPoint ends[2];
  FillCurveAt(_curves[iSide], _limits[iSide], 0.0, &ends[0], nullptr);
  FillCurveAt(_curves[iSide], _limits[iSide], 1.0, &ends[1], nullptr);
  KORMathVector vectors[2];
  // The previous side first: when both neighbours meet the same end, the next one's vector stays.
  for (const long neighbour : {(iSide + n - 1) % n, (iSide + 1) % n})
  {
    KORMathPoint other[2];
    FillCurveAt(_curves[neighbour], _limits[neighbour], 0.0, &other[0], nullptr);
    FillCurveAt(_curves[neighbour], _limits[neighbour], 1.0, &other[1], nullptr);
    const long junction = CalculJonction(ends, other);
    const long mine = junction / 10, theirs = junction % 10;
    KORMathVector derivative;
    FillCurveAt(_curves[neighbour], _limits[neighbour], theirs == 1 ? 0.0 : 1.0, nullptr, &derivative);
    derivative *= FillParameterRange(_limits[neighbour]) / 3.0;
    vectors[mine - 1] = theirs == 1 ? -derivative : derivative;
  }
  const auto* pcurve = KORKindCast<KORPCurve>(_curves[iSide]);
  KORMathVector normal;
  if (IsSurfaceFlat(pcurve->GetSurface(), normal))
    return EstimerPeigne(iSide, &normal);
  const size_t s = static_cast<size_t>(iSide);
  return CombPtr(
    ::ExtrapolPeigne(_factory, pcurve, _limits[iSide], _orientations[s], _supportSides[s], 0, vectors));
}

KORFillSurfaceMk2::CombPtr KORFillSurfaceMk2::EstimerPeigne(long iSide, const KORMathVector* iNormal)
{
  const long n = _sideCount;
  const size_t s = static_cast<size_t>(iSide);
  KORMathPoint p0, p1;
  KORMathVector d0, d1;
  FillCurveAt(_curves[iSide], _limits[iSide], 0.0, &p0, &d0);
  FillCurveAt(_curves[iSide], _limits[iSide], 1.0, &p1, &d1);
  const bool straight = FillAngle(d0, d1) < kFillHalfDegree;

  // Corner vectors in loop order, both pointing away from their corner along the neighbouring side.
  const long previous = (iSide + n - 1) % n, next = (iSide + 1) % n;
  const long previousOrientation = _orientations[static_cast<size_t>(previous)];
  const long nextOrientation = _orientations[static_cast<size_t>(next)];
  KORMathVector v0, v1;
  FillCurveAt(_curves[previous], _limits[previous], previousOrientation == 1 ? 1.0 : 0.0, nullptr, &v0);
  FillCurveAt(_curves[next], _limits[next], nextOrientation == 1 ? 0.0 : 1.0, nullptr, &v1);
  v0 *= (previousOrientation == 1 ? -1.0 : 1.0) * FillParameterRange(_limits[previous]) / 3.0;
  v1 *= (nextOrientation == -1 ? -1.0 : 1.0) * FillParameterRange(_limits[next]) / 3.0;
  if (iNormal)
  {
    const double resolution = _factory->GetResolution(KORResolutionC0);
    KORMathVector along, across;
    v0.OrthoComponents(*iNormal, along, across);
    v0 = across.Norm() > resolution ? across : (*iNormal ^ d0);
    v1.OrthoComponents(*iNormal, along, across);
    v1 = across.Norm() > resolution ? across : (*iNormal ^ d1);
  }
  KORMathVector vectors[2] = {_orientations[s] == 1 ? v0 : v1, _orientations[s] == 1 ? v1 : v0};
  if (straight || _triangular == 1)
  {
    // A vector along the side itself gives no cross direction: aim at the barycentre instead.
    const double startAngle = FillAngle(vectors[0], d0), endAngle = FillAngle(vectors[1], d1);
    if (startAngle < kFillHalfDegree || startAngle > KORPI - kFillHalfDegree)
      vectors[0] = 0.3 * (_barycentre - p0);
    if (endAngle < kFillHalfDegree || endAngle > KORPI - kFillHalfDegree)
      vectors[1] = 0.3 * (_barycentre - p1);
  }
  KORMathVector direction = iNormal ? *iNormal : KORMathVector();
  return CombPtr(::EstimerPeigne(_factory, _curves[iSide], _limits[iSide], _orientations[s], vectors,
                                 iNormal ? &direction : nullptr));
}

KORFillSurfaceMk2::CombPtr KORFillSurfaceMk2::PeigneParTransfoMultiform(const KORMathPoint* iP, const KORMathPoint* iQ,
                                                                        const Comb* iForm)
{
  const KORMathVector from = iP[1] - iP[0], to = iQ[1] - iQ[0];
  const double fromNorm = from.Norm(), toNorm = to.Norm();
  const double scale = fromNorm > 0.0 ? toNorm / fromNorm : 1.0;
  KORMathVector axis = from ^ to;
  const double axisNorm = axis.Norm();
  const bool rotate = axisNorm > KOREpsg * fromNorm * toNorm && fromNorm > 0.0 && toNorm > 0.0;
  const double cosine = rotate ? (from * to) / (fromNorm * toNorm) : 1.0;
  const double sine = rotate ? axisNorm / (fromNorm * toNorm) : 0.0;
  if (rotate)
    axis = axis / axisNorm;
  auto image = std::make_unique<Comb>(*iForm);
  const long n = iForm->GetNumberOfCPsByForm();
  for (long k = 1; k <= n; ++k)
  {
    KORMathVector offset = scale * (iForm->GetOneControlPoint(k, 1) - iP[0]);
    if (rotate)
      offset = FillRotate(offset, axis, cosine, sine);
    image->SetOneControlPoint(k, 1, iQ[0] + offset);
  }
  image->AddForms(*iForm);
  image->InvertForms();
  return image;
}

bool KORFillSurfaceMk2::IsSurfaceFlat(const KORSurface* iSurface, KORMathVector& oNormal) const
{
  if (const auto* plane = dynamic_cast<const KORPlane*>(iSurface))
  {
    KORMathPoint origin;
    plane->GetNormal(origin, oNormal);
    oNormal = FillUnit(oNormal);
    return true;
  }
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(iSurface);
  if (!nurbs)
    return false;
  const KORFrFNurbsBipar form(nurbs, nullptr);
  const long nu = form.GetNumberOfCPsU(), nv = form.GetNumberOfCPsV();
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      poles.push_back(*form.GetOneControlPoint(i, j));
  const KORMathSetOfPoints set(static_cast<long>(poles.size()), poles.data());
  KORMathPoint origin;
  KORMathVector first, second, third;
  if (set.GetAffineSpace(origin, first, second, third) != 2)
    return false;
  const KORMathVector normal = FillUnit(first ^ second);
  const double resolution = _factory->GetResolution(KORResolutionC0);
  for (const KORMathPoint& pole : poles)
    if (std::fabs((pole - origin) * normal) > resolution)
      return false;
  oNormal = normal;
  return true;
}

void KORFillSurfaceMk2::OrienterPeigne(Comb* ioComb, long iSide) const
{
  const KORMathVector inward = _barycentre - _midpoints[static_cast<size_t>(iSide)];
  const long n = ioComb->GetNumberOfCPsByForm();
  const long forms = ioComb->GetNumberOfForms();
  // The poles are read in place; a comb without its cross form is refused by the checked read.
  if (n > 0 && forms < 2)
    ioComb->GetOneControlPoint(1, 2);
  const KORMathPoint* poles = ioComb->GetControlPoints();
  long positive = 0;
  for (long k = 0; k < n; ++k)
  {
    const KORMathPoint* row = poles + k * forms;
    if ((row[1] - row[0]) * inward > 0.0)
      ++positive;
  }
  if (positive < n - positive)
    KORFillScaleCross(*ioComb, -1.0);
}

void KORFillSurfaceMk2::CalculPointCoupure(const Comb* iComb, double* oCut) const
{
  const KORKnotVector* knots = iComb->GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  const long count = knots->GetNumberOfKnots();
  oCut[0] = values[0];
  oCut[2] = values[count - 1];
  oCut[1] = 0.5 * (oCut[0] + oCut[2]);
  KORGeoFactory* temporaries = Temporaries();
  const FillTemporaryCurve curve(temporaries, iComb->ConvertToNthNurbsCurve(temporaries, 0));
  KORMassProperties1D lengths(curve.Get());
  const double length = lengths.GetLength();
  if (!(length > 0.0))
    return;
  KORCrvParam start;
  curve.Get()->GetStartLimit(start);
  oCut[1] = lengths.GetParamFromLength(start, 0.5 * length).GetParam();
  long nearest = -1;
  for (long k = 1; k + 1 < count; ++k)
    if (nearest < 0 || std::fabs(values[k] - oCut[1]) < std::fabs(values[nearest] - oCut[1]))
      nearest = k;
  if (nearest < 0)
    return;
  KORCrvParam cut, knot;
  curve.Get()->CreateParam(oCut[1], cut);
  curve.Get()->CreateParam(values[nearest], knot);
  if (std::fabs(lengths.GetLengthFromParams(cut, knot)) < 0.2 * 0.5 * length)
    oCut[1] = values[nearest];
}

void KORFillSurfaceMk2::ReglagePeignes(long iCount, Comb* ioCombs, const double* iCuts) const
{
  const size_t k = static_cast<size_t>(iCount);
  std::vector<KORMathPoint> pairs(2 * k);
  std::vector<double> initial(k), sums(k, 0.0), ratios(k, 0.0);
  for (size_t i = 0; i < k; ++i)
  {
    Comb first(ioCombs[i]);
    const double domain[2] = {iCuts[3 * i], iCuts[3 * i + 1]};
    first.ActiveSplit(domain);
    const long n = first.GetNumberOfCPsByForm();
    pairs[2 * i] = first.GetOneControlPoint(n, 1);
    pairs[2 * i + 1] = first.GetOneControlPoint(n, 2);
    initial[i] = pairs[2 * i].DistanceTo(pairs[2 * i + 1]);
  }
  auto resize = [&pairs](size_t iSide, double iLength) {
    const KORMathVector unit = FillUnit(pairs[2 * iSide + 1] - pairs[2 * iSide]);
    if (unit.SquareNorm() > 0.0)
      pairs[2 * iSide + 1] = pairs[2 * iSide] + iLength * unit;
  };
  for (size_t i = 0; i < k; ++i)
  {
    const size_t opposite = (i + k / 2) % k;
    const double length = FillNormTg(&pairs[2 * i], &pairs[2 * opposite]);
    sums[i] += length;
    sums[opposite] += length;
  }
  for (size_t i = 0; i < k; ++i)
    resize(i, sums[i] / 16.0);
  std::vector<KORMathPoint> model(8 * k);
  for (int pass = 0; pass < 4; ++pass)
  {
    KORFillCentre::ComputeFillCenter(iCount, pairs.data(), model.data(), nullptr);
    for (size_t i = 0; i < k; ++i)
    {
      const KORMathPoint inner[2] = {model[8 * i], model[8 * i + 2]};
      const double length = 0.25 * FillNormTg(inner, &pairs[2 * i]);
      resize(i, length);
      if (pass == 3)
        ratios[i] = initial[i] > KOREpsilon ? length / initial[i] : 0.0;
    }
  }
  for (size_t i = 0; i < k; ++i)
    KORFillScaleCross(ioCombs[i], ratios[i]);
}

void KORFillSurfaceMk2::ReglageInternePeigneLibre(long iCount, Comb** ioCombs, const long* iOrders) const
{
  for (long i = 0; i < iCount; ++i)
  {
    if (iOrders[i] != 0)
      continue;
    const Comb* previous = ioCombs[(i + iCount - 1) % iCount];
    const Comb* next = ioCombs[(i + 1) % iCount];
    const long np = previous->GetNumberOfCPsByForm();
    const KORMathVector back = previous->GetOneControlPoint(np - 1, 1) - previous->GetOneControlPoint(np, 1);
    const KORMathVector ahead = next->GetOneControlPoint(2, 1) - next->GetOneControlPoint(1, 1);
    Comb* comb = ioCombs[i];
    const KORKnotVector* knots = comb->GetKnotVector();
    const double* values = nullptr;
    knots->GetKnots(values);
    const double first = values[0], last = values[knots->GetNumberOfKnots() - 1];
    const long n = comb->GetNumberOfCPsByForm();
    for (long k = 1; k <= n; ++k)
    {
      double g = k == n ? 1.0 : 0.0;
      if (k > 1 && k < n)
        g = (knots->ParameterAssociatedToVertexRank(k) - first) / (last - first);
      comb->SetOneControlPoint(k, 2, comb->GetOneControlPoint(k, 1) + g * ahead + (1.0 - g) * back);
    }
  }
}

void KORFillSurfaceMk2::ImposeTension(double iTension, Comb* ioComb)
{
  if (std::fabs(1.0 - iTension) <= KOREpsilon)
    return;
  KORFillScaleCross(*ioComb, iTension);
}

long KORFillSurfaceMk2::VerifPeigne(const Comb* iComb)
{
  const long n = iComb->GetNumberOfCPsByForm();
  long twists = 0;
  KORMathVector carried = iComb->GetOneControlPoint(1, 2) - iComb->GetOneControlPoint(1, 1);
  for (long k = 1; k < n; ++k)
  {
    const KORMathVector leg = iComb->GetOneControlPoint(k + 1, 1) - iComb->GetOneControlPoint(k, 1);
    const KORMathVector cross = iComb->GetOneControlPoint(k + 1, 2) - iComb->GetOneControlPoint(k + 1, 1);
    KORMathVector along, first, second;
    carried.OrthoComponents(leg, along, first);
    cross.OrthoComponents(leg, along, second);
    if (first * second < 0.0)
      ++twists;
    carried = cross;
  }
  return twists;
}

std::vector<KORFillSurfaceMk2::Comb> KORFillSurfaceMk2::SupportCombs()
{
  std::vector<CombPtr> supports = CalculSupports();
  // Reserved: a comb is copied whenever the vector grows.
  std::vector<Comb> combs;
  combs.reserve(supports.size());
  for (CombPtr& comb : supports)
    combs.push_back(std::move(*comb));
  return combs;
}

void KORFillSurfaceMk2::CalculPeignes()
{
  std::vector<Comb> combs = SupportCombs();
  if (_sideCount == 4)
  {
    // The combs made here are not read again: they are taken, not copied.
    MatchFourSidedCombs(combs, _continuities.data());
    _combs.assign(std::make_move_iterator(combs.begin()), std::make_move_iterator(combs.begin() + 4));
  }
  else
    CentredCombsFrom(combs, _continuities.data());
}

void KORFillSurfaceMk2::FourSidedCombsFrom(std::vector<Comb>& ioCombs, const long* iOrders)
{
  MatchFourSidedCombs(ioCombs, iOrders);
  _combs.assign(ioCombs.begin(), ioCombs.begin() + 4);
}

void KORFillSurfaceMk2::MatchFourSidedCombs(std::vector<Comb>& ioCombs, const long* iOrders)
{
  const bool allFree = std::all_of(iOrders, iOrders + 4, [](long iOrder) { return iOrder == 0; });
  if (allFree || !_cornerCompatibility)
    KORFillCoons::ReglageBordCoons(&ioCombs[0], &ioCombs[1], &ioCombs[2], &ioCombs[3], 0);
  else
  {
    KORFrFNurbsMultiForm* loop[4] = {&ioCombs[0], &ioCombs[1], &ioCombs[2], &ioCombs[3]};
    KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, iOrders);
  }
}

void KORFillSurfaceMk2::CentredCombsFrom(std::vector<Comb>& ioCombs, const long* iOrders)
{
  const long count = static_cast<long>(ioCombs.size());
  std::vector<double> cuts(3 * ioCombs.size());
  for (size_t i = 0; i < ioCombs.size(); ++i)
    CalculPointCoupure(&ioCombs[i], &cuts[3 * i]);
  ReglagePeignes(count, ioCombs.data(), cuts.data());
  const bool allFree = std::all_of(iOrders, iOrders + count, [](long iOrder) { return iOrder == 0; });
  if (!allFree && _cornerCompatibility)
  {
    std::vector<Comb*> loop;
    for (Comb& comb : ioCombs)
      loop.push_back(&comb);
    ReglageInternePeigneLibre(count, loop.data(), iOrders);
  }
  _combs.clear();
  for (size_t i = 0; i < ioCombs.size(); ++i)
    for (int half = 0; half < 2; ++half)
    {
      _combs.push_back(ioCombs[i]);
      const double domain[2] = {cuts[3 * i + half], cuts[3 * i + half + 1]};
      _combs.back().ActiveSplit(domain);
      _combs.back().ChangeParametricSpace(0.0, 1.0);
    }
}

#include "Projections/KORProjectionPtCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORCurveEndArcs.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLine.h"
#include "KORMathAttrNames.h"
#include "KORMathCircle.h"
#include "KORMathCurve.h"
#include "KORMathDirection.h"
#include "KORPointOnEdgeCurve.h"
#include "KORProjectionPtCrvResult.h"
#include "Projections/KOREquationProjectionPtCrv.h"
#include "Results/KORResultCursor.h"

#include <cmath>
#include <memory>
#include <new>

namespace
{
// Roots sampled per arc before the finder refines them.
constexpr long kProjectionSampling = 50;

// The point of a curve and its first derivative at a parameter.
KORMathVector TangentAt(const KORCurve* iCurve, const KORCrvParam& iParam, KORMathPoint& oPoint)
{
  KORMathVector tangent;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &oPoint, &tangent, nullptr, nullptr);
  return tangent;
}

KORProjectionPtCrvResult* NewProjectionResult(const KORProjectionPtCrvResult& iValue)
{
  auto* node = new (std::nothrow) KORProjectionPtCrvResult(iValue);
  if (!node)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  return node;
}
} // namespace

// What the arc-by-arc run remembers: the first arc's first root, the previous arc's last root, and
// how many roots the first and the last arc had.
struct KORProjectionPtCrvMk2::ArcRoots
{
  long firstArc = 1;
  long lastArc = 1;
  bool firstHasRoots = false;
  double firstRoot = 0.0;
  bool previousHasRoots = false;
  double previousLast = 0.0;
  std::size_t onFirstArc = 0;
  std::size_t onLastArc = 0;
};

KORProjectionPtCrvMk2::KORProjectionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                             const KORMathDirection* iDirection, const KOROperatorMaker* iMaker)
  : KORProjectionPtCrv(iFactory)
  , _point(iPoint)
  , _curve(iCurve)
  , _direction(iDirection)
  , _tolerance(iFactory->GetResolution(KORResolutionC0))
  , _maker(iMaker ? iMaker : &KOROperatorMaker::Standard())
  , _samplingPoints(AttrFunctionXSamplingPoints, kProjectionSampling)
  , _roots(1)
{
  iCurve->GetStartLimit(_start);
  iCurve->GetEndLimit(_end);
  _options.AddAttribute(_samplingPoints);
}

KORProjectionPtCrvMk2::~KORProjectionPtCrvMk2() { ClearResults(); }

void KORProjectionPtCrvMk2::ClearResults()
{
  Destroy(_points);
  Destroy(_curves);
  _points = _curves = _pointCursor = _curveCursor = nullptr;
  _pointCount = _curveCount = 0;
}

void KORProjectionPtCrvMk2::SetLimits(const KORCrvLimits& iLimits) { iLimits.GetExtremities(_start, _end); }

void KORProjectionPtCrvMk2::SetPoint(const KORMathPoint& iPoint)
{
  _point = iPoint;
  ClearResults();
}

void KORProjectionPtCrvMk2::StorePoint(const KORCrvParam& iParam, double iSqrDistance)
{
  KORProjectionPtCrvResult* node = NewProjectionResult(KORProjectionPtCrvResult(iParam, iSqrDistance));
  _points = _points ? _points->Add(node) : node;
  ++_pointCount;
}

void KORProjectionPtCrvMk2::StoreCurve(const KORCrvLimits& iLimits)
{
  KORProjectionPtCrvResult* node = NewProjectionResult(KORProjectionPtCrvResult(iLimits));
  _curves = _curves ? _curves->Add(node) : node;
  ++_curveCount;
}

double KORProjectionPtCrvMk2::SqrDistanceAt(const KORCrvParam& iParam) const
{
  return (KORPointAt(_curve, iParam) - _point).SquareNorm();
}

int KORProjectionPtCrvMk2::Run()
{
  KORCheckFinite(_point, "Run", "KORProjectionPtCrv");
  if (_direction)
    KORCheckFinite({_direction->GetX(), _direction->GetY(), _direction->GetZ()}, "KORMathDirection", "Run",
                   "KORProjectionPtCrv");
  // A second run starts empty: results of another point or domain are not mixed in.
  ClearResults();
  if (_direction)
    DirectionalRun();
  else if (!RunOnMathCurve())
    GenericRun();
  BeginningPoint();
  BeginningCurve();
  return 0;
}

// The kind of a curve's closed form does not change: it is asked once, on the first run.
KORProjectionPtCrvMk2::ShapeKind KORProjectionPtCrvMk2::KindOf(const KORMathCurve& iShape)
{
  if (_shapeKind == ShapeKind::Unknown)
    _shapeKind = iShape.IsAKindOf("KORMathLine")     ? ShapeKind::Line
                 : iShape.IsAKindOf("KORMathCircle") ? ShapeKind::Circle
                                                     : ShapeKind::Other;
  return _shapeKind;
}

bool KORProjectionPtCrvMk2::RunOnMathCurve()
{
  if (_shapeKind == ShapeKind::Other || !_curve->HasMathCurve())
    return false;
  const std::unique_ptr<KORMathCurve> shape(_curve->GetMathCurve());
  if (!shape || KindOf(*shape) == ShapeKind::Other)
    return false;
  const KORMathCurve& closedForm = *shape;
  const double start = _start.GetParam();
  const double end = _end.GetParam();
  // A point of the shape kept when it lies in the domain.
  const auto store = [&](const KORMathPoint& iOnShape) {
    double params[2] = {0.0, 0.0};
    if (closedForm.GetParam(iOnShape, params, _tolerance, start, end) > 0)
      StorePoint(KORCrvParam(params[0], _start), (closedForm.EvalPoint(params[0]) - _point).SquareNorm());
  };
  double foot = 0.0;
  const bool projects = closedForm.Project(_point, foot) != 0;
  if (_shapeKind == ShapeKind::Line)
  {
    if (projects)
      store(closedForm.EvalPoint(foot));
    return true;
  }
  if (!projects)
  {
    // On the circle's axis every point of the domain is a foot.
    StoreCurve(KORCrvLimits(_start, _end, KORVerifyOrder));
    return true;
  }
  const KORMathPoint nearest = closedForm.EvalPoint(foot);
  const KORMathPoint& centre = static_cast<const KORMathCircle&>(closedForm).GetCenter();
  store(nearest);
  store(centre + (centre - nearest));
  return true;
}

void KORProjectionPtCrvMk2::GenericRun()
{
  _sampling = kProjectionSampling;
  _samplingPoints.SetValue(_sampling);
  KORCrvParam start = _start;
  KORCrvParam end = _end;
  KORMoveEndsOffEmptyArcs(_curve, start, end);
  ArcRoots state;
  state.firstArc = start.GetArcNumber();
  state.lastArc = end.GetArcNumber();
  if (state.lastArc < state.firstArc)
    return;
  _vanishing.assign(static_cast<std::size_t>(state.lastArc - state.firstArc + 1), 0);

  const KOREquationUse<KORCurve> use(_curve);
  KOREquationProjectionPtCrv function(nullptr, nullptr, nullptr, _point);
  for (long arc = state.firstArc; arc <= state.lastArc; ++arc)
  {
    if (SolveArc(arc, start, end, function))
      _vanishing[static_cast<std::size_t>(arc - state.firstArc)] = 1;
    StoreRoots(arc, state, arc == state.lastArc);
  }
  // A closed curve searched over an arc has ends like an open one.
  const bool closes = _curve->IsClosed() && (KORPointAt(_curve, start) - KORPointAt(_curve, end)).SquareNorm() <=
                                              _tolerance * _tolerance;
  if (!closes)
    StoreOpenEnds(start, end, state);
  StoreVanishingArcs(start, end);
}

bool KORProjectionPtCrvMk2::SolveArc(long iArc, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                     KOREquationProjectionPtCrv& ioFunction)
{
  _arcRoots.clear();
  KORCrvLimits limits;
  _curve->GetInternalMaxLimits(iArc, limits);
  if (limits.IsEmpty())
    return false;
  double low = 0.0;
  double high = 0.0;
  if (!KORArcRangeWithin(iArc, limits, iStart, iEnd, low, high))
    return false;
  const KORArcEquation equation(_curve, iArc);
  ioFunction.SetCurve(equation.x, equation.y, equation.z);
  // The roots are read from the finder's own set, however many it reports.
  _roots.Reset();
  const KORMathDiagnostic diagnostic = ioFunction.Solve(KORMathInterval(low, high), _roots, &_options);
  if (diagnostic == 1)
    return true;
  if (diagnostic == 0)
    for (long k = 0; k < _roots.GetNumberOfPoints(); ++k)
      _arcRoots.push_back(_roots.GetPoint(k)[0]);
  return false;
}

bool KORProjectionPtCrvMk2::IsSameFoot(long iFirstArc, double iFirst, double iFirstEnd, long iSecondArc,
                                       double iSecond, double iSecondEnd) const
{
  KORCrvParam first;
  KORCrvParam firstEnd;
  KORCrvParam second;
  KORCrvParam secondEnd;
  _curve->CreateParam(iFirst, iFirstArc, first);
  _curve->CreateParam(iFirstEnd, iFirstArc, firstEnd);
  _curve->CreateParam(iSecond, iSecondArc, second);
  _curve->CreateParam(iSecondEnd, iSecondArc, secondEnd);
  // Distances along the curve from each root to its arc's end, to first order.
  KORMathPoint unused;
  const double d1 = (firstEnd - first) * TangentAt(_curve, firstEnd, unused).Norm();
  const double d2 = (second - secondEnd) * TangentAt(_curve, secondEnd, unused).Norm();
  if (std::fabs(d1) > _tolerance || std::fabs(d2) > _tolerance)
    return false;
  return (KORPointAt(_curve, first) - KORPointAt(_curve, second)).SquareNorm() <= _tolerance * _tolerance;
}

void KORProjectionPtCrvMk2::StoreRoots(long iArc, ArcRoots& ioState, bool iLastArc)
{
  const std::size_t count = _arcRoots.size();
  if (iArc == ioState.firstArc)
    ioState.onFirstArc = count;
  if (iLastArc)
    ioState.onLastArc = count;
  if (count == 0)
  {
    ioState.previousHasRoots = false;
    return;
  }
  KORCrvLimits limits;
  _curve->GetInternalMaxLimits(iArc, limits);
  if (iArc == ioState.firstArc)
  {
    ioState.firstHasRoots = true;
    ioState.firstRoot = _arcRoots.front();
  }
  std::size_t from = 0;
  std::size_t to = count;
  if (iArc != ioState.firstArc && ioState.previousHasRoots)
  {
    KORCrvLimits previous;
    _curve->GetInternalMaxLimits(iArc - 1, previous);
    if (IsSameFoot(iArc - 1, ioState.previousLast, previous.GetHighLocalParam(), iArc, _arcRoots.front(),
                   limits.GetLowLocalParam()))
      from = 1;
  }
  // The closing point of a closed curve is its start too: a foot there is the first arc's first.
  const bool othersRemain = iArc != ioState.firstArc || count > 1;
  if (iLastArc && ioState.firstHasRoots && othersRemain && from < to && _curve->IsClosed())
  {
    KORCrvLimits first;
    _curve->GetInternalMaxLimits(ioState.firstArc, first);
    if (IsSameFoot(iArc, _arcRoots.back(), limits.GetHighLocalParam(), ioState.firstArc, ioState.firstRoot,
                   first.GetLowLocalParam()))
      --to;
  }
  KORCrvParam param;
  for (std::size_t k = from; k < to; ++k)
  {
    _curve->CreateParam(_arcRoots[k], iArc, param);
    StorePoint(param, SqrDistanceAt(param));
  }
  ioState.previousHasRoots = true;
  ioState.previousLast = _arcRoots.back();
}

bool KORProjectionPtCrvMk2::TangentialResidual(const KORCrvParam& iParam, double& oResidual) const
{
  KORMathPoint point;
  const KORMathVector tangent = TangentAt(_curve, iParam, point);
  const double length = tangent.Norm();
  if (!(length > 0.0))
    return false;
  oResidual = std::fabs((_point - point) * tangent) / length;
  return true;
}

// An end of an open curve's domain on an arc without foot is a foot when P - C is normal there
// within the tolerance; the ends are those of the domain, so that nothing outside it is reported.
void KORProjectionPtCrvMk2::StoreOpenEnds(const KORCrvParam& iStart, const KORCrvParam& iEnd, const ArcRoots& iState)
{
  const auto bare = [&](long iArc, std::size_t iRoots) {
    return iRoots == 0 && !_vanishing[static_cast<std::size_t>(iArc - iState.firstArc)];
  };
  const auto storeWithin = [&](const KORCrvParam& iParam, double iResidual) {
    if (iResidual <= _tolerance)
      StorePoint(iParam, SqrDistanceAt(iParam));
  };
  double residualStart = 0.0;
  double residualEnd = 0.0;
  const bool startServes = TangentialResidual(iStart, residualStart);
  const bool endServes = TangentialResidual(iEnd, residualEnd);
  if (iState.firstArc == iState.lastArc)
  {
    if (!bare(iState.firstArc, iState.onFirstArc))
      return;
    if (endServes && (!startServes || residualEnd <= residualStart))
      storeWithin(iEnd, residualEnd);
    else if (startServes)
      storeWithin(iStart, residualStart);
    return;
  }
  if (startServes && bare(iState.firstArc, iState.onFirstArc))
    storeWithin(iStart, residualStart);
  if (endServes && bare(iState.lastArc, iState.onLastArc))
    storeWithin(iEnd, residualEnd);
}

// Every run of consecutive arcs on which the function vanishes is one curve result, within the domain.
void KORProjectionPtCrvMk2::StoreVanishingArcs(const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  const long firstArc = iStart.GetArcNumber();
  const std::size_t count = _vanishing.size();
  KORCrvLimits limits;
  for (std::size_t k = 0; k < count; ++k)
  {
    if (!_vanishing[k])
      continue;
    std::size_t last = k;
    while (last + 1 < count && _vanishing[last + 1])
      ++last;
    KORCrvParam low;
    KORCrvParam high;
    _curve->GetInternalMaxLimits(firstArc + static_cast<long>(k), limits);
    limits.GetLow(low);
    _curve->GetInternalMaxLimits(firstArc + static_cast<long>(last), limits);
    limits.GetHigh(high);
    StoreCurve(KORCrvLimits(low < iStart ? iStart : low, high > iEnd ? iEnd : high, KORVerifyOrder));
    k = last;
  }
}

// The crossings of the curve, within the domain, with the line through P along the direction.
void KORProjectionPtCrvMk2::DirectionalRun()
{
  KORGeoFactory* factory = GetFactory();
  KORLine* line = factory->CreateLine(_point, *_direction);
  const KORTemporaryObject temporary{factory, line};
  const KOROwnedOperator<KORIntersectionCrvCrv> intersection(_maker->CreateIntersection(factory, _curve, line));
  const KORCrvLimits domain(_start, _end, KORVerifyOrder);
  intersection->UseLimits(&domain, nullptr);
  intersection->Run();
  intersection->BeginningPoint();
  KORCrvParam param;
  while (intersection->NextPoint())
  {
    intersection->GetCurveParam(_curve, param);
    StorePoint(param, SqrDistanceAt(param));
  }
}

unsigned char KORProjectionPtCrvMk2::NextPoint() { return KORAdvanceResultCursor(_pointCursor, _points); }

unsigned char KORProjectionPtCrvMk2::NextCurve() { return KORAdvanceResultCursor(_curveCursor, _curves); }

const KORProjectionPtCrvResult& KORProjectionPtCrvMk2::CurrentPoint(const char* iFirst, const char* iAccessor) const
{
  if (!_pointCursor)
    KORGeoOpeThrowInputError(0x20005, iFirst, iAccessor);
  return *_pointCursor;
}

double KORProjectionPtCrvMk2::GetSqrDistance() const { return CurrentPoint("NextPoint", "GetDistance").GetDistance(); }

double KORProjectionPtCrvMk2::GetDistance() const { return std::sqrt(GetSqrDistance()); }

KORCrvParam KORProjectionPtCrvMk2::GetParam() const { return CurrentPoint("NextPoint", "GetParam").GetParam(); }

KORCartesianPoint* KORProjectionPtCrvMk2::GetCartesianPoint()
{
  const KORCrvParam& param = CurrentPoint("CartesianPoint", "GetCartesianPoint").GetParam();
  return GetFactory()->CreateCartesianPoint(KORPointAt(_curve, param));
}

KORPointOnCurve* KORProjectionPtCrvMk2::GetPointOnCurve()
{
  const KORCrvParam& param = CurrentPoint("PointOnCurve", "GetPointOnCurve").GetParam();
  if (const KOREdgeCurve* edge = KORAsEdgeCurve(_curve))
    return GetFactory()->CreatePointOnEdgeCurve(_curve, param, edge);
  return GetFactory()->CreatePointOnCurve(param, _curve);
}

KORCrvLimits KORProjectionPtCrvMk2::GetCurveLimits() const
{
  if (!_curveCursor)
    KORGeoOpeThrowInputError(0x20005, "ListOfPointOnCurve", "GetCurveBoundary");
  return _curveCursor->GetLimits();
}

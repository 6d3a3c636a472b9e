#include "KORCouplingEdgeCrvSur.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORMassProperties1D.h"
#include "KORMatchSplineCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector2D.h"
#include "KORMergedCurve.h"
#include "KORPSpline.h"
#include "KORTOVOutput.h"
#include "CurveIntersections/KORSystemCrvSurTangent.h"
#include "EdgeCurves/KOREdgeCurveComputationMk2.h"
#include "Projections/KOREquationsProjectionPtSur.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathSystem3x3sImp.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{
double ParamOfPointOn(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve)
{
  KORCrvParam param;
  iPoint->GetParamOn(iCurve, param);
  return param.GetParam();
}

// A point is clearly transversal above this share of its scale, tangent below KOREpsg of it.
constexpr double kTransversal = 0.1;
constexpr int kStations = 9;
// The deformation keeps the spline from this share of the way to the far point on.
constexpr double kKeptShare = 0.3;

// The data of a p-spline's samples, read and rebuilt as four sets.
struct SplineData
{
  explicit SplineData(const KORPSpline& iSpline)
  {
    const long count = iSpline.GetNumberOfPoints();
    for (KORMathSetOfPointsND* set : {&parameters, &points, &firstDerivs, &secondDerivs})
      set->Reserve(count + 2);
    // Samples are ranked from 1.
    for (long i = 1; i <= count; ++i)
    {
      const double t = iSpline.GetOneParameter(i);
      parameters.AddPoint(&t);
      double u = 0.;
      double v = 0.;
      KORSurParam uv;
      iSpline.GetOnePoint(i, uv);
      uv.GetParams(u, v);
      const double point[2] = {u, v};
      points.AddPoint(point);
      KORMathVector2D derivative;
      iSpline.GetOneTangent(i, derivative);
      const double first[2] = {derivative.GetX(), derivative.GetY()};
      firstDerivs.AddPoint(first);
      iSpline.GetOneSecondDerivative(i, derivative);
      const double second[2] = {derivative.GetX(), derivative.GetY()};
      secondDerivs.AddPoint(second);
    }
  }
  long Count() const { return parameters.GetNumberOfPoints(); }
  double Parameter(long iIndex) const { return parameters.GetPoint(iIndex)[0]; }

  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{2};
  KORMathSetOfPointsND firstDerivs{2};
  KORMathSetOfPointsND secondDerivs{2};
};

// The index of the sample at iX, inserted through the maker unless one lies within the spline's
// own spacing (and a tenth of the resolution) of it; oInserted tells which.
long SecureSample(const KOROperatorMaker& iMaker, SplineData& ioData, double iX, double iResolution, bool& oInserted)
{
  oInserted = false;
  const long count = ioData.Count();
  double smallestGap = std::numeric_limits<double>::max();
  for (long i = 1; i < count; ++i)
    smallestGap = std::min(smallestGap, ioData.Parameter(i) - ioData.Parameter(i - 1));
  const double closeEnough = std::min(0.2 * smallestGap, 0.1 * iResolution);
  long index = 0;
  while (index < count - 1 && ioData.Parameter(index) < iX - KOREpsg)
    ++index;
  // A sample is inserted inside the spline only: before the first one there is no arc to take it from.
  if (index == 0 || std::fabs(ioData.Parameter(index) - iX) <= closeEnough || ioData.Parameter(index) < iX)
    return index;
  iMaker.KnotInsertion(index, iX, ioData.parameters, ioData.points, ioData.firstDerivs, ioData.secondDerivs);
  oInserted = true;
  return index;
}

KORSurParam UVOn(const KORPCurve* iPCurve, double iT)
{
  KORCrvParam param;
  iPCurve->CreateParam(iT, param);
  return KORUVAt(iPCurve, param);
}
} // namespace

// The surface and both working curves stay locked while the coupling holds their coordinate functions.
struct KORCouplingEdgeCrvSur::Equations
{
  Equations(const KORSurface* iSurface, const KORCurve* iCurve1, const KORCurve* iCurve2)
    : surface(iSurface), curve1(iCurve1), curve2(iCurve2)
  {
  }
  KOREquationUse<KORSurface> surface;
  KOREquationUse<KORCurve> curve1;
  KOREquationUse<KORCurve> curve2;
};

KORCouplingEdgeCrvSur::KORCouplingEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                             const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                             KORCurve* iCurve1, KORCurve* iCurve2, KORSurface* iSurface,
                                             const KOROperatorMaker* iMaker)
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _curves{iCurve1, iCurve2},
    _orientation(iEdgeCurve->GetRelativeOrientation(iCurve1) == iEdgeCurve->GetRelativeOrientation(iCurve2) ? 1
                                                                                                            : -1),
    _start(iStart), _end(iEnd),
    _limitParams{ParamOfPointOn(iStart, iCurve1), ParamOfPointOn(iStart, iCurve2), ParamOfPointOn(iEnd, iCurve1), ParamOfPointOn(iEnd, iCurve2)},
    _surface(iSurface), _interval(3), _maker(iMaker ? iMaker : &KOROperatorMaker::Standard())
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  limits.GetExtremities(_maxLimits[0], _maxLimits[1], _maxLimits[2], _maxLimits[3]);
  SetInterval(_maxLimits[0], _maxLimits[2], _maxLimits[1], _maxLimits[3]);
}

KORCouplingEdgeCrvSur::~KORCouplingEdgeCrvSur() = default;

void KORCouplingEdgeCrvSur::SetInterval(double iUMin, double iUMax, double iVMin, double iVMax)
{
  _interval.SetMin(0, iUMin);
  _interval.SetMax(0, iUMax);
  _interval.SetMin(1, iVMin);
  _interval.SetMax(1, iVMax);
}

void KORCouplingEdgeCrvSur::ReadPoint(InputPoint& oPoint, const KORPointOnEdgeCurve* iPoint, int iCurve,
                                      const KORSurParam& iOnSurface)
{
  oPoint = InputPoint();
  oPoint.point = iPoint;
  oPoint.curve = iCurve;
  oPoint.onSurface = iOnSurface;
  if (!iPoint)
    return;
  oPoint.t = ParamOfPointOn(iPoint, _curves[iCurve]);
  oPoint.tOther = ParamOfPointOn(iPoint, _curves[1 - iCurve]);
}

void KORCouplingEdgeCrvSur::SetInputData(const KORPointOnEdgeCurve* iP1, KORCurve* iCurve1,
                                         const KORSurParam& iOnSurface1, const KORPointOnEdgeCurve* iP2,
                                         KORCurve* iCurve2, const KORSurParam& iOnSurface2)
{
  const int curve1 = iCurve1 == _curves[1] ? 1 : 0;
  int curve2 = 1 - curve1;
  if (iCurve2 == _curves[0] || iCurve2 == _curves[1])
    curve2 = iCurve2 == _curves[1] ? 1 : 0;
  ReadPoint(_points[0], iP1, curve1, iOnSurface1);
  ReadPoint(_points[1], iP2, curve2, iOnSurface2);
}

void KORCouplingEdgeCrvSur::SetConfusionPoint(const KORPointOnEdgeCurve* iPoint)
{
  _points[iPoint == _points[0].point ? 0 : 1].confusion = 1;
}

void KORCouplingEdgeCrvSur::OpenEquations()
{
  if (_equations)
    return;
  _equations = std::make_unique<Equations>(_surface, _curves[0], _curves[1]);
  _surface->GetGlobalEquation(_surfaceEquations[0], _surfaceEquations[1], _surfaceEquations[2]);
  for (int c = 0; c < 2; ++c)
    _curves[c]->GetGlobalEquation(_curveEquations[c][0], _curveEquations[c][1], _curveEquations[c][2]);
}

void KORCouplingEdgeCrvSur::Run()
{
  _mergedPLine = nullptr;
  _mergedCurve = nullptr;
  _corresponding[0] = _corresponding[1] = nullptr;
  _output = nullptr;
  _merged = 0;
  OpenEquations();
  SetInterval(_maxLimits[0], _maxLimits[2], _maxLimits[1], _maxLimits[3]);
  for (InputPoint& point : _points)
    if (point.point)
      point.onSurface.GetParams(point.u, point.v);

  // With one point only, the test runs on the point given; with none nothing is coupled.
  if (!_points[0].point || !_points[1].point)
  {
    const InputPoint& given = _points[0].point ? _points[0] : _points[1];
    _coupling = given.point && OnePointTest(given) ? 1 : 0;
    return;
  }
  AcrossSeams();
  Measure(_points[0]);
  Measure(_points[1]);
  const bool coupled = _points[0].curve == _points[1].curve ? SameCurveTest() : TwoCurveTest();
  _coupling = coupled ? 1 : 0;
  if (coupled)
    _merged = AreConfused() ? 0 : 1;
  if (!_merged || !_deformation)
    return;
  KORTOVOutput::_std_out << "DEFORMATION SUR COUPLING : 123456" << "\n";
  if (DeformTracks())
    _merged = 0;
  else
    _deformation = 0;
}

void KORCouplingEdgeCrvSur::AcrossSeams()
{
  double bounds[4] = {_maxLimits[0], _maxLimits[2], _maxLimits[1], _maxLimits[3]};
  const bool closed[2] = {_surface->IsClosedU() != 0, _surface->IsClosedV() != 0};
  for (int axis = 0; axis < 2; ++axis)
  {
    if (!closed[axis])
      continue;
    double& first = axis == 0 ? _points[0].u : _points[0].v;
    const double second = axis == 0 ? _points[1].u : _points[1].v;
    const double period = bounds[2 * axis + 1] - bounds[2 * axis];
    const double gap = std::fabs(first - second);
    double moved = first + period;
    if (std::fabs(moved - second) >= gap)
      moved = first - period;
    if (std::fabs(moved - second) >= gap)
      continue;
    first = moved;
    bounds[2 * axis] -= period;
    bounds[2 * axis + 1] += period;
  }
  SetInterval(bounds[0], bounds[1], bounds[2], bounds[3]);
}

KORMathPoint KORCouplingEdgeCrvSur::CurvePoint(int iCurve, double iT) const
{
  const KORMathFunctionX* const* f = _curveEquations[iCurve];
  return KORMathPoint(f[0]->Eval(iT), f[1]->Eval(iT), f[2]->Eval(iT));
}

KORMathVector KORCouplingEdgeCrvSur::CurveTangent(int iCurve, double iT) const
{
  const KORMathFunctionX* const* f = _curveEquations[iCurve];
  return KORMathVector(f[0]->EvalFirstDeriv(iT), f[1]->EvalFirstDeriv(iT), f[2]->EvalFirstDeriv(iT));
}

KORMathPoint KORCouplingEdgeCrvSur::SurfacePoint(double iU, double iV) const
{
  const KORMathFunctionXY* const* f = _surfaceEquations;
  return KORMathPoint(f[0]->Eval(iU, iV), f[1]->Eval(iU, iV), f[2]->Eval(iU, iV));
}

void KORCouplingEdgeCrvSur::SurfaceDerivatives(double iU, double iV, KORMathVector& oSu, KORMathVector& oSv) const
{
  const KORMathFunctionXY* const* f = _surfaceEquations;
  oSu = KORMathVector(f[0]->EvalFirstDerivX(iU, iV), f[1]->EvalFirstDerivX(iU, iV), f[2]->EvalFirstDerivX(iU, iV));
  oSv = KORMathVector(f[0]->EvalFirstDerivY(iU, iV), f[1]->EvalFirstDerivY(iU, iV), f[2]->EvalFirstDerivY(iU, iV));
}

void KORCouplingEdgeCrvSur::Measure(InputPoint& ioPoint) const
{
  KORMathVector su;
  KORMathVector sv;
  SurfaceDerivatives(ioPoint.u, ioPoint.v, su, sv);
  const KORMathVector tangent = CurveTangent(ioPoint.curve, ioPoint.t);
  ioPoint.crossing = tangent * (su ^ sv);
  ioPoint.scale = tangent.SquareNorm() * su.SquareNorm() * sv.SquareNorm();
}

bool KORCouplingEdgeCrvSur::IsTransversal(const InputPoint& iPoint) const
{
  return iPoint.crossing * iPoint.crossing > kTransversal * (iPoint.scale + 1.);
}

bool KORCouplingEdgeCrvSur::IsTangent(const InputPoint& iPoint) const
{
  return iPoint.crossing * iPoint.crossing < KOREpsg * (iPoint.scale + 1.);
}

// One Newton step of S(u, v) = c(t) from the point: a singular step means the curve touches the
// surface there; otherwise a step leaving the limits names the limit point it leaves by.
bool KORCouplingEdgeCrvSur::OnePointTest(const InputPoint& iPoint)
{
  KORMathSystem3x3sImp system(_surfaceEquations, _curveEquations[iPoint.curve]);
  const double uvt[3] = {iPoint.u, iPoint.v, iPoint.t};
  double next[3];
  if (system.NewtonStep(uvt, next) == 5)
  {
    _output = iPoint.point;
    return true;
  }
  const double start = LimitOn(iPoint.curve, false);
  const double end = LimitOn(iPoint.curve, true);
  const double s = start <= end ? 1. : -1.;
  if (s * next[2] < s * start)
    _output = _start;
  else if (s * next[2] > s * end)
    _output = _end;
  return _output != nullptr;
}

double KORCouplingEdgeCrvSur::SignedDistance(const KORMathPoint& iPoint, double iU, double iV, bool& oSigned) const
{
  KORMathVector su;
  KORMathVector sv;
  SurfaceDerivatives(iU, iV, su, sv);
  const KORMathVector normal = su ^ sv;
  const KORMathVector gap = iPoint - SurfacePoint(iU, iV);
  const double normal2 = normal.SquareNorm();
  oSigned = normal2 >= KORSquareEpsg;
  if (!oSigned)
    return gap.Norm();
  return gap * normal / std::sqrt(normal2);
}

bool KORCouplingEdgeCrvSur::Project(double iT, int iCurve, double* ioUV) const
{
  KOREquationsProjectionPtSur projection(CurvePoint(iCurve, iT), _surfaceEquations[0],
                                         _surfaceEquations[1], _surfaceEquations[2]);
  const double mins[2] = {_interval.GetMin(0), _interval.GetMin(1)};
  const double maxs[2] = {_interval.GetMax(0), _interval.GetMax(1)};
  return projection.SolveSafeNewton(KORMathIntervalND(2, mins, maxs), ioUV);
}

// Both points on one working curve: the stretch between them must lie on the surface on both curves,
// the other curve not passing from one side of the surface to the other.
bool KORCouplingEdgeCrvSur::SameCurveTest() const
{
  const InputPoint& p1 = _points[0];
  const InputPoint& p2 = _points[1];
  if (p1.crossing * p2.crossing > 0. && IsTransversal(p1) && IsTransversal(p2))
    return false;
  const double tolerance = std::max(_factory->GetResolution(), _edgeCurve->GetMaxGap());
  const double tolerance2 = tolerance * tolerance;
  const int own = p1.curve;
  const double dt = 0.1 * (p2.t - p1.t);
  const double dtOther = 0.1 * (p2.tOther - p1.tOther);
  double uv[2] = {p1.u, p1.v};
  double sign = 0.;
  for (int k = 1; k <= kStations; ++k)
  {
    const double t = p1.t + k * dt;
    if (!Project(t, own, uv))
      return false;
    if (CurvePoint(own, t).SquareDistanceTo(SurfacePoint(uv[0], uv[1])) > tolerance2)
      return false;

    const double tOther = p1.tOther + k * dtOther;
    if (!Project(tOther, 1 - own, uv))
      return false;
    bool signedDistance = false;
    const double distance = SignedDistance(CurvePoint(1 - own, tOther), uv[0], uv[1], signedDistance);
    if (signedDistance && distance != 0.)
    {
      if (sign * distance < 0.)
        return false;
      if (sign == 0.)
        sign = distance;
    }
    if (distance * distance > tolerance2)
      return false;
  }
  return true;
}

// The points on the two working curves: one point seen twice, or the ends of one contact, which
// Newton from the better-defined point finds again on the other curve.
bool KORCouplingEdgeCrvSur::TwoCurveTest() const
{
  const InputPoint& p1 = _points[0];
  const InputPoint& p2 = _points[1];
  const double resolution = _factory->GetResolution();
  if (CurvePoint(p1.curve, p1.t).SquareDistanceTo(CurvePoint(p2.curve, p2.t)) < resolution * resolution)
    return true;
  if (_orientation * p1.crossing * p2.crossing < 0. && IsTransversal(p1) && IsTransversal(p2))
    return false;

  int start = 0;
  bool tangency = false;
  if (p1.confusion)
    start = 1;
  else if (!p2.confusion)
  {
    if (!IsTangent(p1) || !IsTangent(p2))
      start = p1.crossing * p1.crossing >= p2.crossing * p2.crossing ? 0 : 1;
    else
    {
      start = 1;
      tangency = true;
    }
  }
  if ((p1.confusion || p2.confusion) && IsTangent(_points[start]))
  {
    tangency = true;
    start = 1 - start;
  }

  const InputPoint& s = _points[start];
  const InputPoint& e = _points[1 - start];
  const int curve = e.curve;
  const double low = std::min(LimitOn(curve, false), LimitOn(curve, true));
  const double high = std::max(LimitOn(curve, false), LimitOn(curve, true));
  double uvt[3] = {s.u, s.v, s.tOther};
  if (uvt[2] < low || uvt[2] > high)
  {
    const KORMathPoint a = CurvePoint(curve, e.t);
    if (a.SquareDistanceTo(CurvePoint(s.curve, s.t)) <= a.SquareDistanceTo(CurvePoint(curve, s.tOther)))
      return false;
    uvt[2] = std::clamp(uvt[2], low, high);
  }
  KORMathIntervalND box(_interval);
  box.SetMin(2, low);
  box.SetMax(2, high);
  long trouble = 0;
  bool converged = false;
  if (tangency)
  {
    KORSystemCrvSurTangent system(_surfaceEquations, _curveEquations[curve]);
    converged = system.SolveSafeNewton(box, uvt, nullptr, 0, 0, &trouble);
  }
  else
  {
    KORMathSystem3x3sImp system(_surfaceEquations, _curveEquations[curve]);
    converged = system.SolveSafeNewton(box, uvt, nullptr, 0, 0, &trouble);
  }
  return (converged || trouble) && ConfusedOn(curve, uvt[2], e.t);
}

bool KORCouplingEdgeCrvSur::ConfusedOn(int iCurve, double iT1, double iT2) const
{
  KORCrvParam param1;
  KORCrvParam param2;
  _curves[iCurve]->CreateParam(iT1, param1);
  _curves[iCurve]->CreateParam(iT2, param2);
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(param1, param2, _curves[iCurve], _factory->GetResolution());
  confusion.Run();
  return confusion.GetConfusion() != 0;
}

bool KORCouplingEdgeCrvSur::AreConfused() const
{
  const InputPoint& p1 = _points[0];
  const InputPoint& p2 = _points[1];
  if (p1.curve != p2.curve)
  {
    if (ConfusedOn(p1.curve, p1.t, p2.tOther) || ConfusedOn(p2.curve, p2.t, p1.tOther))
      return true;
  }
  else if (ConfusedOn(p1.curve, p1.t, p2.t) || ConfusedOn(1 - p1.curve, p1.tOther, p2.tOther))
    return true;
  KORConfusionPtOnSurPtOnSurMk2 onSurface(p1.onSurface, p2.onSurface, _surface, _factory->GetResolution());
  onSurface.Run();
  return onSurface.GetConfusion() != 0;
}

KOREdgeCurve* KORCouplingEdgeCrvSur::GetMergedCurve(KORPCurve*& oPLine)
{
  if (!_merged)
  {
    oPLine = nullptr;
    return nullptr;
  }
  if (!_mergedCurve)
  {
    KORSurParam from;
    KORSurParam to;
    _surface->CreateParam(_points[0].u, _points[0].v, from);
    _surface->CreateParam(_points[1].u, _points[1].v, to);
    KORPLine* line = _factory->CreatePLine(from, to, _surface);
    KORCrvParam lineStart;
    KORCrvParam lineEnd;
    line->GetStartLimit(lineStart);
    line->GetEndLimit(lineEnd);
    KORCrvParam edgeStart;
    KORCrvParam edgeEnd;
    _points[0].point->GetParamOn(_edgeCurve, edgeStart);
    _points[1].point->GetParamOn(_edgeCurve, edgeEnd);
    KOREdgeCurveComputationMk2 computation(_factory, _edgeCurve, line);
    computation.SetParameters(edgeStart, edgeEnd, lineStart, lineEnd);
    computation.Run();
    _mergedPLine = line;
    _mergedCurve = computation.GetEdgeCurve();
  }
  oPLine = _mergedPLine;
  return _mergedCurve;
}

KORPointOnEdgeCurve* KORCouplingEdgeCrvSur::GetCorrespondingPOEC(const KORPointOnEdgeCurve* iPoint)
{
  if (!_merged || !iPoint)
    return nullptr;
  if (!_mergedPLine)
    KORGeoOpeThrowInputError(0x20005, "GetMergedCurve", "GetCorrespondingPOEC");
  const int index = iPoint == _points[0].point ? 0 : iPoint == _points[1].point ? 1 : -1;
  if (index < 0 || !_mergedCurve)
    return nullptr;
  if (!_corresponding[index])
  {
    KORCrvParam onEdge;
    iPoint->GetParamOn(_edgeCurve, onEdge);
    KORCrvParam onLine;
    if (index == 0)
      _mergedPLine->GetStartLimit(onLine);
    else
      _mergedPLine->GetEndLimit(onLine);
    _corresponding[index] = _factory->CreatePointOnEdgeCurve(_edgeCurve, onEdge, _mergedPLine, onLine, _mergedCurve);
  }
  return _corresponding[index];
}

void KORCouplingEdgeCrvSur::SetInputDataForDeformation(
  KORPCurve* iA, KORPCurve* iB, KORPCurve* iC, KORPCurve* iD, KOREdgeCurve* iEdgeA, KOREdgeCurve* iEdgeB,
  KORPointOnEdgeCurve* iPoint1, KORPointOnEdgeCurve* iPoint2, KORPointOnEdgeCurve* iPoint3,
  KORPointOnEdgeCurve* iPoint4, const KORPCurve* iGuide1, const KORPCurve* iGuide2, const KORPointOnEdgeCurve*,
  const KORPointOnEdgeCurve*, unsigned char iOption, long iLevel, long iMask)
{
  const auto isSpline = [](const KORPCurve* iPCurve) {
    return iPCurve && iPCurve->IsATypeOf(KORCurveTypeCode::PSpline);
  };
  if (!isSpline(iA) || !isSpline(iC))
    iMask &= ~1L;
  if (!isSpline(iB) || !isSpline(iD))
    iMask &= ~2L;
  if (!(iMask & 3L))
    return;
  _deformationOption = iOption;
  _deformationLevel = iLevel;
  _deformationMask = iMask & 3L;
  _tracks[0] = {{iA, iC}, iEdgeA, iPoint1, iPoint3, iGuide1};
  _tracks[1] = {{iB, iD}, iEdgeB, iPoint2, iPoint4, iGuide2};
  _deformation = 1;
}

void KORCouplingEdgeCrvSur::GetDeformedEdgeCurve(KORPCurve*& oA, KORPCurve*& oB, KORPCurve*& oC, KORPCurve*& oD,
                                                 KOREdgeCurve*& oEdgeA, KOREdgeCurve*& oEdgeB) const
{
  if (!_deformation)
    return;
  oA = _tracks[0].pcurves[0];
  oC = _tracks[0].pcurves[1];
  oEdgeA = _tracks[0].edge;
  oB = _tracks[1].pcurves[0];
  oD = _tracks[1].pcurves[1];
  oEdgeB = _tracks[1].edge;
}

// The common point both tracks move to, on the working curves: weighted by the lengths the two
// tracks keep, so the shorter one moves less.
void KORCouplingEdgeCrvSur::DeformationTargets(KORSurParam& oFirst, KORSurParam& oSecond) const
{
  double w = 0.5;
  if (_deformationMask == 3L)
  {
    double lengths[2];
    for (int k = 0; k < 2; ++k)
    {
      const Track& track = _tracks[k];
      KORCrvParam from;
      KORCrvParam to;
      track.point->GetParamOn(track.pcurves[0], from);
      track.far->GetParamOn(track.pcurves[0], to);
      // The length is signed by the way from the point to the far point, which runs either way.
      lengths[k] = std::fabs(KORMassProperties1D(track.pcurves[0]).GetLengthFromParams(from, to));
    }
    if (lengths[0] + lengths[1] > KOREpsg)
      w = lengths[1] / (lengths[0] + lengths[1]);
  }
  const InputPoint& p1 = _points[0];
  const InputPoint& p2 = _points[1];
  const bool both = _deformationMask == 3L;
  const bool secondOnly = _deformationMask == 2L;
  const KORPCurve* curve1 = KORAsPCurve(_curves[p1.curve]);
  const KORPCurve* curve2 = KORAsPCurve(_curves[p2.curve]);
  if (p1.curve == p2.curve)
  {
    const double t = both ? (1. - w) * p2.t + w * p1.t : secondOnly ? p1.t : p2.t;
    oFirst = oSecond = UVOn(curve1, t);
    return;
  }
  const double t1 = both ? (1. - w) * p2.tOther + w * p1.t : secondOnly ? p1.t : p2.tOther;
  const double t2 = both ? (1. - w) * p2.t + w * p1.tOther : secondOnly ? p1.tOther : p2.t;
  oFirst = UVOn(curve1, t1);
  oSecond = UVOn(curve2, t2);
}

// The targets of C and D: the points of the targets of A and B found on the guides, or else on the surface.
void KORCouplingEdgeCrvSur::MatchingTargets(const KORSurParam& iFirst, const KORSurParam& iSecond,
                                            KORSurParam& oFirst, KORSurParam& oSecond) const
{
  const KORMathPoint points[2] = {
    KORSurfacePointAt(*_tracks[0].pcurves[0]->GetSurface(), iFirst),
    KORSurfacePointAt(*_tracks[1].pcurves[0]->GetSurface(), iSecond)};
  KORSurParam* targets[2] = {&oFirst, &oSecond};
  if (_tracks[0].guide && _tracks[1].guide)
  {
    for (int k = 0; k < 2; ++k)
    {
      auto* guide = const_cast<KORPCurve*>(_tracks[k].guide);
      KOROwnedOperator<KORDistanceMinPtCrv> distance(CreateDistanceMin(_factory, points[k], guide, BASIC));
      *targets[k] = KORUVAt(guide, distance->GetCrvParam());
    }
    return;
  }
  KOROwnedOperator<KORDistanceMinPtSur> distance(CreateDistanceMin(_factory, points[0], _surface, 1, BASIC));
  oFirst = distance->GetSurParam();
  distance->SetPointAndInit(points[1], oFirst);
  distance->Run();
  oSecond = distance->GetSurParam();
}

bool KORCouplingEdgeCrvSur::DeformTracks()
{
  if (!KORAsPCurve(_curves[0]) || !KORAsPCurve(_curves[1]))
    return false;
  KORSurParam targets[2];
  DeformationTargets(targets[0], targets[1]);
  KORSurParam matching[2];
  MatchingTargets(targets[0], targets[1], matching[0], matching[1]);
  for (int k = 0; k < 2; ++k)
  {
    if (!(_deformationMask & (1L << k)))
      continue;
    Track& track = _tracks[k];
    const KORSurParam* aims[2] = {&targets[k], &matching[k]};
    KORPCurve* deformed[2];
    for (int side = 0; side < 2; ++side)
    {
      KORPCurve* pcurve = track.pcurves[side];
      deformed[side] = DeformPSpline(pcurve, ParamOfPointOn(track.point, pcurve), ParamOfPointOn(track.far, pcurve),
                                     *aims[side]);
    }
    track.edge = Rebuild(track.edge, deformed[0], deformed[1]);
    track.pcurves[0] = deformed[0];
    track.pcurves[1] = deformed[1];
  }
  return true;
}

// A new p-spline through the target at iPoint, kept as it was from 30 % of the way to iFar on.
KORPCurve* KORCouplingEdgeCrvSur::DeformPSpline(KORPCurve* iSpline, double iPoint, double iFar,
                                                const KORSurParam& iTarget) const
{
  SplineData data(*dynamic_cast<const KORPSpline*>(iSpline));
  const double resolution = _factory->GetResolution();
  bool inserted = false;
  long atPoint = SecureSample(*_maker, data, iPoint, resolution, inserted);
  long kept = SecureSample(*_maker, data, iPoint + kKeptShare * (iFar - iPoint), resolution, inserted);
  if (inserted && kept <= atPoint)
    ++atPoint;

  std::vector<long> flags(static_cast<std::size_t>(data.Count()), 0L);
  flags[static_cast<std::size_t>(atPoint)] = 1L;
  flags[static_cast<std::size_t>(kept)] = 7L;
  KORMathSetOfPointsND imposedPoints(data.points);
  double u = 0.;
  double v = 0.;
  iTarget.GetParams(u, v);
  const double target[2] = {u, v};
  imposedPoints.SetPoint(atPoint, target);
  const KORMathSetOfPointsND imposedFirst(data.firstDerivs);
  const KORMathSetOfPointsND imposedSecond(data.secondDerivs);
  const std::unique_ptr<KORMatchSplineCurve> matching(
    _maker->CreateMatchSplineCurve(&data.parameters, &data.points, &data.firstDerivs, &data.secondDerivs));
  matching->SetEndConstraints(flags.data(), &imposedPoints, &imposedFirst, nullptr, &imposedSecond, nullptr);
  matching->Run();
  return _factory->CreatePSpline(&data.parameters, &data.points, &data.firstDerivs, &data.secondDerivs, 0, 1,
                                 iSpline->GetSurface());
}

// The merged curve of the new p-curves over the old edge curve's limits, carried from its reference
// curve to the curve that follows it for the second.
KOREdgeCurve* KORCouplingEdgeCrvSur::Rebuild(const KOREdgeCurve* iOld, const KORPCurve* iFirst,
                                             const KORPCurve* iSecond) const
{
  KORCrvLimits limits;
  iOld->GetLimits(limits);
  KORCrvParam ends[2];
  limits.GetLow(ends[0]);
  limits.GetHigh(ends[1]);
  const KORCurve* reference = iOld->GetRefCurve();
  const KORCurve* next = iOld->Next(reference);
  KORCrvParam onFirst[2];
  KORCrvParam onSecond[2];
  for (int k = 0; k < 2; ++k)
  {
    iFirst->CreateParam(ends[k].GetParam(), onFirst[k]);
    KORCrvParam equivalent;
    iOld->GetEquivalentPoint(ends[k], reference, next, equivalent, 1);
    iSecond->CreateParam(equivalent.GetParam(), onSecond[k]);
  }
  return _factory->CreateMergedCurve(iFirst, KORCrvLimits(onFirst[0], onFirst[1], KORNoVerification), iSecond,
                                     KORCrvLimits(onSecond[0], onSecond[1], KORNoVerification));
}

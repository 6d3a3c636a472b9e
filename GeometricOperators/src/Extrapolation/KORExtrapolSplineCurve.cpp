#include "KORExtrapolSplineCurve.h"

#include "Extrapolation/KORExtrapolNurbsCrvData.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORExtrapolNurbsCurve.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"

#include <cmath>
#include <memory>

namespace
{
// A cubic spline is carried by quintic arcs, which take its second derivatives at the knots.
constexpr long kHermiteDegree = 5;

// Point, first and second derivatives of a curve (of a p-curve in its parameter plane) at a parameter,
// at a value, or at an end of an arc.
struct KORSplineJet
{
  double point[3] = {0., 0., 0.};
  double first[3] = {0., 0., 0.};
  double second[3] = {0., 0., 0.};
};

KORSplineJet SplineJetAt(const KORCurve* iCurve, const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSplineJet jet;
  if (iPCurve)
  {
    KORSurParam uv;
    KORMathVector2D first;
    KORMathVector2D second;
    iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &uv, &first, &second, nullptr);
    jet = {{uv.GetParamU(), uv.GetParamV(), 0.}, {first.GetX(), first.GetY(), 0.}, {second.GetX(), second.GetY(), 0.}};
    return jet;
  }
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
  jet = {{point.GetX(), point.GetY(), point.GetZ()},
         {first.GetX(), first.GetY(), first.GetZ()},
         {second.GetX(), second.GetY(), second.GetZ()}};
  return jet;
}

KORSplineJet SplineJetAt(const KORCurve* iCurve, const KORPCurve* iPCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  return SplineJetAt(iCurve, iPCurve, param);
}

KORSplineJet SplineJetAt(const KORCurve* iCurve, const KORPCurve* iPCurve, long iArc, bool iAtEnd)
{
  KORCrvLimits limits;
  iCurve->GetInternalMaxLimits(iArc, limits);
  return SplineJetAt(iCurve, iPCurve, iAtEnd ? limits.GetEndParam() : limits.GetStartParam());
}

double JetNorm(const double iValues[3])
{
  return std::sqrt(iValues[0] * iValues[0] + iValues[1] * iValues[1] + iValues[2] * iValues[2]);
}

// Whether the second derivative of the curve jumps at an inner knot, beyond rounding: relative to
// |S| + |T| / h + |P| / h^2 there (h the shorter arc), the scale of the arcs' own values. A cubic
// spline of that kind is not the same curve in its quintic form.
bool SecondDerivativeJumps(const KORCurve* iCurve, const KORPCurve* iPCurve)
{
  constexpr double kTolerance = 1e-12;
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  for (long arc = limits.GetLowArcNumber(); arc < limits.GetHighArcNumber(); ++arc)
  {
    KORCrvLimits left;
    KORCrvLimits right;
    iCurve->GetInternalMaxLimits(arc, left);
    iCurve->GetInternalMaxLimits(arc + 1, right);
    const double h = std::fmin(left.GetHighParam() - left.GetLowParam(), right.GetHighParam() - right.GetLowParam());
    const KORSplineJet in = SplineJetAt(iCurve, iPCurve, arc, true);
    const KORSplineJet out = SplineJetAt(iCurve, iPCurve, arc + 1, false);
    const double jump[3] = {in.second[0] - out.second[0], in.second[1] - out.second[1], in.second[2] - out.second[2]};
    const double scale =
      JetNorm(in.second) + JetNorm(out.second) + JetNorm(in.first) / h + JetNorm(in.point) / (h * h);
    if (JetNorm(jump) > kTolerance * scale)
      return true;
  }
  return false;
}

// The cubic from iFrom whose second derivative falls linearly to zero over the (signed) parameter
// length iH: it meets iFrom with C2 continuity and ends ready for a straight piece.
KORSplineJet CubicRunOut(const KORSplineJet& iFrom, double iH)
{
  KORSplineJet jet;
  for (int c = 0; c < 3; ++c)
  {
    jet.point[c] = iFrom.point[c] + iH * iFrom.first[c] + iH * iH / 3. * iFrom.second[c];
    jet.first[c] = iFrom.first[c] + 0.5 * iH * iFrom.second[c];
  }
  return jet;
}

// The straight piece from iFrom over the (signed) parameter length iLength.
KORSplineJet Straight(const KORSplineJet& iFrom, double iLength)
{
  KORSplineJet jet;
  for (int c = 0; c < 3; ++c)
  {
    jet.point[c] = iFrom.point[c] + iLength * iFrom.first[c];
    jet.first[c] = iFrom.first[c];
  }
  return jet;
}

// The curve's jets at the given values, into the four sets (parameters, points, first, second).
struct KORSplineJetSets
{
  explicit KORSplineJetSets(long iDimension) : points(iDimension), first(iDimension), second(iDimension) {}
  void Add(double iValue, const KORSplineJet& iJet)
  {
    parameters.AddPoint(&iValue);
    points.AddPoint(iJet.point);
    first.AddPoint(iJet.first);
    second.AddPoint(iJet.second);
  }
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
};

// The cubic extension at the three knots iKnots (in increasing order, the junction first for side 2,
// last for side 1): the curve's own jet at the junction, the cubic run-out, the straight piece.
void AddCubicExtension(const KORCurve* iCurve, const KORPCurve* iPCurve, int iSide, const double iKnots[3],
                       KORSplineJetSets& ioJets)
{
  const int junction = iSide == 2 ? 0 : 2;
  const KORSplineJet from = SplineJetAt(iCurve, iPCurve, iKnots[junction]);
  const KORSplineJet runOut = CubicRunOut(from, iKnots[1] - iKnots[junction]);
  const KORSplineJet straight = Straight(runOut, iKnots[2 - junction] - iKnots[1]);
  const KORSplineJet* outwards[3] = {&from, &runOut, &straight};
  for (int k = 0; k < 3; ++k)
    ioJets.Add(iKnots[k], *outwards[iSide == 2 ? k : 2 - k]);
}
} // namespace

KORExtrapolSplineCurve::KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORCurve* iCurve, double iLength,
                                               const KORCrvParam& iEnd)
  : _factory(iFactory), _curve(iCurve), _side(1), _length(iLength), _endValue(iEnd.GetParam()), _dimension(3)
{
  KORCheckInput(iFactory, "KORExtrapolSplineCurve", "KORGeoFactory");
  KORCheckInput(iCurve, "KORExtrapolSplineCurve", "KORSplineCurve");
  KORCheckFinite({iLength}, "Length", "CreateExtrapolation", "KORExtrapolSplineCurve");
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  _side = std::fabs(limits.GetHighParam() - _endValue) < std::fabs(limits.GetLowParam() - _endValue) ? 2 : 1;
}

KORExtrapolSplineCurve::KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORSplineCurve* iSpline, double iLength,
                                               const KORCrvParam& iEnd)
  : KORExtrapolSplineCurve(iFactory, static_cast<KORCurve*>(iSpline), iLength, iEnd)
{
  _spline = iSpline;
}

KORExtrapolSplineCurve::KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORPSpline* iSpline, double iLength,
                                               const KORCrvParam& iEnd)
  : KORExtrapolSplineCurve(iFactory, static_cast<KORCurve*>(iSpline), iLength, iEnd)
{
  _pspline = iSpline;
  _dimension = 2;
}

void KORExtrapolSplineCurve::Run()
{
  KORCurve* nurbs = Convert();
  const KORTemporaryObject removal{_factory, nurbs};
  KORCrvParam end;
  nurbs->CreateParam(_endValue, end);
  const KOROwnedOperator<KORExtrapolNurbsCurve> extension(
    _pspline ? CreateExtrapolation(_factory, dynamic_cast<KORPNurbs*>(nurbs), _length, end)
             : CreateExtrapolation(_factory, dynamic_cast<KORNurbsCurve*>(nurbs), _length, end));
  // Without an extension the spline keeps its definition.
  if (extension->GetSide() == 0)
    return;
  UpdateSplineWithNurbs(nurbs);
}

KORCurve* KORExtrapolSplineCurve::Convert() const
{
  KORKnotVector knots(*_curve->GetKnotVector());
  if (knots.GetDegree() == 3)
    knots.SetDegree(kHermiteDegree);
  const double* values = nullptr;
  knots.GetKnots(values);
  const auto* pcurve = _pspline ? static_cast<const KORPCurve*>(_pspline) : nullptr;
  KORSplineJetSets jets(_dimension);
  for (long k = 0; k < knots.GetNumberOfKnots(); ++k)
    jets.Add(values[k], SplineJetAt(_curve, pcurve, values[k]));
  KORExtrapolNurbsCrvData record;
  record.SetFromHermite(&knots, &jets.points, &jets.first, &jets.second);
  return _pspline ? record.CreatePNurbs(_factory, _pspline->GetSurface()) : record.CreateNurbsCurve(_factory);
}

void KORExtrapolSplineCurve::UpdateSplineWithNurbs(const KORCurve* iNurbs)
{
  const KORKnotVector* knots = iNurbs->GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  const long count = knots->GetNumberOfKnots();
  const long first = _side == 2 ? count - 3 : 0;
  const auto* pcurve = _pspline ? dynamic_cast<const KORPCurve*>(iNurbs) : nullptr;
  KORSplineJetSets jets(_dimension);
  // A cubic spline whose second derivative jumps stays cubic (its quintic form is another curve): its
  // extension is cubic too, over the extended knots.
  const auto* spline = _pspline ? static_cast<const KORPCurve*>(_pspline) : nullptr;
  if (_curve->GetKnotVector()->GetDegree() == 3 && SecondDerivativeJumps(_curve, spline))
    AddCubicExtension(_curve, spline, _side, values + first, jets);
  else
    for (long k = first; k < first + 3; ++k)
      jets.Add(values[k], SplineJetAt(iNurbs, pcurve, values[k]));
  if (_pspline)
    _pspline->Extrapol(&jets.parameters, &jets.points, &jets.first, &jets.second, 0, 1);
  else
    _spline->Extrapol(&jets.parameters, &jets.points, &jets.first, &jets.second, 0, 1, 2);
}

KORExtrapolSplineCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORSplineCurve* iSpline, const double& iLength,
                                            const KORCrvParam& iEnd)
{
  return KORRunAndReturn<KORExtrapolSplineCurve>(
    KORNewOperator<KORExtrapolSplineCurve>(iFactory, iSpline, iLength, iEnd), BASIC, "KORExtrapolSplineCurve");
}

KORExtrapolSplineCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORPSpline* iSpline, const double& iLength,
                                            const KORCrvParam& iEnd)
{
  return KORRunAndReturn<KORExtrapolSplineCurve>(
    KORNewOperator<KORExtrapolSplineCurve>(iFactory, iSpline, iLength, iEnd), BASIC, "KORExtrapolSplineCurve");
}

void Remove(KORExtrapolSplineCurve* iExtrapolation) { delete iExtrapolation; }

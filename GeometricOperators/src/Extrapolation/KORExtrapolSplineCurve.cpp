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

// Point, first and second derivatives of a curve (of a p-curve in its parameter plane) at a value.
struct KORSplineJet
{
  double point[3] = {0., 0., 0.};
  double first[3] = {0., 0., 0.};
  double second[3] = {0., 0., 0.};
};

KORSplineJet SplineJetAt(const KORCurve* iCurve, const KORPCurve* iPCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  KORSplineJet jet;
  if (iPCurve)
  {
    KORSurParam uv;
    KORMathVector2D first;
    KORMathVector2D second;
    iPCurve->EvalUV(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &uv, &first, &second, nullptr);
    jet = {{uv.GetParamU(), uv.GetParamV(), 0.}, {first.GetX(), first.GetY(), 0.}, {second.GetX(), second.GetY(), 0.}};
    return jet;
  }
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  iCurve->Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
  jet = {{point.GetX(), point.GetY(), point.GetZ()},
         {first.GetX(), first.GetY(), first.GetZ()},
         {second.GetX(), second.GetY(), second.GetZ()}};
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
} // namespace

KORExtrapolSplineCurve::KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORCurve* iCurve, double iLength,
                                               const KORCrvParam& iEnd)
  : _factory(iFactory), _curve(iCurve), _side(1), _length(iLength), _endValue(iEnd.GetParam()), _dimension(3)
{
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

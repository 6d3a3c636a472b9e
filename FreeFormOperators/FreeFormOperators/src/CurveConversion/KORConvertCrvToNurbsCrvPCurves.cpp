#include "KORConvertCrvToNurbsCrvMk2.h"

#include "CurveConversion/KORConvLimitsOf.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORIsoParameter.h"
#include "KORMathPolynomX.h"
#include "KORNurbsCurve.h"
#include "KORNurbsInterpolation.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORMathPoint ConvPlanePoint(const KORSurParam& iParam)
{
  return KORMathPoint(iParam.GetParamU(), iParam.GetParamV(), 0.0);
}

// The (u, v) of a p-curve at a global parameter.
KORSurParam ConvUVAt(const KORPCurve& iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve.CreateParam(iGlobal, param);
  return iCurve.EvalPointUV(param);
}

// Keeps the equations of a p-curve open for the scope.
class ConvUVEquationsOpen
{
public:
  explicit ConvUVEquationsOpen(const KORPCurve& iCurve) : _curve(iCurve) { _curve.OpenEquationUV(); }
  ~ConvUVEquationsOpen() { _curve.CloseEquationUV(); }
  ConvUVEquationsOpen(const ConvUVEquationsOpen&) = delete;
  ConvUVEquationsOpen& operator=(const ConvUVEquationsOpen&) = delete;

private:
  const KORPCurve& _curve;
};
} // namespace

void KORConvertCrvToNurbsCrvMk2::ConvertPCurve(const KORPCurve& iCurve)
{
  if (!_support)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertCrvToNurbsCrv", "KORSurface");
  const bool to3D = _outputDimension == 3 || _outputDimension == -3;
  const bool onPlane = dynamic_cast<const KORPlane*>(_support) != nullptr;
  if (to3D && !onPlane)
  {
    // Off a plane only an iso-parametric p-line has an exact 3D image.
    const auto* line = dynamic_cast<const KORPLine*>(&iCurve);
    const int iso = line ? static_cast<int>(line->IsIsoParametric()) : 0;
    if (iso != KORIsoParameterU && iso != KORIsoParameterV)
      KORFrFRaise(0x2000b, __FILE__, __LINE__);
    return ConvertIsoParametricLine(*line, iso);
  }
  if (const auto* circle = dynamic_cast<const KORPCircle*>(&iCurve))
    return ConvertPCircle(*circle);
  if (const auto* ellipse = dynamic_cast<const KORPEllipse*>(&iCurve))
    return ConvertPEllipse(*ellipse);
  if (const auto* line = dynamic_cast<const KORPLine*>(&iCurve))
    return ConvertPLine(*line);
  if (const auto* nurbs = dynamic_cast<const KORPNurbs*>(&iCurve))
    return ConvertPNurbs(*nurbs);
  if (const auto* spline = dynamic_cast<const KORPSpline*>(&iCurve))
    return ConvertSplineOf(*spline, 2);
  if (const auto* equation = dynamic_cast<const KORPCurveEquation*>(&iCurve))
    return ConvertPCurveEquation(*equation);
  KORFrFRaise(0x2000a, __FILE__, __LINE__);
}

void KORConvertCrvToNurbsCrvMk2::ConvertIsoParametricLine(const KORPLine& iLine, int iIso)
{
  KORCurve* iso = _support->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(iIso), iLine.GetStart(), _factory);
  if (!iso)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  Made(iso);
  if (dynamic_cast<const KORPLine*>(iso))
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  Convert(*iso);
  if (_nurbs != iso)
    Discard(iso);

  double low = 0, high = 0;
  KORConvLimitsOf(iLine, low, high);
  const KORSurParam start = ConvUVAt(iLine, low), end = ConvUVAt(iLine, high);
  const bool against = iIso == KORIsoParameterU ? end.GetParamV() < start.GetParamV()
                                                : end.GetParamU() < start.GetParamU();
  if (against && _nurbs)
  {
    KORFrFNurbsMultiForm form(_nurbs, nullptr);
    form.Invert();
    form.SetGlobalNurbsCurve(_nurbs);
  }
  else if (against && _multiForm)
    _multiForm->Invert();

  // The result covers the line only, not the whole iso curve.
  KORCrvParam first, last;
  iLine.GetStartLimit(first);
  iLine.GetEndLimit(last);
  const double a = MapParameter(iLine, first).GetParam(), b = MapParameter(iLine, last).GetParam();
  if (_nurbs)
    _nurbs->SetLimits(KORCrvLimits(std::min(a, b), std::max(a, b), _nurbs->GetParamReference()));
  else if (_multiForm)
  {
    const double domain[2] = {std::min(a, b), std::max(a, b)};
    _multiForm->ActiveSplit(domain);
  }
  _sameParametrisation = 0;
}

void KORConvertCrvToNurbsCrvMk2::ConvertPCircle(const KORPCircle& iCircle)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iCircle, low, high);
  const KORSurParam centre = iCircle.GetCenter();
  if (_outputDimension == 3 || _outputDimension == -3)
  {
    const KORMathPlane plane = SupportPlane();
    KORMathPoint origin;
    _support->EvalPoint(centre, origin);
    Emit(CircleForm(iCircle.GetRadius(), origin, plane.GetFirstDirection(), plane.GetSecondDirection(),
                    iCircle.GetStartAngle(), iCircle.GetEndAngle(), low, high),
         nullptr);
    return;
  }
  KORConvertedForm form =
    CircleForm(iCircle.GetRadius(), ConvPlanePoint(centre), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
               iCircle.GetStartAngle(), iCircle.GetEndAngle(), low, high);
  form.dimension = 2;
  Emit(form, nullptr);
}

void KORConvertCrvToNurbsCrvMk2::ConvertPEllipse(const KORPEllipse& iEllipse)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iEllipse, low, high);
  // The frame of the axes is the (u, v) frame turned by the offset angle.
  const double phi = iEllipse.GetOffsetAngle();
  KORConvertedForm form =
    EllipseForm(iEllipse.GetMajorAxis(), iEllipse.GetMinorAxis(), ConvPlanePoint(iEllipse.GetCenter()),
                KORMathVector(std::cos(phi), std::sin(phi), 0.0), KORMathVector(-std::sin(phi), std::cos(phi), 0.0),
                iEllipse.GetStartAngle(), iEllipse.GetEndAngle(), low, high);
  form.dimension = 2;
  Emit(form, nullptr);
}

void KORConvertCrvToNurbsCrvMk2::ConvertPLine(const KORPLine& iLine)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iLine, low, high);
  KORConvertedForm form;
  form.dimension = 2;
  form.poles = {ConvPlanePoint(ConvUVAt(iLine, low)), ConvPlanePoint(ConvUVAt(iLine, high))};
  const double knots[2] = {low, high};
  const long multiplicities[2] = {2, 2};
  form.knots = std::make_unique<KORKnotVector>(1, 0, 2, knots, multiplicities);
  _sameParametrisation = 1;
  Emit(form, nullptr);
}

void KORConvertCrvToNurbsCrvMk2::ConvertPNurbs(const KORPNurbs& iCurve)
{
  _sameParametrisation = 1;
  if (_outputDimension == 2)
  {
    _pnurbs = const_cast<KORPNurbs*>(&iCurve);
    return;
  }
  if (_outputDimension == -2)
  {
    auto form = std::make_unique<KORFrFNurbsMultiForm>(&iCurve, nullptr);
    form->SetIndexOffset(0);
    SetMultiForm(form.release());
    return;
  }
  KORConvertedForm form;
  form.dimension = 2;
  form.knots = std::make_unique<KORKnotVector>(*iCurve.GetKnotVector());
  const long count = iCurve.GetNumberOfControlPoints();
  for (long i = 1; i <= count; ++i)
  {
    form.poles.push_back(ConvPlanePoint(iCurve.GetOneControlPoint(i)));
    if (iCurve.IsRational())
      form.weights.push_back(iCurve.GetOneWeight(i));
  }
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  Emit(form, &limits);
}

void KORConvertCrvToNurbsCrvMk2::ConvertPCurveEquation(const KORPCurveEquation& iCurve)
{
  _sameParametrisation = 1;
  const KORMathFunctionX *u = nullptr, *v = nullptr;
  {
    const ConvUVEquationsOpen open(iCurve);
    iCurve.GetEquationUV(1, u, v);
  }
  if (!u || !v || !u->IsAKindOf("KORMathPolynomX") || !v->IsAKindOf("KORMathPolynomX"))
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  const auto* pu = static_cast<const KORMathPolynomX*>(u);
  const auto* pv = static_cast<const KORMathPolynomX*>(v);
  const long degree = std::max<long>({pu->GetDegree(), pv->GetDegree(), 1});
  KORCrvParam first, last;
  iCurve.GetStartLimit(first);
  iCurve.GetEndLimit(last);
  const double knots[2] = {first.GetParam(), last.GetParam()};
  const long multiplicities[2] = {degree + 1, degree + 1};
  KORConvertedForm form;
  form.dimension = 2;
  form.knots = std::make_unique<KORKnotVector>(degree, 0, 2, knots, multiplicities);
  std::vector<double> coefficients(static_cast<size_t>(2 * (degree + 1)), 0.0);
  // The basis conversion reads each arc in its local parameter, from 0 at the start knot.
  KORMathPolynomX shifted[2] = {*pu, *pv};
  for (long c = 0; c < 2; ++c)
  {
    shifted[c].ApplyShiftOnVariable(knots[0]);
    std::copy_n(shifted[c].GetCoefficients(), shifted[c].GetDegree() + 1, &coefficients[c * (degree + 1)]);
  }
  const std::unique_ptr<KORMathPoint[]> poles(FromPolynomialBasisToNurbsBasis(form.knots.get(), 2, coefficients.data()));
  form.poles.assign(poles.get(), poles.get() + degree + 1);
  Emit(form, nullptr);
}

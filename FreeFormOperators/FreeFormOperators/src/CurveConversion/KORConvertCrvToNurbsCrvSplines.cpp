#include "KORConvertCrvToNurbsCrvMk2.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORError.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORNurbsInterpolation.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Global values held as they are, for parameters of a multiform result (it has no curve to refer to).
class ConvPlainReference final : public KORCrvParamReference
{
public:
  double ComputeGlobalParam(const KORParamData& iParam) const override { return iParam.localParam; }
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override
  {
    oParam.arcNumber = 1;
    oParam.localParam = iGlobal;
  }
};
const ConvPlainReference kConvPlainReference;

// Same degree and knots, not periodic, inner multiplicities kept, ends of multiplicity degree + 1.
std::unique_ptr<KORKnotVector> ConvClamped(const KORKnotVector& iKnots)
{
  const long count = iKnots.GetNumberOfKnots(), degree = iKnots.GetDegree();
  const double* values = nullptr;
  iKnots.GetKnots(values);
  std::vector<long> multiplicities(count, degree + 1);
  for (long rank = 2; rank < count; ++rank)
    multiplicities[rank - 1] = iKnots.GetKnotMultiplicity(rank);
  return std::make_unique<KORKnotVector>(degree, 0, count, values, multiplicities.data());
}

// Holds a curve's equations open for the scope.
class ConvEquationsOpen
{
public:
  ConvEquationsOpen(const KORCurve& iCurve, const KORPCurve* iPlane) : _curve(iCurve), _plane(iPlane)
  {
    _plane ? _plane->OpenEquationUV() : _curve.OpenEquation();
  }
  ~ConvEquationsOpen() { _plane ? _plane->CloseEquationUV() : _curve.CloseEquation(); }
  ConvEquationsOpen(const ConvEquationsOpen&) = delete;
  ConvEquationsOpen& operator=(const ConvEquationsOpen&) = delete;

private:
  const KORCurve& _curve;
  const KORPCurve* _plane;
};

// Copies the coefficients of one coordinate of an arc, padded with zeros up to degree + 1.
void ConvCopyCoefficients(const KORMathFunctionX* iFunction, long iDegree, double* oCoefficients)
{
  const auto* polynomial = dynamic_cast<const KORMathPolynomX*>(iFunction);
  if (!polynomial)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  if (polynomial->GetDegree() > iDegree)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Equations Degree");
  const double* coefficients = polynomial->GetCoefficients();
  for (long j = 0; j <= polynomial->GetDegree(); ++j)
    oCoefficients[j] = coefficients[j];
}

// The curve's point (3D) or (u, v, 0) and derivatives at a global parameter.
void ConvEvalAt(const KORCurve& iCurve, long iDimension, double iGlobal, KORMathPoint& oPoint,
                KORMathVector& oFirst, KORMathVector& oSecond)
{
  KORCrvParam param;
  iCurve.CreateParam(iGlobal, param);
  if (iDimension == 3)
  {
    iCurve.Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &oPoint, &oFirst, &oSecond, nullptr);
    return;
  }
  const auto& pcurve = dynamic_cast<const KORPCurve&>(iCurve);
  KORSurParam uv;
  KORMathVector2D first, second;
  pcurve.EvalUV(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &uv, &first, &second, nullptr);
  oPoint = KORMathPoint(uv.GetParamU(), uv.GetParamV(), 0.0);
  oFirst = KORMathVector(first.GetX(), first.GetY(), 0.0);
  oSecond = KORMathVector(second.GetX(), second.GetY(), 0.0);
}

// The 3D point of a form's value: itself, or its image on the support for a plane form.
KORMathPoint ConvIn3D(const KORMathPoint& iPoint, long iDimension, const KORSurface* iSupport)
{
  if (iDimension == 3 || !iSupport)
    return iPoint;
  KORMathPoint point;
  iSupport->EvalPoint(iSupport->CreateParam(iPoint.GetX(), iPoint.GetY()), point);
  return point;
}
} // namespace

KORConvertedForm KORConvertCrvToNurbsCrvMk2::SplineForm(const KORCurve& iCurve, long iDimension) const
{
  const KORKnotVector* own = iCurve.GetKnotVector();
  if (!own)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  KORConvertedForm form;
  form.dimension = iDimension;
  form.knots = _noPeriodicity && own->IsPeriodic() ? ConvClamped(*own) : std::make_unique<KORKnotVector>(*own);
  const long degree = form.knots->GetDegree(), arcs = form.knots->GetNumberOfArcs();
  const long offset = own->GetIndexOffset();
  std::vector<double> coefficients(static_cast<size_t>(arcs * iDimension * (degree + 1)), 0.0);
  {
    const auto* pcurve = iDimension == 2 ? dynamic_cast<const KORPCurve*>(&iCurve) : nullptr;
    const ConvEquationsOpen open(iCurve, pcurve);
    for (long arc = 1; arc <= arcs; ++arc)
    {
      const KORMathFunctionX* functions[3] = {nullptr, nullptr, nullptr};
      if (pcurve)
        pcurve->GetEquationUV(arc - offset, functions[0], functions[1]);
      else
        iCurve.GetEquation(arc - offset, functions[0], functions[1], functions[2]);
      for (long c = 0; c < iDimension; ++c)
        ConvCopyCoefficients(functions[c], degree, &coefficients[((arc - 1) * iDimension + c) * (degree + 1)]);
    }
  }
  // The arcs are Hermite pieces: their knots get the multiplicities of the continuity they really
  // have, which the spline's own knot vector overstates.
  std::vector<double> spatial(static_cast<size_t>(arcs * 3 * (degree + 1)), 0.0);
  for (long arc = 0; arc < arcs; ++arc)
    for (long c = 0; c < iDimension; ++c)
      std::copy_n(&coefficients[(arc * iDimension + c) * (degree + 1)], degree + 1,
                  &spatial[(arc * 3 + c) * (degree + 1)]);
  const double* values = nullptr;
  form.knots->GetKnots(values);
  form.knots.reset(ComputeKnotVector(degree, arcs, values, spatial.data()));
  std::unique_ptr<KORMathPoint[]> poles;
  try
  {
    poles.reset(FromPolynomialBasisToNurbsBasis(form.knots.get(), iDimension, coefficients.data()));
  }
  catch (const KORError&)
  {
    form.poles = PolesByEvaluations(iCurve, *form.knots, iDimension);
    return form;
  }
  form.poles.assign(poles.get(), poles.get() + form.knots->GetNumberOfControlPoints());

  // Checked at the middle of the first and the last arc.
  const KORMathSetOfPoints set(static_cast<long>(form.poles.size()), form.poles.data());
  const KORFrFNurbsMultiForm check(&set, 0, form.knots.get(), iDimension, 1, nullptr);
  const double* knots = nullptr;
  form.knots->GetKnots(knots);
  for (long arc : {1L, arcs})
  {
    const double half = (knots[arc] - knots[arc - 1]) / 2.0;
    KORMathPoint expected;
    KORMathVector first, second;
    ConvEvalAt(iCurve, iDimension, knots[arc - 1] + half, expected, first, second);
    double value[3] = {0.0, 0.0, 0.0};
    check.Eval(half, arc, 1, KORCrvEvalCommand::EvalPoint, value, nullptr, nullptr);
    const KORMathPoint obtained(value[0], value[1], value[2]);
    const KORSurface* support = iDimension == 2 ? _support : nullptr;
    if (ConvIn3D(expected, iDimension, support).DistanceTo(ConvIn3D(obtained, iDimension, support)) > 0.0001)
    {
      form.poles = PolesByEvaluations(iCurve, *form.knots, iDimension);
      break;
    }
  }
  return form;
}

std::vector<KORMathPoint> KORConvertCrvToNurbsCrvMk2::PolesByEvaluations(const KORCurve& iCurve,
                                                                         const KORKnotVector& iKnots,
                                                                         long iDimension) const
{
  const long degree = iKnots.GetDegree();
  if (degree != 3 && degree != 5)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  KORKnotVector quintic(iKnots);
  if (degree == 3)
    quintic.SetDegree(5);
  const double* knots = nullptr;
  quintic.GetKnots(knots);
  KORMathSetOfPointsND points(iDimension), firsts(iDimension), seconds(iDimension);
  for (long k = 0; k < quintic.GetNumberOfKnots(); ++k)
  {
    KORMathPoint point;
    KORMathVector first, second;
    ConvEvalAt(iCurve, iDimension, knots[k], point, first, second);
    const double p[3] = {point.GetX(), point.GetY(), point.GetZ()};
    const double d1[3] = {first.GetX(), first.GetY(), first.GetZ()};
    const double d2[3] = {second.GetX(), second.GetY(), second.GetZ()};
    points.AddPoint(p);
    firsts.AddPoint(d1);
    seconds.AddPoint(d2);
  }
  KORFrFNurbsMultiForm form(&quintic, &points, &firsts, &seconds);
  if (degree == 3)
    form.SetDegree(3, 1, 1);
  const long count = iKnots.GetNumberOfControlPoints();
  if (form.GetNumberOfCPsByForm() != count)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  const KORMathPoint* poles = form.GetControlPoints();
  return std::vector<KORMathPoint>(poles, poles + count);
}

void KORConvertCrvToNurbsCrvMk2::ConvertSplineOf(const KORCurve& iSpline, long iDimension)
{
  _sameParametrisation = 1;
  const KORConvertedForm form = SplineForm(iSpline, iDimension);
  KORCrvLimits limits;
  iSpline.GetLimits(limits);
  Emit(form, &limits);
}

KORFrFNurbsMultiForm* KORConvertCrvToNurbsCrvMk2::Rebuilt(const KORMathNurbsMultiForm& iForm) const
{
  const std::unique_ptr<KORKnotVector> knots = ConvClamped(*iForm.GetKnotVector());
  const long dimension = iForm.GetDimension(), degree = knots->GetDegree(), arcs = knots->GetNumberOfArcs();
  const long rational = iForm.IsRational();
  std::vector<KORMathPolynomX*> x(arcs, nullptr), y(arcs, nullptr), z(arcs, nullptr), w(arcs, nullptr);
  iForm.GetEquations(0, x.data(), y.data(), dimension == 3 ? z.data() : nullptr, rational ? w.data() : nullptr);
  std::vector<double> coefficients(static_cast<size_t>(arcs * dimension * (degree + 1)), 0.0);
  std::vector<double> weightCoefficients(static_cast<size_t>(arcs * (degree + 1)), 0.0);
  const auto release = [&] {
    for (auto* list : {&x, &y, &z, &w})
      for (KORMathPolynomX* polynomial : *list)
        delete polynomial;
  };
  try
  {
    for (long arc = 0; arc < arcs; ++arc)
    {
      const KORMathPolynomX* coordinates[3] = {x[arc], y[arc], z[arc]};
      for (long c = 0; c < dimension; ++c)
        ConvCopyCoefficients(coordinates[c], degree, &coefficients[(arc * dimension + c) * (degree + 1)]);
      if (rational)
        ConvCopyCoefficients(w[arc], degree, &weightCoefficients[arc * (degree + 1)]);
    }
  }
  catch (...)
  {
    release();
    throw;
  }
  release();
  const std::unique_ptr<KORMathPoint[]> poles(
    FromPolynomialBasisToNurbsBasis(knots.get(), dimension, coefficients.data()));
  const long count = knots->GetNumberOfControlPoints();
  std::vector<KORMathPoint> cartesian(poles.get(), poles.get() + count);
  std::vector<double> weights;
  if (rational)
  {
    const std::unique_ptr<KORMathPoint[]> homogeneous(
      FromPolynomialBasisToNurbsBasis(knots.get(), 1, weightCoefficients.data()));
    for (long i = 0; i < count; ++i)
    {
      weights.push_back(homogeneous[i].GetX());
      if (!(weights.back() > 0.0))
        KORFrFRaise(0x2000a, __FILE__, __LINE__);
      cartesian[i] = cartesian[i] / weights.back();
    }
  }
  const KORMathSetOfPoints set(count, cartesian.data());
  return new KORFrFNurbsMultiForm(&set, rational, knots.get(), dimension, 1,
                                  weights.empty() ? nullptr : weights.data());
}

void KORConvertCrvToNurbsCrvMk2::RemovePeriodicity()
{
  if (_outputDimension == 3 && _nurbs && _nurbs->GetKnotVector()->IsPeriodic())
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> form(Rebuilt(KORFrFNurbsMultiForm(_nurbs, nullptr)));
    KORNurbsCurve* previous = _nurbs;
    _nurbs = Made(form->ConvertToNurbsCurve(_factory));
    Discard(previous);
  }
  else if (_outputDimension == 2 && _pnurbs && _pnurbs->GetKnotVector()->IsPeriodic())
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> form(Rebuilt(KORFrFNurbsMultiForm(_pnurbs, nullptr)));
    KORPNurbs* previous = _pnurbs;
    _pnurbs = Made(form->ConvertToPNurbs(_factory, _support));
    Discard(previous);
  }
  else if (_outputDimension < 0 && _multiForm && _multiForm->GetKnotVector()->IsPeriodic())
    SetMultiForm(Rebuilt(*_multiForm));
}

KORCrvParam KORConvertCrvToNurbsCrvMk2::ComputeNewParameter(const KORCrvParam& iParam)
{
  return MapParameter(*_input, iParam);
}

KORCrvParam KORConvertCrvToNurbsCrvMk2::MapParameter(const KORCurve& iSource, const KORCrvParam& iParam)
{
  KORCurve* target = _outputDimension == 2 ? static_cast<KORCurve*>(_pnurbs) : _nurbs;
  KORCurve* temporary = nullptr;
  if (!target && _multiForm)
  {
    temporary = _outputDimension == -2 ? static_cast<KORCurve*>(_multiForm->ConvertToPNurbs(_factory, _support))
                                       : _multiForm->ConvertToNurbsCurve(_factory);
    target = temporary;
  }
  if (!target)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Run", "ComputeNewParameter");
  const auto removeTemporary = [&] {
    if (temporary)
      _factory->Remove(temporary, KORITOVContainer::KORRemoveObjectOnly);
  };
  KORCrvParam result;
  try
  {
    double a = 0, b = 0, c = 0, d = 0;
    KORCrvLimits limits;
    iSource.GetLimits(limits);
    limits.GetExtremities(a, b);
    target->GetLimits(limits);
    limits.GetExtremities(c, d);
    const double t = iParam.GetParam();
    const bool sameGlobal = dynamic_cast<const KORNurbsCurve*>(&iSource) || dynamic_cast<const KORSplineCurve*>(&iSource) ||
                            dynamic_cast<const KORPSpline*>(&iSource) || dynamic_cast<const KORPNurbs*>(&iSource);
    const bool affine = dynamic_cast<const KORLine*>(&iSource) ||
                        (dynamic_cast<const KORPLine*>(&iSource) &&
                         (_outputDimension == 2 || _outputDimension == -2 || dynamic_cast<const KORPlane*>(_support)));
    if (sameGlobal)
      target->CreateParam(t, result);
    else if (affine)
      target->CreateParam(b == a ? c : c + (d - c) * (t - a) / (b - a), result);
    else
    {
      KORDistanceMinPtCrv* distance = CreateDistanceMin(_factory, iSource.EvalPoint(iParam), target, BASIC);
      result = distance->GetCrvParam();
      Remove(distance);
      // A closed curve's ends stay ends of the same side.
      const double p = result.GetParam();
      const bool inAtStart = std::fabs(t - a) < KOREpsg, inAtEnd = !inAtStart && std::fabs(t - b) < KOREpsg;
      const bool outAtStart = std::fabs(p - c) < KOREpsg, outAtEnd = !outAtStart && std::fabs(p - d) < KOREpsg;
      if (inAtEnd && outAtStart)
        target->CreateParam(d, result);
      else if (inAtStart && outAtEnd)
        target->CreateParam(c, result);
    }
  }
  catch (...)
  {
    removeTemporary();
    throw;
  }
  if (!temporary)
    return result;
  // The curve is about to go: the parameter keeps its global value only.
  const double global = result.GetParam();
  removeTemporary();
  return KORCrvParam(global, &kConvPlainReference);
}

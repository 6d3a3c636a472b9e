#include "KORConvertCrvToNurbsCrvMk2.h"

#include "CurveConversion/KORConvCircleQuintic.h"
#include "CurveConversion/KORConvLimitsOf.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KOREllipse.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORLine.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// Priority of an edge curve's curve as the one to convert: the lower the better.
int ConvEdgePriority(const KORCurve* iCurve)
{
  const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve);
  const bool onPlane = pcurve && dynamic_cast<const KORPlane*>(pcurve->GetSurface());
  if (dynamic_cast<const KORNurbsCurve*>(iCurve))
    return 0;
  if (dynamic_cast<const KORLine*>(iCurve))
    return 1;
  if (onPlane && dynamic_cast<const KORPLine*>(iCurve))
    return 2;
  if (onPlane && dynamic_cast<const KORPNurbs*>(iCurve))
    return 3;
  if (dynamic_cast<const KORSplineCurve*>(iCurve))
    return 4;
  if (onPlane && dynamic_cast<const KORPSpline*>(iCurve))
    return 5;
  if (dynamic_cast<const KORCircle*>(iCurve))
    return 6;
  if (onPlane && dynamic_cast<const KORPCircle*>(iCurve))
    return 7;
  if (dynamic_cast<const KOREllipse*>(iCurve))
    return 8;
  if (onPlane && dynamic_cast<const KORPEllipse*>(iCurve))
    return 9;
  if (dynamic_cast<const KOREdgeCurve*>(iCurve))
    return 10;
  return 11;
}

// A new list holding the curve, or null without one.
KORListPtrKORCurve* ConvListOf(KORCurve* iCurve)
{
  if (!iCurve)
    return nullptr;
  auto* list = new KORListPtrKORCurve;
  list->Append(iCurve);
  return list;
}

bool ConvIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

} // namespace

KORConvertCrvToNurbsCrvMk2::KORConvertCrvToNurbsCrvMk2(KORGeoFactory* iFactory, const KORCurve& iCurve)
  : _factory(iFactory), _input(&iCurve)
{
}

KORConvertCrvToNurbsCrvMk2::~KORConvertCrvToNurbsCrvMk2()
{
  // Geometry stays in the container; a multiform never handed over would be lost otherwise.
  if (!_multiFormHandedOver)
    delete _multiForm;
}

void KORConvertCrvToNurbsCrvMk2::SetOutputDimension(const long& iDimension)
{
  const long magnitude = iDimension < 0 ? -iDimension : iDimension;
  if (magnitude != 2 && magnitude != 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Output Dimension");
  _outputDimension = iDimension;
}

void KORConvertCrvToNurbsCrvMk2::Run()
{
  _nurbs = nullptr;
  _pnurbs = nullptr;
  SetMultiForm(nullptr);
  _made.clear();
  try
  {
    Convert(*_input);
    if (_noPeriodicity)
      RemovePeriodicity();
  }
  catch (const KORGeometricObjectsInputError&)
  {
    DiscardEverything();
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  }
  catch (...)
  {
    // Whatever failed, nothing made on the way stays behind.
    DiscardEverything();
    throw;
  }
  _made.erase(std::remove_if(_made.begin(), _made.end(),
                             [this](KORCurve* iCurve) { return iCurve != _nurbs && iCurve != _pnurbs; }),
              _made.end());
}

long KORConvertCrvToNurbsCrvMk2::RunWithSameParametrisation()
{
  Run();
  return _sameParametrisation;
}

void KORConvertCrvToNurbsCrvMk2::Convert(const KORCurve& iCurve)
{
  if (const auto* nurbs = KORKindCast<KORNurbsCurve>(&iCurve))
    return ConvertNurbs(*nurbs);
  if (const auto* circle = KORKindCast<KORCircle>(&iCurve))
    return ConvertCircle(*circle);
  if (const auto* ellipse = KORKindCast<KOREllipse>(&iCurve))
    return ConvertEllipse(*ellipse);
  if (const auto* spline = KORKindCast<KORSplineCurve>(&iCurve))
    return ConvertSplineOf(*spline, 3);
  if (const auto* pcurve = KORKindCast<KORPCurve>(&iCurve))
  {
    _support = pcurve->GetSurface();
    return ConvertPCurve(*pcurve);
  }
  if (const auto* line = KORKindCast<KORLine>(&iCurve))
    return ConvertLine(*line);
  if (const auto* edge = dynamic_cast<const KOREdgeCurve*>(&iCurve))
    return ConvertEdgeCurve(*edge);
  KORFrFRaise(0x2000a, __FILE__, __LINE__);
}

void KORConvertCrvToNurbsCrvMk2::ConvertNurbs(const KORNurbsCurve& iCurve)
{
  if (_outputDimension == 2 || _outputDimension == -2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Output Dimension");
  if (_outputDimension == 3)
    _nurbs = const_cast<KORNurbsCurve*>(&iCurve);
  else
  {
    auto form = std::make_unique<KORFrFNurbsMultiForm>(&iCurve, nullptr);
    form->SetIndexOffset(0);
    SetMultiForm(form.release());
  }
  _sameParametrisation = 1;
  if (!_nurbs || !_nurbs->GetKnotVector() || _nurbs->GetKnotVector()->GetIndexOffset() == 0)
    return;
  // An extrapolated curve: only its current limits become the result.
  KORCrvLimits limits;
  _nurbs->GetLimits(limits);
  double domain[2] = {0.0, 0.0};
  limits.GetExtremities(domain[0], domain[1]);
  KORFrFNurbsMultiForm restricted(_nurbs, nullptr);
  restricted.ActiveSplit(domain);
  restricted.SetIndexOffset(0);
  _nurbs = Made(restricted.ConvertToNurbsCurve(_factory));
}

KORConvertedForm KORConvertCrvToNurbsCrvMk2::CircleForm(double iRadius, const KORMathPoint& iCentre,
                                                        const KORMathVector& iX, const KORMathVector& iY,
                                                        double iStartAngle, double iEndAngle, double iLow,
                                                        double iHigh) const
{
  return CircleFormOf(_quintic, iRadius, iCentre, iX, iY, iStartAngle, iEndAngle, iLow, iHigh);
}

KORConvertedForm KORConvertCrvToNurbsCrvMk2::CircleFormOf(long iQuintic, double iRadius, const KORMathPoint& iCentre,
                                                          const KORMathVector& iX, const KORMathVector& iY,
                                                          double iStartAngle, double iEndAngle, double iLow,
                                                          double iHigh)
{
  const double theta = iEndAngle - iStartAngle;
  long degree = 5;
  if (!iQuintic && theta < KORPI * 0.6666666666666666)
    degree = 2;
  else if (!iQuintic && theta < 1.75 * KORPI)
    degree = 4;
  const double knots[2] = {iLow, iHigh};
  const long multiplicities[2] = {degree + 1, degree + 1};
  KORConvertedForm form;
  form.knots = std::make_unique<KORKnotVector>(degree, 0, 2, knots, multiplicities);
  if (degree == 5)
  {
    form.poles.resize(6);
    form.weights.resize(6);
    KORConvCircleQuintic(iRadius, iCentre, iX, iY, iStartAngle, iEndAngle, form.poles.data(), form.weights.data());
    return form;
  }
  const auto c = [](double x) { return std::cos(x); };
  const auto s = [](double x) { return std::sin(x); };
  std::vector<double> x, y;
  if (degree == 2)
  {
    x = {1.0, 1.0, c(theta)};
    y = {0.0, s(theta / 2) / c(theta / 2), s(theta)};
    form.weights = {1.0, c(theta / 2), 1.0};
  }
  else
  {
    const double w2 = (c(theta / 2) + 2.0) / 3.0;
    x = {1.0, 1.0, c(theta / 2) / w2, c(3 * theta / 4) / c(theta / 4), c(theta)};
    y = {0.0, s(theta / 4) / c(theta / 4), s(theta / 2) / w2, s(3 * theta / 4) / c(theta / 4), s(theta)};
    form.weights = {1.0, c(theta / 4), w2, c(theta / 4), 1.0};
  }
  const double ca = c(iStartAngle), sa = s(iStartAngle);
  for (size_t i = 0; i < x.size(); ++i)
  {
    const double px = iRadius * (ca * x[i] - sa * y[i]), py = iRadius * (ca * y[i] + sa * x[i]);
    form.poles.push_back(iCentre + px * iX + py * iY);
  }
  return form;
}

KORConvertedForm KORConvertCrvToNurbsCrvMk2::CircleOf(const KORCircle& iCircle, long iQuintic)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iCircle, low, high);
  KORMathPlane plane;
  iCircle.GetSupport(plane);
  KORMathPoint centre;
  iCircle.GetOrigin(centre);
  return CircleFormOf(iQuintic, iCircle.GetRadius(), centre, plane.GetFirstDirection(), plane.GetSecondDirection(),
                      iCircle.GetStartAngle(), iCircle.GetEndAngle(), low, high);
}

void KORConvertCrvToNurbsCrvMk2::ConvertCircle(const KORCircle& iCircle) { Emit(CircleOf(iCircle, _quintic), nullptr); }

KORConvertedForm KORConvertCrvToNurbsCrvMk2::ExactCircleForm(const KORCircle& iCircle)
{
  // The errors of a Run: a refusal of the geometric objects becomes 0x2000a.
  try
  {
    KORConvertedForm form = CircleOf(iCircle, 0);
    RequireFinite(form);
    return form;
  }
  catch (const KORGeometricObjectsInputError&)
  {
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  }
}

KORConvertedForm KORConvertCrvToNurbsCrvMk2::EllipseForm(double iMajor, double iMinor, const KORMathPoint& iCentre,
                                                         const KORMathVector& iX, const KORMathVector& iY,
                                                         double iStartAngle, double iEndAngle, double iLow,
                                                         double iHigh) const
{
  if (!(iMajor > 0.0) || !(iMinor > 0.0))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Ellipse");
  KORConvertedForm form = CircleForm(iMajor, iCentre, iX, iY, iStartAngle, iEndAngle, iLow, iHigh);
  for (KORMathPoint& pole : form.poles)
  {
    const KORMathVector d = pole - iCentre;
    const double e = d * iX;
    pole = iCentre + e * iX + (iMinor / iMajor) * (d - e * iX);
  }
  return form;
}

void KORConvertCrvToNurbsCrvMk2::ConvertEllipse(const KOREllipse& iEllipse)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iEllipse, low, high);
  KORMathPlane plane;
  iEllipse.GetSupport(plane);
  Emit(EllipseForm(iEllipse.GetMajorAxis(), iEllipse.GetMinorAxis(), plane.GetOrigin(), plane.GetFirstDirection(),
                   plane.GetSecondDirection(), iEllipse.GetStartAngle(), iEllipse.GetEndAngle(), low, high),
       nullptr);
}

void KORConvertCrvToNurbsCrvMk2::ConvertLine(const KORLine& iLine)
{
  double low = 0, high = 0;
  KORConvLimitsOf(iLine, low, high);
  KORConvertedForm form;
  form.poles = {iLine.EvalPoint(iLine.CreateParam(low)), iLine.EvalPoint(iLine.CreateParam(high))};
  const double knots[2] = {low, high};
  const long multiplicities[2] = {2, 2};
  form.knots = std::make_unique<KORKnotVector>(1, 0, 2, knots, multiplicities);
  Emit(form, nullptr);
  _sameParametrisation = 1;
}

void KORConvertCrvToNurbsCrvMk2::ConvertEdgeCurve(const KOREdgeCurve& iEdge)
{
  const KORCurve* chosen = nullptr;
  int best = 1000;
  for (const KORCurve* curve = iEdge.Next(nullptr); curve; curve = iEdge.Next(curve))
  {
    const int priority = ConvEdgePriority(curve);
    if (priority < best)
    {
      best = priority;
      chosen = curve;
    }
  }
  if (!chosen || chosen == &iEdge)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  if (dynamic_cast<const KORPLine*>(_input) && dynamic_cast<const KORPLine*>(chosen))
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  Convert(*chosen);
  // The result is never one of the edge curve's own curves.
  if (_outputDimension == 3 && _nurbs && !IsMine(_nurbs))
    _nurbs = Made(_factory->CreateNurbsCurve(_nurbs));
  if (_outputDimension == 2 && _pnurbs && !IsMine(_pnurbs))
    _pnurbs = Made(_factory->CreatePNurbs(_pnurbs));
}

void KORConvertCrvToNurbsCrvMk2::Emit(const KORConvertedForm& iForm, const KORCrvLimits* iLimits)
{
  if (iForm.dimension == 2 && (_outputDimension == 3 || _outputDimension == -3))
    return Emit(OnSupport(iForm), iLimits);
  // A space curve has no parameter plane to be drawn in.
  if (iForm.dimension == 3 && (_outputDimension == 2 || _outputDimension == -2))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Output Dimension");
  RequireFinite(iForm);
  const long count = static_cast<long>(iForm.poles.size());
  if (_outputDimension == 3)
  {
    _nurbs = Made(_factory->CreateNurbsCurve(*iForm.knots, iForm.IsRational(),
                                             KORMathSetOfPoints(count, iForm.poles.data()), iForm.Weights(),
                                             KORParameterizationAsGiven));
    if (iLimits)
      _nurbs->SetLimits(KORCrvLimits(iLimits->GetLowParam(), iLimits->GetHighParam(), _nurbs->GetParamReference()));
    return;
  }
  if (_outputDimension == 2)
  {
    std::vector<double> uv;
    for (const KORMathPoint& pole : iForm.poles)
    {
      uv.push_back(pole.GetX());
      uv.push_back(pole.GetY());
    }
    _pnurbs = Made(_factory->CreatePNurbs(*iForm.knots, iForm.IsRational(), uv.data(), iForm.Weights(), _support,
                                          KORParameterizationAsGiven));
    if (iLimits)
      _pnurbs->SetLimits(
        KORCrvLimits(iLimits->GetLowParam(), iLimits->GetHighParam(), _pnurbs->GetParamReference()));
    return;
  }
  const long dimension = _outputDimension < 0 ? -_outputDimension : _outputDimension;
  const KORMathSetOfPoints poles(count, iForm.poles.data());
  SetMultiForm(
    new KORFrFNurbsMultiForm(&poles, iForm.IsRational(), iForm.knots.get(), dimension, 1, iForm.Weights()));
}

void KORConvertCrvToNurbsCrvMk2::RequireFinite(const KORConvertedForm& iForm)
{
  for (const KORMathPoint& pole : iForm.poles)
    if (!ConvIsFinite(pole))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Poles");
  for (double weight : iForm.weights)
    if (!(weight > 0.0) || !std::isfinite(weight))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Weights");
}

KORConvertedForm KORConvertCrvToNurbsCrvMk2::OnSupport(const KORConvertedForm& iForm) const
{
  SupportPlane();
  KORConvertedForm form;
  form.knots = std::make_unique<KORKnotVector>(*iForm.knots);
  form.weights = iForm.weights;
  for (const KORMathPoint& pole : iForm.poles)
  {
    KORMathPoint point;
    _support->EvalPoint(_support->CreateParam(pole.GetX(), pole.GetY()), point);
    form.poles.push_back(point);
  }
  return form;
}

KORMathPlane KORConvertCrvToNurbsCrvMk2::SupportPlane() const
{
  const auto* plane = dynamic_cast<const KORPlane*>(_support);
  if (!plane)
    KORFrFRaise(0x2000b, __FILE__, __LINE__);
  KORMathPlane frame;
  plane->GetAxis(frame);
  return frame;
}

KORListPtrKORCurve* KORConvertCrvToNurbsCrvMk2::GetListOfPNurbs()
{
  return ConvListOf(_pnurbs);
}

KORListPtrKORCurve* KORConvertCrvToNurbsCrvMk2::GetListOfNurbsCurves()
{
  return ConvListOf(_nurbs);
}

KORFrFNurbsMultiForm* KORConvertCrvToNurbsCrvMk2::GetNurbsMultiForm()
{
  if (_multiForm)
    _multiFormHandedOver = true;
  return _multiForm;
}

KORListPtrKORFrFNurbsMultiForm* KORConvertCrvToNurbsCrvMk2::GetListOfNurbsMultiForm()
{
  if (!_multiForm)
    return nullptr;
  auto* list = new KORListPtrKORFrFNurbsMultiForm;
  list->Append(GetNurbsMultiForm());
  return list;
}

bool KORConvertCrvToNurbsCrvMk2::IsMine(const KORCurve* iCurve) const
{
  return std::find(_made.begin(), _made.end(), iCurve) != _made.end();
}

void KORConvertCrvToNurbsCrvMk2::Discard(KORCurve* iCurve)
{
  const auto found = std::find(_made.begin(), _made.end(), iCurve);
  if (found == _made.end())
    return;
  _made.erase(found);
  _factory->Remove(iCurve, KORITOVContainer::KORRemoveObjectOnly);
}

void KORConvertCrvToNurbsCrvMk2::DiscardEverything()
{
  // Latest first: a curve made from another goes before it.
  while (!_made.empty())
    Discard(_made.back());
  _nurbs = nullptr;
  _pnurbs = nullptr;
  SetMultiForm(nullptr);
}

void KORConvertCrvToNurbsCrvMk2::SetMultiForm(KORFrFNurbsMultiForm* iForm)
{
  if (!_multiFormHandedOver)
    delete _multiForm;
  _multiForm = iForm;
  _multiFormHandedOver = false;
}

KORConvertCrvToNurbsCrv* CreateConvertCrvToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateConvertCrvToNurbsCrv", "KORGeoFactory");
  auto conversion = std::make_unique<KORConvertCrvToNurbsCrvMk2>(iFactory, iCurve);
  if (iSkill == BASIC)
    conversion->Run();
  return conversion.release();
}

void Remove(KORConvertCrvToNurbsCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

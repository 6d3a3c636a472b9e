#include "KORConvertAndFitSurUtil.h"

#include "SurfaceConversion/KORSurConvSupport.h"

#include "KORCircle.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORConvertCrvToNurbsCrvMk2.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORElementarySurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
struct SurConvFrame
{
  KORMathPoint origin;
  KORMathVector x, y, z;
};

SurConvFrame SurConvFrameOf(const KORSurface* iBase)
{
  SurConvFrame frame;
  if (const auto* elementary = KORKindCast<KORElementarySurface>(iBase))
    elementary->GetAxis(frame.origin, frame.x, frame.y, frame.z);
  else if (const auto* revolution = KORKindCast<KORRevolutionSurface>(iBase))
    revolution->GetAxis(frame.origin, frame.x, frame.y, frame.z);
  else
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  // Unit axes: the rotation below relies on them.
  frame.x.Normalize();
  frame.z.Normalize();
  frame.y = frame.z ^ frame.x;
  return frame;
}

// The input's range along U (iso 1 circle, iso 2 profile) or V.
void SurConvRange(const KORSurface* iSurface, bool iAlongU, double& oLow, double& oHigh)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  oLow = iAlongU ? uL : vL;
  oHigh = iAlongU ? uH : vH;
}

struct SurConvOperatorDeleter
{
  void operator()(KORConvertCrvToNurbsCrv* iOperator) const { Remove(iOperator); }
  void operator()(KORCrvFittingToNurbsCrv* iOperator) const { Remove(iOperator); }
};
} // namespace

KORConvertAndFitSurUtil::KORConvertAndFitSurUtil(KORGeoFactory* iFactory, const KORSurface* iSurface)
  : _factory(iFactory), _input(iSurface), _base(iSurface)
{
}

KORConvertAndFitSurUtil::~KORConvertAndFitSurUtil()
{
  DropResult();
  _input = nullptr;
  _base = nullptr;
}

void KORConvertAndFitSurUtil::DropResult()
{
  if (_result && !_taken && _factory)
    _factory->Remove(_result, KORITOVContainer::KORRemoveObjectOnly);
  _result = nullptr;
  _taken = 0;
}

void KORConvertAndFitSurUtil::SetFitting(double iTolerance)
{
  if (!(iTolerance > 0.0) || !std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  _tolerance = iTolerance;
  _fitting = 1;
  for (;;)
  {
    if (const auto* offset = dynamic_cast<const KOROffsetSurface*>(_base))
      _base = offset->GetReference();
    else if (const auto* procedural = dynamic_cast<const KORProcOffsetSurface*>(_base))
      _base = procedural->GetReference();
    else
      break;
  }
}

void KORConvertAndFitSurUtil::ImposeSameParametrization()
{
  _sameParametrisation = 1;
}

void KORConvertAndFitSurUtil::SetMaxOrder(double iMaxOrder)
{
  _maxDegree = std::isfinite(iMaxOrder) && iMaxOrder > 0.0 ? static_cast<long>(iMaxOrder) : 0;
}

void KORConvertAndFitSurUtil::SetMaxArcs(double iMaxArcs)
{
  _maxArcs = std::isfinite(iMaxArcs) && iMaxArcs > 0.0 ? static_cast<long>(iMaxArcs) : 0;
}

double KORConvertAndFitSurUtil::GetMaxDeviation() const
{
  return _fitting ? _deviation : 0.0;
}

KORNurbsSurface* KORConvertAndFitSurUtil::GetNurbsSurface()
{
  if (_result)
    _taken = 1;
  return _result;
}

void KORConvertAndFitSurUtil::ConvertSphere()
{
  const auto* sphere = KORKindCast<KORSphere>(_base);
  if (!sphere)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  ConvertAlongProfile(KORIsoParameterU, sphere->GetMeridianStartAngle(), sphere->GetMeridianEndAngle(), false);
}

void KORConvertAndFitSurUtil::ConvertTorus()
{
  const auto* torus = KORKindCast<KORTorus>(_base);
  if (!torus)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  ConvertAlongProfile(KORIsoParameterU, torus->GetMajorStartAngle(), torus->GetMajorEndAngle(), false);
}

void KORConvertAndFitSurUtil::ConvertRevolutionSurface()
{
  const auto* revolution = KORKindCast<KORRevolutionSurface>(_base);
  if (!revolution)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  if (!_fitting && _input == _base && RevolveNurbsProfile(*revolution))
    return;
  ConvertAlongProfile(KORIsoParameterV, revolution->GetStart(), revolution->GetEnd(), true);
}

bool KORConvertAndFitSurUtil::RevolveNurbsProfile(const KORRevolutionSurface& iSurface)
{
  // A NURBS profile used whole is its own exact form: its poles, turned to the surface's first
  // angle, need no curve in the factory.
  const auto* profile = dynamic_cast<const KORNurbsCurve*>(iSurface.GetProfile());
  const KORKnotVector* knots = profile ? profile->GetKnotVector() : nullptr;
  if (!knots || knots->GetIndexOffset() != 0 || knots->IsPeriodic())
    return false;
  KORMathTransformation1D mappingU, mappingV;
  iSurface.GetMappingU(mappingU);
  iSurface.GetMappingV(mappingV);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(uL, vL, uH, vH);
  const double* values = nullptr;
  knots->GetKnots(values);
  const double first = values[0], last = values[knots->GetNumberOfKnots() - 1];
  const double scale = mappingU.GetMatrix1D(), tolerance = 1e-12 * (1.0 + std::fabs(last - first));
  if (!(scale > 0.0) || std::fabs(mappingU.Apply(uL) - first) > tolerance ||
      std::fabs(mappingU.Apply(uH) - last) > tolerance)
    return false;
  const double start = mappingV.Apply(vL), end = mappingV.Apply(vH);
  if (!(end > start) || !std::isfinite(start) || !std::isfinite(end))
    return false;

  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  KORSurConvPolesOf(*profile, poles, weights);
  const SurConvFrame frame = SurConvFrameOf(_base);
  const double c = std::cos(start), s = std::sin(start);
  for (KORMathPoint& pole : poles)
  {
    const KORMathVector d = pole - frame.origin;
    const double along = d * frame.z;
    const KORMathVector radial = d - along * frame.z;
    pole = frame.origin + along * frame.z + c * radial + s * (frame.z ^ radial);
  }
  DropResult();
  _deviation = 0.0;
  Revolve(KORIsoParameterV, *knots, poles, weights, start, end);
  return true;
}

void KORConvertAndFitSurUtil::ConvertAlongProfile(KORIsoParameter iIso, double iStart, double iEnd,
                                                  bool iRevolutionSurface)
{
  if (!_factory || !_input || !std::isfinite(iStart) || !std::isfinite(iEnd) || !(iEnd > iStart))
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  DropResult();
  _deviation = 0.0;
  KORSurConvScratch scratch(_factory);
  if (!_fitting && !iRevolutionSurface)
  {
    // The meridian circle of a sphere or a torus: its exact form is all the surface needs.
    KORSurParam low;
    _input->GetStartLimit(low);
    KORCurve* circle = scratch.Add(_input->ExtractIsoParametricCurve(iIso, low, _factory));
    if (!circle)
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    const KORConvertedForm profile = ExactForm(*circle);
    Revolve(iIso, *profile.knots, profile.poles, profile.weights, iStart, iEnd);
    return;
  }
  KORNurbsCurve* profile = scratch.Add(ProfileOf(iIso, iRevolutionSurface));
  CreateRevolutionNurbsSurface(iIso, profile, iStart, iEnd);
}

KORNurbsCurve* KORConvertAndFitSurUtil::ProfileOf(KORIsoParameter iIso, bool iRevolutionSurface)
{
  KORSurParam low;
  _input->GetStartLimit(low);
  KORSurConvScratch scratch(_factory);
  double rangeLow = 0, rangeHigh = 0;
  SurConvRange(_input, iIso == KORIsoParameterV, rangeLow, rangeHigh);
  if (_fitting)
  {
    KORCurve* curve = nullptr;
    if (iRevolutionSurface)
    {
      KORSurParam high;
      _input->GetEndLimit(high);
      KORSurParam end(high.GetParamU(), low.GetParamV(), low);
      curve = scratch.Add(_factory->CreatePLine(low, end, const_cast<KORSurface*>(_input)));
    }
    else
      curve = scratch.Add(_input->ExtractIsoParametricCurve(iIso, low, _factory));
    if (!curve)
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    return Fitted(*curve, true, rangeLow, rangeHigh);
  }
  KORCurve* curve = scratch.Add(_input->ExtractIsoParametricCurve(iIso, low, _factory));
  if (!curve)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  std::unique_ptr<KORConvertCrvToNurbsCrv, SurConvOperatorDeleter> conversion;
  try
  {
    conversion.reset(CreateConvertCrvToNurbsCrv(_factory, *curve, BASIC));
  }
  catch (const KORFrFOpeInputError&)
  {
    if (!iRevolutionSurface)
      throw;
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  }
  KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  if (!nurbs)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  // The extracted curve may itself be the NURBS profile.
  scratch.Keep(nurbs);
  return nurbs;
}

KORNurbsCurve* KORConvertAndFitSurUtil::Fitted(const KORCurve& iCurve, bool i3DCurve, double iLow, double iHigh)
{
  std::unique_ptr<KORCrvFittingToNurbsCrv, SurConvOperatorDeleter> fitting(
    CreateCrvFittingToNurbsCrv(_factory, iCurve, _tolerance, 0, ADVANCED));
  if (i3DCurve)
    fitting->Set3DCurveCreation();
  fitting->ImposeSameParametrization(nullptr);
  if (_maxDegree)
    fitting->SetMaxDegree(_maxDegree);
  if (_maxArcs)
    fitting->SetMaxArcs(_maxArcs);
  fitting->Run();
  std::unique_ptr<KORFrFNurbsMultiForm> form(fitting->GetNurbsMultiForm());
  if (!form)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  form->ChangeParametricSpace(iLow, iHigh);
  KORNurbsCurve* fitted = form->ConvertToNurbsCurve(_factory);
  _deviation += fitting->GetMaxDeviation();
  return fitted;
}

KORNurbsCurve* KORConvertAndFitSurUtil::ExtractRevolCircle(KORIsoParameter iIso, double iRadius, KORMathPoint& iCentre,
                                                           KORMathDirection& iDirX, KORMathDirection& iDirY,
                                                           double& iStart, double& iEnd)
{
  if (!_factory || !(iRadius > 0.0) || !std::isfinite(iRadius))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Radius");
  KORSurConvScratch scratch(_factory);
  KORCircle* circle = scratch.Add(_factory->CreateCircle(iRadius, KORMathPlane(iCentre, iDirX, iDirY), iStart, iEnd));
  if (_fitting)
  {
    double low = 0, high = 0;
    SurConvRange(_input, iIso == KORIsoParameterU, low, high);
    return Fitted(*circle, false, low, high);
  }
  std::unique_ptr<KORConvertCrvToNurbsCrv, SurConvOperatorDeleter> conversion(
    CreateConvertCrvToNurbsCrv(_factory, *circle, BASIC));
  KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  scratch.Keep(nurbs);
  return nurbs;
}

KORConvertedForm KORConvertAndFitSurUtil::TemplateCircle(KORIsoParameter iIso, double iRadius,
                                                         const KORMathPoint& iCentre, const KORMathVector& iX,
                                                         const KORMathVector& iY, double iStart, double iEnd)
{
  KORSurConvScratch scratch(_factory);
  KORMathPoint centre(iCentre);
  KORMathDirection dirX(iX), dirY(iY);
  if (_fitting)
  {
    KORNurbsCurve* curve = scratch.Add(ExtractRevolCircle(iIso, iRadius, centre, dirX, dirY, iStart, iEnd));
    return KORSurConvFormOf(*curve);
  }
  KORCircle* circle = scratch.Add(_factory->CreateCircle(iRadius, KORMathPlane(centre, dirX, dirY), iStart, iEnd));
  return ExactForm(*circle);
}

KORConvertedForm KORConvertAndFitSurUtil::ExactForm(const KORCurve& iCurve)
{
  // A circle's form is the conversion's own, without the operator and its copies.
  if (const auto* circle = KORKindCast<KORCircle>(&iCurve))
    return KORConvertCrvToNurbsCrvMk2::ExactCircleForm(*circle);
  std::unique_ptr<KORConvertCrvToNurbsCrv, SurConvOperatorDeleter> conversion(
    CreateConvertCrvToNurbsCrv(_factory, iCurve, ADVANCED));
  conversion->SetOutputDimension(-3);
  conversion->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
  if (!form || !form->GetKnotVector())
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  KORConvertedForm result;
  result.knots = std::make_unique<KORKnotVector>(*form->GetKnotVector());
  const long count = form->GetNumberOfCPs();
  result.poles.assign(form->GetControlPoints(), form->GetControlPoints() + count);
  if (const double* weights = form->GetWeights())
    result.weights.assign(weights, weights + count);
  return result;
}

void KORConvertAndFitSurUtil::CreateRevolutionNurbsSurface(KORIsoParameter iIso, KORNurbsCurve* iProfile,
                                                           double& iStart, double& iEnd)
{
  if (!_factory || !_input || !iProfile || !iProfile->GetKnotVector() ||
      (iIso != KORIsoParameterU && iIso != KORIsoParameterV))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertAndFitSurUtil", "KORNurbsCurve");
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  KORSurConvPolesOf(*iProfile, poles, weights);
  Revolve(iIso, *iProfile->GetKnotVector(), poles, weights, iStart, iEnd);
}

void KORConvertAndFitSurUtil::Revolve(KORIsoParameter iIso, const KORKnotVector& iKnots,
                                      const std::vector<KORMathPoint>& iPoles, const std::vector<double>& iWeights,
                                      double iStart, double iEnd)
{
  const SurConvFrame frame = SurConvFrameOf(_base);
  const size_t n = iPoles.size();
  if (n == 0)
    KORFrFRaise(0x20016, __FILE__, __LINE__);

  // Each pole turns about the axis from its own angle; w is the reference at the start angle.
  const KORMathVector w = std::cos(iStart) * frame.x + std::sin(iStart) * frame.y;
  const KORMathVector l = frame.z ^ w;
  std::vector<KORMathPoint> feet(n);
  std::vector<double> radii(n), cosines(n, 0.0), sines(n, 0.0);
  double largest = 0.0;
  for (size_t i = 0; i < n; ++i)
  {
    const KORMathVector d = iPoles[i] - frame.origin;
    feet[i] = frame.origin + (d * frame.z) * frame.z;
    const KORMathVector radial = iPoles[i] - feet[i];
    radii[i] = radial.Norm();
    largest = std::max(largest, radii[i]);
    if (radii[i] > KOREpsg)
    {
      cosines[i] = radial * w / radii[i];
      sines[i] = radial * l / radii[i];
    }
  }
  const double h = _fitting ? largest : 1.0;
  if (!(h > 0.0))
    KORFrFRaise(0x20016, __FILE__, __LINE__);

  KORConvertedForm circle = TemplateCircle(iIso, h, feet[0], frame.x, frame.y, iStart, iEnd);
  const std::vector<KORMathPoint>& circlePoles = circle.poles;
  const std::vector<double>& circleWeights = circle.weights;
  const size_t m = circlePoles.size();

  double profileLow = 0, profileHigh = 0, circleLow = 0, circleHigh = 0;
  SurConvRange(_input, iIso == KORIsoParameterV, profileLow, profileHigh);
  SurConvRange(_input, iIso == KORIsoParameterU, circleLow, circleHigh);
  std::unique_ptr<KORKnotVector> movedProfile, movedCircle;
  const KORKnotVector& profileKnots = KORSurConvMappedKnots(iKnots, profileLow, profileHigh, movedProfile);
  const KORKnotVector& circleKnots =
    KORSurConvMappedKnots(*circle.knots, circleLow, circleHigh, movedCircle);

  const bool profileAlongU = iIso == KORIsoParameterV;
  KORMathGridOfPoints grid(static_cast<long>(profileAlongU ? n : m), static_cast<long>(profileAlongU ? m : n));
  const long rational = _fitting ? 0 : 1;
  std::vector<double> weights(rational ? n * m : 0);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < m; ++j)
    {
      const KORMathVector v = circlePoles[j] - feet[0];
      const KORMathVector turned = radii[i] > KOREpsg ? cosines[i] * v + sines[i] * (frame.z ^ v) : v;
      const KORMathPoint pole = feet[i] + turned * (radii[i] / h);
      const long row = static_cast<long>(profileAlongU ? i : j), column = static_cast<long>(profileAlongU ? j : i);
      grid.SetPoint(pole, row, column);
      if (rational)
        weights[static_cast<size_t>(row) * (profileAlongU ? m : n) + static_cast<size_t>(column)] =
          (iWeights.empty() ? 1.0 : iWeights[i]) * (circleWeights.empty() ? 1.0 : circleWeights[j]);
    }
  const KORKnotVector& knotsU = profileAlongU ? profileKnots : circleKnots;
  const KORKnotVector& knotsV = profileAlongU ? circleKnots : profileKnots;
  KORNurbsSurface* surface = _factory->CreateNurbsSurface(knotsU, knotsV, rational, grid,
                                                          rational ? weights.data() : nullptr,
                                                          KORParameterizationAsGiven);
  DropResult();
  _result = surface;
}

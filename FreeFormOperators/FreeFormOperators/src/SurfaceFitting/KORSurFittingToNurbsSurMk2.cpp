#include "KORSurFittingToNurbsSurMk2.h"

#include "SurfaceConversion/KORSurConvSupport.h"

#include "KORConvertSurToNurbsSur.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORDistanceMinPtSur.h"
#include "KORElementarySurface.h"
#include "KORFrFDistanceMaxSurSur.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"

#include "Support/KORFrFRequireNonNegative.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
struct SurFittingConverterDeleter
{
  void operator()(KORConvertSurToNurbsSur* iOperator) const { Remove(iOperator); }
};

// True when two consecutive distinct knots are closer than iLength.
bool SurFittingShortKnots(const KORKnotVector* iKnots, double iLength)
{
  if (!iKnots)
    return false;
  const double* values = nullptr;
  iKnots->GetKnots(values);
  for (long k = 1; k < iKnots->GetNumberOfKnots(); ++k)
    if (values[k] - values[k - 1] < iLength)
      return true;
  return false;
}
} // namespace

KORSurFittingToNurbsSurMk2::KORSurFittingToNurbsSurMk2(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                       double iTolerance, long iRationalAllowed)
  : _factory(iFactory), _input(&iSurface), _initialInput(&iSurface), _support(&iSurface),
    _rationalAllowed(iRationalAllowed), _tolerance(iTolerance), _minLength(iTolerance)
{
}

void KORSurFittingToNurbsSurMk2::SetInternalMinLength(double iLength)
{
  KORFrFRequireNonNegative(iLength, "InternalMinLength");
  _minLength = iLength;
}

KORSurFittingToNurbsSurMk2::~KORSurFittingToNurbsSurMk2()
{
  if (_formHandedOut)
    (void)_form.release();
  DropResult();
}

bool KORSurFittingToNurbsSurMk2::ResultIsMine() const
{
  return _result && _result != _initialInput && _result != _input;
}

void KORSurFittingToNurbsSurMk2::DropResult()
{
  if (_result && _resultMine && !_surfaceHandedOut)
    _factory->Remove(_result, KORITOVContainer::KORRemoveObjectOnly);
  _result = nullptr;
  _resultMine = false;
  _surfaceHandedOut = 0;
}

void KORSurFittingToNurbsSurMk2::SetResult(KORNurbsSurface* iSurface)
{
  if (iSurface == _result)
    return;
  DropResult();
  _result = iSurface;
  _resultMine = ResultIsMine();
}

void KORSurFittingToNurbsSurMk2::CheckInput() const
{
  if (!std::isfinite(_tolerance) || _tolerance < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORSurFittingToNurbsSur", "Tolerance");
  // A surface of no extent has nothing to fit: every point of a coarse grid coincides.
  KORSurLimits limits;
  _input->GetLimits(limits);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  if (!(uH > uL) || !(vH > vL))
    KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
  constexpr int kSamples = 5;
  double extentU = 0.0, extentV = 0.0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j)
    {
      const double u = uL + (uH - uL) * i / (kSamples - 1), v = vL + (vH - vL) * j / (kSamples - 1);
      const KORMathPoint point = _input->EvalPoint(_input->CreateParam(u, v));
      if (i > 0)
      {
        const double uBefore = uL + (uH - uL) * (i - 1) / (kSamples - 1);
        extentU = std::max(extentU, point.DistanceTo(_input->EvalPoint(_input->CreateParam(uBefore, v))));
      }
      if (j > 0)
      {
        const double vBefore = vL + (vH - vL) * (j - 1) / (kSamples - 1);
        extentV = std::max(extentV, point.DistanceTo(_input->EvalPoint(_input->CreateParam(u, vBefore))));
      }
      if (!std::isfinite(extentU) || !std::isfinite(extentV))
        KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
    }
  if (extentU <= KOREpsg || extentV <= KOREpsg)
    KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
}

void KORSurFittingToNurbsSurMk2::Run()
{
  CheckInput();
  if (_formHandedOut)
    (void)_form.release();
  _form.reset();
  _formHandedOut = 0;
  DropResult();
  _input = _initialInput;
  _exact = 1;
  _deviation = 0.0;
  _useSmoothing = _maxSegments[0] > 0 || _maxSegments[1] > 0;
  _support = _input;

  // A plane converts exactly to a polynomial patch: it takes the exact path whatever the flag.
  const bool curved = !dynamic_cast<const KORPlane*>(_input) && (dynamic_cast<const KORElementarySurface*>(_input) ||
                                                                 dynamic_cast<const KORRevolutionSurface*>(_input));
  const bool polynomialOnly = !_rationalAllowed && curved;
  if (polynomialOnly || _forceFitting)
  {
    RunFit();
    return;
  }
  RunExact();
  ApplyCaps();
}

bool KORSurFittingToNurbsSurMk2::HasShortSpan(const KORSurface& iSurface) const
{
  if (!(_minLength > 0.0))
    return false;
  if (const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(&iSurface))
    return SurFittingShortKnots(nurbs->GetKnotVectorU(), _minLength) ||
           SurFittingShortKnots(nurbs->GetKnotVectorV(), _minLength);
  if (const auto* tabulated = dynamic_cast<const KORTabulatedCylinder*>(&iSurface))
    return tabulated->GetProfile() && SurFittingShortKnots(tabulated->GetProfile()->GetKnotVector(), _minLength);
  return false;
}

void KORSurFittingToNurbsSurMk2::RunExact()
{
  long sameCode = 1;
  bool shortSpan = false;
  {
    std::unique_ptr<KORConvertSurToNurbsSur, SurFittingConverterDeleter> converter(
      CreateConvertSurToNurbsSur(_factory, *_input, ADVANCED));
    if (_forbidPeriodicity)
      converter->ForbidPeriodicity();
    try
    {
      if (_sameParametrisation)
        sameCode = converter->RunWithSameParametrisation();
      else
        converter->Run();
    }
    catch (const KORFrFOpeInputError&)
    {
      converter.reset();
      RunFit();
      return;
    }
    SetResult(converter->GetNurbsSurface());
    // The NURBS surface a sweep holds is the sweep's, not ours.
    if (const auto* sweep = dynamic_cast<const KORSweepSurface*>(_input); sweep && _result == sweep->GetSweepSurface())
      _resultMine = false;
    shortSpan = _result && HasShortSpan(*_result);
    if (shortSpan && _tolerance != 0.0 && (!_sameParametrisation || sameCode != 0))
    {
      shortSpan = !OptimiseShortSpans() || HasShortSpan(*_result);
      if (shortSpan)
      {
        KORNurbsSurface* optimised = _result;
        const bool optimisedMine = _resultMine;
        const long exact = _exact;
        const double deviation = _deviation;
        _resultMine = false;
        try
        {
          RunFit();
          if (optimisedMine)
            _factory->Remove(optimised, KORITOVContainer::KORRemoveObjectOnly);
          return;
        }
        catch (const KORFrFOpeInputError&)
        {
          // Nothing fits better: the optimised conversion stays the result.
          _result = optimised;
          _resultMine = optimisedMine;
          _exact = exact;
          _deviation = deviation;
          shortSpan = false;
        }
      }
    }
  }
  if (!_result)
  {
    RunFit();
    return;
  }
  const bool rationalRefused = !_rationalAllowed && _result->IsRational();
  if (rationalRefused || shortSpan || (_sameParametrisation && sameCode == 0))
  {
    DropResult();
    RunFit();
  }
}

KORNurbsSurface* KORSurFittingToNurbsSurMk2::SurfaceOfForm(const KORFrFNurbsBipar& iForm, double& oMoved) const
{
  KORSurLimits limits;
  _result->GetLimits(limits);
  KORNurbsSurface* surface = iForm.ConvertToNurbsSurface(_factory);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  const KORSurLimits same(surface->CreateParam(uL, vL), surface->CreateParam(uH, vH), KORVerificationMode(1));
  surface->SetLimits(same);
  KORFrFDistanceMaxSurSur distance(_factory, _result, surface, limits, same, ADVANCED);
  distance.Run();
  oMoved = distance.GetMaxDistance();
  return surface;
}

bool KORSurFittingToNurbsSurMk2::OptimiseShortSpans()
{
  KORFrFNurbsBipar form(_result, nullptr);
  form.OptimiseContinuities(10.0 * _tolerance, 2);
  // The knot removal may move the surface by up to its own tolerance: measured, never hidden.
  double moved = 0.0;
  KORNurbsSurface* optimised = SurfaceOfForm(form, moved);
  if (!(moved <= _tolerance))
  {
    _factory->Remove(optimised, KORITOVContainer::KORRemoveObjectOnly);
    return false;
  }
  DropResult();
  _result = optimised;
  _resultMine = true;
  if (moved > KOREpsg)
  {
    _exact = 0;
    _deviation = moved;
  }
  return true;
}

void KORSurFittingToNurbsSurMk2::ApplyCaps()
{
  if (!_result)
    return;
  for (int d = 0; d < 2; ++d)
  {
    const KORKnotVector* knots = d == 0 ? _result->GetKnotVectorU() : _result->GetKnotVectorV();
    if (_maxDegree[d] <= 0 || _maxDegree[d] >= knots->GetDegree())
      continue;
    if (_maxSegments[d] > 0 && _maxSegments[d] == knots->GetNumberOfArcs() && !_result->IsRational() &&
        LowerDegree(d))
      continue;
    RunFit();
    return;
  }
  if ((_maxSegments[0] > 0 && _maxSegments[0] < _result->GetKnotVectorU()->GetNumberOfArcs()) ||
      (_maxSegments[1] > 0 && _maxSegments[1] < _result->GetKnotVectorV()->GetNumberOfArcs()))
    RunFit();
}

bool KORSurFittingToNurbsSurMk2::LowerDegree(int iDirection)
{
  // Same arcs: lower the degree keeping the ends smooth, then whatever remains; on a copy, never on
  // a surface that is not ours.
  KORFrFNurbsBipar form(_result, nullptr);
  const long target = _maxDegree[iDirection];
  if (iDirection == 0)
  {
    form.SetDegreeU(target, 2, 2);
    if (form.GetDegreeU() > target)
      form.SetDegreeU(target, 0, 0);
  }
  else
  {
    form.SetDegreeV(target, 2, 2);
    if (form.GetDegreeV() > target)
      form.SetDegreeV(target, 0, 0);
  }
  // The forms keep degree 3 at least over several arcs: the fit takes lower caps.
  if ((iDirection == 0 ? form.GetDegreeU() : form.GetDegreeV()) > target)
    return false;
  double moved = 0.0;
  KORNurbsSurface* lowered = SurfaceOfForm(form, moved);
  const double deviation = (_exact ? 0.0 : _deviation) + moved;
  SetResult(lowered);
  _resultMine = true;
  _exact = 0;
  _deviation = deviation;
  return true;
}

KORNurbsSurface* KORSurFittingToNurbsSurMk2::GetNurbsSurface()
{
  if (!_result && _form)
  {
    _result = _form->ConvertToNurbsSurface(_factory);
    _resultMine = true;
  }
  if (_result)
    _surfaceHandedOut = 1;
  return _result;
}

KORFrFNurbsBipar* KORSurFittingToNurbsSurMk2::GetNurbsBipar()
{
  if (!_form && _result)
    _form = std::make_unique<KORFrFNurbsBipar>(_result, nullptr);
  if (!_form)
    return nullptr;
  _formHandedOut = 1;
  return _form.get();
}

KORSurParam KORSurFittingToNurbsSurMk2::ComputeNewParameter(const KORSurParam& iParam)
{
  if (!_result && _form)
  {
    _result = _form->ConvertToNurbsSurface(_factory);
    _resultMine = true;
  }
  if (!_result)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "KORSurFittingToNurbsSur", "ComputeNewParameter");
  return KORSurConvParameterOnResult(_factory, *_initialInput, iParam, *_result);
}

KORSurFittingToNurbsSur* CreateSurFittingToNurbsSur(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                    double iTolerance, long iRationalAllowed, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateSurFittingToNurbsSur", "KORGeoFactory");
  std::unique_ptr<KORSurFittingToNurbsSurMk2> fitting;
  try
  {
    fitting = std::make_unique<KORSurFittingToNurbsSurMk2>(iFactory, iSurface, iTolerance, iRationalAllowed);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
  }
  if (iSkill == BASIC)
    fitting->Run();
  return fitting.release();
}

void Remove(KORSurFittingToNurbsSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

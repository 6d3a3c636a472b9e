#include "KORConvertCcvToNurbs.h"

#include "KORCloneManager.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

KORConvertCcvToNurbs::KORConvertCcvToNurbs(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv)
  : _factory(iFactory), _ccv(iCcv)
{
  Prepare();
}

KORConvertCcvToNurbs::KORConvertCcvToNurbs(KORConvertCcvToNurbs& iOther)
  : _factory(iOther._factory), _ccv(iOther._ccv), _outputDimension(iOther._outputDimension),
    _ccvOrientation(iOther._ccvOrientation), _orientCurves(iOther._orientCurves)
{
  Prepare();
}

void KORConvertCcvToNurbs::Prepare()
{
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertCcvToNurbs", "KORGeoFactory");
  if (!_ccv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertCcvToNurbs", "KORFrFCompositeCurve");
  const double r = _factory->GetResolution(KORResolutionC0);
  _n = _ccv->GetNumberOfCurves();
  _approximations.assign(_n, nullptr);
  _converted.assign(_n, nullptr);
  _duplicates.assign(_n, nullptr);
  for (long i = 0; i < _n; ++i)
  {
    const KORFrFCCvParam start(i, _ccv->GetOneCrvLimit(i, 0), 0.0);
    const KORFrFCCvParam end(i, _ccv->GetOneCrvLimit(i, 1), 0.0);
    if (_ccv->IsEqualWithResolution(start, end))
      continue;
    KORCurve* curve = _ccv->GetOneCurve(i);
    KORCloneManager manager(_factory, KORCloneManager::KORCloneShareInvariant);
    manager.Add(curve, nullptr);
    manager.Run();
    _duplicates[i] = dynamic_cast<KORCurve*>(manager.ReadImage(curve));
    _duplicates[i]->SetLimits(_ccv->GetOneCrvLimits(i));
    _approximations[i] = CreateCrvFittingToNurbsCrv(_factory, *_duplicates[i], r, 1, ADVANCED);
    _approximations[i]->Set3DCurveCreation();
  }
}

KORConvertCcvToNurbs::~KORConvertCcvToNurbs()
{
  for (KORCrvFittingToNurbsCrv*& approximation : _approximations)
  {
    if (!approximation)
      continue;
    delete approximation->GetUntrimmedNurbsMultiForm();
    Remove(approximation);
  }
  for (KORCurve* curve : _converted)
  {
    if (curve)
      _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  for (long i = 0; i < _n; ++i)
  {
    // A duplicate is the converter's own unless the manager shared the curve itself.
    if (_duplicates[i] && _duplicates[i] != _ccv->GetOneCurve(i))
      _factory->Remove(_duplicates[i], KORITOVContainer::KORRemoveObjectOnly);
  }
}

void KORConvertCcvToNurbs::SetOutputDimension(const long& iDimension)
{
  if (std::labs(iDimension) != 1 && std::labs(iDimension) != 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Output Dimension");
  if (iDimension == 1)
    _orientCurves = 1;
  _outputDimension = iDimension;
}

void KORConvertCcvToNurbs::SetCcvOrientation(const long& iOrientation)
{
  _ccvOrientation = iOrientation;
  _orientCurves = 1;
}

void KORConvertCcvToNurbs::SetRationalAllowed(long iAllowed)
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      approximation->SetRationalAllowed(iAllowed);
}

void KORConvertCcvToNurbs::SetMaxDeviation(double iDeviation)
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      approximation->SetMaxDeviation(iDeviation);
}

void KORConvertCcvToNurbs::SetInternalMinLength(double iLength)
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      approximation->SetInternalMinLength(iLength);
}

void KORConvertCcvToNurbs::ForbidPeriodicity()
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      approximation->ForbidPeriodicity();
}

void KORConvertCcvToNurbs::ImposeReferenceKnotVectors(const KORKnotVector** iKnotVectors)
{
  if (!iKnotVectors)
    return;
  for (long i = 0; i < _n; ++i)
    if (_approximations[i])
      _approximations[i]->ImposeKnotVector(iKnotVectors[i]);
}

void KORConvertCcvToNurbs::Run()
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      approximation->Run();
  BuildResult();
}

int KORConvertCcvToNurbs::RunWithSameParametrisation()
{
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
  {
    if (!approximation)
      continue;
    approximation->ImposeSameParametrization(nullptr);
    approximation->Run();
  }
  BuildResult();
  return 0;
}

double KORConvertCcvToNurbs::GetMaxDeviation()
{
  double largest = 0.0;
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      largest = std::max(largest, approximation->GetMaxDeviation());
  return largest;
}

long KORConvertCcvToNurbs::IsExactTransformation()
{
  long sum = 0;
  for (KORCrvFittingToNurbsCrv* approximation : _approximations)
    if (approximation)
      sum += approximation->IsExactTransformation();
  return std::min(sum, 1L);
}

bool KORConvertCcvToNurbs::TurnsOver(long iIndex) const
{
  const long o = _ccv->GetOneCrvOrientation(iIndex) < 0 ? -1 : 1;
  return _orientCurves && o * _ccvOrientation == -1;
}

void KORConvertCcvToNurbs::BuildResult()
{
  _ran = true;
  const bool byForms = _outputDimension == -3 || _outputDimension == 1 || (_outputDimension == 3 && _orientCurves);
  if (byForms)
    BuildByMultiForms();
  else if (_outputDimension == 3)
    BuildByCurves();
}

void KORConvertCcvToNurbs::BuildByMultiForms()
{
  std::vector<KORFrFNurbsMultiForm*> forms(_n, nullptr);
  for (long i = 0; i < _n; ++i)
  {
    const long k = PositionOf(i);
    if (_approximations[i])
    {
      KORFrFNurbsMultiForm* untrimmed = _approximations[i]->GetUntrimmedNurbsMultiForm();
      forms[k] = new KORFrFNurbsMultiForm(*untrimmed);
      _converted[i] = forms[k]->ConvertToNurbsCurve(_factory);
      if (TurnsOver(i))
        forms[k]->Invert();
      const KORCrvLimits limits = _ccv->GetOneCrvLimits(i);
      KORFrFCCvParam low(i, limits.GetStartParam(), 0.0), high(i, limits.GetEndParam(), 0.0);
      KORFrFCCvParam mappedLow, mappedHigh;
      ComputeNewParameter(low, mappedLow);
      ComputeNewParameter(high, mappedHigh);
      const double domain[2] = {std::min(mappedLow.GetCrvParam().GetParam(), mappedHigh.GetCrvParam().GetParam()),
                                std::max(mappedLow.GetCrvParam().GetParam(), mappedHigh.GetCrvParam().GetParam())};
      forms[k]->ActiveSplit(domain);
      continue;
    }
    const KORMathPoint start = _ccv->GetOneStartPoint(i);
    const KORMathPoint end = _ccv->GetOneEndPoint(i);
    const KORMathPoint points[4] = {start, start, end, end};
    const KORMathSetOfPoints set(4, points);
    forms[k] = new KORFrFNurbsMultiForm(&set, 4, 1);
    _converted[i] = forms[k]->ConvertToNurbsCurve(_factory);
    if (TurnsOver(i))
      forms[k]->Invert();
  }
  if (_outputDimension == -3)
  {
    _resultList = new KORListPtrKORFrFNurbsMultiForm();
    for (KORFrFNurbsMultiForm* form : forms)
      _resultList->Append(form);
    return;
  }
  if (_outputDimension == 1)
  {
    std::vector<const KORMathNurbsMultiForm*> pieces(forms.begin(), forms.end());
    _resultForm = new KORFrFNurbsMultiForm(pieces.data(), _n, KORSqrtEpsg);
    for (KORFrFNurbsMultiForm* form : forms)
      delete form;
    return;
  }
  std::vector<KORCurve*> curves(_n);
  std::vector<KORCrvLimits> limits(_n);
  std::vector<long> orientations(_n, 1), supports(_n);
  for (long k = 0; k < _n; ++k)
  {
    curves[k] = forms[k]->ConvertToNurbsCurve(_factory);
    curves[k]->GetLimits(limits[k]);
    supports[k] = _ccv->GetOneSupportOrientation(k);
    delete forms[k];
  }
  _resultChain = CreateCompositeCurve(_n, curves.data(), limits.data(), orientations.data(), supports.data());
}

void KORConvertCcvToNurbs::BuildByCurves()
{
  std::vector<KORCurve*> curves(_n);
  std::vector<KORCrvLimits> limits(_n);
  std::vector<long> orientations(_n), supports(_n);
  for (long i = 0; i < _n; ++i)
  {
    if (_approximations[i])
      curves[i] = _approximations[i]->GetNurbsCurve();
    else
    {
      const KORMathPoint points[2] = {_ccv->GetOneStartPoint(i), _ccv->GetOneEndPoint(i)};
      const KORMathSetOfPoints set(2, points);
      const KORFrFNurbsMultiForm segment(&set, 2, 1);
      curves[i] = segment.ConvertToNurbsCurve(_factory);
    }
    curves[i]->GetLimits(limits[i]);
    orientations[i] = _ccv->GetOneCrvOrientation(i);
    supports[i] = _ccv->GetOneSupportOrientation(i);
  }
  _resultChain = CreateCompositeCurve(_n, curves.data(), limits.data(), orientations.data(), supports.data());
}

void KORConvertCcvToNurbs::ComputeNewParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut)
{
  if (!_ran)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Run", "ComputeNewParameter");
  const long i = iIn.GetCrvIndex();
  if (i < 0 || i >= _n)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFCCvParam");
  // In the curve route the parameter is mapped onto the approximation's own curve.
  KORCurve* target = _converted[i];
  KORCrvParam mapped;
  if (_approximations[i])
  {
    const KORCrvParam q = _approximations[i]->ComputeNewParameter(iIn.GetCrvParam());
    if (!target)
      target = _approximations[i]->GetNurbsCurve();
    double value = q.GetParam();
    if (TurnsOver(i) && _converted[i])
    {
      KORCrvLimits limits;
      _converted[i]->GetLimits(limits);
      value = limits.GetLowParam() + limits.GetHighParam() - value;
    }
    mapped = KORCrvParam(value, target->GetParamReference());
  }
  else if (target)
    target->GetStartLimit(mapped);
  oOut.SetCrvIndex(i);
  oOut.SetCrvParam(mapped);
}

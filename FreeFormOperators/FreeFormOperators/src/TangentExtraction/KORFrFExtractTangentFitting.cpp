#include "KORFrFExtractTangentMultiForm.h"

#include "KORCreateFitting.h"
#include "KORExtractMarching.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORLiss.h"
#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathConstants.h"
#include "KORMathInputError.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDTwoTangents.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace
{
constexpr long MaxTangentSamples = 10000;

struct FittingRemover
{
  void operator()(KORFitting* iFitting) const { Remove(iFitting); }
};
struct SmoothingRemover
{
  void operator()(KORLiss* iSmoothing) const { Remove(iSmoothing); }
};

// Coordinates [iFrom, iFrom + 3) of six-dimensional samples, with the end tangents split alike.
void SplitSamples(const KORMathSetOfPointsNDTwoTangents& iSamples, long iFrom, KORMathSetOfPointsNDTwoTangents& oForm)
{
  const long count = iSamples.GetNumberOfPoints();
  oForm.Reserve(count);
  for (long i = 0; i < count; ++i)
    oForm.AddPoint(iSamples.GetPoint(i) + iFrom);
  if (const double* first = iSamples.GetFirstTangent())
    oForm.SetFirstTangent(first + iFrom);
  if (const double* last = iSamples.GetLastTangent())
    oForm.SetLastTangent(last + iFrom);
}
} // namespace

KORFitting* KORFrFExtractTangentMultiForm::NewFitting(KORMathSetOfPointsNDTwoTangents* iFirstForm) const
{
  return CreateFitting(iFirstForm, _tolerance, ADVANCED);
}

void KORFrFExtractTangentMultiForm::SamplingRange(double& oStart, double& oEnd) const
{
  if (_triangularMode)
  {
    oStart = _lawStart;
    oEnd = _lawEnd;
  }
  else if (_pcurve)
  {
    oStart = _startParam.GetParam();
    oEnd = _endParam.GetParam();
  }
  else
  {
    oStart = _knotStart;
    oEnd = _knotEnd;
  }
}

long KORFrFExtractTangentMultiForm::Fitting3D()
{
  double start = 0.0, end = 0.0;
  SamplingRange(start, end);
  const double low = _ratio * start;
  const double high = _ratio * end;
  // The sampler refuses a domain of no length: that is fewer than two samples, not a failure.
  if (!(std::fabs(high - low) > KOREpsg * std::max(1.0, std::fabs(low))))
    return 1;

  KORExtractMarching function(this);
  KORMathSetOfPointsND parameters(1, 20);
  KORMathSetOfPointsNDTwoTangents samples(6, 20);
  const KORMathInterval domain(low, high);
  const KORMathAttrRepartition repartition(0.001, 0.001, 0.05 * std::fabs(high - low));
  const KORMathAttrList options(repartition);
  if (function.Sample(domain, samples, parameters, &options) != 0 &&
      function.Sample(domain, samples, parameters, nullptr) != 0)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  const long count = samples.GetNumberOfPoints();
  if (count < 2)
    return 1;
  if (count > MaxTangentSamples)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);

  KORMathSetOfPointsNDTwoTangents first(3), second(3);
  SplitSamples(samples, 0, first);
  SplitSamples(samples, 3, second);
  std::vector<double> params(parameters.GetPoints(), parameters.GetPoints() + count);

  std::unique_ptr<KORFitting, FittingRemover> fitting(NewFitting(&first));
  fitting->SetDimension(3);
  fitting->SetNumberOfFormsAndPoints(2, count, 0);
  fitting->SetFormPoints(1, &first, 0);
  fitting->SetFormPoints(2, &second, 0);
  fitting->SetParameters(params.data());
  if (_twinOption)
    fitting->SetSinglePass();
  if (_degree != 5)
    fitting->SetDegree(_degree);
  try
  {
    fitting->Run();
    if (!_result)
      _result = fitting->GetResult();
  }
  catch (const KORMathInputError&)
  {
    // The fitting operator refused the samples: the smoothing takes them instead.
    const std::exception_ptr refusal = std::current_exception();
    fitting.reset();
    RunSmoothing(first, second, params.data());
    if (!_result)
      std::rethrow_exception(refusal);
  }
  return 0;
}

void KORFrFExtractTangentMultiForm::RunSmoothing(KORMathSetOfPointsNDTwoTangents& iFirst,
                                                 KORMathSetOfPointsNDTwoTangents& iSecond, double* iParameters)
{
  double tolerance = _tolerance;
  std::unique_ptr<KORLiss, SmoothingRemover> smoothing(CreateLiss(_factory, &iFirst, tolerance, ADVANCED));
  if (!smoothing)
    return;
  long mode = 0;
  smoothing->AddForm(&iSecond, mode);
  smoothing->SetImposedParametrization(iParameters);
  if (_twinOption)
    smoothing->SetTwinOption();
  if (_degree != 5)
    smoothing->SetDegree(_degree);
  smoothing->Run();
  if (!_result)
    _result = smoothing->GetMultiForm();
}

void KORFrFExtractTangentMultiForm::Run()
{
  if (Fitting3D() != 0)
    RetryOnLongerDomain();
  if (_imposeNorms)
    ImposeNorms();
  if (_orientation == -1 && _result)
    _result->Invert();
}

void KORFrFExtractTangentMultiForm::RetryOnLongerDomain()
{
  double start = 0.0, end = 0.0;
  SamplingRange(start, end);
  const double length = end - start;
  const double lawLength = _lawEnd - _lawStart;
  const bool degenerate = std::fabs(length) < std::max(KOREpsg, std::fabs(length) * KOREpsg);
  const bool lawDegenerate = std::fabs(lawLength) < std::max(KOREpsg, std::fabs(lawLength) * KOREpsg);
  if (degenerate && _imposedLaw && !lawDegenerate && _pcurve)
  {
    _triangularMode = 1;
    _ratio = 1.0 + 0.001 / lawLength;
    if (Fitting3D() != 0 || !_result)
      KORFrFRaise(0x2000a, __FILE__, __LINE__);
    _result->ChangeParametricSpace(_lawStart, _lawEnd);
    return;
  }
  if (!degenerate)
  {
    _ratio = 1.0 + 0.001 / length;
    if (Fitting3D() == 0 && _result)
      _result->ChangeParametricSpace(start, end);
    else if (_inputMult)
      ComputeDegeneratedMultiForm();
    else
      KORFrFRaise(0x2000a, __FILE__, __LINE__);
    return;
  }
  ComputeDegeneratedMultiForm();
}

void KORFrFExtractTangentMultiForm::ImposeNorms()
{
  if (!_result)
    return;
  const long count = _result->GetNumberOfCPsByForm();
  long pole = 1;
  double target = _minimalNorm;
  if (_vectorMode == 3)
  {
    target = _referenceNorm;
    if (std::fabs(_startNorm - _referenceNorm) >= KOREpsg)
      pole = count;
  }
  const double distance = (_result->GetOneControlPoint(pole, 2) - _result->GetOneControlPoint(pole, 1)).Norm();
  // A null pair gives no scale: the comb stays as fitted.
  if (distance <= KOREpsg)
    return;
  const double factor = target / distance;
  for (long i = 1; i <= count; ++i)
  {
    const KORMathPoint base = _result->GetOneControlPoint(i, 1);
    _result->SetOneControlPoint(i, 2, base + factor * (_result->GetOneControlPoint(i, 2) - base));
  }
}

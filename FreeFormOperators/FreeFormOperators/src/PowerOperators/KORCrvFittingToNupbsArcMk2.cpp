#include "KORCrvFittingToNupbsArcMk2.h"

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCreateFitting.h"
#include "KORCurve.h"
#include "KORCurveMarching.h"
#include "KORError.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORPNurbs.h"
#include "PowerOperators/KORPowerCreate.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr const char* kOneArcName = "KORCrvFittingToNupbsArc";

void OneArcRefuseTolerance(double iTolerance)
{
  if (!std::isfinite(iTolerance) || iTolerance < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
}

void OneArcRefuseDegree(long iDegree)
{
  if (iDegree < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MaxDegree");
}

} // namespace

void KORCrvFittingToNupbsArcMk2::ConverterDeleter::operator()(KORConvertCrvToNurbsCrv* iConverter) const
{
  Remove(iConverter);
}

void KORCrvFittingToNupbsArcMk2::FittingDeleter::operator()(KORFitting* iFitting) const { Remove(iFitting); }

KORCrvFittingToNupbsArcMk2::KORCrvFittingToNupbsArcMk2(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                       const KORCrvLimits& iLimits, long iDimension,
                                                       double iTolerance, long iMaxDegree)
  : _factory(iFactory), _curve(iCurve), _tolerance(iTolerance), _maxDegree(iMaxDegree), _limits(iLimits)
{
  SetFittingDimension(iDimension);
}

KORCrvFittingToNupbsArcMk2::~KORCrvFittingToNupbsArcMk2() = default;

bool KORCrvFittingToNupbsArcMk2::RunAtDegree(KORFitting& ioFitting, long iDegree) const
{
  try
  {
    ioFitting.SetDegree(iDegree);
    ioFitting.Run();
  }
  catch (const KORError&)
  {
    return false;
  }
  return true;
}

void KORCrvFittingToNupbsArcMk2::SetFittingTolerance(const double& iTolerance)
{
  OneArcRefuseTolerance(iTolerance);
  _tolerance = iTolerance;
}

void KORCrvFittingToNupbsArcMk2::SetMaxArcDegree(const long& iDegree)
{
  OneArcRefuseDegree(iDegree);
  _maxDegree = iDegree;
}

void KORCrvFittingToNupbsArcMk2::SetFittingDimension(const long& iDimension)
{
  if (iDimension != 2 && iDimension != 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Dimension");
  if (iDimension == 2 && !dynamic_cast<const KORPCurve*>(_curve))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Dimension");
  if (!_converter)
    _converter.reset(CreateConvertCrvToNurbsCrv(_factory, *_curve, ADVANCED));
  _converter->SetOutputDimension(iDimension);
  _dimension = iDimension;
}

KORPCurve* KORCrvFittingToNupbsArcMk2::GetPCurveResult() { return _pcurveResult; }

KORCurve* KORCrvFittingToNupbsArcMk2::GetCurveResult() { return _curveResult; }

double KORCrvFittingToNupbsArcMk2::GetFittingDeviation() { return _deviation; }

std::unique_ptr<KORFrFNurbsMultiForm> KORCrvFittingToNupbsArcMk2::StraightArc()
{
  KORCurve* converted = nullptr;
  long sameParameters = 0;
  try
  {
    sameParameters = _converter->RunWithSameParametrisation();
    converted = _dimension == 3 ? static_cast<KORCurve*>(_converter->GetNurbsCurve())
                                : static_cast<KORCurve*>(_converter->GetPNurbs());
  }
  catch (const KORFrFOpeInputError&)
  {
    return nullptr;
  }
  if (!converted)
    return nullptr;
  std::unique_ptr<KORFrFNurbsMultiForm> form;
  const KORKnotVector* knots = converted->GetKnotVector();
  const bool straight = knots && knots->GetDegree() == 1 && knots->GetNumberOfKnots() == 2;
  // The arc is the part within the limits: it is found only where the conversion kept the parameters.
  if (straight && sameParameters == 1)
  {
    form = std::make_unique<KORFrFNurbsMultiForm>(converted, &_limits);
    if (form->IsRational())
      form.reset();
  }
  if (converted != _curve)
    _factory->Remove(converted, KORITOVContainer::KORRemoveObjectOnly);
  return form;
}

void KORCrvFittingToNupbsArcMk2::Sample(KORMathSetOfPointsNDTwoTangents& oPoints,
                                        KORMathSetOfPointsND& oParameters) const
{
  double a = 0.0, b = 0.0;
  _limits.GetExtremities(a, b);
  KORCurveMarching marching(_curve, _dimension);
  const KORMathInterval domain(a, b);
  const KORMathAttrRepartition repartition(std::max(_tolerance, 0.005), 0.001 * (b - a), 0.05 * (b - a));
  const KORMathAttrList options(repartition);
  if (marching.Sample(domain, oPoints, oParameters, &options) != 0 &&
      marching.Sample(domain, oPoints, oParameters, nullptr) != 0)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  double first[3] = {0.0, 0.0, 0.0}, last[3] = {0.0, 0.0, 0.0};
  marching.EvalFirstDeriv(a, first);
  marching.EvalFirstDeriv(b, last);
  oPoints.SetFirstTangent(first);
  oPoints.SetLastTangent(last);
}

KORCrvFittingToNupbsArcMk2::FittingPtr KORCrvFittingToNupbsArcMk2::NewFitting(KORMathSetOfPointsNDTwoTangents& iPoints,
                                                                              double* iParameters) const
{
  FittingPtr fitting(CreateFitting(&iPoints, _tolerance, ADVANCED));
  fitting->SetDimension(_dimension);
  fitting->SetNumberOfFormsAndPoints(1, iPoints.GetNumberOfPoints(), 0);
  fitting->SetFormPoints(1, &iPoints, 0);
  // One arc: the first solution, no knots added towards the tolerance.
  fitting->SetSinglePass();
  if (iParameters)
    fitting->SetParameters(iParameters);
  return fitting;
}

std::unique_ptr<KORFrFNurbsMultiForm> KORCrvFittingToNupbsArcMk2::FitOneArc()
{
  KORMathSetOfPointsNDTwoTangents points(_dimension, 20);
  KORMathSetOfPointsND parameters(1, 20);
  Sample(points, parameters);
  std::vector<double> values(parameters.GetPoints(), parameters.GetPoints() + parameters.GetNumberOfPoints());
  FittingPtr imposed = NewFitting(points, values.data());
  FittingPtr free = NewFitting(points, nullptr);
  constexpr double failed = std::numeric_limits<double>::infinity();
  for (long degree = 1; degree <= _maxDegree; ++degree)
  {
    const bool firstRan = RunAtDegree(*imposed, degree);
    const bool secondRan = RunAtDegree(*free, degree);
    if (!firstRan && !secondRan)
      continue;
    const double first = firstRan ? imposed->GetMaxDeviation() : failed;
    const double second = secondRan ? free->GetMaxDeviation() : failed;
    if (first >= _tolerance && second >= _tolerance && degree != _maxDegree)
      continue;
    const bool takeFirst = firstRan && (first < second || !secondRan);
    _deviation = takeFirst ? first : second;
    return std::unique_ptr<KORFrFNurbsMultiForm>(takeFirst ? imposed->GetResult() : free->GetResult());
  }
  return nullptr;
}

void KORCrvFittingToNupbsArcMk2::WriteResult(KORFrFNurbsMultiForm& ioForm)
{
  double a = 0.0, b = 0.0;
  _limits.GetExtremities(a, b);
  ioForm.ChangeParametricSpace(a, b);
  if (_dimension == 2)
  {
    if (_pcurveResult)
      ioForm.SetGlobalPNurbs(_pcurveResult);
    else
      _pcurveResult = ioForm.ConvertToPNurbs(_factory, static_cast<const KORPCurve*>(_curve)->GetSurface());
    return;
  }
  if (_curveResult)
    ioForm.SetGlobalNurbsCurve(_curveResult);
  else
    _curveResult = ioForm.ConvertToNurbsCurve(_factory);
}

void KORCrvFittingToNupbsArcMk2::Run()
{
  _deviation = 0.0;
  std::unique_ptr<KORFrFNurbsMultiForm> arc = StraightArc();
  if (!arc)
    arc = FitOneArc();
  if (!arc)
  {
    // No degree gave a fit: this run has no result, and an earlier one is not handed out as its own.
    _pcurveResult = nullptr;
    _curveResult = nullptr;
    _deviation = 0.0;
    return;
  }
  WriteResult(*arc);
}

// ---------------------------------------------------------------------------------------------- creation

KORCrvFittingToNupbsArc* CreateCrvFittingToNupbsArc(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                    const KORCrvLimits* iLimits, const long& iDimension,
                                                    const double& iTolerance, const long& iMaxDegree,
                                                    KORSkillValue iMode)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcName, "KORGeoFactory");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcName, "KORCurve");
  if (!iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcName, "KORCrvLimits");
  OneArcRefuseTolerance(iTolerance);
  OneArcRefuseDegree(iMaxDegree);
  double a = 0.0, b = 0.0;
  iLimits->GetExtremities(a, b);
  if (!std::isfinite(a) || !std::isfinite(b) || !(b > a))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Limits");
  return KORFrFRunAtCreation(KORPowerNew<KORCrvFittingToNupbsArcMk2>(kOneArcName, iFactory, iCurve, *iLimits,
                                                                     iDimension, iTolerance, iMaxDegree),
                             iMode);
}

void Remove(KORCrvFittingToNupbsArc*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

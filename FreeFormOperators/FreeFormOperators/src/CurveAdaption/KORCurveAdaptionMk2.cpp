#include "KORCurveAdaptionMk2.h"

#include "KORCreateCurveConstruction.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORInterpolPtToNurbsCrv.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
struct AdaptionQuinticDeleter
{
  void operator()(KORQuinticInterpolation* iOperator) const { Remove(iOperator); }
};
struct AdaptionInterpolDeleter
{
  void operator()(KORInterpolPtToNurbsCrv* iOperator) const { Remove(iOperator); }
};

// Point and derivatives of the first form at a global parameter; null outputs are not wanted.
void AdaptionEval(const KORFrFNurbsMultiForm& iForm, double iParameter, KORMathVector* oPoint,
                  KORMathVector* oFirst = nullptr, KORMathVector* oSecond = nullptr)
{
  double local = 0.0;
  long arc = 0;
  iForm.GetKnotVector()->ConvertGlobalToLocalParameter(iParameter, local, arc);
  double point[3] = {0, 0, 0}, first[3] = {0, 0, 0}, second[3] = {0, 0, 0};
  iForm.Eval(local, arc, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, point, first, second);
  if (oPoint)
    oPoint->SetCoord(point[0], point[1], point[2]);
  if (oFirst)
    oFirst->SetCoord(first[0], first[1], first[2]);
  if (oSecond)
    oSecond->SetCoord(second[0], second[1], second[2]);
}

// The weight function of a rational form: its weights taken as the x coordinates of a polynomial one.
std::unique_ptr<KORFrFNurbsMultiForm> AdaptionWeightForm(const KORFrFNurbsMultiForm& iForm)
{
  const long count = iForm.GetNumberOfCPsByForm();
  std::vector<KORMathPoint> weights;
  for (long p = 1; p <= count; ++p)
    weights.emplace_back(iForm.GetOneWeight(p, 1), 0.0, 0.0);
  auto form = std::make_unique<KORFrFNurbsMultiForm>();
  form->Set(weights.data(), 0, iForm.GetKnotVector(), 3, 1, nullptr);
  return form;
}

bool AdaptionIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}
} // namespace

KORCurveAdaptionMk2::KORCurveAdaptionMk2(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                         const double* iParameters, std::unique_ptr<KORFrFNurbsMultiForm> iWorkingForm)
  : _factory(iFactory), _points(iPoints), _parameters(iParameters), _workingForm(std::move(iWorkingForm))
{
  // The adaption moves one curve in space.
  if (_workingForm->GetNumberOfForms() != 1 || _workingForm->GetDimension() != 3)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}

KORCurveAdaptionMk2::~KORCurveAdaptionMk2() = default;

void KORCurveAdaptionMk2::SetExternalConditions(KORMathVector* iStartFirst, KORMathVector* iStartSecond,
                                                KORMathVector* iEndFirst, KORMathVector* iEndSecond)
{
  KORMathVector* given[4] = {iStartFirst, iStartSecond, iEndFirst, iEndSecond};
  for (KORMathVector* vector : given)
    if (vector && !AdaptionIsFinite(KORMathPoint(vector->GetX(), vector->GetY(), vector->GetZ())))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Conditions");
  for (long end = 0; end < 2; ++end)
  {
    KORMathVector* first = given[2 * end];
    KORMathVector* second = given[2 * end + 1];
    _conditionCounts[end] = first ? (second ? 2 : 1) : 0;
    _conditions[2 * end] = first ? *first : KORMathVector(0, 0, 0);
    _conditions[2 * end + 1] = first && second ? *second : KORMathVector(0, 0, 0);
  }
  if ((_conditionCounts[0] || _conditionCounts[1]) && _workingForm->GetKnotVector()->GetDegree() < 5)
    _workingForm->SetDegree(5, 0, 0);
}

void KORCurveAdaptionMk2::CheckInputs(double iStart, double iEnd) const
{
  const long count = _points ? _points->GetNumberOfPoints() : 0;
  if (count < 1 || _workingForm->GetNumberOfCPsByForm() < count)
    KORFrFRaise(0x2000d, __FILE__, __LINE__);
  if (!_parameters)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCurveAdaption", "double");
  if (_workingForm->GetKnotVector()->GetDegree() < 3 && count > 2)
  {
    KORFrFOpeInputError error(0x20005);
    error.SetParameters(2, 3, 15);
    error.Throw(__FILE__, __LINE__);
  }
  for (long k = 0; k < count; ++k)
  {
    if (!AdaptionIsFinite(_points->GetPoint(k)))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Points");
    const double t = _parameters[k];
    if (!std::isfinite(t) || t < iStart - KOREpsg || t > iEnd + KOREpsg)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameters");
    // Two points at one parameter, or out of order, cannot both be met.
    if (k > 0 && !(t > _parameters[k - 1]))
      KORFrFRaise(0x2000d, __FILE__, __LINE__);
  }
  if (!(iEnd > iStart))
    KORFrFRaise(0x2000d, __FILE__, __LINE__);
}

std::vector<KORMathVector> KORCurveAdaptionMk2::Differences() const
{
  const long count = _points->GetNumberOfPoints();
  std::vector<KORMathVector> deltas;
  for (long k = 0; k < count; ++k)
  {
    KORMathVector onCurve;
    AdaptionEval(*_workingForm, _parameters[k], &onCurve);
    const KORMathPoint& wanted = _points->GetPoint(k);
    deltas.emplace_back(wanted.GetX() - onCurve.GetX(), wanted.GetY() - onCurve.GetY(), wanted.GetZ() - onCurve.GetZ());
  }
  return deltas;
}

std::unique_ptr<KORFrFNurbsMultiForm>
KORCurveAdaptionMk2::LinearDisplacement(double iStart, double iEnd, const std::vector<KORMathVector>& iDeltas) const
{
  const double t1 = _parameters[0], t2 = _parameters[1];
  const double r = 1.0 / (iStart - iEnd);
  const double a11 = r * (t1 - iEnd), a12 = -r * (t1 - iStart), a21 = r * (t2 - iEnd), a22 = -r * (t2 - iStart);
  const double q = 1.0 / (a11 * a22 - a12 * a21);
  const KORMathVector d0 = q * (a22 * iDeltas[0] - a12 * iDeltas[1]);
  const KORMathVector d1 = q * (a11 * iDeltas[1] - a21 * iDeltas[0]);
  const KORMathPoint poles[2] = {KORMathPoint(d0.GetX(), d0.GetY(), d0.GetZ()),
                                 KORMathPoint(d1.GetX(), d1.GetY(), d1.GetZ())};
  const double knots[2] = {iStart, iEnd};
  const long multiplicities[2] = {2, 2};
  const KORKnotVector linear(1, 0, 2, knots, multiplicities);
  auto displacement = std::make_unique<KORFrFNurbsMultiForm>();
  displacement->Set(poles, 0, &linear, 3, 1, nullptr);
  return displacement;
}

std::unique_ptr<KORFrFNurbsMultiForm>
KORCurveAdaptionMk2::Displacement(double iStart, double iEnd, const std::vector<KORMathVector>& iDeltas) const
{
  const long count = static_cast<long>(iDeltas.size());
  const bool startMet = std::fabs(_parameters[0] - iStart) <= KOREpsg;
  const bool endMet = std::fabs(_parameters[count - 1] - iEnd) <= KOREpsg;
  // The ends do not move unless a point is given there.
  std::vector<double> knots = {iStart};
  std::vector<KORMathVector> values = {startMet ? iDeltas[0] : KORMathVector(0, 0, 0)};
  for (long k = startMet ? 1 : 0; k < (endMet ? count - 1 : count); ++k)
  {
    knots.push_back(_parameters[k]);
    values.push_back(iDeltas[static_cast<size_t>(k)]);
  }
  knots.push_back(iEnd);
  values.push_back(endMet ? iDeltas.back() : KORMathVector(0, 0, 0));
  const long size = static_cast<long>(knots.size());
  KORMathSetOfPointsND points(3, size);
  for (const KORMathVector& value : values)
  {
    const double coords[3] = {value.GetX(), value.GetY(), value.GetZ()};
    points.AddPoint(coords);
  }

  if (_conditionCounts[0] || _conditionCounts[1])
  {
    // The conditions less the curve's own derivatives, imposed on the displacement.
    KORMathSetOfPointsND firsts(3, size), seconds(3, size);
    std::vector<long> flags(static_cast<size_t>(size), 0);
    const double zero[3] = {0, 0, 0};
    for (long k = 0; k < size; ++k)
    {
      firsts.AddPoint(zero);
      seconds.AddPoint(zero);
    }
    for (long end = 0; end < 2; ++end)
    {
      if (!_conditionCounts[end])
        continue;
      const long index = end == 0 ? 0 : size - 1;
      KORMathVector first, second;
      AdaptionEval(*_workingForm, end == 0 ? iStart : iEnd, nullptr, &first, &second);
      const KORMathVector d1 = _conditions[2 * end] - first;
      const double c1[3] = {d1.GetX(), d1.GetY(), d1.GetZ()};
      firsts.SetPoint(index, c1);
      if (_conditionCounts[end] == 2)
      {
        const KORMathVector d2 = _conditions[2 * end + 1] - second;
        const double c2[3] = {d2.GetX(), d2.GetY(), d2.GetZ()};
        seconds.SetPoint(index, c2);
      }
      flags[static_cast<size_t>(index)] = _conditionCounts[end] == 2 ? 3 : 1;
    }
    std::unique_ptr<KORQuinticInterpolation, AdaptionQuinticDeleter> quintic(
      CreateCrvQuinticInterpolation(&points, knots.data(), &firsts, &seconds, flags.data(), ADVANCED));
    quintic->SetExactDerivatives(1);
    quintic->Run();
    const std::unique_ptr<KORMathNurbsMultiForm> form(quintic->GetMultiForm(3));
    return std::make_unique<KORFrFNurbsMultiForm>(*form);
  }

  std::vector<long> multiplicities(static_cast<size_t>(size), 1);
  multiplicities.front() = multiplicities.back() = 4;
  const KORKnotVector cubic(3, 0, size, knots.data(), multiplicities.data());
  const long i0 = 0, i1 = 1, i2 = 2;
  std::unique_ptr<KORInterpolPtToNurbsCrv, AdaptionInterpolDeleter> interpolation(
    CreateInterpolPtToNurbsCrv(_factory, &points, i0, i1, i2, ADVANCED));
  interpolation->SetImposedKnotVector(&cubic);
  interpolation->Run();
  return std::unique_ptr<KORFrFNurbsMultiForm>(interpolation->GetNurbsMultiForm());
}

std::unique_ptr<KORFrFNurbsMultiForm> KORCurveAdaptionMk2::AddDisplacement(KORFrFNurbsMultiForm& ioDisplacement) const
{
  KORFrFNurbsMultiForm working(*_workingForm);
  KORFrFNurbsMultiForm* forms[2] = {&ioDisplacement, &working};
  KORFrFHomogenization homogenization(forms, 2, nullptr, 0, nullptr, ADVANCED);
  homogenization.Compute(1);
  const long count = working.GetNumberOfCPsByForm();
  const long rational = working.IsRational();
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long p = 1; p <= count; ++p)
  {
    // The displacement is polynomial: added in homogeneous coordinates.
    const double weight = rational ? working.GetOneWeight(p, 1) : 1.0;
    const KORMathPoint pole = working.GetOneControlPoint(p, 1);
    const KORMathPoint move = ioDisplacement.GetOneControlPoint(p, 1);
    poles.emplace_back(pole.GetX() + move.GetX() / weight, pole.GetY() + move.GetY() / weight,
                       pole.GetZ() + move.GetZ() / weight);
    weights.push_back(weight);
  }
  auto result = std::make_unique<KORFrFNurbsMultiForm>();
  result->Set(poles.data(), rational, working.GetKnotVector(), 3, 1, rational ? weights.data() : nullptr);
  return result;
}

void KORCurveAdaptionMk2::Run()
{
  const KORKnotVector* knots = _workingForm->GetKnotVector();
  const double start = knots->ParameterAssociatedToVertexRank(1);
  const double end = knots->ParameterAssociatedToVertexRank(_workingForm->GetNumberOfCPsByForm());
  CheckInputs(start, end);
  std::vector<KORMathVector> deltas = Differences();
  const long size = static_cast<long>(deltas.size()) + 2 * std::max(_conditionCounts[0], _conditionCounts[1]);

  if (size == 1)
  {
    // One point: the whole curve moves by its difference.
    auto moved = std::make_unique<KORFrFNurbsMultiForm>(*_workingForm);
    for (long p = 1; p <= moved->GetNumberOfCPsByForm(); ++p)
    {
      const KORMathPoint pole = moved->GetOneControlPoint(p, 1);
      moved->SetOneControlPoint(p, 1, KORMathPoint(pole.GetX() + deltas[0].GetX(), pole.GetY() + deltas[0].GetY(),
                                                   pole.GetZ() + deltas[0].GetZ()));
    }
    _result = std::move(moved);
    return;
  }
  if (_workingForm->IsRational())
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> weight = AdaptionWeightForm(*_workingForm);
    for (size_t k = 0; k < deltas.size(); ++k)
    {
      KORMathVector w;
      AdaptionEval(*weight, _parameters[k], &w);
      deltas[k] = w.GetX() * deltas[k];
    }
  }
  std::unique_ptr<KORFrFNurbsMultiForm> displacement =
    size == 2 ? LinearDisplacement(start, end, deltas) : Displacement(start, end, deltas);
  _result = AddDisplacement(*displacement);
}

KORNurbsCurve* KORCurveAdaptionMk2::GetAdaptedCurve()
{
  return _result ? _result->ConvertToNurbsCurve(_factory) : nullptr;
}

KORFrFNurbsMultiForm* KORCurveAdaptionMk2::GetAdaptedMultiForm() { return _result.release(); }

namespace
{
KORCurveAdaption* AdaptionCreate(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                 const double* iParameters, std::unique_ptr<KORFrFNurbsMultiForm> iWorkingForm,
                                 KORSkillValue iSkill)
{
  KORCurveAdaption* created = nullptr;
  try
  {
    created = new KORCurveAdaptionMk2(iFactory, iPoints, iParameters, std::move(iWorkingForm));
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCurveAdaption");
  }
  return KORFrFRunAtCreation(created, iPoints && iParameters ? iSkill : ADVANCED);
}
} // namespace

KORCurveAdaption* CreateCurveAdaption(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                      const double* iParameters, const KORNurbsCurve* iCurve, KORSkillValue iSkill)
{
  if (!iFactory || !iCurve)
    return nullptr;
  return AdaptionCreate(iFactory, iPoints, iParameters, std::make_unique<KORFrFNurbsMultiForm>(iCurve, nullptr),
                        iSkill);
}

KORCurveAdaption* CreateCurveAdaption(KORGeoFactory* iFactory, const KORMathSetOfPoints* iPoints,
                                      const double* iParameters, const KORFrFNurbsMultiForm* iCurve,
                                      KORSkillValue iSkill)
{
  if (!iFactory || !iCurve)
    return nullptr;
  return AdaptionCreate(iFactory, iPoints, iParameters, std::make_unique<KORFrFNurbsMultiForm>(*iCurve), iSkill);
}

void Remove(KORCurveAdaption*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

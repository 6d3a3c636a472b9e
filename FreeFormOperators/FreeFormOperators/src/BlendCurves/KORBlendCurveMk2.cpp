#include "KORBlendCurveMk2.h"

#include "KORBezierEndConditions.h"
#include "KORBlendCurveResult.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLocalAnalysis1D.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace
{
constexpr const char* kBlendName = "KORBlendCurve";

bool BlendFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}

bool BlendFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// The NURBS form of a curve as a multiform, with the curve parameter mapped onto it.
std::unique_ptr<KORFrFNurbsMultiForm> BlendNurbsForm(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                     const KORCrvParam& iParam, double& oParam, double& oStart,
                                                     double& oEnd)
{
  if (dynamic_cast<const KORNurbsCurve*>(iCurve))
  {
    oParam = iParam.GetParam();
    oStart = iCurve->GetStartLimit().GetParam();
    oEnd = iCurve->GetEndLimit().GetParam();
    return std::make_unique<KORFrFNurbsMultiForm>(iCurve, nullptr);
  }
  // A multiform only: nothing is left in the container.
  KORConvertCrvToNurbsCrv* conversion = CreateConvertCrvToNurbsCrv(iFactory, *iCurve, ADVANCED);
  struct Guard
  {
    KORConvertCrvToNurbsCrv*& op;
    ~Guard() { Remove(op); }
  } guard{conversion};
  conversion->SetOutputDimension(-3);
  conversion->Run();
  oParam = conversion->ComputeNewParameter(iParam).GetParam();
  oStart = conversion->ComputeNewParameter(iCurve->GetStartLimit()).GetParam();
  oEnd = conversion->ComputeNewParameter(iCurve->GetEndLimit()).GetParam();
  if (oStart > oEnd)
    std::swap(oStart, oEnd);
  return std::unique_ptr<KORFrFNurbsMultiForm>(conversion->GetNurbsMultiForm());
}
} // namespace

KORBlendCurveMk2::KORBlendCurveMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCrvParam& iParam1,
                                   const KORCurve* iCurve2, const KORCrvParam& iParam2)
  : _factory(iFactory), _curves{iCurve1, iCurve2}, _params{iParam1, iParam2}
{
}

KORBlendCurveMk2::~KORBlendCurveMk2()
{
  Destroy(_results);
}

void KORBlendCurveMk2::SetCurve(long iSide, const KORCurve* iCurve)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _curves[i] = iCurve;
}

void KORBlendCurveMk2::SetCurveParam(long iSide, KORCrvParam iParam)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _params[i] = iParam;
}

void KORBlendCurveMk2::SetTransitionContinuity(long iSide, long iContinuity)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _continuity[i] = iContinuity;
}

void KORBlendCurveMk2::SetTransitionOrientation(long iSide, long iOrientation)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _orientation[i] = iOrientation;
}

void KORBlendCurveMk2::SetTangencyParameter(long iSide, double iFactor)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _tangency[i] = iFactor;
}

void KORBlendCurveMk2::SetCurvatureParameter(long iSide, double iFactor)
{
  if (const long i = SideIndex(iSide); i >= 0)
    _curvatureParameter[i] = iFactor;
}

void KORBlendCurveMk2::SetSupportTrimmingMode(long iMode)
{
  if (iMode == 0 || iMode == 1)
    _trimmingMode = iMode;
}

void KORBlendCurveMk2::SetDefaultConfiguration(long& oOrientation1, long& oOrientation2)
{
  CheckInputs();
  for (long i = 0; i < 2; ++i)
  {
    KORMassProperties1D properties(_curves[i]);
    const double total = properties.GetLength();
    const double partial = properties.GetLengthFromParams(_curves[i]->GetStartLimit(), _params[i]);
    _orientation[i] = total > 0.0 && partial / total > 0.5 ? 1 : -1;
  }
  oOrientation1 = _orientation[0];
  oOrientation2 = _orientation[1];
}

unsigned char KORBlendCurveMk2::NextBlend()
{
  _current = _current ? static_cast<KORBlendCurveResult*>(_current->GetNext()) : _results;
  return _current != nullptr;
}

KORBlendCurveResult& KORBlendCurveMk2::Current(const char* iWhat) const
{
  if (!_current)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Curve", iWhat);
  return *_current;
}

KORNurbsCurve* KORBlendCurveMk2::GetCurve()
{
  return Current("GetCurve").GetCurve();
}

KORNurbsCurve* KORBlendCurveMk2::GetFirstTrimmedCurve()
{
  return Current("GetFirstTrimmedCurve").GetFirstTrimmedCurve();
}

KORNurbsCurve* KORBlendCurveMk2::GetSecondTrimmedCurve()
{
  return Current("GetSecondTrimmedCurve").GetSecondTrimmedCurve();
}

// Everything Run relies on, checked before anything is made or changed.
void KORBlendCurveMk2::CheckInputs() const
{
  if (!_curves[0] || !_curves[1])
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBlendName, "KORCurve");
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBlendName, "KORGeoFactory");
  for (long i = 0; i < 2; ++i)
  {
    if (_continuity[i] < 0 || _continuity[i] > 2)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
    if (_orientation[i] != 1 && _orientation[i] != -1)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Orientation");
    if (!std::isfinite(_tangency[i]) || !std::isfinite(_params[i].GetParam()))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameter");
    if (!std::isfinite(_curvatureParameter[i]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Curvature parameter");
    // The blend starts on the curve: a parameter beyond its limits would start it on the curve's
    // extension, away from anything the caller sees.
    KORCrvLimits limits;
    _curves[i]->GetLimits(limits);
    double low = 0.0, high = 0.0;
    limits.GetExtremities(low, high);
    const double slack = KORSqrtEpsg * std::max(1.0, std::fabs(high - low));
    const double param = _params[i].GetParam();
    if (param < std::min(low, high) - slack || param > std::max(low, high) + slack)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameter");
  }
}

KORBlendCurveMk2::SideData KORBlendCurveMk2::ReadSide(long iIndex) const
{
  const KORCurve* curve = _curves[iIndex];
  SideData side;
  KORMathVector derivative;
  curve->Eval(_params[iIndex], KORCrvEvalCommand::EvalUpToFirstDerivative, &side.point, &derivative, nullptr, nullptr);
  if (!BlendFinite(side.point) || !BlendFinite(derivative))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameter");
  // A side matched in tangent needs a tangent there.
  if (_continuity[iIndex] >= 1 && derivative.Norm() <= KOREpsg)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangent");
  if (derivative.Norm() > KOREpsg)
    derivative.Normalize();
  side.direction = static_cast<double>(_orientation[iIndex]) * derivative;
  side.normal = KORMathVector(0.0, 0.0, 1.0);
  if (_continuity[iIndex] == 2)
  {
    KORLocalAnalysis1D analysis(curve, _params[iIndex]);
    side.curvature = analysis.GetCurvature();
    if (!std::isfinite(side.curvature))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Curvature");
    if (std::fabs(side.curvature) > KOREpsg)
      side.normal = analysis.GetMainNormal();
    else
      side.curvature = 0.0;
  }
  return side;
}

std::unique_ptr<KORFrFNurbsMultiForm> KORBlendCurveMk2::TrimmedForm(long iIndex) const
{
  double param = 0.0, start = 0.0, end = 0.0;
  std::unique_ptr<KORFrFNurbsMultiForm> form =
    BlendNurbsForm(_factory, _curves[iIndex], _params[iIndex], param, start, end);
  if (!form)
    return nullptr;
  const double domain[2] = {_orientation[iIndex] == 1 ? start : param, _orientation[iIndex] == 1 ? param : end};
  if (!(domain[1] > domain[0]))
    return nullptr;
  KORMathPoint ends[2];
  for (long k = 0; k < 2; ++k)
  {
    long arc = 0;
    double local = 0.0;
    form->GetKnotVector()->ConvertGlobalToLocalParameter(domain[k], local, arc);
    form->Eval(local, arc, 1, KORCrvEvalCommand::EvalPoint, &ends[k], nullptr, nullptr);
  }
  if (ends[0].DistanceTo(ends[1]) < _factory->GetResolution())
    return nullptr;
  form->ActiveSplit(domain);
  return form;
}

void KORBlendCurveMk2::MakeOrRefillTrimmed(long iIndex)
{
  std::unique_ptr<KORFrFNurbsMultiForm> form = TrimmedForm(iIndex);
  if (!form)
    return;
  KORNurbsCurve* existing =
    iIndex == 0 ? _results->GetFirstTrimmedCurve() : _results->GetSecondTrimmedCurve();
  if (existing)
  {
    form->SetGlobalNurbsCurve(existing);
    return;
  }
  KORNurbsCurve* made = form->ConvertToNurbsCurve(_factory);
  if (iIndex == 0)
    _results->SetFirstTrimmedCurve(made);
  else
    _results->SetSecondTrimmedCurve(made);
}

void KORBlendCurveMk2::Run()
{
  CheckInputs();
  SideData sides[2] = {ReadSide(0), ReadSide(1)};
  KORMathVector chord = sides[1].point - sides[0].point;
  if (chord.Norm() < _factory->GetResolution())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Blend points");
  // A side matched in position only may have no tangent: the chord into the blend stands for it in
  // the tangent length.
  chord.Normalize();
  if (sides[0].direction.Norm() <= KOREpsg)
    sides[0].direction = chord;
  if (sides[1].direction.Norm() <= KOREpsg)
    sides[1].direction = -1.0 * chord;

  const long count = _continuity[0] + _continuity[1] + 2;
  const long degree = count - 1;
  const KORMathPoint ends1[2] = {sides[0].point, sides[0].point + sides[0].direction};
  const KORMathPoint ends2[2] = {sides[1].point, sides[1].point + sides[1].direction};
  const double length = CalculNormTg(ends1, ends2);

  std::vector<KORMathPoint> poles(static_cast<size_t>(count));
  poles.front() = sides[0].point;
  poles.back() = sides[1].point;
  KORMathPoint near[2][2];
  for (long i = 0; i < 2; ++i)
  {
    const double scales[3] = {length * _tangency[i], 0.0, 0.0};
    const KORMathDirection frame[2] = {KORMathDirection(sides[i].direction), KORMathDirection(sides[i].normal)};
    BezierExtremite(degree, _continuity[i], scales, sides[i].curvature, sides[i].point, frame, near[i]);
  }
  for (long k = 0; k < _continuity[0]; ++k)
    poles[static_cast<size_t>(1 + k)] = near[0][k];
  for (long k = 0; k < _continuity[1]; ++k)
    poles[static_cast<size_t>(count - 2 - k)] = near[1][k];
  for (const KORMathPoint& pole : poles)
  {
    if (!BlendFinite(pole))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangency parameter");
  }

  const KORKnotVector knots(degree, 0, 1, 0.0, 1.0);
  const KORMathSetOfPoints set(count, poles.data());
  _numberOfPoles = count;
  if (!_results)
  {
    KORNurbsCurve* blend = _factory->CreateNurbsCurve(knots, 0, set, nullptr, KORParameterizationPolygonLength);
    _results = new KORBlendCurveResult(blend);
    _numberOfBlends = 1;
  }
  else
  {
    _results->GetCurve()->Set(knots, 0, set, nullptr);
  }
  if (_trimmingMode == 1)
  {
    MakeOrRefillTrimmed(0);
    MakeOrRefillTrimmed(1);
  }
}

KORBlendCurve* CreateBlendCurve(KORGeoFactory* iFactory, const KORCurve* iCurve1, KORCrvParam iParam1,
                                const KORCurve* iCurve2, KORCrvParam iParam2, KORSkillValue iSkill)
{
  if (iSkill == BASIC)
  {
    if (!iCurve1 || !iCurve2)
      KORFrFRaise(0x20003, __FILE__, __LINE__, kBlendName, "KORCurve");
    if (!iFactory)
      KORFrFRaise(0x20003, __FILE__, __LINE__, kBlendName, "KORGeoFactory");
  }
  std::unique_ptr<KORBlendCurveMk2> blend(
    new (std::nothrow) KORBlendCurveMk2(iFactory, iCurve1, iParam1, iCurve2, iParam2));
  if (!blend)
    KORFrFRaise(0x20002, __FILE__, __LINE__, kBlendName);
  if (iSkill == BASIC)
    blend->Run();
  return blend.release();
}

void Remove(KORBlendCurve*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

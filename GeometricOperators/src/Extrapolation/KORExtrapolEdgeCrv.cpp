#include "KORExtrapolEdgeCrv.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KOROperatorMaker.h"
#include "Analysis/KOREquationUse.h"
#include "Frame/KORTemporaryObject.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "KORCreateInclusion.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORInclusionPtPCrv.h"
#include "KORIntCurve.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORKnotVector.h"
#include "KORMapX.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathCleverInterpol.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <cmath>
#include <memory>

namespace
{
// The degree of the p-splines that an intersection curve's extension marches.
constexpr short kMarchedSplineDegree = 5;
// Squared distance to the intersection allowed at the middle of the interpolated spans.
constexpr double kInterpolationTolerance = 1e-10;

bool IsCanonicSupport(const KORCurve* iCurve)
{
  return iCurve->IsATypeOf(KORCurveTypeCode::PLine) || iCurve->IsATypeOf(KORCurveTypeCode::PCircle);
}

void SayDeprecated() { KORTOVOutput::_std_out << "Ne plus appeler ce CreateExtrapolation" << KORTOVOutput::endl; }

// Whether iCurve's maximal limits end at iValue on the side, within what a p-spline's extension allows.
bool EndsAt(const KORPCurve* iCurve, short iSide, double iValue)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  const double end = iSide == 1 ? limits.GetHighParam() : limits.GetLowParam();
  return std::fabs(end - iValue) <= (std::fabs(end) + 1.) * KOREpsg;
}

// The construction reads the point, the run the factory, the edge curve and the p-curve.
void CheckInputs(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                 const KORPointOnEdgeCurve* iPoint)
{
  const char* name = "KORExtrapolEdgeCrv";
  KORCheckInput(iFactory, name, "KORGeoFactory");
  KORCheckInput(iEdgeCurve, name, "KOREdgeCurve");
  KORCheckInput(iPCurve, name, "KORPCurve");
  KORCheckInput(iPoint, name, "KORPointOnEdgeCurve");
}
} // namespace

KORExtrapolEdgeCrv::KORExtrapolEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                       const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                       KORSurface* iSurface2, const KORSurParam& iPoint1, const KORSurParam& iPoint2,
                                       const KORSurLimits& iBox)
  : KORExtrapolEdgeCrv(iFactory, iEdgeCurve, iPCurve, iPoint, iSide, iSurface1, iSurface2, iBox)
{
  _point1 = iPoint1;
  _point2 = iPoint2;
  _boxOnly = 0;
}

KORExtrapolEdgeCrv::KORExtrapolEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                       const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                       KORSurface* iSurface2, const KORSurLimits& iBox)
  // Without a first surface, P1's own stands for it.
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _pcurve(iPCurve),
    _surface1(iSurface1 ? iSurface1 : iPCurve->GetSurface()), _surface2(iSurface2),
    _side(iSide == 1 ? 1 : -1), _boxOnly(1)
{
  iPoint->GetParamOn(iPCurve, _start);
  iBox.GetExtremities(_box[0], _box[2], _box[1], _box[3]);
}

void KORExtrapolEdgeCrv::Run()
{
  _diagnostic = static_cast<KORCurve::KORSolutionDiagnostic>(2);
  bool canonic = true;
  for (const KORCurve* support = _edgeCurve->Next(nullptr); support && canonic; support = _edgeCurve->Next(support))
    canonic = IsCanonicSupport(support);
  const bool marchable = !canonic && _edgeCurve->IsATypeOf(KORCurveTypeCode::IntCurve);
  const int found = marchable ? RunOnIntCurve() : RunOnCanonic();
  _diagnostic = found ? KORCurve::KOROneSolution : KORCurve::KORNoSolution;
}

void KORExtrapolEdgeCrv::ComputeEndParam(KORCrvParam& oEnd) const
{
  KORCrvLimits limits;
  _edgeCurve->GetMaxLimits(limits);
  const KORCrvParam end = _side == 1 ? limits.GetEndParam() : limits.GetStartParam();
  _edgeCurve->GetEquivalentPoint(end, _edgeCurve, _pcurve, oEnd, 1);
}

int KORExtrapolEdgeCrv::RunOnCanonic()
{
  KORCrvParam end;
  ComputeEndParam(end);
  if (_boxOnly)
    return IsOverpassingBox(end) ? 1 : 0;
  return FindFirstPoint(end, KOREpsg) ? 1 : 0;
}

int KORExtrapolEdgeCrv::RunOnIntCurve()
{
  KORCrvParam end;
  ComputeEndParam(end);
  if (!_boxOnly && FindFirstPoint(end, _factory->GetResolution(KORResolutionC0)))
    return 1;
  if (_boxOnly && !_force && IsOverpassingBox(end))
    return 1;
  const KORKnotVector* knots = _pcurve->GetKnotVector();
  if (!_pcurve->IsATypeOf(KORCurveTypeCode::PSpline) || !knots || knots->GetDegree() != kMarchedSplineDegree)
    return 0;
  return MarchIntersection(end) ? 1 : 0;
}

bool KORExtrapolEdgeCrv::MarchIntersection(const KORCrvParam& iEnd)
{
  const auto* intCurve = dynamic_cast<const KORIntCurve*>(_edgeCurve);
  const KORPCurve* companion = intCurve ? intCurve->GetCoPCurve(_pcurve) : nullptr;
  auto* firstSpline = dynamic_cast<KORPSpline*>(_pcurve);
  auto* secondSpline = dynamic_cast<KORPSpline*>(const_cast<KORPCurve*>(companion));
  if (!firstSpline || !secondSpline)
    return false;
  // Both p-splines take the track from the end parameter on: one that ends elsewhere would refuse it,
  // perhaps after the other had taken it.
  if (!EndsAt(_pcurve, _side, iEnd.GetParam()) || !EndsAt(companion, _side, iEnd.GetParam()))
    return false;
  KORSurface* surface2 = companion->GetSurface();
  const KOREquationUse<KORSurface> firstUse(_surface1);
  const KOREquationUse<KORSurface> secondUse(surface2);
  const KORMathFunctionXY* first[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionXY* second[3] = {nullptr, nullptr, nullptr};
  _surface1->GetGlobalEquation(first[0], first[1], first[2]);
  surface2->GetGlobalEquation(second[0], second[1], second[2]);
  KORFunctionIntersectionSurSur system(first, second, _factory->GetResolution(KORResolutionC0), 0.);

  KORSurLimits domain2;
  surface2->GetMaxLimits(domain2);
  double mins[4] = {_box[0], _box[2], 0., 0.};
  double maxs[4] = {_box[1], _box[3], 0., 0.};
  domain2.GetExtremities(mins[2], mins[3], maxs[2], maxs[3]);
  const KORMathIntervalND box(4, mins, maxs);
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString notInverse(AttrNotInverse, 1);
  static constexpr long kSupports[2] = {2, 2};
  const KORMathAttrDecomposition decomposition(2, kSupports);
  KORMathAttrList options(singularity);
  options.AddAttribute(notInverse);
  options.AddAttribute(decomposition);
  if (!_boxOnly)
  {
    KORMathSetOfPointsND ends(4);
    const double end[4] = {_point1.GetParamU(), _point1.GetParamV(), _point2.GetParamU(), _point2.GetParamV()};
    ends.AddPoint(end);
    system.SetEndPoints(ends);
  }

  KORCrvParam onCompanion;
  _edgeCurve->GetEquivalentPoint(iEnd, _pcurve, companion, onCompanion, 1);
  KORSurParam uv1;
  KORSurParam uv2;
  KORMathVector2D d1;
  KORMathVector2D d2;
  _pcurve->EvalUV(iEnd, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv1, &d1, nullptr, nullptr);
  companion->EvalUV(onCompanion, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv2, &d2, nullptr, nullptr);
  const double sense = _side == 1 ? 1. : -1.;
  const double start[4] = {uv1.GetParamU(), uv1.GetParamV(), uv2.GetParamU(), uv2.GetParamV()};
  const double tangent[4] = {sense * d1.GetX(), sense * d1.GetY(), sense * d2.GetX(), sense * d2.GetY()};
  KORMathSetOfPointsNDWithVectors track(4);
  const KORMathDiagnostic reached = system.Solve(box, start, tangent, track, &options);
  if (reached != (_boxOnly ? 1 : 16) || track.GetNumberOfPoints() < 2)
    return false;
  if (_side != 1)
    track.AutoInvert();

  KORMathCleverInterpol interpolation(4, &system, &box, kInterpolationTolerance, 0.);
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(4);
  KORMathSetOfPointsND firstDerivatives(4);
  KORMathSetOfPointsND secondDerivatives(4);
  if (interpolation.Run(track, parameters, points, firstDerivatives, secondDerivatives) != 0)
    return false;
  const long count = parameters.GetNumberOfPoints();
  KORCrvLimits limits;
  _pcurve->GetMaxLimits(limits);
  // The track continues P1: from its end, or ending exactly on its start.
  const double shift = _side == 1 ? iEnd.GetParam() : limits.GetLowParam() - parameters.GetPoint(count - 1)[0];
  for (long i = 0; i < count; ++i)
  {
    const double value = _side != 1 && i == count - 1 ? limits.GetLowParam() : parameters.GetPoint(i)[0] + shift;
    parameters.SetPoint(i, &value);
  }
  firstSpline->Extrapol(&parameters, &points, &firstDerivatives, &secondDerivatives, 0, 1);
  secondSpline->Extrapol(&parameters, &points, &firstDerivatives, &secondDerivatives, 2, 3);
  _pcurve->GetMaxLimits(limits);
  _result = _side == 1 ? limits.GetEndParam() : limits.GetStartParam();
  WidenMappings();
  return true;
}

void KORExtrapolEdgeCrv::WidenMappings()
{
  const KORCurve* reference = _edgeCurve->GetRefCurve();
  KORCrvLimits referenceLimits;
  reference->GetMaxLimits(referenceLimits);
  for (const KORCurve* support = _edgeCurve->Next(nullptr); support; support = _edgeCurve->Next(support))
  {
    KORMapX* mapping = _edgeCurve->GetMapX(support);
    if (!mapping)
      continue;
    if (support != reference)
    {
      KORCrvLimits limits;
      support->GetMaxLimits(limits);
      mapping->SetLimits(support, limits);
    }
    mapping->SetLimits(reference, referenceLimits);
  }
}

bool KORExtrapolEdgeCrv::FindFirstPoint(const KORCrvParam& iEnd, double iTolerance)
{
  const KOROwnedOperator<KORInclusionPtPCrv> inclusion(
    CreateInclusion(_factory, _point1, _pcurve, iTolerance, ADVANCED));
  inclusion->SetLimits(KORCrvLimits(_start, iEnd, KORVerifyOrder));
  inclusion->Run();
  if (!inclusion->NextPoint())
    return false;
  inclusion->GetCrvParam(_result);
  return true;
}

bool KORExtrapolEdgeCrv::IsOverpassingBox(const KORCrvParam& iEnd)
{
  KORSurLimits reached;
  _pcurve->GetBoundingBoxUV(KORCrvLimits(_start, iEnd, KORVerifyOrder), reached);
  double lowU = 0.;
  double lowV = 0.;
  double highU = 0.;
  double highV = 0.;
  reached.GetExtremities(lowU, lowV, highU, highV);
  const double r = _factory->GetResolution(KORResolutionC0);
  const double boxLowU = _box[0];
  const double boxHighU = _box[1];
  const double boxLowV = _box[2];
  const double boxHighV = _box[3];
  if (lowU > boxLowU + r && highU < boxHighU - r && lowV > boxLowV + r && highV < boxHighV - r)
    return false;
  const double borders[4][4] = {{boxLowU, boxLowV, boxLowU, boxHighV},
                                {boxHighU, boxLowV, boxHighU, boxHighV},
                                {boxLowU, boxLowV, boxHighU, boxLowV},
                                {boxLowU, boxHighV, boxHighU, boxHighV}};
  for (const auto& border : borders)
  {
    KORSurParam from;
    KORSurParam to;
    _surface1->CreateParam(border[0], border[1], from);
    _surface1->CreateParam(border[2], border[3], to);
    if (CrossesBorder(iEnd, from, to))
      return true;
  }
  return false;
}

bool KORExtrapolEdgeCrv::CrossesBorder(const KORCrvParam& iEnd, const KORSurParam& iFrom, const KORSurParam& iTo)
{
  KORPLine* line = _factory->CreatePLine(iFrom, iTo, _surface1);
  const KORTemporaryObject removal{_factory, line};
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  const KOROwnedOperator<KORIntersectionPCrvPCrv> intersection(CreateIntersection(
    _factory, _pcurve, KORCrvLimits(_start, iEnd, KORVerifyOrder), line, lineLimits, BASIC));
  intersection->BeginningPoint();
  if (!intersection->NextPoint())
    return false;
  intersection->GetCurveParam(_pcurve, _result);
  return true;
}

KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                        KORSurface* iSurface2, const KORSurParam& iPoint1, const KORSurParam& iPoint2,
                                        const KORSurLimits& iBox)
{
  CheckInputs(iFactory, iEdgeCurve, iPCurve, iPoint);
  auto extrapolation = std::make_unique<KORExtrapolEdgeCrv>(iFactory, iEdgeCurve, iPCurve, iPoint, iSide, iSurface1,
                                                            iSurface2, iPoint1, iPoint2, iBox);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                        KORSurface* iSurface2, const KORSurLimits& iBox)
{
  CheckInputs(iFactory, iEdgeCurve, iPCurve, iPoint);
  auto extrapolation =
    std::make_unique<KORExtrapolEdgeCrv>(iFactory, iEdgeCurve, iPCurve, iPoint, iSide, iSurface1, iSurface2, iBox);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface,
                                        const KORSurParam& iPoint1, const KORSurParam& iPoint2,
                                        const KORSurLimits& iBox)
{
  SayDeprecated();
  return CreateExtrapolation(iFactory, iEdgeCurve, iPCurve, iPoint, iSide, iSurface, nullptr, iPoint1, iPoint2, iBox);
}

KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface,
                                        const KORSurLimits& iBox)
{
  SayDeprecated();
  return CreateExtrapolation(iFactory, iEdgeCurve, iPCurve, iPoint, iSide, iSurface, nullptr, iBox);
}

void Remove(KORExtrapolEdgeCrv* iExtrapolation) { delete iExtrapolation; }

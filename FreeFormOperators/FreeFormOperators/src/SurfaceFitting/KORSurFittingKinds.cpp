#include "KORSurFittingToNurbsSurMk2.h"

#include "KORChamferSurface.h"
#include "KORCone.h"
#include "KORConvertAndFitSurUtil.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORDirectionalSurface.h"
#include "KORDraftSurface.h"
#include "KORError.h"
#include "KORFilletSurface.h"
#include "KORFrFOpeInputError.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSmoothOffsetSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>

namespace
{
enum SurFittingRevolutionKind
{
  SurFittingSphere = 1,
  SurFittingTorus = 2,
  SurFittingRevolution = 3
};

struct SurFittingCrvFitRemover
{
  void operator()(KORCrvFittingToNurbsCrv* iFitting) const { Remove(iFitting); }
};

struct SurFittingSmoothRemover
{
  void operator()(KORSmoothOffsetSurface* iOperator) const { Remove(iOperator); }
};

// The reference of an offset or procedural offset surface and its offset; null for other kinds.
const KORSurface* SurFittingReferenceOf(const KORSurface* iSurface, double& oOffset)
{
  if (const auto* offset = dynamic_cast<const KOROffsetSurface*>(iSurface))
  {
    oOffset = offset->GetOffset();
    return offset->GetReference();
  }
  if (const auto* offset = dynamic_cast<const KORProcOffsetSurface*>(iSurface))
  {
    oOffset = offset->GetOffset();
    return offset->GetReference();
  }
  return nullptr;
}

void SurFittingLimits(const KORSurface& iSurface, double& oUL, double& oVL, double& oUH, double& oVH)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oUL, oVL, oUH, oVH);
}

KORMathPoint SurFittingAt(const KORSurface& iSurface, double iU, double iV)
{
  return iSurface.EvalPoint(iSurface.CreateParam(iU, iV));
}
} // namespace

void KORSurFittingToNurbsSurMk2::RunFit()
{
  _exact = 0;
  if (!(_tolerance > 0.0))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORSurFittingToNurbsSur", "Tolerance");
  try
  {
    double offset = 0.0;
    for (const KORSurface* reference = SurFittingReferenceOf(_support, offset); reference;
         reference = SurFittingReferenceOf(_support, offset))
      _support = reference;
    Dispatch();
  }
  catch (const KORError&)
  {
    SmoothOffsetFallback();
  }
}

void KORSurFittingToNurbsSurMk2::Dispatch()
{
  const KORSurface* support = _support;
  if (dynamic_cast<const KORSphere*>(support))
    return FitByRevolution(SurFittingSphere);
  if (dynamic_cast<const KORCylinder*>(support) || dynamic_cast<const KORCone*>(support))
    return FitConeOrCylinder();
  if (dynamic_cast<const KORTorus*>(support))
    return FitByRevolution(SurFittingTorus);
  if (dynamic_cast<const KORRevolutionSurface*>(support))
    return FitByRevolution(SurFittingRevolution);
  if (const auto* sweep = dynamic_cast<const KORSweepSurface*>(support); sweep && support == _input &&
                                                                          sweep->GetSweepSurface())
  {
    // The NURBS surface the sweep holds is fitted on its own knots.
    _input = sweep->GetSweepSurface();
    _support = _input;
  }
  if (const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(_support))
    return FitOnKnots(*nurbs->GetKnotVectorU(), *nurbs->GetKnotVectorV());
  if (const auto* tabulated = dynamic_cast<const KORTabulatedCylinder*>(_support))
    return FitTabulatedCylinder(*tabulated);
  if (dynamic_cast<const KORGenericFillet*>(_support))
    return FitSweptGrid(true);
  if (dynamic_cast<const KORGenericRuledSurface*>(_support) || dynamic_cast<const KORRuledSurface*>(_support))
    return FitSweptGrid(false);
  const bool represented = dynamic_cast<const KORChamferSurface*>(_support) ||
                             dynamic_cast<const KORDraftSurface*>(_support) ||
                             dynamic_cast<const KORDirectionalSurface*>(_support) ||
                             dynamic_cast<const KORFilletSurface*>(_support);
  if (represented && _support == _input && _input->GetGeometricRep() && _input->GetGeometricRep() != _input)
    _input = _input->GetGeometricRep();  // points come from the representation, sampling from the support
  if (_support->GetKnotVectorU() && _support->GetKnotVectorV())
    return FitOnKnots(*_support->GetKnotVectorU(), *_support->GetKnotVectorV());
  FitAnonymous();
}

void KORSurFittingToNurbsSurMk2::SmoothOffsetFallback()
{
  // The input itself, or its support at the offsets met on the way down to it.
  double total = 0.0, offset = 0.0;
  const KORSurface* base = _initialInput;
  if (SurFittingReferenceOf(_initialInput, offset))
  {
    for (const KORSurface* at = _initialInput; at != _support;)
    {
      const KORSurface* reference = SurFittingReferenceOf(at, offset);
      if (!reference)
        break;
      total += offset;
      at = reference;
    }
    base = _support;
  }
  KORSurLimits limits;
  _initialInput->GetLimits(limits);
  std::unique_ptr<KORSmoothOffsetSurface, SurFittingSmoothRemover> smooth(
    CreateSmoothOffsetSurface(_factory, base, total, _tolerance, limits, BASIC));
  _deviation = smooth->GetMaxDeviation();
  const long count = smooth->GetNumberOfOffsetSurfaces();
  KORNurbsSurface* kept = _deviation <= _tolerance ? smooth->GetOffsetSurface(0) : nullptr;
  for (long k = 0; k < count; ++k)
    if (KORNurbsSurface* piece = smooth->GetOffsetSurface(k); piece && piece != kept)
      _factory->Remove(piece, KORITOVContainer::KORRemoveObjectOnly);
  if (!kept)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  SetResult(kept);
  _resultMine = true;
}

void KORSurFittingToNurbsSurMk2::FitByRevolution(int iKind)
{
  KORNurbsSurface* revolved = nullptr;
  double deviation = 0.0;
  try
  {
    KORConvertAndFitSurUtil util(_factory, _input);
    // Profile and circle each add their deviation: half the tolerance each keeps the sum within it.
    util.SetFitting(0.5 * _tolerance);
    util.ImposeSameParametrization();
    // One cap for the profile and the circle: the stricter of the two directions.
    long degreeCap = 0, arcCap = 0;
    for (int d = 0; d < 2; ++d)
    {
      if (_maxDegree[d] > 0)
        degreeCap = degreeCap > 0 ? std::min(degreeCap, _maxDegree[d]) : _maxDegree[d];
      if (_maxSegments[d] > 0)
        arcCap = arcCap > 0 ? std::min(arcCap, _maxSegments[d]) : _maxSegments[d];
    }
    util.SetMaxOrder(static_cast<double>(degreeCap));
    util.SetMaxArcs(static_cast<double>(arcCap));
    if (iKind == SurFittingSphere)
      util.ConvertSphere();
    else if (iKind == SurFittingTorus)
      util.ConvertTorus();
    else
      util.ConvertRevolutionSurface();
    deviation = util.GetMaxDeviation();
    revolved = util.GetNurbsSurface();
  }
  catch (const KORError&)
  {
    revolved = nullptr;
  }
  if (revolved && (deviation > _tolerance || !WithinCaps(*revolved)))
  {
    _factory->Remove(revolved, KORITOVContainer::KORRemoveObjectOnly);
    revolved = nullptr;
  }
  if (!revolved)
    return FitGridOfSupport();  // the revolution cannot meet the tolerance or the caps: the grid fit can
  _deviation = deviation;
  SetResult(revolved);
  _resultMine = true;
}

bool KORSurFittingToNurbsSurMk2::WithinCaps(const KORNurbsSurface& iSurface) const
{
  for (int d = 0; d < 2; ++d)
  {
    const KORKnotVector* knots = d == 0 ? iSurface.GetKnotVectorU() : iSurface.GetKnotVectorV();
    if (_maxDegree[d] > 0 && knots->GetDegree() > _maxDegree[d])
      return false;
    if (_maxSegments[d] > 0 && knots->GetNumberOfArcs() > _maxSegments[d])
      return false;
  }
  return true;
}

KORNurbsCurve* KORSurFittingToNurbsSurMk2::FittedCurve(const KORCurve& iCurve, int iCapDirection, bool i3D,
                                                       double& ioDeviation)
{
  std::unique_ptr<KORCrvFittingToNurbsCrv, SurFittingCrvFitRemover> fitting(
    CreateCrvFittingToNurbsCrv(_factory, iCurve, _tolerance, 0, ADVANCED));
  if (i3D)
    fitting->Set3DCurveCreation();
  fitting->SetInternalMinLength(_minLength);
  if (_forceFitting)
    fitting->ForceFitting();
  if (_forbidPeriodicity)
    fitting->ForbidPeriodicity();
  fitting->ImposeSameParametrization(nullptr);
  if (_maxDegree[iCapDirection] > 0)
    fitting->SetMaxDegree(_maxDegree[iCapDirection]);
  if (_maxSegments[iCapDirection] > 0)
    fitting->SetMaxArcs(_maxSegments[iCapDirection]);
  fitting->Run();
  ioDeviation = std::max(ioDeviation, fitting->GetMaxDeviation());
  KORNurbsCurve* curve = fitting->GetNurbsCurve();
  if (!curve)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  return curve;
}

namespace
{
// The straight direction of a ruled-like surface: 0 when its rules run along U, 1 along V; the
// midpoint test settles what the surface's own flag claims.
int SurFittingStraightDirection(const KORSurface& iSurface, int iClaimed, double iTolerance)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurFittingLimits(iSurface, uL, vL, uH, vH);
  const auto straight = [&](int iDirection)
  {
    double worst = 0.0;
    for (int k = 0; k <= 4; ++k)
    {
      const double across = iDirection == 0 ? vL + (vH - vL) * k / 4.0 : uL + (uH - uL) * k / 4.0;
      const KORMathPoint a = iDirection == 0 ? SurFittingAt(iSurface, uL, across) : SurFittingAt(iSurface, across, vL);
      const KORMathPoint b = iDirection == 0 ? SurFittingAt(iSurface, uH, across) : SurFittingAt(iSurface, across, vH);
      const KORMathPoint m = iDirection == 0 ? SurFittingAt(iSurface, 0.5 * (uL + uH), across)
                                             : SurFittingAt(iSurface, across, 0.5 * (vL + vH));
      worst = std::max(worst, m.DistanceTo(KORMathPoint(0.5 * (a.GetX() + b.GetX()), 0.5 * (a.GetY() + b.GetY()),
                                                        0.5 * (a.GetZ() + b.GetZ()))));
    }
    return worst;
  };
  if (straight(iClaimed) <= iTolerance)
    return iClaimed;
  if (straight(1 - iClaimed) <= iTolerance)
    return 1 - iClaimed;
  KORFrFRaise(0x20016, __FILE__, __LINE__);
}
} // namespace

void KORSurFittingToNurbsSurMk2::FitConeOrCylinder()
{
  const auto* cone = dynamic_cast<const KORCone*>(_support);
  if (cone && _input != _support)
    return FitGridOfSupport();  // the offset of a cone has its apex elsewhere
  // Circles run along the direction the circular flag leaves free; rules along the other.
  const int claimed = _support->IsCircular() == KORIsoParameterU ? 0 : 1;
  const int rule = SurFittingStraightDirection(*_input, claimed, 1e-3 * _tolerance);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurFittingLimits(*_input, uL, vL, uH, vH);
  const double ruleLow = rule == 0 ? uL : vL, ruleHigh = rule == 0 ? uH : vH;
  const double t0 = rule == 0 ? vL : uL;
  const KORMathPoint startPoint = rule == 0 ? SurFittingAt(*_input, ruleLow, t0) : SurFittingAt(*_input, t0, ruleLow);
  const KORMathPoint endPoint = rule == 0 ? SurFittingAt(*_input, ruleHigh, t0) : SurFittingAt(*_input, t0, ruleHigh);
  if (!cone)
  {
    const KORMathVector shift = endPoint - startPoint;
    return FitRuledRowsOrGrid(rule, false, [shift](const KORMathPoint& iPole) { return iPole + shift; });
  }
  // The circles at the two ends are alike about the apex: fitted at the larger one, errors shrink.
  KORMathPoint apex;
  cone->GetApex(apex);
  const double startDistance = startPoint.DistanceTo(apex), endDistance = endPoint.DistanceTo(apex);
  const bool fromEnd = endDistance > startDistance;
  const double ratio = fromEnd ? startDistance / endDistance : endDistance / startDistance;
  FitRuledRowsOrGrid(rule, fromEnd,
                     [apex, ratio](const KORMathPoint& iPole) { return apex + ratio * (iPole - apex); });
}

void KORSurFittingToNurbsSurMk2::FitTabulatedCylinder(const KORTabulatedCylinder& iSupport)
{
  // The profile at the start of the rules carried along them: the offset of a tabulated cylinder is
  // one too, so the same holds for it.
  const int claimed = iSupport.IsLinear() == KORIsoParameterU ? 1 : 0;
  const int rule = SurFittingStraightDirection(*_input, claimed, 1e-3 * _tolerance);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurFittingLimits(*_input, uL, vL, uH, vH);
  const KORMathVector shift =
    rule == 0 ? SurFittingAt(*_input, uH, vL) - SurFittingAt(*_input, uL, vL)
              : SurFittingAt(*_input, uL, vH) - SurFittingAt(*_input, uL, vL);
  FitRuledRowsOrGrid(rule, false, [shift](const KORMathPoint& iPole) { return iPole + shift; });
}

void KORSurFittingToNurbsSurMk2::FitRuledRowsOrGrid(int iRule, bool iFromEnd,
                                                    const std::function<KORMathPoint(const KORMathPoint&)>& iOtherEnd)
{
  try
  {
    FitRuledRows(iRule, iFromEnd, iOtherEnd);
  }
  catch (const KORError&)
  {
    // The section's fit refused the caps: the grid fit keeps them.
    FitGridOfSupport();
  }
}

void KORSurFittingToNurbsSurMk2::FitGridOfSupport()
{
  if (_support->GetKnotVectorU() && _support->GetKnotVectorV())
    return FitOnKnots(*_support->GetKnotVectorU(), *_support->GetKnotVectorV());
  FitAnonymous();
}

void KORSurFittingToNurbsSurMk2::FitRuledRows(int iRule, bool iFromEnd,
                                              const std::function<KORMathPoint(const KORMathPoint&)>& iOtherEnd)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurFittingLimits(*_input, uL, vL, uH, vH);
  const double ruleLow = iRule == 0 ? uL : vL, ruleHigh = iRule == 0 ? uH : vH;
  const double curveLow = iRule == 0 ? vL : uL, curveHigh = iRule == 0 ? vH : uH;
  const double at = iFromEnd ? ruleHigh : ruleLow;
  KORCurve* section = _input->ExtractIsoParametricCurve(
    iRule == 0 ? KORIsoParameterU : KORIsoParameterV,
    iRule == 0 ? _input->CreateParam(at, vL) : _input->CreateParam(uL, at), _factory);
  if (!section)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  double deviation = 0.0;
  KORNurbsCurve* fitted = nullptr;
  try
  {
    fitted = FittedCurve(*section, 1 - iRule, true, deviation);
  }
  catch (...)
  {
    _factory->Remove(section, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  // An exact fit may hand back the section itself: removed once, with the fitted curve.
  if (static_cast<KORCurve*>(fitted) != section)
    _factory->Remove(section, KORITOVContainer::KORRemoveObjectOnly);

  const KORKnotVector& knots = *fitted->GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  const double first = values[0], last = values[knots.GetNumberOfKnots() - 1];
  const double scale = last > first ? (curveHigh - curveLow) / (last - first) : 1.0;
  const KORKnotVector curveKnots(knots, scale, curveLow - scale * first);
  const long poles = knots.GetNumberOfControlPoints();
  KORMathGridOfPoints net(iRule == 0 ? 2 : poles, iRule == 0 ? poles : 2);
  for (long i = 0; i < poles; ++i)
  {
    KORMathPoint pole;
    fitted->GetOneControlPoint(i + 1, pole);
    const KORMathPoint other = iOtherEnd(pole);
    net.SetPoint(iFromEnd ? other : pole, iRule == 0 ? 0 : i, iRule == 0 ? i : 0);
    net.SetPoint(iFromEnd ? pole : other, iRule == 0 ? 1 : i, iRule == 0 ? i : 1);
  }
  _factory->Remove(fitted, KORITOVContainer::KORRemoveObjectOnly);
  const KORKnotVector ruleKnots(1L, 0L, 1L, ruleLow, ruleHigh - ruleLow);
  KORNurbsSurface* surface =
    _factory->CreateNurbsSurface(iRule == 0 ? ruleKnots : curveKnots, iRule == 0 ? curveKnots : ruleKnots, 0, net,
                                 nullptr, KORParameterizationAsGiven);
  _deviation = deviation;
  SetResult(surface);
  _resultMine = true;
  RestoreInputLimits();
}

void KORSurFittingToNurbsSurMk2::RestoreInputLimits()
{
  if (!_result)
    return;
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurFittingLimits(*_initialInput, uL, vL, uH, vH);
  const KORSurLimits same(_result->CreateParam(uL, vL), _result->CreateParam(uH, vH), KORVerificationMode(1));
  _result->SetLimits(same);
}

#include "KORAnalyticBlendSurfaceMk2.h"

#include "KORBlendSurfaceResult.h"
#include "KORFrFCombBuilders.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCheckGeometricContinuity.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMFQuality.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kAnaBlendName = "KORAnalyticBlendSurface";

[[noreturn]] void AnaBlendRefuseSupport(const char* iFile, int iLine)
{
  KORFrFRaise(0x20004, iFile, iLine, "KORCurve", "KORNurbsSurface", kAnaBlendName);
}

// A curve on a surface can be blended when its surface is a NURBS surface, or a plane under a line of
// its parameter plane; anything else is refused before the operator changes.
void AnaBlendCheckKind(const KORCurve* iCurve)
{
  const auto* onSurface = dynamic_cast<const KORPCurve*>(iCurve);
  if (!onSurface)
    return;
  const KORSurface* surface = onSurface->GetSurface();
  if (dynamic_cast<const KORNurbsSurface*>(surface))
    return;
  if (dynamic_cast<const KORPlane*>(surface) && dynamic_cast<const KORPLine*>(iCurve))
    return;
  AnaBlendRefuseSupport(__FILE__, __LINE__);
}

// One side's value of a per-side setting; a side other than 1 or 2 leaves the setting as it is.
template <class Value> void AnaBlendSetSide(Value (&ioValues)[2], long iSide, Value iValue)
{
  if (iSide == 1 || iSide == 2)
    ioValues[iSide - 1] = iValue;
}

KORMathVector AnaBlendUnitOf(const KORMathVector& iVector)
{
  KORMathVector unit = iVector;
  if (unit.Norm() > 0.0)
    unit.Normalize();
  return unit;
}
} // namespace

KORAnalyticBlendSurfaceMk2::KORAnalyticBlendSurfaceMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                                       KORCrvLimits iLimits1, const KORCurve* iCurve2,
                                                       KORCrvLimits iLimits2)
  : _factory(iFactory), _curve{iCurve1, iCurve2}, _limits{iLimits1, iLimits2}
{
  AnaBlendCheckKind(iCurve1);
  AnaBlendCheckKind(iCurve2);
  ConversionDesEntrees();
}

KORAnalyticBlendSurfaceMk2::~KORAnalyticBlendSurfaceMk2()
{
  DropResults();
  ReleaseConverted(0);
  ReleaseConverted(1);
}

void KORAnalyticBlendSurfaceMk2::DropResults()
{
  Destroy(_result);
  _result = nullptr;
  _current = nullptr;
}

void KORAnalyticBlendSurfaceMk2::ReleaseConverted(long iIndex)
{
  if (_owned[iIndex] && _factory)
  {
    // The line first: it lies on the patch.
    if (_workCurve[iIndex])
      _factory->Remove(const_cast<KORCurve*>(_workCurve[iIndex]), KORITOVContainer::KORRemoveObjectOnly);
    if (_support[iIndex])
      _factory->Remove(_support[iIndex], KORITOVContainer::KORRemoveObjectOnly);
  }
  _owned[iIndex] = false;
  _workCurve[iIndex] = nullptr;
  _support[iIndex] = nullptr;
}

void KORAnalyticBlendSurfaceMk2::ConversionDesEntrees()
{
  for (long k = 0; k < 2; ++k)
  {
    ReleaseConverted(k);
    if (!_curve[k])
      continue;
    _workCurve[k] = _curve[k];
    _workLimits[k] = _limits[k];
    const auto* onSurface = dynamic_cast<const KORPCurve*>(_curve[k]);
    if (!onSurface)
      continue;
    KORSurface* surface = onSurface->GetSurface();
    if (auto* nurbs = dynamic_cast<KORNurbsSurface*>(surface))
    {
      _support[k] = nurbs;
      continue;
    }
    const auto* line = dynamic_cast<const KORPLine*>(_curve[k]);
    if (!dynamic_cast<KORPlane*>(surface) || !line)
      AnaBlendRefuseSupport(__FILE__, __LINE__);
    KORPLine* onPatch = ExtraireIsoPeigne(_factory, line, _limits[k], 1, 1, 2);
    _workCurve[k] = onPatch;
    onPatch->GetLimits(_workLimits[k]);
    _support[k] = dynamic_cast<KORNurbsSurface*>(onPatch->GetSurface());
    _owned[k] = true;
  }
}

void KORAnalyticBlendSurfaceMk2::SetCurve(long iSide, const KORCurve* iCurve)
{
  if (!IsSide(iSide))
    return;
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kAnaBlendName, "KORCurve");
  AnaBlendCheckKind(iCurve);
  _curve[iSide - 1] = iCurve;
  ConversionDesEntrees();
}

void KORAnalyticBlendSurfaceMk2::SetCurveLimits(long iSide, KORCrvLimits iLimits)
{
  if (!IsSide(iSide))
    return;
  _limits[iSide - 1] = iLimits;
  ConversionDesEntrees();
}

void KORAnalyticBlendSurfaceMk2::SetDefaultConfiguration(long& oOrientation1, long& oOrientation2,
                                                         long& oTransition1, long& oTransition2)
{
  _curveOrientation[0] = 1;
  if (_workCurve[1])
  {
    _curveOrientation[1] = RelativeCurveOrientation(_workCurve[0], _workLimits[0], _workCurve[1], _workLimits[1]);
    KORMathPoint points[2];
    KORMathVector tangents[2];
    for (long k = 0; k < 2; ++k)
    {
      const KORCrvParam middle(0.5, _workLimits[k]);
      points[k] = _workCurve[k]->EvalPoint(middle);
      tangents[k] = AnaBlendUnitOf(_workCurve[k]->EvalFirstDeriv(middle));
    }
    const KORMathVector chord = AnaBlendUnitOf(points[1] - points[0]);
    KORMathVector leaving[2] = {chord, -1.0 * chord};
    for (long k = 0; k < 2; ++k)
    {
      const auto* onSurface = dynamic_cast<const KORPCurve*>(_workCurve[k]);
      if (!onSurface)
        continue;
      const KORSurParam uv = onSurface->EvalPointUV(KORCrvParam(0.5, _workLimits[k]));
      KORMathDirection normal;
      onSurface->GetSurface()->EvalNormal(uv, normal);
      leaving[k] = AnaBlendUnitOf(normal ^ (double(_curveOrientation[k]) * tangents[k]));
    }
    _transitionOrientation[0] = leaving[0] * chord >= 0.0 ? 1 : -1;
    _transitionOrientation[1] = leaving[1] * chord >= 0.0 ? -1 : 1;
  }
  else
    _transitionOrientation[0] = 1;
  oOrientation1 = _curveOrientation[0];
  oOrientation2 = _curveOrientation[1];
  oTransition1 = _transitionOrientation[0];
  oTransition2 = _transitionOrientation[1];
}

void KORAnalyticBlendSurfaceMk2::ReverseCurveOrientation(long iSide)
{
  if (IsSide(iSide))
    _curveOrientation[iSide - 1] = -_curveOrientation[iSide - 1];
}

void KORAnalyticBlendSurfaceMk2::SetCurveOrientation(long iSide, long iOrientation)
{
  AnaBlendSetSide(_curveOrientation, iSide, iOrientation);
}

void KORAnalyticBlendSurfaceMk2::SetTransitionContinuity(long iSide, long iContinuity)
{
  AnaBlendSetSide(_transitionContinuity, iSide, iContinuity);
}

void KORAnalyticBlendSurfaceMk2::SetTransitionOrientation(long iSide, long iOrientation)
{
  AnaBlendSetSide(_transitionOrientation, iSide, iOrientation);
}

void KORAnalyticBlendSurfaceMk2::SetTangencyParameter(long iSide, double iValue)
{
  if (!std::isfinite(iValue))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "TangencyParameter");
  AnaBlendSetSide(_tangencyParameter, iSide, iValue);
}

void KORAnalyticBlendSurfaceMk2::SetCurvatureParameter(long iSide, double iValue)
{
  if (!std::isfinite(iValue))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "CurvatureParameter");
  AnaBlendSetSide(_curvatureParameter, iSide, iValue);
}

void KORAnalyticBlendSurfaceMk2::SetSupportTrimmingMode(long iMode)
{
  if (iMode == 0 || iMode == 1)
    _supportTrimmingMode = iMode;
}

unsigned char KORAnalyticBlendSurfaceMk2::NextBlend()
{
  _current = _current ? _current->Next() : _result;
  return _current ? 1 : 0;
}

KORSurface* KORAnalyticBlendSurfaceMk2::GetSurface() const
{
  if (!_current)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSurface");
  return _current->GetSurface();
}

KORNurbsSurface* KORAnalyticBlendSurfaceMk2::GetFirstTrimmedSurface() const
{
  if (!_current)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetFirstTrimmedSurface");
  return _current->GetFirstTrimmedSurface();
}

KORNurbsSurface* KORAnalyticBlendSurfaceMk2::GetSecondTrimmedSurface() const
{
  if (!_current)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSecondTrimmedSurface");
  return _current->GetSecondTrimmedSurface();
}

long KORAnalyticBlendSurfaceMk2::GetValidity()
{
  _validity = 1;
  if ((_twistTreatment == 1 || _twistTreatment == 2) && _result && _result->GetSurface())
  {
    const KORFrFNurbsBipar form(_result->GetSurface(), nullptr);
    // The rows along the curves, one form per row across.
    KORFrFNurbsMultiForm rows(&form, 2);
    _validity = FrFNurbsMFQuality(_factory, &rows);
  }
  return _validity;
}

void KORAnalyticBlendSurfaceMk2::RequireDistinctCurves() const
{
  if (!_workCurve[0] || !_workCurve[1])
    return;
  // Five points of each, compared in both directions of the second.
  constexpr int kSamples = 5;
  const double resolution = _factory->GetResolution();
  bool same = true, reversed = true;
  for (int k = 0; k < kSamples && (same || reversed); ++k)
  {
    const double ratio = static_cast<double>(k) / (kSamples - 1);
    const KORMathPoint first = _workCurve[0]->EvalPoint(KORCrvParam(ratio, _workLimits[0]));
    same = same && first.DistanceTo(_workCurve[1]->EvalPoint(KORCrvParam(ratio, _workLimits[1]))) <= resolution;
    reversed =
      reversed && first.DistanceTo(_workCurve[1]->EvalPoint(KORCrvParam(1.0 - ratio, _workLimits[1]))) <= resolution;
  }
  if (same || reversed)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCurve");
}

void KORAnalyticBlendSurfaceMk2::CalculTransition()
{
  for (long k = 0; k < 2; ++k)
  {
    const auto* onSurface = dynamic_cast<const KORPCurve*>(_workCurve[k]);
    if (!onSurface || _transitionContinuity[k] <= 0)
      continue;
    const KORCrvParam middle(0.5, _workLimits[k]);
    const KORSurParam uv = onSurface->EvalPointUV(middle);
    const KORMathVector2D uvDerivative = onSurface->EvalFirstDerivUV(middle);
    const KORSurface* surface = onSurface->GetSurface();
    KORMathVector du, dv;
    surface->EvalFirstDeriv(uv, du, dv);
    KORMathDirection normal;
    surface->EvalNormal(uv, normal);
    const KORMathVector tangent = double(_curveOrientation[k]) * (uvDerivative.GetX() * du + uvDerivative.GetY() * dv);
    const KORMathVector leaving = double(_transitionOrientation[k]) * (normal ^ tangent);
    const KORMathVector& cross = std::fabs(uvDerivative.GetY()) >= std::fabs(uvDerivative.GetX()) ? du : dv;
    _transitionSign[k] = leaving * cross >= 0.0 ? 1 : -1;
    _poleSign[k] = _transitionSign[k];
  }
}

void KORAnalyticBlendSurfaceMk2::RecaleKnotVector(KORKnotVector& ioKnots) const
{
  const double* knots = nullptr;
  ioKnots.GetKnots(knots);
  const long count = ioKnots.GetNumberOfKnots();
  const double k0 = knots[0], kLast = knots[count - 1];
  if (!(kLast - k0 > 0.0))
    return;
  const double scale = (_lastKnot - _firstKnot) / (kLast - k0);
  ioKnots.Set(KORKnotVector(ioKnots), scale, _firstKnot - k0 * scale);
  ioKnots.SetKnotValue(1, _firstKnot);
  ioKnots.SetKnotValue(count, _lastKnot);
}

void KORAnalyticBlendSurfaceMk2::StoreTrimmed(const KORFrFNurbsBipar* iTrimmed, long iSide)
{
  if (!iTrimmed)
    return;
  KORNurbsSurface* held = iSide == 1 ? _result->GetFirstTrimmedSurface() : _result->GetSecondTrimmedSurface();
  if (held)
  {
    iTrimmed->SetGlobalNurbsSurface(held);
    return;
  }
  KORNurbsSurface* made = iTrimmed->ConvertToNurbsSurface(_factory);
  if (iSide == 1)
    _result->SetFirstTrimmedSurface(made);
  else
    _result->SetSecondTrimmedSurface(made);
}

void KORAnalyticBlendSurfaceMk2::StoreBlend(const KORKnotVector& iAcross, const KORKnotVector& iAlong,
                                            const std::vector<KORMathPoint>& iGrid, const double* iWeights,
                                            const KORFrFNurbsBipar* iTrimmed1, const KORFrFNurbsBipar* iTrimmed2)
{
  KORMathGridOfPoints grid(_rows, _columns);
  for (long r = 0; r < _rows; ++r)
    for (long i = 0; i < _columns; ++i)
      grid.SetPoint(iGrid[static_cast<size_t>(r * _columns + i)], r, i);
  const long rational = iWeights ? 1 : 0;
  if (!_result)
  {
    const double* knots = nullptr;
    iAlong.GetKnots(knots);
    _firstKnot = knots[0];
    _lastKnot = knots[iAlong.GetNumberOfKnots() - 1];
    KORNurbsSurface* surface =
      _factory->CreateNurbsSurface(iAcross, iAlong, rational, grid, iWeights, KORParameterizationPolygonLength);
    _result = new KORBlendSurfaceResult(surface);
    _numberOfBlends = 1;
  }
  else
  {
    KORKnotVector along(iAlong);
    RecaleKnotVector(along);
    _result->GetSurface()->Set(iAcross, along, rational, grid, iWeights);
  }
  if (_supportTrimmingMode == 1)
  {
    StoreTrimmed(iTrimmed1, 1);
    StoreTrimmed(iTrimmed2, 2);
  }
}

bool KORAnalyticBlendSurfaceMk2::ValidTrimmedSurface(long iSide, const double* iU, const double* iV) const
{
  if (!IsSide(iSide) || !_support[iSide - 1] || !iU || !iV)
    return false;
  const KORSurface* support = _support[iSide - 1];
  auto at = [support](double iUValue, double iVValue) {
    KORMathPoint point;
    support->EvalPoint(support->CreateParam(iUValue, iVValue), point);
    return point;
  };
  const KORMathPoint a = at(iU[0], iV[0]), b = at(iU[1], iV[0]), c = at(iU[0], iV[1]), d = at(iU[1], iV[1]);
  const bool alongU = _alongDirection[iSide - 1] == 1;
  const double width1 = alongU ? a.DistanceTo(c) : a.DistanceTo(b);
  const double width2 = alongU ? b.DistanceTo(d) : d.DistanceTo(c);
  return std::min(width1, width2) >= _factory->GetIdenticalPointTolerance();
}

void KORAnalyticBlendSurfaceMk2::ValidBlendConnection()
{
  if (!_result || !_result->GetSurface())
    return;
  KORNurbsSurface* blend = _result->GetSurface();
  KORSurLimits limits;
  blend->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORPLine* borders[2] = {_factory->CreatePLine(blend->CreateParam(u0, v0), blend->CreateParam(u0, v1), blend),
                          _factory->CreatePLine(blend->CreateParam(u1, v0), blend->CreateParam(u1, v1), blend)};
  struct Lines
  {
    KORGeoFactory* factory;
    KORPLine** lines;
    ~Lines()
    {
      for (long k = 0; k < 2; ++k)
        factory->Remove(lines[k], KORITOVContainer::KORRemoveObjectOnly);
    }
  } removal{_factory, borders};
  for (long k = 0; k < 2; ++k)
  {
    if (!_curve[k])
      continue;
    KORCrvLimits borderLimits;
    borders[k]->GetLimits(borderLimits);
    KORFrFCheckGeometricContinuity check(_factory, _curve[k], borders[k], _limits[k], borderLimits);
    check.SetCouplingType(1);
    check.SetContinuityMode(_transitionContinuity[k] == 2 ? 4 : static_cast<int>(_transitionContinuity[k]));
    check.Run();
  }
}

#include "KOREdgeCurveRefTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMapX.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPlaneTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "Curves/KORCurveServices.h"

#include <atomic>
#include <cmath>

// What an edge curve answers as a curve: limits, parameters, evaluation, equations and boxes through
// its reference curve; the projection of a point, invariance, the geometric representation and the
// projection onto a plane with the help of its other curves.

namespace
{
KORCurve* Writable(const KORCurve* iCurve) { return const_cast<KORCurve*>(iCurve); }
} // namespace

// --- Limits ----------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::WarnValueForm(KORValueForm iForm) const
{
  static std::atomic<bool> warned[kValueForms];
  static const char* const texts[kValueForms] = {
    "Warning. Ne plus utiliser KORCrvParam KOREdgeCurveRefTOV::GetStartLimit(...). Remplacer par void "
    "KOREdgeCurveRefTOV::GetStartLimit(...).",
    "Warning. Ne plus utiliser KORCrvParam KOREdgeCurveRefTOV::GetEndLimit(...). Remplacer par void "
    "KOREdgeCurveRefTOV::GetEndLimit(...).",
    "Warning. Ne plus utiliser KORCrvLimits KOREdgeCurveRefTOV::GetLimits(...). Remplacer par void "
    "KOREdgeCurveRefTOV::GetLimits(...).",
    "Warning. Ne plus utiliser KORCrvLimits KOREdgeCurveRefTOV::GetMaxLimits(...). Remplacer par void "
    "KOREdgeCurveRefTOV::GetMaxLimits(...).",
    nullptr,
    nullptr};
  WarnValueFormOnce(iForm, warned, texts);
}

void KOREdgeCurveRefTOV::GetLimits(KORCrvLimits& oLimits) const
{
  oLimits = KORCrvLimits(_low, _high, Reference()->GetParamReference());
}

void KOREdgeCurveRefTOV::GetStartLimit(KORCrvParam& oParam) const
{
  oParam = KORCrvParam(_low, Reference()->GetParamReference());
}

void KOREdgeCurveRefTOV::GetEndLimit(KORCrvParam& oParam) const
{
  oParam = KORCrvParam(_high, Reference()->GetParamReference());
}

void KOREdgeCurveRefTOV::SetLimits(const KORCrvLimits& iLimits)
{
  if (iLimits.IsEmpty() || iLimits.GetReference() != GetParamReference())
    return;
  iLimits.GetExtremities(_low, _high);
}

void KOREdgeCurveRefTOV::GetMaxLimits(KORCrvLimits& oLimits) const
{
  const KORCurve* reference = Reference();
  if (_maps.empty())
    reference->GetMaxLimits(oLimits);
  else
    _maps.front()->GetLimits(reference, oLimits);
}

KORCrvLimits KOREdgeCurveRefTOV::GetOriginalLimits() const
{
  KORTOVOutput::_std_out << IsA() << "::GetOriginalLimits() should not be used any longer." << KORTOVOutput::endl;
  return GetMaxLimits();
}

void KOREdgeCurveRefTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  KORCrvLimits arc;
  Reference()->GetInternalMaxLimits(iArc, arc);
  KORCrvLimits max;
  GetMaxLimits(max);
  oLimits.SetToIntersection(arc, max);
}

void KOREdgeCurveRefTOV::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const
{
  KORCrvLimits arc;
  Reference()->GetInternalMaxLimits(iArc, arc);
  KORCrvLimits current;
  GetLimits(current);
  oLimits.SetToIntersection(arc, current);
}

long KOREdgeCurveRefTOV::GetIndexOffset() const
{
  KORCrvLimits max;
  GetMaxLimits(max);
  return 1 - max.GetLowArcNumber();
}

// --- Parameters ------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const
{
  oParam = KORCrvParam(KORParamData{iLocalValue, iArc}, Reference()->GetParamReference());
}

void KOREdgeCurveRefTOV::CreateParam(double iGlobalValue, KORCrvParam& oParam) const
{
  oParam = KORCrvParam(iGlobalValue, Reference()->GetParamReference());
}

KORCrvParam KOREdgeCurveRefTOV::CreateParam(const double& iLocalValue, const long& iArc) const
{
  KORCrvParam param;
  CreateParam(iLocalValue, iArc, param);
  return param;
}

KORCrvParam KOREdgeCurveRefTOV::CreateParam(const double& iGlobalValue) const
{
  KORCrvParam param;
  CreateParam(iGlobalValue, param);
  return param;
}

const KORCrvParamReference* KOREdgeCurveRefTOV::GetParamReference() const
{
  return Reference()->GetParamReference();
}

long KOREdgeCurveRefTOV::GetNumberOfComponent() const { return Reference()->GetNumberOfComponent(); }

const KORKnotVector* KOREdgeCurveRefTOV::GetKnotVector() const { return Reference()->GetKnotVector(); }

// --- Evaluation and equations ----------------------------------------------------------------------

void KOREdgeCurveRefTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                              KORCrvEvalResult& oResult) const
{
  Reference()->Eval(iLimits, iNbPoints, iCommand, oResult);
}

void KOREdgeCurveRefTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                              KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv,
                              KORMathVector* oThirdDeriv) const
{
  Reference()->Eval(iParam, iCommand, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KOREdgeCurveRefTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, KORMathSetOfPoints*& oPoints,
                              KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  Reference()->Eval(iLimits, iNbPoints, oPoints, oFirstDerivs, oSecondDerivs);
}

void KOREdgeCurveRefTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                              KORCrvEvalLocal& oResult) const
{
  Reference()->Eval(iParam, iCommand, oResult);
}

void KOREdgeCurveRefTOV::Lock() { Writable(Reference())->Lock(); }

void KOREdgeCurveRefTOV::Unlock() { Writable(Reference())->Unlock(); }

void KOREdgeCurveRefTOV::GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                     const KORMathFunctionX*& oZ) const
{
  Reference()->GetEquation(iArc, oX, oY, oZ);
}

void KOREdgeCurveRefTOV::GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                           const KORMathFunctionX*& oZ) const
{
  Reference()->GetGlobalEquation(oX, oY, oZ);
}

void KOREdgeCurveRefTOV::OpenEquation() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser OpenEquation. Remplacer par void Lock.");
  const_cast<KOREdgeCurveRefTOV*>(this)->Lock();
}

void KOREdgeCurveRefTOV::CloseEquation() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser CloseEquation. Remplacer par void Unlock.");
  const_cast<KOREdgeCurveRefTOV*>(this)->Unlock();
}

KORMathCurve* KOREdgeCurveRefTOV::GetMathCurve() const { return Reference()->GetMathCurve(); }

unsigned char KOREdgeCurveRefTOV::HasMathCurve() const { return Reference()->HasMathCurve(); }

unsigned char KOREdgeCurveRefTOV::IsClosed() const
{
  if (!Reference()->IsClosed())
    return 0;
  KORCrvLimits max;
  GetMaxLimits(max);
  KORCrvParam low;
  KORCrvParam high;
  max.GetExtremities(low, high);
  const KORCurve* self = Self();
  return KORPointAt(*self, low).DistanceTo(KORPointAt(*self, high)) < GetResolution() ? 1 : 0;
}

// --- Boxes -----------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const
{
  Reference()->GetBox(iLimits, oBox);
  if (!oBox.IsEmpty())
    oBox.Inflate(GetMaxGap());
}

void KOREdgeCurveRefTOV::GetBoundingBox(KORMathBox& oBox) const
{
  KORCrvLimits limits;
  GetLimits(limits);
  GetBox(limits, oBox);
}

KORMathBox KOREdgeCurveRefTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KOREdgeCurveRefTOV::GetBoundingBox(...). "
                               "Remplacer par void KOREdgeCurveRefTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KOREdgeCurveRefTOV::GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const
{
  Reference()->GetInternalMaxBoundingBox(iArc, oBox);
  if (!oBox.IsEmpty())
    oBox.Inflate(GetMaxGap());
}

KORMathBox KOREdgeCurveRefTOV::GetInternalMaxBoundingBox(long iArc) const
{
  KORMathBox box;
  GetInternalMaxBoundingBox(iArc, box);
  return box;
}

void KOREdgeCurveRefTOV::GetInternalBoundingBox(long iArc, KORMathBox& oBox) const
{
  Reference()->GetInternalBoundingBox(iArc, oBox);
  if (!oBox.IsEmpty())
    oBox.Inflate(GetMaxGap());
}

KORMathBox KOREdgeCurveRefTOV::GetInternalBoundingBox(long iArc) const
{
  KORMathBox box;
  GetInternalBoundingBox(iArc, box);
  return box;
}

// --- Projection of a point -------------------------------------------------------------------------

namespace
{
enum class Attempt
{
  Done,
  CannotProject,
  Failed
};

// One curve's projection: a curve that cannot project (internal error 0x20008) lets the next one
// try; another internal error of the modeler ends the projection; other errors go on.
template <class Call>
Attempt TryProjection(const Call& iCall, KORCurve::KORSolutionDiagnostic& oDiagnostic)
{
  try
  {
    oDiagnostic = iCall();
    return Attempt::Done;
  }
  catch (KORGeometricObjectsInternalError& error)
  {
    return error.GetId() == 0x20008 ? Attempt::CannotProject : Attempt::Failed;
  }
}
} // namespace

KORCurve::KORSolutionDiagnostic KOREdgeCurveRefTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  KORCrvLimits max;
  GetMaxLimits(max);
  return GetParam(iPoint, oParam, max);
}

KORCurve::KORSolutionDiagnostic KOREdgeCurveRefTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                             const KORCrvLimits& iLimits) const
{
  const KORCurve* reference = Reference();
  KORCurve::KORSolutionDiagnostic diagnostic = KORCurve::KORNoSolution;
  Attempt attempt =
    TryProjection([&] { return reference->GetParam(iPoint, oParam, iLimits); }, diagnostic);
  if (attempt == Attempt::Done)
    return diagnostic;
  if (attempt == Attempt::Failed)
    return KORCurve::KORNoSolution;

  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetExtremities(low, high);
  for (const KORCurve* curve = Next(reference); curve; curve = Next(curve))
  {
    KORCrvParam lowOnCurve;
    KORCrvParam highOnCurve;
    GetEquivalentPoint(low, reference, curve, lowOnCurve, 1);
    GetEquivalentPoint(high, reference, curve, highOnCurve, 1);
    const KORCrvLimits limitsOnCurve(lowOnCurve, highOnCurve, KORVerifyOrder);
    KORCrvParam onCurve;
    attempt = TryProjection([&] { return curve->GetParam(iPoint, onCurve, limitsOnCurve); }, diagnostic);
    if (attempt == Attempt::Failed)
      return KORCurve::KORNoSolution;
    if (attempt == Attempt::CannotProject)
      continue;
    if (diagnostic != KORCurve::KORNoSolution)
      GetEquivalentPoint(onCurve, curve, reference, oParam, 1);
    return diagnostic;
  }
  KORGeoThrowInternalError(0x20008, "KORPCurve::GetParam");
}

// --- Invariance --------------------------------------------------------------------------------------

unsigned char KOREdgeCurveRefTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                              KORMathTransformation1D* oParamMapping) const
{
  const KORCurve* reference = Reference();
  KORMathTransformation1D local;
  if (!reference->IsInvariant(iTransformation, &local))
    return 0;
  for (const KORCurve* curve = Next(reference); curve; curve = Next(curve))
  {
    if (!curve->IsInvariant(iTransformation, nullptr))
      return 0;
  }
  KORCrvLimits max;
  GetMaxLimits(max);
  KORCrvLimits image;
  max.ApplyTransformation1D(local, image);
  KORCrvParam ends[2];
  KORCrvParam imageEnds[2];
  max.GetExtremities(ends[0], ends[1]);
  image.GetExtremities(imageEnds[0], imageEnds[1]);
  const KORMathPoint a0 = KORPointAt(*reference, ends[0]);
  const KORMathPoint a1 = KORPointAt(*reference, ends[1]);
  const KORMathPoint b0 = KORPointAt(*reference, imageEnds[0]);
  const KORMathPoint b1 = KORPointAt(*reference, imageEnds[1]);
  // The gap not yet measured is measured here rather than taken as a (negative) tolerance.
  const double reach = GetResolution() + GetMaxGap();
  const double r2 = reach * reach;
  const bool straight = (a0 - b0).SquareNorm() < r2 && (a1 - b1).SquareNorm() < r2;
  const bool crossed = (a0 - b1).SquareNorm() < r2 && (a1 - b0).SquareNorm() < r2;
  if (!straight && !crossed)
    return 0;
  if (oParamMapping)
    *oParamMapping = local;
  return 1;
}

// --- Geometric representation and projection onto a plane ------------------------------------------

const KORCurve* KOREdgeCurveRefTOV::GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const
{
  const KORCurve* reference = Reference();
  KOREdgeCurveIterator iterator(dynamic_cast<const KOREdgeCurve*>(Self()));
  const KORCurve* chosen = nullptr;
  for (const KORCurve* curve = iterator.Next(); curve; curve = iterator.Next())
  {
    if (!chosen)
      chosen = curve;
    if (curve->HasMathCurve())
    {
      chosen = curve;
      break;
    }
  }
  if (!chosen)
    chosen = reference;
  oOrientation = GetRelativeOrientation(chosen);
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  KORCrvParam startImage;
  KORCrvParam endImage;
  GetEquivalentPoint(start, Self(), chosen, startImage, 1);
  GetEquivalentPoint(end, Self(), chosen, endImage, 1);
  if (oOrientation == 1)
    oLimits = KORCrvLimits(startImage, endImage, KORNoVerification);
  else
    oLimits = KORCrvLimits(endImage, startImage, KORNoVerification);
  return chosen;
}

namespace
{
// The normal of a plane.
KORMathVector NormalOf(const KORPlane& iPlane)
{
  KORMathPoint origin;
  KORMathDirection first;
  KORMathDirection second;
  iPlane.GetAxis(origin, first, second);
  return KORMathVector(first) ^ KORMathVector(second);
}

// A p-curve of the iterated curves on a plane whose normal is parallel or orthogonal to iNormal.
const KORCurve* PCurveOnMatchingPlane(const KOREdgeCurve* iEdgeCurve, const KORMathVector& iNormal)
{
  KOREdgeCurveIterator iterator(iEdgeCurve);
  for (const KORCurve* curve = iterator.Next(); curve; curve = iterator.Next())
  {
    const auto* pcurve = dynamic_cast<const KORPCurve*>(curve);
    if (!pcurve || !curve->IsATypeOf(KORPCurveType))
      continue;
    const KORSurface* surface = pcurve->GetSurface();
    const auto* plane = dynamic_cast<const KORPlane*>(surface);
    if (!plane || !surface->IsATypeOf(KORPlaneTOVConstants.typeCode))
      continue;
    const KORMathVector normal = NormalOf(*plane);
    if (normal.IsParallel(iNormal) || normal.IsOrthogonal(iNormal))
      return curve;
  }
  return nullptr;
}
} // namespace

KORCurve::KORProjectionDiagnostic KOREdgeCurveRefTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                       KORSetOfCrvParams* iParams,
                                                                       KORSetOfCrvParams* oImageParams) const
{
  Reference();
  if (const KORPCurve* onPlane = NextOnSupport(nullptr, iPlane))
  {
    // The p-curve already on the plane, shared when the plane's factory allows it.
    KORTransfoManager manager(KORMathTransformation(), iPlane->GetContainer(),
                              KORTransfoManager::KORTransfoShareInvariant);
    auto* pcurve = const_cast<KORPCurve*>(onPlane);
    manager.Add(pcurve, nullptr);
    manager.Run();
    oPCurve = dynamic_cast<KORPCurve*>(manager.ReadImage(pcurve));
    if (iParams && oImageParams)
    {
      const long count = iParams->GetNumberOfPoints();
      oImageParams->SetNumberOfPoints(count);
      oImageParams->SetReference(onPlane->GetParamReference());
      for (long i = 0; i < count; ++i)
      {
        KORCrvParam param;
        iParams->GetPoint(i, param);
        param.SetReference(iParams->GetReference());
        KORCrvParam image;
        GetEquivalentPoint(param, Self(), onPlane, image, 1);
        oImageParams->SetPoint(i, image);
      }
    }
    return KORCurve::KORProjectionDone;
  }

  const KORCurve* chosen = PCurveOnMatchingPlane(dynamic_cast<const KOREdgeCurve*>(Self()), NormalOf(*iPlane));
  if (!chosen)
  {
    KORCrvLimits limits;
    short orientation = 1;
    chosen = GetGeometricRep(limits, orientation);
  }
  if (!iParams)
    return chosen->CreateProjection(iPlane, oPCurve, nullptr, oImageParams);
  const long count = iParams->GetNumberOfPoints();
  KORSetOfCrvParams onChosen(count, chosen->GetParamReference());
  onChosen.SetNumberOfPoints(count);
  for (long i = 0; i < count; ++i)
  {
    KORCrvParam param;
    iParams->GetPoint(i, param);
    param.SetReference(iParams->GetReference());
    KORCrvParam image;
    GetEquivalentPoint(param, Self(), chosen, image, 1);
    onChosen.SetPoint(i, image);
  }
  return chosen->CreateProjection(iPlane, oPCurve, &onChosen, oImageParams);
}

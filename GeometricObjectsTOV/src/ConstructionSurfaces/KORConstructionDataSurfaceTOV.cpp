#include "KORConstructionDataSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORLinearTransfoSurface.h"
#include "KORListValKORString.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"

KORImplementTOVMetaClass(KORSpecSurfaceTOV, KORSurfaceTOV)

KORSpecSurfaceTOV::KORSpecSurfaceTOV()
  : _represented(nullptr), _representedHeld(false), _next(nullptr), _previous(nullptr)
{
}

KORSpecSurfaceTOV::~KORSpecSurfaceTOV() = default;

// --- The represented surface -------------------------------------------------------------------

void KORSpecSurfaceTOV::LinkRepresented(KORSurface* iSurface, KORSubscription iKind)
{
  if (iSurface == _represented && _representedHeld)
    return;
  SubscribeTo(iSurface, _representedHeld ? _represented : nullptr, iKind);
  _represented = iSurface;
  _representedHeld = iSurface != nullptr;
}

void KORSpecSurfaceTOV::AdoptRepresented(KORSurface* iSurface)
{
  _represented = iSurface;
  _representedHeld = iSurface != nullptr;
}

void KORSpecSurfaceTOV::UnlinkRepresented(KORSubscription iKind)
{
  if (_representedHeld && _represented)
    SubscribeTo(nullptr, _represented, iKind);
  _representedHeld = false;
}

const KORSurface& KORSpecSurfaceTOV::Represented(const char* iOperation) const
{
  // An incomplete object fails in order rather than following a null pointer.
  if (!_represented)
    KORGeoThrowInternalError(0x20008, iOperation);
  return *_represented;
}

const KORSurface* KORSpecSurfaceTOV::GetGeometricRep() const { return _represented; }

void KORSpecSurfaceTOV::Clear()
{
  UnlinkRepresented(KORUseCountOnly);
  KORSurfaceTOV::Clear();
}

void KORSpecSurfaceTOV::NextSubscriber(KORGeometryTOV* iNext) { _next = iNext; }
KORGeometryTOV* KORSpecSurfaceTOV::NextSubscriber() const { return _next; }
void KORSpecSurfaceTOV::PreviousSubscriber(KORGeometryTOV* iPrevious) { _previous = iPrevious; }
KORGeometryTOV* KORSpecSurfaceTOV::PreviousSubscriber() const { return _previous; }

// --- Parameters and equations answered here ----------------------------------------------------

void KORSpecSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                    const long& iPatchV, KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{iLocalU, iPatchU}, KORParamData{iLocalV, iPatchV}, GetParamReference());
}

void KORSpecSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  oParam.SetParam(iGlobalU, iGlobalV, GetParamReference());
}

KORSurParam KORSpecSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                           const long& iPatchV) const
{
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORSpecSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

void KORSpecSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const
{
  oOffsetU = 0;
  oNbU = 0;
  oOffsetV = 0;
  oNbV = 0;
  oNbAux = 0;
}

void KORSpecSurfaceTOV::DeleteEquations() {}

void KORSpecSurfaceTOV::Lock()
{
  if (_represented)
    _represented->Lock();
  KORSurfaceTOV::Lock();
}

void KORSpecSurfaceTOV::Unlock()
{
  if (_represented)
    _represented->Unlock();
  KORSurfaceTOV::Unlock();
}

// --- Confusion ---------------------------------------------------------------------------------

unsigned char KORSpecSurfaceTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                            KORMathTransformation2D* oMapping) const
{
  const KORSurface* other = iOther ? iOther->GetGeometricRep() : nullptr;
  return Represented("KORSpecSurfaceTOV::IsConfused").IsConfused(iTransformation, other, oMapping);
}

unsigned char KORSpecSurfaceTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  const auto* other = dynamic_cast<const KORSurface*>(iOther);
  if (!other || !iOther->IsATypeOf(KORSurfaceType))
    return 0;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    return 0;
  KORMathTransformation2D map;
  if (!IsConfused(*transformation, other, &map))
    return 0;
  const KORSurface* representation = other->GetGeometricRep();
  if (representation && representation != other && _represented)
    iManager.Add(_represented, const_cast<KORSurface*>(representation));
  iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), map);
  return 1;
}

// --- Limits ------------------------------------------------------------------------------------

void KORSpecSurfaceTOV::GetLimits(KORSurLimits& oLimits) const
{
  Represented("KORSpecSurfaceTOV::GetLimits").GetLimits(oLimits);
}

KORSurLimits KORSpecSurfaceTOV::GetLimits() const
{
  KORSurLimits limits;
  GetLimits(limits);
  return limits;
}

void KORSpecSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  Represented("KORSpecSurfaceTOV::GetMaxLimits").GetMaxLimits(oLimits);
}

void KORSpecSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  Represented("KORSpecSurfaceTOV::GetStartLimit").GetStartLimit(oParam);
}

void KORSpecSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  Represented("KORSpecSurfaceTOV::GetEndLimit").GetEndLimit(oParam);
}

void KORSpecSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  Represented("KORSpecSurfaceTOV::GetInternalMaxLimits").GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
}

void KORSpecSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  Represented("KORSpecSurfaceTOV::GetInternalLimits").GetInternalLimits(iPatchU, iPatchV, oLimits);
}

KORSurLimits KORSpecSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV) const
{
  KORSurLimits limits;
  GetInternalLimits(iPatchU, iPatchV, limits);
  return limits;
}

void KORSpecSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  const_cast<KORSurface&>(Represented("KORSpecSurfaceTOV::SetLimits")).SetLimits(iLimits);
}

// --- Parameterisation --------------------------------------------------------------------------

const KORKnotVector* KORSpecSurfaceTOV::GetKnotVectorU() const
{
  return Represented("KORSpecSurfaceTOV::GetKnotVectorU").GetKnotVectorU();
}

const KORKnotVector* KORSpecSurfaceTOV::GetKnotVectorV() const
{
  return Represented("KORSpecSurfaceTOV::GetKnotVectorV").GetKnotVectorV();
}

void KORSpecSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  Represented("KORSpecSurfaceTOV::GetNumberOfComponent").GetNumberOfComponent(oNbPatchesU, oNbPatchesV);
}

KORMathSetOfLongs* KORSpecSurfaceTOV::GetNumberOfComponent() const
{
  return Represented("KORSpecSurfaceTOV::GetNumberOfComponent").GetNumberOfComponent();
}

KORSurface::KORSolutionDiagnostic KORSpecSurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                              const KORSurLimits& iLimits) const
{
  return Represented("KORSpecSurfaceTOV::GetParam").GetParam(iPoint, oParam, iLimits);
}

KORSurface::KORSolutionDiagnostic KORSpecSurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  return Represented("KORSpecSurfaceTOV::GetParam").GetParam(iPoint, oParam);
}

KORSurface::KORSolutionDiagnostic KORSpecSurfaceTOV::GetParamOnIsopar(const KORMathPoint& iPoint,
                                                                      const KORIsoParameter& iIso,
                                                                      const KORSurParam& iStart,
                                                                      const KORSurParam& iEnd, double& oParam) const
{
  return Represented("KORSpecSurfaceTOV::GetParamOnIsopar").GetParamOnIsopar(iPoint, iIso, iStart, iEnd, oParam);
}

void KORSpecSurfaceTOV::GetMappingU(KORMathTransformation1D& oMapping) const
{
  Represented("KORSpecSurfaceTOV::GetMappingU").GetMappingU(oMapping);
}

void KORSpecSurfaceTOV::GetMappingV(KORMathTransformation1D& oMapping) const
{
  Represented("KORSpecSurfaceTOV::GetMappingV").GetMappingV(oMapping);
}

// --- Evaluation --------------------------------------------------------------------------------

void KORSpecSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  Represented("KORSpecSurfaceTOV::EvalPoint").EvalPoint(iParam, oPoint);
}

KORMathPoint KORSpecSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORSpecSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  Represented("KORSpecSurfaceTOV::EvalFirstDeriv").EvalFirstDeriv(iParam, oDu, oDv);
}

void KORSpecSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                        KORMathVector& oDvv) const
{
  Represented("KORSpecSurfaceTOV::EvalSecondDeriv").EvalSecondDeriv(iParam, oDuu, oDuv, oDvv);
}

void KORSpecSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                       KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  Represented("KORSpecSurfaceTOV::EvalThirdDeriv").EvalThirdDeriv(iParam, oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORSpecSurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  Represented("KORSpecSurfaceTOV::EvalNormal").EvalNormal(iParam, oNormal);
}

KORMathDirection KORSpecSurfaceTOV::EvalNormal(const KORSurParam& iParam) const
{
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

void KORSpecSurfaceTOV::EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                                     const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const
{
  Represented("KORSpecSurfaceTOV::EvalMultiple").EvalMultiple(iLimits, iNbPointsU, iNbPointsV, iCommand, oResult);
}

void KORSpecSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                  KORSurEvalLocal& oResult) const
{
  Represented("KORSpecSurfaceTOV::EvalLocal").EvalLocal(iParam, iCommand, oResult);
}

void KORSpecSurfaceTOV::Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints,
                             KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  Represented("KORSpecSurfaceTOV::Eval").Eval(iLimits, iOptions, oPoints, oFirst, oSecond);
}

// --- Boxes -------------------------------------------------------------------------------------

void KORSpecSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetBox").GetBox(iLimits, oBox);
}

void KORSpecSurfaceTOV::GetBoundingBox(KORMathBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetBoundingBox").GetBoundingBox(oBox);
}

KORMathBox KORSpecSurfaceTOV::GetBoundingBox() const
{
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORSpecSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetInternalBoundingBox").GetInternalBoundingBox(iPatchU, iPatchV, oBox);
}

KORMathBox KORSpecSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORSpecSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetInternalMaxBoundingBox").GetInternalMaxBoundingBox(iPatchU, iPatchV, oBox);
}

KORMathBox KORSpecSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORSpecSurfaceTOV::GetDirBox(KORMathDirBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetDirBox").GetDirBox(oBox);
}

void KORSpecSurfaceTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  Represented("KORSpecSurfaceTOV::GetInternalDirBox").GetInternalDirBox(iPatchU, iPatchV, oBox);
}

// --- Shape queries -----------------------------------------------------------------------------

unsigned char KORSpecSurfaceTOV::IsClosedU() const { return Represented("KORSpecSurfaceTOV::IsClosedU").IsClosedU(); }

unsigned char KORSpecSurfaceTOV::IsClosedV() const { return Represented("KORSpecSurfaceTOV::IsClosedV").IsClosedV(); }

KORIsoParameter KORSpecSurfaceTOV::IsLinear() const { return Represented("KORSpecSurfaceTOV::IsLinear").IsLinear(); }

KORIsoParameter KORSpecSurfaceTOV::IsCircular() const
{
  return Represented("KORSpecSurfaceTOV::IsCircular").IsCircular();
}

KORMathCurve* KORSpecSurfaceTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  return Represented("KORSpecSurfaceTOV::GetMathCurve").GetMathCurve(iIso, iParam);
}

unsigned char KORSpecSurfaceTOV::HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  return Represented("KORSpecSurfaceTOV::HasMathCurve").HasMathCurve(iIso, iParam);
}

unsigned char KORSpecSurfaceTOV::HasImplicitEquation() const
{
  return Represented("KORSpecSurfaceTOV::HasImplicitEquation").HasImplicitEquation();
}

unsigned char KORSpecSurfaceTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                             KORMathTransformation2D* oMapping) const
{
  return Represented("KORSpecSurfaceTOV::IsInvariant").IsInvariant(iTransformation, oMapping);
}

// --- Equations and construction ----------------------------------------------------------------

void KORSpecSurfaceTOV::GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                    const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  Represented("KORSpecSurfaceTOV::GetEquation").GetEquation(iPatchU, iPatchV, oX, oY, oZ);
}

void KORSpecSurfaceTOV::GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                          const KORMathFunctionXY*& oZ) const
{
  Represented("KORSpecSurfaceTOV::GetGlobalEquation").GetGlobalEquation(oX, oY, oZ);
}

KORMathFunctionRN* KORSpecSurfaceTOV::GetImplicitEquation() const
{
  return Represented("KORSpecSurfaceTOV::GetImplicitEquation").GetImplicitEquation();
}

KORCurve* KORSpecSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                       KORGeoFactory* iFactory) const
{
  return Represented("KORSpecSurfaceTOV::ExtractIsoParametricCurve").ExtractIsoParametricCurve(iIso, iParam, iFactory);
}

KORSurface* KORSpecSurfaceTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset,
                                            const KORSurLimits& iLimits, KORMathTransformation2D*& oMapping) const
{
  return Represented("KORSpecSurfaceTOV::CreateOffset").CreateOffset(iFactory, iOffset, iLimits, oMapping);
}

// --- Copies, moves, links and dumps of the derived classes -----------------------------------------

KORGeometry* KORSpecSurfaceTOV::ImageOf(KORCloneManager& iManager, KORGeometry* iObject)
{
  return iObject ? dynamic_cast<KORGeometry*>(iManager.ComputeImage(iObject)) : nullptr;
}

long KORSpecSurfaceTOV::MapSign(const KORMathTransformation2D* iMap)
{
  if (!iMap)
    return 1;
  double ratio = 0.0;
  if (!iMap->IsSimilitude(ratio))
    return 0;
  return ratio > 0.0 ? 1 : (ratio < 0.0 ? -1 : 0);
}

void KORSpecSurfaceTOV::RefuseLink() { KORGeoThrowInternalError(0x20012); }

KORSurface* KORSpecSurfaceTOV::MovedRepresented(KORTransfoManager& iManager) const
{
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(represented, image, map);
  if (map)
    iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), *map);
  return image ? image : represented;
}

void KORSpecSurfaceTOV::StartLinks(const char* iName, KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes,
                                   KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(GetRepresentedSurface(), 2, iName, oLinks, oTypes, oNames);
}

void KORSpecSurfaceTOV::DumpLink(KORTOVOutput& oOutput, const char* iLabel, const KORGeometry* iObject)
{
  const KORTOVObject* object = iObject ? KORTOVObject::GetImpl(iObject) : nullptr;
  oOutput << iLabel;
  if (object)
    oOutput << object->IsA() << " " << object->GetPersistentTag();
}

void KORSpecSurfaceTOV::DumpLinkLine(KORTOVOutput& oOutput, const char* iLabel, const KORGeometry* iObject)
{
  DumpLink(oOutput, iLabel, iObject);
  oOutput << KORTOVOutput::endl;
}

// --- Borders of the surfaces between two contacts ----------------------------------------------------

void KORSpecSurfaceTOV::CreateCanonicalBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                                               const KORCrvParam* const iParams[4], const KORGeometry* iContact,
                                               bool iOnlyWithSecond, bool iSwapped, const char* iMethod,
                                               bool iPointsAlong) const
{
  const KORSurface* represented = &Represented(iMethod);
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  double us = start.GetParamU();
  const double vs = start.GetParamV();
  double ue = end.GetParamU();
  const double ve = end.GetParamV();
  double u1 = us;
  double u2 = ue;

  const bool convert = iParams[2] || iParams[3] || (!iOnlyWithSecond && (iParams[0] || iParams[1]));
  if (convert)
  {
    const auto* contact = dynamic_cast<const KORCurve*>(iContact);
    if (!contact)
      KORGeoThrowInternalError(0x20008, iMethod);
    KORSurParam inverted;
    // The contact's point at a parameter, inverted on the represented surface.
    auto invert = [&](const KORCrvParam& iParam) {
      represented->GetParam(KORPointAt(*contact, iParam), inverted);
      return inverted.GetParamU();
    };
    if (iParams[2])
      us = invert(*iParams[2]);
    if (iParams[3])
      ue = invert(*iParams[3]);
    if (iParams[0])
      u1 = invert(*iParams[0]);
    if (iParams[1])
      u2 = invert(*iParams[1]);
    KORMathVector du;
    KORMathVector dv;
    represented->EvalFirstDeriv(inverted, du, dv);
    const double speed = du.Norm();
    const double tol = speed > 0.0 ? GetResolution(KORResolutionC0) / speed : 0.0;
    KORSurLimits maxLimits;
    represented->GetMaxLimits(maxLimits);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
    if (uMax - us < tol)
      us = uMin;
    if (ue - uMin < tol)
      ue = uMax;
    if (uMax - u1 < tol)
      u1 = uMin;
    if (u2 - uMin < tol)
      u2 = uMax;
  }

  // Swapped: V runs from the second contact to the first, which then lies at the end V.
  const double vNear = iSwapped ? ve : vs;
  const double vFar = iSwapped ? vs : ve;
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  auto line = [&](double iU0, double iV0, double iU1, double iV1) -> KORGeometry* {
    return iFactory->CreatePLine(CreateParam(iU0, iV0), CreateParam(iU1, iV1), self);
  };
  auto along = [&](double iV) -> KORGeometry* {
    const KORSurParam first = CreateParam(u1, iV);
    if (iPointsAlong && !Compare(first, CreateParam(u2, iV)))
      return iFactory->CreatePointOnSurface(first, self);
    return line(u1, iV, u2, iV);
  };
  if (iWhich & 1)
    oBorders[0] = along(vNear);
  if (iWhich & 2)
    oBorders[1] = along(vFar);
  if (iWhich & 4)
    oBorders[2] = line(us, vNear, us, vFar);
  if (iWhich & 8)
    oBorders[3] = line(ue, vNear, ue, vFar);
}

void KORSpecSurfaceTOV::CreateRuledBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                                           const KORCrvParam* const iParams[4], const char* iMethod) const
{
  const KORSurface* represented = &Represented(iMethod);
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  const double us = start.GetParamU();
  const double vs = start.GetParamV();
  const double ue = end.GetParamU();
  const double ve = end.GetParamV();
  auto value = [](const KORCrvParam* iParam, double iDefault) { return iParam ? iParam->GetParam() : iDefault; };
  const double u1 = value(iParams[0], us);
  const double u2 = value(iParams[1], ue);
  const double u3 = value(iParams[2], u1);
  const double u4 = value(iParams[3], u2);

  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  // A border along U that shrinks to a point is that point.
  auto alongU = [&](double iV) -> KORGeometry* {
    const KORSurParam first = CreateParam(u1, iV);
    const KORSurParam second = CreateParam(u2, iV);
    if (!Compare(first, second))
      return iFactory->CreatePointOnSurface(first, self);
    return iFactory->CreatePLine(first, second, self);
  };
  auto alongV = [&](double iU) -> KORGeometry* {
    return iFactory->CreatePLine(CreateParam(iU, vs), CreateParam(iU, ve), self);
  };
  if (iWhich & 1)
    oBorders[0] = alongU(vs);
  if (iWhich & 2)
    oBorders[1] = alongU(ve);
  if (iWhich & 4)
    oBorders[2] = alongV(u3);
  if (iWhich & 8)
    oBorders[3] = alongV(u4);
}

#include "KORSpecSurfaceTOV.h"

#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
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

KORSurface* KORSpecSurfaceTOV::MovedSurface(KORTransfoManager& iManager) const
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(_represented, image, map);
  if (map)
    iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), *map);
  return image ? image : _represented;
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

KORSurLimits KORSpecSurfaceTOV::GetMaxLimits() const
{
  KORSurLimits limits;
  GetMaxLimits(limits);
  return limits;
}

void KORSpecSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  Represented("KORSpecSurfaceTOV::GetStartLimit").GetStartLimit(oParam);
}

KORSurParam KORSpecSurfaceTOV::GetStartLimit() const
{
  KORSurParam param;
  GetStartLimit(param);
  return param;
}

void KORSpecSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  Represented("KORSpecSurfaceTOV::GetEndLimit").GetEndLimit(oParam);
}

KORSurParam KORSpecSurfaceTOV::GetEndLimit() const
{
  KORSurParam param;
  GetEndLimit(param);
  return param;
}

void KORSpecSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  Represented("KORSpecSurfaceTOV::GetInternalMaxLimits").GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
}

KORSurLimits KORSpecSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV) const
{
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  return limits;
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

#include "KORForeignSurfaceTOV.h"

#include "Geometry/KORForeignGeometryBinding.h"
#include "KORForeignSurfaceData.h"
#include "KORGeoThrow.h"
#include "KORIForeignSurface.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORIForeignSurface.h"

// The foreign surface: binding to its data and the questions forwarded to it. Copies, moves, links,
// dump and record are in KORForeignSurfaceTOVStr.cpp.

KORImplementTOVClass(KORForeignSurfaceTOV, KORSurfaceTOV)
KORImplementTIE(KORIForeignSurface, KORForeignSurfaceTOV)
KORRegisterTOVType(KORForeignSurfaceTOV)

KORForeignSurfaceTOV::KORForeignSurfaceTOV() : _data(nullptr), _attrId(nullptr)
{
  BindInterfaceInPlace<TIEKORIForeignSurface<KORForeignSurfaceTOV>>(this);
}

// --- Data --------------------------------------------------------------------------------------------

void KORForeignSurfaceTOV::Set(KORForeignSurfaceData* iData)
{
  KORForeignGeometryBinding::Bind(*this, _data, _attrId, iData);
}

KORForeignSurfaceData* KORForeignSurfaceTOV::FindData() const
{
  return KORForeignGeometryBinding::Find(*this, _data, _attrId);
}

KORForeignSurfaceData* KORForeignSurfaceTOV::GetData() const
{
  KORForeignSurfaceData* data = FindData();
  if (!data)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "KORForeignSurfaceData");
  return data;
}

// --- Limits ------------------------------------------------------------------------------------------

void KORForeignSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  GetData()->SetLimits(iLimits);
  IsTrimmed();
}

unsigned char KORForeignSurfaceTOV::Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached)
{
  const unsigned char changed = GetData()->Extrapolate(iExtension, ioReached);
  if (changed)
    IsTrimmed();
  return changed;
}

void KORForeignSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  GetData()->GetBox(iLimits, oBox);
}

void KORForeignSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const { GetData()->GetMaxLimits(oLimits); }

void KORForeignSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  KORSurLimits limits;
  GetData()->GetLimits(limits);
  limits.GetLow(oParam);
}

void KORForeignSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  KORSurLimits limits;
  GetData()->GetLimits(limits);
  limits.GetHigh(oParam);
}

void KORForeignSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  GetData()->GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
}

// --- Patches and equations ---------------------------------------------------------------------------

namespace
{
// Offset and count of the arcs of a direction (0 and 1 without knot vector).
void ForeignSurfaceArcs(const KORKnotVector* iKnots, long& oOffset, long& oCount)
{
  if (!iKnots)
  {
    oOffset = 0;
    oCount = 1;
    return;
  }
  oOffset = static_cast<short>(iKnots->GetIndexOffset());
  oCount = static_cast<short>(iKnots->GetNumberOfKnots() - 1 - iKnots->GetIndexOffset());
}
} // namespace

void KORForeignSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                            long& oNbAux) const
{
  const KORForeignSurfaceData* data = GetData();
  oNbAux = 0;
  ForeignSurfaceArcs(data->GetKnotVectorU(), oOffsetU, oNbU);
  ForeignSurfaceArcs(data->GetKnotVectorV(), oOffsetV, oNbV);
}

void KORForeignSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  const KORForeignSurfaceData* data = GetData();
  const KORKnotVector* knotsU = data->GetKnotVectorU();
  const KORKnotVector* knotsV = data->GetKnotVectorV();
  oNbPatchesU = knotsU ? static_cast<short>(knotsU->GetNumberOfKnots() - 1) : 1;
  oNbPatchesV = knotsV ? static_cast<short>(knotsV->GetNumberOfKnots() - 1) : 1;
}

KORMathSetOfLongs* KORForeignSurfaceTOV::GetNumberOfComponent() const { return nullptr; }

void KORForeignSurfaceTOV::CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                               const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  GetData()->CreateLocalEquation(iPatchU, iPatchV, oX, oY, oZ);
}

KORMathFunctionRN* KORForeignSurfaceTOV::CreateImplicitEquation() const { return GetData()->CreateImplicitEquation(); }

unsigned char KORForeignSurfaceTOV::HasImplicitEquation() const { return GetData()->HasImplicitEquation(); }

const KORSurParamReference* KORForeignSurfaceTOV::GetParamReference() const { return GetData()->GetParamReference(); }

unsigned char KORForeignSurfaceTOV::IsClosedU() const { return GetData()->IsClosedU(); }

unsigned char KORForeignSurfaceTOV::IsClosedV() const { return GetData()->IsClosedV(); }

// --- Evaluation --------------------------------------------------------------------------------------

void KORForeignSurfaceTOV::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  GetData()->EvalPoint(iParam, oPoint);
}

KORMathPoint KORForeignSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORForeignSurfaceTOV::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  GetData()->EvalFirstDeriv(iParam, oDu, oDv);
}

void KORForeignSurfaceTOV::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                           KORMathVector& oDvv) const
{
  GetData()->EvalSecondDeriv(iParam, oDuu, oDuv, oDvv);
}

void KORForeignSurfaceTOV::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                          KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  GetData()->EvalThirdDeriv(iParam, oDuuu, oDuuv, oDuvv, oDvvv);
}

void KORForeignSurfaceTOV::EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                                        const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const
{
  GetData()->EvalMultiple(iLimits, iNbPointsU, iNbPointsV, iCommand, oResult);
}

void KORForeignSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                     KORSurEvalLocal& oResult) const
{
  GetData()->EvalLocal(iParam, iCommand, oResult);
}

void KORForeignSurfaceTOV::Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*,
                                KORMathGridOfVectors*) const
{
}

// --- Shape queries -----------------------------------------------------------------------------------

KORIsoParameter KORForeignSurfaceTOV::IsLinear() const { return GetData()->IsLinear(); }

KORIsoParameter KORForeignSurfaceTOV::IsCircular() const { return GetData()->IsCircular(); }

KORMathCurve* KORForeignSurfaceTOV::GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  return GetData()->GetMathCurve(iIso, iParam);
}

unsigned char KORForeignSurfaceTOV::HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const
{
  return GetData()->HasMathCurve(iIso, iParam);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                                 const KORSurLimits& iLimits) const
{
  return GetData()->GetParam(iPoint, oParam, iLimits);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceTOV::GetParam(const KORMathPoint& iPoint,
                                                                 KORSurParam& oParam) const
{
  return GetData()->GetParam(iPoint, oParam);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceTOV::GetParamOnIsopar(const KORMathPoint& iPoint,
                                                                         const KORIsoParameter& iIso,
                                                                         const KORSurParam& iStart,
                                                                         const KORSurParam& iEnd,
                                                                         double& oParam) const
{
  return GetData()->GetParamOnIsopar(iPoint, iIso, iStart, iEnd, oParam);
}

unsigned char KORForeignSurfaceTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                                KORMathTransformation2D* oMapping) const
{
  return GetData()->IsInvariant(iTransformation, oMapping);
}

unsigned char KORForeignSurfaceTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                               KORMathTransformation2D* oMapping) const
{
  return GetData()->IsConfused(iTransformation, iOther, oMapping);
}

KORSurface* KORForeignSurfaceTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset,
                                               const KORSurLimits& iLimits, KORMathTransformation2D*& oMapping) const
{
  if (KORSurface* offset = GetData()->CreateOffset(iFactory, iOffset, iLimits, oMapping))
    return offset;
  return KORSurfaceTOV::CreateOffset(iFactory, iOffset, iLimits, oMapping);
}

KORCurve* KORForeignSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                          KORGeoFactory* iFactory) const
{
  return GetData()->ExtractIsoParametricCurve(iIso, iParam, iFactory);
}

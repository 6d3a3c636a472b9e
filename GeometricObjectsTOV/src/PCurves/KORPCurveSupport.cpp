#include "PCurves/KORPCurveSupport.h"

#include "KORMathTransformation2D.h"
#include "KORPlaneTOV.h"
#include "KORSurParamReference.h"
#include "KORTOVObject.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

const KORSurParamReference* KORPCurveSupport::Reference(const KORSurface* iSupport)
{
  const KORSurParamReference* reference = iSupport ? iSupport->GetParamReference() : nullptr;
  return reference ? reference : &KORDefaultSurParamReference;
}

bool KORPCurveSupport::IsPlanar(const KORSurface* iSupport)
{
  const KORSurface* representation = iSupport ? iSupport->GetGeometricRep() : nullptr;
  return representation && representation->IsATypeOf(KORPlaneTOVConstants.typeCode);
}

bool KORPCurveSupport::IsOfKind(const KORSurface* iSupport, unsigned int iTypeCode)
{
  return iSupport && iSupport->IsATypeOf(iTypeCode);
}

bool KORPCurveSupport::MapUnder(const KORSurface* iSupport, const KORMathTransformation& iTransformation,
                                KORMathTransformation2D& oMap)
{
  return iSupport && iSupport->IsInvariant(iTransformation, &oMap);
}

bool KORPCurveSupport::IsPatchOf(const KORSurface* iSupport, long iPatchU, long iPatchV)
{
  if (Reference(iSupport)->IsMonoPatch())
    return iPatchU == 1 && iPatchV == 1;
  long patchesU = 0;
  long patchesV = 0;
  iSupport->GetNumberOfComponent(patchesU, patchesV);
  return iPatchU >= 1 && iPatchU <= patchesU && iPatchV >= 1 && iPatchV <= patchesV;
}

void KORPCurveSupport::StoreParam(const KORSurParam& iParam, long& oPatchU, double& oU, long& oPatchV, double& oV)
{
  oPatchU = iParam.GetPatchNumberU();
  oPatchV = iParam.GetPatchNumberV();
  oU = iParam.GetLocalParamU();
  oV = iParam.GetLocalParamV();
}

KORSurParam KORPCurveSupport::ParamOf(const KORSurface* iSupport, long iPatchU, double iU, long iPatchV, double iV)
{
  return KORSurParam(iPatchU, iU, iPatchV, iV, Reference(iSupport));
}

const char* KORPCurveSupport::ClassName(const KORSurface* iSupport)
{
  if (const KORTOVObject* impl = KORTOVObject::GetImpl(iSupport))
    return impl->IsA();
  return iSupport ? iSupport->IsA() : "";
}

KORSurface* KORPCurveSupport::ReadLink(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links > 0);
  KORITOVObject* object = nullptr;
  ioStream.ReadObject(object);
  ioStream.SkipRemainingLinkedObjectsToRead();
  auto* support = dynamic_cast<KORSurface*>(object);
  KORTOVRecordValues::Require(support != nullptr);
  return support;
}

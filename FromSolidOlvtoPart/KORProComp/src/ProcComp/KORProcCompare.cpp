#include "KORProcCompare.h"

#include "KORFeatureDocument.h"
#include "KORIComparable.h"
#include "KORIProcCompare.h"
#include "KORISpecAttrKey.h"
#include "KOROlvModel.h"
#include "KORProcCompInternalError.h"
#include "KORProcCompOlvOper.h"
#include "KORProcCompOlvPath.h"
#include "KORProcCompOlvPrim.h"
#include "KORVABinding.h"
#include "ProcComp/KORProcCompSwitches.h"
#include "TIE_KORIProcCompare.h"

#include <cmath>

KORImplementClass(KORProcCompare, Implementation, KORFeature, FromSolidOlvtoPart)
KORImplementClass(KORProcCompOlvPrim, Implementation, KORProcCompare, FromSolidOlvtoPart)
KORImplementClass(KORProcCompOlvOper, Implementation, KORProcCompare, FromSolidOlvtoPart)
KORImplementClass(KORProcCompOlvPath, Implementation, KORProcCompare, FromSolidOlvtoPart)
KORImplementTIE(KORIProcCompare, KORProcCompare)
KORImplementTIE(KORIProcCompare, KORProcCompOlvPrim)
KORImplementTIE(KORIProcCompare, KORProcCompOlvOper)
KORImplementTIE(KORIProcCompare, KORProcCompOlvPath)

KORProcCompare::KORProcCompare(const char* iType) : KORFeature(KORUnicodeString(iType), KORUnicodeString(iType)) {}

KORFeature* KORProcCompare::GetExtendedFeature() const
{
  return _extendedDocument ? _extendedDocument->FindFeature(_extendedId) : nullptr;
}

void KORProcCompare::SetExtendedFeature(const KORFeature* iFeature)
{
  _extendedDocument = iFeature ? iFeature->GetDocument() : nullptr;
  _extendedId = iFeature ? iFeature->GetId() : 0;
}

KORISpecAttrKey* KORProcCompare::KeyOf(const char* iName) const
{
  KORISpecAttrKey* key = GetAttrKey(iName);
  if (!key)
    KORProcCompThrow();
  // The feature holds its keys for its whole life.
  key->Release();
  return key;
}

KORBaseUnknown_var KORProcCompare::BindLegacy(int iElement, int iModel)
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(iElement);
  KORBaseUnknown* bound = element && element->model == iModel ? KORVABindInterface(iElement, "KORBaseUnknown", 1) : nullptr;
  if (!bound)
    KORProcCompThrow();
  KORBaseUnknown_var link(bound);
  bound->Release();
  return link;
}

int KORProcCompare::CompareBody(KORIComparable* iNewBody, KORIComparable* iReferenceBody, double iRelativeTolerance,
                                double iCentreTolerance, double iLengthTolerance, int& oVolumeDiffers,
                                int& oSurfaceDiffers, int& oCentreDiffers, int& oLengthDiffers)
{
  if (!iReferenceBody || !iNewBody)
    KORProcCompThrow();
  oVolumeDiffers = oSurfaceDiffers = oCentreDiffers = oLengthDiffers = 0;
  double referenceVolume = 0, referenceCentre[3] = {}, referenceSurface = 0, referenceLength = 0;
  int referenceUsesCentre = 0;
  if (iReferenceBody->GetBrepInfos(referenceVolume, referenceCentre, referenceUsesCentre, referenceSurface,
                                   referenceLength) == 1)
  {
    ProcCompTrace.traput("Attention pas de body de reference  \n");
    return 0;
  }
  double volume = 0, centre[3] = {}, surface = 0, length = 0;
  int usesCentre = 0;
  if (iNewBody->GetBrepInfos(volume, centre, usesCentre, surface, length) == 1)
  {
    ProcCompTrace.traput("pas de body nouveau \n");
    return 1;
  }
  // A reference that does not give a measure (-1) or gives 0 is not compared.
  const auto differs = [](double iNew, double iReference, double iTolerance) {
    return iReference > 0 && std::abs((iNew - iReference) / iReference) > iTolerance;
  };
  oVolumeDiffers = differs(volume, referenceVolume, iRelativeTolerance) ? 1 : 0;
  oSurfaceDiffers = differs(surface, referenceSurface, iRelativeTolerance) ? 1 : 0;
  oLengthDiffers = differs(length, referenceLength, iLengthTolerance) ? 1 : 0;
  if (referenceUsesCentre)
  {
    double square = 0;
    for (int i = 0; i < 3; ++i)
      square += (centre[i] - referenceCentre[i]) * (centre[i] - referenceCentre[i]);
    oCentreDiffers = square > iCentreTolerance * iCentreTolerance ? 1 : 0;
  }
  ProcCompTrace._traputl("diagnostic volume ", oVolumeDiffers, '\n');
  ProcCompTrace._traputl("diagnostic surface ", oSurfaceDiffers, '\n');
  ProcCompTrace._traputl("diagnostic longueur ", oLengthDiffers, '\n');
  ProcCompTrace._traputl("diagnostic centre gravite ", oCentreDiffers, '\n');
  return 0;
}

void KORProcCompOlvPrim::SetLink(void* iLink)
{
  const auto* link = static_cast<const KORProcCompOlvPrimLink*>(iLink);
  if (!link)
    KORProcCompThrow();
  SetExternal(KeyOf("OlvPrim"), BindLegacy(link->jele, link->model), 0);
}

void KORProcCompOlvOper::SetLink(void* iLink)
{
  const auto* link = static_cast<const KORProcCompOlvOperLink*>(iLink);
  if (!link)
    KORProcCompThrow();
  SetExternal(KeyOf("OlvSol"), BindLegacy(link->jele, link->model), 0);
  SetInteger(KeyOf("Ibran"), link->ibran, 0);
}

void KORProcCompOlvPath::SetLink(void* iLink)
{
  const auto* link = static_cast<const KORProcCompOlvPathLink*>(iLink);
  if (!link)
    KORProcCompThrow();
  SetExternal(KeyOf("OlvPath"), BindLegacy(link->path, link->model), 0);
  SetExternal(KeyOf("OlvCxt"), BindLegacy(link->cxt, link->model), 0);
}

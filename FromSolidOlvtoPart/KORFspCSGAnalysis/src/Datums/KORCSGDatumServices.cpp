#include "KORCSGDatumServices.h"

#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORICheckGeometry.h"
#include "KORIPrtContainer.h"
#include "KORIPrtManagement.h"
#include "KORListValKORUnicodeString.h"
#include "KORVABinding.h"

int KORCSGCheckDatumGeometry(KORCSGSolid* iSolid, int iElement, const char* iErrorTrace)
{
  KORBaseUnknown* found = KORVABindInterface(iElement, "KORICheckGeometry", 1);
  if (found == nullptr)
    return 0;
  KORICheckGeometry_var check(found);
  found->Release();
  if (check == nullptr)
    return 0;
  try
  {
    KORListValKORUnicodeString messages;
    return check->GetGeometryStatus(iSolid->GetCurrentFormat(), messages) != 0 ? 2 : 0;
  }
  catch (const KORError&)
  {
    CSGTrace.TraPutLN(iErrorTrace);
    return 2;
  }
}

KORISpecObject* KORCSGGetDatumBody(KORCSGSolid* iSolid, KORISpecObject* iDatum)
{
  const KORIPrtContainer_var container = iSolid->GetPrtContainer();
  if (container == nullptr || iDatum == nullptr)
    return nullptr;
  return container->GetFather(iDatum);
}

void KORCSGMakeDatumBodyCurrent(KORCSGSolid* iSolid, KORISpecObject* iDatum)
{
  KORISpecObject* body = KORCSGGetDatumBody(iSolid, iDatum);
  if (body == nullptr)
    return;
  const KORIPrtContainer_var container = iSolid->GetPrtContainer();
  const KORIPrtManagement_var management(container->GetPart());
  if (management != nullptr)
    management->SetCurrentTool(body);
}

KORUnicodeString KORCSGDatumMessage(const char* iKey, const std::vector<std::string>& iParameters)
{
  return KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters).c_str());
}

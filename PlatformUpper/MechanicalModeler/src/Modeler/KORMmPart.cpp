#include "Modeler/KORMmPart.h"

#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtManagement.h"
#include "KORIPrtPart.h"
#include "KORIProduct.h"
#include "KORMmPartContainer.h"
#include "TIE_KORIMfSynchroFailureReportMng.h"
#include "TIE_KORIPrtManagement.h"
#include "TIE_KORIPrtPart.h"
#include "TIE_KORIProduct.h"

KORImplementClass(KORMmPart, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIPrtPart, KORMmPart)
KORImplementTIE(KORIPrtManagement, KORMmPart)
KORImplementTIE(KORIMfSynchroFailureReportMng, KORMmPart)
KORImplementTIE(KORIProduct, KORMmPart)

KORMmPart::KORMmPart(KORMmPartContainer* iContainer)
  : KORFeature(KORUnicodeString("Part"), KORUnicodeString("Part1")), _container(iContainer)
{
}

KORMmPartContainer* KORMmPart::Container() const
{
  return _container && GetDocument() == _container ? _container : nullptr;
}

KORISpecObject* KORMmPart::GetMainTool() const
{
  const KORMmPartContainer* container = Container();
  return container ? container->GetMainTool() : nullptr;
}

KORISpecObject* KORMmPart::GetCurrentTool() const
{
  const KORMmPartContainer* container = Container();
  return container ? container->GetCurrentTool() : nullptr;
}

int KORMmPart::SetCurrentTool(KORISpecObject* iTool)
{
  KORMmPartContainer* container = Container();
  return container ? container->SetCurrentTool(iTool) : 0;
}

int KORMmPart::AddMessage(KORISpecObject* iFeature, const char* iMessage)
{
  KORMmPartContainer* container = Container();
  return container ? container->AddMessage(iFeature, iMessage) : 0;
}

int KORMmPart::GetMessageCount() const
{
  const KORMmPartContainer* container = Container();
  return container ? container->GetMessageCount() : 0;
}

const char* KORMmPart::GetMessageText(int iIndex) const
{
  const KORMmPartContainer* container = Container();
  return container ? container->GetMessageText(iIndex) : nullptr;
}

KORISpecObject* KORMmPart::GetMessageFeature(int iIndex) const
{
  const KORMmPartContainer* container = Container();
  return container ? container->GetMessageFeature(iIndex) : nullptr;
}

int KORMmPart::AddRepresentation(const char* iType, const char* iPath, const char* iName,
                                 KORISpecObject** oRepresentation, int iActivate)
{
  KORMmPartContainer* container = Container();
  return container ? container->AddRepresentation(iType, iPath, iName, oRepresentation, iActivate) : 0;
}

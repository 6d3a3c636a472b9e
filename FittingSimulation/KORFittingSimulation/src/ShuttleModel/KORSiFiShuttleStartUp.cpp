#include "KORSiFiShuttleStartUp.h"

#include "KORFeature.h"
#include "KORFeatureCatalog.h"
#include "KORIContainer.h"
#include "KORISpecObject.h"
#include "KORKeySetKORSiMuStUpDocument.h"
#include "KORMsgCatalog.h"
#include "KORSpecAttrKind.h"

KORUnicodeString KORSiFiShuttleStartUpName()
{
  KORMsgCatalog catalog;
  if (catalog.LoadMsgCatalog("KORSiMuTypes") == S_OK && catalog.HasKey("SHUTTLE.TypeName"))
    return KORUnicodeString(catalog.BuildMessage("SHUTTLE.TypeName", {}).c_str());
  return KORUnicodeString("Shuttle");
}

KORISpecObject* KORSiFiFindOrCreateShuttleStartUp(KORIContainer* iStartUpContainer)
{
  if (!iStartUpContainer)
    return nullptr;
  const KORUnicodeString name = KORSiFiShuttleStartUpName();
  const KORUnicodeString type(KORSiFiShuttleType);
  const char* specObjects = KORISpecObject::ClassName();
  if (auto* found = static_cast<KORISpecObject*>(FindStartUp(specObjects, type, name, iStartUpContainer)))
  {
    found->SetName(name);
    return found;
  }
  auto* created = static_cast<KORISpecObject*>(
    CreateStartUp(name, type, specObjects, iStartUpContainer, "KORSiMuGenSpec", nullptr));
  if (!created)
    return nullptr;
  KORBaseUnknown* implementation = created->GetImpl(0);
  if (implementation && implementation->IsAKindOf("KORFeature"))
  {
    auto* startUp = static_cast<KORFeature*>(implementation);
    startUp->AddAttribute(KORKeySetKORSiMuStUpDocument::Products, tk_list, tk_specobject, 1);
    startUp->AddAttribute(KORKeySetKORSiMuStUpDocument::Anchor, tk_list, tk_double, 0);
    startUp->AddAttribute(KORKeySetKORSiMuStUpDocument::Positions, tk_list, tk_double, 0);
  }
  MakeDefinitionReady(created);
  return created;
}

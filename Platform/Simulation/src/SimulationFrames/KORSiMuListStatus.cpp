#include "KORSiMuListStatus.h"

#include "KORFeature.h"
#include "KORISiList.h"
#include "KORISiListSearchable.h"
#include "KORISiTemporaryObject.h"
#include "KORSiLaList_SiList.h"
#include "TIE_KORISiListSearchable.h"
#include "TIE_KORISiTemporaryObject.h"

KORImplementClass(KORSiMuListStatus, DataExtension, KORFeatureExtension, Simulation)
KORImplementTIE(KORISiTemporaryObject, KORSiMuListStatus)
KORImplementTIE(KORISiListSearchable, KORSiMuListStatus)

namespace
{
KORFeatureExtension* KORMakeListStatus(KORFeature* iFeature)
{
  return new KORSiMuListStatus(iFeature);
}

bool KORHasListName(KORBaseUnknown* iList)
{
  KORISiList_var list(iList);
  return list && !list->GetListName().GetText().empty();
}

const int listStatusRegistration =
  (KORDictionary::Instance().AddLateTypeExtension(
     KORSiLaList_SiList::LateType, KORISiTemporaryObject::MetaObject(),
     [](KORBaseUnknown* iList) -> KORExtensionAdapter* {
       return KORFeatureExtension::FindOrMake(iList, KORSiMuListStatus::MetaObject(), &KORMakeListStatus);
     }),
   KORDictionary::Instance().AddLateTypeExtension(
     KORSiLaList_SiList::LateType, KORISiListSearchable::MetaObject(),
     [](KORBaseUnknown* iList) -> KORExtensionAdapter* {
       // An unnamed list serves no search: no extension, so the interface is not offered.
       if (!KORHasListName(iList))
         return nullptr;
       return KORFeatureExtension::FindOrMake(iList, KORSiMuListStatus::MetaObject(), &KORMakeListStatus);
     }),
   0);
} // namespace

KORSiMuListStatus::KORSiMuListStatus(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiMuListStatus::~KORSiMuListStatus() = default;

const char* KORSiMuListStatus::GetSearchName()
{
  KORISiList_var list(static_cast<KORBaseUnknown*>(GetFeature()));
  _name = list ? list->GetListName().GetText() : std::string();
  return _name.c_str();
}

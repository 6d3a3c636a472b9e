#include "KORSiFiShuttle_SiList.h"

#include "KORFeature.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "TIE_KORISiList.h"

KORImplementClass(KORSiFiShuttle_SiList, DataExtension, KORSiLaList_SiList, FittingSimulation)
KORImplementTIE(KORISiList, KORSiFiShuttle_SiList)

namespace
{
struct KORSiFiShuttleListRegistration
{
  KORSiFiShuttleListRegistration()
  {
    KORFeatureExtension::Register<KORSiFiShuttle_SiList>(KORSiFiShuttleType, KORISiList::MetaObject());
  }
};
const KORSiFiShuttleListRegistration SiFiShuttleListRegistration;
} // namespace

KORSiFiShuttle_SiList::KORSiFiShuttle_SiList(KORFeature* iFeature) : KORSiLaList_SiList(iFeature) {}

KORSiFiShuttle_SiList::~KORSiFiShuttle_SiList() = default;

void KORSiFiShuttle_SiList::GetListOfObjects(KORListValKORBaseUnknown_var& oObjects)
{
  oObjects.RemoveAll();
  KORSiFiShuttle_SiShuttle* shuttle = KORSiFiShuttle_SiShuttle::Of(GetFeature());
  if (!shuttle)
    return;
  const int count = shuttle->GetNbProductLists();
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = shuttle->GetProductList(i);
    if (!list)
      continue;
    KORListValKORBaseUnknown_var objects;
    list->GetListOfObjects(objects);
    list->Release();
    for (const KORBaseUnknown_var& object : objects)
      oObjects.Append(object);
  }
}

int KORSiFiShuttle_SiList::AddObject(KORBaseUnknown*, int, int) { return 0; }

int KORSiFiShuttle_SiList::RemoveObject(int, int) { return 0; }

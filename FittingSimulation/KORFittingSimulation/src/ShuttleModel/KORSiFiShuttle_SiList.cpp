#include "KORSiFiShuttle_SiList.h"

#include "KORFeature.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "TIE_KORISiList.h"

#include <unordered_set>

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
  std::unordered_set<KORBaseUnknown*> visited;
  if (KORSiFiShuttle_SiShuttle* shuttle = KORSiFiShuttle_SiShuttle::Of(GetFeature()))
    shuttle->AppendObjects(oObjects, visited);
}

int KORSiFiShuttle_SiList::AddObject(KORBaseUnknown*, int, int) { return 0; }

int KORSiFiShuttle_SiList::RemoveObject(int, int) { return 0; }

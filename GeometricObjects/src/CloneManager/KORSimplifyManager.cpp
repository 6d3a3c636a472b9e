#include "KORSimplifyManager.h"

#include "KORAssociation.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORTransfoSimplify.h"

KORSimplifyManager::KORSimplifyManager() = default;

KORSimplifyManager::~KORSimplifyManager()
{
  KORGeoFactory* factory = GetFactory();
  const KORMapGeoToAssoc& map = GetMap();
  for (int position = 0; factory && position < map.GetCount(); ++position)
  {
    const KORAssociation& association = *map.GetAssociation(position);
    KORITOVObject* image = association.GetOut();
    if (association.GetInputType() != KORAssociation::KORInputLinked || !image || image == association.GetIn())
      continue;
    try
    {
      factory->Remove(image, KORITOVContainer::KORRemoveObjectOnly);
    }
    catch (const std::exception& error)
    {
      KORManagerReportError("KORSimplifyManager::~KORSimplifyManager", error);
    }
    catch (...)
    {
      KORManagerReportError("KORSimplifyManager::~KORSimplifyManager");
    }
  }
}

void KORSimplifyManager::CreateTransformation()
{
  KORGeoFactory* container = GetMap().GetKey(0)->GetContainer();
  if (!container)
    KORGeoThrowInternalError(0x20008, "KORTransfoManager::CreateTransformation");
  SetFactory(container);
  SetVariant(std::make_unique<KORTransfoSimplify>(*this, 0, AreImagesExplicit()));
}

void KORSimplifyManager::WriteReport(KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType, unsigned char)
{
  ReportImages(ioJournal, iType, false);
}

#include "KORCloneManager.h"

#include "KORAssociation.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORITOVObject.h"
#include "KORListPtrKORGeometry.h"
#include "KORManagerTools.h"
#include "KORMapGeoToAssoc.h"
#include "KORTOVDebug.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalList.h"

namespace
{
constexpr int ShareMode = 1;
constexpr int DuplicateMode = 2;

// One use of a journal information, given back at the end of the scope.
struct InfoUse
{
  KORTOVJournalInfo* info = nullptr;
  ~InfoUse() { KORTOVJournalInfo::Release(info); }
  KORTOVJournalInfo* Get(bool iWanted)
  {
    if (iWanted && !info)
    {
      info = new KORTOVJournalInfo(0);
      KORTOVJournalInfo::AddUse(info);
    }
    return info;
  }
};

// A cell owns the domains it links to.
bool IsOwnedLink(const KORITOVObject* iObject, const KORITOVObject* iLinked, int iFlag)
{
  return iFlag != 0 ||
         (iObject->IsATypeOf(KORManagerType::Cell) && iLinked && iLinked->IsATypeOf(KORManagerType::Domain));
}
} // namespace

KORCloneManager::KORCloneManager(KORGeoFactory* iTarget, KORCloneManagerType iType)
  : _map(std::make_unique<KORMapGeoToAssoc>()), _target(nullptr),
    _mode(iType == KORCloneShareInvariant ? ShareMode : DuplicateMode)
{
  SetFactory(iTarget);
}

KORCloneManager::KORCloneManager(KORGeoFactory* iTarget)
  : _map(std::make_unique<KORMapGeoToAssoc>()), _target(nullptr), _mode(0)
{
  SetFactory(iTarget);
}

KORCloneManager::~KORCloneManager()
{
  if (_mode != 0)
  {
    // Copies made for found objects are the copies' own business: they become implicit.
    for (int position = 0; position < _map->GetCount(); ++position)
    {
      const KORAssociation* association = _map->GetAssociation(position);
      KORITOVObject* image = association->GetOut();
      if (association->GetInputType() != KORAssociation::KORInputLinked || !image || image == association->GetIn())
        continue;
      try
      {
        if (image->IsExplicit())
          image->SetMode(KORTOVImplicit);
      }
      catch (const std::exception& error)
      {
        KORManagerReportError("KORCloneManager::~KORCloneManager", error);
      }
      catch (...)
      {
        KORManagerReportError("KORCloneManager::~KORCloneManager");
      }
    }
  }
  DeleteAssociations();
}

void KORCloneManager::DeleteAssociations()
{
  for (int position = 0; position < _map->GetCount(); ++position)
    delete _map->GetAssociation(position);
  _map.reset();
}

void KORCloneManager::SetFactory(KORGeoFactory* iTarget)
{
  _target = iTarget;
  _imagesExplicit = 0;
  if (_target)
    _imagesExplicit = _target->IsEqual(_target->GetImplicitGeoFactory()) ? 0 : 1;
}

KORAssociation* KORCloneManager::FindAssociation(const KORITOVObject* iObject) const { return _map->Locate(iObject); }

void KORCloneManager::Insert(KORITOVObject* iObject, KORAssociation* iAssociation)
{
  if (!_map->Insert(iObject, iAssociation))
    delete iAssociation;
}

void KORCloneManager::Add(KORITOVObject* iObject, KORITOVObject* iImage)
{
  iObject = KORTOVDebug::kormkitf(iObject);
  iImage = KORTOVDebug::kormkitf(iImage);
  if (!iObject)
    KORGeoThrowInternalError(0x20008, "KORCloneManager::Add");
  if (FindAssociation(iObject))
    return;
  Insert(iObject, new KORAssociation(iObject, iImage, KORAssociation::KORInputGiven, 0, KORAssociation::Unknown,
                                     KORAssociation::Unknown));
}

void KORCloneManager::Run()
{
  const int count = _map->GetCount();
  if (count == 0)
    return;
  if (_mode == ShareMode)
  {
    KORGeoFactory* container = _map->GetKey(0)->GetContainer();
    KORGeoFactory* implicit = container ? container->GetImplicitGeoFactory() : nullptr;
    if (!container || !implicit)
      KORGeoThrowInternalError(0x20008, "KORCloneManager::Run");
    // Objects cannot be shared across factories.
    if (!container->IsEqual(_target) && !implicit->IsEqual(_target))
      _mode = DuplicateMode;
  }
  for (int position = 0; position < count; ++position)
    FindLinks(_map->GetKey(position));
  if (_mode == ShareMode)
    for (int position = 0; position < _map->GetCount(); ++position)
      AnalysisOfLinks(_map->GetKey(position));
  for (int position = 0; position < count; ++position)
  {
    KORAssociation* association = _map->GetAssociation(position);
    if (!association->GetOut())
      association->SetOut(CloneAdded(association->GetIn()));
  }
}

KORITOVObject* KORCloneManager::CloneAdded(KORITOVObject* iObject)
{
  KORITOVObject* image = iObject->Clone(*this);
  if (image)
    image->SetMode(_imagesExplicit ? KORTOVExplicit : KORTOVImplicit);
  return image;
}

void KORCloneManager::FindLinks(KORITOVObject* iObject)
{
  const KORManagerLinks links(iObject);
  for (int rank = 1; rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!linked)
      continue;
    KORAssociation* association = FindAssociation(linked);
    if (association && association->GetInputType() == KORAssociation::KORInputLinked)
      continue;
    if (!association)
    {
      Add(linked, nullptr);
      association = FindAssociation(linked);
      if (association)
        association->SetInputType(KORAssociation::KORInputLinked);
    }
    FindLinks(linked);
  }
}

short KORCloneManager::CheckLinks(KORITOVObject* iObject)
{
  KORAssociation* association = FindAssociation(iObject);
  if (!association)
    return 0;
  const short cached = association->GetInvarianceOfLinks();
  if (cached == 0 || cached == 1)
    return cached;
  const KORManagerLinks links(iObject);
  bool unchanged = true;
  for (int rank = 1; unchanged && rank <= links.Size(); ++rank)
  {
    KORITOVObject* linked = links.Link(rank);
    if (!linked)
      continue;
    const KORAssociation* linkedAssociation = FindAssociation(linked);
    if (linkedAssociation && linkedAssociation->GetInputType() == KORAssociation::KORInputGiven)
      unchanged = linkedAssociation->GetOut() == linked;
    unchanged = unchanged && CheckLinks(linked) == 1;
  }
  association->SetInvarianceOfLinks(unchanged ? 1 : 0);
  return unchanged ? 1 : 0;
}

void KORCloneManager::AnalysisOfLinks(KORITOVObject* iObject)
{
  const KORManagerLinks links(iObject);
  const KORAssociation* association = FindAssociation(iObject);
  if (links.Size() == 0 || !association)
    return;
  bool hasOwnedLink = false;
  for (int rank = 1; rank <= links.Size(); ++rank)
    hasOwnedLink = hasOwnedLink || IsOwnedLink(iObject, links.Link(rank), links.Flag(rank));
  const bool copied = association->GetInputType() == KORAssociation::KORInputGiven ||
                      (hasOwnedLink && CheckLinks(iObject) == 0);
  if (!copied)
    return;
  // What an object owns is copied with it.
  for (int rank = 1; rank <= links.Size(); ++rank)
  {
    if (!IsOwnedLink(iObject, links.Link(rank), links.Flag(rank)))
      continue;
    if (KORAssociation* owned = FindAssociation(links.Link(rank)))
      owned->SetInvarianceOfLinks(0);
  }
}

KORITOVObject* KORCloneManager::ComputeImage(KORITOVObject* iObject)
{
  KORAssociation* association = FindAssociation(iObject);
  if (!association)
    KORGeoThrowInternalError(0x20008, "KORCloneManager::ComputeImage");
  if (KORITOVObject* image = association->GetOut())
    return image;
  KORITOVObject* image = nullptr;
  if (association->GetInputType() == KORAssociation::KORInputGiven)
    image = CloneAdded(iObject);
  else if (_mode == ShareMode && CheckLinks(iObject) == 1)
    image = iObject;
  else
    image = iObject->Clone(*this);
  association->SetOut(image);
  return image;
}

KORITOVObject* KORCloneManager::ReadImage(KORITOVObject* iObject)
{
  iObject = KORTOVDebug::kormkitf(iObject);
  const KORAssociation* association = FindAssociation(iObject);
  if (!association)
    return nullptr;
  return association->GetOut() ? association->GetOut() : iObject;
}

bool KORCloneManager::WantsInfo(KORTOVJournal::Type iType, unsigned char iFlag)
{
  return iType == KORTOVJournal::Modification && iFlag != 0;
}

void KORCloneManager::WriteReport(KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType, unsigned char iFlag)
{
  ReportImages(ioJournal, iType, WantsInfo(iType, iFlag));
}

void KORCloneManager::ReportImages(KORTOVJournalList* iJournal, KORTOVJournal::Type iType, bool iWithInfo)
{
  if (!iJournal)
    return;
  InfoUse info;
  for (int position = 0; position < _map->GetCount(); ++position)
  {
    const KORAssociation* association = _map->GetAssociation(position);
    KORITOVObject* object = association->GetIn();
    KORITOVObject* image = association->GetOut();
    if (!image || image == object || !object->IsATypeOf(KORManagerType::ReportedCell))
      continue;
    auto* from = dynamic_cast<KORGeometry*>(object);
    auto* to = dynamic_cast<KORGeometry*>(image);
    if (from && to)
      iJournal->Report(iType, KORListPtrKORGeometry{from}, KORListPtrKORGeometry{to}, info.Get(iWithInfo));
  }
}

void KORCloneManager::WriteReport(KORITOVObject* iObject, KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType,
                                  unsigned char iFlag)
{
  if (!iObject || !ioJournal)
    return;
  KORITOVObject* image = ReadImage(iObject);
  auto* from = dynamic_cast<KORGeometry*>(iObject);
  auto* to = dynamic_cast<KORGeometry*>(image);
  if (!from || !to)
    return;
  InfoUse info;
  ioJournal->Report(iType, KORListPtrKORGeometry{from}, KORListPtrKORGeometry{to}, info.Get(WantsInfo(iType, iFlag)));
}

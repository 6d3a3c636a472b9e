#include "KORSiFiShuttle_SiShuttle.h"

#include "KORFeatContainer.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIModelEvents.h"
#include "KORIMovable.h"
#include "KORISelectMove3D.h"
#include "KORISiExperiment.h"
#include "KORISiExperimentFactory.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORKeySetKORSiMuStUpDocument.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiMuExperiment.h"
#include "KORSiMuManipController.h"
#include "KORSiMuNotifications.h"
#include "KORSiMuServices.h"
#include "TIE_KORISiShuttle.h"

#include <cmath>

KORImplementClass(KORSiFiShuttle_SiShuttle, DataExtension, KORFeatureExtension, FittingSimulation)
KORImplementTIE(KORISiShuttle, KORSiFiShuttle_SiShuttle)

namespace
{
struct KORSiFiShuttleRegistration
{
  KORSiFiShuttleRegistration()
  {
    KORFeatureExtension::Register<KORSiFiShuttle_SiShuttle>(KORSiFiShuttleType, KORISiShuttle::MetaObject());
  }
};
const KORSiFiShuttleRegistration SiFiShuttleRegistration;

KORISpecAttrKey_var KORSiFiKey(const KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature ? iFeature->GetAttrKey(iName) : nullptr;
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

int KORSiFiObjectCount(KORISiList* iList)
{
  if (!iList)
    return 0;
  KORListValKORBaseUnknown_var objects;
  iList->GetListOfObjects(objects);
  return objects.Size();
}

// Whether the list is the target or holds it through shuttles nested at any depth.
bool KORSiFiReaches(KORISiList* iList, KORBaseUnknown* iTarget, std::unordered_set<KORBaseUnknown*>& ioVisited)
{
  KORBaseUnknown* implementation = iList ? iList->GetImpl(0) : nullptr;
  if (!implementation)
    return false;
  if (implementation == iTarget)
    return true;
  KORSiFiShuttle_SiShuttle* nested = KORSiFiShuttle_SiShuttle::Of(implementation);
  if (!nested || !ioVisited.insert(implementation).second)
    return false;
  const int count = nested->GetNbProductLists();
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = nested->GetProductList(i);
    const bool reaches = KORSiFiReaches(list, iTarget, ioVisited);
    if (list)
      list->Release();
    if (reaches)
      return true;
  }
  return false;
}

// Whether every place the list would store is finite: a nested shuttle's anchor 0, each object's position.
bool KORSiFiPlacesFinite(KORISiList* iList)
{
  if (KORSiFiShuttle_SiShuttle* nested = KORSiFiShuttle_SiShuttle::Of(iList))
  {
    KORMathTransformation anchor;
    nested->GetAnchor(anchor, 0);
    return KORSiFiShuttle_SiShuttle::IsFinite(anchor);
  }
  KORListValKORBaseUnknown_var objects;
  iList->GetListOfObjects(objects);
  for (const KORBaseUnknown_var& object : objects)
  {
    KORIMovable_var movable(object.GetPointer());
    if (movable && !KORSiFiShuttle_SiShuttle::IsFinite(KORSiMuGetAbsolutePosition(movable, 0)))
      return false;
  }
  return true;
}
} // namespace

bool KORSiFiShuttle_SiShuttle::IsFinite(const KORMathTransformation& iTransformation)
{
  double coefficients[12];
  iTransformation.GetCoef(coefficients);
  for (const double coefficient : coefficients)
    if (!std::isfinite(coefficient))
      return false;
  return true;
}

void KORSiFiShuttle_SiShuttle::AppendObjects(KORListValKORBaseUnknown_var& ioObjects,
                                             std::unordered_set<KORBaseUnknown*>& ioVisited)
{
  if (!ioVisited.insert(GetFeature()).second)
    return;
  const int count = GetNbProductLists();
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = GetProductList(i);
    if (!list)
      continue;
    KORListValKORBaseUnknown_var objects;
    if (KORSiFiShuttle_SiShuttle* nested = Of(list))
      nested->AppendObjects(ioObjects, ioVisited);
    else
      list->GetListOfObjects(objects);
    list->Release();
    for (const KORBaseUnknown_var& object : objects)
      ioObjects.Append(object);
  }
}

KORSiFiShuttle_SiShuttle::KORSiFiShuttle_SiShuttle(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiFiShuttle_SiShuttle::~KORSiFiShuttle_SiShuttle() = default;

KORSiFiShuttle_SiShuttle* KORSiFiShuttle_SiShuttle::Of(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature") ||
      static_cast<KORFeature*>(implementation)->GetType() != KORUnicodeString(KORSiFiShuttleType))
    return nullptr;
  KORFeatureExtension* extension =
    FindOrMake(implementation, MetaObject(), [](KORFeature* iFeature) -> KORFeatureExtension* {
      return new KORSiFiShuttle_SiShuttle(iFeature);
    });
  if (!extension)
    return nullptr;
  extension->Release();
  return static_cast<KORSiFiShuttle_SiShuttle*>(extension);
}

KORISiShuttle* KORSiFiShuttle_SiShuttle::GetShuttle()
{
  KORISiShuttle_var shuttle(static_cast<KORBaseUnknown*>(GetFeature()));
  KORISiShuttle* answer = shuttle;
  if (answer)
    answer->AddRef();
  return answer;
}

KORUnicodeString KORSiFiShuttle_SiShuttle::GetShuttleName() { return GetFeature()->GetName(); }

void KORSiFiShuttle_SiShuttle::SetShuttleName(const KORUnicodeString& iName) { GetFeature()->SetName(iName); }

int KORSiFiShuttle_SiShuttle::GetNbAnchors()
{
  return GetFeature()->GetListSize(KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Anchor)) / 12;
}

int KORSiFiShuttle_SiShuttle::GetAnchor(KORMathTransformation& oAnchor, int iIndex)
{
  if (iIndex < 0 || iIndex >= GetNbAnchors())
    return 0;
  const KORISpecAttrKey_var key = KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Anchor);
  double coefficients[12];
  for (int i = 0; i < 12; ++i)
    coefficients[i] = GetFeature()->GetDouble(key, iIndex * 12 + i + 1);
  oAnchor.SetCoef(coefficients);
  return 1;
}

int KORSiFiShuttle_SiShuttle::SetAnchor(const KORMathTransformation& iAnchor, int iIndex)
{
  KORFeature* feature = GetFeature();
  const KORISpecAttrKey_var key = KORSiFiKey(feature, KORKeySetKORSiMuStUpDocument::Anchor);
  if (!key)
    return 0;
  const int count = GetNbAnchors();
  double coefficients[12];
  iAnchor.GetCoef(coefficients);
  if (iIndex == -1)
  {
    const int size = feature->GetListSize(key);
    for (int i = 0; i < 12; ++i)
      feature->SetDouble(key, coefficients[i], size + i + 1);
    return 1;
  }
  if (iIndex < 0 || iIndex >= count)
    return 0;
  if (count < 2)
    feature->RemoveAll(key);
  for (int i = 0; i < 12; ++i)
    feature->SetDouble(key, coefficients[i], iIndex * 12 + i + 1);
  if (iIndex == 0)
    NotifyMatrix(iAnchor);
  return 1;
}

void KORSiFiShuttle_SiShuttle::NotifyMatrix(const KORMathTransformation& iAnchor)
{
  KORBaseUnknown* container =
    KORSiMuFindContainers(GetFeature()->GetDocument(), KORIModelEvents::ClassName(), KORSiFiShuttleContType, 0);
  if (!container)
    return;
  double c[12];
  iAnchor.GetCoef(c);
  const float matrix[16] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), 0.f,
                            static_cast<float>(c[3]), static_cast<float>(c[4]), static_cast<float>(c[5]), 0.f,
                            static_cast<float>(c[6]), static_cast<float>(c[7]), static_cast<float>(c[8]), 0.f,
                            static_cast<float>(c[9]), static_cast<float>(c[10]), static_cast<float>(c[11]), 1.f};
  static_cast<KORIModelEvents*>(container)->Dispatch(KORModifyMatrix(GetFeature(), matrix, 0));
  container->Release();
}

int KORSiFiShuttle_SiShuttle::RemoveAnchor(int iIndex)
{
  if (iIndex <= 0 || iIndex >= GetNbAnchors())
    return 0;
  const KORISpecAttrKey_var key = KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Anchor);
  for (int i = 0; i < 12; ++i)
    GetFeature()->RemoveListValue(key, iIndex * 12 + 1);
  return 1;
}

void KORSiFiShuttle_SiShuttle::GetItemPosition(KORMathTransformation& oPosition, int iListIndex, int iItemIndex)
{
  KORMathTransformation anchor;
  GetAnchor(anchor, 0);
  KORMathTransformation relative;
  GetRelativeItemPosition(relative, iListIndex, iItemIndex);
  oPosition = anchor * relative;
}

int KORSiFiShuttle_SiShuttle::GetNbProductLists()
{
  return GetFeature()->GetListSize(KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Products));
}

KORISiList* KORSiFiShuttle_SiShuttle::GetProductList(int iIndex)
{
  if (iIndex < 0 || iIndex >= GetNbProductLists())
    return nullptr;
  KORISpecObject* object =
    GetFeature()->GetSpecObject(KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Products), iIndex + 1);
  if (!object)
    return nullptr;
  // A deleted list is no list of the shuttle's any more.
  KORISiList_var list(object->IsNull() ? nullptr : static_cast<KORBaseUnknown*>(object));
  object->Release();
  KORISiList* answer = list;
  if (answer)
    answer->AddRef();
  return answer;
}

void KORSiFiShuttle_SiShuttle::AddProductList(KORISiList* iList) { SetProductList(iList, -1, true); }

void KORSiFiShuttle_SiShuttle::SetProductList(KORISiList* iList, int iIndex) { SetProductList(iList, iIndex, true); }

void KORSiFiShuttle_SiShuttle::Subscribe(KORISiList* iList, int iSlot)
{
  KOREventSubscriber* publisher = iList ? iList->GetListPublisher() : nullptr;
  if (!publisher || iSlot < 0 || iSlot >= static_cast<int>(_modifyCallbacks.size()))
    return;
  _modifyCallbacks[iSlot] = AddCallback(publisher, iList->GetModifyNotificationName(),
                                        &KORSiFiShuttle_SiShuttle::OnProductListModified, this);
  _noValidateCallbacks[iSlot] = AddCallback(publisher, iList->GetModifyNoValidateNotificationName(),
                                            &KORSiFiShuttle_SiShuttle::OnProductListModifiedNoValidate, this);
}

void KORSiFiShuttle_SiShuttle::Unsubscribe(KORISiList* iList, int iSlot)
{
  if (iSlot < 0 || iSlot >= static_cast<int>(_modifyCallbacks.size()))
    return;
  if (KOREventSubscriber* publisher = iList ? iList->GetListPublisher() : nullptr)
  {
    if (_modifyCallbacks[iSlot])
      RemoveCallback(publisher, _modifyCallbacks[iSlot]);
    if (_noValidateCallbacks[iSlot])
      RemoveCallback(publisher, _noValidateCallbacks[iSlot]);
  }
  _modifyCallbacks[iSlot] = 0;
  _noValidateCallbacks[iSlot] = 0;
}

void KORSiFiShuttle_SiShuttle::SetProductList(KORISiList* iList, int iIndex, bool iRecenter)
{
  KORFeature* feature = GetFeature();
  if (!iList)
    return;
  // A list that holds this shuttle, itself or through others, would make a move drive it forever; a
  // place that is not finite would spread into the anchor and every entry.
  std::unordered_set<KORBaseUnknown*> visited;
  if (KORSiFiReaches(iList, feature, visited) || !KORSiFiPlacesFinite(iList))
    return;
  KORISpecObject_var reference(static_cast<KORBaseUnknown*>(iList));
  const KORISpecAttrKey_var key = KORSiFiKey(feature, KORKeySetKORSiMuStUpDocument::Products);
  if (!reference || !key)
    return;
  _objectCount = 0;
  const int count = GetNbProductLists();
  int slot = -1;
  if (iIndex == -1 || count == 0)
  {
    _modifyCallbacks.resize(static_cast<size_t>(count) + 1, 0);
    _noValidateCallbacks.resize(static_cast<size_t>(count) + 1, 0);
    _objectCount = KORSiFiObjectCount(iList);
    feature->SetSpecObject(key, reference, count + 1);
    slot = count;
  }
  else if (iIndex >= 0 && iIndex < count)
  {
    _modifyCallbacks.resize(static_cast<size_t>(count), 0);
    _noValidateCallbacks.resize(static_cast<size_t>(count), 0);
    KORISiList* old = GetProductList(iIndex);
    Unsubscribe(old, iIndex);
    if (old)
      old->Release();
    _objectCount = KORSiFiObjectCount(iList);
    feature->SetSpecObject(key, reference, iIndex + 1);
    slot = iIndex;
  }
  if (slot < 0)
    return;
  Subscribe(iList, slot);
  if (!iRecenter)
    return;
  Recenter(0);
  KORSiMuCreateModelEvent(iList, nullptr);
  KORBaseUnknown* listImplementation = iList->GetImpl(0);
  if (listImplementation && listImplementation->IsAKindOf("KORFeature"))
    KORSiMuModifSpecEvent(static_cast<KORFeature*>(listImplementation)->GetDocument());
}

void KORSiFiShuttle_SiShuttle::RemoveProductList(int iIndex)
{
  const int count = GetNbProductLists();
  if (iIndex < 0 || iIndex >= count)
    return;
  KORISiList* old = GetProductList(iIndex);
  Unsubscribe(old, iIndex);
  if (old)
    old->Release();
  if (count == 1)
  {
    _modifyCallbacks.clear();
    _noValidateCallbacks.clear();
  }
  else if (iIndex < static_cast<int>(_modifyCallbacks.size()))
  {
    _modifyCallbacks.erase(_modifyCallbacks.begin() + iIndex);
    _noValidateCallbacks.erase(_noValidateCallbacks.begin() + iIndex);
  }
  GetFeature()->RemoveListValue(KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Products), iIndex + 1);
  Recenter(0);
}

int KORSiFiShuttle_SiShuttle::CountEntriesBefore(int iListIndex)
{
  int entries = 0;
  for (int j = 0; j < iListIndex; ++j)
  {
    KORISiList* list = GetProductList(j);
    if (!list)
      continue;
    entries += Of(list) ? 1 : KORSiFiObjectCount(list);
    list->Release();
  }
  return entries;
}

void KORSiFiShuttle_SiShuttle::GetRelativeItemPosition(KORMathTransformation& oPosition, int iListIndex,
                                                       int iItemIndex)
{
  if (iListIndex < 0 || iListIndex >= GetNbProductLists())
    return;
  oPosition = KORMathTransformation();
  KORISiList* list = GetProductList(iListIndex);
  const int entriesOfList = !list ? 0 : (Of(list) ? 1 : KORSiFiObjectCount(list));
  if (list)
    list->Release();
  // The entry of the item inside its list: none past the list's entries.
  if (iItemIndex < 0 || iItemIndex >= entriesOfList)
    return;
  const int entry = CountEntriesBefore(iListIndex) + iItemIndex;
  const KORISpecAttrKey_var key = KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Positions);
  // Entries not (yet) written read as the identity.
  if (GetFeature()->GetListSize(key) < entry * 12 + 12)
    return;
  double coefficients[12];
  for (int i = 0; i < 12; ++i)
    coefficients[i] = GetFeature()->GetDouble(key, entry * 12 + i + 1);
  oPosition.SetCoef(coefficients);
}

void KORSiFiShuttle_SiShuttle::AppendEntry(const KORMathTransformation& iPosition)
{
  const KORISpecAttrKey_var key = KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Positions);
  double coefficients[12];
  iPosition.GetCoef(coefficients);
  const int size = GetFeature()->GetListSize(key);
  for (int i = 0; i < 12; ++i)
    GetFeature()->SetDouble(key, coefficients[i], size + i + 1);
}

int KORSiFiShuttle_SiShuttle::ComputeItemPositions(int iIndex)
{
  const int count = GetNbProductLists();
  if (iIndex == -1)
  {
    GetFeature()->RemoveAll(KORSiFiKey(GetFeature(), KORKeySetKORSiMuStUpDocument::Positions));
    for (int i = 0; i < count; ++i)
      ComputeItemPositions(i);
    return 1;
  }
  if (iIndex < 0 || iIndex >= count)
    return 0;
  KORMathTransformation anchor;
  GetAnchor(anchor, 0);
  KORMathTransformation inverse;
  anchor.Inverse(inverse);
  KORISiList* list = GetProductList(iIndex);
  if (!list)
    return 1;
  if (KORSiFiShuttle_SiShuttle* nested = Of(list))
  {
    KORMathTransformation nestedAnchor;
    nested->GetAnchor(nestedAnchor, 0);
    AppendEntry(inverse * nestedAnchor);
    list->Release();
    return 1;
  }
  KORListValKORBaseUnknown_var objects;
  list->GetListOfObjects(objects);
  list->Release();
  for (const KORBaseUnknown_var& object : objects)
  {
    KORIMovable_var movable(object.GetPointer());
    AppendEntry(movable ? inverse * KORSiMuGetAbsolutePosition(movable, 0) : KORMathTransformation());
  }
  return 1;
}

void KORSiFiShuttle_SiShuttle::Recenter(int iMode)
{
  KORFeature* feature = GetFeature();
  KORListValKORBaseUnknown_var objects;
  KORISiList_var self(static_cast<KORBaseUnknown*>(feature));
  if (self)
    self->GetListOfObjects(objects);
  const int count = objects.Size();
  const bool wanted = iMode == 0 || (iMode == 1 && _objectCount == 0 && count > 0);
  if (wanted && !IsUsedInExperiment(feature))
  {
    std::vector<KORSiMuSphere> spheres;
    for (const KORBaseUnknown_var& object : objects)
      spheres.push_back(KORSiMuGetAbsoluteBoundingElement(object, 0));
    const KORSiMuSphere united = KORSiMuSphereUnion(spheres);
    // No object (or none with a sphere): anchor 0 stays where it is.
    if (!united.IsEmpty())
    {
      const KORMathTransformation centre(united.centre - KORMathO);
      SetAnchor(centre, 0);
      if (KORSiMuManipController* controller = KORSiMuManipController::GetManipController(feature))
      {
        KORISelectMove3D_var moved(static_cast<KORBaseUnknown*>(feature));
        controller->SetPosition(centre * KORMathAxis(), moved);
      }
    }
  }
  _objectCount = count;
  ComputeItemPositions(-1);
}

void KORSiFiShuttle_SiShuttle::OnProductListModified(KORCallbackEvent iEvent, void*, KORNotification*,
                                                     KORCallbackData, KORCallback)
{
  Recenter(0);
  KORISiList_var self(static_cast<KORBaseUnknown*>(GetFeature()));
  if (self)
    self->GetListPublisher()->GetCallbackManager()->DispatchCallbacks(iEvent, nullptr, GetFeature());
}

void KORSiFiShuttle_SiShuttle::OnProductListModifiedNoValidate(KORCallbackEvent iEvent, void*, KORNotification*,
                                                               KORCallbackData, KORCallback)
{
  Recenter(1);
  KORISiList_var self(static_cast<KORBaseUnknown*>(GetFeature()));
  if (self)
    self->GetListPublisher()->GetCallbackManager()->DispatchCallbacks(iEvent, nullptr, GetFeature());
}

bool KORSiFiShuttle_SiShuttle::IsUsedInExperiment(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation)
    return false;
  KORDocument* document = implementation->IsAKindOf("KORFeature")
                            ? static_cast<KORFeature*>(implementation)->GetDocument()
                            : nullptr;
  // A query asks, it makes no container.
  KORBaseUnknown* container = KORSiMuFindContainers(document ? document : KORSiMuCurrentDocument(), nullptr,
                                                    KORSiMuExperiment::ContainerType, 0);
  if (!container)
    return false;
  KORListValKORBaseUnknown_var experiments;
  if (container->IsAKindOf("KORFeatContainer"))
    static_cast<KORFeatContainer*>(container)->ListMembersHere(KORISiExperiment::ClassName(), experiments);
  container->Release();
  for (const KORBaseUnknown_var& member : experiments)
  {
    KORISiExperiment_var experiment(member.GetPointer());
    if (!experiment)
      continue;
    const int count = experiment->GetNbSimulatedObjects();
    for (int i = 1; i <= count; ++i)
    {
      KORBaseUnknown* simulated = experiment->GetSimulatedObject(i);
      const bool same = simulated && simulated->GetImpl(0) == implementation;
      if (simulated)
        simulated->Release();
      if (same)
        return true;
    }
  }
  return false;
}

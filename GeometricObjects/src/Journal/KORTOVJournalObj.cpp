#include "KORTOVJournalObj.h"

#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORITOVObject.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVJournalTools.h"
#include "KORTOVLogBook.h"

#include <cstring>
#include <unordered_set>
#include <vector>

using KORTOVJournalTools::IdentityOf;
using KORTOVJournalTools::IsBody;

const int KORTOVJournalObj::DEFAULT_NATURE = -1;
const int KORTOVJournalObj::ADJACENCE = 0;

namespace
{
// Labels attached to geometry; the registry owns them.
struct HistoryRegistry
{
  std::vector<KORTOVJournalObj*> members;
  std::unordered_set<const KORTOVJournalObj*> alive;
};

HistoryRegistry& TheRegistry()
{
  static HistoryRegistry* registry = new HistoryRegistry;
  return *registry;
}

constexpr unsigned int GeometryType = 1;
constexpr unsigned int BodyType = 0x8000002;

bool CarriesLabel(const KORTOVJournalObj* iLabel, const KORGeometry* iGeometry)
{
  return iGeometry && iLabel->Compare(GetJournalObj(iGeometry)) == 0;
}

// Labels are stored on geometry as the address of the label; only labels of the registry are read back.
int StoreLabel(KORGeometry* iTarget, KORTOVJournalObj* iLabel)
{
  KORTOVJournalObj* address = iLabel;
  return iTarget->PutAttribute(KORTOVLogBook::JournalKey, &address, static_cast<int>(sizeof(address)), 0);
}
} // namespace

KORTOVJournalObj::KORTOVJournalObj(const char* iName, E_Operators iKind, int iNature, KORBaseUnknown* iBody,
                                   KORListPtrKORTOVJournalObj* iHistory, KORITOVObject* iObject)
  : _operator(KORTOVJournalOperator::CreateInstance(iName, iKind, iObject ? 0 : 1)), _nature(iNature),
    _object(iObject)
{
  if (_operator)
    _operator->SetBody(iBody);
  if (iHistory)
    _history = *iHistory;
}

KORTOVJournalObj::KORTOVJournalObj(KORTOVJournalOperator* iOperator, KORITOVObject* iObject, int iNature,
                                   KORListPtrKORTOVJournalObj* iHistory)
  : _operator(iOperator), _nature(iNature), _object(iObject)
{
  if (iHistory)
    _history = *iHistory;
}

KORTOVJournalObj::KORTOVJournalObj(const KORTOVJournalObj* iSource, KORITOVObject* iObject) : _object(iObject)
{
  if (iSource)
  {
    _operator = iSource->_operator;
    _nature = iSource->_nature;
    _history = iSource->_history;
    return;
  }
  _nature = DEFAULT_NATURE;
  _operator = KORTOVJournalOperator::CreateInstance(nullptr, NONE, 0);
}

KORTOVJournalObj::~KORTOVJournalObj()
{
  if (_historyPosition == 0)
    return;
  HistoryRegistry& registry = TheRegistry();
  const std::size_t position = static_cast<std::size_t>(_historyPosition - 1);
  KORTOVJournalObj* last = registry.members.back();
  registry.members[position] = last;
  last->_historyPosition = _historyPosition;
  registry.members.pop_back();
  registry.alive.erase(this);
  _historyPosition = 0;
}

void KORTOVJournalObj::SetJournalObj(const KORTOVJournalObj* iSource, KORITOVObject* iObject)
{
  if (iSource)
  {
    _nature = iSource->_nature;
    _operator = iSource->_operator;
    _history = iSource->_history;
  }
  if (iObject)
    _object = iObject;
}

void KORTOVJournalObj::SetJournalObj(KORTOVJournalOperator* iOperator, int iNature,
                                     KORListPtrKORTOVJournalObj* iHistory)
{
  _operator = iOperator;
  _nature = iNature;
  if (iHistory)
    _history = *iHistory;
}

int KORTOVJournalObj::Compare(const KORTOVJournalObj* iOther) const
{
  if (!_operator)
    return -1;
  if (!iOther)
    return -2;
  if (_nature != iOther->_nature)
    return -3;
  return _operator->Compare(this, iOther);
}

int KORTOVJournalObj::GetOperatorType() const { return _operator ? _operator->GetOperatorType() : 0; }

const char* KORTOVJournalObj::GetOperatorName() const { return _operator ? _operator->GetName() : nullptr; }

KORBaseUnknown* KORTOVJournalObj::GetBody() const { return _operator ? _operator->GetBody() : nullptr; }

void KORTOVJournalObj::Register(KORTOVJournalObj* iLabel)
{
  if (!iLabel || iLabel->_historyPosition != 0)
    return;
  HistoryRegistry& registry = TheRegistry();
  registry.members.push_back(iLabel);
  registry.alive.insert(iLabel);
  iLabel->_historyPosition = static_cast<int>(registry.members.size());
}

int KORTOVJournalObj::IsRegistered(const KORTOVJournalObj* iLabel) { return TheRegistry().alive.count(iLabel) ? 1 : 0; }

int KORTOVJournalObj::GetNbRegistered() { return static_cast<int>(TheRegistry().members.size()); }

void KORTOVJournalObj::ForgetObject(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* identity = IdentityOf(iObject);
  if (!identity)
    return;
  for (KORTOVJournalObj* label : TheRegistry().members)
  {
    if (label->_object && IdentityOf(label->_object) == identity)
      label->_object = nullptr;
  }
}

void KORTOVJournalObj::RemoveAttributes(int iKey)
{
  if (iKey == 0)
    return;
  for (KORTOVJournalObj* label : TheRegistry().members)
  {
    if (label->_object)
      label->_object->DeleteAttribute(iKey);
  }
}

void KORTOVJournalObj::DeleteAllHisto()
{
  HistoryRegistry& registry = TheRegistry();
  while (!registry.members.empty())
    delete registry.members.back();
}

KORTOVJournalObj* GetJournalObj(const KORGeometry* iGeometry)
{
  const int key = KORTOVLogBook::JournalKey;
  if (!iGeometry || key == 0)
    return nullptr;
  int length = 0;
  const void* buffer = iGeometry->GetAttribute(key, length);
  KORTOVJournalObj* label = nullptr;
  if (!buffer || length != static_cast<int>(sizeof(label)))
    return nullptr;
  std::memcpy(&label, buffer, sizeof(label));
  return KORTOVJournalObj::IsRegistered(label) ? label : nullptr;
}

KORTOVJournalObj* GiveJournalObj(KORGeometry* iGeometry)
{
  if (!iGeometry)
    return nullptr;
  if (KORTOVJournalObj* label = GetJournalObj(iGeometry))
    return label;
  if (KORTOVLogBook::JournalKey == 0)
    return nullptr;
  auto* label = new KORTOVJournalObj(KORTOVJournalOperator::_TheTag, iGeometry,
                                     static_cast<int>(iGeometry->GetPersistentTag()), nullptr);
  StoreLabel(iGeometry, label);
  KORTOVJournalObj::Register(label);
  return label;
}

int SetJournalObj(const KORTOVJournalObj* iSource, KORGeometry* iTarget)
{
  if (!iSource)
    return 0;
  if (!iTarget || KORTOVLogBook::JournalKey == 0)
    return 1;
  auto* label = new KORTOVJournalObj(iSource, iTarget);
  const int stored = StoreLabel(iTarget, label);
  KORTOVJournalObj::Register(label);
  return stored ? 0 : 1;
}

KORListPtrKORGeometry GetObjectFromEtiquette(KORTOVJournalObj* iLabel, const KORBaseUnknown* iWhere, int)
{
  KORListPtrKORGeometry found;
  if (!iLabel || !iWhere)
    return found;
  if (IsBody(iWhere))
  {
    const auto* body = dynamic_cast<const KORITOVObject*>(iWhere);
    if (!body)
      return found;
    KORListPtrKORGeometry links;
    body->GetAllLinks(links);
    for (KORGeometry* link : links)
    {
      if (CarriesLabel(iLabel, link))
        found.Append(link);
    }
    return found;
  }
  auto* factory = dynamic_cast<KORGeoFactory*>(const_cast<KORBaseUnknown*>(iWhere));
  if (!factory)
    return found;
  if (iLabel->GetOperatorType() == TAG)
  {
    KORITOVObject* object = factory->FindObjectFromTag(static_cast<unsigned long>(iLabel->GetNature()));
    found.Append(dynamic_cast<KORGeometry*>(object));
    return found;
  }
  for (KORGeometry* object = factory->Next(nullptr, GeometryType); object; object = factory->Next(object, GeometryType))
  {
    if (CarriesLabel(iLabel, object))
      found.Append(object);
  }
  for (KORGeometry* body = factory->Next(nullptr, BodyType); body && found.Size() == 0;
       body = factory->Next(body, BodyType))
    found = GetObjectFromEtiquette(iLabel, body, 0);
  return found;
}

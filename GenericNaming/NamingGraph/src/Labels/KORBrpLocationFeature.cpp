#include "KORBrpLocationFeature.h"

#include "KORBrpHost.h"
#include "KORBrpLocation.h"
#include "KORDictionary.h"
#include "KOREarlyDataBrpLocation.h"
#include "KOREarlyDataFactoryBrpLocation.h"
#include "KOREarlySpecBrpLocation.h"
#include "KOREarlySpecDescription.h"
#include "KORICreateInstance.h"
#include "KORILinkableObject.h"
#include "KORINamingContext.h"
#include "KORISpecAttrAccess.h"
#include "KORISpecAttrKey.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORICreateInstance.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <vector>

// ---- The early data ----

const int KOREarlyDataBrpLocation::_Name = 1;
const int KOREarlyDataBrpLocation::_Idents = 1;

KOREarlyDataBrpLocation::KOREarlyDataBrpLocation() : _specObjects(new KORListValKORISpecObject_var())
{
  _specObjects->Append(KORISpecObject_var());
}

KOREarlyDataBrpLocation::KOREarlyDataBrpLocation(const KOREarlyDataBrpLocation& iOther)
  : KOREasyEarlyData(iOther), _specObjects(nullptr)
{
  AllocateOctets(iOther._octetCount);
  if (iOther._octetCount)
    std::memcpy(_octets, iOther._octets, static_cast<size_t>(iOther._octetCount));
}

KOREarlyDataBrpLocation::~KOREarlyDataBrpLocation()
{
  delete[] _octets;
  delete _specObjects;
  delete _components;
}

KOREasyEarlyData* KOREarlyDataBrpLocation::Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const
{
  auto* copy = new KOREarlyDataBrpLocation(*this);
  (void)iSpec;
  if (_specObjects)
    copy->_specObjects = iMode == 0 || iMode == 3 ? CopySpecObjects(_specObjects, iAttribute)
                                                  : new KORListValKORISpecObject_var(*_specObjects);
  if (_components && iMode == 0)
    copy->_components = CopyComponents(_components);
  else if (_components && iMode == 1)
    copy->_components = new KORListValKORISpecObject_var(*_components);
  return copy;
}

int KOREarlyDataBrpLocation::GetSizeInBytes() const
{
  return RealMemCost(24) + KOREasyEarlyData::GetSizeInBytes() - RealMemCost(8);
}

void KOREarlyDataBrpLocation::StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription)
{
  ioDescription.AddAttributeName(iAttribute);
  ioDescription.AddValueDescription(iAttribute, tk_specobject, 1, "_Creating_Spec", 0);
  assert(ComponentAsList() == KOREarlyDataBrpLocation::_Idents && "ComponentAsList() == KOREarlyDataBrpLocation ::_Idents");
  ioDescription.AddValueDescription(iAttribute, tk_component, 1, "_Idents", 1);
  assert(OctetAsList() == KOREarlyDataBrpLocation::_Name && "OctetAsList() == KOREarlyDataBrpLocation ::_Name");
  ioDescription.AddValueDescription(iAttribute, tk_octet, 1, "_Name", 1);
}

unsigned char* KOREarlyDataBrpLocation::GetOctets(int& oCount) const
{
  oCount = _octetCount;
  return _octets;
}

void KOREarlyDataBrpLocation::SetOctets(unsigned char* iOctets, int iCount)
{
  delete[] _octets;
  _octets = iOctets;
  _octetCount = iOctets && iCount > 0 ? iCount : 0;
}

void KOREarlyDataBrpLocation::AllocateOctets(int iCount)
{
  delete[] _octets;
  _octetCount = iCount > 0 ? iCount : 0;
  _octets = _octetCount ? new unsigned char[_octetCount]() : nullptr;
}

namespace
{
// Takes over a list, freeing the one held.
void KORBrpTakeList(KORListValKORISpecObject_var*& ioHeld, KORListValKORISpecObject_var* iList)
{
  if (iList == ioHeld)
    return;
  delete ioHeld;
  ioHeld = iList;
}

KORListValKORISpecObject_var* KORBrpNullHandles(int iCount)
{
  auto* list = new KORListValKORISpecObject_var();
  for (int i = 0; i < iCount; ++i)
    list->Append(KORISpecObject_var());
  return list;
}
} // namespace

void KOREarlyDataBrpLocation::SetSpecObjects(KORListValKORISpecObject_var* iList) { KORBrpTakeList(_specObjects, iList); }
void KOREarlyDataBrpLocation::AllocateSpecObjects(int iCount) { SetSpecObjects(KORBrpNullHandles(iCount)); }
void KOREarlyDataBrpLocation::SetComponents(KORListValKORISpecObject_var* iList) { KORBrpTakeList(_components, iList); }
void KOREarlyDataBrpLocation::AllocateComponents(int iCount) { SetComponents(KORBrpNullHandles(iCount)); }

// ---- The feature, its data factory and their creators ----

KORImplementClass(KOREarlySpecBrpLocation, Implementation, KOREarlySpecAttr, GenericNaming)
KORImplementClass(KOREarlyDataFactoryBrpLocation, Implementation, KOREarlyDataFactory, GenericNaming)

KOREarlySpecBrpLocation::KOREarlySpecBrpLocation(const char* iName, KORBaseUnknown* iContainer)
  : KOREarlySpecAttr(iName, iContainer)
{
}

int KOREarlySpecBrpLocation::GetSize() const { return KOREarlySpecAttr::GetSize(); }

KOREarlySpecBrpLocation* KOREarlySpecBrpLocation::CopyIn(KORBaseUnknown* iContainer) const
{
  auto* copy = new KOREarlySpecBrpLocation("BrpLocation", iContainer);
  if (KOREasyEarlyData* data = GetData("data"))
    copy->AddAttribute("data", data->Copy(copy, "data", 0), 1, 0, 1);
  return copy;
}

KOREasyEarlyData* KOREarlyDataFactoryBrpLocation::CreateData() { return KOREarlyDataBrpLocation::Create(); }

namespace
{
// A label feature with its data, in the container when one is given. Every such feature is of the type
// "BrpLocation": a document file names it so, and its reader refuses a maker of another type.
KOREarlySpecBrpLocation* KORBrpNewLocationFeature(KORBaseUnknown* iContainer)
{
  auto* feature = new KOREarlySpecBrpLocation("BrpLocation", iContainer);
  feature->AddAttribute("data", KOREarlyDataBrpLocation::Create(), 1, 0, 1);
  return feature;
}

// The creators through which the host rebuilds the feature and its data by class name.
class KOREarlyDataFactoryExtBrpLocation : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject)
  {
    if (!oObject)
      return E_POINTER;
    *oObject = static_cast<KORBaseUnknown*>(new (std::nothrow) KOREarlyDataFactoryBrpLocation());
    return *oObject ? S_OK : E_FAIL;
  }
};

class KOREarlySpecBrpLocationCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject)
  {
    if (!oObject)
      return E_POINTER;
    *oObject = static_cast<KORBaseUnknown*>(KORBrpNewLocationFeature(nullptr));
    return S_OK;
  }
};
} // namespace

KORImplementClass(KOREarlyDataFactoryExtBrpLocation, DataExtension, KORBaseUnknown, GenericNaming)
KORImplementClass(KOREarlySpecBrpLocationCreate, DataExtension, KORBaseUnknown, GenericNaming)
KORImplementTIE(KORICreateInstance, KOREarlyDataFactoryExtBrpLocation)
KORImplementTIE(KORICreateInstance, KOREarlySpecBrpLocationCreate)

namespace
{
// Both makers are found by class name; the feature's maker also by the feature's type, which is what
// the document reader asks.
struct KORBrpLocationRegistration
{
  KORBrpLocationRegistration()
  {
    KORDictionary& dictionary = KORDictionary::Instance();
    const auto makeSpec = []() -> KORBaseUnknown* { return new KOREarlySpecBrpLocationCreate; };
    dictionary.AddLateTypeExtension("KOREarlySpecBrpLocation", KORICreateInstance::MetaObject(), makeSpec);
    dictionary.AddLateTypeExtension("BrpLocation", KORICreateInstance::MetaObject(), makeSpec);
    dictionary.AddLateTypeExtension("KOREarlyDataFactoryBrpLocation", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KOREarlyDataFactoryExtBrpLocation; });
  }
};
const KORBrpLocationRegistration BrpLocationRegistration;
} // namespace

// ---- Conversions ----

namespace
{
// The attribute keys both conversions share: fetched from a feature when none is kept or the kept ones
// are not this feature's.
struct KORBrpLocationKeys
{
  KORISpecAttrKey_var name;
  KORISpecAttrKey_var creatingSpec;
  KORISpecAttrKey_var idents;
};

KORBrpLocationKeys& KORBrpKeys()
{
  static KORBrpLocationKeys keys;
  return keys;
}

KORISpecAttrKey_var KORBrpFetchKey(KORISpecAttrAccess* iAccess, const char* iName)
{
  KORISpecAttrKey* key = iAccess->GetAttrKey(iName);
  KORISpecAttrKey_var handle(key);
  if (key)
    key->Release();
  return handle;
}

const KORBrpLocationKeys& KORBrpKeysOf(KORISpecAttrAccess* iAccess)
{
  KORBrpLocationKeys& keys = KORBrpKeys();
  if (!keys.name || !iAccess->TestAttrKey(keys.name))
  {
    keys.name = KORBrpFetchKey(iAccess, "_Name");
    keys.creatingSpec = KORBrpFetchKey(iAccess, "_Creating_Spec");
    keys.idents = KORBrpFetchKey(iAccess, "_Idents");
  }
  return keys;
}

// The feature removes itself from its container when its making fails.
void KORBrpDropFeature(KORBaseUnknown* iContainer, KOREarlySpecBrpLocation* iFeature)
{
  KORIContainer_var container(iContainer);
  if (container)
    container->RemoveMember(iFeature);
  iFeature->Release();
}
} // namespace

namespace
{
// One feature of a label, without its sub-labels' features; null when its creating feature is not in
// the container's context (the feature then leaves the container).
KORISpecObject_var KORBrpStoreOne(const KORBrpLocation& iLabel, const KORIContainer_var& iContainer)
{
  KOREarlySpecBrpLocation* feature = KORBrpNewLocationFeature(iContainer.GetPointer());
  KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(feature));
  if (!access)
  {
    KORBrpDropFeature(iContainer.GetPointer(), feature);
    return KORISpecObject_var();
  }
  const KORBrpLocationKeys& keys = KORBrpKeysOf(access);
  if (const _SEQUENCE_octet* name = iLabel.GetName())
  {
    for (size_t i = 0; i < KORBrpOctetCount(*name); ++i)
      access->SetOctet(keys.name, KORBrpOctetData(*name)[i], static_cast<int>(i) + 1);
  }
  const _SEQUENCE_octet* specId = iLabel.GetCreatingSpecId();
  if (specId && KORBrpOctetCount(*specId) > 0)
  {
    KORINamingContext_var context(iContainer.GetPointer());
    KORBaseUnknown* creating = nullptr;
    // A spec id shorter than four octets names no feature.
    if (context && KORBrpOctetCount(*specId) >= 4)
    {
      unsigned char tagged[5] = {9, 0, 0, 0, 0};
      std::memcpy(tagged + 1, KORBrpOctetData(*specId), 4);
      _SEQUENCE_octet identifier;
      KORBrpOctetAssign(identifier, tagged, 5);
      creating = context->GetObject_B(identifier, nullptr, "KORISpecObject");
    }
    if (!creating)
    {
      // A failed store leaves no partial feature behind.
      KORBrpDropFeature(iContainer.GetPointer(), feature);
      return KORISpecObject_var();
    }
    access->SetSpecObject(keys.creatingSpec, static_cast<KORISpecObject*>(creating), 0);
    creating->Release();
  }
  KORISpecObject_var result(static_cast<KORISpecObject*>(feature));
  feature->Release();
  return result;
}

int KORBrpSubLabelCount(const KORBrpLocation& iLabel)
{
  return iLabel.IsAModification() ? iLabel.GetNbParents() : iLabel.GetNbIdentifiers();
}

const KORBrpLocation* KORBrpSubLabel(const KORBrpLocation& iLabel, int iIndex)
{
  return iLabel.IsAModification() ? iLabel.GetParent(iIndex) : iLabel.GetIdentifier(iIndex);
}
} // namespace

// Labels and feature trees are walked with explicit stacks: a label read from bytes may be as deep as
// its bytes allow.
KORISpecObject_var KORBrpFeatureFromLocation(const KORBrpLocation* iLabel, const KORIContainer_var& iContainer)
{
  if (!iLabel)
    return KORISpecObject_var();
  KORISpecObject_var root = KORBrpStoreOne(*iLabel, iContainer);
  if (!root)
    return root;
  struct Pending
  {
    const KORBrpLocation* label;
    KORISpecObject_var feature;
    int next;
  };
  std::vector<Pending> stack{{iLabel, root, 1}};
  while (!stack.empty())
  {
    Pending& top = stack.back();
    if (top.next > KORBrpSubLabelCount(*top.label))
    {
      stack.pop_back();
      continue;
    }
    const KORBrpLocation* sub = KORBrpSubLabel(*top.label, top.next++);
    KORISpecObject_var stored = sub ? KORBrpStoreOne(*sub, iContainer) : KORISpecObject_var();
    KORISpecAttrAccess_var access(top.feature.GetPointer());
    const KORBrpLocationKeys& keys = KORBrpKeysOf(access);
    // A sub-label that cannot be stored takes its place as a null handle.
    access->SetSpecObject(keys.idents, stored, access->GetListSize(keys.idents) + 1);
    if (stored)
      stack.push_back({sub, stored, 1});
  }
  return root;
}

namespace
{
// The label of one feature, without its sub-labels.
KORBrpLocation* KORBrpRebuildOne(KORISpecAttrAccess* iAccess)
{
  const KORBrpLocationKeys& keys = KORBrpKeysOf(iAccess);
  KORISpecObject* creating = iAccess->GetSpecObject(keys.creatingSpec, 0);
  auto* label = new KORBrpLocation();
  if (!creating)
    label->SetModification();
  const int octets = iAccess->GetListSize(keys.name);
  if (octets > 0)
  {
    std::vector<unsigned char> name;
    for (int i = 1; i <= octets; ++i)
      name.push_back(iAccess->GetOctet(keys.name, i));
    _SEQUENCE_octet value;
    KORBrpOctetAssign(value, name.data(), name.size());
    label->SetName(value);
  }
  if (creating)
  {
    _SEQUENCE_octet identifier;
    bool uuid = false;
    if (KORBrpGetIdentifier(creating, identifier, uuid) && KORBrpOctetCount(identifier) >= 5)
    {
      _SEQUENCE_octet specId;
      KORBrpOctetAssign(specId, KORBrpOctetData(identifier) + 1, 4);
      label->SetCreatingSpecId(specId);
    }
    creating->Release();
  }
  return label;
}
} // namespace

KORBrpLocation* KORBrpLocationFromFeature(KORISpecObject* iFeature)
{
  KORISpecAttrAccess_var rootAccess(static_cast<KORBaseUnknown*>(iFeature));
  if (!iFeature || !rootAccess)
    return nullptr;
  KORBrpLocation* root = KORBrpRebuildOne(rootAccess);
  struct Pending
  {
    KORISpecAttrAccess_var access;
    KORBrpLocation* label;
    int next;
  };
  // The features on the way down: one met again is a loop, and is left out.
  std::vector<KORBaseUnknown*> path{iFeature->GetImpl(0)};
  std::vector<Pending> stack{{rootAccess, root, 1}};
  while (!stack.empty())
  {
    Pending& top = stack.back();
    const KORBrpLocationKeys& keys = KORBrpKeysOf(top.access);
    if (top.next > top.access->GetListSize(keys.idents))
    {
      stack.pop_back();
      path.pop_back();
      continue;
    }
    KORISpecObject* sub = top.access->GetSpecObject(keys.idents, top.next++);
    KORISpecAttrAccess_var subAccess(static_cast<KORBaseUnknown*>(sub));
    KORBaseUnknown* identity = sub ? sub->GetImpl(0) : nullptr;
    if (sub && subAccess && std::find(path.begin(), path.end(), identity) == path.end())
    {
      KORBrpLocation* label = KORBrpRebuildOne(subAccess);
      top.label->Aggregate(label);
      path.push_back(identity);
      stack.push_back({subAccess, label, 1});
    }
    if (sub)
      sub->Release();
  }
  return root;
}

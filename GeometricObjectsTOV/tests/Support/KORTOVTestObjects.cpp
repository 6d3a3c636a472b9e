#include "KORTOVTestObjects.h"

#include "KORTIEBase.h"
#include "KORTOVTypeCodes.h"
#include "TIE_KORITOVObject.h"

#include <algorithm>

KORImplementClass(KORTOVTestObject, Implementation, KORTOVObject, GeometricObjectsTOVTests)
KORImplementTIE(KORITOVObject, KORTOVTestObject)
KORImplementClass(KORTOVTestContainer, Implementation, KORTOVContainer, GeometricObjectsTOVTests)
KORImplementTIE(KORITOVObject, KORTOVTestContainer)

int KORTOVTestObject::_Destroyed = 0;

KORTOVTestObject::KORTOVTestObject() { SetInterface(CreateTIEKORITOVObjectKORTOVTestObject(this)); }

KORTOVTestObject::~KORTOVTestObject() { ++_Destroyed; }

int KORTOVTestObject::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(_type == 500 ? 0x09000002u : 0x04100003u, iTypeCode);
}

void KORTOVTestObject::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                                   KORListValKORString* oNames) const
{
  KORTOVObject::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  for (KORITOVObject* support : _supports)
    oLinks.Append(support);
  for (KORITOVObject* link : _links)
    oLinks.Append(link);
}

void KORTOVTestObject::Clear()
{
  std::vector<KORITOVObject*> supports;
  supports.swap(_supports);
  _links.clear();
  for (KORITOVObject* support : supports)
    GetImpl(support)->ReleaseReference(GetInterface());
  KORTOVObject::Clear();
}

void KORTOVTestObject::Use(KORTOVTestObject* iSupport)
{
  iSupport->AddReference(GetInterface());
  _supports.push_back(iSupport->Interface());
}

void KORTOVTestObject::Unuse(KORTOVTestObject* iSupport)
{
  auto found = std::find(_supports.begin(), _supports.end(), iSupport->Interface());
  if (found == _supports.end())
    return;
  _supports.erase(found);
  iSupport->ReleaseReference(GetInterface());
}

void KORTOVTestObject::Link(KORTOVObject* iOther) { _links.push_back(static_cast<KORITOVObject*>(iOther->GetInterface())); }

KORTOVTestContainer::KORTOVTestContainer() : KORTOVContainer(KORTOVImplicit)
{
  SetInterface(CreateTIEKORITOVObjectKORTOVTestContainer(this));
}

void KORTOVFactoryFixture::SetUp()
{
  _destroyedAtStart = KORTOVTestObject::_Destroyed;
  _root = NewRoot();
  _working = _root->GetImplicitContainer();
}

void KORTOVFactoryFixture::TearDown() { CloseRoot(_root); }

KORRootContainerTOV* KORTOVFactoryFixture::NewRoot() { return new KORRootContainerTOV(KORTOVExplicit); }

void KORTOVFactoryFixture::CloseRoot(KORRootContainerTOV* iRoot)
{
  if (!iRoot)
    return;
  iRoot->RemoveAll();
  if (KORBaseUnknown* itf = iRoot->GetInterface())
    itf->Release();
  else
    iRoot->Release();
}

KORTOVTestObject* KORTOVFactoryFixture::NewObject(KORTOVMode iMode, KORRootContainerTOV* iRoot)
{
  KORRootContainerTOV* working = (iRoot ? iRoot : _root)->GetImplicitContainer();
  auto* object = new KORTOVTestObject;
  object->SetContainerImpl(working);
  working->Add(object, 1);
  object->SetMode(iMode);
  return object;
}

bool KORTOVFactoryFixture::InRing(KORTOVContainer* iContainer, const KORTOVObject* iObject)
{
  for (KORTOVObject* object = iContainer->GetFirstInternal(); object;)
  {
    if (object == iObject)
      return true;
    object = object->Next();
    if (object == iContainer->GetFirstInternal())
      break;
  }
  return false;
}

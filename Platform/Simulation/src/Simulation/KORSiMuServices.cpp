#include "KORSiMuServices.h"

#include "KORSiMuDispatch.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORIContainer.h"
#include "KORIModelEvents.h"
#include "KORIMovable.h"
#include "KORIProduct.h"
#include "KORSiMuNotifications.h"

#include <cstring>

namespace
{
// Deep enough for any product structure; a cycle of fathers stops here instead of looping.
constexpr int KORSiMuMaxDepth = 256;

KORMathTransformation KORSiMuLocalPosition(KORBaseUnknown* iObject)
{
  KORMathTransformation position;
  KORIMovable_var movable(iObject);
  if (movable)
    movable->GetPosition(position, nullptr);
  return position;
}
} // namespace

int KORSiMuDispatch(KORBaseUnknown* iObject, const KORNotification& iNotification)
{
  KORIModelEvents_var events(iObject);
  if (!events)
    return 0;
  events->Dispatch(iNotification);
  return 1;
}

KORMathTransformation KORSiMuGetAbsolutePosition(KORIMovable* iObject, int iFathersOnly)
{
  if (!iObject)
    return {};
  KORMathTransformation fathers;
  KORIProduct_var product(static_cast<KORBaseUnknown*>(iObject));
  KORBaseUnknown_var father;
  if (product)
  {
    KORIProduct* first = product->GetFatherProduct();
    father = first;
    if (first)
      first->Release();
  }
  for (int depth = 0; father && depth < KORSiMuMaxDepth; ++depth)
  {
    fathers = KORSiMuLocalPosition(father) * fathers;
    KORIProduct_var fatherProduct(father.GetPointer());
    KORIProduct* next = fatherProduct ? fatherProduct->GetFatherProduct() : nullptr;
    father = next;
    if (next)
      next->Release();
  }
  if (iFathersOnly)
    return fathers;
  KORMathTransformation own;
  iObject->GetPosition(own, nullptr);
  return fathers * own;
}

KORSiMuSphere KORSiMuGetAbsoluteBoundingElement(KORBaseUnknown* iObject, int)
{
  KORIMovable_var movable(iObject);
  KORSiMuSphere sphere;
  if (!movable || !movable->GetBoundingSphere(sphere.centre, sphere.radius))
    return {};
  sphere.centre = KORSiMuGetAbsolutePosition(movable, 0) * sphere.centre;
  return sphere;
}

int KORSiMuModifyModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification)
{
  if (iNotification)
    return KORSiMuDispatch(iObject, *iNotification);
  return KORSiMuDispatch(iObject, KORSiMuModelChange(iObject, "KORSiMuModify"));
}

int KORSiMuCreateModelEvent(KORBaseUnknown* iObject, const KORNotification* iNotification)
{
  if (iNotification)
    return KORSiMuDispatch(iObject, *iNotification);
  return KORSiMuDispatch(iObject, KORSiMuModelChange(iObject, "KORSiMuCreate"));
}

int KORSiMuModifSpecEvent(KORBaseUnknown* iContainer)
{
  return KORSiMuDispatch(iContainer, KORSiMuModelChange(iContainer, "KORSiMuModifSpec"));
}

KORDocument* KORSiMuCurrentDocument()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetDocument() : nullptr;
}

KORIContainer* KORSiMuFindStartUpCont(KORDocument* iDocument, int)
{
  KORDocument* document = iDocument ? iDocument : KORSiMuCurrentDocument();
  if (!document)
    return nullptr;
  KORIContainer_var container(static_cast<KORBaseUnknown*>(document));
  KORIContainer* answer = container;
  if (answer)
    answer->AddRef();
  return answer;
}

KORBaseUnknown* KORSiMuFindContainers(KORDocument* iDocument, const char* iInterfaceName, const char* iLateType,
                                      int iCreate)
{
  KORDocument* document = iDocument ? iDocument : KORSiMuCurrentDocument();
  if (!document || !iLateType || !document->IsAKindOf("KORFeatureDocument"))
    return nullptr;
  auto* features = static_cast<KORFeatureDocument*>(document);
  KORListValKORBaseUnknown_var members;
  features->ListMembersHere(nullptr, members);
  const KORUnicodeString type(iLateType);
  for (const KORBaseUnknown_var& member : members)
  {
    KORBaseUnknown* implementation = member ? member->GetImpl(0) : nullptr;
    if (!implementation || !implementation->IsAKindOf("KORFeature"))
      continue;
    if (static_cast<KORFeature*>(implementation)->GetType() != type)
      continue;
    void* answer = nullptr;
    if (!iInterfaceName)
    {
      implementation->AddRef();
      return implementation;
    }
    implementation->QueryInterface(iInterfaceName, &answer);
    return static_cast<KORBaseUnknown*>(answer);
  }
  return iCreate ? features->CreateFeatContainer(iLateType, iInterfaceName) : nullptr;
}

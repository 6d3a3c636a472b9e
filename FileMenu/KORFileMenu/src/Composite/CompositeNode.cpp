#include "CompositeNode.h"

#include "KORDictionary.h"
#include "KORINavigElement.h"
#include "KORINavigateFile.h"
#include "KORIStorageData.h"
#include "KORNavigInstance.h"
#include "KORStorageData.h"

KORImplementClass(CompositeNode, CodeExtension, KORNodeExtension, FileMenu)

namespace
{
const bool compositeNodeRegistered = (CompositeNode::Register(), true);
} // namespace

void CompositeNode::Register()
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension(
      "CompositeView_node", KORINavigElement::MetaObject(),
      static_cast<KORDictionary::KORExtensionFactory>([]() -> KORBaseUnknown* { return new CompositeNode; }));
    return true;
  }();
  (void)registered;
}

void CompositeNode::UpdateElem(KORNavigInstance* iInstance)
{
  KORNodeExtension::UpdateElem(iInstance);
  if (!iInstance)
    return;
  _reference = iInstance->GetReference();
  KORINavigateFile_var node(_reference);
  KORIStorageData_var storage(node ? node->GetStorageData() : KORBaseUnknown_var());
  KORIStorageProperty_var properties = storage ? storage->GetStorageProperty() : KORIStorageProperty_var();
  if (properties)
  {
    if (properties->GetStorageState() == KORStorageData::Loaded)
      _iconName = "I_Open";
    else
      _iconName = storage->IsNewStorage() ? "I_New" : "Panel";
  }
  iInstance->SetIconName(_iconName.GetText());
}

void CompositeNode::Select(int iSelected)
{
  KORNodeExtension::Select(iSelected);
  KORNavigInstance* instance = GetAssociatedInstance();
  KORINavigateFile_var node(instance ? instance->GetReference() : nullptr);
  if (!node)
    return;
  if (iSelected)
    node->Select(node->GetStorageData());
  else
    node->Unselect();
}

#include "CompositeNode.h"

#include "KORINavigateFile.h"
#include "KORIStorageData.h"
#include "KORStorageData.h"

void CompositeNode::UpdateElem()
{
  KORINavigateFile_var node(_reference);
  if (!node)
    return;
  KORIStorageData_var storage(node->GetStorageData());
  if (!storage)
    return;
  KORIStorageProperty_var properties = storage->GetStorageProperty();
  if (!properties)
    return;
  if (properties->GetStorageState() == KORStorageData::Loaded)
    _iconName = "I_Open";
  else
    _iconName = storage->IsNewStorage() ? "I_New" : "Panel";
}

void CompositeNode::Select(int iSelected)
{
  KORINavigateFile_var node(_reference);
  if (!node)
    return;
  if (iSelected)
    node->Select(node->GetStorageData());
  else
    node->Unselect();
}

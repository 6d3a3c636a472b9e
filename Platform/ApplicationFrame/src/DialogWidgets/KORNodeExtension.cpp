#include "KORNodeExtension.h"

#include "KORINavigElement.h"
#include "KORNavigInstance.h"
#include "TIE_KORINavigElement.h"

KORImplementClass(KORNodeExtension, Implementation, KORExtensionAdapter, ApplicationFrame)
KORImplementTIE(KORINavigElement, KORNodeExtension)

void KORNodeExtension::UpdateElem(KORNavigInstance* iInstance) { _instance = iInstance; }

void KORNodeExtension::Select(int iSelected)
{
  if (_instance)
    _instance->SetSelected(iSelected);
}

#include "KORPrdGetRootEventDispatcher.h"

#include "KORPrdEventDispatcher.h"

namespace
{
KORPrdEventDispatcher*& RootDispatcher()
{
  static KORPrdEventDispatcher* root = nullptr;
  return root;
}
} // namespace

KORPrdEventDispatcher* KORPrdGetRootEventDispatcher()
{
  KORPrdEventDispatcher* root = RootDispatcher();
  if (root)
    root->AddRef();
  return root;
}

void KORPrdSetRootEventDispatcher(KORPrdEventDispatcher* iDispatcher)
{
  if (iDispatcher)
    iDispatcher->AddRef();
  if (KORPrdEventDispatcher* former = RootDispatcher())
    former->Release();
  RootDispatcher() = iDispatcher;
}

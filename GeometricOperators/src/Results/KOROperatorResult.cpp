#include "KOROperatorResult.h"

#include <vector>

KOROperatorResult::~KOROperatorResult() { _next = nullptr; }

KOROperatorResult* KOROperatorResult::GetNext() const { return _next; }

void KOROperatorResult::SetNext(KOROperatorResult* iNext) { _next = iNext; }

KOROperatorResult* Add(KOROperatorResult* iChain, KOROperatorResult* iNode)
{
  iNode->SetNext(iChain);
  return iNode;
}

// Iterative, so that a long chain cannot exhaust the stack.
void Destroy(KOROperatorResult* iHead)
{
  std::vector<KOROperatorResult*> nodes;
  for (KOROperatorResult* node = iHead; node; node = node->GetNext())
    nodes.push_back(node);
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
    delete *node;
}

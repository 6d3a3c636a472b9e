#ifndef KORBrpNodeLists_h
#define KORBrpNodeLists_h

#include "KORBrpLists.h"

#include <unordered_set>

// Keeps the first occurrence of each entry, in order.
template <class List>
void KORBrpRemoveDuplicates(List& ioList)
{
  if (ioList.Size() < 2)
    return;
  List unique(ioList.Size());
  std::unordered_set<const void*> seen;
  for (auto* item : ioList)
  {
    if (seen.insert(item).second)
      unique.Append(item);
  }
  ioList = unique;
}

#endif

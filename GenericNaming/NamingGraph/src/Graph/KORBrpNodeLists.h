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

// Rank of an item in a list, searched from the end (the items erased are mostly the recent ones);
// 0 when absent.
template <class List, class Item>
int KORBrpLocateFromEnd(const List& iList, const Item* iItem)
{
  for (int rank = iList.Size(); rank >= 1; --rank)
  {
    if (iList[rank] == iItem)
      return rank;
  }
  return 0;
}

// Takes the item at iRank out of the list, the last item taking its place.
template <class List>
void KORBrpRemoveByLast(List& ioList, int iRank)
{
  const int last = ioList.Size();
  *(ioList.begin() + (iRank - 1)) = ioList[last];
  ioList.RemovePosition(last);
}

#endif

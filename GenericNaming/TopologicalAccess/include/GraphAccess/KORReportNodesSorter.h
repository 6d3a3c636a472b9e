#ifndef KORReportNodesSorter_h
#define KORReportNodesSorter_h

#include "KORBrpLists.h"
#include "KORRawCollint.h"

class KORBrpObject;

// Orders the nodes of one selected cell by the scope of the node that covers each of them.
class KORReportNodesSorter
{
public:
  KORReportNodesSorter() = default;
  KORReportNodesSorter(const KORReportNodesSorter&) = default;
  KORReportNodesSorter& operator=(const KORReportNodesSorter&) = default;
  virtual ~KORReportNodesSorter() = default;

  void SortCoveringNodes(KORListPtrKORBrpObject& ioNodes, KORRawCollint& ioKeys);

private:
  const KORBrpObject* SearchFirstCoveringFather(const KORBrpObject* iNode);
  int ComputeKey(const KORBrpObject* iNode);
};

#endif

#ifndef KORReportEdgeLimits_h
#define KORReportEdgeLimits_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORListPtrKORReportPartition.h"
#include "KORListValKORBaseUnknown_var.h"

class KORBrpScope;
class KORReportPartition;

// What both edge partitions do alike with the limits at the two ends of their chain.
namespace KORReportEdgeLimits
{
// The limit nodes of the partition's chain, start ones into ioFirst, end ones into ioSecond.
void Eval(const KORReportPartition& iPartition, KORBrpScope* iScope, const KORBaseUnknown_var& iFeature,
          KORListPtrKORBrpObject& ioFirst, KORListPtrKORBrpObject& ioSecond);
void RemoveNulls(KORListPtrKORBrpObject& ioNodes);
void RemoveDuplicates(KORListPtrKORBrpObject& ioNodes);
// Each end's nodes found, as often as they occur, among the other's nodes of the same end.
int IncludedPerEnd(const KORListPtrKORBrpObject& iFirst, const KORListPtrKORBrpObject& iSecond,
                   const KORListPtrKORBrpObject& iOtherFirst, const KORListPtrKORBrpObject& iOtherSecond);
int SamePerEnd(const KORListPtrKORBrpObject& iFirst, const KORListPtrKORBrpObject& iSecond,
               const KORListPtrKORBrpObject& iOtherFirst, const KORListPtrKORBrpObject& iOtherSecond);
void Dump(const char* iTitle, const KORReportPartition& iPartition, const KORListPtrKORBrpObject& iFirst,
          const KORListPtrKORBrpObject& iSecond);
// The connexity error of a chain that cannot be told apart, listing the given edges.
[[noreturn]] void RaiseConnexity(const KORListValKORBaseUnknown_var& iEdges);
} // namespace KORReportEdgeLimits

// Deletes the partitions of a list (and the list) on every exit.
class KORReportEdgePartitionsOwner
{
public:
  explicit KORReportEdgePartitionsOwner(KORListPtrKORReportPartition* iList) : _list(iList) {}
  KORReportEdgePartitionsOwner(const KORReportEdgePartitionsOwner&) = delete;
  KORReportEdgePartitionsOwner& operator=(const KORReportEdgePartitionsOwner&) = delete;
  ~KORReportEdgePartitionsOwner();
  KORListPtrKORReportPartition* Get() const { return _list; }

private:
  KORListPtrKORReportPartition* _list;
};

#endif

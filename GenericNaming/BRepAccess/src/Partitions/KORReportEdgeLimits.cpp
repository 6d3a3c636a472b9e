#include "KORReportEdgeLimits.h"

#include "KORBrpObject.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportPartition.h"
#include "KORReportRsurShared.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>

namespace
{
// Removes each node of iNodes from ioPool, once per occurrence; 0 when one is missing.
int KOREdgeLimitsTakeAll(const KORListPtrKORBrpObject& iNodes, KORListPtrKORBrpObject& ioPool)
{
  for (const KORBrpObject* node : iNodes)
  {
    const int position = KORReportGNAccess::IsIncluded(node, ioPool);
    if (!position)
      return 0;
    ioPool.RemovePosition(position);
  }
  return 1;
}

void KOREdgeLimitsDumpEnd(const char* iCountTitle, const char* iTitle, const KORListPtrKORBrpObject& iNodes)
{
  std::cout << iCountTitle << iNodes.Size() << std::endl;
  if (iNodes.Size() == 0)
    return;
  std::cout << iTitle << std::endl;
  for (const KORBrpObject* node : iNodes)
  {
    if (node)
      node->Dump();
    else
      std::cout << "Limit not found on Brep" << std::endl;
  }
}
} // namespace

void KORReportEdgeLimits::Eval(const KORReportPartition& iPartition, KORBrpScope* iScope,
                               const KORBaseUnknown_var& iFeature, KORListPtrKORBrpObject& ioFirst,
                               KORListPtrKORBrpObject& ioSecond)
{
  KORRawCollint* cardsOut = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(
    KORReportTopoAccess::GetLimits(iFeature, iPartition.GetSubElts(), iPartition.GetRelativeSens(), cardsOut));
  std::unique_ptr<KORRawCollint> cards(cardsOut);
  if (!cells || !cards || cards->Size() != 2 || (*cards)[1] < 0 || (*cards)[2] < 0 ||
      (*cards)[1] + (*cards)[2] != cells->Size())
    KORReportRaise(KORReportInternalError, 0x20001);
  KORListPtrKORBrpObject first;
  KORListPtrKORBrpObject second;
  int rank = 0;
  for (const KORBaseUnknown_var& cell : *cells)
  {
    KORBrpObject* node = KORReportGNAccess::FindFsurNodes(iScope, cell);
    if (!node)
      KORRsurRaiseNoNode(__FILE__, __LINE__);
    (++rank <= (*cards)[1] ? first : second).Append(node);
  }
  ioFirst.Append(first);
  ioSecond.Append(second);
  RemoveDuplicates(ioFirst);
  RemoveDuplicates(ioSecond);
}

void KORReportEdgeLimits::RemoveNulls(KORListPtrKORBrpObject& ioNodes)
{
  KORListPtrKORBrpObject kept;
  for (KORBrpObject* node : ioNodes)
  {
    if (node)
      kept.Append(node);
  }
  ioNodes = kept;
}

void KORReportEdgeLimits::RemoveDuplicates(KORListPtrKORBrpObject& ioNodes)
{
  KORListPtrKORBrpObject kept;
  for (KORBrpObject* node : ioNodes)
  {
    if (!kept.Locate(node))
      kept.Append(node);
  }
  ioNodes = kept;
}

int KORReportEdgeLimits::IncludedPerEnd(const KORListPtrKORBrpObject& iFirst, const KORListPtrKORBrpObject& iSecond,
                                        const KORListPtrKORBrpObject& iOtherFirst,
                                        const KORListPtrKORBrpObject& iOtherSecond)
{
  if (iOtherFirst.Size() < iFirst.Size() || iOtherSecond.Size() < iSecond.Size())
    return 0;
  KORListPtrKORBrpObject otherFirst(iOtherFirst);
  KORListPtrKORBrpObject otherSecond(iOtherSecond);
  return KOREdgeLimitsTakeAll(iFirst, otherFirst) && KOREdgeLimitsTakeAll(iSecond, otherSecond) ? 1 : 0;
}

int KORReportEdgeLimits::SamePerEnd(const KORListPtrKORBrpObject& iFirst, const KORListPtrKORBrpObject& iSecond,
                                    const KORListPtrKORBrpObject& iOtherFirst,
                                    const KORListPtrKORBrpObject& iOtherSecond)
{
  if (iFirst.Size() != iOtherFirst.Size() || iSecond.Size() != iOtherSecond.Size())
    return 0;
  KORListPtrKORBrpObject first(iFirst);
  KORListPtrKORBrpObject second(iSecond);
  if (!KOREdgeLimitsTakeAll(iOtherFirst, first) || !KOREdgeLimitsTakeAll(iOtherSecond, second))
    return 0;
  if (first.Size() != 0 || second.Size() != 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  return 1;
}

void KORReportEdgeLimits::Dump(const char* iTitle, const KORReportPartition& iPartition,
                               const KORListPtrKORBrpObject& iFirst, const KORListPtrKORBrpObject& iSecond)
{
  KORReportTraceMute mute;
  const char* ruler = "---------------------------------------------";
  std::cout << ruler << std::endl << iTitle << std::endl;
  iPartition.DumpTopo();
  std::cout << "Relative sens of sub-elements :";
  for (int sense : iPartition.GetRelativeSens())
    std::cout << " " << sense;
  std::cout << std::endl;
  iPartition.DumpConnexity();
  std::cout << "Strategy Flag : ";
  KORReportPartition::DumpFlag(iPartition.GetFlag());
  std::cout << std::endl;
  KOREdgeLimitsDumpEnd("Nbr Of First Limits: ", "First Limits : ", iFirst);
  KOREdgeLimitsDumpEnd("Nbr Of Second Limits: ", "Second Limits : ", iSecond);
  std::cout << ruler << std::endl;
}

void KORReportEdgeLimits::RaiseConnexity(const KORListValKORBaseUnknown_var& iEdges)
{
  KORReportConnexityError error(0x20003, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
  error.PutList(iEdges);
  error.Throw(__FILE__, __LINE__);
  throw error;
}

KORReportEdgePartitionsOwner::~KORReportEdgePartitionsOwner()
{
  if (!_list)
    return;
  for (KORReportPartition* partition : *_list)
    delete partition;
  delete _list;
}

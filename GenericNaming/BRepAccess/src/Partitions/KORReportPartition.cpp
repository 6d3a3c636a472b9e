#include "KORReportPartition.h"

#include "KORBrpObject.h"
#include "KORReportBRedgePartition.h"
#include "KORReportErrors.h"
#include "KORReportFedgePartition.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportNodesSorter.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>
#include <vector>

namespace
{
const char* const KORPartitionFlagNames[] = {"None", "AtLeastOneNoSharedIncluded", "AllPartiallySharedIncluded",
                                             "AllOrientedIncluded", "AllExactly"};

// The components GetConnexComp hands out, freed on every exit.
class KORPartitionComponents
{
public:
  KORPartitionComponents() = default;
  KORPartitionComponents(const KORPartitionComponents&) = delete;
  KORPartitionComponents& operator=(const KORPartitionComponents&) = delete;
  ~KORPartitionComponents()
  {
    for (int k = 0; k < count; ++k)
      delete components[k];
    delete[] components;
  }

  KORListValKORBaseUnknown_var** components = nullptr;
  int count = 0;
};

// Partitions made by one call, deleted unless the call hands them over.
class KORPartitionsMade
{
public:
  explicit KORPartitionsMade(KORListPtrKORReportPartition& ioList) : _list(ioList), _firstRank(ioList.Size() + 1) {}
  KORPartitionsMade(const KORPartitionsMade&) = delete;
  KORPartitionsMade& operator=(const KORPartitionsMade&) = delete;
  ~KORPartitionsMade()
  {
    if (_kept)
      return;
    while (_list.Size() >= _firstRank)
    {
      delete _list[_list.Size()];
      _list.RemovePosition(_list.Size());
    }
  }
  void Keep() { _kept = true; }

private:
  KORListPtrKORReportPartition& _list;
  int _firstRank;
  bool _kept = false;
};

void KORPartitionDumpNodes(const char* iTitle, const KORListPtrKORBrpObject& iNodes)
{
  std::cout << iTitle;
  for (const KORBrpObject* node : iNodes)
    std::cout << " #" << (node ? static_cast<long>(node->GetBrpEle()) : 0L);
  std::cout << std::endl;
}

[[noreturn]] void KORPartitionRaiseConnexity(unsigned int iId, const KORListValKORBaseUnknown_var& iCells)
{
  KORReportConnexityError error(iId, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
  error.PutList(iCells);
  error.Throw(__FILE__, __LINE__);
}
} // namespace

void KORReportPartition::PutSubElts(const KORReportPartition* iOther)
{
  if (iOther)
    PutSubElts(iOther->GetSubElts());
}

void KORReportPartition::PutSubElts(const KORListValKORBaseUnknown_var& iElements)
{
  for (const KORBaseUnknown_var& element : iElements)
    _subElts.Append(element);
}

void KORReportPartition::PutOrientedSubElts(const KORListValKORBaseUnknown_var& iElements,
                                            const KORRawCollint& iSenses)
{
  if (iElements.Size() != iSenses.Size())
    KORReportRaise(KORReportInternalError, 0x20001);
  PutSubElts(iElements);
  for (int sense : iSenses)
    _senses.Append(sense);
}

void KORReportPartition::PutMySubEltsIn(KORReportBRedgePartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutSubElts(GetSubElts());
}

void KORReportPartition::PutMySubEltsIn(KORReportFedgePartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutSubElts(GetSubElts());
}

void KORReportPartition::PutMySubEltsIn(KORReportFsurPartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutSubElts(GetSubElts());
}

void KORReportPartition::PutRelativeSens(const KORRawCollint& iSenses)
{
  if (iSenses.Size() != GetCardinal())
    KORReportRaise(KORReportInternalError, 0x20001);
  _senses = iSenses;
}

int KORReportPartition::IsLimitedBy(KORBrpObject* iNode) const
{
  std::unique_ptr<KORListPtrKORBrpObject> limits(CreateLimitsList());
  return limits && KORReportGNAccess::IsIncluded(iNode, *limits) ? 1 : 0;
}

int KORReportPartition::LimitsInclusion(const KORListPtrKORBrpObject& iNodes) const
{
  if (iNodes.Size() == 0)
    return 1;
  std::unique_ptr<KORListPtrKORBrpObject> limits(CreateLimitsList());
  if (!limits)
    return 0;
  for (const KORBrpObject* node : iNodes)
  {
    if (!KORReportGNAccess::IsIncluded(node, *limits))
      return 0;
  }
  return 1;
}

int KORReportPartition::LimitsIntersection(const KORListPtrKORBrpObject& iNodes) const
{
  std::unique_ptr<KORListPtrKORBrpObject> limits(CreateLimitsList());
  const int nbLimits = limits ? limits->Size() : 0;
  const int level = ReportTrace(-1);
  if (level > 3)
    std::cout << "KORReportPartition::LimitsIntersection : " << iNodes.Size() << " nodes, " << nbLimits << " limits"
              << std::endl;
  if (iNodes.Size() == 0)
    return nbLimits == 0 ? 1 : 0;
  if (nbLimits == 0)
    return 0;
  for (int i = 1; i <= iNodes.Size(); ++i)
  {
    const int included = KORReportGNAccess::IsIncluded(iNodes[i], *limits) ? 1 : 0;
    if (level > 2)
      std::cout << "KORReportPartition::LimitsIntersection : iter = " << i << ", Inclus = " << included << std::endl;
    if (included)
      return 1;
  }
  return 0;
}

void KORReportPartition::CreateSharedLimitsList(const KORListPtrKORReportPartition& iPartitions,
                                                KORListPtrKORBrpObject& oNoShared,
                                                KORListPtrKORBrpObject& oPartiallyShared,
                                                KORListPtrKORBrpObject& oShared) const
{
  std::unique_ptr<KORListPtrKORBrpObject> limits(CreateLimitsList());
  if (limits)
  {
    for (KORBrpObject* limit : *limits)
    {
      int count = 0;
      for (const KORReportPartition* partition : iPartitions)
      {
        if (partition && partition->IsLimitedBy(limit))
          ++count;
      }
      if (count == 1)
        oNoShared.Append(limit);
      else if (count < iPartitions.Size())
        oPartiallyShared.Append(limit);
      else
        oShared.Append(limit);
    }
  }
  if (ReportTrace(-1) >= 2)
  {
    KORPartitionDumpNodes("No shared limits list : ", oNoShared);
    KORPartitionDumpNodes("Partially shared limits list : ", oPartiallyShared);
    KORPartitionDumpNodes("Shared limits list : ", oShared);
  }
}

int KORReportPartition::CreateConnexPartitions(const KORBaseUnknown_var& iBody,
                                               const KORListValKORBaseUnknown_var& iElements,
                                               KORListPtrKORReportPartition& ioPartitions, int& oReferenceIndex,
                                               const KORBaseUnknown_var& iReference) const
{
  oReferenceIndex = 0;
  if (iElements.Size() == 0)
    return 0;
  KORPartitionsMade made(ioPartitions);
  if (iElements.Size() == 1)
  {
    ioPartitions.Append(CreateSameTypePartition(iElements));
    if (iReference && iReference == iElements[1])
      oReferenceIndex = 1;
    made.Keep();
    return 1;
  }
  KORPartitionComponents split;
  KORReportTopoAccess::GetConnexComp(iBody, iElements, split.components, split.count);
  int referenceIndex = 1;
  bool found = !iReference;
  int count = 0;
  for (int k = 0; k < split.count; ++k)
  {
    const KORListValKORBaseUnknown_var& component = *split.components[k];
    if (iReference && component.Locate(iReference))
    {
      if (found)
        KORReportRaise(KORReportInternalError, 0x20001);
      found = true;
    }
    if (!found)
      ++referenceIndex;
    KORReportPartition* partition = CreateSameTypePartition(component);
    ioPartitions.Append(partition);
    partition->Connex();
    ++count;
  }
  oReferenceIndex = iReference && found ? referenceIndex : 0;
  made.Keep();
  return count;
}

KORListPtrKORReportPartition* KORReportPartition::CreateConnexPartitions(KORBrpScope* iScope,
                                                                        const KORListPtrKORBrpObject& iNodes,
                                                                        const KORBaseUnknown_var& iReference) const
{
  KORListPtrKORBrpObject plain;
  KORListPtrKORBrpObject covering;
  for (KORBrpObject* node : iNodes)
  {
    const KORReportGNAccess::NodeType type = KORReportGNAccess::GetNodeType(node);
    if (type == KORReportGNAccess::CoveringNode || type == KORReportGNAccess::CoveredNode)
      covering.Append(node);
    else
      plain.Append(node);
  }
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  auto result = std::make_unique<KORListPtrKORReportPartition>();
  KORPartitionsMade made(*result);
  int count = 0;
  int referenceIndex = 0;
  if (plain.Size() != 0)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> elements(KORReportGNAccess::GetTopoElts(plain));
    if (elements)
      count = CreateConnexPartitions(body, *elements, *result, referenceIndex, iReference);
  }
  if (covering.Size() != 0)
  {
    KORRawCollint keys;
    KORReportNodesSorter().SortCoveringNodes(covering, keys);
    int start = 1;
    while (start <= covering.Size())
    {
      int end = start;
      while (end < covering.Size() && end < keys.Size() && keys[end + 1] == keys[start])
        ++end;
      KORListPtrKORBrpObject run;
      for (int i = start; i <= end; ++i)
        run.Append(covering[i]);
      start = end + 1;
      std::unique_ptr<KORListValKORBaseUnknown_var> elements(KORReportGNAccess::GetTopoElts(run));
      if (!elements)
        continue;
      int runIndex = 0;
      const int added = CreateConnexPartitions(body, *elements, *result, runIndex, iReference);
      if (runIndex)
      {
        if (referenceIndex)
          KORReportRaise(KORReportInternalError, 0x20001);
        referenceIndex = runIndex + count;
      }
      count += added;
    }
  }
  if (count < referenceIndex || count != result->Size())
    KORReportRaise(KORReportInternalError, 0x20001);
  if (iReference)
  {
    if (!referenceIndex)
      KORReportRaise(KORReportInternalError, 0x20001);
    KORReportPartition* first = (*result)[1];
    KORReportPartition* holder = (*result)[referenceIndex];
    result->RemovePosition(referenceIndex);
    result->InsertAt(referenceIndex, first);
    result->RemovePosition(1);
    result->InsertAt(1, holder);
  }
  made.Keep();
  return result.release();
}

void KORReportPartition::EvalSelectedPartition(KORBrpScope* iScope, const KORListPtrKORReportPartition& iPartitions,
                                               StrategyFilter iFilter)
{
  PutFlag(None);
  Connex();
  const int level = ReportTrace(-1);
  if (level >= 2 && iPartitions.Size() != 0)
  {
    std::cout << "Selected partition : " << std::endl;
    iPartitions[1]->Dump();
    std::cout << "Other connex partition(s) of same atom : " << iPartitions.Size() - 1 << std::endl;
    for (int i = 2; i <= iPartitions.Size(); ++i)
      iPartitions[i]->Dump();
  }
  if (iPartitions.Size() == 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  for (const KORReportPartition* partition : iPartitions)
  {
    if (!partition)
      KORReportRaise(KORReportInternalError, 0x20001);
  }
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  KORReportPartition* first = iPartitions[1];
  auto takeAll = [this, &iPartitions]() {
    NoConnex();
    for (const KORReportPartition* partition : iPartitions)
      PutSubElts(partition);
  };
  if (iPartitions.Size() == 1)
  {
    PutSubElts(first);
    return;
  }
  if (iFilter <= 0)
    return takeAll();
  for (KORReportPartition* partition : iPartitions)
    partition->EvalLimits(iScope, body);
  if (level >= 2)
  {
    std::cout << "Partition(s) after limits evaluation : " << std::endl;
    for (const KORReportPartition* partition : iPartitions)
      partition->Dump();
  }
  KORListPtrKORBrpObject noShared;
  KORListPtrKORBrpObject partiallyShared;
  KORListPtrKORBrpObject shared;
  first->CreateSharedLimitsList(iPartitions, noShared, partiallyShared, shared);

  if (noShared.Size() != 0)
  {
    PutSubElts(first);
    PutLimits(noShared);
    PutFlag(AtLeastOneNoSharedIncluded);
    return;
  }
  if (iFilter <= 1)
    return takeAll();

  KORListPtrKORReportPartition candidates;
  for (int i = 2; i <= iPartitions.Size(); ++i)
  {
    if (partiallyShared.Size() == 0 || iPartitions[i]->LimitsInclusion(partiallyShared))
      candidates.Append(iPartitions[i]);
  }
  if (candidates.Size() == 0)
  {
    PutSubElts(first);
    PutLimits(partiallyShared);
    PutFlag(AllPartiallySharedIncluded);
    return;
  }
  if (iFilter <= 2)
    return takeAll();

  std::unique_ptr<KORReportPartition> reduced(first->Copy());
  reduced->RemoveLimits(shared);
  KORListPtrKORReportPartition oriented;
  for (KORReportPartition* candidate : candidates)
  {
    if (candidate->LimitsOrientedInclusion(reduced.get()))
      oriented.Append(candidate);
  }
  candidates = oriented;
  if (candidates.Size() == 0)
  {
    PutSubElts(reduced.get());
    PutLimits(reduced.get());
    PutFlag(AllOrientedIncluded);
    return;
  }
  if (iFilter <= 3)
    return takeAll();

  KORListPtrKORReportPartition exact;
  for (KORReportPartition* candidate : candidates)
  {
    if (candidate->ExactlySameLimits(first))
      exact.Append(candidate);
  }
  candidates = exact;
  if (candidates.Size() == 0)
  {
    PutSubElts(first);
    PutLimits(first);
    PutFlag(AllExactly);
    return;
  }
  if (iFilter <= 4)
    return takeAll();

  // Nothing tells the remaining candidates apart from the picked group.
  if (partiallyShared.Size() == 0)
    return takeAll();
  PutSubElts(first);
  PutLimits(partiallyShared);
  PutFlag(AllPartiallySharedIncluded);
  NoConnex();
  for (const KORReportPartition* candidate : candidates)
    PutSubElts(candidate);
}

void KORReportPartition::EvalExtractedPartition(KORBrpScope* iScope, const KORListPtrKORReportPartition& iPartitions)
{
  const int level = ReportTrace(-1);
  if (level >= 2)
  {
    std::cout << "Defined partition on brep : " << std::endl;
    Dump();
    std::cout << "Connex solution(s) on brep : " << iPartitions.Size() << std::endl;
    for (const KORReportPartition* partition : iPartitions)
    {
      if (partition)
        partition->Dump();
    }
  }
  if (iPartitions.Size() == 0)
    KORPartitionRaiseConnexity(0x20002, KORListValKORBaseUnknown_var());
  for (const KORReportPartition* partition : iPartitions)
  {
    if (!partition)
      KORReportRaise(KORReportInternalError, 0x20001);
  }
  const FlagType flag = GetFlag();
  if (flag < None || flag > AllExactly)
    KORReportRaise(KORReportInternalError, 0x20001);
  const int n = GetNbrLimits();
  auto takeAll = [this, &iPartitions]() {
    for (const KORReportPartition* partition : iPartitions)
      PutSubElts(partition);
  };
  // The stored limits are lost or cannot tell the groups apart: every candidate goes to the caller.
  auto limitsLost = [this, &takeAll]() {
    takeAll();
    KORPartitionRaiseConnexity(0x20004, GetSubElts());
  };
  int matches = 0;
  if (flag == None)
  {
    if (n != 0)
      KORReportRaise(KORReportInternalError, 0x20001);
    takeAll();
    matches = iPartitions.Size();
  }
  else
  {
    TassLimits();
    const int m = GetNbrLimits();
    SimplifyLimits();
    if ((flag == AtLeastOneNoSharedIncluded && m == 0) || (flag != AtLeastOneNoSharedIncluded && m != n))
      limitsLost();
    if (!iScope)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
    for (KORReportPartition* partition : iPartitions)
      partition->EvalLimits(iScope, body);
    if (level >= 2)
    {
      for (const KORReportPartition* partition : iPartitions)
        partition->Dump();
    }
    KORListPtrKORBrpObject noShared;
    KORListPtrKORBrpObject partiallyShared;
    KORListPtrKORBrpObject shared;
    if (flag != AllExactly)
      CreateSharedLimitsList(iPartitions, noShared, partiallyShared, shared);
    if (flag == AtLeastOneNoSharedIncluded && noShared.Size() == 0)
      limitsLost();
    if (flag == AllPartiallySharedIncluded)
    {
      partiallyShared.Append(noShared);
      if (partiallyShared.Size() != n)
        limitsLost();
    }
    if (flag == AllOrientedIncluded)
      RemoveLimits(shared);
    for (const KORReportPartition* partition : iPartitions)
    {
      int match = 0;
      switch (flag)
      {
      case AtLeastOneNoSharedIncluded:
        match = partition->LimitsIntersection(noShared);
        break;
      case AllPartiallySharedIncluded:
        match = partition->LimitsInclusion(partiallyShared);
        break;
      case AllOrientedIncluded:
        match = partition->LimitsOrientedInclusion(this);
        break;
      default:
        match = ExactlySameLimits(partition);
        break;
      }
      if (match)
      {
        PutSubElts(partition);
        ++matches;
      }
    }
  }
  if (GetCardinal() == 0)
  {
    takeAll();
    KORPartitionRaiseConnexity(0x20001, GetSubElts());
  }
  if (matches == 1)
    Connex();
  else
    NoConnex();
}

int KORReportPartition::Orientate(const KORBaseUnknown_var&)
{
  return 0;
}

void KORReportPartition::DumpTopo() const
{
  std::cout << "Topological sub-elements :";
  for (const KORBaseUnknown_var& element : GetSubElts())
  {
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(element);
  }
  std::cout << std::endl;
}

void KORReportPartition::DumpConnexity() const
{
  std::cout << "Connexity :" << (IsConnex() ? " Connex" : " NoConnex") << std::endl;
}

void KORReportPartition::DumpFlag(FlagType iFlag)
{
  const int value = static_cast<int>(iFlag);
  if (value >= 0 && value <= 4)
    std::cout << KORPartitionFlagNames[value];
}

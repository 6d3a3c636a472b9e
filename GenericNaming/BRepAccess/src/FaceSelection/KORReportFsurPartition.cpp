#include "KORReportFsurPartition.h"

#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORBrpObject.h"
#include "KORCell.h"
#include "KORDomain.h"
#include "KOREdge.h"
#include "KORReportBRedgePartition.h"
#include "KORReportErrors.h"
#include "KORReportRsurShared.h"
#include "KORReportFedgePartition.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"
#include "KORTopBodyTools.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

namespace
{
// Deletes the partitions of a list (and the list) unless kept.
class KORFsurPartitionsOwner
{
public:
  explicit KORFsurPartitionsOwner(KORListPtrKORReportPartition* iList) : _list(iList) {}
  KORFsurPartitionsOwner(const KORFsurPartitionsOwner&) = delete;
  KORFsurPartitionsOwner& operator=(const KORFsurPartitionsOwner&) = delete;
  ~KORFsurPartitionsOwner()
  {
    if (!_list)
      return;
    for (KORReportPartition* partition : *_list)
      delete partition;
    delete _list;
  }
  KORListPtrKORReportPartition* Get() const { return _list; }
  KORListPtrKORReportPartition* Release()
  {
    KORListPtrKORReportPartition* list = _list;
    _list = nullptr;
    return list;
  }

private:
  KORListPtrKORReportPartition* _list;
};

// The orientation of a face in the cells it bounds: the one volume's, or its shell's when it bounds
// none; 0 when it cannot be told.
int KORFsurFaceOrientation(const KORBody* iBody, const KORCell* iFace)
{
  std::unique_ptr<KORBoundedCellsIterator> bounded(iFace->CreateBoundedCellsIterator(iBody));
  short orientation = 0;
  KORCell* cell = bounded ? bounded->Next(&orientation) : nullptr;
  if (!cell)
  {
    const short inShell = KORTopBodyTools::GetFaceOrientationInShell(iBody, iFace);
    return inShell == 1 || inShell == -1 ? inShell : 0;
  }
  if (cell->GetDimension() != 3)
    return 0;
  // A face between two volumes has no one orientation.
  short other = 0;
  if (KORCell* second = bounded->Next(&other); second && second != cell)
    return 0;
  return orientation == 1 || orientation == -1 ? orientation : 1;
}

// The orientation of an edge: +1 inside a face or a volume, its orientation in a wire of the body,
// 2 when no wire has it (nothing recorded), 0 on failure.
int KORFsurEdgeOrientation(const KORBody* iBody, const KORCell* iEdge)
{
  std::unique_ptr<KORBoundedCellsIterator> bounded(iEdge->CreateBoundedCellsIterator(iBody));
  if (KORCell* cell = bounded ? bounded->Next() : nullptr)
    return cell->GetDimension() == 3 || cell->GetDimension() == 2 ? 1 : 0;
  for (long d = 1; d <= iBody->GetNumberOfDomains(); ++d)
  {
    const KORDomain* domain = iBody->GetDomain(d);
    if (!domain || domain->GetCellDimension() != 1 || domain->GetKind() != KORDomain::WireKind)
      continue;
    for (long i = 1; i <= domain->GetNumberOfCells(); ++i)
    {
      short orientation = 0;
      KOREdge* edge = domain->GetCell(i, orientation);
      const KORCell_var cell(static_cast<KORBaseUnknown*>(edge));
      if (edge && static_cast<const KORCell*>(cell) == iEdge)
        return orientation;
    }
  }
  return 2;
}
} // namespace

KORReportFsurPartition::KORReportFsurPartition(const KORListPtrKORBrpObject& iLimits, FlagType iFlag)
{
  _limits.Append(iLimits);
  _flag = iFlag;
}

KORReportFsurPartition::KORReportFsurPartition(const KORListValKORBaseUnknown_var& iFaces)
{
  PutSubElts(iFaces);
}

KORListPtrKORBrpObject* KORReportFsurPartition::CreateLimitsList() const
{
  return new KORListPtrKORBrpObject(_limits);
}

KORReportPartition* KORReportFsurPartition::Copy() const
{
  auto* copy = new KORReportFsurPartition(_limits, _flag);
  copy->PutSubElts(GetSubElts());
  return copy;
}

void KORReportFsurPartition::PutLimits(const KORListPtrKORBrpObject& iLimits)
{
  _limits.Append(iLimits);
}

void KORReportFsurPartition::PutLimits(const KORReportPartition* iOther)
{
  if (iOther)
    iOther->PutMyLimitsIn(*this);
}

void KORReportFsurPartition::RemoveLimits(const KORListPtrKORBrpObject&) {}

void KORReportFsurPartition::PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutLimits(_limits);
}

void KORReportFsurPartition::PutMyLimitsIn(KORReportFedgePartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutLimits(_limits);
}

void KORReportFsurPartition::PutMyLimitsIn(KORReportFsurPartition& ioTarget) const
{
  ioTarget.PutLimits(_limits);
}

void KORReportFsurPartition::EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature)
{
  KORRawCollint* cardsOut = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(
    KORReportTopoAccess::GetLimits(iFeature, GetSubElts(), KORRawCollint(), cardsOut));
  std::unique_ptr<KORRawCollint> cards(cardsOut);
  if (!cells)
    return;
  for (const KORBaseUnknown_var& cell : *cells)
  {
    KORBrpObject* node = KORReportGNAccess::FindFsurNodes(iScope, cell);
    if (!node)
      KORRsurRaiseNoNode(__FILE__, __LINE__);
    _limits.Append(node);
  }
  SimplifyLimits();
}

void KORReportFsurPartition::TassLimits()
{
  KORListPtrKORBrpObject kept;
  for (KORBrpObject* node : _limits)
  {
    if (node)
      kept.Append(node);
  }
  _limits = kept;
}

void KORReportFsurPartition::SimplifyLimits()
{
  KORListPtrKORBrpObject kept;
  for (KORBrpObject* node : _limits)
  {
    if (!kept.Locate(node))
      kept.Append(node);
  }
  _limits = kept;
}

KORReportPartition* KORReportFsurPartition::CreateSameTypePartition(const KORListValKORBaseUnknown_var& iFaces) const
{
  return new KORReportFsurPartition(iFaces);
}

int KORReportFsurPartition::LimitsOrientedInclusion(const KORReportPartition* iOther) const
{
  return iOther ? iOther->IsMyLimitsOrientedIncludedIn(this) : 0;
}

int KORReportFsurPartition::IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition*) const
{
  return 0;
}

int KORReportFsurPartition::IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition*) const
{
  return 0;
}

int KORReportFsurPartition::IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition* iOther) const
{
  if (!iOther)
    return 0;
  const KORListPtrKORBrpObject& mine = _limits;
  const KORListPtrKORBrpObject& other = iOther->_limits;
  const int size = mine.Size();
  int result = 0;
  if (size != 0 && size == other.Size())
  {
    const int start = other.Locate(mine[1]);
    result = start ? 1 : 0;
    for (int i = 2; i <= size && result; ++i)
    {
      const int position = (start + i - 2) % size + 1;
      if (mine[i] != other[position])
        result = 0;
    }
  }
  if (ReportTrace(-1) > 1)
  {
    const char* ruler = "--------------------------------";
    std::cout << ruler << std::endl << "KORReportFsurPartition : AllOrientedIncluded? " << std::endl;
    std::cout << "  Size: " << size << " ToReturn: " << result << std::endl << ruler << std::endl;
  }
  return result;
}

int KORReportFsurPartition::ExactlySameLimits(const KORReportBRedgePartition*) const
{
  return 0;
}

int KORReportFsurPartition::ExactlySameLimits(const KORReportFedgePartition*) const
{
  return 0;
}

int KORReportFsurPartition::ExactlySameLimits(const KORReportFsurPartition* iOther) const
{
  if (!iOther || _limits.Size() != iOther->_limits.Size())
    return 0;
  KORListPtrKORBrpObject left(_limits);
  for (const KORBrpObject* node : iOther->_limits)
  {
    const int position = KORReportGNAccess::IsIncluded(node, left);
    if (!position)
      return 0;
    left.RemovePosition(position);
  }
  if (left.Size() != 0)
    KORReportRaise(KORReportInternalError, 0x20001);
  return 1;
}

int KORReportFsurPartition::ExactlySameLimits(const KORReportPartition* iOther) const
{
  return iOther ? iOther->ExactlySameLimits(this) : 0;
}

void KORReportFsurPartition::EvalInSelectingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes,
                                                    const KORBaseUnknown_var& iElement, StrategyFilter iFilter)
{
  KORFsurPartitionsOwner partitions(CreateConnexPartitions(iScope, iNodes, iElement));
  EvalSelectedPartition(iScope, *partitions.Get(), iFilter);
}

void KORReportFsurPartition::EvalInExtractingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes)
{
  KORFsurPartitionsOwner partitions(CreateConnexPartitions(iScope, iNodes, KORBaseUnknown_var()));
  EvalExtractedPartition(iScope, *partitions.Get());
}

int KORReportFsurPartition::IsEqual(KORReportFsurPartition* iOther)
{
  if (!iOther || GetSubElts().Size() != iOther->GetSubElts().Size())
    return 0;
  auto sorted = [](const KORListValKORBaseUnknown_var& iFaces) {
    std::vector<KORBaseUnknown_var> faces(iFaces.begin(), iFaces.end());
    std::sort(faces.begin(), faces.end(), [](KORBaseUnknown_var a, KORBaseUnknown_var b) {
      return KORReportTopoAccess::CompareTopo(&a, &b) < 0;
    });
    return faces;
  };
  const std::vector<KORBaseUnknown_var> mine = sorted(GetSubElts());
  const std::vector<KORBaseUnknown_var> other = sorted(iOther->GetSubElts());
  for (size_t i = 0; i < mine.size(); ++i)
  {
    if (static_cast<KORBaseUnknown*>(mine[i]) != static_cast<KORBaseUnknown*>(other[i]))
      return 0;
  }
  return 1;
}

KORListPtrKORReportPartition* KORReportFsurPartition::Intersect(const KORBaseUnknown_var& iFeature,
                                                                const KORReportFsurPartition& iOther,
                                                                const KORBaseUnknown_var& iEdge) const
{
  KORListValKORBaseUnknown_var* edgesOut = nullptr;
  KORRawCollint* sensesOut = nullptr;
  const int failed =
    KORReportTopoAccess::GetIntersectEdges(iFeature, GetSubElts(), iOther.GetSubElts(), edgesOut, sensesOut);
  std::unique_ptr<KORListValKORBaseUnknown_var> edges(edgesOut);
  std::unique_ptr<KORRawCollint> senses(sensesOut);
  if (!edges || !senses)
    KORReportRaise(KORReportInternalError, 0x20001);
  if (failed || edges->Size() == 0)
  {
    KORListValKORBaseUnknown_var faces(GetSubElts());
    for (const KORBaseUnknown_var& face : iOther.GetSubElts())
      faces.Append(face);
    KORReportConnexityError error(0x20003, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
    error.PutList(faces);
    error.Throw(__FILE__, __LINE__);
  }
  auto* made = new KORListPtrKORReportPartition();
  KORFsurPartitionsOwner chains(made);
  int holder = 0;
  {
    KORReportFedgePartition splitter;
    splitter.KORReportPartition::CreateConnexPartitions(iFeature, *edges, *made, holder, iEdge);
  }
  if (iEdge)
  {
    if (!holder)
      KORReportRaise(KORReportInternalError, 0x20001);
    if (holder != 1)
    {
      KORReportPartition* first = (*made)[1];
      KORReportPartition* chain = (*made)[holder];
      made->RemovePosition(holder);
      made->InsertAt(holder, first);
      made->RemovePosition(1);
      made->InsertAt(1, chain);
    }
  }
  for (KORReportPartition* chain : *made)
  {
    KORRawCollint chainSenses;
    for (const KORBaseUnknown_var& edge : chain->GetSubElts())
    {
      const int position = edges->Locate(edge);
      if (!position)
        KORReportRaise(KORReportInternalError, 0x20001);
      chainSenses.Append((*senses)[position]);
    }
    chain->PutRelativeSens(chainSenses);
  }
  return chains.Release();
}

int KORReportFsurPartition::Orientate(const KORBaseUnknown_var& iFeature)
{
  const KORBody_var body(iFeature);
  if (!body)
    return 0;
  KORRawCollint senses;
  int ok = 1;
  for (const KORBaseUnknown_var& element : GetSubElts())
  {
    const KORCell_var cell(element);
    if (!cell)
    {
      ok = 0;
      break;
    }
    int sense = 1;
    if (cell->GetDimension() == 2)
      sense = KORFsurFaceOrientation(body, cell);
    else if (cell->GetDimension() == 1)
      sense = KORFsurEdgeOrientation(body, cell);
    if (sense == 0)
    {
      ok = 0;
      break;
    }
    if (sense != 2)
      senses.Append(sense);
  }
  _senses = senses;
  return ok;
}

void KORReportFsurPartition::Dump() const
{
  KORReportTraceMute mute;
  const char* ruler = "---------------------------------------------";
  std::cout << ruler << std::endl << "   ----- Dump of Fsur Partition -----" << std::endl;
  DumpTopo();
  DumpConnexity();
  std::cout << "Strategy Flag : ";
  DumpFlag(_flag);
  std::cout << std::endl << "Nbr Of Limits: " << _limits.Size() << std::endl;
  if (_limits.Size() != 0)
  {
    std::cout << "Limits : " << std::endl;
    for (const KORBrpObject* node : _limits)
    {
      if (node)
        node->Dump();
      else
        std::cout << "Limit not found on Brep" << std::endl;
    }
  }
  std::cout << ruler << std::endl;
}

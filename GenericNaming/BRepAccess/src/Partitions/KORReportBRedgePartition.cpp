#include "KORReportBRedgePartition.h"

#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORCell.h"
#include "KOREdge.h"
#include "KORFace.h"
#include "KORReportEdgeLimits.h"
#include "KORReportErrors.h"
#include "KORReportFedgePartition.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"

#include <iostream>
#include <memory>

namespace
{
// The sense of a boundary edge in the one face (or wire edge) it bounds; 0 on failure.
int KORBRedgeSense(const KORBody* iBody, const KORBaseUnknown_var& iEdge)
{
  const KORCell_var edge(iEdge);
  if (!edge)
    return 0;
  std::unique_ptr<KORBoundedCellsIterator> bounded(edge->CreateBoundedCellsIterator(iBody));
  if (!bounded)
    return 0;
  int sense = 1;
  int faces = 0;
  int wires = 0;
  short orientation = 0;
  while (KORCell* cell = bounded->Next(&orientation))
  {
    if (cell->GetDimension() == 2)
    {
      const KORFace_var face(static_cast<KORBaseUnknown*>(cell));
      if (!face || orientation * orientation != 1 || ++faces > 1)
        return 0;
      const short own = face->GetOrientation();
      sense = (orientation == 1 && own == -1) || (orientation == -1 && own == 1) ? 1 : -1;
    }
    else if (cell->GetDimension() == 1)
    {
      if (++wires > 1)
        return 0;
      sense = 1;
    }
    else
      return 0;
  }
  return sense;
}

// The start and end vertices of an edge, swapped for the sense -1.
void KORBRedgeEnds(const KORBaseUnknown_var& iEdge, int iSense, const KORVertex*& oStart, const KORVertex*& oEnd)
{
  const KOREdge_var edge(iEdge);
  oStart = edge ? edge->GetVertex(1) : nullptr;
  oEnd = edge ? edge->GetVertex(-1) : nullptr;
  if (iSense == -1)
    std::swap(oStart, oEnd);
}
} // namespace

KORReportBRedgePartition::KORReportBRedgePartition(KORReportFsurPartition* iSupport,
                                                   const KORListPtrKORBrpObject& iLimits1,
                                                   const KORListPtrKORBrpObject& iLimits2, FlagType iFlag)
  : _support(iSupport)
{
  _limits1.Append(iLimits1);
  _limits2.Append(iLimits2);
  _flag = iFlag;
}

KORReportBRedgePartition::KORReportBRedgePartition(const KORListValKORBaseUnknown_var& iEdges)
{
  KORRawCollint senses;
  for (int i = 1; i <= iEdges.Size(); ++i)
    senses.Append(1);
  PutOrientedSubElts(iEdges, senses);
}

KORReportBRedgePartition::KORReportBRedgePartition(const KORListValKORBaseUnknown_var& iEdges,
                                                   const KORRawCollint& iSenses)
{
  PutOrientedSubElts(iEdges, iSenses);
}

KORReportBRedgePartition::~KORReportBRedgePartition()
{
  delete _support;
}

int KORReportBRedgePartition::GetNbrLimits() const
{
  return _limits1.Size() + _limits2.Size();
}

KORListPtrKORBrpObject* KORReportBRedgePartition::CreateLimitsList() const
{
  auto* limits = new KORListPtrKORBrpObject(_limits1);
  limits->Append(_limits2);
  return limits;
}

KORReportPartition* KORReportBRedgePartition::Copy() const
{
  auto copy = std::make_unique<KORReportBRedgePartition>(nullptr, _limits1, _limits2, _flag);
  copy->PutSubElts(this);
  return copy.release();
}

void KORReportBRedgePartition::PutSubElts(const KORReportPartition* iOther)
{
  if (iOther)
    iOther->PutMySubEltsIn(*this);
}

void KORReportBRedgePartition::PutSubElts(const KORListValKORBaseUnknown_var& iEdges)
{
  KORReportPartition::PutSubElts(iEdges);
}

void KORReportBRedgePartition::PutMySubEltsIn(KORReportBRedgePartition& ioTarget) const
{
  // A chain made without senses hands its edges over alone.
  if (_senses.Size() == GetCardinal())
    ioTarget.PutOrientedSubElts(GetSubElts(), _senses);
  else
    ioTarget.PutSubElts(GetSubElts());
}

void KORReportBRedgePartition::PutMySubEltsIn(KORReportFedgePartition& ioTarget) const
{
  if (_senses.Size() == GetCardinal())
    ioTarget.PutOrientedSubElts(GetSubElts(), _senses);
  else
    ioTarget.PutSubElts(GetSubElts());
}

void KORReportBRedgePartition::PutMySubEltsIn(KORReportFsurPartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutSubElts(GetSubElts());
}

void KORReportBRedgePartition::PutLimits(const KORListPtrKORBrpObject& iLimits)
{
  _limits1.Append(iLimits);
}

void KORReportBRedgePartition::PutLimits(const KORReportPartition* iOther)
{
  if (iOther)
    iOther->PutMyLimitsIn(*this);
}

void KORReportBRedgePartition::RemoveLimits(const KORListPtrKORBrpObject&) {}

void KORReportBRedgePartition::PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const
{
  ioTarget.PutLimits1(_limits1);
  ioTarget.PutLimits2(_limits2);
}

void KORReportBRedgePartition::PutMyLimitsIn(KORReportFedgePartition& ioTarget) const
{
  ioTarget.PutLimits1(_limits1);
  ioTarget.PutLimits2(_limits2);
}

void KORReportBRedgePartition::PutMyLimitsIn(KORReportFsurPartition& ioTarget) const
{
  ioTarget.PutLimits(_limits1);
  ioTarget.PutLimits(_limits2);
}

void KORReportBRedgePartition::PutLimits1(const KORListPtrKORBrpObject& iLimits)
{
  _limits1.Append(iLimits);
}

void KORReportBRedgePartition::PutLimits2(const KORListPtrKORBrpObject& iLimits)
{
  _limits2.Append(iLimits);
}

void KORReportBRedgePartition::PutSupport(KORReportFsurPartition* iSupport)
{
  if (iSupport != _support)
    delete _support;
  _support = iSupport;
}

void KORReportBRedgePartition::EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature)
{
  KORReportEdgeLimits::Eval(*this, iScope, iFeature, _limits1, _limits2);
}

void KORReportBRedgePartition::TassLimits()
{
  KORReportEdgeLimits::RemoveNulls(_limits1);
  KORReportEdgeLimits::RemoveNulls(_limits2);
}

void KORReportBRedgePartition::SimplifyLimits()
{
  KORReportEdgeLimits::RemoveDuplicates(_limits1);
  KORReportEdgeLimits::RemoveDuplicates(_limits2);
}

KORReportPartition* KORReportBRedgePartition::CreateSameTypePartition(const KORListValKORBaseUnknown_var& iEdges) const
{
  return new KORReportBRedgePartition(iEdges);
}

int KORReportBRedgePartition::LimitsOrientedInclusion(const KORReportPartition* iOther) const
{
  return iOther ? iOther->IsMyLimitsOrientedIncludedIn(this) : 0;
}

int KORReportBRedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition* iOther) const
{
  const int result = iOther ? KORReportEdgeLimits::IncludedPerEnd(_limits1, _limits2, iOther->GetLimits1(),
                                                                  iOther->GetLimits2())
                            : 0;
  if (ReportTrace(-1) > 1)
  {
    const char* ruler = "********************************";
    std::cout << ruler << std::endl << "KORReportBRedgePartition : Limits well ordered? " << result << std::endl;
    std::cout << ruler << std::endl;
  }
  return result;
}

int KORReportBRedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::IncludedPerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportBRedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition*) const
{
  return 0;
}

int KORReportBRedgePartition::ExactlySameLimits(const KORReportBRedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::SamePerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportBRedgePartition::ExactlySameLimits(const KORReportFedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::SamePerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportBRedgePartition::ExactlySameLimits(const KORReportFsurPartition*) const
{
  return 0;
}

int KORReportBRedgePartition::ExactlySameLimits(const KORReportPartition* iOther) const
{
  return iOther ? iOther->ExactlySameLimits(this) : 0;
}

int KORReportBRedgePartition::Orientate(const KORBaseUnknown_var& iFeature)
{
  const KORBody_var body(iFeature);
  if (!body)
    return 0;
  KORRawCollint senses;
  int ok = 1;
  for (const KORBaseUnknown_var& edge : GetSubElts())
  {
    const int sense = KORBRedgeSense(body, edge);
    if (!sense)
    {
      ok = 0;
      break;
    }
    senses.Append(sense);
  }
  _senses = senses;
  if (!ok || GetCardinal() < 2 || _senses.Size() != GetCardinal())
    return ok;
  const KORCell_var first(_subElts[1]);
  if (!first || first->GetDimension() != 1)
    return ok;
  const KORVertex* start = nullptr;
  const KORVertex* end = nullptr;
  const KORVertex* nextStart = nullptr;
  const KORVertex* nextEnd = nullptr;
  KORBRedgeEnds(_subElts[1], _senses[1], start, end);
  KORBRedgeEnds(_subElts[2], 1, nextStart, nextEnd);
  const bool startMeetsNext = start && (start == nextStart || start == nextEnd);
  const bool sameEnds = (start == nextStart && end == nextEnd) || (start == nextEnd && end == nextStart);
  if (!startMeetsNext || sameEnds)
    return ok;
  KORListValKORBaseUnknown_var edges;
  KORRawCollint reversed;
  for (int i = GetCardinal(); i >= 1; --i)
  {
    edges.Append(_subElts[i]);
    reversed.Append(_senses[i]);
  }
  _subElts = edges;
  _senses = reversed;
  return ok;
}

void KORReportBRedgePartition::EvalInSelectingContext(KORBrpScope* iScope, const KORReportFsurPartition* iSupport,
                                                      const KORListPtrKORBrpObject& iNodes,
                                                      const KORBaseUnknown_var& iElement)
{
  const KORBaseUnknown_var feature = KORReportGNAccess::GetFeature(iScope);
  KORReportEdgePartitionsOwner partitions(CreateConnexPartitions(iScope, iNodes, iElement));
  if (!partitions.Get())
    KORReportRaise(KORReportInternalError, 0x20001);
  if (ReportTrace(-1) > 1 && iSupport)
  {
    const char* ruler = "********************************";
    std::cout << ruler << std::endl << "Support fsur partition de la BRedge: " << std::endl;
    iSupport->Dump();
    std::cout << ruler << std::endl;
  }
  const KORListPtrKORReportPartition& chains = *partitions.Get();
  for (KORReportPartition* chain : chains)
  {
    if (!chain->Orientate(feature))
      KORReportEdgeLimits::RaiseConnexity(chains[1]->GetSubElts());
  }
  if (chains.Size() == 0)
    KORReportEdgeLimits::RaiseConnexity(KORListValKORBaseUnknown_var());
  if (chains.Size() == 1)
  {
    _flag = None;
    Connex();
    PutSubElts(chains[1]);
    return;
  }
  EvalSelectedPartition(iScope, chains, 5);
}

void KORReportBRedgePartition::EvalInExtractingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iNodes)
{
  const KORBaseUnknown_var feature = KORReportGNAccess::GetFeature(iScope);
  KORReportEdgePartitionsOwner partitions(CreateConnexPartitions(iScope, iNodes, KORBaseUnknown_var()));
  if (!partitions.Get())
    KORReportRaise(KORReportInternalError, 0x20001);
  const KORListPtrKORReportPartition& chains = *partitions.Get();
  for (KORReportPartition* chain : chains)
  {
    if (!chain->Orientate(feature))
      KORReportEdgeLimits::RaiseConnexity(chains[1]->GetSubElts());
  }
  EvalExtractedPartition(iScope, chains);
}

void KORReportBRedgePartition::Dump() const
{
  KORReportEdgeLimits::Dump("  ----- Dump of BRedge Partition -----", *this, _limits1, _limits2);
}

#include "KORReportFedgePartition.h"

#include "KORReportBRedgePartition.h"
#include "KORReportEdgeLimits.h"
#include "KORReportErrors.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"

#include <iostream>
#include <memory>

KORReportFedgePartition::KORReportFedgePartition(KORReportFsurPartition* iLeft, KORReportFsurPartition* iRight,
                                                 const KORListPtrKORBrpObject& iLimits1,
                                                 const KORListPtrKORBrpObject& iLimits2, FlagType iFlag)
  : _left(iLeft), _right(iRight)
{
  _limits1.Append(iLimits1);
  _limits2.Append(iLimits2);
  _flag = iFlag;
}

KORReportFedgePartition::KORReportFedgePartition(const KORListValKORBaseUnknown_var& iEdges)
{
  KORReportPartition::PutSubElts(iEdges);
}

KORReportFedgePartition::KORReportFedgePartition(const KORListValKORBaseUnknown_var& iEdges,
                                                 const KORRawCollint& iSenses)
{
  PutOrientedSubElts(iEdges, iSenses);
}

KORReportFedgePartition::~KORReportFedgePartition()
{
  delete _left;
  delete _right;
}

int KORReportFedgePartition::GetNbrLimits() const
{
  return _limits1.Size() + _limits2.Size();
}

KORListPtrKORBrpObject* KORReportFedgePartition::CreateLimitsList() const
{
  auto* limits = new KORListPtrKORBrpObject(_limits1);
  limits->Append(_limits2);
  return limits;
}

KORReportPartition* KORReportFedgePartition::Copy() const
{
  auto copy = std::make_unique<KORReportFedgePartition>(nullptr, nullptr, _limits1, _limits2, _flag);
  copy->PutSubElts(this);
  return copy.release();
}

void KORReportFedgePartition::PutSubElts(const KORReportPartition* iOther)
{
  if (iOther)
    iOther->PutMySubEltsIn(*this);
}

void KORReportFedgePartition::PutSubElts(const KORListValKORBaseUnknown_var& iEdges)
{
  KORReportPartition::PutSubElts(iEdges);
}

void KORReportFedgePartition::PutMySubEltsIn(KORReportBRedgePartition& ioTarget) const
{
  // A chain not yet given its senses hands its edges over alone.
  if (_senses.Size() == GetCardinal())
    ioTarget.PutOrientedSubElts(GetSubElts(), _senses);
  else
    ioTarget.PutSubElts(GetSubElts());
}

void KORReportFedgePartition::PutMySubEltsIn(KORReportFedgePartition& ioTarget) const
{
  if (_senses.Size() == GetCardinal())
    ioTarget.PutOrientedSubElts(GetSubElts(), _senses);
  else
    ioTarget.PutSubElts(GetSubElts());
}

void KORReportFedgePartition::PutMySubEltsIn(KORReportFsurPartition& ioTarget) const
{
  static_cast<KORReportPartition&>(ioTarget).PutSubElts(GetSubElts());
}

void KORReportFedgePartition::PutLimits(const KORListPtrKORBrpObject& iLimits)
{
  _limits1.Append(iLimits);
}

void KORReportFedgePartition::PutLimits(const KORReportPartition* iOther)
{
  if (iOther)
    iOther->PutMyLimitsIn(*this);
}

void KORReportFedgePartition::RemoveLimits(const KORListPtrKORBrpObject&) {}

void KORReportFedgePartition::PutMyLimitsIn(KORReportBRedgePartition& ioTarget) const
{
  ioTarget.PutLimits1(_limits1);
  ioTarget.PutLimits2(_limits2);
}

void KORReportFedgePartition::PutMyLimitsIn(KORReportFedgePartition& ioTarget) const
{
  ioTarget.PutLimits1(_limits1);
  ioTarget.PutLimits2(_limits2);
}

void KORReportFedgePartition::PutMyLimitsIn(KORReportFsurPartition& ioTarget) const
{
  ioTarget.PutLimits(_limits1);
  ioTarget.PutLimits(_limits2);
}

void KORReportFedgePartition::PutLimits1(const KORListPtrKORBrpObject& iLimits)
{
  _limits1.Append(iLimits);
}

void KORReportFedgePartition::PutLimits2(const KORListPtrKORBrpObject& iLimits)
{
  _limits2.Append(iLimits);
}

void KORReportFedgePartition::PutLeftSupport(KORReportFsurPartition* iSupport)
{
  if (iSupport != _left)
    delete _left;
  _left = iSupport;
}

void KORReportFedgePartition::PutRightSupport(KORReportFsurPartition* iSupport)
{
  if (iSupport != _right)
    delete _right;
  _right = iSupport;
}

void KORReportFedgePartition::EvalLimits(KORBrpScope* iScope, const KORBaseUnknown_var& iFeature)
{
  KORReportEdgeLimits::Eval(*this, iScope, iFeature, _limits1, _limits2);
}

void KORReportFedgePartition::TassLimits()
{
  KORReportEdgeLimits::RemoveNulls(_limits1);
  KORReportEdgeLimits::RemoveNulls(_limits2);
}

void KORReportFedgePartition::SimplifyLimits()
{
  KORReportEdgeLimits::RemoveDuplicates(_limits1);
  KORReportEdgeLimits::RemoveDuplicates(_limits2);
}

KORReportPartition* KORReportFedgePartition::CreateSameTypePartition(const KORListValKORBaseUnknown_var& iEdges) const
{
  return new KORReportFedgePartition(iEdges);
}

int KORReportFedgePartition::LimitsOrientedInclusion(const KORReportPartition* iOther) const
{
  return iOther ? iOther->IsMyLimitsOrientedIncludedIn(this) : 0;
}

int KORReportFedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportBRedgePartition*) const
{
  return 0;
}

int KORReportFedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportFedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::IncludedPerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportFedgePartition::IsMyLimitsOrientedIncludedIn(const KORReportFsurPartition*) const
{
  return 0;
}

int KORReportFedgePartition::ExactlySameLimits(const KORReportBRedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::SamePerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportFedgePartition::ExactlySameLimits(const KORReportFedgePartition* iOther) const
{
  return iOther ? KORReportEdgeLimits::SamePerEnd(_limits1, _limits2, iOther->GetLimits1(), iOther->GetLimits2())
                : 0;
}

int KORReportFedgePartition::ExactlySameLimits(const KORReportFsurPartition*) const
{
  return 0;
}

int KORReportFedgePartition::ExactlySameLimits(const KORReportPartition* iOther) const
{
  return iOther ? iOther->ExactlySameLimits(this) : 0;
}

int KORReportFedgePartition::Orientate(const KORBaseUnknown_var& iFeature)
{
  return KORReportPartition::Orientate(iFeature);
}

void KORReportFedgePartition::EvalInSelectingContext(KORBrpScope* iScope, const KORListPtrKORBrpObject& iLeftNodes,
                                                     const KORListPtrKORBrpObject& iRightNodes,
                                                     const KORBaseUnknown_var& iLeftFace,
                                                     const KORBaseUnknown_var& iRightFace,
                                                     const KORBaseUnknown_var& iEdge)
{
  const KORBaseUnknown_var feature = KORReportGNAccess::GetFeature(iScope);
  auto left = std::make_unique<KORReportFsurPartition>();
  left->EvalInSelectingContext(iScope, iLeftNodes, iLeftFace, 2);
  auto right = std::make_unique<KORReportFsurPartition>();
  right->EvalInSelectingContext(iScope, iRightNodes, iRightFace, 2);
  if (left->IsEqual(right.get()))
    KORReportEdgeLimits::RaiseConnexity(KORListValKORBaseUnknown_var());
  KORReportEdgePartitionsOwner partitions(left->Intersect(feature, *right, iEdge));
  if (!partitions.Get())
    KORReportRaise(KORReportInternalError, 0x20001);
  const KORListPtrKORReportPartition& chains = *partitions.Get();
  if (chains.Size() == 0)
    KORReportEdgeLimits::RaiseConnexity(KORListValKORBaseUnknown_var());
  if (ReportTrace(-1) > 1)
  {
    std::cout << "Left fsur partition : " << std::endl;
    left->Dump();
    std::cout << "Right fsur partition : " << std::endl;
    right->Dump();
  }
  if (chains.Size() == 1)
  {
    _flag = None;
    Connex();
    PutSubElts(chains[1]);
  }
  else
    EvalSelectedPartition(iScope, chains, 5);
  // Held only once the chain is chosen: an error leaves no support behind.
  PutLeftSupport(left.release());
  PutRightSupport(right.release());
}

void KORReportFedgePartition::EvalInExtractingContext(KORBrpScope* iScope)
{
  if (!_left || !_right)
    KORReportRaise(KORReportInternalError, 0x20001);
  const KORBaseUnknown_var feature = KORReportGNAccess::GetFeature(iScope);
  KORReportEdgePartitionsOwner partitions(_left->Intersect(feature, *_right, KORBaseUnknown_var()));
  if (!partitions.Get())
    KORReportRaise(KORReportInternalError, 0x20001);
  EvalExtractedPartition(iScope, *partitions.Get());
}

void KORReportFedgePartition::Dump() const
{
  KORReportEdgeLimits::Dump("  ----- Dump of Fedge Partition -----", *this, _limits1, _limits2);
}

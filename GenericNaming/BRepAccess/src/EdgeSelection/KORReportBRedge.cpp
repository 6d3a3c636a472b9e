#include "KORReportBRedge.h"

#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportBRedgePartition.h"
#include "KORReportEdgeLimitsForms.h"
#include "KORReportErrors.h"
#include "KORReportFormServices.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportHolders.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>
#include <string>

namespace
{
void KORBRedgeCreationTrace()
{
  if (ReportTrace(-1) > 2)
    std::cout << "---->  Creation de BRedge sur Extended Label : " << std::endl;
}
} // namespace

KORReportBRedge::KORReportBRedge() = default;

KORReportBRedge::KORReportBRedge(const _SEQUENCE_octet* iLabel)
{
  KORBRedgeCreationTrace();
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'B')
      KORReportRaise(KORReportInputError, 0x20001);
    unsigned long pos = OctetBodyPosition;
    const _SEQUENCE_octet support = ReadOctetSubLabel(*iLabel, pos, iLabel->length());
    _supportLabel = KORBrpLocation::BuildFrom(support);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _flag = KORReportEdgeLimitsForms::ReadOctets(*iLabel, pos, _limits1, _limits2);
  }
  catch (...)
  {
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}

KORReportBRedge::KORReportBRedge(const KORString* iLabel)
{
  KORBRedgeCreationTrace();
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'B')
      KORReportRaise(KORReportInputError, 0x20001);
    if (ReportTrace(-1) > 3)
      std::cout << "---->  Extended Label in char: " << iLabel->CastToCharPtr() << std::endl;
    int pos = 0;
    FirstLabelPosition(pos, iLabel);
    std::unique_ptr<KORString> support(ReadSubLabel(pos, iLabel));
    _supportLabel = KORBrpLocation::BuildFrom(*support);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    if (!NextLabel(pos, iLabel))
      KORReportRaise(KORReportInternalError, 0x20001);
    _flag = KORReportEdgeLimitsForms::ReadText(*iLabel, pos, _limits1, _limits2);
  }
  catch (...)
  {
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}

KORReportBRedge::KORReportBRedge(KORString* iSupportLabel, KORListPtrKORString* iLimit1Labels,
                                 KORListPtrKORString* iLimit2Labels, KORReportPartition::FlagType iFlag)
{
  if (!iSupportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  try
  {
    _supportLabel = KORBrpLocation::BuildFrom(*iSupportLabel);
    if (iLimit1Labels)
      _limits1.BuildFrom(*iLimit1Labels);
    if (iLimit2Labels)
      _limits2.BuildFrom(*iLimit2Labels);
    _flag = iFlag;
  }
  catch (...)
  {
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    throw;
  }
}

KORReportBRedge::KORReportBRedge(const KORBaseUnknown_var& iElement, const KORBrpScope* iScope)
{
  if (!iScope || !iElement)
    KORReportRaise(KORReportInputError, 0x20001);
  auto* scope = const_cast<KORBrpScope*>(iScope);
  const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
  if (ReportTrace(-1) > 1)
  {
    std::cout << "----- Creation de BRedge sur edge, body : ";
    KORReportTopoAccess::DumpTopo(iElement);
    std::cout << " ";
    KORReportTopoAccess::DumpTopo(body);
    std::cout << std::endl;
  }
  KORListPtrKORBrpObject nodes;
  KORReportGNAccess::FindNodes(iScope, iElement, nodes);
  if (nodes.Size() == 0)
  {
    KORReportGNGraphError error(0x20001);
    error.PutTopo();
    error.Throw(__FILE__, __LINE__);
  }
  try
  {
    KORReportFsurPartition support;
    support.EvalInSelectingContext(scope, nodes, iElement, 5);
    if (ReportTrace(-1) > 1)
      support.Dump();
    // The node's label is made for this read and let go after it.
    const KORReportLabelHolder label(nodes[1] ? nodes[1]->GetLocation() : nullptr);
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    _supportLabel = KORBrpLocation::BuildFrom(label->GetString());
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    KORReportBRedgePartition partition;
    partition.EvalInSelectingContext(scope, &support, nodes, iElement);
    PutTopoElts(KORReportCopyCells(partition.GetSubElts()));
    for (int sense : partition.GetRelativeSens())
      _orientations.Append(sense);
    _limits1.Eval(partition.GetLimits1());
    _limits2.Eval(partition.GetLimits2());
    _flag = partition.GetFlag();
    PutConnexity(partition.IsConnex() ? Connex : NoConnex);
  }
  catch (...)
  {
    KORReportLabelHolder forget(_supportLabel);
    _supportLabel = nullptr;
    _limits1.Reset();
    _limits2.Reset();
    DeleteTopoElts();
    throw;
  }
  if (ReportTrace(-1) > 1)
    Dump();
}

KORReportBRedge::~KORReportBRedge()
{
  KORReportLabelHolder forget(_supportLabel);
}

KORString* KORReportBRedge::GetExtendedLabel() const
{
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  auto label = std::make_unique<KORString>(StartExtendedLabel('B'));
  AppendSubLabel(*label, _supportLabel->GetString());
  KORReportEdgeLimitsForms::WriteText(*label, _flag, _limits1, _limits2);
  return label.release();
}

_SEQUENCE_octet* KORReportBRedge::GetExtendedLabelSequence() const
{
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  std::unique_ptr<_SEQUENCE_octet> label(StartExtendedLabelSequence('B'));
  AppendOctetSubLabel(*label, _supportLabel->GetSequence());
  KORReportEdgeLimitsForms::WriteOctets(*label, _flag, _limits1, _limits2);
  return label.release();
}

KORRawCollint* KORReportBRedge::GetOrientations(KORBrpScope* iScope)
{
  if (_orientations.Size() == 0)
  {
    if (!iScope)
      return nullptr;
    ExtractConnexComp(iScope, iScope->GetGraph());
  }
  return new KORRawCollint(_orientations);
}

void KORReportBRedge::ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph*)
{
  if (!iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  KORListPtrKORBrpObject supports;
  iScope->Locate(_supportLabel, supports);
  KORListPtrKORBrpObject limits1;
  KORListPtrKORBrpObject limits2;
  _limits1.Solve(iScope, limits1);
  _limits2.Solve(iScope, limits2);
  KORListPtrKORBrpObject limits;
  limits.Append(limits1);
  limits.Append(limits2);
  auto* support = new KORReportFsurPartition(limits, _flag);
  KORReportBRedgePartition partition(support, limits1, limits2, _flag);
  support->EvalInExtractingContext(iScope, supports);
  partition.EvalInExtractingContext(iScope, supports);
  PutTopoElts(KORReportCopyCells(partition.GetSubElts()));
  PutConnexity(partition.IsConnex() ? Connex : NoConnex);
  for (int sense : partition.GetRelativeSens())
    _orientations.Append(sense);
  if (ReportTrace(-1) > 1)
    Dump();
}

KORListValKORBaseUnknown_var* KORReportBRedge::GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts)
{
  oCounts = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(GetBrep(iScope, nullptr));
  auto counts = std::make_unique<KORRawCollint>();
  counts->Append(cells ? cells->Size() : 0);
  oCounts = counts.release();
  return cells.release();
}

KORListPtrKORString* KORReportBRedge::GetSupportLabel() const
{
  if (!_supportLabel)
    return nullptr;
  auto labels = std::make_unique<KORListPtrKORString>();
  labels->Append(new KORString(_supportLabel->GetString()));
  return labels.release();
}

KORListPtrKORString* KORReportBRedge::CreateGNLabelFromSupport()
{
  KORListPtrKORString* labels = GetSupportLabel();
  if (!labels)
    KORReportRaise(KORReportInternalError, 0x20001);
  return labels;
}

KORListPtrKORString* KORReportBRedge::GetLimit1Labels() const
{
  return _limits1.CreateStrings();
}

KORListPtrKORString* KORReportBRedge::GetLimit2Labels() const
{
  return _limits2.CreateStrings();
}

KORListPtrKORString* KORReportBRedge::GetLimitsLabels() const
{
  return KORReportEdgeLimitsForms::CreateStrings(_limits1, _limits2);
}

int KORReportBRedge::IsEqual(const KORReportSelect* iOther) const
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportBRedge::IsEqual <----- " << std::endl;
  int result = 0;
  if (iOther && std::string(iOther->IsA()) == IsA())
  {
    const auto* other = static_cast<const KORReportBRedge*>(iOther);
    if (level >= 2)
    {
      DumpLabel();
      std::cout << std::endl;
      other->DumpLabel();
      std::cout << std::endl;
    }
    if (!_supportLabel || !other->_supportLabel)
      KORReportRaise(KORReportInternalError, 0x20001);
    // One support: the blocks straight, else crossed as the intersection edge holds them.
    if (_supportLabel->Match(other->_supportLabel) && other->_flag == _flag)
      result = KORReportEdgeLimitsForms::MatchBlocks(_limits1, _limits2, other->_limits1, other->_limits2, false) ||
                       KORReportEdgeLimitsForms::MatchBlocks(_limits1, _limits2, other->_limits1, other->_limits2, true)
                   ? 1
                   : 0;
  }
  std::cout << "-----> KORReportBRedge::IsEqual : " << result << std::endl;
  return result;
}

void KORReportBRedge::DumpLabel() const
{
  const KORReportTraceMute mute;
  std::cout << "(- BRedge -";
  if (_supportLabel)
    _supportLabel->Dump();
  std::cout << " - " << KORReportEdgeLimitsForms::FlagName(_flag) << " - ";
  KORReportEdgeLimitsForms::DumpBlock(_limits1);
  KORReportEdgeLimitsForms::DumpBlock(_limits2);
  std::cout << ")";
}

void KORReportBRedge::Dump() const
{
  const KORReportTraceMute mute;
  std::cout << "<---------------------------------------> " << std::endl
            << "       ----- Dump of BRedge -----" << std::endl;
  DumpTopo();
  DumpConnexity();
  std::cout << "Label of Support : ";
  if (_supportLabel)
    _supportLabel->Dump();
  std::cout << std::endl << "Relative sens of sub-elements :";
  if (_orientations.Size() == 0)
    std::cout << " None";
  for (int sense : _orientations)
    std::cout << " " << sense;
  std::cout << std::endl << "Strategy Flag : " << KORReportEdgeLimitsForms::FlagName(_flag) << std::endl;
  KORReportEdgeLimitsForms::DumpBlockLines("Nbr Of First Limits: ", "Labels of First Limits : ", _limits1);
  KORReportEdgeLimitsForms::DumpBlockLines("Nbr Of Second Limits: ", "Labels of Second Limits : ", _limits2);
  std::cout << "<---------------------------------------> " << std::endl;
}

#include "KORReportRsur.h"

#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportRsurShared.h"
#include "KORReportFsurPartition.h"
#include "KORReportGNAccess.h"
#include "KORReportHolders.h"
#include "KORReportLabelServices.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <iostream>
#include <memory>

namespace
{
void KORRsurEraseLabel(KORBrpLocation*& ioLabel)
{
  if (ioLabel)
    ioLabel->Erase();
  ioLabel = nullptr;
}

// A strategy read from a stored form: 0 to 4.
KORReportPartition::FlagType KORRsurCheckedFlag(long iValue)
{
  if (iValue < KORReportPartition::None || iValue > KORReportPartition::AllExactly)
    KORReportRaise(KORReportInputError, 0x20001);
  return static_cast<KORReportPartition::FlagType>(iValue);
}

const char* KORRsurFlagName(KORReportPartition::FlagType iFlag)
{
  const char* name = GetNameFromStrategy(iFlag);
  return name ? name : "?";
}

void KORRsurDumpLabel(const KORBrpLocation* iLabel)
{
  if (iLabel)
    iLabel->Dump();
  else
    std::cout << "NULL";
}
} // namespace

KORReportRsur::KORReportRsur() = default;

KORReportRsur::~KORReportRsur()
{
  KORRsurEraseLabel(_supportLabel);
}

KORReportRsur::KORReportRsur(const KORString* iLabel)
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> Build Rsur from an extended label" << std::endl;
  if (level >= 4 && iLabel)
    std::cout << iLabel->CastToCharPtr() << std::endl;
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'S')
      KORReportRaise(KORReportInputError, 0x20001);
    int pos = 0;
    FirstLabelPosition(pos, iLabel);
    if (pos >= iLabel->GetLengthInChar())
      KORReportRaise(KORReportInputError, 0x20001);
    {
      std::unique_ptr<KORString> support(ReadSubLabel(pos, iLabel));
      _supportLabel = KORBrpLocation::BuildFrom(*support);
    }
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    if (!NextLabel(pos, iLabel))
      KORReportRaise(KORReportInputError, 0x20001);
    _flag = KORRsurCheckedFlag(ReadInteger(pos, iLabel));
    const int more = NextInteger(pos, iLabel);
    if ((more && _flag == KORReportPartition::None) || (!more && _flag != KORReportPartition::None))
      KORReportRaise(KORReportInternalError, 0x20001);
    if (_flag != KORReportPartition::None)
    {
      KORReportStringsHolder limits(new KORListPtrKORString());
      do
        limits->Append(ReadSubLabel(pos, iLabel));
      while (NextLabel(pos, iLabel));
      _limits.BuildFrom(*limits);
    }
  }
  catch (...)
  {
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
  if (level >= 3)
    DumpLabel();
}

KORReportRsur::KORReportRsur(const _SEQUENCE_octet* iLabel)
{
  try
  {
    if (!iLabel || ExtendedLabelType(iLabel) != 'S')
      KORReportRaise(KORReportInputError, 0x20001);
    const unsigned long end = iLabel->length();
    unsigned long pos = OctetBodyPosition;
    _supportLabel = KORBrpLocation::BuildFrom(ReadOctetSubLabel(*iLabel, pos, end));
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _flag = KORRsurCheckedFlag(ReadOctetInteger(*iLabel, pos, end));
    // A strategy holds limits, and None none: anything else is not a face label.
    if ((_flag == KORReportPartition::None) != (pos == end))
      KORReportRaise(KORReportInputError, 0x20001);
    KORReportStringsHolder limits(new KORListPtrKORString());
    while (pos < end)
    {
      KORBrpLocation* limit = KORBrpLocation::BuildFrom(ReadOctetSubLabel(*iLabel, pos, end));
      if (!limit)
        KORReportRaise(KORReportInputError, 0x20001);
      limits->Append(new KORString(limit->GetString()));
      limit->Erase();
    }
    _limits.BuildFrom(*limits);
  }
  catch (...)
  {
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
}

KORReportRsur::KORReportRsur(KORString* iSupportLabel, KORListPtrKORString* iLimitLabels,
                             KORReportPartition::FlagType iFlag)
{
  try
  {
    if (!iSupportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _supportLabel = KORBrpLocation::BuildFrom(*iSupportLabel);
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    if (iLimitLabels)
      _limits.BuildFrom(*iLimitLabels);
    _flag = iFlag;
  }
  catch (...)
  {
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
}

KORReportRsur::KORReportRsur(KORListPtrKORBrpObject* iNodes, KORReportFsurPartition* iPartition)
{
  try
  {
    if (!iNodes || !iPartition || iNodes->Size() == 0 || !(*iNodes)[1])
      KORReportRaise(KORReportInputError, 0x20001);
    _supportLabel = (*iNodes)[1]->GetLocation();
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _limits.Eval(iPartition->GetLimits());
    _flag = iPartition->GetFlag();
    PutTopoElts(new KORListValKORBaseUnknown_var(iPartition->GetSubElts()));
    PutConnexity(iPartition->IsConnex() ? Connex : NoConnex);
  }
  catch (...)
  {
    DeleteTopoElts();
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
}

KORReportRsur::KORReportRsur(KORBaseUnknown_var iFace, KORBrpScope* iScope)
{
  std::unique_ptr<KORReportFsurPartition> partition;
  try
  {
    if (!iFace || !iScope)
      KORReportRaise(KORReportInputError, 0x20001);
    const KORBaseUnknown_var body = KORReportGNAccess::GetFeature(iScope);
    if (ReportTrace(-1) >= 2)
    {
      std::cout << "----- Creation de Rsur sur face, body : ";
      KORReportTopoAccess::DumpTopo(iFace);
      std::cout << ", ";
      KORReportTopoAccess::DumpTopo(body);
      std::cout << std::endl;
    }
    KORListPtrKORBrpObject nodes;
    if (!KORReportGNAccess::FindNodes(iScope, iFace, nodes) || nodes.Size() == 0)
      KORRsurRaiseNoNode(__FILE__, __LINE__);
    partition = std::make_unique<KORReportFsurPartition>();
    partition->EvalInSelectingContext(iScope, nodes, iFace, 5);
    PutTopoElts(new KORListValKORBaseUnknown_var(partition->GetSubElts()));
    for (int sense : partition->GetRelativeSens())
      _orientations.Append(sense);
    _supportLabel = nodes[1] ? nodes[1]->GetLocation() : nullptr;
    if (!_supportLabel)
      KORReportRaise(KORReportInputError, 0x20001);
    _limits.Eval(partition->GetLimits());
    _flag = partition->GetFlag();
    PutConnexity(partition->IsConnex() ? Connex : NoConnex);
  }
  catch (...)
  {
    DeleteTopoElts();
    KORRsurForget(_supportLabel, _limits);
    throw;
  }
  if (ReportTrace(-1) >= 2)
    Dump();
}

void KORReportRsur::ExtractConnexComp(KORBrpScope* iScope, KORBrpGraph*)
{
  if (!_supportLabel || !iScope)
    KORReportRaise(KORReportInputError, 0x20001);
  try
  {
    KORListPtrKORBrpObject nodes;
    iScope->Locate(_supportLabel, nodes);
    KORListPtrKORBrpObject limitNodes;
    _limits.Solve(iScope, limitNodes);
    if (ReportTrace(-1) >= 2)
    {
      std::cout << "Defined Rsur : " << std::endl;
      Dump();
    }
    KORReportFsurPartition partition(limitNodes, _flag);
    partition.EvalInExtractingContext(iScope, nodes);
    PutTopoElts(new KORListValKORBaseUnknown_var(partition.GetSubElts()));
    PutConnexity(partition.IsConnex() ? Connex : NoConnex);
    for (int sense : partition.GetRelativeSens())
      _orientations.Append(sense);
  }
  catch (...)
  {
    DeleteTopoElts();
    throw;
  }
  if (ReportTrace(-1) >= 2)
  {
    std::cout << "Rsur solution : " << std::endl;
    Dump();
  }
}

KORListValKORBaseUnknown_var* KORReportRsur::GetRsurBrep(KORBrpScope* iScope, KORRawCollint*& oCounts)
{
  oCounts = nullptr;
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> KORReportRsur::GetRsurBrep <-----" << std::endl;
  std::unique_ptr<KORListValKORBaseUnknown_var> faces(GetBrep(iScope, iScope ? iScope->GetGraph() : nullptr));
  auto counts = std::make_unique<KORRawCollint>();
  counts->Append(faces->Size());
  if (level >= 3)
    std::cout << "<----- End Of KORReportRsur::GetRsurBrep ----->" << std::endl;
  oCounts = counts.release();
  return faces.release();
}

KORRawCollint* KORReportRsur::GetOrientations(KORBrpScope* iScope)
{
  if (_orientations.Size() == 0)
  {
    if (!iScope)
      return nullptr;
    ExtractConnexComp(iScope, iScope->GetGraph());
  }
  return new KORRawCollint(_orientations);
}

KORString* KORReportRsur::GetExtendedLabel() const
{
  const int level = ReportTrace(-1);
  if (level >= 3)
    std::cout << "-----> KORReportRsur::GetExtendedLabel <-----" << std::endl;
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  auto label = std::make_unique<KORString>(StartExtendedLabel('S'));
  AppendSubLabel(*label, _supportLabel->GetString());
  *label += ConvertToString(_flag);
  for (const KORBrpLocation* limit : _limits.GetLabels())
  {
    if (!limit)
      KORReportRaise(KORReportInternalError, 0x20001);
    AppendSubLabel(*label, limit->GetString());
  }
  if (level >= 4)
  {
    std::cout << label->CastToCharPtr() << " (" << label->GetLengthInChar() << ")" << std::endl;
    KORReportRsur check(label.get());
  }
  return label.release();
}

_SEQUENCE_octet* KORReportRsur::GetExtendedLabelSequence() const
{
  if (!_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  std::unique_ptr<_SEQUENCE_octet> label(StartExtendedLabelSequence('S'));
  AppendOctetSubLabel(*label, _supportLabel->GetSequence());
  AppendOctetInteger(*label, _flag);
  for (const KORBrpLocation* limit : _limits.GetLabels())
  {
    if (!limit)
      KORReportRaise(KORReportInternalError, 0x20001);
    AppendOctetSubLabel(*label, limit->GetSequence());
  }
  return label.release();
}

KORListPtrKORString* KORReportRsur::GetSupportLabel() const
{
  if (!_supportLabel)
    return nullptr;
  auto result = std::make_unique<KORListPtrKORString>();
  result->Append(new KORString(_supportLabel->GetString()));
  return result.release();
}

KORListPtrKORString* KORReportRsur::GetLimitsLabels() const
{
  KORListPtrKORString* strings = _limits.CreateStrings();
  return strings ? strings : new KORListPtrKORString();
}

KORListPtrKORString* KORReportRsur::GetLimit1Labels() const
{
  return GetLimitsLabels();
}

KORListPtrKORString* KORReportRsur::GetLimit2Labels() const
{
  return GetLimitsLabels();
}

int KORReportRsur::IsEqual(const KORReportSelect* iOther) const
{
  const int level = ReportTrace(-1);
  if (level >= 1)
    std::cout << "-----> KORReportRsur::IsEqual <-----" << std::endl;
  if (!iOther)
    return 0;
  if (level >= 2)
  {
    DumpLabel();
    iOther->DumpLabel();
  }
  if (std::string(IsA()) != iOther->IsA())
    return 0;
  const auto* other = static_cast<const KORReportRsur*>(iOther);
  if (!_supportLabel || !other->_supportLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  const int equal = _supportLabel->Match(other->_supportLabel) && _flag == other->_flag &&
                    _limits.Match(other->_limits);
  if (level >= 1)
    std::cout << "IsEqual : " << equal << std::endl << "<----- End Of KORReportRsur::IsEqual ----->" << std::endl;
  return equal;
}

void KORReportRsur::PutIDScope(long)
{
  std::cout << "Not yet implemented" << std::endl;
}

void KORReportRsur::PutName(KORString)
{
  std::cout << "Not yet implemented" << std::endl;
}

void KORReportRsur::PutFathers(KORListValKORString)
{
  std::cout << "Not yet implemented" << std::endl;
}

namespace
{
struct KORRsurSupportParts
{
  long specId = 0;
  KORListValKORString fathers;
  KORString name;
};

KORRsurSupportParts KORRsurEditSupport(const KORReportRsur& iFace)
{
  KORRsurSupportParts parts;
  KORReportStringsHolder supports(iFace.GetSupportLabel());
  if (!supports || supports->Size() == 0 || !(*supports)[1])
    KORReportRaise(KORReportInputError, 0x20001);
  KORReportGNAccess::EditGNLabel(*(*supports)[1], parts.specId, parts.fathers, parts.name);
  return parts;
}
} // namespace

long KORReportRsur::GetIDScope() const
{
  return KORRsurEditSupport(*this).specId;
}

KORString KORReportRsur::GetName()
{
  return KORRsurEditSupport(*this).name;
}

KORListValKORString KORReportRsur::GetFathers()
{
  KORListValKORString result;
  for (KORString father : KORRsurEditSupport(*this).fathers)
  {
    KORReportRsur face(&father, nullptr, KORReportPartition::None);
    std::unique_ptr<KORString> label(face.GetExtendedLabel());
    result.Append(*label);
  }
  return result;
}

void KORReportRsur::Dump() const
{
  KORReportTraceMute mute;
  const char* ruler = "---------------------------------------------";
  std::cout << ruler << std::endl << "       ----- Dump of Rsur -----" << std::endl;
  DumpTopo();
  std::cout << "Relative sens of sub-elements :";
  if (_orientations.Size() == 0)
    std::cout << " None";
  for (int sense : _orientations)
    std::cout << " " << sense;
  std::cout << std::endl;
  DumpConnexity();
  std::cout << "Label of Support : ";
  KORRsurDumpLabel(_supportLabel);
  std::cout << std::endl << "Strategy Flag : " << KORRsurFlagName(_flag) << std::endl;
  std::cout << "Nbr Of Limits : " << _limits.Size() << std::endl << "Labels of Limits : ";
  for (const KORBrpLocation* limit : _limits.GetLabels())
  {
    KORRsurDumpLabel(limit);
    std::cout << std::endl;
  }
  std::cout << std::endl << ruler << std::endl;
}

void KORReportRsur::DumpLabel() const
{
  KORReportTraceMute mute;
  std::cout << "(- Rsur -";
  KORRsurDumpLabel(_supportLabel);
  std::cout << " - " << KORRsurFlagName(_flag) << " - " << _limits.Size() << " - ";
  for (const KORBrpLocation* limit : _limits.GetLabels())
  {
    KORRsurDumpLabel(limit);
    std::cout << " -";
  }
  std::cout << ")" << std::endl;
}

#include "KORReportEdgeLimitsForms.h"

#include "KORReportErrors.h"
#include "KORReportHolders.h"
#include "KORReportLabelServices.h"

#include <iostream>
#include <memory>

namespace
{
void KOREdgeLimitsWriteBlock(KORString& ioLabel, const KORReportLimitsBloc& iBlock)
{
  ioLabel += KORString(std::to_string(iBlock.Size()) + ".");
  for (const KORBrpLocation* label : iBlock.GetLabels())
  {
    if (!label)
      KORReportRaise(KORReportInternalError, 0x20001);
    const KORString text = label->GetString();
    ioLabel += KORString(std::to_string(text.GetLengthInChar()) + ".");
    ioLabel += text;
  }
}
} // namespace

void KORReportEdgeLimitsForms::WriteText(KORString& ioLabel, KORReportPartition::FlagType iFlag,
                                         const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond)
{
  ioLabel += ConvertToString(iFlag);
  if (iFlag == KORReportPartition::None)
    return;
  if (iFirst.Size() > 0 || iSecond.Size() > 0)
    KOREdgeLimitsWriteBlock(ioLabel, iFirst);
  if (iSecond.Size() > 0)
    KOREdgeLimitsWriteBlock(ioLabel, iSecond);
}

KORReportPartition::FlagType KORReportEdgeLimitsForms::ReadText(const KORString& iLabel, int iPos,
                                                                KORReportLimitsBloc& oFirst,
                                                                KORReportLimitsBloc& oSecond)
{
  int pos = iPos;
  const int value = ReadInteger(pos, &iLabel);
  if (value < 0 || value > 4)
    KORReportRaise(KORReportInputError, 0x20001);
  const auto flag = static_cast<KORReportPartition::FlagType>(value);
  int more = NextInteger(pos, &iLabel);
  if (more != (flag != KORReportPartition::None ? 1 : 0))
    KORReportRaise(KORReportInternalError, 0x20001);
  KORReportLimitsBloc* blocks[] = {&oFirst, &oSecond};
  for (KORReportLimitsBloc* block : blocks)
  {
    if (!more)
      break;
    const int count = ReadInteger(pos, &iLabel);
    if (count < 0)
      KORReportRaise(KORReportInputError, 0x20001);
    more = NextInteger(pos, &iLabel);
    KORReportStringsHolder labels(new KORListPtrKORString);
    for (int i = 0; i < count; ++i)
    {
      if (!more)
        KORReportRaise(KORReportInternalError, 0x20001);
      labels->Append(ReadSubLabel(pos, &iLabel));
      more = NextLabel(pos, &iLabel);
    }
    block->BuildFrom(*labels);
  }
  if (more)
    KORReportRaise(KORReportInternalError, 0x20001);
  return flag;
}

void KORReportEdgeLimitsForms::WriteOctets(_SEQUENCE_octet& ioLabel, KORReportPartition::FlagType iFlag,
                                           const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond)
{
  AppendOctetInteger(ioLabel, iFlag);
  const KORReportLimitsBloc* blocks[] = {&iFirst, &iSecond};
  for (const KORReportLimitsBloc* block : blocks)
  {
    AppendOctetInteger(ioLabel, block->Size());
    for (const KORBrpLocation* location : block->GetLabels())
    {
      if (!location)
        KORReportRaise(KORReportInternalError, 0x20001);
      AppendOctetSubLabel(ioLabel, location->GetSequence());
    }
  }
}

KORReportPartition::FlagType KORReportEdgeLimitsForms::ReadOctets(const _SEQUENCE_octet& iLabel, unsigned long iPos,
                                                                  KORReportLimitsBloc& oFirst,
                                                                  KORReportLimitsBloc& oSecond)
{
  const unsigned long end = iLabel.length();
  unsigned long pos = iPos;
  const long value = ReadOctetInteger(iLabel, pos, end);
  if (value < 0 || value > 4)
    KORReportRaise(KORReportInputError, 0x20001);
  const auto flag = static_cast<KORReportPartition::FlagType>(value);
  if (flag == KORReportPartition::None)
    return flag;
  KORReportLimitsBloc* blocks[] = {&oFirst, &oSecond};
  for (KORReportLimitsBloc* block : blocks)
  {
    const long count = ReadOctetInteger(iLabel, pos, end);
    // Every label takes at least its 4-octet length.
    if (count < 0 || static_cast<unsigned long>(count) > (end - pos) / 4)
      KORReportRaise(KORReportInputError, 0x20001);
    KORReportStringsHolder labels(new KORListPtrKORString);
    for (long i = 0; i < count; ++i)
    {
      const _SEQUENCE_octet octets = ReadOctetSubLabel(iLabel, pos, end);
      KORReportLabelHolder label(KORBrpLocation::BuildFrom(octets));
      if (!label)
        KORReportRaise(KORReportInputError, 0x20001);
      labels->Append(new KORString(label->GetString()));
    }
    block->BuildFrom(*labels);
  }
  return flag;
}

int KORReportEdgeLimitsForms::MatchBlocks(const KORReportLimitsBloc& iFirst, const KORReportLimitsBloc& iSecond,
                                          const KORReportLimitsBloc& iOtherFirst,
                                          const KORReportLimitsBloc& iOtherSecond, bool iCrossed)
{
  if (iCrossed && iSecond.Size() > 0)
    return iFirst.Match(iOtherSecond) && iSecond.Match(iOtherFirst) ? 1 : 0;
  return iFirst.Match(iOtherFirst) && iSecond.Match(iOtherSecond) ? 1 : 0;
}

void KORReportEdgeLimitsForms::DumpBlock(const KORReportLimitsBloc& iBlock)
{
  std::cout << iBlock.Size();
  for (const KORBrpLocation* label : iBlock.GetLabels())
  {
    std::cout << " - ";
    if (label)
      label->Dump();
    else
      std::cout << "NULL";
  }
  std::cout << " - ";
}

void KORReportEdgeLimitsForms::DumpBlockLines(const char* iCount, const char* iTitle,
                                              const KORReportLimitsBloc& iBlock)
{
  std::cout << iCount << iBlock.Size() << std::endl;
  if (iBlock.Size() == 0)
    return;
  std::cout << iTitle << std::endl;
  for (const KORBrpLocation* label : iBlock.GetLabels())
  {
    if (label)
      label->Dump();
    else
      std::cout << "NULL";
    std::cout << std::endl;
  }
}

const char* KORReportEdgeLimitsForms::FlagName(KORReportPartition::FlagType iFlag)
{
  const char* name = GetNameFromStrategy(iFlag);
  return name ? name : "";
}

KORListPtrKORString* KORReportEdgeLimitsForms::CreateStrings(const KORReportLimitsBloc& iFirst,
                                                             const KORReportLimitsBloc& iSecond)
{
  KORReportStringsHolder first(iFirst.CreateStrings());
  KORReportStringsHolder second(iSecond.CreateStrings());
  if (!first)
    return second.release();
  if (second)
  {
    for (KORString* text : *second)
      first->Append(text);
    second->RemoveAll();
  }
  return first.release();
}

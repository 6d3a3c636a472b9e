#include "KORReportSelect.h"

#include "KORBrpOctetEncoders.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
// The label's text, refusing a null label.
const std::string& KORLabelText(const KORString* iLabel)
{
  if (!iLabel)
    KORReportRaise(KORReportInputError, 0x20001);
  return iLabel->GetText();
}

// The characters of what is left of the label from iPos: 0 past its end.
int KORLabelLeft(const std::string& iText, int iPos)
{
  const int length = static_cast<int>(iText.size());
  return iPos >= 0 && iPos < length ? length - iPos : 0;
}

// The readers of the integer fields, for the sub-label helper below.
struct KORLabelIntegerReaders : KORReportSelect
{
  using KORReportSelect::NextInteger;
  using KORReportSelect::ReadInteger;
};

// Reads the count field of a sub-label at ioPos and moves ioPos to its first character. Nothing after
// the count field is the internal error; a count below 0 or past the end of the label is bad input.
int KORLabelSubLabelStart(int& ioPos, const KORString* iLabel)
{
  const int count = KORLabelIntegerReaders::ReadInteger(ioPos, iLabel);
  if (!KORLabelIntegerReaders::NextInteger(ioPos, iLabel))
    KORReportRaise(KORReportInternalError, 0x20001);
  if (count < 0 || count > KORLabelLeft(iLabel->GetText(), ioPos))
    KORReportRaise(KORReportInputError, 0x20001);
  return count;
}
} // namespace

void KORReportSelect::InitPosition(int& oPos)
{
  oPos = 0;
}

void KORReportSelect::TypePosition(int& oPos, const KORString* iLabel)
{
  InitPosition(oPos);
  NextInteger(oPos, iLabel);
}

void KORReportSelect::FirstLabelPosition(int& oPos, const KORString* iLabel)
{
  TypePosition(oPos, iLabel);
  oPos += 2;
}

int KORReportSelect::IntegerLength(int& ioPos, const KORString* iLabel)
{
  const std::string& text = KORLabelText(iLabel);
  if (ioPos < 0 || ioPos >= static_cast<int>(text.size()))
    KORReportRaise(KORReportInternalError, 0x20001);
  const size_t dot = text.find('.', static_cast<size_t>(ioPos));
  if (dot == std::string::npos)
    KORReportRaise(KORReportInternalError, 0x20001);
  return static_cast<int>(dot) - ioPos + 1;
}

int KORReportSelect::ReadInteger(int iPos, const KORString* iLabel)
{
  int pos = iPos;
  const int length = IntegerLength(pos, iLabel);
  const std::string digits = iLabel->GetText().substr(static_cast<size_t>(iPos), static_cast<size_t>(length - 1));
  // As atoi reads it, but a value out of range is clamped instead of undefined.
  const long value = std::strtol(digits.c_str(), nullptr, 10);
  const int result = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  if (ReportTrace(-1) >= 4)
    std::cout << "KORReportSelect::ReadInteger : " << result << std::endl;
  return result;
}

int KORReportSelect::NextInteger(int& ioPos, const KORString* iLabel)
{
  ioPos += IntegerLength(ioPos, iLabel);
  return ioPos < iLabel->GetLengthInChar() ? 1 : 0;
}

KORString* KORReportSelect::ReadSubLabel(int iPos, const KORString* iLabel)
{
  int start = iPos;
  const int count = KORLabelSubLabelStart(start, iLabel);
  auto* subLabel = new KORString(iLabel->GetText().substr(static_cast<size_t>(start), static_cast<size_t>(count)));
  if (ReportTrace(-1) >= 4)
  {
    std::cout << "-----> KORReportSelect::ReadSubLabel <-----" << std::endl;
    std::cout << subLabel->CastToCharPtr() << std::endl;
  }
  return subLabel;
}

int KORReportSelect::NextLabel(int& ioPos, const KORString* iLabel)
{
  int pos = ioPos;
  const int count = KORLabelSubLabelStart(pos, iLabel);
  ioPos = pos + count;
  return ioPos < iLabel->GetLengthInChar() ? 1 : 0;
}

KORString KORReportSelect::ConvertToString(int iValue)
{
  KORString text(std::to_string(iValue) + ".");
  if (ReportTrace(-1) >= 4)
    std::cout << "KORReportSelect::ConvertToString : " << text.CastToCharPtr() << std::endl;
  return text;
}

KORString KORReportSelect::StartExtendedLabel(char iType)
{
  KORString label = ConvertToString(1);
  label += KORString(std::string(1, iType) + ".");
  return label;
}

void KORReportSelect::AppendSubLabel(KORString& ioLabel, const KORString& iSubLabel)
{
  ioLabel += ConvertToString(iSubLabel.GetLengthInChar());
  ioLabel += iSubLabel;
}

char KORReportSelect::ExtendedLabelType(const KORString* iLabel)
{
  if (!iLabel)
    return 0;
  const std::string& text = iLabel->GetText();
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot + 1 >= text.size())
    return 0;
  return text[dot + 1];
}

char KORReportSelect::ExtendedLabelType(const _SEQUENCE_octet* iLabel)
{
  if (!iLabel || iLabel->length() < OctetBodyPosition)
    return 0;
  return static_cast<char>((*iLabel)[4]);
}

long KORReportSelect::ReadOctetInteger(const _SEQUENCE_octet& iLabel, unsigned long& ioPos, unsigned long iEnd)
{
  if (iEnd > iLabel.length() || ioPos > iEnd || iEnd - ioPos < 4)
    KORReportRaise(KORReportInputError, 0x20001);
  long value = 0;
  KORBrpRead(_SEQUENCE_octet(4, iLabel.get_buffer() + ioPos), value);
  ioPos += 4;
  return value;
}

_SEQUENCE_octet KORReportSelect::ReadOctetSubLabel(const _SEQUENCE_octet& iLabel, unsigned long& ioPos,
                                                   unsigned long iEnd)
{
  const long count = ReadOctetInteger(iLabel, ioPos, iEnd);
  if (count < 0 || static_cast<unsigned long>(count) > iEnd - ioPos)
    KORReportRaise(KORReportInputError, 0x20001);
  _SEQUENCE_octet subLabel(static_cast<unsigned long>(count), iLabel.get_buffer() + ioPos);
  ioPos += static_cast<unsigned long>(count);
  return subLabel;
}

_SEQUENCE_octet* KORReportSelect::StartExtendedLabelSequence(char iType)
{
  auto* label = new _SEQUENCE_octet(KORBrpWrite(1L));
  label->Append(static_cast<unsigned char>(iType));
  label->Append(static_cast<unsigned char>('.'));
  return label;
}

void KORReportSelect::AppendOctetInteger(_SEQUENCE_octet& ioLabel, long iValue)
{
  ioLabel.Append(KORBrpWrite(iValue));
}

void KORReportSelect::AppendOctetSubLabel(_SEQUENCE_octet& ioLabel, const _SEQUENCE_octet& iSubLabel)
{
  AppendOctetInteger(ioLabel, static_cast<long>(iSubLabel.length()));
  ioLabel.Append(iSubLabel);
}

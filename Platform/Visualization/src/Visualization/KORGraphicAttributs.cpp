#include "KORAsmGraphicAttribut.h"
#include "KORLineGraphicAttribut.h"
#include "KORMeshGraphicAttribut.h"
#include "KORPointGraphicAttribut.h"
#include "KORShowMode.h"
#include "KORSurfacicGraphicAttribut.h"

#include <algorithm>
#include <cmath>

namespace
{
template <typename Word>
Word KORAttributField(Word iValue, int iShift, int iBits)
{
  return (iValue >> iShift) & ((Word(1) << iBits) - 1);
}

template <typename Word>
void KORAttributSetField(Word& ioValue, int iShift, int iBits, Word iField)
{
  const Word mask = ((Word(1) << iBits) - 1) << iShift;
  ioValue = (ioValue & ~mask) | ((iField << iShift) & mask);
}

int KORAttributInRange(int iValue, int iLimit)
{
  return iValue >= 0 && iValue <= iLimit ? iValue : 1;
}

unsigned int KORSixBits(unsigned int iChannel)
{
  return ((iChannel & 0xFFu) * 63u + 127u) / 255u;
}

unsigned int KOREightBits(unsigned int iSixBits)
{
  return (iSixBits * 255u + 31u) / 63u;
}

// Colour in bits 0-23 of a word, with its set flag in bit 24.
template <typename Word>
void KORAttributSetColor(Word& ioValue, unsigned int iRed, unsigned int iGreen, unsigned int iBlue)
{
  const Word colour = Word((iRed & 0xFFu) << 16 | (iGreen & 0xFFu) << 8 | (iBlue & 0xFFu)) | (Word(1) << 24);
  KORAttributSetField<Word>(ioValue, 0, 25, colour);
}

template <typename Word>
int KORAttributGetColor(Word iValue, unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue)
{
  if (!KORAttributField<Word>(iValue, 24, 1))
  {
    oRed = oGreen = oBlue = 255;
    return 0;
  }
  oRed = static_cast<unsigned int>(KORAttributField<Word>(iValue, 16, 8));
  oGreen = static_cast<unsigned int>(KORAttributField<Word>(iValue, 8, 8));
  oBlue = static_cast<unsigned int>(KORAttributField<Word>(iValue, 0, 8));
  return 1;
}
} // namespace

KORShowAttribut ConvertFromShowMode(KORShowMode iMode)
{
  return iMode == KORShow ? KORShowAttr : KORNoShowAttr;
}

KORShowMode ConvertFromShowAttribut(KORShowAttribut iShow)
{
  return iShow == KORShowAttr || iShow == KORPermanentShowAttr ? KORShow : KORNoShow;
}

KORLineGraphicAttribut::KORLineGraphicAttribut() : _value(0)
{
  SetLineType(1);
  SetThickness(1);
  SetShowMode(KORShow);
  SetPickMode(KORPick);
}

void KORLineGraphicAttribut::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue)
{
  KORAttributSetField<uint32_t>(_value, 0, 19,
                                KORSixBits(iRed) << 12 | KORSixBits(iGreen) << 6 | KORSixBits(iBlue) | 1u << 18);
}

int KORLineGraphicAttribut::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  if (!KORAttributField<uint32_t>(_value, 18, 1))
  {
    oRed = oGreen = oBlue = 255;
    return 0;
  }
  oRed = KOREightBits(KORAttributField<uint32_t>(_value, 12, 6));
  oGreen = KOREightBits(KORAttributField<uint32_t>(_value, 6, 6));
  oBlue = KOREightBits(KORAttributField<uint32_t>(_value, 0, 6));
  return 1;
}

void KORLineGraphicAttribut::ResetColor()
{
  KORAttributSetField<uint32_t>(_value, 0, 19, 0u);
}

void KORLineGraphicAttribut::SetLineType(int iLineType)
{
  KORAttributSetField<uint32_t>(_value, 19, 6, static_cast<uint32_t>(KORAttributInRange(iLineType, 63)));
}

int KORLineGraphicAttribut::GetLineType() const
{
  return static_cast<int>(KORAttributField<uint32_t>(_value, 19, 6));
}

void KORLineGraphicAttribut::SetThickness(int iThickness)
{
  KORAttributSetField<uint32_t>(_value, 25, 4, static_cast<uint32_t>(KORAttributInRange(iThickness, 15)));
}

int KORLineGraphicAttribut::GetThickness() const
{
  return static_cast<int>(KORAttributField<uint32_t>(_value, 25, 4));
}

void KORLineGraphicAttribut::SetShowMode(KORShowMode iMode)
{
  KORAttributSetField<uint32_t>(_value, 29, 1, iMode == KORShow ? 1u : 0u);
}

KORShowMode KORLineGraphicAttribut::GetShowMode() const
{
  return KORAttributField<uint32_t>(_value, 29, 1) ? KORShow : KORNoShow;
}

void KORLineGraphicAttribut::SetPickMode(KORPickMode iMode)
{
  KORAttributSetField<uint32_t>(_value, 30, 1, iMode == KORNoPick ? 0u : 1u);
}

KORPickMode KORLineGraphicAttribut::GetPickMode() const
{
  return KORAttributField<uint32_t>(_value, 30, 1) ? KORPick : KORNoPick;
}

KORPointGraphicAttribut::KORPointGraphicAttribut() : _value(0)
{
  SetPointType(1);
  SetShowMode(KORShow);
  SetPickMode(KORPick);
}

void KORPointGraphicAttribut::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue)
{
  KORAttributSetColor<uint32_t>(_value, iRed, iGreen, iBlue);
}

int KORPointGraphicAttribut::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  return KORAttributGetColor<uint32_t>(_value, oRed, oGreen, oBlue);
}

void KORPointGraphicAttribut::ResetColor()
{
  KORAttributSetField<uint32_t>(_value, 0, 25, 0u);
}

void KORPointGraphicAttribut::SetPointType(int iSymbol)
{
  KORAttributSetField<uint32_t>(_value, 25, 5, static_cast<uint32_t>(KORAttributInRange(iSymbol, 31)));
}

int KORPointGraphicAttribut::GetPointType() const
{
  return static_cast<int>(KORAttributField<uint32_t>(_value, 25, 5));
}

void KORPointGraphicAttribut::SetShowMode(KORShowMode iMode)
{
  KORAttributSetField<uint32_t>(_value, 30, 1, iMode == KORShow ? 1u : 0u);
}

KORShowMode KORPointGraphicAttribut::GetShowMode() const
{
  return KORAttributField<uint32_t>(_value, 30, 1) ? KORShow : KORNoShow;
}

void KORPointGraphicAttribut::SetPickMode(KORPickMode iMode)
{
  KORAttributSetField<uint32_t>(_value, 31, 1, iMode == KORNoPick ? 0u : 1u);
}

KORPickMode KORPointGraphicAttribut::GetPickMode() const
{
  return KORAttributField<uint32_t>(_value, 31, 1) ? KORPick : KORNoPick;
}

KORMeshGraphicAttribut::KORMeshGraphicAttribut() : _value(0)
{
  SetOpacity(255);
  SetShowMode(KORShow);
  SetPickMode(KORPick);
}

void KORMeshGraphicAttribut::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue)
{
  KORAttributSetColor<uint64_t>(_value, iRed, iGreen, iBlue);
}

int KORMeshGraphicAttribut::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  return KORAttributGetColor<uint64_t>(_value, oRed, oGreen, oBlue);
}

void KORMeshGraphicAttribut::ResetColor()
{
  KORAttributSetField<uint64_t>(_value, 0, 25, 0u);
}

void KORMeshGraphicAttribut::SetOpacity(int iOpacity)
{
  KORAttributSetField<uint64_t>(_value, 32, 8, static_cast<uint64_t>(std::clamp(iOpacity, 0, 255)));
}

int KORMeshGraphicAttribut::GetOpacity() const
{
  return static_cast<int>(KORAttributField<uint64_t>(_value, 32, 8));
}

void KORMeshGraphicAttribut::SetShowMode(KORShowMode iMode)
{
  KORAttributSetField<uint64_t>(_value, 25, 1, iMode == KORShow ? 1u : 0u);
}

KORShowMode KORMeshGraphicAttribut::GetShowMode() const
{
  return KORAttributField<uint64_t>(_value, 25, 1) ? KORShow : KORNoShow;
}

void KORMeshGraphicAttribut::SetPickMode(KORPickMode iMode)
{
  KORAttributSetField<uint64_t>(_value, 26, 1, iMode == KORNoPick ? 0u : 1u);
}

KORPickMode KORMeshGraphicAttribut::GetPickMode() const
{
  return KORAttributField<uint64_t>(_value, 26, 1) ? KORPick : KORNoPick;
}

KORAsmGraphicAttribut::KORAsmGraphicAttribut() : _value(0)
{
  SetOpacity(255);
  SetLineType(1);
  SetThickness(1);
  SetShowMode(KORShow);
  SetPickMode(KORPick);
}

void KORAsmGraphicAttribut::SetInherited(int iBit, int iOn)
{
  for (int bit = 0; bit < 4; ++bit)
    if (iBit == (1 << bit))
      KORAttributSetField<uint64_t>(_value, 48 + bit, 1, iOn ? 1u : 0u);
}

void KORAsmGraphicAttribut::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iInheritance)
{
  KORAttributSetColor<uint64_t>(_value, iRed, iGreen, iBlue);
  SetInherited(ColorInherited, iInheritance);
}

int KORAsmGraphicAttribut::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  return KORAttributGetColor<uint64_t>(_value, oRed, oGreen, oBlue);
}

void KORAsmGraphicAttribut::ResetColor()
{
  KORAttributSetField<uint64_t>(_value, 0, 25, 0u);
  SetInherited(ColorInherited, 0);
}

void KORAsmGraphicAttribut::SetOpacity(int iOpacity, int iInheritance)
{
  KORAttributSetField<uint64_t>(_value, 32, 8, static_cast<uint64_t>(std::clamp(iOpacity, 0, 255)));
  SetInherited(OpacityInherited, iInheritance);
}

int KORAsmGraphicAttribut::GetOpacity() const
{
  return static_cast<int>(KORAttributField<uint64_t>(_value, 32, 8));
}

void KORAsmGraphicAttribut::SetLineType(int iLineType, int iInheritance)
{
  KORAttributSetField<uint64_t>(_value, 40, 6, static_cast<uint64_t>(KORAttributInRange(iLineType, 63)));
  SetInherited(LineTypeInherited, iInheritance);
}

int KORAsmGraphicAttribut::GetLineType() const
{
  return static_cast<int>(KORAttributField<uint64_t>(_value, 40, 6));
}

void KORAsmGraphicAttribut::SetThickness(int iThickness, int iInheritance)
{
  KORAttributSetField<uint64_t>(_value, 27, 4, static_cast<uint64_t>(KORAttributInRange(iThickness, 15)));
  SetInherited(ThicknessInherited, iInheritance);
}

int KORAsmGraphicAttribut::GetThickness() const
{
  return static_cast<int>(KORAttributField<uint64_t>(_value, 27, 4));
}

int KORAsmGraphicAttribut::GetInheritance() const
{
  return static_cast<int>(KORAttributField<uint64_t>(_value, 48, 4));
}

void KORAsmGraphicAttribut::SetShowMode(KORShowMode iMode)
{
  KORAttributSetField<uint64_t>(_value, 25, 1, iMode == KORShow ? 1u : 0u);
}

KORShowMode KORAsmGraphicAttribut::GetShowMode() const
{
  return KORAttributField<uint64_t>(_value, 25, 1) ? KORShow : KORNoShow;
}

void KORAsmGraphicAttribut::SetPickMode(KORPickMode iMode)
{
  KORAttributSetField<uint64_t>(_value, 26, 1, iMode == KORNoPick ? 0u : 1u);
}

KORPickMode KORAsmGraphicAttribut::GetPickMode() const
{
  return KORAttributField<uint64_t>(_value, 26, 1) ? KORPick : KORNoPick;
}

KORSurfacicGraphicAttribut::KORSurfacicGraphicAttribut(double iValue)
{
  if (!(iValue >= 0.0) || !(iValue < 4.0 * 65536.0 * 65536.0) || iValue != std::floor(iValue))
    return;
  const auto value = static_cast<uint64_t>(iValue);
  _mode = static_cast<int>(value % 4);
  _isoU = static_cast<int>((value / 4) % 65536);
  _isoV = static_cast<int>(value / 262144);
}

double KORSurfacicGraphicAttribut::GetValue() const
{
  return static_cast<double>(_mode) + 4.0 * _isoU + 262144.0 * _isoV;
}

void KORSurfacicGraphicAttribut::SetVisualizationMode(int iMode)
{
  if (iMode >= 0 && iMode <= 3)
    _mode = iMode;
}

void KORSurfacicGraphicAttribut::SetIsoparsNumberInU(int iCount)
{
  if (iCount >= 0 && iCount <= 65535)
    _isoU = iCount;
}

void KORSurfacicGraphicAttribut::SetIsoparsNumberInV(int iCount)
{
  if (iCount >= 0 && iCount <= 65535)
    _isoV = iCount;
}

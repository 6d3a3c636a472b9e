#include "KORVisPropertiesValues.h"

namespace
{
constexpr int KORVPShowPickOctet = 10;
constexpr int KORVPLayerOctet = 11;
} // namespace

const char* KORVPGetPropertyTypeName(int iType)
{
  static const char* const names[] = {"KORVPColor",       "KORVPOpacity", "KORVPSymbol", "KORVPLineType", "KORVPWidth",
                                      "KORVPInheritance", "KORVPLayer",   "KORVPShow",   "KORVPPick",     "KORVPAll"};
  return iType >= 0 && iType <= 9 ? names[iType] : "KORVPUnknown";
}

void KORVisPropertiesValues::SetInheritanceOf(int iPropertyType, int iInheritance)
{
  if (iInheritance)
    SetInheritance(iPropertyType, 1);
}

void KORVisPropertiesValues::SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iInheritance)
{
  SetColorOctet(static_cast<uint8_t>(iRed), static_cast<uint8_t>(iGreen), static_cast<uint8_t>(iBlue));
  SetFlag(0, 0x01);
  SetInheritanceOf(KORVPColor, iInheritance);
}

int KORVisPropertiesValues::GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const
{
  if (!HasFlag(0, 0x01))
    return 0;
  oRed = _octets[1];
  oGreen = _octets[2];
  oBlue = _octets[3];
  return 1;
}

void KORVisPropertiesValues::SetOpacity(unsigned int iOpacity, int iInheritance)
{
  SetOpacityOctet(static_cast<uint8_t>(iOpacity));
  SetFlag(0, 0x02);
  SetInheritanceOf(KORVPOpacity, iInheritance);
}

int KORVisPropertiesValues::GetOpacity(unsigned int& oOpacity) const
{
  if (!HasFlag(0, 0x02))
    return 0;
  oOpacity = _octets[4];
  return 1;
}

void KORVisPropertiesValues::SetSymbol(unsigned int iSymbol)
{
  SetSymbolOctet(static_cast<uint8_t>(iSymbol));
  SetFlag(0, 0x04);
}

int KORVisPropertiesValues::GetSymbol(unsigned int& oSymbol) const
{
  if (!HasFlag(0, 0x04))
    return 0;
  oSymbol = _octets[5];
  return 1;
}

void KORVisPropertiesValues::SetLineType(unsigned int iLineType, int iInheritance)
{
  SetLineTypeOctet(static_cast<uint8_t>(iLineType));
  SetFlag(0, 0x08);
  SetInheritanceOf(KORVPLineType, iInheritance);
}

int KORVisPropertiesValues::GetLineType(unsigned int& oLineType) const
{
  if (!HasFlag(0, 0x08))
    return 0;
  oLineType = _octets[6];
  return 1;
}

void KORVisPropertiesValues::SetWidth(unsigned int iWidth, int iInheritance)
{
  SetWidthOctet(static_cast<uint8_t>(iWidth));
  SetFlag(0, 0x10);
  SetInheritanceOf(KORVPWidth, iInheritance);
}

int KORVisPropertiesValues::GetWidth(unsigned int& oWidth) const
{
  if (!HasFlag(0, 0x10))
    return 0;
  oWidth = _octets[7];
  return 1;
}

void KORVisPropertiesValues::SetInheritance(int iPropertyType, int iFlag)
{
  if (iPropertyType < 0 || iPropertyType > 7)
    return;
  const auto bit = static_cast<uint8_t>(1u << iPropertyType);
  if (iFlag)
    _octets[8] |= bit;
  else
    _octets[8] &= static_cast<uint8_t>(~bit);
  SetFlag(0, 0x20);
}

int KORVisPropertiesValues::GetInheritance(int iPropertyType) const
{
  if (iPropertyType < 0 || iPropertyType > 7 || !HasFlag(0, 0x20))
    return 0;
  return (_octets[8] >> iPropertyType) & 1;
}

void KORVisPropertiesValues::ResetInheritance()
{
  ClearFlag(0, 0x20);
  _octets[8] = 0;
}

void KORVisPropertiesValues::SetLayer(unsigned int iLayer)
{
  _octets[KORVPLayerOctet] = static_cast<uint8_t>(iLayer);
  SetFlag(9, 0x04);
}

int KORVisPropertiesValues::GetLayer(unsigned int& oLayer) const
{
  if (!HasFlag(9, 0x04))
    return 0;
  oLayer = _octets[KORVPLayerOctet];
  return 1;
}

void KORVisPropertiesValues::SetShow(KORShowAttribut iShow)
{
  _octets[KORVPShowPickOctet] =
    static_cast<uint8_t>((_octets[KORVPShowPickOctet] & ~0x03u) | (static_cast<unsigned int>(iShow) & 0x03u));
  SetFlag(9, 0x01);
}

int KORVisPropertiesValues::GetShow(KORShowAttribut& oShow) const
{
  if (!HasFlag(9, 0x01))
    return 0;
  oShow = static_cast<KORShowAttribut>(_octets[KORVPShowPickOctet] & 0x03u);
  return 1;
}

void KORVisPropertiesValues::SetPick(unsigned int iPick)
{
  _octets[KORVPShowPickOctet] =
    static_cast<uint8_t>((_octets[KORVPShowPickOctet] & ~0x04u) | (iPick ? 0x04u : 0u));
  SetFlag(9, 0x02);
}

int KORVisPropertiesValues::GetPick(unsigned int& oPick) const
{
  if (!HasFlag(9, 0x02))
    return 0;
  oPick = (_octets[KORVPShowPickOctet] >> 2) & 1u;
  return 1;
}

uint8_t KORVisPropertiesValues::GetOctet(int iIndex) const
{
  return iIndex >= 0 && iIndex < OctetCount ? _octets[iIndex] : 0;
}

void KORVisPropertiesValues::SetOctet(int iIndex, uint8_t iValue)
{
  if (iIndex >= 0 && iIndex < OctetCount)
    _octets[iIndex] = iValue;
}

void KORVisPropertiesValues::SetColorOctet(uint8_t iRed, uint8_t iGreen, uint8_t iBlue)
{
  _octets[1] = iRed;
  _octets[2] = iGreen;
  _octets[3] = iBlue;
}

uint8_t KORVisPropertiesValues::GetGlobalOctet(int iIndex) const
{
  if (iIndex == 1)
    return static_cast<uint8_t>((_octets[KORVPShowPickOctet] & 0x07u) | ((_octets[9] & 0x07u) << 4));
  if (iIndex == 2)
    return _octets[KORVPLayerOctet];
  return 0;
}

void KORVisPropertiesValues::SetGlobalOctet(int iIndex, uint8_t iValue)
{
  if (iIndex == 1)
  {
    _octets[KORVPShowPickOctet] = static_cast<uint8_t>(iValue & 0x07u);
    _octets[9] = static_cast<uint8_t>((iValue >> 4) & 0x07u);
  }
  else if (iIndex == 2)
    _octets[KORVPLayerOctet] = iValue;
}

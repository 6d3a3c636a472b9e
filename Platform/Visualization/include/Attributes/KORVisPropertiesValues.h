#ifndef KORVisPropertiesValues_h
#define KORVisPropertiesValues_h

#include <array>
#include <cstdint>

// Property types of the visualisation properties.
enum KORVisPropertyType : int
{
  KORVPColor = 0,
  KORVPOpacity = 1,
  KORVPSymbol = 2,
  KORVPLineType = 3,
  KORVPWidth = 4,
  KORVPInheritance = 5,
  KORVPLayer = 6,
  KORVPShow = 7,
  KORVPPick = 8,
  KORVPAll = 9
};

// The name of a property type ("KORVPColor" ... "KORVPAll"), "KORVPUnknown" for another value.
const char* KORVPGetPropertyTypeName(int iType);

// Show values.
enum KORShowAttribut : int
{
  KORShowAttr = 0,
  KORNoShowAttr = 1,
  KORPermanentShowAttr = 2,
  KORInvisibleAttr = 3
};

// One record of visualisation properties; a new record carries none. Its first ten octets keep this
// layout: 0 set flags of the per-geometry properties (bit 0 colour, 1 opacity, 2 symbol, 3 line type,
// 4 width, 5 inheritance), 1-3 red, green, blue, 4 opacity, 5 symbol, 6 line type, 7 width, 8
// inheritance flags (one bit per property type 0 to 7), 9 set flags of the global properties (bit 0
// show, 1 pick, 2 layer). Show, pick and layer are stored as two global octets: octet 1 holds the show
// value in bits 0-1, the pick value in bit 2 and the set flags of show, pick and layer in bits 4, 5
// and 6; octet 2 holds the layer.
class KORVisPropertiesValues
{
public:
  static constexpr int OctetCount = 12;

  // Setters keep the low octet of each value; the getters answer 1 when the property is set (the value
  // is then written to the output), else 0 with the output untouched.
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iInheritance = 0);
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void ResetColor() { ClearFlag(0, 0x01); }
  void SetOpacity(unsigned int iOpacity, int iInheritance = 0);
  int GetOpacity(unsigned int& oOpacity) const;
  void ResetOpacity() { ClearFlag(0, 0x02); }
  void SetSymbol(unsigned int iSymbol);
  int GetSymbol(unsigned int& oSymbol) const;
  void ResetSymbol() { ClearFlag(0, 0x04); }
  void SetLineType(unsigned int iLineType, int iInheritance = 0);
  int GetLineType(unsigned int& oLineType) const;
  void ResetLineType() { ClearFlag(0, 0x08); }
  void SetWidth(unsigned int iWidth, int iInheritance = 0);
  int GetWidth(unsigned int& oWidth) const;
  void ResetWidth() { ClearFlag(0, 0x10); }
  // Inheritance flag of one property type (0 to 7).
  void SetInheritance(int iPropertyType, int iFlag);
  int GetInheritance(int iPropertyType) const;
  void ResetInheritance();
  void SetLayer(unsigned int iLayer);
  int GetLayer(unsigned int& oLayer) const;
  void ResetLayer() { ClearFlag(9, 0x04); }
  void SetShow(KORShowAttribut iShow);
  int GetShow(KORShowAttribut& oShow) const;
  void ResetShow() { ClearFlag(9, 0x01); }
  void SetPick(unsigned int iPick);
  int GetPick(unsigned int& oPick) const;
  void ResetPick() { ClearFlag(9, 0x02); }

  // Octet access for storage (octets 0 to 11; others read 0 and write nothing).
  uint8_t GetOctet(int iIndex) const;
  void SetOctet(int iIndex, uint8_t iValue);
  void SetColorOctet(uint8_t iRed, uint8_t iGreen, uint8_t iBlue);
  void SetOpacityOctet(uint8_t iValue) { SetOctet(4, iValue); }
  void SetSymbolOctet(uint8_t iValue) { SetOctet(5, iValue); }
  void SetLineTypeOctet(uint8_t iValue) { SetOctet(6, iValue); }
  void SetWidthOctet(uint8_t iValue) { SetOctet(7, iValue); }
  void SetInheritanceOctet(uint8_t iValue) { SetOctet(8, iValue); }
  // The global octets, 1 or 2 (see above); another index reads 0 and writes nothing.
  uint8_t GetGlobalOctet(int iIndex) const;
  void SetGlobalOctet(int iIndex, uint8_t iValue);

  bool operator==(const KORVisPropertiesValues& iOther) const = default;

private:
  void SetFlag(int iOctet, uint8_t iBit) { _octets[iOctet] |= iBit; }
  void ClearFlag(int iOctet, uint8_t iBit) { _octets[iOctet] &= static_cast<uint8_t>(~iBit); }
  bool HasFlag(int iOctet, uint8_t iBit) const { return (_octets[iOctet] & iBit) != 0; }
  void SetInheritanceOf(int iPropertyType, int iInheritance);

  // Octets 10 and 11: show and pick values, layer.
  std::array<uint8_t, OctetCount> _octets{};
};

#endif

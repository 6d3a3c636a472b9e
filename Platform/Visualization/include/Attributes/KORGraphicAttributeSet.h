#ifndef KORGraphicAttributeSet_h
#define KORGraphicAttributeSet_h

#include <cstdint>

// The two 32-bit words attached to each graphic primitive. Word 0 packs the display fields (bit 0 not
// pickable, bits 4-5 primitive kind, bit 7 transparent, bits 8-11 thickness or symbol, bits 12-15 a
// further display field, bits 16-23 line type, bits 24-31 flag byte); word 1 is the colour, red in the
// high byte and alpha in the low byte. A new set is the default one: 0xFD014000, 0x000000FF.
class KORGraphicAttributeSet
{
public:
  static constexpr uint32_t DefaultWord0 = 0xFD014000u;
  static constexpr uint32_t DefaultWord1 = 0x000000FFu;

  constexpr KORGraphicAttributeSet() = default;
  constexpr KORGraphicAttributeSet(uint32_t iWord0, uint32_t iWord1) : _words{iWord0, iWord1} {}

  // Word 0 or 1; any other index reads 0 and writes nothing.
  uint32_t GetWord(int iIndex) const { return iIndex == 0 || iIndex == 1 ? _words[iIndex] : 0u; }
  void SetWord(int iIndex, uint32_t iValue)
  {
    if (iIndex == 0 || iIndex == 1)
      _words[iIndex] = iValue;
  }

  int IsNotPickable() const { return Field(0, 1); }
  void SetNotPickable(int iOn) { SetField(0, 1, iOn ? 1u : 0u); }
  int GetPrimitiveKind() const { return Field(4, 2); }
  void SetPrimitiveKind(int iKind) { SetField(4, 2, static_cast<uint32_t>(iKind)); }
  int IsTransparent() const { return Field(7, 1); }
  void SetTransparent(int iOn) { SetField(7, 1, iOn ? 1u : 0u); }
  // Callers map values out of the field's range themselves; the setters keep the low bits only.
  int GetThickness() const { return Field(8, 4); }
  void SetThickness(int iThickness) { SetField(8, 4, static_cast<uint32_t>(iThickness)); }
  int GetDisplayField() const { return Field(12, 4); }
  void SetDisplayField(int iValue) { SetField(12, 4, static_cast<uint32_t>(iValue)); }
  int GetLineType() const { return Field(16, 8); }
  void SetLineType(int iLineType) { SetField(16, 8, static_cast<uint32_t>(iLineType)); }
  int GetFlagByte() const { return Field(24, 8); }
  void SetFlagByte(int iFlags) { SetField(24, 8, static_cast<uint32_t>(iFlags)); }

  void SetColorRGBA(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, unsigned int iAlpha)
  {
    _words[1] = (iRed & 0xFFu) << 24 | (iGreen & 0xFFu) << 16 | (iBlue & 0xFFu) << 8 | (iAlpha & 0xFFu);
  }
  void GetColorRGBA(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue, unsigned int& oAlpha) const
  {
    oRed = _words[1] >> 24;
    oGreen = (_words[1] >> 16) & 0xFFu;
    oBlue = (_words[1] >> 8) & 0xFFu;
    oAlpha = _words[1] & 0xFFu;
  }
  unsigned int GetAlpha() const { return _words[1] & 0xFFu; }

  bool operator==(const KORGraphicAttributeSet& iOther) const = default;

private:
  int Field(int iShift, int iBits) const { return static_cast<int>((_words[0] >> iShift) & Mask(iBits)); }
  void SetField(int iShift, int iBits, uint32_t iValue)
  {
    _words[0] = (_words[0] & ~(Mask(iBits) << iShift)) | ((iValue & Mask(iBits)) << iShift);
  }
  static constexpr uint32_t Mask(int iBits) { return (1u << iBits) - 1u; }

  uint32_t _words[2] = {DefaultWord0, DefaultWord1};
};

#endif

#ifndef KORLineGraphicAttribut_h
#define KORLineGraphicAttribut_h

#include "KORShowMode.h"

#include <cstdint>

// The graphic attribute of lines and edges, packed in 32 bits: blue in bits 0-5, green 6-11 and red
// 12-17 (six bits a channel: a colour reads back as the nearest of the 64 levels, 0 and 255 exactly),
// bit 18 colour set, line type 19-24 (0 to 63), thickness 25-28 (0 to 15), bit 29 shown, bit 30
// pickable. A line type above 63 or below 0 is kept as 1, and so is a thickness above 15 or below 0.
// A new attribute: no colour (reads white), line type 1, thickness 1, shown, pickable.
class KORLineGraphicAttribut
{
public:
  KORLineGraphicAttribut();
  explicit KORLineGraphicAttribut(uint32_t iValue) : _value(iValue & 0x7FFFFFFFu) {}

  uint32_t GetValue() const { return _value; }
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue);
  // 1 when a colour was set (0 with white otherwise).
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void ResetColor();
  void SetLineType(int iLineType);
  int GetLineType() const;
  void SetThickness(int iThickness);
  int GetThickness() const;
  void SetShowMode(KORShowMode iMode);
  KORShowMode GetShowMode() const;
  void SetPickMode(KORPickMode iMode);
  KORPickMode GetPickMode() const;

private:
  uint32_t _value;
};

#endif

#ifndef KORPointGraphicAttribut_h
#define KORPointGraphicAttribut_h

#include "KORShowMode.h"

#include <cstdint>

// The graphic attribute of points, packed in 32 bits: blue in bits 0-7, green 8-15, red 16-23, bit 24
// colour set, symbol 25-29 (0 to 31; another symbol is kept as 1), bit 30 shown, bit 31 pickable.
// A new attribute: no colour (reads white), symbol 1, shown, pickable.
class KORPointGraphicAttribut
{
public:
  KORPointGraphicAttribut();
  explicit KORPointGraphicAttribut(uint32_t iValue) : _value(iValue) {}

  uint32_t GetValue() const { return _value; }
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue);
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void ResetColor();
  void SetPointType(int iSymbol);
  int GetPointType() const;
  void SetShowMode(KORShowMode iMode);
  KORShowMode GetShowMode() const;
  void SetPickMode(KORPickMode iMode);
  KORPickMode GetPickMode() const;

private:
  uint32_t _value;
};

#endif

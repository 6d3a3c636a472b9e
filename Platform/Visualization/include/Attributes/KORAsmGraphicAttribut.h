#ifndef KORAsmGraphicAttribut_h
#define KORAsmGraphicAttribut_h

#include "KORShowMode.h"

#include <cstdint>

// The graphic attribute of assemblies, packed in 64 bits as two words, the first in the low half. First
// word: blue in bits 0-7, green 8-15, red 16-23, bit 24 colour set, bit 25 shown, bit 26 pickable,
// thickness 27-30 (0 to 15); second word: opacity in bits 0-7, line type 8-13 (0 to 63), inheritance
// flags of colour, opacity, line type and thickness in bits 16-19. Line types and thicknesses out of
// range are kept as 1. A new attribute: no colour (reads white), opaque, line type 1, thickness 1,
// shown, pickable, nothing inherited.
class KORAsmGraphicAttribut
{
public:
  enum Inherited : int
  {
    ColorInherited = 1,
    OpacityInherited = 2,
    LineTypeInherited = 4,
    ThicknessInherited = 8
  };

  KORAsmGraphicAttribut();
  explicit KORAsmGraphicAttribut(uint64_t iValue) : _value(iValue) {}

  uint64_t GetDULLValue() const { return _value; }
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iInheritance = 0);
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void ResetColor();
  void SetOpacity(int iOpacity, int iInheritance = 0);
  int GetOpacity() const;
  void SetLineType(int iLineType, int iInheritance = 0);
  int GetLineType() const;
  void SetThickness(int iThickness, int iInheritance = 0);
  int GetThickness() const;
  // The Inherited bits set.
  int GetInheritance() const;
  void SetShowMode(KORShowMode iMode);
  KORShowMode GetShowMode() const;
  void SetPickMode(KORPickMode iMode);
  KORPickMode GetPickMode() const;

private:
  void SetInherited(int iBit, int iOn);
  uint64_t _value;
};

#endif

#ifndef KORMeshGraphicAttribut_h
#define KORMeshGraphicAttribut_h

#include "KORShowMode.h"

#include <cstdint>

// The graphic attribute of meshes, packed in 64 bits as two words, the first in the low half. First
// word: blue in bits 0-7, green 8-15, red 16-23, bit 24 colour set, bit 25 shown, bit 26 pickable;
// second word: opacity in bits 0-7. A new attribute: no colour (reads white), opaque (255), shown,
// pickable.
class KORMeshGraphicAttribut
{
public:
  KORMeshGraphicAttribut();
  explicit KORMeshGraphicAttribut(uint64_t iValue) : _value(iValue) {}

  uint64_t GetDULLValue() const { return _value; }
  void SetColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue);
  int GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void ResetColor();
  void SetOpacity(int iOpacity);
  int GetOpacity() const;
  void SetShowMode(KORShowMode iMode);
  KORShowMode GetShowMode() const;
  void SetPickMode(KORPickMode iMode);
  KORPickMode GetPickMode() const;

private:
  uint64_t _value;
};

#endif

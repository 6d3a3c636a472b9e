#ifndef KORCldFlgBitWord_h
#define KORCldFlgBitWord_h

#include "KORCldFlgWord.h"

// The flag word shared by cloud points and triangles: one bit per state (valid, protected, active,
// filtered, visible, selected in bits 0-5), two marks of the owner's own in bits 6 and 7, a reserved
// byte in bits 8-15 and the user flags.
class KORCldFlgBitWord : public KORCldFlgWord
{
public:
  // Valid, active and visible.
  void Init() { _word = 0x15; }

  unsigned char IsValid() const { return TestBit(0); }
  void SetValid() { SetBit(0); }
  void SetInvalid() { ClearBit(0); }
  void InvValid() { InvertBit(0); }

  unsigned char IsProtected() const { return TestBit(1); }
  void SetProtected() { SetBit(1); }
  void UnsetProtected() { ClearBit(1); }
  void InvProtected() { InvertBit(1); }

  unsigned char IsActive() const { return TestBit(2); }
  void SetActive() { SetBit(2); }
  void SetInactive() { ClearBit(2); }
  void InvActive() { InvertBit(2); }

  unsigned char IsFiltered() const { return TestBit(3); }
  void SetFiltered() { SetBit(3); }
  void SetUnfiltered() { ClearBit(3); }
  void InvFiltered() { InvertBit(3); }

  unsigned char IsVisible() const { return TestBit(4); }
  void SetVisible() { SetBit(4); }
  void SetInvisible() { ClearBit(4); }
  void InvVisible() { InvertBit(4); }

  unsigned char IsSelected() const { return TestBit(5); }
  void SetSelected() { SetBit(5); }
  void SetUnselected() { ClearBit(5); }
  void InvSelected() { InvertBit(5); }

  unsigned int GetReservedDS() const { return GetField(8, 0xFF); }
  void SetReservedDS(unsigned int iValue) { SetField(8, 0xFF, iValue); }

protected:
  KORCldFlgBitWord() = default;
};

#endif

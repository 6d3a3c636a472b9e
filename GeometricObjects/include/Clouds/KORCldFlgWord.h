#ifndef KORCldFlgWord_h
#define KORCldFlgWord_h

#include <cstdint>

class KORTOVStream;

// The 32-bit flag word of a cloud cell, point or triangle, kept in its exchange layout: user flags in
// bits 16-31, the state fields below. The four-byte form is that word, most significant byte first,
// the same on every machine.
class KORCldFlgWord
{
public:
  void FlagToUInt(unsigned int& oWord) const { oWord = _word; }
  void UIntToFlag(unsigned int iWord) { _word = static_cast<uint32_t>(iWord); }
  void FlagToUChars(unsigned char oBytes[4]) const;
  void UCharsToFlag(const unsigned char iBytes[4]);
  // The four bytes on a geometry stream.
  void Stream(KORTOVStream& ioStream) const;
  void UnStream(KORTOVStream& ioStream);

  unsigned int GetUserFlags() const { return GetField(16, 0xFFFF); }
  void SetUserFlags(unsigned int iFlags) { SetField(16, 0xFFFF, iFlags); }

protected:
  KORCldFlgWord() = default;

  unsigned int GetField(int iShift, uint32_t iMask) const { return (_word >> iShift) & iMask; }
  void SetField(int iShift, uint32_t iMask, unsigned int iValue)
  {
    _word = (_word & ~(iMask << iShift)) | ((static_cast<uint32_t>(iValue) & iMask) << iShift);
  }
  unsigned char TestBit(int iBit) const { return static_cast<unsigned char>(GetField(iBit, 1)); }
  void SetBit(int iBit) { _word |= uint32_t{1} << iBit; }
  void ClearBit(int iBit) { _word &= ~(uint32_t{1} << iBit); }
  void InvertBit(int iBit) { _word ^= uint32_t{1} << iBit; }

  uint32_t _word = 0;
};

#endif

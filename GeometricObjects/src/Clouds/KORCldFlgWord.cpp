#include "KORCldFlgWord.h"

#include "KORTOVStream.h"

void KORCldFlgWord::FlagToUChars(unsigned char oBytes[4]) const
{
  oBytes[0] = static_cast<unsigned char>(_word >> 24);
  oBytes[1] = static_cast<unsigned char>(_word >> 16);
  oBytes[2] = static_cast<unsigned char>(_word >> 8);
  oBytes[3] = static_cast<unsigned char>(_word);
}

void KORCldFlgWord::UCharsToFlag(const unsigned char iBytes[4])
{
  UIntToFlag((uint32_t{iBytes[0]} << 24) | (uint32_t{iBytes[1]} << 16) | (uint32_t{iBytes[2]} << 8) |
             uint32_t{iBytes[3]});
}

void KORCldFlgWord::Stream(KORTOVStream& ioStream) const
{
  unsigned char bytes[4];
  FlagToUChars(bytes);
  ioStream.WriteUChar(bytes, 4);
}

void KORCldFlgWord::UnStream(KORTOVStream& ioStream)
{
  unsigned char bytes[4];
  ioStream.ReadUChar(bytes, 4);
  UCharsToFlag(bytes);
}

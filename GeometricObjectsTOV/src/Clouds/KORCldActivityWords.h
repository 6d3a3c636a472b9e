#ifndef KORCldActivityWords_h
#define KORCldActivityWords_h

// One activity bit per item of the older cloud objects (points, primitives): item i is active when bit
// i mod 32 of word i div 32 is set; n items take n div 32 + 1 words.

#include <cstdint>
#include <vector>

class KORTOVStream;

namespace KORCldActivityWords
{
inline long WordCount(long iCount) { return iCount / 32 + 1; }

inline bool IsSet(const std::vector<uint32_t>& iWords, long i)
{
  return (iWords[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u;
}

inline void Put(std::vector<uint32_t>& ioWords, long i, bool iActive)
{
  uint32_t& word = ioWords[static_cast<std::size_t>(i / 32)];
  const uint32_t bit = uint32_t{1} << (i % 32);
  word = iActive ? (word | bit) : (word & ~bit);
}

// Words for iCount items: copied from iWords when given, else all ones.
std::vector<uint32_t> Make(long iCount, const unsigned long* iWords);
// Bit iPosition inserted (iActive) among iCount items, the later ones moving up; the words follow the
// new count.
void Insert(std::vector<uint32_t>& ioWords, long iCount, long iPosition, bool iActive);
// Bit iPosition removed among iCount items, the later ones moving down.
void Remove(std::vector<uint32_t>& ioWords, long iCount, long iPosition);
// Number and list (new[], null for none) of the active items.
long CountActive(const std::vector<uint32_t>& iWords, long iCount);
long* ListActive(const std::vector<uint32_t>& iWords, long iCount, long& oCount);
// The words of a record: a count that must be iCount div 32 + 1, then the words.
void Stream(KORTOVStream& ioStream, const std::vector<uint32_t>& iWords);
std::vector<uint32_t> UnStream(KORTOVStream& ioStream, long iCount);
void StreamWords(KORTOVStream& ioStream, const std::vector<uint32_t>& iWords);
std::vector<uint32_t> UnStreamWords(KORTOVStream& ioStream, long iWordCount);
} // namespace KORCldActivityWords

#endif

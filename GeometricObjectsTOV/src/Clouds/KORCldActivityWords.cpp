#include "Clouds/KORCldActivityWords.h"

#include "Clouds/KORCldServices.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

std::vector<uint32_t> KORCldActivityWords::Make(long iCount, const unsigned long* iWords)
{
  std::vector<uint32_t> words(static_cast<std::size_t>(WordCount(iCount)), 0xFFFFFFFFu);
  if (iWords)
    for (std::size_t w = 0; w < words.size(); ++w)
      words[w] = static_cast<uint32_t>(iWords[w]);
  return words;
}

void KORCldActivityWords::Insert(std::vector<uint32_t>& ioWords, long iCount, long iPosition, bool iActive)
{
  ioWords.resize(static_cast<std::size_t>(WordCount(iCount + 1)), 0xFFFFFFFFu);
  for (long i = iCount; i > iPosition; --i)
    Put(ioWords, i, IsSet(ioWords, i - 1));
  Put(ioWords, iPosition, iActive);
}

void KORCldActivityWords::Remove(std::vector<uint32_t>& ioWords, long iCount, long iPosition)
{
  for (long i = iPosition; i + 1 < iCount; ++i)
    Put(ioWords, i, IsSet(ioWords, i + 1));
  ioWords.resize(static_cast<std::size_t>(WordCount(iCount > 0 ? iCount - 1 : 0)));
}

long KORCldActivityWords::CountActive(const std::vector<uint32_t>& iWords, long iCount)
{
  long count = 0;
  for (long i = 0; i < iCount; ++i)
    count += IsSet(iWords, i) ? 1 : 0;
  return count;
}

long* KORCldActivityWords::ListActive(const std::vector<uint32_t>& iWords, long iCount, long& oCount)
{
  oCount = CountActive(iWords, iCount);
  if (oCount == 0)
    return nullptr;
  auto* list = new long[static_cast<std::size_t>(oCount)];
  long written = 0;
  for (long i = 0; i < iCount; ++i)
    if (IsSet(iWords, i))
      list[written++] = i;
  return list;
}

void KORCldActivityWords::StreamWords(KORTOVStream& ioStream, const std::vector<uint32_t>& iWords)
{
  for (uint32_t word : iWords)
    ioStream.WriteULong(word);
}

void KORCldActivityWords::Stream(KORTOVStream& ioStream, const std::vector<uint32_t>& iWords)
{
  ioStream.WriteLong(static_cast<long>(iWords.size()));
  StreamWords(ioStream, iWords);
}

std::vector<uint32_t> KORCldActivityWords::UnStreamWords(KORTOVStream& ioStream, long iWordCount)
{
  KORTOVRecordValues::RequireItems(ioStream, iWordCount, 4);
  std::vector<uint32_t> words(static_cast<std::size_t>(iWordCount));
  for (uint32_t& word : words)
  {
    unsigned long value = 0;
    ioStream.ReadULong(value);
    word = static_cast<uint32_t>(value);
  }
  return words;
}

std::vector<uint32_t> KORCldActivityWords::UnStream(KORTOVStream& ioStream, long iCount)
{
  const long wordCount = KORCldServices::ReadCount(ioStream, 4);
  if (wordCount != WordCount(iCount))
    KORCldServices::RaiseBadRecord();
  return UnStreamWords(ioStream, wordCount);
}

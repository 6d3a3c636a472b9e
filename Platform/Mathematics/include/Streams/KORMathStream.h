#ifndef KORMathStream_h
#define KORMathStream_h

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// A growing byte buffer with a read position, in which records are written and read back.
// Fields: unsigned char 1 byte, short and unsigned short 2, long, unsigned long and float 4, double 8
// (IEEE), all written little-endian; when the conversion flag is set, multi-byte values are
// byte-swapped as they are read (a stream written on a machine of the other byte order). A string is
// an unsigned long byte count n followed by its n bytes, no terminator.
//
// Writes append at the end and leave the position there; the buffer grows geometrically. Every read
// checks the bytes that remain: a read that would pass the end reads nothing, leaves the position where
// it was and reports the short stream through ShortStreamError. An array of doubles is one read or one
// write: its room is checked once.
//
// Link check: a writer (reader) driving the processing mode and links state below declares the
// objects a record links before its other data. While the check is on, writing (reading) data in
// streaming (unstreaming) mode before the links are completed calls CheckLinksWrittenError
// (CheckLinksReadError).
class KORMathStream
{
public:
  // Processing modes.
  enum
  {
    RawMode = 0,
    StreamingMode = 1,
    UnstreamingMode = 2
  };
  // Links states of the current record.
  enum
  {
    ExpectingLinksCount = 0,
    ProcessingLinks = 1,
    LinksCompleted = 2
  };

  KORMathStream();
  // An empty stream with room for iSize bytes.
  explicit KORMathStream(unsigned long iSize);
  // A stream for reading over a private copy of iLength bytes; iConversion is the conversion flag.
  KORMathStream(const void* iBuffer, unsigned long iLength, int iConversion);
  // A stream for reading the caller's iLength bytes in place, which must outlive the stream's reads;
  // the first write or overwrite takes a private copy first.
  struct Borrowed
  {
  };
  static constexpr Borrowed BorrowBytes{};
  KORMathStream(const void* iBuffer, unsigned long iLength, int iConversion, Borrowed);
  KORMathStream(const KORMathStream& iOther);
  KORMathStream& operator=(const KORMathStream& iOther);
  virtual ~KORMathStream();

  void WriteUChar(const unsigned char* iBytes, long iCount);
  void WriteUChar(unsigned char iByte) { WriteUChar(&iByte, 1); }
  void WriteShort(short iValue) { PutField(static_cast<uint16_t>(iValue)); }
  void WriteUShort(unsigned short iValue) { PutField(static_cast<uint16_t>(iValue)); }
  void WriteLong(long iValue) { PutField(static_cast<uint32_t>(iValue)); }
  void WriteULong(unsigned long iValue) { PutField(static_cast<uint32_t>(iValue)); }
  void WriteFloat(float iValue) { PutField(std::bit_cast<uint32_t>(iValue)); }
  void WriteDouble(double iValue) { PutField(std::bit_cast<uint64_t>(iValue)); }
  // iCount doubles in order (zeros for a null array).
  void WriteDoubles(const double* iValues, long iCount);
  // A null text is written as the empty string.
  void WriteString(const char* iText);
  // Appends every byte of another stream, without length.
  void WriteStream(const KORMathStream& iOther);
  // Overwrites four bytes already written; a position that leaves no room is reported as a short stream.
  void WriteULongAt(unsigned long iPosition, unsigned long iValue);

  void ReadUChar(unsigned char* oBytes, long iCount);
  void ReadUChar(unsigned char& oByte) { ReadUChar(&oByte, 1); }
  void ReadShort(short& oValue) { oValue = static_cast<short>(GetField<uint16_t>("ReadShort")); }
  void ReadUShort(unsigned short& oValue) { oValue = GetField<uint16_t>("ReadUShort"); }
  void ReadLong(long& oValue) { oValue = static_cast<int32_t>(GetField<uint32_t>("ReadLong")); }
  void ReadULong(unsigned long& oValue) { oValue = GetField<uint32_t>("ReadULong"); }
  void ReadFloat(float& oValue) { oValue = std::bit_cast<float>(GetField<uint32_t>("ReadFloat")); }
  void ReadDouble(double& oValue) { oValue = std::bit_cast<double>(GetField<uint64_t>("ReadDouble")); }
  // iCount doubles, all or none: a short stream gives zeros and moves nothing.
  void ReadDoubles(double* oValues, long iCount);
  // A new zero-terminated copy, freed by the caller with delete[]; null when the stream is short.
  void ReadString(char*& oText);

  unsigned long GetLength() const { return static_cast<unsigned long>(_length); }
  unsigned long GetCurrentPosition() const { return static_cast<unsigned long>(_position); }
  // Bytes between the position and the end.
  unsigned long GetRemainingLength() const
  {
    return static_cast<unsigned long>(_position < _length ? _length - _position : 0);
  }
  const void* GetBuffer() const { return _data; }
  // Back to the first byte; the content stays.
  void Reset() { _position = 0; }
  // Moves the position forward; a move past the end is reported as a short stream.
  void Advance(unsigned long iCount)
  {
    if (Take("Advance", iCount))
      _position += iCount;
  }

  void SetConversion(unsigned char iConversion) { _conversion = iConversion ? 1 : 0; }
  unsigned char GetConversion() const { return _conversion; }

  // Sets the link check on (non-zero) or off and returns the previous setting. On by default.
  int TemporaryCheckLinks(int iCheck)
  {
    const int previous = _checkLinks;
    _checkLinks = iCheck ? 1 : 0;
    return previous;
  }

  // Trace switch of the stream writers and readers (output: KORMathStreamTrace::GetFile).
  static int _TOVStreamTracesOn;

protected:
  // Called when the link check fails while writing or reading; nothing by default.
  virtual void CheckLinksWrittenError();
  virtual void CheckLinksReadError();
  // Called when an operation needs iRequested bytes where it works (the position, or the position
  // given to WriteULongAt) and the stream holds fewer; raises KORMathInputError by default. When an
  // override returns, the operation gives zeros and moves nothing.
  virtual void ShortStreamError(const char* iOperation, unsigned long iRequested);

  // A section of iCount bytes at the position, checked once: the position moves past it and the bytes
  // are returned, to be decoded by SectionField; null (nothing moved) when the stream is short.
  const unsigned char* TakeSection(const char* iOperation, std::size_t iCount)
  {
    CheckLinksBeforeRead();
    return TakeProtocolSection(iOperation, iCount);
  }
  // A section, and one field, read without the link check: the counts, tags and headers of the links
  // protocol itself.
  const unsigned char* TakeProtocolSection(const char* iOperation, std::size_t iCount)
  {
    if (!Take(iOperation, iCount))
      return nullptr;
    const unsigned char* section = _data + _position;
    _position += iCount;
    return section;
  }
  template <class Unsigned>
  Unsigned GetProtocolField(const char* iOperation)
  {
    if (!Take(iOperation, sizeof(Unsigned)))
      return 0;
    Unsigned value;
    std::memcpy(&value, _data + _position, sizeof(Unsigned));
    _position += sizeof(Unsigned);
    return SwapsOnRead() ? Swapped(value) : value;
  }
  // The field of a section at iOffset, in the stream's byte order.
  template <class Unsigned>
  Unsigned SectionField(const unsigned char* iSection, std::size_t iOffset) const
  {
    return SectionField<Unsigned>(iSection, iOffset, SwapsOnRead());
  }
  // The same with the byte order asked once for several fields (iSwaps: SwapsOnRead()).
  template <class Unsigned>
  static Unsigned SectionField(const unsigned char* iSection, std::size_t iOffset, bool iSwaps)
  {
    Unsigned value;
    std::memcpy(&value, iSection + iOffset, sizeof(Unsigned));
    return iSwaps ? Swapped(value) : value;
  }
  // iCount doubles of a section from iSection on, in the stream's byte order.
  void SectionDoubles(const unsigned char* iSection, double* oValues, std::size_t iCount) const
  {
    std::memcpy(oValues, iSection, iCount * sizeof(double));
    if (SwapsOnRead())
      SwapDoubles(oValues, iCount);
  }
  // Stream bytes and the machine's differ in order: little-endian written, unless the conversion flag
  // says the stream comes from a machine of the other order.
  bool SwapsOnRead() const { return (_conversion != 0) == (std::endian::native == std::endian::little); }

  int _processingMode = RawMode;
  int _linksState = ExpectingLinksCount;

private:
  template <class Unsigned>
  static Unsigned Swapped(Unsigned iValue)
  {
    if constexpr (sizeof(Unsigned) == 2)
      return __builtin_bswap16(iValue);
    else if constexpr (sizeof(Unsigned) == 4)
      return __builtin_bswap32(iValue);
    else
      return __builtin_bswap64(iValue);
  }
  static constexpr bool SwapsOnWrite = std::endian::native != std::endian::little;

  void CheckLinksBeforeWrite()
  {
    if (_checkLinks && _processingMode == StreamingMode && _linksState != LinksCompleted)
      CheckLinksWrittenError();
  }
  void CheckLinksBeforeRead()
  {
    if (_checkLinks && _processingMode == UnstreamingMode && _linksState != LinksCompleted)
      CheckLinksReadError();
  }

  static void SwapDoubles(double* ioValues, std::size_t iCount);
  // Room for iCount more bytes at the end, the capacity at least doubled when it must grow.
  void Grow(std::size_t iCount);
  // The borrowed bytes copied into a buffer of the stream's own, before they are changed.
  void OwnBytes();
  // The place of iCount new bytes at the end; the position moves to the new end.
  unsigned char* Extend(std::size_t iCount)
  {
    if (_capacity - _length < iCount)
      Grow(iCount);
    unsigned char* place = _buffer.get() + _length;
    _length += iCount;
    _position = _length;
    return place;
  }
  void Append(const void* iBytes, std::size_t iCount) { std::memcpy(Extend(iCount), iBytes, iCount); }

  template <class Unsigned>
  void PutField(Unsigned iValue)
  {
    CheckLinksBeforeWrite();
    if constexpr (SwapsOnWrite)
      iValue = Swapped(iValue);
    Append(&iValue, sizeof(Unsigned));
  }

  // Whether iCount bytes are left, the short stream reported when not.
  bool Take(const char* iOperation, std::size_t iCount)
  {
    if (iCount <= GetRemainingLength())
      return true;
    ShortStreamError(iOperation, static_cast<unsigned long>(iCount));
    return false;
  }

  template <class Unsigned>
  Unsigned GetField(const char* iOperation)
  {
    CheckLinksBeforeRead();
    return GetProtocolField<Unsigned>(iOperation);
  }

  // Freed by std::free: the buffer grows by realloc, which moves large buffers without copying them.
  struct FreeBytes
  {
    void operator()(unsigned char* iBytes) const;
  };
  typedef std::unique_ptr<unsigned char[], FreeBytes> Bytes;
  // iCount bytes, not initialised (none for 0).
  static Bytes NewBytes(std::size_t iCount);

  Bytes _buffer;
  // The bytes read: the buffer's, or the caller's for a borrowing stream.
  const unsigned char* _data = nullptr;
  std::size_t _length = 0;
  std::size_t _capacity = 0;
  std::size_t _position = 0;
  unsigned char _conversion = 0;
  int _checkLinks = 1;
};

#endif

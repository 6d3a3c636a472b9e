#ifndef KORMathStream_h
#define KORMathStream_h

#include <cstddef>
#include <cstdint>
#include <vector>

// A growing byte buffer with a read position, in which records are written and read back.
// Fields: unsigned char 1 byte, short and unsigned short 2, long, unsigned long and float 4, double 8
// (IEEE), all written little-endian; when the conversion flag is set, multi-byte values are
// byte-swapped as they are read (a stream written on a machine of the other byte order). A string is
// an unsigned long byte count n followed by its n bytes, no terminator.
//
// Writes append at the end and leave the position there. Every read checks the bytes that remain:
// a read that would pass the end reads nothing, leaves the position where it was and reports the
// short stream through ShortStreamError.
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
  KORMathStream(const KORMathStream& iOther);
  KORMathStream& operator=(const KORMathStream& iOther);
  virtual ~KORMathStream();

  void WriteUChar(const unsigned char* iBytes, long iCount);
  void WriteUChar(unsigned char iByte);
  void WriteShort(short iValue);
  void WriteUShort(unsigned short iValue);
  void WriteLong(long iValue);
  void WriteULong(unsigned long iValue);
  void WriteFloat(float iValue);
  void WriteDouble(double iValue);
  // A null text is written as the empty string.
  void WriteString(const char* iText);
  // Appends every byte of another stream, without length.
  void WriteStream(const KORMathStream& iOther);
  // Overwrites four bytes already written; a position that leaves no room is reported as a short stream.
  void WriteULongAt(unsigned long iPosition, unsigned long iValue);

  void ReadUChar(unsigned char* oBytes, long iCount);
  void ReadUChar(unsigned char& oByte);
  void ReadShort(short& oValue);
  void ReadUShort(unsigned short& oValue);
  void ReadLong(long& oValue);
  void ReadULong(unsigned long& oValue);
  void ReadFloat(float& oValue);
  void ReadDouble(double& oValue);
  // A new zero-terminated copy, freed by the caller with delete[]; null when the stream is short.
  void ReadString(char*& oText);

  unsigned long GetLength() const;
  unsigned long GetCurrentPosition() const;
  // Bytes between the position and the end.
  unsigned long GetRemainingLength() const;
  const void* GetBuffer() const;
  // Back to the first byte; the content stays.
  void Reset();
  // Moves the position forward; a move past the end is reported as a short stream.
  void Advance(unsigned long iCount);

  void SetConversion(unsigned char iConversion);
  unsigned char GetConversion() const;

  // Sets the link check on (non-zero) or off and returns the previous setting. On by default.
  int TemporaryCheckLinks(int iCheck);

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

  int _processingMode = RawMode;
  int _linksState = ExpectingLinksCount;

private:
  void Append(const unsigned char* iBytes, std::size_t iCount);
  void AppendInteger(uint64_t iValue, int iWidth);
  // Reads iWidth bytes as an integer in the stream's byte order; false when the stream is short.
  bool ReadInteger(const char* iOperation, int iWidth, uint64_t& oValue);
  bool Take(const char* iOperation, std::size_t iCount);
  void CheckLinksBeforeWrite();
  void CheckLinksBeforeRead();

  std::vector<unsigned char> _bytes;
  std::size_t _position = 0;
  unsigned char _conversion = 0;
  int _checkLinks = 1;
};

#endif

#ifndef KORTOVStream_h
#define KORTOVStream_h

#include "KORAttributeStream.h"
#include "KORMathStream.h"
#include "TOVHeaderStream.h"

class KORBaseUnknown;
class KORITOVObject;
class KORITOVObjectHashTable;
class KORListPtrKORITOVObject;

// Byte order of the streams this system writes (1: little-endian); every container stream begins
// with it, and a reader that finds another value switches the conversion on.
extern const unsigned char TOVEndianMarker;

// The stream in which containers, modeler objects and attributes are saved and read back: record
// headers, the bookkeeping of the current record, and the linked-objects protocol by which every
// object record begins with the count and the tags of the objects it links.
//
// A record length of 0 leaves the record's end open (writers learn it afterwards); reads are then
// bounded by the end of the stream only. Every read is bounded by the end of the stream: a short
// stream, a count of links larger than the bytes left, or a skip past the record's end raise the
// corrupted-container error 0x20012.
class KORTOVStream : public KORMathStream
{
public:
  KORTOVStream();
  explicit KORTOVStream(unsigned long iSize);
  KORTOVStream(const void* iBuffer, unsigned long iLength, int iFlag);
  // Reads the caller's bytes in place; they must outlive the stream's reads.
  KORTOVStream(const void* iBuffer, unsigned long iLength, int iFlag, Borrowed);
  KORTOVStream(const KORTOVStream& iOther);
  KORTOVStream& operator=(const KORTOVStream& iOther);
  ~KORTOVStream() override;

  // Headers; each remembers the tag and type as those of the current record.
  void WriteObjectHeader(const TOVHeaderStream& iHeader);
  void ReadObjectHeader(TOVHeaderStream& oHeader);
  // The record of a header read before is the current one again, as when its header is read.
  void ReturnToObjectHeader(const TOVHeaderStream& iHeader)
  {
    _currentTag = iHeader.tag;
    _currentType = iHeader.type;
  }
  void WriteAttrHeader(const KORAttributeStream& iHeader);
  void ReadAttrHeader(KORAttributeStream& oHeader);
  // iCount values as iCount calls of ReadLong read them, decoded from one section when the stream
  // holds them all.
  void ReadLongs(long* oValues, long iCount);
  // The same for a fixed count (a record's leading fields), decoded without a loop over a count.
  template <std::size_t Count>
  void ReadLongs(long (&oValues)[Count])
  {
    const unsigned char* section = 4 * Count <= GetRemainingLength() ? TakeSection("ReadLong", 4 * Count) : nullptr;
    if (!section)
      return ReadLongs(oValues, static_cast<long>(Count));
    const bool swaps = SwapsOnRead();
    for (std::size_t i = 0; i < Count; ++i)
      oValues[i] = static_cast<int32_t>(SectionField<uint32_t>(section, 4 * i, swaps));
  }
  // iCount doubles as ReadDoubles reads them, then iCount longs as ReadLongs does, from one section
  // when the stream holds them all (a knot record's arrays).
  void ReadDoublesAndLongs(double* oDoubles, long* oLongs, long iCount);
  // Shorts as ReadShort reads them, then doubles as ReadDoubles does, from one section checked once
  // (the tail of a record); a stream too short reads them field by field, to the same error.
  template <std::size_t Shorts, std::size_t Doubles>
  void ReadShortsAndDoubles(short (&oShorts)[Shorts], double (&oDoubles)[Doubles])
  {
    constexpr std::size_t shortBytes = 2 * Shorts;
    constexpr std::size_t bytes = shortBytes + sizeof(double) * Doubles;
    const unsigned char* section = bytes <= GetRemainingLength() ? TakeSection("ReadShort", bytes) : nullptr;
    if (!section)
      return ReadFieldByField(oShorts, Shorts, oDoubles, Doubles);
    const bool swaps = SwapsOnRead();
    for (std::size_t i = 0; i < Shorts; ++i)
      oShorts[i] = static_cast<short>(SectionField<uint16_t>(section, 2 * i, swaps));
    SectionDoubles(section + shortBytes, oDoubles, Doubles);
  }

  // Processing modes.
  void PrepareToObjectStreaming();
  void PrepareToObjectUnstreaming();
  void ResetToRawBehaviour();

  // Starts a record at the current position, with iLength data bytes.
  void PrepareToProcessAnObject(unsigned long iLength)
  {
    _recordStart = GetCurrentPosition();
    _recordLength = iLength;
    _linksState = ExpectingLinksCount;
    _declaredLinks = 0;
    _processedLinks = 0;
  }
  // Bytes between the position and the record's end (0 past it).
  unsigned long GetNumberOfBytesToRead() const;
  // Moves to the record's end, over what its reader left unread.
  void SkipRemainingInformationsToRead();
  // Back to the start of the current record's data, to read it again.
  void ResetToObjectUnstreaming();

  // Linked objects of the current record.
  void WriteLinkedObjectsCount(unsigned long iCount);
  void WriteListOfLinkedObjects(const KORListPtrKORITOVObject& iObjects);
  void WriteObject(KORITOVObject* iObject);
  void ReadLinkedObjectsCount(unsigned long& oCount);
  void ReadListOfLinkedObjects(KORListPtrKORITOVObject& oObjects);
  void ReadObject(KORITOVObject*& oObject);
  // A link to an object whose own interface is no KORITOVObject (a law): written by its tag (0 for
  // none), read back as that interface (null for tag 0 or an unknown tag).
  void WriteObjectTag(unsigned long iTag);
  void ReadObjectInterface(KORBaseUnknown*& oObject);
  void SkipRemainingLinkedObjectsToRead();

  unsigned long GetCurrentTag() const { return _currentTag; }
  int GetCurrentType() const { return _currentType; }

  // Tag table of the container being read by the calling thread; null when it reads none. Each thread
  // has its own, so that containers read side by side do not find each other's objects.
  static thread_local KORITOVObjectHashTable* _ObjectHashTable;

  // Tells whether an object has been removed from its container (its links are then written as
  // tag 0). Installed by the object model; without it no object counts as removed.
  typedef int (*KORTOVIsRemovedFct)(const KORITOVObject* iObject);
  static KORTOVIsRemovedFct _FctIsRemoved;

protected:
  void CheckLinksWrittenError() override;
  void CheckLinksReadError() override;
  void ShortStreamError(const char* iOperation, unsigned long iRequested) override;

private:
  // Writes the object's tag; a removed object writes 0 after the two lines iWhere and iWhat on the error output.
  void WriteTag(KORITOVObject* iObject, const char* iWhere, const char* iWhat);
  KORITOVObject* ReadTag();
  unsigned long ReadTagValue();
  void ReadFieldByField(short* oShorts, std::size_t iShorts, double* oDoubles, std::size_t iDoubles);
  // iCount longs of a section, in the stream's byte order.
  void SectionLongs(const unsigned char* iSection, long* oValues, std::size_t iCount) const;
  // Bytes that the current record may still hold: up to its end, and never past the stream's.
  unsigned long RecordBytesLeft() const;
  void CountProcessedLink();

  unsigned long _currentTag = 0;
  int _currentType = 0;
  unsigned long _recordStart = 0;
  unsigned long _recordLength = 0;
  unsigned long _declaredLinks = 0;
  unsigned long _processedLinks = 0;
};

#endif

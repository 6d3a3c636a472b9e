#include "KORTOVStream.h"

#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORITOVObjectHashTable.h"
#include "KORListPtrKORITOVObject.h"
#include "KORTOVOutput.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

const unsigned char TOVEndianMarker = 1;
const TOVHeaderStream TOVHeaderStandard{};

thread_local KORITOVObjectHashTable* KORTOVStream::_ObjectHashTable = nullptr;
KORTOVStream::KORTOVIsRemovedFct KORTOVStream::_FctIsRemoved = nullptr;

namespace
{
// Counts, tags and headers are written with the link check suspended (and read without it).
class LinkCheckSuspension
{
public:
  explicit LinkCheckSuspension(KORMathStream& ioStream)
    : _stream(ioStream), _previous(ioStream.TemporaryCheckLinks(0))
  {
  }
  ~LinkCheckSuspension() { _stream.TemporaryCheckLinks(_previous); }
  LinkCheckSuspension(const LinkCheckSuspension&) = delete;
  LinkCheckSuspension& operator=(const LinkCheckSuspension&) = delete;

private:
  KORMathStream& _stream;
  int _previous;
};

constexpr unsigned long TagSize = 4;

// The source position that the protocol errors of the stream report, with the line of each.
constexpr const char* kTOVStreamSource = "GeometricObjects\\YP0LOGRP.m\\src\\KORTOVStream";

template <class... Values>
[[noreturn]] void RaiseProtocolError(unsigned int iId, int iLine, const Values&... iValues)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(iId), kTOVStreamSource, iLine, iValues...);
}
} // namespace

KORTOVStream::KORTOVStream() = default;

KORTOVStream::KORTOVStream(unsigned long iSize) : KORMathStream(iSize) {}

KORTOVStream::KORTOVStream(const void* iBuffer, unsigned long iLength, int iFlag)
  : KORMathStream(iBuffer, iLength, iFlag)
{
}

KORTOVStream::KORTOVStream(const void* iBuffer, unsigned long iLength, int iFlag, Borrowed)
  : KORMathStream(iBuffer, iLength, iFlag, BorrowBytes)
{
}

KORTOVStream::KORTOVStream(const KORTOVStream& iOther) = default;

KORTOVStream& KORTOVStream::operator=(const KORTOVStream& iOther) = default;

KORTOVStream::~KORTOVStream() = default;

// Headers

void KORTOVStream::WriteObjectHeader(const TOVHeaderStream& iHeader)
{
  _currentTag = iHeader.tag;
  _currentType = iHeader.type;
  const LinkCheckSuspension suspension(*this);
  WriteULong(iHeader.tag);
  WriteShort(iHeader.type);
  WriteShort(iHeader.marker);
  WriteULong(iHeader.firstLength);
  WriteULong(iHeader.secondLength);
  WriteUShort(iHeader.reserved);
  WriteUChar(iHeader.stateBytes, 3);
}

void KORTOVStream::ReadObjectHeader(TOVHeaderStream& oHeader)
{
  // The whole header or nothing: a short stream leaves the position and the header as they were.
  const unsigned char* header = TakeProtocolSection("ReadObjectHeader", TOVHeaderStreamSize);
  if (!header)
    return;
  const bool swaps = SwapsOnRead();
  oHeader.tag = SectionField<uint32_t>(header, 0, swaps);
  oHeader.type = static_cast<short>(SectionField<uint16_t>(header, 4, swaps));
  oHeader.marker = static_cast<short>(SectionField<uint16_t>(header, 6, swaps));
  oHeader.firstLength = SectionField<uint32_t>(header, 8, swaps);
  oHeader.secondLength = SectionField<uint32_t>(header, 12, swaps);
  oHeader.reserved = SectionField<uint16_t>(header, 16, swaps);
  std::memcpy(oHeader.stateBytes, header + 18, 3);
  _currentTag = oHeader.tag;
  _currentType = oHeader.type;
}

void KORTOVStream::ReadLongs(long* oValues, long iCount)
{
  if (iCount <= 0)
    return;
  const std::size_t bytes = 4 * static_cast<std::size_t>(iCount);
  // The same link check and the same values; a stream too short reads value by value to the same error.
  if (bytes <= GetRemainingLength())
  {
    if (const unsigned char* section = TakeSection("ReadLong", bytes))
      return SectionLongs(section, oValues, static_cast<std::size_t>(iCount));
  }
  for (long i = 0; i < iCount; ++i)
    ReadLong(oValues[i]);
}

void KORTOVStream::SectionLongs(const unsigned char* iSection, long* oValues, std::size_t iCount) const
{
  // The byte order asked once for the whole section.
  if (SwapsOnRead())
  {
    for (std::size_t i = 0; i < iCount; ++i)
      oValues[i] = static_cast<int32_t>(SectionField<uint32_t>(iSection, 4 * i, true));
    return;
  }
  for (std::size_t i = 0; i < iCount; ++i)
  {
    int32_t value;
    std::memcpy(&value, iSection + 4 * i, sizeof(value));
    oValues[i] = value;
  }
}

void KORTOVStream::ReadDoublesAndLongs(double* oDoubles, long* oLongs, long iCount)
{
  if (iCount <= 0)
    return;
  const auto count = static_cast<std::size_t>(iCount);
  // Checked by division: a count from a stream times the item size can overflow.
  if (count <= GetRemainingLength() / 12)
  {
    if (const unsigned char* section = TakeSection("ReadDouble", 12 * count))
    {
      SectionDoubles(section, oDoubles, count);
      return SectionLongs(section + 8 * count, oLongs, count);
    }
  }
  ReadDoubles(oDoubles, iCount);
  ReadLongs(oLongs, iCount);
}

void KORTOVStream::ReadFieldByField(short* oShorts, std::size_t iShorts, double* oDoubles, std::size_t iDoubles)
{
  for (std::size_t i = 0; i < iShorts; ++i)
    ReadShort(oShorts[i]);
  ReadDoubles(oDoubles, static_cast<long>(iDoubles));
}

void KORTOVStream::WriteAttrHeader(const KORAttributeStream& iHeader)
{
  _currentTag = iHeader.tag;
  _currentType = iHeader.type;
  const LinkCheckSuspension suspension(*this);
  WriteULong(iHeader.tag);
  WriteShort(iHeader.type);
  WriteShort(iHeader.marker);
  WriteULong(iHeader.length);
}

void KORTOVStream::ReadAttrHeader(KORAttributeStream& oHeader)
{
  const unsigned char* header = TakeProtocolSection("ReadAttrHeader", KORAttributeStreamSize);
  if (!header)
    return;
  oHeader.tag = SectionField<uint32_t>(header, 0);
  oHeader.type = static_cast<short>(SectionField<uint16_t>(header, 4));
  oHeader.marker = static_cast<short>(SectionField<uint16_t>(header, 6));
  oHeader.length = SectionField<uint32_t>(header, 8);
  _currentTag = oHeader.tag;
  _currentType = oHeader.type;
}

// Record bookkeeping

void KORTOVStream::PrepareToObjectStreaming() { _processingMode = StreamingMode; }

void KORTOVStream::PrepareToObjectUnstreaming() { _processingMode = UnstreamingMode; }

void KORTOVStream::ResetToRawBehaviour() { _processingMode = RawMode; }

unsigned long KORTOVStream::GetNumberOfBytesToRead() const
{
  const unsigned long end = _recordStart + _recordLength;
  const unsigned long position = GetCurrentPosition();
  return end > position ? end - position : 0;
}

unsigned long KORTOVStream::RecordBytesLeft() const
{
  const unsigned long inStream = GetRemainingLength();
  if (_recordLength == 0)
    return inStream;
  const unsigned long inRecord = GetNumberOfBytesToRead();
  return inRecord < inStream ? inRecord : inStream;
}

void KORTOVStream::SkipRemainingInformationsToRead()
{
  const unsigned long end = _recordStart + _recordLength;
  const unsigned long position = GetCurrentPosition();
  if (position == end)
    return;
  // A reader that went past its record, or a record that ends past the stream, means a corrupted stream.
  if (position > end || end > GetLength())
    KORGeoThrowInternalError(0x20012);
  Advance(end - position);
}

void KORTOVStream::ResetToObjectUnstreaming()
{
  if (_recordStart > GetLength())
    KORGeoThrowInternalError(0x20012);
  Reset();
  Advance(_recordStart);
  _processingMode = UnstreamingMode;
  _linksState = ExpectingLinksCount;
  _declaredLinks = 0;
  _processedLinks = 0;
}

// Writing the links

void KORTOVStream::WriteLinkedObjectsCount(unsigned long iCount)
{
  if (_processingMode != StreamingMode || _linksState != ExpectingLinksCount)
    RaiseProtocolError(0x20010, 155, "streaming", "WriteLinkedObjectsCount", "state is not 'ExpectingLinksCount'",
                       _currentTag, _currentType);
  {
    const LinkCheckSuspension suspension(*this);
    WriteULong(iCount);
  }
  _declaredLinks = iCount;
  _linksState = iCount > 0 ? ProcessingLinks : LinksCompleted;
}

void KORTOVStream::WriteTag(KORITOVObject* iObject, const char* iWhere, const char* iWhat)
{
  unsigned long tag = 0;
  if (iObject && _FctIsRemoved && _FctIsRemoved(iObject))
  {
    KORTOVOutput::_std_err << iWhere << KORTOVOutput::endl;
    KORTOVOutput::_std_err << iWhat << KORTOVOutput::endl;
  }
  else if (iObject)
    tag = iObject->GetPersistentTag();
  const LinkCheckSuspension suspension(*this);
  WriteULong(tag);
}

void KORTOVStream::CountProcessedLink()
{
  ++_processedLinks;
  if (_processedLinks == _declaredLinks)
    _linksState = LinksCompleted;
}

void KORTOVStream::WriteListOfLinkedObjects(const KORListPtrKORITOVObject& iObjects)
{
  if (_processingMode != StreamingMode || _linksState != ProcessingLinks)
    RaiseProtocolError(0x20010, 193, "streaming", "WriteListOfLinkedObjects", "state is not 'ProcessingLinks'",
                       _currentTag, _currentType);
  const unsigned long size = static_cast<unsigned long>(iObjects.Size());
  if (_processedLinks + size > _declaredLinks)
    RaiseProtocolError(0x20011, 205, _currentTag, _currentType);
  for (KORITOVObject* object : iObjects)
    WriteTag(object, "**** ERROR ****  KORTOVStream::WriteListOfLinkedObjects ",
             "**** ERROR ****  Removed Element                        ");
  _processedLinks += size;
  if (_processedLinks == _declaredLinks)
    _linksState = LinksCompleted;
}

void KORTOVStream::WriteObject(KORITOVObject* iObject)
{
  if (_processingMode == StreamingMode && _linksState != ProcessingLinks)
    RaiseProtocolError(0x20010, 262, "streaming", "WriteObject", "state is not 'ProcessingLinks'", _currentTag,
                       _currentType);
  WriteTag(iObject, "**** ERROR ****  KORTOVStream::WriteObject ", "**** ERROR ****  Removed Element           ");
  CountProcessedLink();
}

// Reading the links

unsigned long KORTOVStream::ReadTagValue() { return GetProtocolField<uint32_t>("ReadULong"); }

KORITOVObject* KORTOVStream::ReadTag()
{
  const unsigned long tag = ReadTagValue();
  if (tag == 0 || !_ObjectHashTable)
    return nullptr;
  return _ObjectHashTable->KeyInterfaceLocate(static_cast<int>(tag));
}

void KORTOVStream::ReadLinkedObjectsCount(unsigned long& oCount)
{
  if (_processingMode != UnstreamingMode || _linksState != ExpectingLinksCount)
    RaiseProtocolError(0x20010, 370, "unstreaming", "ReadLinkedObjectsCount", "state is not 'ExpectingLinksCount'",
                       _currentTag, _currentType);
  const unsigned long count = GetProtocolField<uint32_t>("ReadULong");
  // The count comes from a file: its tags must lie in what is left of the record (no tag always does).
  if (count > 0 && count > RecordBytesLeft() / TagSize)
    KORGeoThrowInternalError(0x20012);
  oCount = count;
  _declaredLinks = count;
  _linksState = count > 0 ? ProcessingLinks : LinksCompleted;
}

void KORTOVStream::ReadObject(KORITOVObject*& oObject)
{
  if (_processingMode == UnstreamingMode && _linksState != ProcessingLinks)
    RaiseProtocolError(0x20010, 412, "unstreaming", "ReadObject", "state is not 'ProcessingLinks'", _currentTag,
                       _currentType);
  oObject = ReadTag();
  CountProcessedLink();
}

void KORTOVStream::WriteObjectTag(unsigned long iTag)
{
  if (_processingMode == StreamingMode && _linksState != ProcessingLinks)
    RaiseProtocolError(0x20010, 262, "streaming", "WriteObjectTag", "state is not 'ProcessingLinks'", _currentTag,
                       _currentType);
  {
    const LinkCheckSuspension suspension(*this);
    WriteULong(iTag);
  }
  CountProcessedLink();
}

void KORTOVStream::ReadObjectInterface(KORBaseUnknown*& oObject)
{
  if (_processingMode == UnstreamingMode && _linksState != ProcessingLinks)
    RaiseProtocolError(0x20010, 412, "unstreaming", "ReadObjectInterface", "state is not 'ProcessingLinks'",
                       _currentTag, _currentType);
  const unsigned long tag = ReadTagValue();
  oObject = tag != 0 && _ObjectHashTable ? _ObjectHashTable->KeyObjectLocate(static_cast<int>(tag)) : nullptr;
  CountProcessedLink();
}

void KORTOVStream::ReadListOfLinkedObjects(KORListPtrKORITOVObject& oObjects)
{
  if (_processingMode != UnstreamingMode || _linksState != ExpectingLinksCount)
    RaiseProtocolError(0x20010, 316, "unstreaming", "ReadListOfLinkedObjects", "state is not 'ExpectingLinksCount'",
                       _currentTag, _currentType);
  const unsigned long count = GetProtocolField<uint32_t>("ReadULong");
  if (count > RecordBytesLeft() / TagSize)
    KORGeoThrowInternalError(0x20012);
  for (unsigned long i = 0; i < count; ++i)
    oObjects.Append(ReadTag());
  _linksState = LinksCompleted;
}

void KORTOVStream::SkipRemainingLinkedObjectsToRead()
{
  if (_processingMode != UnstreamingMode)
    RaiseProtocolError(0x20004, 487, "SkipRemainingLinkedObjectsToRead", "PrepareToObjectUnstreaming");
  if (_linksState == LinksCompleted)
    return;
  if (_linksState == ExpectingLinksCount)
    RaiseProtocolError(0x20010, 480, "unstreaming", "SkipRemainingLinkedObjectsToRead",
                       "state is not 'ProcessingLinks'");
  const unsigned long remaining = _declaredLinks > _processedLinks ? _declaredLinks - _processedLinks : 0;
  if (remaining > RecordBytesLeft() / TagSize)
    KORGeoThrowInternalError(0x20012);
  if (remaining > 0)
    Advance(remaining * TagSize);
  _linksState = LinksCompleted;
}

// Hooks of the math stream

void KORTOVStream::CheckLinksWrittenError()
{
  RaiseProtocolError(0x2000f, 451, "WriteListOfLinkedObjects", "streaming", "write");
}

void KORTOVStream::CheckLinksReadError()
{
  RaiseProtocolError(0x2000f, 466, "ReadListOfLinkedObjects", "unstreaming", "read");
}

void KORTOVStream::ShortStreamError(const char*, unsigned long) { KORGeoThrowInternalError(0x20012); }

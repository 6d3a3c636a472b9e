#ifndef KORTOVStreamImages_h
#define KORTOVStreamImages_h

// Tools of the container stream tests: byte images built by hand, the layout of a written stream and
// reading a stream into a new root container.

#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORStreamBytes.h"
#include "KORTOVStream.h"

#include <cstdint>
#include <string>
#include <vector>

// Bytes appended one field at a time, little-endian unless asked otherwise.
class KORTOVByteImage
{
public:
  explicit KORTOVByteImage(bool iBigEndian = false) : _bigEndian(iBigEndian) {}

  KORTOVByteImage& U8(unsigned int iValue);
  KORTOVByteImage& U16(unsigned int iValue);
  KORTOVByteImage& U32(uint32_t iValue);
  KORTOVByteImage& F64(double iValue);
  KORTOVByteImage& Text(const std::string& iText);
  // A record header: tag, type, marker 179, both lengths, reserved 0, the three state bytes.
  KORTOVByteImage& Header(uint32_t iTag, unsigned int iType, uint32_t iFirst, uint32_t iSecond,
                          const unsigned char iState[3]);
  KORTOVByteImage& Append(const KORTOVBytes& iBytes);

  const KORTOVBytes& Bytes() const { return _bytes; }

private:
  void Integer(uint64_t iValue, int iWidth);

  bool _bigEndian;
  KORTOVBytes _bytes;
};

// Sets the large-model flag for a scope.
class KORTOVLargeModelFlag
{
public:
  explicit KORTOVLargeModelFlag(int iOn) : _saved(KORRootSharedDataTOV::KORTOVLargeModelSize)
  {
    KORRootSharedDataTOV::KORTOVLargeModelSize = iOn;
  }
  ~KORTOVLargeModelFlag() { KORRootSharedDataTOV::KORTOVLargeModelSize = _saved; }

private:
  int _saved;
};

// Where the parts of a little-endian container stream begin.
struct KORTOVStreamLayout
{
  explicit KORTOVStreamLayout(const KORTOVBytes& iBytes);

  unsigned long count = 0;
  unsigned long userAttribute = 0;
  unsigned long container = 0;
  std::vector<unsigned long> records;
  unsigned long data = 0;
  unsigned long end = 0;
  // Section headers; 0 when the stream has no attribute sections.
  unsigned long definitions = 0;
  unsigned long attributes = 0;
};

uint32_t KORTOVReadU32(const KORTOVBytes& iBytes, unsigned long iPosition);
void KORTOVPatchU32(KORTOVBytes& ioBytes, unsigned long iPosition, uint32_t iValue);
void KORTOVPatchU16(KORTOVBytes& ioBytes, unsigned long iPosition, unsigned int iValue);

// The stream with the last iCount bytes of the record of its first object cut off, the lengths of the
// record and of the container fixed: the record as a writer of an older version left it.
KORTOVBytes KORTOVWithoutRecordTail(const KORTOVBytes& iBytes, uint32_t iCount);

// Writes a root container and gives the bytes.
KORTOVBytes KORTOVWriteRoot(KORRootContainerTOV* iRoot, const KORTOVVersionDefinition* iVersion = nullptr,
                            KORTOVContainer::KORTOVWrite iMode = KORTOVContainer::KORTOVWriteAll);

// Reads bytes into a root; the id of the internal error raised, 0 when none was.
unsigned int KORTOVReadError(KORRootContainerTOV* iRoot, const KORTOVBytes& iBytes,
                             const KORTOVVersionDefinition** oVersion = nullptr);

#endif

#include "KORTOVStreamImages.h"

#include "KORGeometricObjectsInternalError.h"

#include <cstring>

void KORTOVByteImage::Integer(uint64_t iValue, int iWidth)
{
  for (int i = 0; i < iWidth; ++i)
  {
    const int shift = 8 * (_bigEndian ? iWidth - 1 - i : i);
    _bytes.push_back(static_cast<unsigned char>(iValue >> shift));
  }
}

KORTOVByteImage& KORTOVByteImage::U8(unsigned int iValue)
{
  Integer(iValue, 1);
  return *this;
}

KORTOVByteImage& KORTOVByteImage::U16(unsigned int iValue)
{
  Integer(iValue, 2);
  return *this;
}

KORTOVByteImage& KORTOVByteImage::U32(uint32_t iValue)
{
  Integer(iValue, 4);
  return *this;
}

KORTOVByteImage& KORTOVByteImage::F64(double iValue)
{
  uint64_t bits = 0;
  std::memcpy(&bits, &iValue, sizeof(bits));
  Integer(bits, 8);
  return *this;
}

KORTOVByteImage& KORTOVByteImage::Text(const std::string& iText)
{
  U32(static_cast<uint32_t>(iText.size()));
  _bytes.insert(_bytes.end(), iText.begin(), iText.end());
  return *this;
}

KORTOVByteImage& KORTOVByteImage::Header(uint32_t iTag, unsigned int iType, uint32_t iFirst, uint32_t iSecond,
                                         const unsigned char iState[3])
{
  U32(iTag).U16(iType).U16(179).U32(iFirst).U32(iSecond).U16(0);
  return U8(iState[0]).U8(iState[1]).U8(iState[2]);
}

KORTOVByteImage& KORTOVByteImage::Append(const KORTOVBytes& iBytes)
{
  _bytes.insert(_bytes.end(), iBytes.begin(), iBytes.end());
  return *this;
}

uint32_t KORTOVReadU32(const KORTOVBytes& iBytes, unsigned long iPosition)
{
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(iBytes.at(iPosition + i)) << (8 * i);
  return value;
}

void KORTOVPatchU32(KORTOVBytes& ioBytes, unsigned long iPosition, uint32_t iValue)
{
  for (int i = 0; i < 4; ++i)
    ioBytes.at(iPosition + i) = static_cast<unsigned char>(iValue >> (8 * i));
}

void KORTOVPatchU16(KORTOVBytes& ioBytes, unsigned long iPosition, unsigned int iValue)
{
  ioBytes.at(iPosition) = static_cast<unsigned char>(iValue);
  ioBytes.at(iPosition + 1) = static_cast<unsigned char>(iValue >> 8);
}

KORTOVStreamLayout::KORTOVStreamLayout(const KORTOVBytes& iBytes)
{
  constexpr unsigned long header = 21;
  count = 5 + 4 + KORTOVReadU32(iBytes, 5);
  userAttribute = count + 4;
  container = userAttribute + header;
  const unsigned long objects = container + header;
  data = objects + KORTOVReadU32(iBytes, container + 8);
  end = data + KORTOVReadU32(iBytes, container + 12);
  for (unsigned long record = objects; record < data; record += header + KORTOVReadU32(iBytes, record + 12))
    records.push_back(record);
  if (end < iBytes.size())
  {
    definitions = end;
    attributes = definitions + 12 + KORTOVReadU32(iBytes, definitions + 8);
  }
}

KORTOVBytes KORTOVWriteRoot(KORRootContainerTOV* iRoot, const KORTOVVersionDefinition* iVersion,
                            KORTOVContainer::KORTOVWrite iMode)
{
  KORTOVStream stream;
  iRoot->WriteFile(stream, iVersion, iMode);
  return KORTOVBytesOf(stream);
}

unsigned int KORTOVReadError(KORRootContainerTOV* iRoot, const KORTOVBytes& iBytes,
                             const KORTOVVersionDefinition** oVersion)
{
  KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
  try
  {
    iRoot->ReadFile(stream, oVersion);
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    return error.GetId();
  }
  return 0;
}

KORTOVBytes KORTOVWithoutRecordTail(const KORTOVBytes& iBytes, uint32_t iCount)
{
  const KORTOVStreamLayout layout(iBytes);
  KORTOVBytes bytes = iBytes;
  const unsigned long header = layout.records.at(0);
  const uint32_t length = KORTOVReadU32(bytes, header + 12);
  const auto end = static_cast<long>(header + 21 + length);
  bytes.erase(bytes.begin() + end - iCount, bytes.begin() + end);
  KORTOVPatchU32(bytes, header + 12, length - iCount);
  KORTOVPatchU32(bytes, layout.container + 8, KORTOVReadU32(bytes, layout.container + 8) - iCount);
  return bytes;
}

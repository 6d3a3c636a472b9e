#include "KORVisPropertyRecords.h"

#include "KORIProperty.h"
#include "_SEQUENCE_octet.h"

namespace
{
constexpr unsigned char KORVisSingleRecord = 0x80;
constexpr unsigned char KORVisVersionBits = 0x7F;

// Octets a record takes after its flags octet.
unsigned long KORVisRecordFieldSize(unsigned char iFlags)
{
  unsigned long size = (iFlags & 0x01) ? 3 : 0;
  for (unsigned char bit = 0x02; bit <= 0x20; bit = static_cast<unsigned char>(bit << 1))
    size += (iFlags & bit) ? 1 : 0;
  return size;
}

// Record octets of the optional fields, in stored order, by flag bit 1 to 5.
constexpr int KORVisFieldOctet[] = {4, 5, 6, 7, 8};
} // namespace

const char* KORVisPropertyRecords::GetPropertyName(int iGeometryType)
{
  static const char* const names[] = {"VPGlobal", "VPMesh", "VPEdge", "VPLine", "VPPoint", "VPAsm"};
  return iGeometryType >= 0 && iGeometryType <= 5 ? names[iGeometryType] : nullptr;
}

HRESULT KORVisPropertyRecords::Decode(const _SEQUENCE_octet& iOctets, int iGeometryType, List& ioList)
{
  const unsigned long length = iOctets.length();
  if (!GetPropertyName(iGeometryType) || length == 0)
    return E_FAIL;
  const unsigned char header = iOctets[0];
  if (iGeometryType == 0)
  {
    if (length < 3 || (header & KORVisVersionBits) != 0)
      return E_FAIL;
    KORVisPropertiesValues record;
    record.SetGlobalOctet(1, iOctets[1]);
    record.SetGlobalOctet(2, iOctets[2]);
    ioList.push_back(record);
    return S_OK;
  }
  unsigned long position = 1;
  unsigned long count = 1;
  if (!(header & KORVisSingleRecord))
  {
    if (length < 2)
      return E_FAIL;
    count = iOctets[1];
    position = 2;
  }
  if ((header & KORVisVersionBits) != 0)
    return S_OK;
  List records;
  records.reserve(count);
  for (unsigned long index = 0; index < count; ++index)
  {
    if (position >= length)
      return E_FAIL;
    const unsigned char flags = iOctets[position++];
    if (KORVisRecordFieldSize(flags) > length - position)
      return E_FAIL;
    KORVisPropertiesValues record;
    record.SetOctet(0, flags);
    if (flags & 0x01)
    {
      record.SetColorOctet(iOctets[position], iOctets[position + 1], iOctets[position + 2]);
      position += 3;
    }
    for (int field = 0; field < 5; ++field)
    {
      if (flags & (0x02 << field))
        record.SetOctet(KORVisFieldOctet[field], iOctets[position++]);
    }
    records.push_back(record);
  }
  ioList.insert(ioList.end(), records.begin(), records.end());
  return S_OK;
}

HRESULT KORVisPropertyRecords::Encode(const List& iList, int iGeometryType, _SEQUENCE_octet& oOctets)
{
  if (!GetPropertyName(iGeometryType) || iList.empty() || iList.size() > MaxRecords)
    return E_FAIL;
  if (iGeometryType == 0)
  {
    oOctets = {KORVisSingleRecord, iList.front().GetGlobalOctet(1), iList.front().GetGlobalOctet(2)};
    return S_OK;
  }
  const bool single = iList.size() == 1;
  unsigned long size = single ? 1 : 2;
  for (const KORVisPropertiesValues& record : iList)
    size += 1 + KORVisRecordFieldSize(record.GetOctet(0));
  _SEQUENCE_octet octets;
  octets.length(size);
  unsigned long position = 0;
  octets[position++] = single ? KORVisSingleRecord : 0x00;
  if (!single)
    octets[position++] = static_cast<unsigned char>(iList.size());
  for (const KORVisPropertiesValues& record : iList)
  {
    const unsigned char flags = record.GetOctet(0);
    octets[position++] = flags;
    if (flags & 0x01)
    {
      for (int octet = 1; octet <= 3; ++octet)
        octets[position++] = record.GetOctet(octet);
    }
    for (int field = 0; field < 5; ++field)
    {
      if (flags & (0x02 << field))
        octets[position++] = record.GetOctet(KORVisFieldOctet[field]);
    }
  }
  oOctets = octets;
  return S_OK;
}

HRESULT KORVisPropertyRecords::Read(KORBaseUnknown* iObject, int iGeometryType, List& ioList)
{
  const char* name = GetPropertyName(iGeometryType);
  if (!name || !iObject)
    return E_FAIL;
  KORIProperty_var property(iObject);
  if (!property.GetPointer())
    return E_FAIL;
  CORBAAny value;
  _SEQUENCE_octet octets;
  if (FAILED(property->GetProperty(name, value)) || !value.Get(octets))
    return E_FAIL;
  return Decode(octets, iGeometryType, ioList);
}

HRESULT KORVisPropertyRecords::Write(KORBaseUnknown* iObject, int iGeometryType, const List& iList)
{
  const char* name = GetPropertyName(iGeometryType);
  if (!name || !iObject)
    return E_FAIL;
  KORIProperty_var property(iObject);
  if (!property.GetPointer())
    return E_FAIL;
  _SEQUENCE_octet octets;
  if (FAILED(Encode(iList, iGeometryType, octets)))
    return E_FAIL;
  property->SetProperty(name, CORBAAny(octets));
  return S_OK;
}

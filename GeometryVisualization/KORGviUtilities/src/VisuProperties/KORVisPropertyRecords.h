#ifndef KORVisPropertyRecords_h
#define KORVisPropertyRecords_h

#include "KORSysTypes.h"
#include "KORVisPropertiesValues.h"

#include <vector>

class KORBaseUnknown;
class _SEQUENCE_octet;

// The visualisation-property records kept on an object, one list per geometry type (0 global, 1 mesh,
// 2 edge, 3 line, 4 point, 5 assembly), each in the named property of its type as an octet sequence.
// "VPGlobal" is three octets: 0x80 then the two global octets of the record. The other lists start
// with a header (bit 7 set when the list holds one record, bits 0-6 the version, 0), then the number
// of records when bit 7 is clear, then each record: its flags octet, then red, green and blue (bit 0),
// opacity (bit 1), symbol (bit 2), line type (bit 3), width (bit 4) and inheritance (bit 5).
class KORVisPropertyRecords
{
public:
  using List = std::vector<KORVisPropertiesValues>;
  // The count is one octet.
  static constexpr std::size_t MaxRecords = 255;

  // The property name of a geometry type; null for a type outside 0 to 5.
  static const char* GetPropertyName(int iGeometryType);

  // Appends the records the octets hold. E_FAIL, with the list untouched, for a type without a name,
  // an empty sequence, a "VPGlobal" under three octets or of another version, a missing count or a
  // record cut short. A list of another version reads as empty.
  static HRESULT Decode(const _SEQUENCE_octet& iOctets, int iGeometryType, List& ioList);
  // E_FAIL, with the octets untouched, for a type without a name, no record or more than 255.
  static HRESULT Encode(const List& iList, int iGeometryType, _SEQUENCE_octet& oOctets);

  // The same through the object's KORIProperty: E_FAIL as well when it does not serve it, when the
  // property is absent or holds no octet sequence. Nothing is written on failure.
  static HRESULT Read(KORBaseUnknown* iObject, int iGeometryType, List& ioList);
  static HRESULT Write(KORBaseUnknown* iObject, int iGeometryType, const List& iList);
};

#endif

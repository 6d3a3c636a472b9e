#ifndef KORTOVStreamRecords_h
#define KORTOVStreamRecords_h

// What the container stream writer and reader share: the record header of an object, the switch
// KORMK_CHECK_STREAM and the record trace.

#include "TOVHeaderStream.h"

#include <cstdint>

class KORTOVObject;
class KORTOVUserAttrRefTable;

namespace KORTOVStreamRecords
{
inline constexpr const char* ContainerSource = "GeometricObjectsTOV\\TOVObject.m\\src\\KORTOVContainerStr";
inline constexpr const char* ObjectSource = "GeometricObjectsTOV\\TOVObject.m\\src\\KORTOVObjectStr";
// The output stream is sized for this many bytes per object.
inline constexpr unsigned long BytesPerObject = 64;

// The header of an object's record: tag, type, marker, both lengths 0 and the three state bytes
// (colour, show, pick, has colour, explicit).
TOVHeaderStream HeaderOf(const KORTOVObject& iObject);
// Gives an object the state bits that a header carries; its other state bits stay.
void ApplyStateBytes(KORTOVObject& ioObject, const unsigned char iStateBytes[3]);

// KORMK_CHECK_STREAM, read when the library is loaded: non-zero makes every write check itself
// (2 also dumps the objects compared).
int& CheckStreamSwitch();

// The deleter of the user attribute table that the writer or the reader gives a container.
void DeleteUserAttrTable(KORTOVUserAttrRefTable* iTable);

// One line per record (class name and tag) on the stream trace output, when traces are on.
void TraceRecord(const KORTOVObject& iObject);
} // namespace KORTOVStreamRecords

#endif

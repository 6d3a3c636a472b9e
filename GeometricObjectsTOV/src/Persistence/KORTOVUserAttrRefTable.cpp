#include "KORTOVUserAttrRefTable.h"

#include "KORTOVAttributeSections.h"
#include "KORTOVInternalError.h"
#include "KORTOVStream.h"

namespace
{
constexpr unsigned char StateByte = 48;
} // namespace

KORTOVUserAttrRefTable::~KORTOVUserAttrRefTable() = default;

void KORTOVUserAttrRefTable::Stream(KORTOVStream& ioStream) const
{
  TOVHeaderStream header = TOVHeaderStandard;
  header.tag = HasAttributes() ? 1 : 0;
  header.type = RecordType;
  header.stateBytes[0] = header.stateBytes[1] = header.stateBytes[2] = StateByte;
  ioStream.WriteObjectHeader(header);
}

void KORTOVUserAttrRefTable::Unstream(KORTOVStream& ioStream)
{
  TOVHeaderStream header = TOVHeaderStandard;
  ioStream.ReadObjectHeader(header);
  if (header.marker != TOVHeaderMarker)
    RaiseTOVInternalError(1515, nullptr, "KORTOVUserAttrRefTable::Unstream");
  if (header.type != RecordType)
    RaiseTOVInternalError(1516, nullptr, "KORTOVUserAttrRefTable::Unstream");
  if (header.tag == 1)
    UnstreamAttrToDo();
  else
    UnstreamAttrNoDo();
}

#include "Persistence/KORTOVStreamRecords.h"

#include "KORGetEnv.h"
#include "KORMathStream.h"
#include "KORMathStreamTrace.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"
#include "KORTOVUserAttrRefTable.h"

#include <bit>

namespace
{
// The stream's state bytes hold the colour fields: red in the first, blue and green in the second.
constexpr int RedByteShift = std::countr_zero(KORTOVObject::RedMask);
constexpr int BlueGreenByteShift = std::countr_zero(KORTOVObject::BlueMask);
constexpr uint32_t ColourBits = KORTOVObject::RedMask | KORTOVObject::BlueMask | KORTOVObject::GreenMask;

// Byte 20: no show, no pick, has colour in bits 0 to 2, explicit in bit 7.
struct FlagBit
{
  uint32_t state;
  unsigned char byte;
};
constexpr FlagBit Flags[] = {{KORTOVObject::NoShowBit, 0x01},
                             {KORTOVObject::NoPickBit, 0x02},
                             {KORTOVObject::HasColorBit, 0x04},
                             {KORTOVObject::ExplicitBit, 0x80}};

const int CheckStreamAtLoad = KORTOVStreamRecords::CheckStreamSwitch();
} // namespace

TOVHeaderStream KORTOVStreamRecords::HeaderOf(const KORTOVObject& iObject)
{
  TOVHeaderStream header = TOVHeaderStandard;
  const uint32_t state = iObject.GetState();
  header.tag = iObject.GetPersistentTag();
  header.type = static_cast<short>(iObject.GetType());
  header.stateBytes[0] = static_cast<unsigned char>((state & KORTOVObject::RedMask) >> RedByteShift);
  header.stateBytes[1] =
    static_cast<unsigned char>((state & (KORTOVObject::BlueMask | KORTOVObject::GreenMask)) >> BlueGreenByteShift);
  for (const FlagBit& flag : Flags)
  {
    if (state & flag.state)
      header.stateBytes[2] |= flag.byte;
  }
  return header;
}

void KORTOVStreamRecords::ApplyStateBytes(KORTOVObject& ioObject, const unsigned char iStateBytes[3])
{
  uint32_t state = ioObject.GetState() & ~ColourBits;
  state |= (static_cast<uint32_t>(iStateBytes[0] & 0x0F) << RedByteShift) |
           (static_cast<uint32_t>(iStateBytes[1]) << BlueGreenByteShift);
  // The flags are bits of their own: all cleared, then those of the byte set, without a branch.
  for (const FlagBit& flag : Flags)
    state &= ~flag.state;
  for (const FlagBit& flag : Flags)
    state |= (iStateBytes[2] & flag.byte) ? flag.state : 0;
  ioObject.SetState(state);
}

int& KORTOVStreamRecords::CheckStreamSwitch()
{
  static int value = KORGetEnvInteger("KORMK_CHECK_STREAM");
  return value;
}

void KORTOVStreamRecords::TraceRecord(const KORTOVObject& iObject)
{
  if (!KORMathStream::_TOVStreamTracesOn)
    return;
  if (KORTOVOutput* trace = KORMathStreamTrace::GetFile())
    *trace << iObject.IsA() << " " << iObject.GetPersistentTag() << KORTOVOutput::endl;
}

void KORTOVStreamRecords::DeleteUserAttrTable(KORTOVUserAttrRefTable* iTable) { delete iTable; }

#ifndef KORMapXFunctionReader_h
#define KORMapXFunctionReader_h

#include "KORMathFunctionXYReader.h"

class KORTOVStream;

// Reads the function records inside mapping records, compositions with a function of two variables
// (kind 9) included. The length of a record is only known from its kind, so a kind that this reader
// does not know, of one variable or of two, ends the reading with the corrupted-container error
// 0x20012 rather than leaving the stream out of step; so do a count larger than what remains and a
// nesting deeper than the mathematics readers allow.
class KORMapXFunctionReader : public KORMathFunctionXYReader
{
public:
  // A new function owned by the caller; null for a record of the kind -1 (or one built on such).
  KORMathFunctionX* Read(KORTOVStream& ioStream);

protected:
  KORMathFunctionX* ReadOtherKind(short iKind, KORMathStream& ioStream) override;
  KORMathFunctionXY* ReadOtherKindXY(short iKind, KORMathStream& ioStream) override;
};

#endif

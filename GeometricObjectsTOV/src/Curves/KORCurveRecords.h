#ifndef KORCurveRecords_h
#define KORCurveRecords_h

#include <vector>

class KORTOVStream;

// Reading the arrays of curve records: a count read from the stream is checked against what is left
// of the record before anything is allocated.
class KORCurveRecords
{
public:
  // iCount doubles, each finite; internal error "GeoObIntInvalidParameterValue" when they do not fit
  // in the rest of the record or one is not finite.
  static std::vector<double> ReadFiniteDoubles(KORTOVStream& ioStream, long iCount);
  // The same error unless iBytes bytes are left in the record.
  static void CheckRoom(const KORTOVStream& iStream, long long iBytes);
};

#endif

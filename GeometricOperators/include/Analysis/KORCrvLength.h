#ifndef KORCrvLength_h
#define KORCrvLength_h

#include "KORCrvParam.h"

class KORCurve;
class KORPointOnCurve;

// The length of a curve between two parameters, integrated to a requested absolute precision. The
// curve is borrowed.
class KORCrvLength
{
public:
  KORCrvLength(const KORCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd, double iPrecision);
  // The parameters of two points of one curve; points on two curves raise KORGeoOpeInputError 0x20002.
  KORCrvLength(const KORPointOnCurve* iPoint1, const KORPointOnCurve* iPoint2, double iPrecision);

  void Run();
  // 0 until Run.
  double GetLength() const { return _length; }

private:
  double _length = 0.0;
  double _precision;
  KORCrvParam _start;
  KORCrvParam _end;
  const KORCurve* _curve;
};

#endif

#ifndef KORSTypeLawTOVData_h
#define KORSTypeLawTOVData_h

// The ends of an S-type law, before scaling: the values at the start and end parameters and the
// orders up to which its derivatives vanish there.
class KORSTypeLawTOVData
{
public:
  double startValue = 0.0;
  double endValue = 0.0;
  long startOrder = 0;
  long endOrder = 0;
};

#endif

#ifndef KORConstantLawTOVData_h
#define KORConstantLawTOVData_h

// The stored value of a constant law, before scaling.
class KORConstantLawTOVData
{
public:
  double value = 0.0;
};

#endif

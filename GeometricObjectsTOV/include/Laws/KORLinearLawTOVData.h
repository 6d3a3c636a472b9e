#ifndef KORLinearLawTOVData_h
#define KORLinearLawTOVData_h

// The values of a linear law at its first and last constraint parameters, before scaling.
class KORLinearLawTOVData
{
public:
  double startValue = 0.0;
  double endValue = 0.0;
};

#endif

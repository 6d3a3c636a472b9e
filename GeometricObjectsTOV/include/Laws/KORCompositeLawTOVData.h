#ifndef KORCompositeLawTOVData_h
#define KORCompositeLawTOVData_h

// The size of a composite law: its number of pieces.
class KORCompositeLawTOVData
{
public:
  long count = 0;
};

#endif

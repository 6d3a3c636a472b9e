#ifndef KORCldCloud_h
#define KORCldCloud_h

#include "KORCldUniCell.h"

extern const IID IID_KORCldCloud;

// An unstructured cloud cell.
class KORCldCloud : public KORCldUniCell
{
  KORDeclareInterface(KORCldCloud)
};

KORDeclareHandler(KORCldCloud, KORCldUniCell);

#endif

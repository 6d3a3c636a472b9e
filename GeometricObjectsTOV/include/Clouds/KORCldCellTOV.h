#ifndef KORCldCellTOV_h
#define KORCldCellTOV_h

#include "KORCldGenEntityTOV.h"

// Base of every cell of a cloud body (single cells and multi-cells): the cell's protection.
class KORCldCellTOV : public KORCldGenEntityTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCldCellTOV() override;

  unsigned char IsProtected() const { return _protected; }
  void SetProtected() { _protected = 1; }
  void UnsetProtected() { _protected = 0; }

protected:
  KORCldCellTOV();

  unsigned char _protected = 0;
};

#endif

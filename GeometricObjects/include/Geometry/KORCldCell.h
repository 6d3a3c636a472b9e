#ifndef KORCldCell_h
#define KORCldCell_h

#include "KORCldTopEntity.h"

extern const IID IID_KORCldCell;

// A cell of a cloud body.
class KORCldCell : public KORCldTopEntity
{
  KORDeclareInterface(KORCldCell)

public:
  virtual unsigned char IsProtected() const = 0;
  virtual void SetProtected() = 0;
  virtual void UnsetProtected() = 0;
  virtual unsigned char IsAUniCell() const = 0;
  virtual unsigned char IsAMultiCell() const = 0;
  virtual void DuplicateInside(const KORCldCell* iCell) = 0;
};

KORDeclareHandler(KORCldCell, KORCldTopEntity);

#endif

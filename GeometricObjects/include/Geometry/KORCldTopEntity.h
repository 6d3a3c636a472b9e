#ifndef KORCldTopEntity_h
#define KORCldTopEntity_h

#include "KORCldGenEntity.h"

class KORCldFlgPoint;

extern const IID IID_KORCldTopEntity;

// A body or a cell: activity, protection, visibility, selection and flags of its points.
class KORCldTopEntity : public KORCldGenEntity
{
  KORDeclareInterface(KORCldTopEntity)

public:
  virtual int GetNbActivePoints() const = 0;
  virtual void GetActivePoints(int& oNbPoints, int*& ioIndices) const = 0;
  virtual void InvertActivity() = 0;
  virtual int GetNbProtectedPoints() const = 0;
  virtual void GetProtectedPoints(int& oNbPoints, int*& ioIndices) const = 0;
  virtual int GetNbVisiblePoints() const = 0;
  virtual void GetVisiblePoints(int& oNbPoints, int*& ioIndices) const = 0;
  virtual void InvertVisibility() = 0;
  virtual int GetNbSelectedPoints() const = 0;
  virtual void GetSelectedPoints(int& oNbPoints, int*& ioIndices) const = 0;
  virtual void InvertSelection() = 0;
  // iMask selects the flags compared, iValues gives their wanted values.
  virtual int GetNbFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues) const = 0;
  virtual void GetFlaggedPoints(const KORCldFlgPoint& iMask, const KORCldFlgPoint& iValues, int& oNbPoints,
                                int*& ioIndices) const = 0;
  virtual void Compact() = 0;
};

KORDeclareHandler(KORCldTopEntity, KORCldGenEntity);

#endif

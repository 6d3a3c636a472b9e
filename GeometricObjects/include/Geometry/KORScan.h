#ifndef KORScan_h
#define KORScan_h

#include "KORClay.h"

class KORMathBox;

extern const IID IID_KORScan;

// A set of scans of the older cloud model.
class KORScan : public KORClay
{
  KORDeclareInterface(KORScan)

public:
  virtual long GetIndexOfFirstPointForAScan(long iScan) const = 0;
  virtual long GetNumberOfScans() const = 0;
  virtual long GetNumberOfPointsForOneScan(long iScan) const = 0;
  virtual const float* GetPointsForOneScan(long iScan) const = 0;
  virtual void GetBoundingBoxForOneScan(long iScan, KORMathBox& oBox) const = 0;
  virtual long GetScanIndexFromPointIndex(long iIndex) const = 0;
};

KORDeclareHandler(KORScan, KORClay);

#endif

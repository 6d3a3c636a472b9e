#ifndef KORCldSetOfScans_h
#define KORCldSetOfScans_h

#include "KORCldMultiCell.h"

class KORCldScan;
class KORMathPlane;

extern const IID IID_KORCldSetOfScans;

// A multi-cell of scans.
class KORCldSetOfScans : public KORCldMultiCell
{
  KORDeclareInterface(KORCldSetOfScans)

public:
  virtual unsigned char IsPlanar(KORMathPlane& oPlane) const = 0;
  virtual int GetNbScans() const = 0;
  virtual KORCldScan* GetScan(int iRank) const = 0;
  virtual void GetScans(KORListPtrKORCldCell& oScans) const = 0;
  virtual void AddScan(KORCldScan* iScan) = 0;
  virtual void InsertScanAt(KORCldScan* iScan, int iRank) = 0;
  virtual void RemoveScan(KORCldScan* iScan) = 0;
  virtual void RemoveScan(int iRank) = 0;
};

KORDeclareHandler(KORCldSetOfScans, KORCldMultiCell);

#endif

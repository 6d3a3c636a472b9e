#ifndef KORCldSetOfScansTOV_h
#define KORCldSetOfScansTOV_h

#include "KORCldMultiCellTOV.h"

class KORCldScan;
class KORMathPlane;

inline constexpr KORTOVClassConstants KORCldSetOfScansTOVConstants{"KORCldSetOfScansTOV", 406, 0x0D122206u, 75};

// A set of scans (persistent type 406): a multi-cell whose sub-cells are scans on its set of points.
class KORCldSetOfScansTOV : public KORCldMultiCellTOV
{
  KORDeclareTOVClass

public:
  KORCldSetOfScansTOV();
  ~KORCldSetOfScansTOV() override;
  KORCldSetOfScansTOV(const KORCldSetOfScansTOV&) = delete;
  KORCldSetOfScansTOV& operator=(const KORCldSetOfScansTOV&) = delete;

  // iOther must be a set of scans; on the same set of points its sub-cells are shared, otherwise copied.
  void DuplicateInside(const KORCldCell* iOther) override;
  // True when every scan is planar in planes of parallel directions (oPlane: the first one's).
  unsigned char IsPlanar(KORMathPlane& oPlane) const;
  // A scan on another set of points is ignored with a warning printed once; another kind silently.
  void AddScan(KORCldScan* iScan);
  void InsertScanAt(KORCldScan* iScan, int iRank);
  int GetNbScans() const { return GetNbSubCells(); }
  KORCldScan* GetScan(int iRank) const;
  void GetScans(KORListPtrKORCldCell& oScans) const { GetSubCells(oScans); }
  void RemoveScan(int iRank) { RemoveSubCell(iRank); }
  void RemoveScan(KORCldScan* iScan);

  int GetType() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;

protected:
  unsigned int SubCellCode() const override;
};

#endif

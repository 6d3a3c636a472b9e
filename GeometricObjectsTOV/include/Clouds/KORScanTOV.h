#ifndef KORScanTOV_h
#define KORScanTOV_h

#include "KORClayTOV.h"

inline constexpr KORTOVClassConstants KORScanTOVConstants{"KORScanTOV", 36, 0x0B200003u, 75};

// A cloud of consecutive scan lines of the older model (persistent type 36): scan j holds the points
// from first[j] to the next scan's first, the last scan to the end; each scan's box is computed on first
// request.
class KORScanTOV : public KORClayTOV
{
  KORDeclareTOVClass

public:
  KORScanTOV();
  ~KORScanTOV() override;
  KORScanTOV(const KORScanTOV&) = delete;
  KORScanTOV& operator=(const KORScanTOV&) = delete;

  // The clay's Set with iNbScans scans of the given sizes (the last size is not read). Points without a
  // scan are refused (input error 0x20005), and so are sizes that run past the points (0x20006).
  void Set(long iNbPoints, const float* iCoords, const float* iNormals, const unsigned long* iActivity, long iNbScans,
           const long* iScanSizes, float iDistance, short iModified);
  void SetPoints(long iNbPoints, const long* iIndices, const float* iPoints) override;
  void SetPoints(long iNbPoints, const float* iPoints) override;
  long GetPointIndex(const float* iPoint) const override;
  void RemoveAPoint(long iIndex) override;
  void InsertAPointAtPosition(long iIndex, const float* iPoint, const float* iNormal) override;

  long GetIndexOfFirstPointForAScan(long iScan) const;
  long GetNumberOfScans() const { return static_cast<long>(_first.size()); }
  long GetNumberOfPointsForOneScan(long iScan) const;
  const float* GetPointsForOneScan(long iScan) const;
  void GetBoundingBoxForOneScan(long iScan, KORMathBox& oBox) const;
  // The last scan whose first point is at or before iIndex; -1 for an index outside [0, n] or no scan.
  long GetScanIndexFromPointIndex(long iIndex) const;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void ComputeCharacteristicDistance() override;

private:
  void CheckScan(long iScan) const;
  void DropScanBoxes();

  std::vector<long> _first;
  mutable std::vector<std::unique_ptr<KORMathBox>> _scanBoxes;
};

#endif

#ifndef KORCldScanTOV_h
#define KORCldScanTOV_h

#include "KORCldUniCellTOV.h"

class KORMathPlane;

inline constexpr KORTOVClassConstants KORCldScanTOVConstants{"KORCldScanTOV", 403, 0x0D121206u, 75};

// A scan cell (persistent type 403) on a scan geometry, whose flags and plane it forwards.
class KORCldScanTOV : public KORCldUniCellTOV
{
  KORDeclareTOVClass

public:
  KORCldScanTOV();
  ~KORCldScanTOV() override;
  KORCldScanTOV(const KORCldScanTOV&) = delete;
  KORCldScanTOV& operator=(const KORCldScanTOV&) = delete;

  void SetGeometry(KORCldUniCellGeo* iGeometry) override;
  void DuplicateInside(const KORCldCell* iOther) override;

  unsigned char IsPlanar() const;
  const KORMathPlane& GetPlane() const;
  void SetPlane(const KORMathPlane* iPlane);
  unsigned char IsAFreeEdge() const;
  void SetAsFreeEdge(unsigned char iFreeEdge);
  unsigned char IsClosed() const;
  void SetClosed(unsigned char iClosed);

  // The geometry's insertion, then the flags shifted the same way, the new one KORCldFlgPoint::Init.
  void InsertPointAt(int iIndex, int iNum);
  void InsertPointAt(const double* const iCoords, int iNum, int& oIndex);
  void InsertPointAt(const float* const iCoords, int iNum, int& oIndex);
  void InsertPointAt(const double* const iCoords, int iNum);
  void InsertPointAt(const float* const iCoords, int iNum);

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  class KORCldScanGeoTOV& ScanGeometry() const;
  void InsertFlagAt(int iNum);
};

#endif

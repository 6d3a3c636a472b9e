#ifndef KORCloudOfPointsTOV_h
#define KORCloudOfPointsTOV_h

#include "KORMathBox.h"
#include "KOROwnedTOV.h"

#include <cstdint>
#include <memory>
#include <vector>

class KORListPtrKORMathSetOfPointsND;
class KORMathDirection;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathVector;

inline constexpr KORTOVClassConstants KORCloudOfPointsTOVConstants{"KORCloudOfPointsTOV", 20, 0x02000002u, 50};

// A cloud of the older model made of owned scans (point sets of dimension 3), one activity bit per
// point and an operating distance (persistent type 20). A point is addressed by its global index over
// all scans or by (scan, index on the scan), both from 0; an address outside the cloud raises input
// error 0x20006.
class KORCloudOfPointsTOV : public KOROwnedTOV
{
  KORDeclareTOVClass

public:
  KORCloudOfPointsTOV();
  // The same empty cloud, without its interface adapter.
  explicit KORCloudOfPointsTOV(int);
  ~KORCloudOfPointsTOV() override;
  KORCloudOfPointsTOV(const KORCloudOfPointsTOV&) = delete;
  KORCloudOfPointsTOV& operator=(const KORCloudOfPointsTOV&) = delete;

  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;
  void GetBoundingBox(KORMathBox& oBox) const;
  long GetNumberOfPoints() const;
  long GetNumberOfScans() const { return static_cast<long>(_scans.size()); }
  long GetNumberOfPointsOnScan(long iScan) const;
  double GetOperatingDistance() const { return _distance; }
  KORMathPoint GetPoint(long iScan, long iIndex) const;
  KORMathPoint GetPoint(long iGlobalIndex) const;
  const KORMathSetOfPointsND* GetScan(long iScan) const;
  unsigned char HasNormalsDefined() const { return _hasVectors; }
  // No normal is stored: the direction of the null vector.
  KORMathDirection GetNormal(long iScan, long iIndex) const;
  KORMathDirection GetNormal(long iGlobalIndex) const;
  long IsPointActive(long iScan, long iIndex) const;
  long IsPointActive(long iGlobalIndex) const;
  long GetNumberOfActivePoints() const;
  void GetActivePointsGlobIndices(long* oGlobalIndices) const;
  void GetActivePointsLocIndices(long* oLocalIndices) const;
  void GetActivePoints(KORMathSetOfPointsND& oPoints) const;
  void SetOperatingDistance(double iDistance);
  void SetPoint(long iScan, long iIndex, const KORMathPoint& iPoint);
  void SetPoint(long iGlobalIndex, const KORMathPoint& iPoint);
  void SetNormal(long iScan, long iIndex, const KORMathVector& iNormal);
  void SetNormal(long iGlobalIndex, const KORMathVector& iNormal);
  void SetPointActivity(const long* iGlobalIndices, long iCount, int iActivity);
  void SetPointActivity(long iScan, long iIndex, int iActivity);
  void SetPointActivity(long iGlobalIndex, int iActivity);
  void SetAllPointsToActive();
  void InsertAt(long iScan, long iIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal);
  void InsertAt(long iGlobalIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal);
  void RemovePosition(long iScan, long iIndex);
  void RemovePosition(long iGlobalIndex);
  // The cloud takes iPoints over (a position equal to the scan count appends it).
  void InsertScanAt(long iScan, KORMathSetOfPointsND* iPoints);
  void RemoveScan(long iScan);
  // The first point within iDistance of iPoint on each axis: (scan, index) or the global index, -1
  // when there is none.
  void Locate(KORMathPoint& iPoint, double iDistance, long& oScan, long& oIndex) const;
  void Locate(KORMathPoint& iPoint, double iDistance, long& oGlobalIndex) const;
  // The cloud takes the sets over; an empty list (0x20005) or a set of another dimension than 3
  // (0x20006) is refused, the cloud being created destroyed with iModified 0.
  void Set(KORListPtrKORMathSetOfPointsND& iScans, double iOperatingDistance, short iModified = 1);

  int GetType() const override;
  long GetSize() const override;
  void IsModified() override;
  void ApplyTransformation(const KORMathTransformation& iTransformation) override;
  // Not offered: internal error 0x20008 naming the operation.
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  // The moved clone; without a mathematical transformation, internal error 0x20008.
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void GetLocalFromGlobalIndex(long iGlobalIndex, long& oScan, long& oIndex) const;
  long GetGlobalFromLocalIndex(long iScan, long iIndex) const;

private:
  // (scan, index) of a point, checked.
  void CheckPoint(long iScan, long iIndex) const;
  void CheckScan(long iScan) const;
  void CheckGlobal(long iGlobalIndex) const;

  std::vector<std::unique_ptr<KORMathSetOfPointsND>> _scans;
  std::vector<uint32_t> _activity;
  double _distance = 0.0;
  unsigned char _hasVectors = 0;
  mutable KORMathBox _box;
};

#endif

#ifndef KORCloudOlv_h
#define KORCloudOlv_h

#include "KORGeometryOlv.h"
#include "KORMathPoint.h"
#include "KORMathDirection.h"
#include "KORMathVector.h"

#include <memory>

class KORListPtrKORMathSetOfPointsND;
class KORMathSetOfPointsND;

// A legacy cloud of points (late type "KOR_11_1") served as the modeler's KORCloudOfPoints: read only,
// its counts read once when it is served; what a legacy cloud cannot answer raises legacy code 4812.
class KORCloudOlv : public KORGeometryOlv
{
  KORDeclareClass

public:
  // Reads the counts (iwgdnb); a failing read is raised and no cloud results.
  explicit KORCloudOlv(KORBaseUnknown* iElementObject);
  ~KORCloudOlv() override;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  long GetNumberOfPoints() const { return _pointCount; }
  // Kept as callers know it: the origin whatever the index; the points are read by GetCoords.
  KORMathPoint GetPoint(long) const { return KORMathPoint(0, 0, 0); }
  unsigned char HasVectorsDefined() const { return 0; }
  KORMathVector GetVector(long) const { return KORMathVector(0, 0, 0); }
  // The legacy points in order, as a set of dimension 3 owned by the cloud: built by the first call
  // and answered again by the next ones, valid until the cloud is deleted.
  const KORMathSetOfPointsND* GetCoords();
  // The cloud's mean spacing as the legacy model measures it (4-byte precision).
  double GetOperatingDistance() const;

  long GetNumberOfScans() const;
  long GetNumberOfPointsOnScan(long iScan) const;
  KORMathPoint GetPoint(long iScan, long iIndex) const;
  const KORMathSetOfPointsND* GetScan(long iScan) const;
  unsigned char HasNormalsDefined() const;
  KORMathDirection GetNormal(long iScan, long iIndex) const;
  KORMathDirection GetNormal(long iGlobalIndex) const;
  long IsPointActive(long iScan, long iIndex) const;
  long IsPointActive(long iGlobalIndex) const;
  long GetNumberOfActivePoints() const;
  void GetActivePointsGlobIndices(long* oGlobalIndices) const;
  void GetActivePointsLocIndices(long* oLocalIndices) const;
  void GetActivePoints(KORMathSetOfPointsND& oPoints) const;
  void Locate(KORMathPoint& iPoint, double iDistance, long& oScan, long& oIndex) const;
  void Locate(KORMathPoint& iPoint, double iDistance, long& oGlobalIndex) const;

  void Set(KORListPtrKORMathSetOfPointsND& iScans, double iOperatingDistance);
  void SetOperatingDistance(double iDistance);
  void SetPoint(long iScan, long iIndex, const KORMathPoint& iPoint);
  void SetPoint(long iGlobalIndex, const KORMathPoint& iPoint);
  void SetVector(long iGlobalIndex, const KORMathVector& iVector);
  void SetNormal(long iScan, long iIndex, const KORMathVector& iNormal);
  void SetNormal(long iGlobalIndex, const KORMathVector& iNormal);
  void SetPointActivity(const long* iGlobalIndices, long iCount, int iActivity);
  void SetPointActivity(long iScan, long iIndex, int iActivity);
  void SetPointActivity(long iGlobalIndex, int iActivity);
  void SetAllPointsToActive();
  void InsertAt(long iScan, long iIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal);
  void InsertAt(long iGlobalIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal);
  void InsertScanAt(long iScan, KORMathSetOfPointsND* iPoints);
  void RemovePosition(long iScan, long iIndex);
  void RemovePosition(long iGlobalIndex);
  void RemoveScan(long iScan);

private:
  int _pointCount = 0;
  int _secondCount = 0;
  int _element = 0;
  std::unique_ptr<KORMathSetOfPointsND> _coordinates;
};

#endif

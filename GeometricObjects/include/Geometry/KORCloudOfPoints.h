#ifndef KORCloudOfPoints_h
#define KORCloudOfPoints_h

#include "KORGeometry.h"

class KORListPtrKORMathSetOfPointsND;
class KORMathDirection;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathVector;

extern const IID IID_KORCloudOfPoints;

// A cloud of points organised in scans, with optional normals, per-point activity and an operating
// distance. Points are found by scan and index on the scan, or by global index.
class KORCloudOfPoints : public KORGeometry
{
  KORDeclareInterface(KORCloudOfPoints)

public:
  virtual long GetNumberOfPoints() const = 0;
  virtual long GetNumberOfScans() const = 0;
  virtual long GetNumberOfPointsOnScan(long iScan) const = 0;
  virtual double GetOperatingDistance() const = 0;
  virtual KORMathPoint GetPoint(long iScan, long iIndex) const = 0;
  virtual KORMathPoint GetPoint(long iGlobalIndex) const = 0;
  virtual const KORMathSetOfPointsND* GetScan(long iScan) const = 0;
  virtual unsigned char HasNormalsDefined() const = 0;
  virtual KORMathDirection GetNormal(long iScan, long iIndex) const = 0;
  virtual KORMathDirection GetNormal(long iGlobalIndex) const = 0;
  virtual long IsPointActive(long iScan, long iIndex) const = 0;
  virtual long IsPointActive(long iGlobalIndex) const = 0;
  virtual long GetNumberOfActivePoints() const = 0;
  virtual void GetActivePointsGlobIndices(long* oGlobalIndices) const = 0;
  virtual void GetActivePointsLocIndices(long* oLocalIndices) const = 0;
  virtual void GetActivePoints(KORMathSetOfPointsND& oPoints) const = 0;
  virtual void SetOperatingDistance(double iDistance) = 0;
  virtual void SetPoint(long iScan, long iIndex, const KORMathPoint& iPoint) = 0;
  virtual void SetPoint(long iGlobalIndex, const KORMathPoint& iPoint) = 0;
  virtual void SetNormal(long iScan, long iIndex, const KORMathVector& iNormal) = 0;
  virtual void SetNormal(long iGlobalIndex, const KORMathVector& iNormal) = 0;
  virtual void SetPointActivity(const long* iGlobalIndices, long iCount, int iActivity) = 0;
  virtual void SetPointActivity(long iScan, long iIndex, int iActivity) = 0;
  virtual void SetPointActivity(long iGlobalIndex, int iActivity) = 0;
  virtual void SetAllPointsToActive() = 0;
  virtual void InsertAt(long iScan, long iIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal) = 0;
  virtual void InsertAt(long iGlobalIndex, const KORMathPoint& iPoint, const KORMathVector& iNormal) = 0;
  virtual void RemovePosition(long iScan, long iIndex) = 0;
  virtual void RemovePosition(long iGlobalIndex) = 0;
  virtual void InsertScanAt(long iScan, KORMathSetOfPointsND* iPoints) = 0;
  virtual void RemoveScan(long iScan) = 0;
  virtual void Locate(KORMathPoint& iPoint, double iDistance, long& oScan, long& oIndex) const = 0;
  virtual void Locate(KORMathPoint& iPoint, double iDistance, long& oGlobalIndex) const = 0;
  virtual void Set(KORListPtrKORMathSetOfPointsND& iScans, double iOperatingDistance) = 0;
};

KORDeclareHandler(KORCloudOfPoints, KORGeometry);

#endif

#ifndef KORCldScanGeoTOV_h
#define KORCldScanGeoTOV_h

#include "KORCldUniCellGeoTOV.h"
#include "KORMathPlane.h"

inline constexpr KORTOVClassConstants KORCldScanGeoTOVConstants{"KORCldScanGeoTOV", 412, 0x0D220004u, 75};

// The geometry of a scan cell (persistent type 412): an ordered line of points, which may be marked
// planar (with its plane), closed (not streamed) or as a free edge of a triangle mesh.
class KORCldScanGeoTOV : public KORCldUniCellGeoTOV
{
  KORDeclareTOVClass

public:
  KORCldScanGeoTOV();
  ~KORCldScanGeoTOV() override;
  KORCldScanGeoTOV(const KORCldScanGeoTOV&) = delete;
  KORCldScanGeoTOV& operator=(const KORCldScanGeoTOV&) = delete;

  // iOther must be a scan geometry; its flags and plane are not copied.
  void DuplicateInside(const KORCldUniCellGeo* iOther) override;

  unsigned char IsPlanar() const { return _planar; }
  // Raises "GeoObInCldScanNotPlanar_ERR_1200" for a scan that is not planar.
  const KORMathPlane& GetPlane() const;
  // A plane is copied and makes the scan planar; null makes it not planar (the plane kept).
  void SetPlane(const KORMathPlane* iPlane);
  unsigned char IsAFreeEdge() const { return _freeEdge; }
  void SetAsFreeEdge(unsigned char iFreeEdge) { _freeEdge = iFreeEdge; }
  unsigned char IsClosed() const { return _closed; }
  void SetClosed(unsigned char iClosed) { _closed = iClosed; }

  // Inserts at iNum, from 1 to the number of positions + 1; the later positions move up by one.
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
  unsigned char _freeEdge = 0;
  unsigned char _closed = 0;
  unsigned char _planar = 0;
  KORMathPlane _plane;
};

#endif

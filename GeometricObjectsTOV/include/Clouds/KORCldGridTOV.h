#ifndef KORCldGridTOV_h
#define KORCldGridTOV_h

#include "KORCldUniCellTOV.h"

class KORCldGridGeoTOV;
class KORCldScan;
class KORCldSetOfScans;
class KORMathAxis;

inline constexpr KORTOVClassConstants KORCldGridTOVConstants{"KORCldGridTOV", 404, 0x0D121306u, 75};

// A grid cell (persistent type 404) on a grid geometry: filled by whole lines, points named by (u, v).
class KORCldGridTOV : public KORCldUniCellTOV
{
  KORDeclareTOVClass

public:
  KORCldGridTOV();
  ~KORCldGridTOV() override;
  KORCldGridTOV(const KORCldGridTOV&) = delete;
  KORCldGridTOV& operator=(const KORCldGridTOV&) = delete;

  void SetGeometry(KORCldUniCellGeo* iGeometry) override;
  void DuplicateInside(const KORCldCell* iOther) override;

  unsigned char HasAProbeAxis() const;
  const KORMathAxis& GetProbeAxis() const;
  void SetProbeAxis(const KORMathAxis* iAxis);
  // A set of scans of the factory, scan v made of the valid points of line v (empty for a line
  // without one); null for an empty grid.
  KORCldSetOfScans* ConvertInScans() const;
  void Num1DTo2D(int iNum, int& oU, int& oV) const;
  void Num2DTo1D(int iU, int iV, int& oNum) const;
  void GetNbPointsUV(int& oNbU, int& oNbV) const;
  void GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const;
  void GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const;
  void GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const;
  void AddLine(int iNbPoints, const int* iIndices);
  void AddLine(int iNbPoints, const double* iCoords, int*& ioIndices);
  void AddLine(int iNbPoints, const float* iCoords, int*& ioIndices);
  void AddLine(int iNbPoints, const double* iCoords);
  void AddLine(int iNbPoints, const float* iCoords);
  // A scan's points as a new line (copied into this set of points when the scan's differs), with the
  // scan's flags; a scan of another length is refused before anything is copied.
  void AddScan(const KORCldSetOfScans* iScans);
  void AddScan(const KORCldScan* iScan);
  void AddScans(int iNbScans, const KORCldScan** iScans);

  void RemovePointUV(int iU, int iV);
  unsigned char IsValidUV(int iU, int iV) const { return IsValid(Num(iU, iV)); }
  void SetValidUV(int iU, int iV) { SetValid(Num(iU, iV)); }
  void SetInvalidUV(int iU, int iV) { SetInvalid(Num(iU, iV)); }
  unsigned char IsActiveUV(int iU, int iV) const { return IsActive(Num(iU, iV)); }
  void SetActiveUV(int iU, int iV) { SetActive(Num(iU, iV)); }
  void SetInactiveUV(int iU, int iV) { SetInactive(Num(iU, iV)); }
  unsigned char IsVisibleUV(int iU, int iV) const { return IsVisible(Num(iU, iV)); }
  void SetVisibleUV(int iU, int iV) { SetVisible(Num(iU, iV)); }
  void SetInvisibleUV(int iU, int iV) { SetInvisible(Num(iU, iV)); }
  unsigned char IsSelectedUV(int iU, int iV) const { return IsSelected(Num(iU, iV)); }
  void SetSelectedUV(int iU, int iV) { SetSelected(Num(iU, iV)); }
  void SetUnselectedUV(int iU, int iV) { SetUnselected(Num(iU, iV)); }
  unsigned char IsFilteredUV(int iU, int iV) const { return IsFiltered(Num(iU, iV)); }
  void SetFilteredUV(int iU, int iV) { SetFiltered(Num(iU, iV)); }
  void SetUnfilteredUV(int iU, int iV) { SetUnfiltered(Num(iU, iV)); }
  KORCldFlgPoint GetFlagUV(int iU, int iV) const { return GetFlag(Num(iU, iV)); }
  void SetFlagUV(int iU, int iV, const KORCldFlgPoint& iFlag) { SetFlag(Num(iU, iV), iFlag); }
  int GetIndexUV(int iU, int iV) const { return GetIndex(Num(iU, iV)); }
  void SetIndexUV(int iU, int iV, int iIndex) { SetIndex(Num(iU, iV), iIndex); }
  void SwapIndexesUV(int iU, int iV, int iOtherU, int iOtherV) { SwapIndexes(Num(iU, iV), Num(iOtherU, iOtherV)); }
  void GetNumPointUV(int iU, int iV, double* const oCoords, unsigned int& oInfo) const;
  void GetNumPointUV(int iU, int iV, float* const oCoords, unsigned int& oInfo) const;
  void GetNumPointUV(int iIndex, int& oU, int& oV) const;
  void GetNumCoordsUV(int iU, int iV, double* const oCoords) const { GetNumCoords(Num(iU, iV), oCoords); }
  void GetNumCoordsUV(int iU, int iV, float* const oCoords) const { GetNumCoords(Num(iU, iV), oCoords); }
  void GetNumInfoUV(int iU, int iV, unsigned int& oInfo) const { GetNumInfo(Num(iU, iV), oInfo); }
  void SetNumCoordsUV(int iU, int iV, const double* const iCoords) { SetNumCoords(Num(iU, iV), iCoords); }
  void SetNumCoordsUV(int iU, int iV, const float* const iCoords) { SetNumCoords(Num(iU, iV), iCoords); }
  void SetNumInfoUV(int iU, int iV, unsigned int iInfo) { SetNumInfo(Num(iU, iV), iInfo); }
  void SetNumPointUV(int iU, int iV, const double* const iCoords, unsigned int iInfo);
  void SetNumPointUV(int iU, int iV, const float* const iCoords, unsigned int iInfo);

  // Points come by lines only: every single-point addition raises "GeoObIntMethodCall".
  void AddPoint(int iIndex);
  void AddPoint(const double* const iCoords, int& oIndex);
  void AddPoint(const float* const iCoords, int& oIndex);
  void AddPoint(const double* const iCoords);
  void AddPoint(const float* const iCoords);
  void AddPointNum(int iIndex, int& oNum);
  void AddPointNum(const double* const iCoords, int& oIndex, int& oNum);
  void AddPointNum(const float* const iCoords, int& oIndex, int& oNum);
  void AddPointNum(const double* const iCoords, int& oNum);
  void AddPointNum(const float* const iCoords, int& oNum);
  void AddPoints(int iNbPoints, const int* iIndices);
  void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices);
  void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices);
  void AddPoints(int iNbPoints, const double* iCoords);
  void AddPoints(int iNbPoints, const float* iCoords);
  void AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums);
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums);
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums);

  // Holes for the points not valid; no position is removed.
  void Compact() override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  KORCldGridGeoTOV& Grid() const;
  int Num(int iU, int iV) const;
};

#endif

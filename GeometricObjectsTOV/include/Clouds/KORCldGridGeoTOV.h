#ifndef KORCldGridGeoTOV_h
#define KORCldGridGeoTOV_h

#include "KORCldUniCellGeoTOV.h"
#include "KORMathAxis.h"

inline constexpr KORTOVClassConstants KORCldGridGeoTOVConstants{"KORCldGridGeoTOV", 413, 0x0D230004u, 75};

// The geometry of a grid cell (persistent type 413): positions laid out line by line, NbU per line,
// position n being (u, v) with n = u + NbU (v - 1). A grid is filled by whole lines and never loses a
// position, so that the numbering holds; it may carry a probe axis.
class KORCldGridGeoTOV : public KORCldUniCellGeoTOV
{
  KORDeclareTOVClass

public:
  KORCldGridGeoTOV();
  ~KORCldGridGeoTOV() override;
  KORCldGridGeoTOV(const KORCldGridGeoTOV&) = delete;
  KORCldGridGeoTOV& operator=(const KORCldGridGeoTOV&) = delete;

  unsigned char HasAProbeAxis() const { return _hasProbeAxis; }
  // Raises "GeoObInCldGridNoProbeAxis_ERR_1201" without an axis.
  const KORMathAxis& GetProbeAxis() const;
  void SetProbeAxis(const KORMathAxis* iAxis);

  void Num1DTo2D(int iNum, int& oU, int& oV) const;
  void Num2DTo1D(int iU, int iV, int& oNum) const { oNum = iU + _nbU * (iV - 1); }
  void GetNbPointsUV(int& oNbU, int& oNbV) const;
  // NbV rows of NbU indexes, one per line, 0 where a point was removed; the caller frees the index
  // array through row 1 (delete[]) and the rows when they were allocated here.
  void GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const;
  void GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const;
  void GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const;

  // A line must have NbU points once NbU is set ("GeoObInCldGridAddPoints_ERR_1202", nothing added).
  void AddLine(int iNbPoints, const int* iIndices);
  void AddLine(int iNbPoints, const double* iCoords, int*& ioIndices);
  void AddLine(int iNbPoints, const float* iCoords, int*& ioIndices);
  void AddLine(int iNbPoints, const double* iCoords);
  void AddLine(int iNbPoints, const float* iCoords);
  // Raises the line error unless iNbPoints may make the next line.
  void CheckLine(int iNbPoints) const;

  void RemovePointUV(int iU, int iV);
  int GetIndexUV(int iU, int iV) const;
  void SetIndexUV(int iU, int iV, int iIndex);
  void SwapIndexesUV(int iU, int iV, int iOtherU, int iOtherV);
  void GetNumPointUV(int iU, int iV, double* const oCoords, unsigned int& oInfo) const;
  void GetNumPointUV(int iU, int iV, float* const oCoords, unsigned int& oInfo) const;
  void GetNumPointUV(int iIndex, int& oU, int& oV) const;
  void GetNumCoordsUV(int iU, int iV, double* const oCoords) const;
  void GetNumCoordsUV(int iU, int iV, float* const oCoords) const;
  void GetNumInfoUV(int iU, int iV, unsigned int& oInfo) const;
  void SetNumCoordsUV(int iU, int iV, const double* const iCoords);
  void SetNumCoordsUV(int iU, int iV, const float* const iCoords);
  void SetNumInfoUV(int iU, int iV, unsigned int iInfo);
  void SetNumPointUV(int iU, int iV, const double* const iCoords, unsigned int iInfo);
  void SetNumPointUV(int iU, int iV, const float* const iCoords, unsigned int iInfo);

  // A grid keeps its positions.
  void Compact() override;
  // Points come by lines only: every single-point addition raises "GeoObIntMethodCall".
  void AddPoint(int iIndex) override;
  void AddPoint(const double* const iCoords, int& oIndex) override;
  void AddPoint(const float* const iCoords, int& oIndex) override;
  void AddPoint(const double* const iCoords) override;
  void AddPoint(const float* const iCoords) override;
  void AddPointNum(int iIndex, int& oNum) override;
  void AddPointNum(const double* const iCoords, int& oIndex, int& oNum) override;
  void AddPointNum(const float* const iCoords, int& oIndex, int& oNum) override;
  void AddPointNum(const double* const iCoords, int& oNum) override;
  void AddPointNum(const float* const iCoords, int& oNum) override;
  void AddPoints(int iNbPoints, const int* iIndices) override;
  void AddPoints(int iNbPoints, const double* iCoords, int*& ioIndices) override;
  void AddPoints(int iNbPoints, const float* iCoords, int*& ioIndices) override;
  void AddPoints(int iNbPoints, const double* iCoords) override;
  void AddPoints(int iNbPoints, const float* iCoords) override;
  void AddPointsNum(int iNbPoints, const int* iIndices, int*& ioNums) override;
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioIndices, int*& ioNums) override;
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioIndices, int*& ioNums) override;
  void AddPointsNum(int iNbPoints, const double* iCoords, int*& ioNums) override;
  void AddPointsNum(int iNbPoints, const float* iCoords, int*& ioNums) override;
  void DuplicateInside(const KORCldUniCellGeo* iOther) override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  int Num(int iU, int iV) const { return iU + _nbU * (iV - 1); }
  template <class Real>
  void AddCoordinateLine(int iNbPoints, const Real* iCoords, int* oIndices);

  int _nbU = 0;
  unsigned char _hasProbeAxis = 0;
  KORMathAxis _axis;
};

#endif

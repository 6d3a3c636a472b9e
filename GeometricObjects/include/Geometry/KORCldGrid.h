#ifndef KORCldGrid_h
#define KORCldGrid_h

#include "KORCldUniCell.h"

class KORCldScan;
class KORCldSetOfScans;
class KORMathAxis;

extern const IID IID_KORCldGrid;

// A grid cell: positions numbered by (u, v), from (1, 1), u running fastest.
class KORCldGrid : public KORCldUniCell
{
  KORDeclareInterface(KORCldGrid)

public:
  virtual unsigned char HasAProbeAxis() const = 0;
  virtual const KORMathAxis& GetProbeAxis() const = 0;
  virtual void SetProbeAxis(const KORMathAxis* iAxis) = 0;
  virtual KORCldSetOfScans* ConvertInScans() const = 0;
  virtual void Num1DTo2D(int iNum, int& oU, int& oV) const = 0;
  virtual void Num2DTo1D(int iU, int iV, int& oNum) const = 0;
  virtual void GetNbPointsUV(int& oNbU, int& oNbV) const = 0;
  virtual void GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const = 0;
  virtual void GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const = 0;
  virtual void GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const = 0;
  virtual void AddLine(int iNbPoints, const int* iIndices) = 0;
  virtual void AddLine(int iNbPoints, const double* iCoords, int*& ioIndices) = 0;
  virtual void AddLine(int iNbPoints, const float* iCoords, int*& ioIndices) = 0;
  virtual void AddLine(int iNbPoints, const double* iCoords) = 0;
  virtual void AddLine(int iNbPoints, const float* iCoords) = 0;
  virtual void AddScan(const KORCldSetOfScans* iScans) = 0;
  virtual void AddScan(const KORCldScan* iScan) = 0;
  virtual void AddScans(int iNbScans, const KORCldScan** iScans) = 0;
  virtual void RemovePointUV(int iU, int iV) = 0;
  virtual unsigned char IsValidUV(int iU, int iV) const = 0;
  virtual void SetValidUV(int iU, int iV) = 0;
  virtual void SetInvalidUV(int iU, int iV) = 0;
  virtual unsigned char IsActiveUV(int iU, int iV) const = 0;
  virtual void SetActiveUV(int iU, int iV) = 0;
  virtual void SetInactiveUV(int iU, int iV) = 0;
  virtual unsigned char IsVisibleUV(int iU, int iV) const = 0;
  virtual void SetVisibleUV(int iU, int iV) = 0;
  virtual void SetInvisibleUV(int iU, int iV) = 0;
  virtual unsigned char IsSelectedUV(int iU, int iV) const = 0;
  virtual void SetSelectedUV(int iU, int iV) = 0;
  virtual void SetUnselectedUV(int iU, int iV) = 0;
  virtual unsigned char IsFilteredUV(int iU, int iV) const = 0;
  virtual void SetFilteredUV(int iU, int iV) = 0;
  virtual void SetUnfilteredUV(int iU, int iV) = 0;
  virtual KORCldFlgPoint GetFlagUV(int iU, int iV) const = 0;
  virtual void SetFlagUV(int iU, int iV, const KORCldFlgPoint& iFlag) = 0;
  virtual int GetIndexUV(int iU, int iV) const = 0;
  virtual void SetIndexUV(int iU, int iV, int iIndex) = 0;
  virtual void SwapIndexesUV(int iU, int iV, int iOtherU, int iOtherV) = 0;
  virtual void GetNumPointUV(int iU, int iV, double* const oCoords, unsigned int& oInfo) const = 0;
  virtual void GetNumPointUV(int iU, int iV, float* const oCoords, unsigned int& oInfo) const = 0;
  virtual void GetNumPointUV(int iIndex, int& oU, int& oV) const = 0;
  virtual void GetNumCoordsUV(int iU, int iV, double* const oCoords) const = 0;
  virtual void GetNumCoordsUV(int iU, int iV, float* const oCoords) const = 0;
  virtual void GetNumInfoUV(int iU, int iV, unsigned int& oInfo) const = 0;
  virtual void SetNumCoordsUV(int iU, int iV, const double* const iCoords) = 0;
  virtual void SetNumCoordsUV(int iU, int iV, const float* const iCoords) = 0;
  virtual void SetNumInfoUV(int iU, int iV, unsigned int iInfo) = 0;
  virtual void SetNumPointUV(int iU, int iV, const double* const iCoords, unsigned int iInfo) = 0;
  virtual void SetNumPointUV(int iU, int iV, const float* const iCoords, unsigned int iInfo) = 0;
};

KORDeclareHandler(KORCldGrid, KORCldUniCell);

#endif

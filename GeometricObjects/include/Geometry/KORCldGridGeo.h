#ifndef KORCldGridGeo_h
#define KORCldGridGeo_h

#include "KORCldUniCellGeo.h"

class KORMathAxis;

extern const IID IID_KORCldGridGeo;

// The geometry of a grid: positions numbered by (u, v), from (1, 1), u running fastest.
class KORCldGridGeo : public KORCldUniCellGeo
{
  KORDeclareInterface(KORCldGridGeo)

public:
  virtual unsigned char HasAProbeAxis() const = 0;
  virtual const KORMathAxis& GetProbeAxis() const = 0;
  virtual void SetProbeAxis(const KORMathAxis* iAxis) = 0;
  virtual void Num1DTo2D(int iNum, int& oU, int& oV) const = 0;
  virtual void Num2DTo1D(int iU, int iV, int& oNum) const = 0;
  virtual void GetNbPointsUV(int& oNbU, int& oNbV) const = 0;
  virtual void GetPointsUV(int& oNbU, int& oNbV, int**& ioRows) const = 0;
  virtual void GetPointsV(int iU, int& oNbPoints, int*& ioIndices) const = 0;
  virtual void GetPointsU(int iV, int& oNbPoints, int*& ioIndices) const = 0;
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
  // A grid is filled by whole lines of NbU points.
  virtual void AddLine(int iNbPoints, const int* iIndices) = 0;
  virtual void AddLine(int iNbPoints, const double* iCoords, int*& ioIndices) = 0;
  virtual void AddLine(int iNbPoints, const float* iCoords, int*& ioIndices) = 0;
  virtual void AddLine(int iNbPoints, const double* iCoords) = 0;
  virtual void AddLine(int iNbPoints, const float* iCoords) = 0;
  virtual void RemovePointUV(int iU, int iV) = 0;
};

KORDeclareHandler(KORCldGridGeo, KORCldUniCellGeo);

#endif

#ifndef KORSurVertexSmoothingMk2_h
#define KORSurVertexSmoothingMk2_h

#include "KORSurVertexSmoothing.h"

#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"

#include <vector>

class KORGeoFactory;
class KORKnotVector;
class KORNurbsSurface;
class KORSurface;

class KORSurVertexSmoothingMk2 : public KORSurVertexSmoothing
{
public:
  KORSurVertexSmoothingMk2(KORNurbsSurface* iSurface, double iSmoothValue, long iVStart, long iVEnd, long iUStart,
                           long iUEnd, KORMathMxNFullMatrix* iWeights);
  ~KORSurVertexSmoothingMk2() override;
  KORSurVertexSmoothingMk2(const KORSurVertexSmoothingMk2&) = delete;
  KORSurVertexSmoothingMk2& operator=(const KORSurVertexSmoothingMk2&) = delete;

  void Run() override;
  void SetSmoothValue(double iValue) override;
  void SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd) override;
  double GetMaxDeviation() override;

private:
  // The U pass (iAlongU): rows V-start code + 1 to nV - V-end code, each smoothed along U. The V pass:
  // columns U-start code + 1 to nU - U-end code, each smoothed along V and averaged with the U pass
  // where that ran.
  void SmoothLines(bool iAlongU, const KORKnotVector* iKnots);
  double Coefficient(long i, long j) const;

  KORNurbsSurface* _surface;
  KORSurface* _reference = nullptr;
  KORGeoFactory* _implicitFactory = nullptr;
  KORMathGridOfPoints _initialNet;
  double _smoothing = 0.0;
  long _vStart = 1, _vEnd = 1, _uStart = 1, _uEnd = 1;
  KORMathMxNFullMatrix* _weights;
  long _nU = 0, _nV = 0;
  // Work buffers kept between runs.
  KORMathGridOfPoints _result;
  KORMathSetOfPoints _line;
  std::vector<double> _flags;
};

#endif

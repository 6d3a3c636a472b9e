#ifndef KORFrFOffsetSurMk2_h
#define KORFrFOffsetSurMk2_h

#include "KORFrFOffsetSur.h"

#include "KORKnotVector.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurface.h"
#include "KORSurfaceOffsetsLock.h"

#include <memory>
#include <vector>

class KORMathFunctionXY;

// The free-form offset of one surface over its limits, by a bilinear law of distance.
class KORFrFOffsetSurMk2 : public KORFrFOffsetSur
{
public:
  KORFrFOffsetSurMk2(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4], double iTolerance,
                     long iKeepKnots);
  ~KORFrFOffsetSurMk2() override;
  KORFrFOffsetSurMk2(const KORFrFOffsetSurMk2&) = delete;
  KORFrFOffsetSurMk2& operator=(const KORFrFOffsetSurMk2&) = delete;

  void Run() override;
  KORNurbsSurface* GetOffsetSurface() override;
  double GetOffsetDeviation() override;
  void SetMaxDegrees(long iDegreeU, long iDegreeV) override;
  void SetOffsetValues(const double iOffsets[4]) override;
  void SetOffsetTolerance(double iTolerance) override;

private:
  // d(u, v) = c0 + cu u + cv v + cuv u v.
  struct Law
  {
    double c0 = 0.0, cu = 0.0, cv = 0.0, cuv = 0.0;
  };
  struct BaseSample
  {
    KORMathPoint point;
    KORMathVector su, sv, n, nu, nv;
  };

  // The input's points, derivatives and normals, once per sampling.
  void Sample();
  // The offset points and derivatives of the current law.
  void OffsetSamples();
  void InitialDegrees();
  // The Greville abscissae of the result's poles, each interval cut in iSteps.
  static void SampleParams(const KORKnotVector& iKnots, long iMaxDegree, std::vector<double>& oParams);
  void Fit();

  KORGeoFactory* _factory;
  const KORSurface* _surface;
  KORSurfaceOffsetsLock<KORSurface> _lock;
  KORNurbsSurface* _offsetSurface = nullptr;
  std::unique_ptr<KORKnotVector> _knotsU;
  std::unique_ptr<KORKnotVector> _knotsV;
  Law _law;
  double _tolerance;
  double _maxDeviation = 0.0;
  long _maxDegreeU = 11;
  long _maxDegreeV = 11;
  long _initialDegreeU = 5;
  long _initialDegreeV = 5;
  long _keepKnots;
  bool _samplesReady = false;
  double _limits[4] = {0.0, 0.0, 0.0, 0.0};  // umin, vmin, umax, vmax
  std::vector<double> _paramsU;
  std::vector<double> _paramsV;
  // Input samples, offset points and derivatives, (i, j) at i nV + j.
  std::vector<BaseSample> _base;
  std::vector<KORMathPoint> _points;
  std::vector<KORMathVector> _derivU;
  std::vector<KORMathVector> _derivV;
  const KORMathFunctionXY* _equations[3] = {nullptr, nullptr, nullptr};
  KORMathNormal _normal;
};

#endif

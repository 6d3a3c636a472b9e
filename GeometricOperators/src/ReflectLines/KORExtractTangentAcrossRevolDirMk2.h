#ifndef KORExtractTangentAcrossRevolDirMk2_h
#define KORExtractTangentAcrossRevolDirMk2_h

#include "KORExtractTangentAcrossRevolDir.h"
#include "KORExtractTangentCommon.h"

class KORMathPoint;
class KORMathSetOfPointsND;
class KORTangentAcrossRevolDirEquation;

// The points of a curve between two of its points where the tangent runs round the axis (O, A): the
// minima of |C' ^ (W ^ A)|^2, W the vector from the point to the axis, kept off the axis and where the
// tangent is along the direction of revolution within the angular tolerance.
class KORExtractTangentAcrossRevolDirMk2 : public KORExtractTangentAcrossRevolDir
{
public:
  KORExtractTangentAcrossRevolDirMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathPoint& iOrigin,
                                     const KORMathDirection& iDirection, KORPointOnCurve* iStart,
                                     KORPointOnCurve* iEnd);

  int Run() override;
  void SetCurve(KORCurve* iCurve) override { _inputs.SetCurve(iCurve); }
  void SetLimits(KORPointOnCurve* iStart, KORPointOnCurve* iEnd) override { _inputs.SetLimits(iStart, iEnd); }
  void SetDirection(const KORMathDirection& iDirection) override;
  void SetAngularTol(double iRadians) override { _angularTol = iRadians; }
  long GetNumberOfPoints() override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;

private:
  void SeekPoints(const KORTangentAcrossRevolDirEquation& iEquation, const KORMathSetOfPointsND& iMinima);

  KORExtractTangentInputs _inputs;
  double _origin[3];
  double _axis[3];
  double _angularTol = 0.0;
  KORExtractTangentChain _points;
};

#endif

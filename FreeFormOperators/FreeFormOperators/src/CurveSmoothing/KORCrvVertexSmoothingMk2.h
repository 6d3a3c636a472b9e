#ifndef KORCrvVertexSmoothingMk2_h
#define KORCrvVertexSmoothingMk2_h

#include "KORCrvVertexSmoothing.h"
#include "KORMathSetOfPoints.h"

class KORCurve;
class KORGeoFactory;
class KORKnotVector;
class KORSurface;

class KORCrvVertexSmoothingMk2 : public KORCrvVertexSmoothing
{
public:
  KORCrvVertexSmoothingMk2(KORNurbsCurve* iCurve, KORPNurbs* iPCurve, double iSmoothValue,
                           KORMathMxNFullMatrix* iWeights);
  ~KORCrvVertexSmoothingMk2() override;
  KORCrvVertexSmoothingMk2(const KORCrvVertexSmoothingMk2&) = delete;
  KORCrvVertexSmoothingMk2& operator=(const KORCrvVertexSmoothingMk2&) = delete;

  void Run() override;
  void SetSmoothValue(double iValue) override;
  double GetMaxDeviation() override;

private:
  // The inner-pole coefficients: the first column of the weights, all 1 without them.
  void InnerWeights(long iCount, double* oWeights) const;

  KORNurbsCurve* _curve;
  KORPNurbs* _pcurve;
  KORSurface* _support = nullptr;
  KORCurve* _reference = nullptr;
  KORGeoFactory* _factory = nullptr;
  double _smoothing = 0.0;
  long _dimension;
  KORMathSetOfPoints _initialPoles;
  const KORKnotVector* _knots = nullptr;
  KORMathMxNFullMatrix* _weights;
};

#endif

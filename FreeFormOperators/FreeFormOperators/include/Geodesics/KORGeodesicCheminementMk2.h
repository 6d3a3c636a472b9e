#ifndef KORGeodesicCheminementMk2_h
#define KORGeodesicCheminementMk2_h

#include "KORGeodesicOperatorMk2.h"

#include <memory>

class KORMathSetOfPointsND;

// The end point (u, v) of one geodesic per value x of [0, 1], sampled over [0, 1] by Run.
class KORGeodesicCheminementMk2 : public KORGeodesicOperatorMk2
{
public:
  KORGeodesicCheminementMk2(KORGeoFactory* iFactory, KORSurface* iSurface);
  ~KORGeodesicCheminementMk2() override;

  void Run() override;
  // (u, v) for x, computed once per x. A geodesic that cannot be integrated gives the last point it
  // reached and sets the diagnostic.
  virtual void Eval(double iX, double* oUV);
  // True for 0 and 1 only.
  virtual int IsOption(long iOption) const;

  KORSurface* GetSurface() const { return _surface; }
  // 0, or non-zero once an evaluation met a geodesic that could not be integrated (the sampling of
  // that Run stopped there).
  int GetDiagnostic() const { return _diagnostic; }
  // Geodesics marched so far.
  long GetNumberOfEvaluations() const;

protected:
  struct Reached
  {
    double u;
    double v;
    double length;
    int diagnostic;
  };
  // Marches the geodesic for x.
  virtual Reached Compute(double iX) = 0;
  // Marches from (iU, iV) along iDirection over iLength with the surface's limits, no seam crossing.
  Reached March(double iU, double iV, const KORMathVector& iDirection, double iLength) const;

private:
  // Adds the end point at the middle of every interval where the p-curve through the samples strays
  // from it, until the curve holds every end point to the factory's resolution.
  void Refine(KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioVariables);

  KORSurface* _surface;
  // (x, u, v, arc length reached) per evaluated x.
  std::unique_ptr<KORMathSetOfPointsND> _cache;
  int _diagnostic = 0;
};

#endif

#ifndef KORInclusionPtSurMk2_h
#define KORInclusionPtSurMk2_h

#include "KORInclusionPtSurImp.h"

// The point/surface inclusion for callers that build it themselves: it keeps its tolerance, takes the
// boundary search at construction and answers 0 from Run. The search is the point/surface engine's.
class KORInclusionPtSurMk2 : public KORInclusionPtSurImp
{
public:
  KORInclusionPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface, const double& iTolerance,
                       unsigned char iOnBoundary);
  KORInclusionPtSurMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                       const double& iTolerance, unsigned char iOnBoundary);

  // Clears the previous solutions, searches and stands before the first; 0.
  int Run() override;
  double GetTolerance() const override;
  using KORInclusionPtSurImp::SetFastInclusion;
  void SetFastInclusion();

private:
  double _tolerance;
};

#endif

#ifndef KORInterpolPtToPNurbsMk2_h
#define KORInterpolPtToPNurbsMk2_h

#include "KORInterpolPtCore.h"
#include "KORInterpolPtToPNurbs.h"

class KORGeoFactory;

class KORInterpolPtToPNurbsMk2 : public KORInterpolPtToPNurbs
{
public:
  KORInterpolPtToPNurbsMk2(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathSetOfPointsND* iPoints,
                           long iIndex1, long iIndex2, long iIndex3);
  ~KORInterpolPtToPNurbsMk2() override;

  void Run() override;
  void SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1, const long& iIndex2,
                       const long& iIndex3, KORSurface* iSurface) override;
  void SetImposedKnotVector(const KORKnotVector* iKnots) override;
  KORPNurbs* GetPNurbs() override;
  KORFrFNurbsMultiForm* GetNurbsMultiForm() const override;
  void ComputeGlobalPoints();

private:
  KORGeoFactory* _factory;
  KORSurface* _surface;
  KORInterpolPtCore _core;
  KORPNurbs* _curve = nullptr;
};

#endif

#ifndef KORInterpolPtToNurbsCrvMk2_h
#define KORInterpolPtToNurbsCrvMk2_h

#include "KORInterpolPtCore.h"
#include "KORInterpolPtToNurbsCrv.h"

class KORGeoFactory;

class KORInterpolPtToNurbsCrvMk2 : public KORInterpolPtToNurbsCrv
{
public:
  KORInterpolPtToNurbsCrvMk2(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints, long iIndex1,
                             long iIndex2, long iIndex3);
  ~KORInterpolPtToNurbsCrvMk2() override;

  void Run() override;
  void SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1, const long& iIndex2,
                       const long& iIndex3) override;
  void SetImposedKnotVector(const KORKnotVector* iKnots) override;
  KORNurbsCurve* GetNurbsCurve() override;
  KORFrFNurbsMultiForm* GetNurbsMultiForm() const override;
  // The first step of Run: the picked coordinates, tangents and knot vector of the points.
  void ComputeGlobalPoints();

private:
  KORGeoFactory* _factory;
  KORInterpolPtCore _core;
  // Belongs to the factory's container; refilled by the later calls of GetNurbsCurve.
  KORNurbsCurve* _curve = nullptr;
};

#endif

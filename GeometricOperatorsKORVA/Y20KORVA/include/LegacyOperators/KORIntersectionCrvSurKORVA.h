#ifndef KORIntersectionCrvSurKORVA_h
#define KORIntersectionCrvSurKORVA_h

#include "KORIntersectionCrvSur.h"

#include <memory>
#include <vector>

class KORLegacyBoundResults;

// The intersection points of a curve and a surface of the legacy model, computed by the legacy kernel
// (a line and a plane in closed form). Inputs that are not legacy elements give no point.
class KORIntersectionCrvSurKORVA : public KORIntersectionCrvSur
{
public:
  KORIntersectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface);
  ~KORIntersectionCrvSurKORVA() override;

  int Run() override;
  long GetNumberOfPoints() override;
  void BeginningPoint() override { _index = -1; }
  unsigned char NextPoint() override;
  // The current point, null outside the points.
  KORCartesianPoint* GetCartesianPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  void GetCurveParam(KORCrvParam& oParam) override;
  KORPointOnSurface* GetPointOnSurface() override;
  void GetSurfaceParam(KORSurParam& oParam) override;
  KORIntersectionSign GetSignatureOn() override;

  long GetNumberOfCurves() override;
  void BeginningCurve() override;
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve() override;
  KORMathSetOfPointsND* GetSetOfPoints() override;
  KOREdgeCurve* GetEdgeCurve() override { return nullptr; }
  void GetCurveBoundaries(KORCrvLimits& oLimits) override;

  void SetTolerance(double) override {}
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetLimits(const KORSurLimits& iLimits) override;
  void SetCurve(KORCurve* iCurve) override;
  void SetSurface(KORSurface* iSurface) override;
  void SetEliminationOn() override;
  void SetEliminationOff() override;
  void FindExtremitiesOn() override;
  void FindExtremitiesOff() override;
  void SearchInBox(const KORMathBox& iBox) override;
  void SetConfusionOn();
  void SetConfusionOff();
  void SaveCurveSolutions();
  void RetrieveCurveSolutions();

private:
  void Clear();
  void Compute();
  void LineAndPlane(int iModel, int iLine, int iPlane);

  KORCurve* _curve;
  KORSurface* _surface;
  std::unique_ptr<KORLegacyBoundResults> _points;
  // The point made in closed form for a line and a plane (the factory's).
  KORCartesianPoint* _crossing = nullptr;
  // Made for a Bezier curve (a Bezier surface), one per point, or none.
  std::vector<KORPointOnCurve*> _onCurve;
  std::vector<KORPointOnSurface*> _onSurface;
  long _index = -1;
};

#endif

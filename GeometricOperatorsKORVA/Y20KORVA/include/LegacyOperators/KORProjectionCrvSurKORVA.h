#ifndef KORProjectionCrvSurKORVA_h
#define KORProjectionCrvSurKORVA_h

#include "KORBaseUnknown.h"
#include "KORProjectionCrvSur.h"

// The projection of a curve of the legacy model on a surface of the legacy model, computed by the
// legacy kernel by the kinds of the inputs: one projected curve (reached through GetPCurve), or one
// point for a line that projects onto a single point of a plane. Inputs that are not legacy elements
// give neither. Points and curves share one iteration.
class KORProjectionCrvSurKORVA : public KORProjectionCrvSur
{
public:
  KORProjectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface);
  ~KORProjectionCrvSurKORVA() override;

  int Run() override;
  double GetDistance(const KORPCurve* iPCurve, const KORCrvLimits* iLimits) override;
  double GetDistance() override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override { _index = -1; }
  unsigned char NextPoint() override;
  KORPointOnSurface* GetPointOnSurface() override;
  // The projected point (the factory's), null when there is none.
  KORCartesianPoint* GetCartesianPoint() override { return _point; }
  long GetNumberOfCurves() const override;
  void BeginningCurve() override { _index = -1; }
  unsigned char NextCurve() override;
  KORCurve* GetCurve() override { return nullptr; }
  // While on the projected curve: the projected curve laid on the surface, found among its legacy
  // edges (held by the operator); null when none is.
  KORPCurve* GetPCurve() override;
  void GetLimitsOnCurve(KORCrvParam& oLow, KORCrvParam& oHigh) override;
  void GetLimitsOnCurve(KORCrvLimits& oLimits) override;
  void GetLimitsOnProjection(KORCrvParam& oLow, KORCrvParam& oHigh) override;
  void GetLimitsOnProjection(KORCrvLimits& oLimits) override;
  void GetLimitsOnSurface(KORSurParam& oFirst, KORSurParam& oLast) override;
  void GetMappingParam(KORCrvParam& iOnCurve, KORCrvParam& oOnProjection) override;
  KORMapX* GetMapX() override { return nullptr; }
  unsigned char IsComplete() override;
  unsigned char IsPartial() override;
  unsigned char IsCompletelyOnSurface() override;
  unsigned char IsPartiallyOnSurface() override;
  void SetClosestProjection() override;
  void UnSetClosestProjection() override;
  void SetSurface(KORSurface* iSurface) override;
  void SetLimits(KORCrvLimits* iLimits) override;
  void SetLimits(KORSurLimits* iLimits) override;
  void SetCurve(KORCurve* iCurve) override;
  void SetInitialPoint(const KORSurParam& iSurParam, const KORCrvParam& iCrvParam) override;
  void ResetInitialPoint() override;
  void SetBoxes(KORMathBox iSurfaceBox, KORMathBox iCurveBox) override;

  // A second overload of each of these operations, kept for older callers.
  unsigned char IsCompletelyOnSurface(const KORCrvLimits* iLimits);
  unsigned char IsPartiallyOnSurface(const KORCrvLimits* iLimits);

private:
  void Clear();
  void Compute();
  void SetProjected(KORBaseUnknown* iBound);
  void SetInputCurve();
  void LineOnPlane(int iModel, int iLine, int iPlane);
  void RewriteUnboundedLine(int iModel, int iLine);

  KORCurve* _curve;
  KORSurface* _surface;
  // The projected curve: a bound result (a reference held) or the input curve itself.
  KORCurve* _projected = nullptr;
  bool _projectedHeld = false;
  KORCartesianPoint* _point = nullptr;
  KORBaseUnknown* _pcurve = nullptr;
  long _index = -1;
};

#endif

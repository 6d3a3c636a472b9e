#ifndef KORReportOnPCurve_h
#define KORReportOnPCurve_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORConnectTool;
class KOREdgeCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;
struct KORConnectToolKit;

// Moves a known start of a connect (a point on an edge curve, on a p-curve of one support, and a
// parameter on the other support) onto the p-curve: the tool's start system is solved again with
// the point kept on the p-curve. When every contact moved less than the resolution, the point on
// the edge curve follows. The p-curve's and the surface's equations stay open while it lives.
class KORReportOnPCurve
{
public:
  // The edge curve and the first p-curve are not read. iPCurveSide 1: the other surface is the
  // chamfer system's first support. Without a kit, the library's tools.
  KORReportOnPCurve(const KORGeoFactory* iFactory, const KOREdgeCurve* iEdge, const long& iPCurveOrientation,
                    const KORPCurve* iFirst, KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve,
                    const KORSurface* iSurface, const long& iSurfaceOrientation, const KORSurParam& iSurfaceParam,
                    const KORConnectTool* iTool, short iPCurveSide, const KORConnectToolKit* iKit = nullptr);
  KORReportOnPCurve(const KORGeoFactory* iFactory, const KORPCurve* iPCurve, const long& iPCurveOrientation,
                    KORPointOnEdgeCurve* iPoint, const KORSurface* iSurface, const long& iSurfaceOrientation,
                    const KORSurParam& iSurfaceParam, const KORConnectTool* iTool, short iPCurveSide,
                    const KORConnectToolKit* iKit = nullptr);
  // With a spine parameter, for a variable fillet (p-curve side 0).
  KORReportOnPCurve(const KORGeoFactory* iFactory, const KOREdgeCurve* iEdge, const long& iPCurveOrientation,
                    const KORPCurve* iFirst, KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve,
                    const KORSurface* iSurface, const long& iSurfaceOrientation, const KORSurParam& iSurfaceParam,
                    const KORCrvParam& iSpineParam, const KORConnectTool* iTool,
                    const KORConnectToolKit* iKit = nullptr);
  KORReportOnPCurve(const KORGeoFactory* iFactory, const KORPCurve* iPCurve, const long& iPCurveOrientation,
                    KORPointOnEdgeCurve* iPoint, const KORSurface* iSurface, const long& iSurfaceOrientation,
                    const KORSurParam& iSurfaceParam, const KORCrvParam& iSpineParam, const KORConnectTool* iTool,
                    const KORConnectToolKit* iKit = nullptr);
  KORReportOnPCurve(const KORReportOnPCurve& iOther);
  KORReportOnPCurve& operator=(const KORReportOnPCurve&) = delete;
  ~KORReportOnPCurve();

  void SetLimits(const KORSurLimits& iSurfaceLimits, const KORCrvLimits& iCurveLimits);
  void Run();

  long GetNumberOfPoints() const { return _pointCount; }
  void BeginningPoint() { _index = 0; }
  bool NextPoint() { return _pointCount >= ++_index; }
  void GetCrvParam(KORCrvParam& oParam) const { oParam = _curveParam; }
  void GetCrvParamOnSpine(KORCrvParam& oParam) const { oParam = _spineParam; }
  void GetSurParam(KORSurParam& oParam) const { oParam = _surfaceParam; }
  bool IsDeformationSmall() const { return _small != 0; }
  const KORSurLimits& GetSurfaceLimits() const { return _surfaceLimits; }

private:
  // A start on (or within the resolution of) a border of the surface gets room beyond it.
  void CheckInitOnBorderDomain();

  KORPointOnEdgeCurve* _point;
  KORCrvParam _curveParam;
  KORCrvParam _spineParam;
  KORSurParam _surfaceParam;
  KORSurLimits _surfaceLimits;
  KORCrvLimits _curveLimits;
  double _squareResolution;
  double _resolution;
  long _pointCount = 0;
  long _pcurveOrientation;
  long _surfaceOrientation;
  short _pcurveSide;
  long _index = 0;
  unsigned char _small = 0;
  const KORConnectTool* _tool;
  KORPCurve* _pcurve;
  KORSurface* _surface;
  const KORConnectToolKit& _kit;
};

#endif

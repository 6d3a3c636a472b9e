#ifndef KORBorderForPocketOffsetMk2_h
#define KORBorderForPocketOffsetMk2_h

#include "KORBorderForPocketOffset.h"
#include "KORCrvLimits.h"
#include "KORMathPoint.h"

class KORMathVector;

// The wall maker: mode 0 a directional surface, 1 a plane, 3 a cylinder.
class KORBorderForPocketOffsetMk2 : public KORBorderForPocketOffset
{
public:
  KORBorderForPocketOffsetMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve, KORCrvLimits* iLimits, double iAngle,
                              double iLength);
  ~KORBorderForPocketOffsetMk2() override;
  KORBorderForPocketOffsetMk2(const KORBorderForPocketOffsetMk2&) = delete;
  KORBorderForPocketOffsetMk2& operator=(const KORBorderForPocketOffsetMk2&) = delete;

  void Run() override;
  void SetPreviousSurface(KORSurface* iSurface) override { _previous = iSurface; }
  void SetSurfaceMode(long iMode) override;
  KORPCurve* CreateRuleLine(const KORCrvParam& iParam) override;
  KORSurface* GetDirectionalSurface() override { return _previousReused ? _previous : _wall; }
  KORMathSetOfPointsND* GetMappingForDirectionalSurface() override;
  void GetSurParamFromCrvParam(const KORCrvParam& iParam, KORSurParam& oParam) override;
  long GetOrientation() override;
  void ChangeLength(double iStart, double iEnd) override;

  long GetMode() const { return _mode; }

private:
  enum Mode : long
  {
    DirectionalMode = 0,
    PlaneMode = 1,
    CylinderMode = 3
  };

  void SelectMode();
  void RunDirectional();
  void RunPlane();
  void RunCylinder();
  // The curve's point, its 3D tangent and the support's unit normal there.
  void CurveFrame(const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector& oTangent,
                  KORMathVector& oNormal) const;
  void WallParamOfAnalyticWall(const KORCrvParam& iParam, KORSurParam& oParam) const;
  void WallParamThroughMapping(const KORCrvParam& iParam, KORSurParam& oParam) const;
  // The wall's u parameter nearest iPoint along v = 0, from iStart (Newton, at most three steps).
  double Reconverge(const KORMathPoint& iPoint, double iLow, double iStart) const;
  // The rule line limited to the local parameters [start, end] of its arc 1.
  KORPCurve* LimitedToLengths(KORPCurve* iLine) const;

  Mode _mode = DirectionalMode;
  KORGeoFactory* _factory;
  KORPCurve* _pcurve;
  KORSurface* _support;
  KORSurface* _wall = nullptr;
  KORSurface* _previous = nullptr;
  double _angle;
  double _start = 0.;
  double _end = 0.;
  KORCrvLimits _limits;
  KORMathSetOfPointsND* _mapping = nullptr;
  bool _mappingOwned = true;
  bool _previousReused = false;
};

#endif

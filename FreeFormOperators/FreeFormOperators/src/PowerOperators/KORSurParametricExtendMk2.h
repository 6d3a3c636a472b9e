#ifndef KORSurParametricExtendMk2_h
#define KORSurParametricExtendMk2_h

#include "KORSurParametricExtend.h"

// The parametric extension of one NURBS surface across the boundary nearest the selecting parameter:
// the boundary moves to the target, continuing the end patches (extension) or cutting the surface.
class KORSurParametricExtendMk2 : public KORSurParametricExtend
{
public:
  KORSurParametricExtendMk2(KORNurbsSurface* iSurface, const KORSurParam& iParam, double iRatio);

  void SetExtensionParam(const KORSurParam& iParam) override;
  void SetExtensionRatio(const double& iRatio) override;
  void Run() override;

private:
  KORNurbsSurface* _surface;
  KORSurParam _param;
  double _target = 0.0;
  long _knotIndex = 1;
  long _direction = 2;
};

#endif

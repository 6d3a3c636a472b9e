#ifndef KORMixCurvesMk2_h
#define KORMixCurvesMk2_h

#include "KORMixCurves.h"

// The pole-by-pole combination of two NURBS curves of one pole count.
class KORMixCurvesMk2 : public KORMixCurves
{
public:
  KORMixCurvesMk2(KORGeoFactory* iFactory, const KORNurbsCurve* iA, const KORNurbsCurve* iB, double iCoefA,
                  double iCoefB)
    : _factory(iFactory), _a(iA), _b(iB), _coefA(iCoefA), _coefB(iCoefB)
  {
  }
  void Run() override;
  KORNurbsCurve* GetMixedCurve() const override { return _mixed; }

private:
  KORGeoFactory* _factory;
  const KORNurbsCurve* _a;
  const KORNurbsCurve* _b;
  double _coefA;
  double _coefB;
  KORNurbsCurve* _mixed = nullptr;
};

#endif

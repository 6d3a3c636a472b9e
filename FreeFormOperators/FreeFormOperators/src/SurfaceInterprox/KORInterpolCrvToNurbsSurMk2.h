#ifndef KORInterpolCrvToNurbsSurMk2_h
#define KORInterpolCrvToNurbsSurMk2_h

#include "KORInterpolCrvToNurbsSur.h"

#include <memory>

class KORFrFNurbsMultiForm;

// Holds the sections as one multi-form and interpolates across them at every Run.
class KORInterpolCrvToNurbsSurMk2 : public KORInterpolCrvToNurbsSur
{
public:
  KORInterpolCrvToNurbsSurMk2(KORGeoFactory* iFactory, const KORNurbsCurve** iCurves, const long& iCount,
                              KORKnotVector* iKnotsAcross);
  ~KORInterpolCrvToNurbsSurMk2() override;
  KORInterpolCrvToNurbsSurMk2(const KORInterpolCrvToNurbsSurMk2&) = delete;
  KORInterpolCrvToNurbsSurMk2& operator=(const KORInterpolCrvToNurbsSurMk2&) = delete;

  void Run() override;
  void SetGlobal(const KORNurbsCurve** iCurves, const long& iCount, KORKnotVector* iKnotsAcross) override;
  KORNurbsSurface* GetNurbsSurface() const override { return _surface; }

private:
  KORGeoFactory* _factory;
  std::unique_ptr<KORFrFNurbsMultiForm> _sections;
  KORKnotVector* _knotsAcross = nullptr;
  KORNurbsSurface* _surface = nullptr;
};

#endif

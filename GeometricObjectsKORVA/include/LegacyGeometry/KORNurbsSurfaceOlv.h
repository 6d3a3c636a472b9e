#ifndef KORNurbsSurfaceOlv_h
#define KORNurbsSurfaceOlv_h

#include "KORSurfaceOlv.h"

#include <memory>

class KORMathGridOfPoints;

// A legacy NURBS surface (late type "KOR_47_1") served as the modeler's KORNurbsSurface. Its parameters
// are global and local at once (the patch is the knot span holding the value); the knot vectors are
// those of the form at construction, shared by whoever holds them and released with the last holder.
// Poles and weights are read and written through the element's whole form; an index outside 1 .. the
// pole count is refused (4812) before anything is read into or written.
class KORNurbsSurfaceOlv : public KORSurfaceOlv
{
  KORDeclareClass

public:
  explicit KORNurbsSurfaceOlv(KORBaseUnknown* iElementObject);
  ~KORNurbsSurfaceOlv() override;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  const KORKnotVector* GetKnotVectorU() const override { return _knotsU.get(); }
  const KORKnotVector* GetKnotVectorV() const override { return _knotsV.get(); }

  KORMathPoint GetOneControlPoint(long iIndexU, long iIndexV) const;
  void GetOneControlPoint(long, long, KORMathPoint&) const {}
  double GetOneWeight(long iIndexU, long iIndexV) const;
  void SetOneControlPoint(long iIndexU, long iIndexV, const KORMathPoint& iPoint);
  void SetOneWeight(long iIndexU, long iIndexV, double iWeight);
  unsigned char IsRational() const;
  // A new legacy NURBS curve element of the model at the local u (iso 1) or v of the parameter, bound as
  // KORNurbsCurve (null when no class serves it); the factory is not used.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                      KORGeoFactory* iFactory) const override;

  using KORSurfaceOlv::GetEndLimit;
  using KORSurfaceOlv::GetInternalLimits;
  using KORSurfaceOlv::GetLimits;
  using KORSurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  KORSurLimits GetLimits() const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  // The reference forms give what the value forms give: the modeler's operators read only these, and an
  // argument left as it was would be taken for the surface's limits.
  void GetStartLimit(KORSurParam& oParam) const override { oParam = GetStartLimit(); }
  void GetEndLimit(KORSurParam& oParam) const override { oParam = GetEndLimit(); }
  void GetLimits(KORSurLimits& oLimits) const override { oLimits = GetLimits(); }
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override
  {
    oLimits = GetInternalLimits(iPatchU, iPatchV);
  }

  // Not offered on a legacy NURBS surface: they leave their arguments as they were.
  void Set(const KORKnotVector&, const KORKnotVector&, const long&, const KORMathGridOfPoints&, const double*) {}
  void Extrapol(const KORKnotVector&, const KORKnotVector&, const long&, const KORMathGridOfPoints&, const double*) {}
  void GetOriginalParametrisationDATA(double&, double&, double&, double&) const {}
  void GetExtrapolationData(double*, double*) const {}
  void SetExtrapolationData(double*, double*, long, long) {}

private:
  std::shared_ptr<const KORKnotVector> _knotsU;
  std::shared_ptr<const KORKnotVector> _knotsV;
};

#endif

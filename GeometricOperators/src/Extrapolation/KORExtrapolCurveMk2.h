#ifndef KORExtrapolCurveMk2_h
#define KORExtrapolCurveMk2_h

#include "KORCrvParam.h"
#include "KORExtrapolCurve.h"
#include "KORExtrapolSurface.h"

class KORCurve;
class KOREdgeCurve;
class KORMathSetOfPointsND;
class KORMathVector2D;
class KORPCurve;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// The curve extension of this library, by the kind of the curve: NURBS and spline curves (and their
// parameter-plane forms, whose support then widens to hold them), intersection curves (both supports,
// then the p-curves), similar and merged curves (each support curve, then the mappings), p-lines (the
// support only). Other curves are left as they are.
class KORExtrapolCurveMk2 : public KORExtrapolCurve
{
public:
  KORExtrapolCurveMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORCrvParam& iEnd, double iLength);

  int Run() override;

  // The parameter step that covers the length along iCurve at iParam at first order: the length over the
  // first derivative's norm. 0 where that norm is below KOREpsg, so that such an end stays as it is.
  double ComputeParamToReach(const KORCurve* iCurve, const KORCrvParam& iParam) const;

protected:
  // A nested surface extension from iParam across iSide by iVector; kept apart so tests can watch it.
  virtual void ExtendSurface(KORSurface* iSurface, const KORSurParam& iParam, KORExtrapolSurface::KORSurfaceSide iSide,
                             const KORMathVector2D& iVector);

private:
  void RunOnNurbsCurve();
  void RunOnPNurbs();
  void RunOnSplineCurve();
  void RunOnPSpline();
  void RunOnIntCurve();
  void RunOnPLine();
  void RunOnEdgeCurve();
  // Widens iSurface so that its maximal limits hold iBox (iTolerant: within a tolerance scaled by the
  // limits), by its low corner then its high corner.
  void ExtrapolSurface(KORSurface* iSurface, const KORSurLimits& iBox, bool iTolerant);
  void WidenSupportOf(const KORPCurve* iPCurve, bool iTolerant);
  void ExtendSupports(KOREdgeCurve* iEdge);
  // After its support is extended, a trivial mapping becomes an identity and the mapping takes the
  // support's maximal limits (a mapping by couples is lengthened later).
  void UpdateMappingOf(KOREdgeCurve* iEdge, const KORCurve* iSupport) const;
  void ResynchroniseMappings(KOREdgeCurve* iEdge);
  // Lengthens the couples of each mapping by couples over the parts of its two curves that the
  // extension added and that still run together.
  void ExtendCoupleMappings(KOREdgeCurve* iEdge);
  // The couples from (iRefStart, iStart) towards the targets along which R and C run together, into
  // oCouples (beginning with the start couple); false when they part at once.
  bool Propagate(const KORCurve* iReference, double iRefStart, double iRefTarget, const KORCurve* iCurve,
                 double iStart, double iTarget, double iTolerance, KORMathSetOfPointsND& oCouples) const;

  KORCrvParam _end;
  double _length;
};

#endif

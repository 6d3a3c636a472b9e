#ifndef KORPCurveOlv_h
#define KORPCurveOlv_h

#include "KORCurveOlv.h"
#include "KORKnotVector.h"
#include "KORPCurve.h"

#include <memory>
#include <vector>

class KORMathFunctionX;
class KORMathTransformation2D;
class KORMathVector2D;
class KORSurface;
class KORSurLimits;
class KORSurParam;

// A legacy curve on a surface (late type "KOR_12_1") served as the modeler's KORPCurve: a curve in the
// parameter plane of a support surface. Its 3D evaluation, parameters and limits are those of the curve
// base; the parameter plane is evaluated by the legacy evaluator, and the arcs' polynomials are read
// into a table that lives between the first OpenEquationUV and the matching last CloseEquationUV.
// The support and the 3D curve are bound on first request and kept, one reference each.
class KORPCurveOlv : public KORCurveOlv
{
  KORDeclareClass

public:
  explicit KORPCurveOlv(KORBaseUnknown* iElementObject);
  ~KORPCurveOlv() override;
  KORPCurveOlv(const KORPCurveOlv&) = delete;
  KORPCurveOlv& operator=(const KORPCurveOlv&) = delete;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  const KORKnotVector* GetKnotVector() const override { return &_knots; }
  // The box of the edge in space, in both forms.
  KORMathBox GetBoundingBox() const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  void SetLimits(const KORCrvLimits& iLimits) override;

  // The support (a plane or a Bezier surface) and the 3D curve, kept once bound; neither carries a
  // reference for the caller. A support of another type raises 2603; a 3D curve of a type that has no
  // legacy interface answers null.
  KORSurface* GetSurface() const;
  KORCurve* GetCurve() const;

  // The parameter plane: (u, v) as a parameter of the support, and its derivatives.
  KORSurParam EvalPointUV(const KORCrvParam& iParam) const;
  KORMathVector2D EvalFirstDerivUV(const KORCrvParam& iParam) const;
  KORMathVector2D EvalSecondDerivUV(const KORCrvParam& iParam) const;
  KORMathVector2D EvalThirdDerivUV(const KORCrvParam& iParam) const;

  // The equations of the parameter plane, arc i counted from 0 at the first arc of the limits. The
  // functions stay owned by the table. Asked while no table is open they raise 4818; an arc outside
  // the limits raises the legacy code of a bad index. Nothing changes on a refusal.
  void OpenEquationUV() const;
  void CloseEquationUV() const;
  void GetEquationUV(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;
  void GetGlobalEquationUV(const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;

  // What a legacy curve on a surface does not offer.
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const;
  double GetPrecisionUV(const KORCrvLimits&) const { return 0.0; }
  unsigned char IsInvariantUV(const KORMathTransformation2D&, KORMathTransformation1D*) const { return 0; }
  void EvalUV(const KORCrvParam&, const KORCrvEvalCommand&, KORSurParam*, KORMathVector2D*, KORMathVector2D*,
              KORMathVector2D*) const
  {
  }
  void GetInternalMaxBoundingBoxUV(long, KORSurLimits&) const {}
  void SetSurface(KORSurface* iSurface);
  KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                          KORSetOfCrvParams* oImageParams) const;
  KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D* iTransformation,
                                                          KORSurface* iSurface, KORPCurve*& oPCurve,
                                                          KORMathTransformation1D& oParamMapping) const;
  KORSurLimits GetBoundingBoxUV(const KORCrvLimits& iLimits) const;
  KORSurLimits GetBoundingBoxUV() const;
  void GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const;
  void GetBoundingBoxUV(KORSurLimits& oBox) const;
  KORSurLimits GetInternalBoundingBoxUV(long iArc) const;
  void GetInternalBoundingBoxUV(long iArc, KORSurLimits& oBox) const;

private:
  // One parameter-plane evaluation (mask 32 + the order bit) at the parameter's arc and local value.
  void EvalUVOne(const KORCrvParam& iParam, int iMask, double oValues[2]) const;
  // The first arc and the number of arcs of the current limits.
  void ArcsOfLimits(int& oFirstArc, int& oCount) const;
  void ReleaseTable() const;

  KORKnotVector _knots;
  mutable int _openCount = 0;
  // Entries 0 and 1 the global u and v, then the u of each arc, then the v of each arc.
  mutable std::vector<std::unique_ptr<KORMathFunctionX>> _equations;
  mutable KORBaseUnknown* _support = nullptr;
  mutable KORCurve* _curve = nullptr;
};

#endif

#ifndef KORPCurve_h
#define KORPCurve_h

#include "KORCurve.h"

class KORCrvEvalCommand;
class KORCrvLimits;
class KORCrvParam;
class KORGeoFactory;
class KORMathFunctionX;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORMathVector2D;
class KORSetOfCrvParams;
class KORSurface;
class KORSurLimits;
class KORSurParam;

extern const IID IID_KORPCurve;

// A curve drawn in the parameter plane of a support surface; its 3D operations evaluate it on the
// surface. A box in the parameter plane is given as surface limits.
class KORPCurve : public KORCurve
{
  KORDeclareInterface(KORPCurve)

public:
  // Result of CreateEquivalentPCurve.
  enum KORCreationDiagnostic
  {
    KORCreationDone = 0,
    KORCreationFailed = 2
  };

  virtual KORSurface* GetSurface() const = 0;
  virtual void SetSurface(KORSurface* iSurface) = 0;
  virtual KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const = 0;
  virtual void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oUV,
                      KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                      KORMathVector2D* oThirdDeriv) const = 0;
  // Deprecated: use Lock.
  virtual void OpenEquationUV() const = 0;
  // Deprecated: use Unlock.
  virtual void CloseEquationUV() const = 0;
  virtual void GetEquationUV(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const = 0;
  virtual void GetGlobalEquationUV(const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const = 0;
  // A 3D curve of the same geometry, created in the factory given.
  virtual KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                                  KORSetOfCrvParams* oImageParams) const = 0;
  // Deprecated: use GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&).
  virtual KORSurLimits GetBoundingBoxUV(const KORCrvLimits& iLimits) const = 0;
  // Deprecated: use GetBoundingBoxUV(KORSurLimits&).
  virtual KORSurLimits GetBoundingBoxUV() const = 0;
  virtual void GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const = 0;
  virtual void GetBoundingBoxUV(KORSurLimits& oBox) const = 0;
  // Deprecated: use GetInternalBoundingBoxUV(long, KORSurLimits&).
  virtual KORSurLimits GetInternalBoundingBoxUV(long iArc) const = 0;
  virtual void GetInternalBoundingBoxUV(long iArc, KORSurLimits& oBox) const = 0;
  virtual void GetInternalMaxBoundingBoxUV(long iArc, KORSurLimits& oBox) const = 0;
  virtual double GetPrecisionUV(const KORCrvLimits& iLimits) const = 0;
  virtual unsigned char IsInvariantUV(const KORMathTransformation2D& iTransformation,
                                      KORMathTransformation1D* oParamMapping) const = 0;
  // The image on another surface through a transformation of the parameter plane.
  virtual KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D* iTransformation,
                                                                  KORSurface* iSurface, KORPCurve*& oPCurve,
                                                                  KORMathTransformation1D& oParamMapping) const = 0;
  virtual KORCurve* GetCurve() const = 0;
  // Deprecated: use EvalUV.
  virtual KORSurParam EvalPointUV(const KORCrvParam& iParam) const = 0;
  // Deprecated: use EvalUV.
  virtual KORMathVector2D EvalFirstDerivUV(const KORCrvParam& iParam) const = 0;
  // Deprecated: use EvalUV.
  virtual KORMathVector2D EvalSecondDerivUV(const KORCrvParam& iParam) const = 0;
  // Deprecated: use EvalUV.
  virtual KORMathVector2D EvalThirdDerivUV(const KORCrvParam& iParam) const = 0;

  // The p-curves that answer a kind of their own (see KORGeometryKind.h).
  static constexpr bool HasKind(KORGeometryKind iKind)
  {
    return iKind == KORGeometryKind::PLine || iKind == KORGeometryKind::PCircle || iKind == KORGeometryKind::PEllipse ||
           iKind == KORGeometryKind::PNurbs || iKind == KORGeometryKind::PSpline;
  }
};

KORDeclareHandler(KORPCurve, KORCurve);

#endif

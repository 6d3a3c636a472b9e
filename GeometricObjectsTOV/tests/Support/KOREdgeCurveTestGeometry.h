#ifndef KOREdgeCurveTestGeometry_h
#define KOREdgeCurveTestGeometry_h

// Persistent test geometry for the edge curves: a surface of a chosen kind (type 910) and a straight
// p-curve lying on it (type 911), both registered in the current stream version; and foreign curve
// data describing a straight segment, a persistent attribute of the domain "KOREdgeTestDomain".

#include "KORCanonicalCurveTOV.h"
#include "KORForeignCurveData.h"
#include "KORGeometryTOV.h"
#include "KORManagerTestDefaults.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORRootContainerTOV.h"

class KORMathVector2D;

// Type codes of the surfaces the intersection curve tells apart.
inline constexpr unsigned int KOREdgeTestPlaneType = 0x06090004u;
inline constexpr unsigned int KOREdgeTestCylinderType = 0x06051005u;
inline constexpr unsigned int KOREdgeTestOtherSurfaceType = 0x06070004u;

// A surface that only answers its kind.
class KOREdgeTestSurface : public KORGeometryTOV, public KORManagerTestSurfaceDefaults
{
  KORDeclareClass

public:
  explicit KOREdgeTestSurface(unsigned int iTypeCode = KOREdgeTestPlaneType);
  static KORBaseUnknown* Create();

  KORSurface* Itf() const { return static_cast<KORSurface*>(GetInterface()); }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 910; }
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

private:
  unsigned int _typeCode;
};

// The p-curve O + t D, t in [low, high] (its maximum limits are wider by iMargin on each side), on a
// surface it holds one use of. It has no closed form unless asked, and cannot project a point.
class KOREdgeTestPCurve : public KORCanonicalCurveTOV
{
  KORDeclareClass

public:
  KOREdgeTestPCurve();
  static KORBaseUnknown* Create();

  // Once in a container.
  void Define(KORSurface* iSurface, const KORMathPoint& iOrigin, const KORMathVector& iDirection, double iLow,
              double iHigh, double iMargin = 0.0, unsigned char iHasMathCurve = 0);
  KORPCurve* Itf() const { return static_cast<KORPCurve*>(GetInterface()); }
  KORMathPoint PointAt(double iT) const { return _origin + iT * _direction; }

  // Curve.
  using KORCanonicalCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;
  KORCrvParam GetStartLimit() const override;
  void GetStartLimit(KORCrvParam& oParam) const override;
  KORCrvParam GetEndLimit() const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  KORCrvLimits GetLimits() const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  KORCrvLimits GetMaxLimits() const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void SetLimits(const KORCrvLimits& iLimits);
  unsigned char IsClosed() const override { return 0; }
  unsigned char HasMathCurve() const override { return _hasMathCurve; }

  // P-curve: the surface; the rest is not used by the edge curves.
  KORSurface* GetSurface() const { return _surface; }
  void SetSurface(KORSurface*) { KORManagerTestUnused("SetSurface"); }
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam&, KORCrvParam&) const;
  void EvalUV(const KORCrvParam&, const KORCrvEvalCommand&, KORSurParam*, KORMathVector2D*, KORMathVector2D*,
              KORMathVector2D*) const;
  void OpenEquationUV() const { KORManagerTestUnused("OpenEquationUV"); }
  void CloseEquationUV() const { KORManagerTestUnused("CloseEquationUV"); }
  void GetEquationUV(long, const KORMathFunctionX*&, const KORMathFunctionX*&) const;
  void GetGlobalEquationUV(const KORMathFunctionX*&, const KORMathFunctionX*&) const;
  KORCurve* Create3DCurve(KORGeoFactory*, KORSetOfCrvParams*, KORSetOfCrvParams*) const;
  KORSurLimits GetBoundingBoxUV(const KORCrvLimits&) const;
  KORSurLimits GetBoundingBoxUV() const;
  void GetBoundingBoxUV(const KORCrvLimits&, KORSurLimits&) const;
  void GetBoundingBoxUV(KORSurLimits&) const;
  KORSurLimits GetInternalBoundingBoxUV(long) const;
  void GetInternalBoundingBoxUV(long, KORSurLimits&) const;
  void GetInternalMaxBoundingBoxUV(long, KORSurLimits&) const;
  double GetPrecisionUV(const KORCrvLimits&) const;
  unsigned char IsInvariantUV(const KORMathTransformation2D&, KORMathTransformation1D*) const;
  KORPCurve::KORCreationDiagnostic CreateEquivalentPCurve(KORMathTransformation2D*, KORSurface*, KORPCurve*&,
                                                          KORMathTransformation1D&) const;
  KORCurve* GetCurve() const;
  KORSurParam EvalPointUV(const KORCrvParam&) const;
  KORMathVector2D EvalFirstDerivUV(const KORCrvParam&) const;
  KORMathVector2D EvalSecondDerivUV(const KORCrvParam&) const;
  KORMathVector2D EvalThirdDerivUV(const KORCrvParam&) const;

  // Object.
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 911; }
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Clear() override;

private:
  KORSurface* _surface = nullptr;
  KORMathPoint _origin;
  KORMathVector _direction;
  double _low = 0.0;
  double _high = 1.0;
  double _margin = 0.0;
  unsigned char _hasMathCurve = 0;
};

// A straight segment P + t U, t in [low, high], given to a foreign curve.
class KOREdgeTestForeignData : public KORForeignCurveData
{
public:
  KOREdgeTestForeignData(const KORMathPoint& iOrigin, const KORMathVector& iDirection, double iLow, double iHigh);
  KOREdgeTestForeignData();
  ~KOREdgeTestForeignData() override { --_Alive; }

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override { return &_UAID; }
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  long Compare(const KORTOVAttribute& iOther) const override;

  KORForeignGeometryData* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  const KORKnotVector* GetKnotVector() const override { return nullptr; }
  void SetLimits(const KORCrvLimits& iLimits) override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const override;
  unsigned char IsPeriodic() const override { return 0; }
  unsigned char IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const override
  {
    return 0;
  }
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) override;

  static const KORTOVAttrId _UAID;
  static int _Alive;

private:
  KORMathPoint _origin;
  KORMathVector _direction;
  double _low = 0.0;
  double _high = 1.0;
};

// Objects put into the working container of a root with the next tag, as the stream reader does.
KOREdgeTestSurface* KOREdgeTestNewSurface(KORRootContainerTOV* iRoot, unsigned int iTypeCode);
KOREdgeTestPCurve* KOREdgeTestNewPCurve(KORRootContainerTOV* iRoot, KORSurface* iSurface, const KORMathPoint& iOrigin,
                                        const KORMathVector& iDirection, double iLow, double iHigh,
                                        double iMargin = 0.0, unsigned char iHasMathCurve = 0);

#endif

#ifndef KORCurveImpl_h
#define KORCurveImpl_h

#include "KORClassMacros.h"
#include "KORCurve.h"
#include "KORGeometryImpl.h"

class KORCrvEvalCommand;
class KORCrvEvalLocal;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORCrvParamReference;
class KORKnotVector;
class KORMathCurve;
class KORMathFunctionX;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfVectors;
class KORMathTransformation1D;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

// Base implementation of the curve interface: every curve operation raises the unavailable-method
// error (internal error 0x20001 with "KORCurveImpl::<operation>", all overloads of a name alike). A
// curve class derives from it and replaces what it supports. Adapters call operations by name on the
// implementation class, so a class that replaces some overloads of a name brings in the others with
// a using-declaration. The operations of the second group are not virtual: the adapter of a derived
// class reaches its own replacement directly. The class is never created through the dictionary.
class KORCurveImpl : public KORGeometryImpl
{
  KORDeclareClass

public:
  KORCurveImpl() = default;
  KORCurveImpl(const KORCurveImpl& iOther) = default;
  KORCurveImpl& operator=(const KORCurveImpl& iOther) = default;
  ~KORCurveImpl() override;

  // Null: the class is not created by name.
  static KORBaseUnknown* CreateItself();

  virtual KORMathPoint EvalPoint(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalFirstDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const;
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, KORMathSetOfPoints*& oPoints,
                    KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  virtual KORCrvParam CreateParam(const double& iLocalValue, const long& iArc) const;
  virtual KORCrvParam CreateParam(const double& iGlobalValue) const;
  virtual const KORCrvParamReference* GetParamReference() const;
  virtual long GetNumberOfComponent() const;
  virtual const KORKnotVector* GetKnotVector() const;
  virtual KORCrvLimits GetLimits() const;
  virtual KORCrvLimits GetMaxLimits() const;
  virtual KORCrvLimits GetInternalMaxLimits(long iArc) const;
  virtual KORCrvLimits GetInternalLimits(long iArc) const;
  virtual KORCrvParam GetStartLimit() const;
  virtual KORCrvParam GetEndLimit() const;
  virtual void SetLimits(const KORCrvLimits& iLimits);
  virtual void Lock();
  virtual void Unlock();
  virtual void OpenEquation() const;
  virtual void CloseEquation() const;
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const;
  virtual void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                 const KORMathFunctionX*& oZ) const;
  virtual unsigned char IsClosed() const;
  virtual KORMathBox GetInternalMaxBoundingBox(long iArc) const;
  virtual KORMathBox GetInternalBoundingBox(long iArc) const;
  virtual KORMathCurve* GetMathCurve() const;
  virtual unsigned char HasMathCurve() const;
  virtual const KORCurve* GetGeometricRep(KORCrvLimits& oLimits, short& oOrientation) const;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                   const KORCrvLimits& iLimits) const;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const;
  virtual KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                             KORSetOfCrvParams* iParams,
                                                             KORSetOfCrvParams* oImageParams) const;
  virtual unsigned char IsContaining(const KORCurve* iOther) const;
  virtual KORGeometry* GetOwner() const;
  virtual KORCrvLimits GetOriginalLimits() const;
  virtual void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const;
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation1D* oParamMapping) const;

  // Reached by the adapter by name; they raise themselves and do not call the operations above.
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const;
  void CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const;
  void GetStartLimit(KORCrvParam& oParam) const;
  void GetEndLimit(KORCrvParam& oParam) const;
  void GetLimits(KORCrvLimits& oLimits) const;
  void GetMaxLimits(KORCrvLimits& oLimits) const;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const;
  void GetInternalMaxBoundingBox(long iArc, KORMathBox& oBox) const;
  void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const;
  // None.
  const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D* oParamMapping) const;
};

#endif

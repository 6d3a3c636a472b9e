#ifndef KORFrFExtractTangentMultiForm_h
#define KORFrFExtractTangentMultiForm_h

#include "KORCrvParam.h"
#include "KORMathVector.h"

#include <memory>

class KORCrvLimits;
class KORFitting;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORLaw;
class KORMathSetOfPointsNDTwoTangents;
class KORPCurve;
class KORSurface;

// A comb of two forms on one knot vector along a curve on a surface (a p-curve within limits) or along
// the first form of a multiform: form 1 is the curve, form 2 the curve displaced by a target
// cross-tangent vector at every parameter. Both are sampled together as one six-dimensional function
// and fitted at once by the fitting operator, the point-set smoothing standing in when the fitting
// operator refuses its input (KORMathInputError).
//
// Vector modes: -1 a surface derivative, 0 a reference vector that only orients, 1 a start vector,
// 2 an end vector, 3 both. The result belongs to the caller once obtained.
class KORFrFExtractTangentMultiForm
{
public:
  KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits, long iOrientation,
                                double iTolerance, const KORMathVector* iReference);
  // iDerivative 1 or -1: the u derivative, other values the v derivative; negative reverses it.
  KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits, long iOrientation,
                                double iTolerance, long iDerivative);
  KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits, long iOrientation,
                                double iTolerance, const KORMathVector* iStart, const KORMathVector* iEnd,
                                KORMathVector* iFixedTarget);
  KORFrFExtractTangentMultiForm(KORGeoFactory* iFactory, const KORFrFNurbsMultiForm* iCurve, long iOrientation,
                                double iTolerance, const KORMathVector* iStart, const KORMathVector* iEnd,
                                KORMathVector* iFixedTarget);
  KORFrFExtractTangentMultiForm(const KORFrFExtractTangentMultiForm& iOther);
  KORFrFExtractTangentMultiForm& operator=(const KORFrFExtractTangentMultiForm& iOther);
  virtual ~KORFrFExtractTangentMultiForm();

  void SetTwinOption() { _twinOption = 1; }
  void SetDegree(long iDegree) { _degree = iDegree; }
  void ImposeNormValues() { _imposeNorms = 1; }
  void ImposeMinimalNorm(double iNorm);
  void ImposeLawOfNorms(KORLaw* iLaw, double iStart, double iEnd);
  // Mode 3 only: the target lengths run from |start| to |end|; both vectors become unit.
  void ComputeLawOfNorms(long iOption);
  // With a p-curve and given vectors: the targets keep the given vectors' normal components.
  void ComputeErrorLaw();

  const KORPCurve* GetInputPCurve() const { return _pcurve; }
  const KORFrFNurbsMultiForm* GetInputMult() const { return _inputMult; }
  double GetRatio() const { return _ratio; }
  long IsTriangularModeOn() const { return _triangularMode; }
  KORFrFNurbsMultiForm* GetTangentMultiForm() const { return _result; }

  void Run();
  void EvalTargetTangent(const KORCrvParam& iParam, KORMathVector& oTarget) const;
  // At a value of the sampling variable: without p-curve and in triangular mode.
  void EvalTargetTangent(double iValue, KORMathVector& oTarget) const;
  void ComputeDegeneratedMultiForm();

protected:
  // 0 on success, 1 when fewer than two samples were obtained.
  long Fitting3D();
  // The fitting operator of the first form (ADVANCED): a place for tests to put their own.
  virtual KORFitting* NewFitting(KORMathSetOfPointsNDTwoTangents* iFirstForm) const;

private:
  friend class KORExtractMarching;

  void InitFromPCurve(const KORPCurve* iPCurve, const KORCrvLimits* iLimits);
  void RecordEndVectors(const KORMathVector* iStart, const KORMathVector* iEnd);
  // The norm given by the law of norms or the imposed law at s; false when neither applies.
  bool NormValue(double iS, double& oNorm) const;
  // Step 4 of the target: unit, length law, then the scale of the tolerance.
  void ScaleTarget(bool iHasNorm, double iNorm, KORMathVector& ioTarget) const;
  // The sampling interval's ends before the ratio.
  void SamplingRange(double& oStart, double& oEnd) const;
  void RunSmoothing(KORMathSetOfPointsNDTwoTangents& iFirst, KORMathSetOfPointsNDTwoTangents& iSecond,
                    double* iParameters);
  void RetryOnLongerDomain();
  void ImposeNorms();

  double _tolerance = 0.0;
  double _ratio = 1.0;
  long _orientation = 1;
  long _vectorMode = 0;
  long _derivative = 0;
  KORMathVector* _fixedTarget = nullptr;
  KORGeoFactory* _factory = nullptr;
  KORSurface* _support = nullptr;
  const KORPCurve* _pcurve = nullptr;
  KORLaw* _imposedLaw = nullptr;
  // Created in the factory; removed there by the last copy that holds it.
  std::shared_ptr<KORLaw> _errorLaw;
  long _twinOption = 0;
  long _degree = 5;
  long _lawOfNorms = 0;
  long _imposeNorms = 0;
  long _lawOfNormsOption = 0;
  double _startNorm = 0.0;
  double _endNorm = 0.0;
  double _referenceNorm = 0.0;
  double _minimalNorm = 0.0;
  double _lawStart = 0.0;
  double _lawEnd = 0.0;
  double _knotStart = 0.0;
  double _knotEnd = 0.0;
  KORMathVector _startVector;
  KORMathVector _endVector;
  KORCrvParam _startParam;
  KORCrvParam _endParam;
  const KORFrFNurbsMultiForm* _inputMult = nullptr;
  KORFrFNurbsMultiForm* _result = nullptr;
  long _triangularMode = 0;
};

#endif

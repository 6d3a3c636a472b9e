#ifndef KORFrFCompositeCurveMapping_h
#define KORFrFCompositeCurveMapping_h

#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORFrFCCvParam;
class KORFrFCompositeCurve;

// A global parameter S in [0, 1] along a composite curve, following its normalised arc length: S gives
// a curve index and a parameter t on that curve with dt/dS and its next derivatives, and back.
class KORFrFCompositeCurveMapping
{
public:
  virtual ~KORFrFCompositeCurveMapping() = default;

  virtual const KORFrFCompositeCurve* GetCompositeCurve() const = 0;
  virtual void SetCompositeCurve(const KORFrFCompositeCurve* iCcv) = 0;
  virtual double* GetBorders(long& oCount) const = 0;
  virtual double GetTotalLength() const = 0;
  virtual KORMathPoint EvalPoint(double iS) = 0;
  virtual void EvalFirstDeriv(double iS, long& oIndex, double& oDt) const = 0;
  virtual KORMathVector EvalFirstDeriv(double iS) = 0;
  virtual void EvalSecondDeriv(double iS, long& oIndex, double& oD2t) const = 0;
  virtual KORMathVector EvalSecondDeriv(double iS) = 0;
  virtual void EvalThirdDeriv(double iS, long& oIndex, double& oD3t) const = 0;
  virtual KORMathVector EvalThirdDeriv(double iS) = 0;
  virtual void Eval(const double* iS, long iCount, long iOrders, long* oIndices, double* oT, double* oDt,
                    double* oD2t, double* oD3t) const = 0;
  virtual void Eval(double iS, long& oIndex, double& oT) const = 0;
  virtual KORCrvParam Eval(double iS, long& oIndex) = 0;
  virtual void SubEval(const double* iS, long iCount, long iOrders, const long* iIndices, double* oT, double* oDt,
                       double* oD2t, double* oD3t) const = 0;
  virtual void SubEval(double iS, long iIndex, double& oT) const = 0;
  virtual KORCrvParam SubEval(double iS, long iIndex) = 0;
  virtual void SubEvalFirstDeriv(double iS, long iIndex, double& oDt) const = 0;
  virtual void SubEvalSecondDeriv(double iS, long iIndex, double& oD2t) const = 0;
  virtual void SubEvalThirdDeriv(double iS, long iIndex, double& oD3t) const = 0;
  virtual void InvEval(const long* iIndices, const double* iT, long iCount, long iOrders, double* oS, double* oDS,
                       double* oD2S, double* oD3S) const = 0;
  virtual double InvEval(long iIndex, double iT, long& oFound) const = 0;
  virtual double InvEval(long iIndex, double iT) const = 0;
  virtual double InvEval(KORFrFCCvParam iParam) const = 0;
  virtual double InvEval(long iIndex, const KORCrvParam* iParam, long& oFound) const = 0;
  virtual double InvEval(long iIndex, const KORCrvParam* iParam) const = 0;
};

// Deletes a mapping and nulls the pointer.
void Remove(KORFrFCompositeCurveMapping*& ioMapping);

#endif

#ifndef KORConeEquation_h
#define KORConeEquation_h

#include "KORMaskedFunctionXY.h"

#include <mutex>

// One coordinate of a cone's patch: f(u, v) = (A v + B) cos(k u - phi) + C v + D (just C v + D when
// the coordinate has no radial part). The cosine and sine of the last u are kept.
class KORConeEquation : public KORMaskedFunctionXY
{
public:
  // The coordinate m of the cone of origin iOrigin[m], circle radius iStartRadius, scales and shift,
  // exterior angle (its cosine and sine) and frame components iI[m], iJ[m], iK[m].
  KORConeEquation(double iOrigin, double iStartRadius, double iScaleU, double iScaleV, double iShiftV,
                  double iCosAlpha, double iSinAlpha, double iI, double iJ, double iK);
  KORConeEquation(const KORConeEquation& iOther);
  KORConeEquation& operator=(const KORConeEquation&) = delete;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  using KORMaskedFunctionXY::EvalFirstDerivX;
  using KORMaskedFunctionXY::EvalFirstDerivY;
  using KORMaskedFunctionXY::EvalSecondDerivX2;
  using KORMaskedFunctionXY::EvalSecondDerivXY;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  // 1 when the coordinate has a radial part.
  int IsRadial() const { return _radial; }

private:
  // cos(k u - phi) and sin(k u - phi), refreshed when u moves by KOREpsilon or more.
  double CachedCosine(double iU) const;
  double CachedSine(double iU) const;
  // The same, 0 for a coordinate without radial part.
  double Cosine(double iU) const;
  double Sine(double iU) const;
  // The value and the partials that the mask asks for (iValueBits the value, twice it the first
  // partials, four times it the second ones), from v and the cosine and the sine of k u - phi.
  template <class Value>
  void Fill(const Value& iV, const Value& iCos, const Value& iSin, long iMask, long iValueBits, Value* oF, Value* oFx,
            Value* oFy, Value* oFxx, Value* oFxy, Value* oFyy) const;

  double _k;
  double _phi;
  double _a;
  double _b;
  double _c;
  double _d;
  mutable double _cosineU;
  mutable double _cosine;
  mutable double _sineU;
  mutable double _sine;
  int _radial;
  // The caches are shared by every thread that evaluates the function.
  mutable std::mutex _cacheMutex;
};

#endif

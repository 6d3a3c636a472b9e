#ifndef KORExtrSurValid_h
#define KORExtrSurValid_h

#include "KORMathFunctionX.h"

class KORMathFunctionXY;
class KORSurface;

// |Su x Sv|^2 along the start iso-V curve of a surface, as a function of U on one U patch, and the
// check that this normal vanishes nowhere inside the surface's U range. Lives for one check: the
// surface stays locked from construction to destruction, so that its patch equations stay valid.
class KORExtrSurValid : public KORMathFunctionX
{
public:
  explicit KORExtrSurValid(const KORSurface* iSurface);
  // Same surface and fixed V, no functions (built again by the next patch).
  KORExtrSurValid(const KORExtrSurValid& iOther);
  KORExtrSurValid& operator=(const KORExtrSurValid&) = delete;
  ~KORExtrSurValid() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // False before the functions of a patch are built; else true when all of Su and Sv serve iOption.
  int IsOption(long iOption) const override;
  KORMathFunctionX* Duplicate() const override;

  double Eval(const double& iU) const override;
  double EvalFirstDeriv(const double& iU) const override;
  void Eval(const double& iU, long iMask, double* oF, double* oFirst, double* oSecond) const override;
  KORMathInterval Eval(const KORMathInterval& iU) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iU) const override;
  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;

  // True when the normal is defined at iU of the current patch, or degenerate only within a
  // parameter tolerance of the patch's ends.
  unsigned char IsNormalOk(const double& iU) const;
  // True when every minimum of the function on the patches of the U range passes IsNormalOk.
  unsigned char CheckExtrSur();

private:
  // Sets the current U patch; its U range (local values) within the surface's limits.
  void GetInterval(const long& iPatchU, KORMathInterval& oInterval);
  // The U range (local values) of a patch within the surface's limits.
  void PatchRange(long iPatchU, KORMathInterval& oInterval) const;
  // Su and Sv of the current patch at the fixed V.
  void UpdateEquation();
  void DeleteFunctions();
  void Derivatives(const double& iU, double oSu[3], double oSv[3]) const;

  const KORSurface* _surface;
  long _patchU;
  long _patchV;
  double _v;
  const KORMathFunctionX* _su[3];
  const KORMathFunctionX* _sv[3];
  const KORMathFunctionXY* _du[3];
  const KORMathFunctionXY* _dv[3];
};

#endif

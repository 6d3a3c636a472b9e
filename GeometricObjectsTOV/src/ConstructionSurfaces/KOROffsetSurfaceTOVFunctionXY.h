#ifndef KOROffsetSurfaceTOVFunctionXY_h
#define KOROffsetSurfaceTOVFunctionXY_h

#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"

#include <memory>

// One coordinate of the offset of a surface patch: F_k = S_k + d N_k, S = (X, Y, Z) the patch's
// coordinate functions, N its unit normal (oriented as Su ^ Sv), d the offset value and k the
// coordinate index (0, 1, 2). The normal and its derivatives come from a KORMathNormal on X, Y, Z
// centred on the patch, which also gives the limit normal where Su ^ Sv vanishes.
//
// The functions built by the constructor refer to X, Y, Z without owning them (they are the basis's
// patch equations, valid while the basis is locked); DeepDuplicate gives a function that owns deep
// copies of them.
class KOROffsetSurfaceTOVFunctionXY : public KORMathFunctionXY
{
public:
  KOROffsetSurfaceTOVFunctionXY(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                                double iOffset, long iCoordinate, double iCenterU, double iCenterV);
  ~KOROffsetSurfaceTOVFunctionXY() override;
  KOROffsetSurfaceTOVFunctionXY(const KOROffsetSurfaceTOVFunctionXY&) = delete;
  KOROffsetSurfaceTOVFunctionXY& operator=(const KOROffsetSurfaceTOVFunctionXY&) = delete;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True for the point evaluations only (no bit beyond 7).
  int IsOption(long iMask) const override;
  // Shares X, Y, Z with this function.
  KORMathFunctionXY* Duplicate() const override;
  // Owns deep copies of X, Y, Z.
  KORMathFunctionXY* DeepDuplicate() const override;
  // True when this function owns its coordinate functions.
  bool OwnsCoordinates() const { return _owned[0] != nullptr; }

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  // A safe (not tight) enclosure: the normal component is bounded by the enclosure of Su ^ Sv over
  // its length, the length kept above KOREpsg and the component clipped to [-1, 1].
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  // Grid form; the base's form when second derivatives are asked.
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;

private:
  // What one point evaluation gives.
  struct Values
  {
    double f = 0.0;
    double fu = 0.0;
    double fv = 0.0;
    double fuu = 0.0;
    double fuv = 0.0;
    double fvv = 0.0;
  };
  // The results of iMask (bits 1, 2, 4) at (u, v).
  Values EvalAt(double iU, double iV, long iMask) const;

  const KORMathFunctionXY* _functions[3];
  std::unique_ptr<KORMathFunctionXY> _owned[3];
  double _offset;
  long _coordinate;
  double _centerU;
  double _centerV;
  KORMathNormal _normal;
};

#endif

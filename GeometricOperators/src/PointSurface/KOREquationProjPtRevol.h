#ifndef KOREquationProjPtRevol_h
#define KOREquationProjPtRevol_h

#include "KORMathAxis.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint.h"


class KORCurve;

// Half the derivative, in the profile parameter t, of the squared distance from a point P to the
// parallel circle of the profile point C(t), seen in P's meridian half-plane (side +1) or in the
// opposite one (side -1): (1 - side rhoP / r) (X X' + Y Y') + (Z - hP) Z', the profile (X, Y, Z) in
// the frame of the axis, r its distance to the axis. Its roots are the normal projections of P onto
// the surface of revolution. A profile point on the axis raises 0x20001.
class KOREquationProjPtRevol : public KORMathFunctionX
{
public:
  // The profile's global coordinate functions (the curve's, which outlives the equation) and the
  // affine map to the axis frame: local = matrix global + shift. The functions are evaluated once per
  // value and mapped, rather than each local coordinate combining all three.
  struct Profile
  {
    const KORMathFunctionX* global[3];
    double matrix[3][3];
    double shift[3];
  };

  KOREquationProjPtRevol(const Profile& iProfile, double iPointRadius, double iPointHeight);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  double Eval(const double& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetSide(long iSide) { _side = iSide; }
  long GetSide() const { return _side; }

private:
  void Values(double iT, int iOrder, double oValues[3]) const;

  Profile _profile;
  double _pointRadius;
  double _pointHeight;
  long _side = 1;
};

// The same function under the name its normal-projection users know it by.
class KOREquationProjectionPtRevol : public KOREquationProjPtRevol
{
public:
  using KOREquationProjPtRevol::KOREquationProjPtRevol;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
};

// The profile of a surface of revolution in the frame of its axis, and the point's radius and height
// there. Raises 0x20005 (iCaller) when the axis frame has no inverse.
struct KORRevolFrame
{
  KOREquationProjPtRevol::Profile profile;
  double pointRadius;
  double pointHeight;
};
KORRevolFrame KORProfileInAxisFrame(const KORMathPoint& iPoint, KORCurve* iProfile, const KORMathAxis& iAxis,
                                    const char* iCaller);

KOREquationProjPtRevol* CreateEquationProjPtRevol(const KORMathPoint& iPoint, KORCurve* iProfile, KORMathAxis iAxis);
KOREquationProjectionPtRevol* CreateEquationProjectionPtRevol(const KORMathPoint& iPoint, KORCurve* iProfile,
                                                              const KORMathAxis& iAxis);

#endif

#ifndef KORChamferInitSystem_h
#define KORChamferInitSystem_h

#include "KORChamferSection.h"
#include "KORChamferSupports.h"
#include "KORMathSystem.h"

#include <memory>

class KORMathFunctionX;
class KORMathFunctionXY;

// The start system of a chamfer: its section's three equations with one track bound to a curve
// (u(t), v(t)) of the parameter plane of its surface. With side 2 the curve lies on the second surface
// and the unknowns are (u1, v1, t); with any other side it lies on the first and they are (t, u2, v2).
// Its roots are where a chamfer track crosses the curve. The functions are borrowed from whoever
// holds the equations.
class KORChamferInitSystem : public KORMathSystem
{
public:
  KORChamferInitSystem(const KORChamferInitSystem&) = delete;
  KORChamferInitSystem& operator=(const KORChamferInitSystem&) = delete;
  ~KORChamferInitSystem() override;

  using KORMathSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  // True when the free track's surface over its (u, v) box and the bound track's over its t interval
  // lie farther apart than a section can reach (the squared gap of their boxes above W^2 + 1).
  bool FindRootNearSingularity(const KORMathIntervalND& iBox) const override;

  // Another curve, on the same side or on iSide.
  void SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  void SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide);

  long GetSide() const { return _side; }
  // W, the bound of a section's width.
  double GetWidthBound() const { return _widthBound; }
  // (u1, v1, u2, v2) of the three unknowns.
  void ToTrackPoint(const double* iX, double* oPoint) const;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

protected:
  KORChamferInitSystem(const KORMathFunctionXY* const iFirst[3], const KORMathFunctionXY* const iSecond[3],
                       const KORMathFunctionX* iU, const KORMathFunctionX* iV, const long& iSide,
                       std::unique_ptr<KORChamferSection> iSection, const double* iCentre1, const double* iCentre2);

private:
  // The unknown of the curve parameter, and the first of the free surface's two.
  long CurveUnknown() const { return _side == 2 ? 2 : 0; }
  long FreeUnknown() const { return _side == 2 ? 0 : 1; }
  // The track point and the curve's derivative (du/dt, dv/dt) at the unknowns.
  void Map(const double* iX, double* oPoint, double* oDerivative) const;

  KORChamferSupports _supports;
  std::unique_ptr<KORChamferSection> _section;
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
  long _side;
  double _widthBound;
};

#endif

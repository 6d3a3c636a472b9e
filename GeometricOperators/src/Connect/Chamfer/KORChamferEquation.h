#ifndef KORChamferEquation_h
#define KORChamferEquation_h

#include "Analysis/KOREquationUse.h"
#include "KORChamferSection.h"
#include "KORChamferSupports.h"
#include "KORMathImplicitSystem.h"

#include <memory>

class KORSurface;

// The implicit system of a chamfer between two surfaces in (u1, v1, u2, v2): the three equations of
// its section (KORChamferSection), marched into the chamfer's tracks. It holds a use of both
// surfaces' equations from construction to destruction. Where the section is degenerate or a normal
// undefined, the value is (1, 1, 1), never a root, and the Jacobian zero.
class KORChamferEquation : public KORMathImplicitSystem
{
public:
  KORChamferEquation(const KORChamferEquation&) = delete;
  KORChamferEquation& operator=(const KORChamferEquation&) = delete;
  ~KORChamferEquation() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // Between two planes the Jacobian is the same everywhere: the second derivatives are all zero.
  void EvalHessian(const double* iX, double* oHessians) const override;

  // -1 when the tangent iT at iX runs against the wanted sense (1 or -1), +1 otherwise: the sense of
  // the velocity of the section's ends along N1 x N2, the unoriented normals.
  virtual long GetMarchingSense(long iSense, const double* iX, const double* iT) const;
  // A bound of the distance between the two ends of a section.
  double GetWidthBound() const { return _section->WidthBound(); }

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

protected:
  KORChamferEquation(KORSurface* iSurface1, KORSurface* iSurface2, std::unique_ptr<KORChamferSection> iSection);

private:
  KOREquationUse<KORSurface> _use1;
  KOREquationUse<KORSurface> _use2;
  KORChamferSupports _supports;
  std::unique_ptr<KORChamferSection> _section;
};

#endif

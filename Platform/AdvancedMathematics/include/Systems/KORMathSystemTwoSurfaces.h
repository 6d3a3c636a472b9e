#ifndef KORMathSystemTwoSurfaces_h
#define KORMathSystemTwoSurfaces_h

#include "KORMathCoordinateTriple.h"
#include "KORMathSystem.h"

class KORMathFunctionXY;
template <class T>
struct KORSurfaceJet;

// Four equations in the parameters (u1, v1, u2, v2) of two surfaces S1 and S2, each given by its three
// coordinate functions (borrowed), from their points, first and second partials: a subclass writes
// the equations and their Jacobian once for numbers and once for intervals. With the interval forms
// of every coordinate function (values, first and second partials) the search is by intervals.
class KORMathSystemTwoSurfaces : public KORMathSystem
{
public:
  using KORMathSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;
  int IsOption(long iMask) const override;
  void EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF, KORMathInterval* oJacobian) const override;

protected:
  // iName names the subclass in the error raised for a null function.
  KORMathSystemTwoSurfaces(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                           const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2,
                           const char* iName);

  // The values and, when oJacobian is not null, the Jacobian by rows.
  virtual void EvalOnJets(const KORSurfaceJet<double>& iFirst, const KORSurfaceJet<double>& iSecond, double* oF,
                          double* oJacobian) const = 0;
  virtual void EvalOnJets(const KORSurfaceJet<KORMathInterval>& iFirst, const KORSurfaceJet<KORMathInterval>& iSecond,
                          KORMathInterval* oF, KORMathInterval* oJacobian) const = 0;

  // X1, Y1, Z1, X2, Y2, Z2.
  const KORMathFunctionXY* const* GetFunctions() const { return _functions; }
  // Both surfaces' points with their first and second partials at (u1, v1, u2, v2).
  void EvalJets(const double* iX, KORSurfaceJet<double>& oFirst, KORSurfaceJet<double>& oSecond) const;

private:
  const KORMathFunctionXY* _functions[6];
  // A surface's three coordinates read with one cosine and sine where they share an angle.
  KORMathCoordinateTriple _coordinates[2];
};

#endif

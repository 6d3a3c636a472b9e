#ifndef KORStylingFilletSectionEval_h
#define KORStylingFilletSectionEval_h

#include "KORMathFunctionX.h"
#include "KORMathVector.h"
#include "KORStylingFilletShape.h"

#include <array>

class KORMathNxNFullSymMatrix;

// The constrained least-squares reshaping of a 7-point degree-6 section polygon in its local frame
// (section plane z = 0, chord along x). Five displacements are free: Q2 and Q1 along T0, Q4 and Q5
// along T1, Q3 along x; Q0 and Q6 never move. Each iteration keeps the end curvatures (the curvature
// points follow their legs), gives the section the curvature 1/Rmin at t = 0.5 bending towards -y
// (through y3) and minimises the energy x^T diag(E, E, E) x over the linearised displacements.
// Polygons are 21 doubles, point by point; the least-squares rows are ordered 7c + i (coordinate c
// of point i).
class KORStylingFilletSectionEval : public KORMathFunctionX
{
public:
  // iTN: T0, T1, N0, N1. iLegData: the section's leg data, stored and handed on by Duplicate only.
  // The matrices are the Gram matrices of the 1st to 3rd derivatives of the degree-6 Bernstein basis;
  // they are read by ConstrucAllMatrice and must live until then.
  KORStylingFilletSectionEval(const KORMathVector* iTN, const KORMathVector& iStart, const KORMathVector& iEnd,
                              double iK0, double iK1, const double* iLegData, const KORMathNxNFullSymMatrix* iM1,
                              const KORMathNxNFullSymMatrix* iM2, const KORMathNxNFullSymMatrix* iM3);
  ~KORStylingFilletSectionEval() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetRefShape(const double* iCoords21);
  void SetRmin(double iRmin);
  // E = w0 M1 + w1 M2 + w2 M3, plus 10000 w3 times the square of the second difference Q2 - 2 Q3 + Q4,
  // and the Bernstein values and derivatives at t = 0.5.
  void ConstrucAllMatrice(const double* iWeights4);

  using KORMathFunctionX::Eval;
  // Runs at most 5 iterations from the reference polygon (the argument is not used) and returns the
  // last distance: the change of y3 that the middle condition made after the last step, 0 when the
  // step made it grow. Each iteration writes a trace line on the modeler's standard output.
  double Eval(const double& iUnused) const override;
  // Eval, then the result polygon into oCoords21.
  double EvalShape(double iUnused, double* oCoords21);
  // Sets y3 so that the section has the curvature 1/Rmin at t = 0.5; oOut[0] = the new y3,
  // oOut[1] = |change of y3|. Keeps the derivatives of y3 in the x coordinates for the linearisation.
  void AppliqueContrainte(double* ioCoords21, double* oOut) const;
  // Places Q2 and Q4 so that the end curvatures are kept; oG0, oG1 as the working shape gives them.
  void AppliqueG2Contrainte(double* ioCoords21, double& oG0, double& oG1) const;

private:
  // Basis B (21 x 5): the columns that do not depend on the iterate.
  void InitBasis();
  // The iterate's rows of B: the linearised middle condition and the curvature points following
  // their legs.
  void UpdateBasis(double iG0, double iG1) const;
  // One least-squares step on ioCoords21, left untouched when the normal equations are singular
  // or the step is not finite (false).
  bool Step(double* ioCoords21) const;
  double& B(long iRow, long iColumn) const { return _basis[static_cast<std::size_t>(5 * iRow + iColumn)]; }

  KORMathVector _t0;
  KORMathVector _t1;
  KORMathVector _n0;
  KORMathVector _n1;
  KORMathVector _start;
  KORMathVector _end;
  double _k0 = 0.0;
  double _k1 = 0.0;
  std::array<double, 4> _legData{};
  const KORMathNxNFullSymMatrix* _m1 = nullptr;
  const KORMathNxNFullSymMatrix* _m2 = nullptr;
  const KORMathNxNFullSymMatrix* _m3 = nullptr;
  std::array<double, 49> _energy{};
  mutable std::array<double, 105> _basis{};
  std::array<double, 7> _b{};
  std::array<double, 7> _db{};
  std::array<double, 7> _d2b{};
  std::array<double, 21> _reference{};
  mutable std::array<double, 21> _result{};
  // dy3/dx_i of the middle condition at the last AppliqueContrainte.
  mutable std::array<double, 7> _dy3{};
  double _rmin = 1.0;
  mutable KORStylingFilletShape _work;
};

#endif

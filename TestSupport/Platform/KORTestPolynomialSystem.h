#ifndef KORTestPolynomialSystem_h
#define KORTestPolynomialSystem_h

#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXY.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// A polynomial of (x, y) from its terms {k, l, coefficient} of x^k y^l.
struct KORTestTerm
{
  long k, l;
  double coefficient;
};

inline KORMathPolynomXY KORTestPolynomial(std::initializer_list<KORTestTerm> iTerms)
{
  long degreeX = 0, degreeY = 0;
  for (const KORTestTerm& term : iTerms)
  {
    degreeX = std::max(degreeX, term.k);
    degreeY = std::max(degreeY, term.l);
  }
  std::vector<double> coefficients(static_cast<std::size_t>((degreeX + 1) * (degreeY + 1)), 0.0);
  for (const KORTestTerm& term : iTerms)
    coefficients[static_cast<std::size_t>(term.k * (degreeY + 1) + term.l)] += term.coefficient;
  return KORMathPolynomXY(degreeX, degreeY, coefficients.data());
}

// (x - a)^2 + (y - b)^2 - r^2.
inline KORMathPolynomXY KORTestCircle(double iA, double iB, double iR)
{
  return KORTestPolynomial({{2, 0, 1.0}, {1, 0, -2.0 * iA}, {0, 2, 1.0}, {0, 1, -2.0 * iB},
                            {0, 0, iA * iA + iB * iB - iR * iR}});
}

// p x + q y - c.
inline KORMathPolynomXY KORTestLine(double iP, double iQ, double iC)
{
  return KORTestPolynomial({{1, 0, iP}, {0, 1, iQ}, {0, 0, -iC}});
}

// f = g = 0 on two polynomials, served three ways: with interval forms, with point forms only (the
// search by samples), or with values only (numerical derivatives).
class KORTestPolynomialSystem : public KORMathSystemXY
{
public:
  enum class Forms
  {
    Intervals,
    Points,
    Values
  };

  KORTestPolynomialSystem(KORMathPolynomXY iF, KORMathPolynomXY iG, Forms iForms)
    : _f(std::move(iF))
    , _g(std::move(iG))
    , _forms(iForms)
  {
  }

  int IsOption(long iMask) const override
  {
    return _forms == Forms::Intervals || (iMask & ~0xfL) == 0;
  }
  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  double EvalF(const double& iX, const double& iY) const override { return _f.Eval(iX, iY); }
  double EvalG(const double& iX, const double& iY) const override { return _g.Eval(iX, iY); }
  void EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
             double* oFxy, double* oFyy) const override
  {
    if (_forms == Forms::Values)
      KORMathSystemXY::EvalF(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
    else
      _f.Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  }
  void EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy, double* oGxx,
             double* oGxy, double* oGyy) const override
  {
    if (_forms == Forms::Values)
      KORMathSystemXY::EvalG(iX, iY, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
    else
      _g.Eval(iX, iY, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
  }
  void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
             KORMathInterval* oFx, KORMathInterval* oFy) const override
  {
    _f.Eval(iX, iY, iMask, oF, oFx, oFy, nullptr, nullptr, nullptr);
  }
  void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
             KORMathInterval* oGx, KORMathInterval* oGy) const override
  {
    _g.Eval(iX, iY, iMask, oG, oGx, oGy, nullptr, nullptr, nullptr);
  }

private:
  KORMathPolynomXY _f;
  KORMathPolynomXY _g;
  Forms _forms;
};

inline std::vector<std::vector<double>> KORTestPoints(const KORMathSetOfPointsND& iSet)
{
  std::vector<std::vector<double>> points;
  for (long i = 0; i < iSet.GetNumberOfPoints(); ++i)
    points.emplace_back(iSet.GetPoint(i), iSet.GetPoint(i) + iSet.GetDimension());
  return points;
}

#endif

#ifndef KORMathHomotopyTwoSystems_h
#define KORMathHomotopyTwoSystems_h

#include "KORMathAttrList.h"
#include "KORMathAttrString.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <vector>

class KORMathSetOfPointsND;
class KORMathSystem;

// The homotopy H(x, w) = (1 - w) F(x) + w G(x) between two square systems F and G of dimension n
// (borrowed): n equations in the n + 1 unknowns (x, w), the weight w last. Its solution curve carries
// a root of F (w = 0) over to a root of G (w = 1); SolveHomotopy follows it from a root of the
// blended system at a start weight towards the weight 1.
class KORMathHomotopyTwoSystems : public KORMathImplicitSystem
{
public:
  KORMathHomotopyTwoSystems(long iDimension, KORMathSystem* iFirst, KORMathSystem* iSecond);
  // The options refer to the object's own attribute.
  KORMathHomotopyTwoSystems(const KORMathHomotopyTwoSystems&) = delete;
  KORMathHomotopyTwoSystems& operator=(const KORMathHomotopyTwoSystems&) = delete;
  ~KORMathHomotopyTwoSystems() override;

  // Follows the curve from (iStart, iWeight), first brought onto it at that weight, towards w = 1
  // within iBounds (n axes) x [0, 1]. oWeights (dimension 1) and oPath (dimension n) receive the
  // path, the start first: a path that cannot move (start at w = 1, or on a face it would leave by)
  // is the start alone. Returns 0 when the path ended on a face of the box (w = 1 or a bound of x);
  // 128 when the start cannot be brought onto the curve (the sets are then empty) or no step leaves
  // it; otherwise the end code of the march (2 closed, 4 step failure, 32 singular point).
  KORMathDiagnostic SolveHomotopy(const KORMathIntervalND& iBounds, const double* iStart, double iWeight,
                                  KORMathSetOfPointsND& oWeights, KORMathSetOfPointsND& oPath);

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

private:
  long _order;
  KORMathSystem* _first;
  KORMathSystem* _second;
  // The marching always runs towards w = 1.
  KORMathAttrString _notInverse;
  KORMathAttrList _options;
  // Values and Jacobians of the two systems, the start, the tangent and the track.
  mutable std::vector<double> _firstValues, _secondValues, _blendValues;
  mutable KORMathNxNFullMatrix _firstJacobian, _secondJacobian;
  std::vector<double> _start, _tangent, _normal;
  KORMathIntervalND _box;
  KORMathSetOfPointsNDWithVectors _track;
};

#endif

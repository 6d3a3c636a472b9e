#ifndef KORBezierArcPolynomials_h
#define KORBezierArcPolynomials_h

#include <memory>
#include <vector>

class KORKnotVector;
class KORMathNurbsMultiForm;
class KORNurbsKnotSequence;

// The arc polynomials of a single non-rational form once every inner knot is raised to the degree
// (each arc then a Bezier arc of its own), made only for the arcs asked: the same values, bit for bit,
// as MultipleKnotInsertion at every inner knot then GetArcCoefficients give, without refining the arcs
// no caller reads. Empty for a form this does not cover (rational, periodic, several forms, no inner
// knot to raise): the caller refines the whole form then.
class KORBezierArcPolynomials
{
public:
  explicit KORBezierArcPolynomials(const KORMathNurbsMultiForm& iForm);
  ~KORBezierArcPolynomials();
  KORBezierArcPolynomials(const KORBezierArcPolynomials&) = delete;
  KORBezierArcPolynomials& operator=(const KORBezierArcPolynomials&) = delete;

  bool Empty() const { return !_target; }
  long Degree() const { return _degree; }
  long Arcs() const { return _arcs; }
  // The knots of the raised form (Arcs() + 1 values).
  const double* Knots() const { return _knots; }
  // x, y then z of arc iArc (from 0), degree + 1 ascending coefficients each, held until the next call.
  const double* Arc(long iArc);

private:
  long _degree = 0;
  long _arcs = 0;
  const double* _knots = nullptr;
  std::unique_ptr<KORNurbsKnotSequence> _current;
  std::unique_ptr<KORNurbsKnotSequence> _targetSequence;
  std::unique_ptr<KORKnotVector> _target;
  // The form's poles as rows of x, y, z.
  std::vector<double> _rows;
  // The arc's pole indices, its refined poles, the refinement's work, the arc's sums and basis block.
  std::vector<long> _poles;
  std::vector<double> _arcRows;
  std::vector<double> _work;
  std::vector<double> _sums;
  std::vector<double> _block;
  // The last pole of the last arc made, and its row.
  long _heldPole = -1;
  double _heldRow[3] = {0.0, 0.0, 0.0};
};

#endif

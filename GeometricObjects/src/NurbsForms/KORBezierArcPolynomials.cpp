#include "KORBezierArcPolynomials.h"

#include "KORKnotVector.h"
#include "KORKnotVectorArcTerms.h"
#include "KORMathNurbsMultiForm.h"
#include "KnotVectors/KORNurbsKnotSequence.h"

#include <algorithm>

KORBezierArcPolynomials::KORBezierArcPolynomials(const KORMathNurbsMultiForm& iForm)
{
  const KORKnotVector* vector = iForm.GetKnotVector();
  if (!vector || vector->IsPeriodic() || iForm.IsRational() || iForm.GetNumberOfForms() != 1 ||
      iForm.GetDimension() != 3 || vector->GetNumberOfArcs() < 2 || !iForm.GetControlPoints())
    return;
  auto current = std::make_unique<KORNurbsKnotSequence>(*vector);
  const long degree = current->Degree();
  // The knot vector an insertion of every inner knot at the degree makes (values kept, multiplicities
  // raised); none raised, the insertion leaves the form as it is and the caller reads it whole.
  std::vector<double> knots = current->Knots();
  std::vector<long> multiplicities = current->Multiplicities();
  bool raised = false;
  for (size_t k = 1; k + 1 < multiplicities.size(); ++k)
    if (multiplicities[k] < degree)
    {
      multiplicities[k] = degree;
      raised = true;
    }
  if (!raised)
    return;
  auto target = std::make_unique<KORKnotVector>(degree, 0, static_cast<long>(knots.size()), knots.data(),
                                                multiplicities.data(), 0);
  if (target->GetNumberOfArcs() != vector->GetNumberOfArcs())
    return;
  const KORMathPoint* poles = iForm.GetControlPoints();
  const long count = vector->GetNumberOfControlPoints();
  _rows.reserve(3 * static_cast<size_t>(count));
  for (long i = 0; i < count; ++i)
    _rows.insert(_rows.end(), {poles[i].GetX(), poles[i].GetY(), poles[i].GetZ()});
  _targetSequence = std::make_unique<KORNurbsKnotSequence>(*target);
  const size_t size = static_cast<size_t>(degree + 1);
  _poles.assign(size, 0);
  _arcRows.assign(3 * size, 0.0);
  _work.assign(current->RefinedRowWorkSize(*_targetSequence, 3), 0.0);
  _sums.assign(3 * size, 0.0);
  _block.assign(size * size, 0.0);
  _degree = degree;
  _arcs = target->GetNumberOfArcs();
  target->GetKnots(_knots);
  _current = std::move(current);
  _target = std::move(target);
}

KORBezierArcPolynomials::~KORBezierArcPolynomials() = default;

const double* KORBezierArcPolynomials::Arc(long iArc)
{
  // The arc's refined poles as the whole refinement makes them (a pole the previous arc ended on is
  // taken again), then summed as ArcPolynomials sums them, from zero, pole by pole, on the arc's block
  // made without the vector's cache (a cache of every arc, for the few arcs read).
  KORArcPoles(*_target, iArc, _poles.data());
  const size_t size = static_cast<size_t>(_degree + 1);
  for (size_t k = 0; k < size; ++k)
  {
    double* row = _arcRows.data() + 3 * k;
    if (_poles[k] == _heldPole)
      std::copy_n(_heldRow, 3, row);
    else
      _current->RefinedRow(_rows.data(), 3, *_targetSequence, _poles[k], row, _work.data());
  }
  _heldPole = _poles[size - 1];
  std::copy_n(_arcRows.data() + 3 * (size - 1), 3, _heldRow);
  _target->ComputeArcInto(iArc, _block.data());
  std::fill(_sums.begin(), _sums.end(), 0.0);
  for (size_t k = 0; k < size; ++k)
    KORAddBlockTerm(_block.data() + k, size, _arcRows.data() + 3 * k, 3, _sums.data());
  return _sums.data();
}

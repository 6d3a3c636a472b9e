#include "KORMathNurbsMultiForm.h"

#include "KORCrvEvalCommand.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KnotVectors/KORNurbsKnotSequence.h"

#include <algorithm>
#include <cmath>

namespace
{
// Values per form and derivative order in the homogeneous evaluation: x, y, z, w.
constexpr size_t kHomogeneous = 4;
// Degrees whose basis work fits in buffers on the stack; higher ones take the heap.
constexpr long kStackDegree = 11;
constexpr size_t kStackBasis = 3 * static_cast<size_t>(kStackDegree + 1);
constexpr size_t kStackScratch = static_cast<size_t>((kStackDegree + 1) * (kStackDegree + 1) + 4 * (kStackDegree + 1));
} // namespace

void KORMathNurbsMultiForm::EvalHomogeneous(const KORNurbsKnotSequence& iSequence, long iSpan, const double* iBasis,
                                            long iOrders, long iForm, double oValues[3][4]) const
{
  const long degree = iSequence.Degree();
  const size_t size = static_cast<size_t>(degree + 1);
  const size_t orders = static_cast<size_t>(iOrders) + 1;
  for (size_t order = 0; order < 3; ++order)
    for (size_t c = 0; c < kHomogeneous; ++c)
      oValues[order][c] = 0.0;
  for (long r = 0; r <= degree; ++r)
  {
    const size_t pole = static_cast<size_t>(iSequence.RealPole(iSpan - degree + r));
    const size_t index = pole * static_cast<size_t>(_nbForms) + static_cast<size_t>(iForm);
    const double weight = _isRational ? _weights[index] : 1.0;
    const double row[kHomogeneous] = {weight * _poles[index].GetX(), weight * _poles[index].GetY(),
                                      weight * _poles[index].GetZ(), weight};
    for (size_t order = 0; order < orders; ++order)
    {
      const double factor = iBasis[order * size + static_cast<size_t>(r)];
      for (size_t c = 0; c < kHomogeneous; ++c)
        oValues[order][c] += factor * row[c];
    }
  }
}

void KORMathNurbsMultiForm::EvalForms(double iLocal, long iArc, long iFirstForm, long iEndForm,
                                      const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                      double* oSecondDeriv) const
{
  if (!_knotVector)
    Refuse(__FILE__, __LINE__);
  const KORNurbsKnotSequence& sequence = _knotVector->GetKnotSequence();
  const std::vector<double>& knots = sequence.Knots();
  const long nbArcs = sequence.ArcCount();
  // Internal arc and period of the caller's arc; a clamped vector refuses arcs it does not have.
  long internal = iArc + _knotVector->GetIndexOffset();
  long lap = 0;
  if (sequence.IsPeriodic())
  {
    lap = static_cast<long>(std::floor(static_cast<double>(internal - 1) / static_cast<double>(nbArcs)));
    internal -= lap * nbArcs;
  }
  else
  {
    double localStart = 0.0;
    double localEnd = 0.0;
    _knotVector->GetInternalExtremities(iArc, localStart, localEnd);
  }
  const double arcStart = knots[static_cast<size_t>(internal - 1)] + static_cast<double>(lap) * sequence.Period();
  const double length = knots[static_cast<size_t>(internal)] - knots[static_cast<size_t>(internal - 1)];

  double local = iLocal;
  if (iLocal < KORSqrtEpsg)
    local = 0.0;
  else if (std::fabs(length - iLocal) < KORSqrtEpsg)
    local = length;
  const double parameter = arcStart + local;
  long span = sequence.SpanOfArc(internal + lap * nbArcs);
  if (local > length)
  {
    // Past the arc: the curve where the parameter lies, inside the knot range.
    if (!sequence.IsPeriodic() && parameter > knots.back() + std::max(KOREpsg, KOREpsg * std::fabs(parameter)))
      Refuse(__FILE__, __LINE__);
    span = sequence.SpanOf(parameter);
  }

  // The basis work of usual degrees stays on the stack: no allocation per evaluation.
  const long degree = sequence.Degree();
  double basisOnStack[kStackBasis];
  double scratchOnStack[kStackScratch];
  std::vector<double> onHeap;
  double* basis = basisOnStack;
  double* scratch = scratchOnStack;
  if (degree > kStackDegree)
  {
    const size_t basisSize = 3 * static_cast<size_t>(degree + 1);
    onHeap.resize(basisSize + KORNurbsKnotSequence::BasisScratchSize(degree));
    basis = onHeap.data();
    scratch = basis + basisSize;
  }
  // Only the orders asked for: each order's basis values are the same whatever the orders above it.
  const bool second = iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv;
  const bool first = second || (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv);
  const long orders = second ? 2 : (first ? 1 : 0);
  sequence.BasisDerivatives(span, parameter, orders, basis, scratch);

  const size_t dimension = static_cast<size_t>(std::clamp(_dimension, 1L, 3L));
  for (long form = iFirstForm; form < iEndForm; ++form)
  {
    double values[3][kHomogeneous];
    EvalHomogeneous(sequence, span, basis, orders, form, values);
    const double* a0 = values[0];
    const double* a1 = values[1];
    const double* a2 = values[2];
    // Quotient rule on the homogeneous coordinates (w = 1 and w' = w'' = 0 without weights).
    const double w = a0[3];
    for (size_t c = 0; c < dimension; ++c)
    {
      const double point = a0[c] / w;
      const double first = (a1[c] - a1[3] * point) / w;
      const double second = (a2[c] - 2.0 * a1[3] * first - a2[3] * point) / w;
      const size_t out = static_cast<size_t>(form - iFirstForm) * dimension + c;
      if (iCommand.IsSetToEvalPoint() && oPoint)
        oPoint[out] = point;
      if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
        oFirstDeriv[out] = first;
      if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
        oSecondDeriv[out] = second;
    }
  }
}

void KORMathNurbsMultiForm::Eval(const double& iLocal, const long& iArc, const long& iForm,
                                 const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                 double* oSecondDeriv) const
{
  if (iForm < 1 || iForm > _nbForms)
    Refuse(__FILE__, __LINE__);
  EvalForms(iLocal, iArc, iForm - 1, iForm, iCommand, oPoint, oFirstDeriv, oSecondDeriv);
}

void KORMathNurbsMultiForm::Eval(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand,
                                 double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const
{
  Eval(iLocal, iArc, 1L, iCommand, oPoint, oFirstDeriv, oSecondDeriv);
}

void KORMathNurbsMultiForm::Eval(const double& iLocal, const long& iArc, const long& iForm,
                                 const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint, KORMathVector* oFirstDeriv,
                                 KORMathVector* oSecondDeriv) const
{
  if (_dimension != 3 || iForm < 1 || iForm > _nbForms)
    Refuse(__FILE__, __LINE__);
  double values[3][3] = {};
  EvalForms(iLocal, iArc, iForm - 1, iForm, iCommand, values[0], values[1], values[2]);
  if (iCommand.IsSetToEvalPoint() && oPoint)
    oPoint->SetCoord(values[0]);
  if (iCommand.IsSetToEvalFirstDeriv() && oFirstDeriv)
    oFirstDeriv->SetCoord(values[1][0], values[1][1], values[1][2]);
  if (iCommand.IsSetToEvalSecondDeriv() && oSecondDeriv)
    oSecondDeriv->SetCoord(values[2][0], values[2][1], values[2][2]);
}

void KORMathNurbsMultiForm::Eval(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand,
                                 KORMathPoint* oPoint, KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv) const
{
  Eval(iLocal, iArc, 1L, iCommand, oPoint, oFirstDeriv, oSecondDeriv);
}

void KORMathNurbsMultiForm::EvalND(const double& iLocal, const long& iArc, const KORCrvEvalCommand& iCommand,
                                   double* oPoint, double* oFirstDeriv, double* oSecondDeriv) const
{
  if (_nbForms < 1)
    return;
  EvalForms(iLocal, iArc, 0, _nbForms, iCommand, oPoint, oFirstDeriv, oSecondDeriv);
}

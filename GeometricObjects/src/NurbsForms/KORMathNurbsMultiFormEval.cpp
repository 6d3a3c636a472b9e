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
// Degrees evaluated from the arcs' polynomial basis; above, the power form loses digits in the
// derivatives (about 1e-11 at degree 11) and the recursion runs.
constexpr long kPolynomialDegree = 7;

// What an evaluation writes: the outputs the command orders and the caller gives.
struct KORMultiFormOutputs
{
  double* point;
  double* first;
  double* second;
};

KORMultiFormOutputs KORMultiFormOrdered(const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                        double* oSecondDeriv)
{
  return {iCommand.IsSetToEvalPoint() ? oPoint : nullptr, iCommand.IsSetToEvalFirstDeriv() ? oFirstDeriv : nullptr,
          iCommand.IsSetToEvalSecondDeriv() ? oSecondDeriv : nullptr};
}

// Derivative orders to compute (0 to 2): only those asked for, each order's values being the same
// whatever the orders above it.
long KORMultiFormOrders(const KORMultiFormOutputs& iOutputs)
{
  return iOutputs.second ? 2 : (iOutputs.first ? 1 : 0);
}

// The Cartesian values of a form from its homogeneous sums (3 orders x (x, y, z, w)), iDimension
// values each at iOut: the sums themselves without weights (the basis sums to one), else by the
// quotient rule.
void KORMultiFormWrite(const double iValues[3][kHomogeneous], bool iRational, size_t iDimension, size_t iOut,
                       const KORMultiFormOutputs& oOutputs)
{
  const double* a0 = iValues[0];
  const double* a1 = iValues[1];
  const double* a2 = iValues[2];
  if (!iRational)
  {
    // Coordinate by coordinate in the order of the outputs; three in a row, without the run-time
    // overlap checks a loop over them would be vectorised with.
    auto write = [&](size_t iC) {
      if (oOutputs.point)
        oOutputs.point[iOut + iC] = a0[iC];
      if (oOutputs.first)
        oOutputs.first[iOut + iC] = a1[iC];
      if (oOutputs.second)
        oOutputs.second[iOut + iC] = a2[iC];
    };
    if (iDimension == 3)
    {
      write(0);
      write(1);
      write(2);
      return;
    }
    for (size_t c = 0; c < iDimension; ++c)
      write(c);
    return;
  }
  const double w = a0[3];
  for (size_t c = 0; c < iDimension; ++c)
  {
    const double point = a0[c] / w;
    const double first = (a1[c] - a1[3] * point) / w;
    const double second = (a2[c] - 2.0 * a1[3] * first - a2[3] * point) / w;
    if (oOutputs.point)
      oOutputs.point[iOut + c] = point;
    if (oOutputs.first)
      oOutputs.first[iOut + c] = first;
    if (oOutputs.second)
      oOutputs.second[iOut + c] = second;
  }
}

// The homogeneous sums (orders 0 to Orders, each x, y, z, w) of one form on an arc of Size poles (0:
// iSize, up to kPolynomialDegree + 1): each basis function's value and derivatives at iT from its
// coefficients in the arc's block (highest power first) by Horner's scheme carrying the
// derivatives, then its pole iPoles[r iStride] (weight alike, null without) taken in. One function
// at a time on named values: arrays of them went through memory. Out of line: inlined, its hoisted
// set-up outweighed the work.
template <size_t Size, long Orders, bool Rational>
[[gnu::noinline]] void KORMultiFormArcSums(const double* iCoefficients, size_t iSize, double iT,
                                           const KORMathPoint* iPoles, const double* iWeights, size_t iStride,
                                           double oValues[3][kHomogeneous])
{
  const size_t size = Size ? Size : iSize;
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, w0 = 0.0;
  double x1 = 0.0, y1 = 0.0, z1 = 0.0, w1 = 0.0;
  double x2 = 0.0, y2 = 0.0, z2 = 0.0, w2 = 0.0;
  for (size_t r = 0; r < size; ++r)
  {
    double value = iCoefficients[r];
    double first = 0.0;
    double second = 0.0;
    for (size_t k = 1; k < size; ++k)
    {
      if constexpr (Orders > 1)
        second = second * iT + first;
      if constexpr (Orders > 0)
        first = first * iT + value;
      value = value * iT + iCoefficients[k * size + r];
    }
    second *= 2.0;
    const KORMathPoint& pole = iPoles[r * iStride];
    const double w = Rational ? iWeights[r * iStride] : 1.0;
    const double x = Rational ? w * pole.GetX() : pole.GetX();
    const double y = Rational ? w * pole.GetY() : pole.GetY();
    const double z = Rational ? w * pole.GetZ() : pole.GetZ();
    auto take = [&](double iFactor, double& ioX, double& ioY, double& ioZ, double& ioW) {
      ioX += iFactor * x;
      ioY += iFactor * y;
      ioZ += iFactor * z;
      if constexpr (Rational)
        ioW += iFactor * w;
    };
    take(value, x0, y0, z0, w0);
    if constexpr (Orders > 0)
      take(first, x1, y1, z1, w1);
    if constexpr (Orders > 1)
      take(second, x2, y2, z2, w2);
  }
  // Without weights the weight is one: its derivatives vanish.
  if constexpr (!Rational)
    w0 = 1.0;
  oValues[0][0] = x0;
  oValues[0][1] = y0;
  oValues[0][2] = z0;
  oValues[0][3] = w0;
  oValues[1][0] = x1;
  oValues[1][1] = y1;
  oValues[1][2] = z1;
  oValues[1][3] = w1;
  oValues[2][0] = x2;
  oValues[2][1] = y2;
  oValues[2][2] = z2;
  oValues[2][3] = w2;
}

template <size_t Size>
void KORMultiFormArcSumsOfOrders(const double* iCoefficients, size_t iSize, double iT, long iOrders,
                                 const KORMathPoint* iPoles, const double* iWeights, size_t iStride,
                                 double oValues[3][kHomogeneous])
{
  if (iWeights)
  {
    if (iOrders == 0)
      return KORMultiFormArcSums<Size, 0, true>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
    if (iOrders == 1)
      return KORMultiFormArcSums<Size, 1, true>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
    return KORMultiFormArcSums<Size, 2, true>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
  }
  if (iOrders == 0)
    return KORMultiFormArcSums<Size, 0, false>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
  if (iOrders == 1)
    return KORMultiFormArcSums<Size, 1, false>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
  KORMultiFormArcSums<Size, 2, false>(iCoefficients, iSize, iT, iPoles, iWeights, iStride, oValues);
}

void KORMultiFormArcSums(const double* iCoefficients, long iDegree, double iT, long iOrders,
                         const KORMathPoint* iPoles, const double* iWeights, size_t iStride,
                         double oValues[3][kHomogeneous])
{
  const size_t size = static_cast<size_t>(iDegree + 1);
  switch (size)
  {
  case 2:
    return KORMultiFormArcSumsOfOrders<2>(iCoefficients, size, iT, iOrders, iPoles, iWeights, iStride, oValues);
  case 3:
    return KORMultiFormArcSumsOfOrders<3>(iCoefficients, size, iT, iOrders, iPoles, iWeights, iStride, oValues);
  case 4:
    return KORMultiFormArcSumsOfOrders<4>(iCoefficients, size, iT, iOrders, iPoles, iWeights, iStride, oValues);
  case 6:
    return KORMultiFormArcSumsOfOrders<6>(iCoefficients, size, iT, iOrders, iPoles, iWeights, iStride, oValues);
  default:
    return KORMultiFormArcSumsOfOrders<0>(iCoefficients, size, iT, iOrders, iPoles, iWeights, iStride, oValues);
  }
}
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

bool KORMathNurbsMultiForm::EvalFormsOnArc(double iLocal, long iArc, long iFirstForm, long iEndForm,
                                           const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                           double* oSecondDeriv) const
{
  const KORKnotVector& vector = *_knotVector;
  const long degree = vector.GetDegree();
  const long offset = vector.GetIndexOffset();
  const long nbArcs = vector.GetNumberOfArcs();
  if (vector.IsPeriodic() || degree > kPolynomialDegree || iArc < 1 - offset || iArc > nbArcs - offset)
    return false;
  const long internal = iArc + offset;
  const double* knots = nullptr;
  vector.GetKnots(knots);
  const double length = knots[internal] - knots[internal - 1];
  double local = iLocal;
  if (iLocal < KORSqrtEpsg)
    local = 0.0;
  else if (std::fabs(length - iLocal) < KORSqrtEpsg)
    local = length;
  if (local > length)
    return false;

  const KORMultiFormOutputs outputs = KORMultiFormOrdered(iCommand, oPoint, oFirstDeriv, oSecondDeriv);
  const long orders = KORMultiFormOrders(outputs);
  const double* coefficients = vector.GetBasisCoefficients(internal - 1);
  const size_t firstPole = static_cast<size_t>(vector.GetKnotSequence().SpanOfRealArc(internal) - degree);
  const size_t stride = static_cast<size_t>(_nbForms);
  const size_t dimension = static_cast<size_t>(std::clamp(_dimension, 1L, 3L));
  for (long form = iFirstForm; form < iEndForm; ++form)
  {
    const size_t index = firstPole * stride + static_cast<size_t>(form);
    double values[3][kHomogeneous];
    KORMultiFormArcSums(coefficients, degree, local, orders, &_poles[index], _isRational ? &_weights[index] : nullptr,
                        stride, values);
    KORMultiFormWrite(values, _isRational != 0, dimension, static_cast<size_t>(form - iFirstForm) * dimension,
                      outputs);
  }
  return true;
}

void KORMathNurbsMultiForm::EvalForms(double iLocal, long iArc, long iFirstForm, long iEndForm,
                                      const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                      double* oSecondDeriv) const
{
  if (!_knotVector)
    Refuse(__FILE__, __LINE__);
  if (!EvalFormsOnArc(iLocal, iArc, iFirstForm, iEndForm, iCommand, oPoint, oFirstDeriv, oSecondDeriv))
    EvalFormsOnSpan(iLocal, iArc, iFirstForm, iEndForm, iCommand, oPoint, oFirstDeriv, oSecondDeriv);
}

void KORMathNurbsMultiForm::EvalFormsOnSpan(double iLocal, long iArc, long iFirstForm, long iEndForm,
                                            const KORCrvEvalCommand& iCommand, double* oPoint, double* oFirstDeriv,
                                            double* oSecondDeriv) const
{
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
  const KORMultiFormOutputs outputs = KORMultiFormOrdered(iCommand, oPoint, oFirstDeriv, oSecondDeriv);
  const long orders = KORMultiFormOrders(outputs);
  sequence.BasisDerivatives(span, parameter, orders, basis, scratch);

  const size_t dimension = static_cast<size_t>(std::clamp(_dimension, 1L, 3L));
  for (long form = iFirstForm; form < iEndForm; ++form)
  {
    double values[3][kHomogeneous];
    EvalHomogeneous(sequence, span, basis, orders, form, values);
    KORMultiFormWrite(values, _isRational != 0, dimension, static_cast<size_t>(form - iFirstForm) * dimension,
                      outputs);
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

#include "KORFrFNurbsMultiForm.h"

#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathPolynomX.h"
#include "KORNurbsPolynomials.h"

#include <algorithm>
#include <cmath>

namespace
{
// The (d + 1) x (d + 1) matrix whose column j holds the coefficients of basis polynomial j of an arc
// in the variable x, the arc's local parameter being x + iShift; row q is scaled by L^(q + 1).
KORMathNxNFullMatrix ArcBasisMatrix(const KORKnotVector& iKnotVector, long iArc, double iShift, double iLength)
{
  const long size = iKnotVector.GetDegree() + 1;
  KORMathNxNFullMatrix matrix(size);
  const KORMathPolynomX* const* basis = iKnotVector.GetPolynomialBasisForOneArc(iArc);
  for (long j = 0; j < size; ++j)
  {
    const KORMathPolynomX& polynomial = *basis[j];
    KORNurbsPolynomials::Coefficients coefficients(polynomial.GetCoefficients(),
                                                   polynomial.GetCoefficients() + polynomial.GetDegree() + 1);
    coefficients.resize(static_cast<size_t>(size), 0.0);
    coefficients = KORNurbsPolynomials::Shifted(coefficients, iShift);
    double scale = iLength;
    for (long q = 0; q < size; ++q, scale *= iLength)
      matrix.SetCoef(q, j, coefficients[static_cast<size_t>(q)] * scale);
  }
  return matrix;
}
} // namespace

void KORFrFNurbsMultiForm::InvertForms()
{
  const size_t width = static_cast<size_t>(_nbForms);
  for (size_t f = 0; f < width / 2; ++f)
    for (size_t index = 0; index < _poles.size(); index += width)
    {
      std::swap(_poles[index + f], _poles[index + width - 1 - f]);
      if (_isRational)
        std::swap(_weights[index + f], _weights[index + width - 1 - f]);
    }
}

void KORFrFNurbsMultiForm::AddForms(const KORMathNurbsMultiForm& iOther)
{
  if (!iOther.GetKnotVector() || iOther.GetNumberOfForms() < 1)
    return;
  if (!_knotVector || _nbForms < 1)
  {
    // Nothing to add to: the forms and their knot vector are taken as they are.
    *this = KORFrFNurbsMultiForm(iOther);
    return;
  }
  const long nbPoles = GetNumberOfCPsByForm();
  if (iOther.GetNumberOfCPsByForm() != nbPoles || (iOther.IsRational() != 0) != (_isRational != 0))
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  AppendForms(iOther.GetControlPoints(), iOther.GetWeights(), iOther.GetNumberOfForms());
}

void KORFrFNurbsMultiForm::AddForm(const KORMathPoint* iPoles)
{
  if (!iPoles || !_knotVector || _nbForms < 1 || _isRational)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  AppendForms(iPoles, nullptr, 1);
}

void KORFrFNurbsMultiForm::AppendForms(const KORMathPoint* iPoles, const double* iWeights, long iNbForms)
{
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  const size_t width = static_cast<size_t>(_nbForms);
  const size_t otherWidth = static_cast<size_t>(iNbForms);
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  poles.reserve(nbPoles * (width + otherWidth));
  if (_isRational)
    weights.reserve(nbPoles * (width + otherWidth));
  for (size_t pole = 0; pole < nbPoles; ++pole)
  {
    for (size_t f = 0; f < width; ++f)
    {
      poles.push_back(_poles[pole * width + f]);
      if (_isRational)
        weights.push_back(_weights[pole * width + f]);
    }
    for (size_t f = 0; f < otherWidth; ++f)
    {
      poles.push_back(iPoles[pole * otherWidth + f]);
      if (_isRational)
        weights.push_back(iWeights[pole * otherWidth + f]);
    }
  }
  _poles = std::move(poles);
  _weights = std::move(weights);
  _nbForms += iNbForms;
}

void KORFrFNurbsMultiForm::ChangeKnotVector(const KORKnotVector* iTarget, long iOption1, long iOption2)
{
  ChangeKnotVector(iTarget, iOption1, iOption2, std::vector<double>());
}

void KORFrFNurbsMultiForm::ChangeKnotVector(const KORKnotVector* iTarget, long iOption1, long iOption2,
                                            const std::vector<double>& iArcCoefficients)
{
  if (!_knotVector || !iTarget)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORFrFFormTools::Knots target = KORFrFFormTools::KnotsOf(*iTarget);
  KORFrFFormTools::Knots current = KORFrFFormTools::KnotsOf(*_knotVector);
  // Worked on a copy: a refused projection leaves the multi-form as it was.
  KORFrFNurbsMultiForm work(*this);
  // A new range changes the arc polynomials: the caller's are then not these.
  const std::vector<double>* arcCoefficients = iArcCoefficients.empty() ? nullptr : &iArcCoefficients;
  if (std::fabs(target.values.front() - current.values.front()) > KOREpsg ||
      std::fabs(target.values.back() - current.values.back()) > KOREpsg)
  {
    work.ChangeParametricSpace(target.values.front(), target.values.back());
    current = KORFrFFormTools::KnotsOf(*work._knotVector);
    arcCoefficients = nullptr;
  }
  long sameValues = target.values.size() == current.values.size() ? 1 : 0;
  for (size_t k = 0; sameValues && k < target.values.size(); ++k)
    if (std::fabs(target.values[k] - current.values[k]) > KOREpsg)
      sameValues = 0;
  work.ChangeKnotValuesAndMultiplicities(iTarget, sameValues, iOption1, iOption2, arcCoefficients);
  work._indexOffset = iTarget->GetIndexOffset();
  work._knotVector->SetIndexOffset(0);
  *this = work;
}

void KORFrFNurbsMultiForm::NormalReparametrisationForC1(long iKeepKnots)
{
  if (!_knotVector)
    return;
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  const std::vector<double>& old = knots.values;
  const size_t nbKnots = old.size();
  const double minimumGap = 2.0 * KORSqrtEpsg;
  std::vector<double> values = old;
  if (!iKeepKnots)
  {
    const size_t width = static_cast<size_t>(_nbForms);
    for (size_t arc = 2; arc < nbKnots; ++arc)
    {
      long firstPole = 0;
      _knotVector->FirstVertexForOneArc(static_cast<long>(arc), firstPole);
      const long junction = firstPole - 1;
      double sum = 0.0;
      long counted = 0;
      for (size_t f = 0; f < width && junction >= 1 && junction + 1 < GetNumberOfCPsByForm(); ++f)
      {
        const KORMathPoint& pole = _poles[static_cast<size_t>(junction) * width + f];
        const double before = pole.DistanceTo(_poles[static_cast<size_t>(junction - 1) * width + f]);
        const double after = pole.DistanceTo(_poles[static_cast<size_t>(junction + 1) * width + f]);
        if (before * before <= KOREpsg)
          continue;
        sum += after / before;
        ++counted;
      }
      const double previous = values[arc - 1] - values[arc - 2];
      const double length = counted > 0 ? previous * sum / static_cast<double>(counted) : 0.0;
      // A vanishing leg would close the arc: it keeps the smallest length instead.
      values[arc] = values[arc - 1] + (length > 0.0 ? length : minimumGap);
    }
  }

  const double range = values.back() - values.front();
  const double polygon = GetPolygonLength();
  if (polygon > 0.0 && range > 0.0)
    for (double& value : values)
      value = values.front() + (value - values.front()) * polygon / range;
  double smallest = values[1] - values[0];
  for (size_t k = 2; k < nbKnots; ++k)
    smallest = std::min(smallest, values[k] - values[k - 1]);
  if (smallest < minimumGap && smallest > 0.0)
    for (double& value : values)
      value = values.front() + (value - values.front()) * minimumGap / smallest;

  // Validated aside first: a refused vector leaves the multi-form as it was.
  const KORKnotVector reset(knots.degree, knots.isPeriodic, static_cast<long>(nbKnots), values.data(),
                            knots.multiplicities.data(), 0);
  _knotVector->SetNonUniformKnotVector(knots.degree, knots.isPeriodic, static_cast<long>(nbKnots), values.data(),
                                       knots.multiplicities.data(), 0);
  if (_isLimited == 1)
  {
    _limitStart = KORFrFFormTools::MapThroughKnots(old, values, _limitStart);
    _limitEnd = KORFrFFormTools::MapThroughKnots(old, values, _limitEnd);
  }
}

void KORFrFNurbsMultiForm::ParametricExtend(const long& iKnotRank, const double& iNewValue)
{
  if (!_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const long nbKnots = _knotVector->GetNumberOfKnots();
  // Only an end knot can move with its arc's polynomials.
  if (iKnotRank != 1 && iKnotRank != nbKnots)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const bool atStart = iKnotRank == 1;
  const long arc = atStart ? 1 : nbKnots - 1;
  const long degree = _knotVector->GetDegree();
  const double* knots = nullptr;
  _knotVector->GetKnots(knots);
  const double oldStart = knots[0];
  const double length = knots[arc] - knots[arc - 1];

  // The knot vector refuses a value that crosses its neighbour before anything changes.
  auto moved = std::make_unique<KORKnotVector>(*_knotVector);
  moved->SetKnotValue(iKnotRank, iNewValue);

  // Both bases in the variable x measured from the old start of the arc.
  const KORMathNxNFullMatrix before = ArcBasisMatrix(*_knotVector, arc, 0.0, length);
  const KORMathNxNFullMatrix after = ArcBasisMatrix(*moved, arc, atStart ? oldStart - iNewValue : 0.0, length);
  KORMathNxNFullMatrix inverse(degree + 1);
  if (after.Inverse(inverse) != 0)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  KORMathMxNMatrix transform;
  inverse.Multiply(before, transform);

  long firstPole = 0;
  _knotVector->FirstVertexForOneArc(arc, firstPole);
  const size_t width = static_cast<size_t>(_nbForms);
  const size_t first = static_cast<size_t>(firstPole - 1);
  const size_t size = static_cast<size_t>(degree + 1);
  std::vector<double> rows = Rows();
  const size_t stride = _isRational ? 4 : 3;
  std::vector<double> oldValues(size);
  std::vector<double> newValues(size);
  for (size_t f = 0; f < width; ++f)
    for (size_t c = 0; c < stride; ++c)
    {
      for (size_t k = 0; k < size; ++k)
        oldValues[k] = rows[((first + k) * width + f) * stride + c];
      transform.Multiply(oldValues.data(), newValues.data());
      for (size_t k = 0; k < size; ++k)
        rows[((first + k) * width + f) * stride + c] = newValues[k];
    }
  Commit(std::move(moved), rows, _isRational);
}

#include "KORFrFNurbsMultiForm.h"

#include "KORBezierEndConditions.h"
#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsInterpolation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm() = default;

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORFrFNurbsMultiForm& iOther) : KORMathNurbsMultiForm(iOther) {}

KORFrFNurbsMultiForm& KORFrFNurbsMultiForm::operator=(const KORFrFNurbsMultiForm& iOther)
{
  KORMathNurbsMultiForm::operator=(iOther);
  return *this;
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(KORFrFNurbsMultiForm&& ioOther) : KORMathNurbsMultiForm(std::move(ioOther))
{
}

KORFrFNurbsMultiForm& KORFrFNurbsMultiForm::operator=(KORFrFNurbsMultiForm&& ioOther)
{
  KORMathNurbsMultiForm::operator=(std::move(ioOther));
  return *this;
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathNurbsMultiForm& iOther) : KORMathNurbsMultiForm(iOther) {}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(KORMathNurbsMultiForm&& ioOther) : KORMathNurbsMultiForm(std::move(ioOther))
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORKnotVector* iKnotVector, const KORMathSetOfPointsND* iPoints,
                                           const KORMathSetOfPointsND* iFirstDerivatives,
                                           const KORMathSetOfPointsND* iSecondDerivatives)
  : KORMathNurbsMultiForm(iKnotVector, iPoints, iFirstDerivatives, iSecondDerivatives)
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORCurve* iCurve, const KORCrvLimits* iLimits)
  : KORMathNurbsMultiForm(iCurve, iLimits)
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathNurbsBipar* iSurface, const long& iDirection)
  : KORMathNurbsMultiForm(iSurface, iDirection)
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const long& iDirection, const KORNurbsSurface* iSurface,
                                           const KORSurLimits* iLimits)
  : KORMathNurbsMultiForm(iDirection, iSurface, iLimits)
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathSetOfPoints** iPointSets, const long& iIsRational,
                                           const KORKnotVector* iKnotVector, const long& iDimension,
                                           const long& iNbForms, const double* iWeights)
  : KORMathNurbsMultiForm(iPointSets, iIsRational, iKnotVector, iDimension, iNbForms, iWeights)
{
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathSetOfPoints* iPoints, const long& iIsRational,
                                           const KORKnotVector* iKnotVector, const long& iDimension,
                                           const long& iNbForms, const double* iWeights)
{
  if (!iPoints || !iKnotVector || iNbForms < 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  // The set must hold every pole of every form.
  if (iPoints->GetNumberOfPoints() / iNbForms < iKnotVector->GetNumberOfControlPoints())
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  Rebuild(iPoints->GetPoints(), iIsRational, *iKnotVector, iDimension, iNbForms, iWeights);
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const long& iArcCount, const long& iDimension, const long& iDegree,
                                           const double* iCoefficients)
{
  if (!iCoefficients || iArcCount < 1 || iDegree < 1 || (iDimension != 2 && iDimension != 3))
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const size_t blockSize = static_cast<size_t>(iDimension) * static_cast<size_t>(iDegree + 1);
  std::vector<double> coefficients(iCoefficients, iCoefficients + static_cast<size_t>(iArcCount) * blockSize);
  // Working about the first point keeps the conversion accurate far from the origin.
  double origin[3] = {0.0, 0.0, 0.0};
  for (long c = 0; c < iDimension; ++c)
    origin[c] = iCoefficients[static_cast<size_t>(c * (iDegree + 1))];
  for (long arc = 0; arc < iArcCount; ++arc)
    for (long c = 0; c < iDimension; ++c)
      coefficients[static_cast<size_t>(arc) * blockSize + static_cast<size_t>(c * (iDegree + 1))] -= origin[c];

  std::vector<double> knots(static_cast<size_t>(iArcCount + 1));
  std::vector<long> multiplicities(knots.size(), iDegree);
  for (size_t k = 0; k < knots.size(); ++k)
    knots[k] = static_cast<double>(k);
  multiplicities.front() = multiplicities.back() = iDegree + 1;
  const KORKnotVector knotVector(iDegree, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), 0);

  const std::unique_ptr<KORMathPoint[]> poles(
    FromPolynomialBasisToNurbsBasis(&knotVector, iDimension, coefficients.data()));
  const long nbPoles = knotVector.GetNumberOfControlPoints();
  const KORMathVector shift(origin[0], origin[1], origin[2]);
  for (long k = 0; k < nbPoles; ++k)
  {
    poles[k] += shift;
    if (iDimension == 2)
      poles[k].SetZ(0.0);
  }
  Rebuild(poles.get(), 0, knotVector, iDimension, 1, nullptr);
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORNurbsCurve** iCurves, const long& iCount)
{
  if (!iCurves || iCount < 1 || !iCurves[0] || !iCurves[0]->GetKnotVector())
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORKnotVector& knotVector = *iCurves[0]->GetKnotVector();
  const long nbPoles = knotVector.GetNumberOfControlPoints();
  for (long c = 0; c < iCount; ++c)
    if (!iCurves[c] || !iCurves[c]->GetKnotVector() ||
        iCurves[c]->GetKnotVector()->GetNumberOfControlPoints() != nbPoles)
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const long isRational = iCurves[0]->IsRational() ? 1 : 0;
  const size_t nbForms = static_cast<size_t>(iCount);
  std::vector<KORMathPoint> poles(static_cast<size_t>(nbPoles) * nbForms);
  std::vector<double> weights(isRational ? poles.size() : 0);
  for (long p = 0; p < nbPoles; ++p)
    for (size_t c = 0; c < nbForms; ++c)
    {
      const size_t index = static_cast<size_t>(p) * nbForms + c;
      iCurves[c]->GetOneControlPoint(p + 1, poles[index]);
      if (isRational)
        weights[index] = iCurves[c]->IsRational() ? iCurves[c]->GetOneWeight(p + 1) : 1.0;
    }
  Rebuild(poles.data(), isRational, knotVector, 3, iCount, isRational ? weights.data() : nullptr);
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathSetOfPoints* iPoints, const long& iPolesPerForm,
                                           const long& iNbForms)
{
  if (!iPoints || iPolesPerForm < 2 || iNbForms < 1 || iPoints->GetNumberOfPoints() / iNbForms < iPolesPerForm)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORKnotVector bezier(iPolesPerForm - 1);
  Rebuild(iPoints->GetPoints(), 0, bezier, 3, iNbForms, nullptr);
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathNurbsMultiForm& iSource, long iSide, long iMode, long iOrder)
{
  if (iOrder < 0 || iOrder > 2 || !iSource.GetKnotVector() || iSource.GetNumberOfForms() < iOrder + 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const size_t nbSourceForms = static_cast<size_t>(iSource.GetNumberOfForms());
  const size_t nbForms = static_cast<size_t>(iOrder + 1);
  const size_t nbPoles = static_cast<size_t>(iSource.GetNumberOfCPsByForm());
  const long isRational = iSource.IsRational();
  const KORMathPoint* sourcePoles = iSource.GetControlPoints();
  const double* sourceWeights = iSource.GetWeights();
  std::vector<KORMathPoint> poles(nbPoles * nbForms);
  std::vector<double> weights(isRational ? poles.size() : 0);
  for (size_t pole = 0; pole < nbPoles; ++pole)
    for (size_t form = 0; form < nbForms; ++form)
    {
      const size_t sourceForm = iSide == 1 ? form : nbSourceForms - 1 - form;
      poles[pole * nbForms + form] = sourcePoles[pole * nbSourceForms + sourceForm];
      if (isRational)
        weights[pole * nbForms + form] = sourceWeights[pole * nbSourceForms + sourceForm];
    }
  if (iMode == -1 && nbForms >= 2)
    for (size_t pole = 0; pole < nbPoles; ++pole)
    {
      KORMathPoint* row = poles.data() + pole * nbForms;
      const KORMathPoint first = row[0];
      const KORMathPoint second = row[1];
      row[1] = first + (first - second);
      if (nbForms == 3)
      {
        const KORMathPoint third = row[2];
        C2BezPt(third, second, first, row[1], row[2]);
      }
    }
  Rebuild(poles.data(), isRational, *iSource.GetKnotVector(), iSource.GetDimension(), iOrder + 1,
          isRational ? weights.data() : nullptr);
  _indexOffset = iSource.GetIndexOffset();
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(const KORMathNurbsMultiForm** iPieces, const long& iCount,
                                           double iTolerance)
{
  Concatenate(iPieces, iCount, iTolerance);
}

KORFrFNurbsMultiForm::KORFrFNurbsMultiForm(KORFrFNurbsMultiForm** iPieces, const long& iCount, double iTolerance)
{
  std::vector<const KORMathNurbsMultiForm*> pieces;
  if (iPieces && iCount > 0)
    pieces.assign(iPieces, iPieces + iCount);
  Concatenate(pieces.empty() ? nullptr : pieces.data(), iCount, iTolerance);
}

KORFrFNurbsMultiForm::~KORFrFNurbsMultiForm() = default;

void KORFrFNurbsMultiForm::Rebuild(const KORMathPoint* iPoles, long iIsRational, const KORKnotVector& iKnotVector,
                                   long iDimension, long iNbForms, const double* iWeights)
{
  _knotVector.reset();
  Set(iPoles, iIsRational, &iKnotVector, iDimension, iNbForms, iWeights);
}

void KORFrFNurbsMultiForm::RequireOneForm() const
{
  if (!_knotVector || _nbForms != 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
}

void KORFrFNurbsMultiForm::Concatenate(const KORMathNurbsMultiForm** iPieces, long iCount, double iTolerance)
{
  if (!iPieces || iCount < 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  for (long k = 0; k < iCount; ++k)
    if (!iPieces[k] || !iPieces[k]->GetKnotVector())
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORMathNurbsMultiForm& head = *iPieces[0];
  const long nbForms = head.GetNumberOfForms();
  const long dimension = head.GetDimension();
  long isRational = 0;
  long degree = 0;
  for (long k = 0; k < iCount; ++k)
  {
    const KORMathNurbsMultiForm& piece = *iPieces[k];
    if (piece.GetNumberOfForms() != nbForms || piece.GetDimension() != dimension)
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
    isRational = isRational || piece.IsRational();
    degree = std::max(degree, static_cast<long>(piece.GetKnotVector()->GetDegree()));
  }
  if (nbForms < 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  // Pieces of lower degree are raised on copies: the callers' pieces stay as they are.
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> raised(static_cast<size_t>(iCount));
  std::vector<const KORMathNurbsMultiForm*> pieces(iPieces, iPieces + iCount);
  for (size_t k = 0; k < pieces.size(); ++k)
    if (pieces[k]->GetKnotVector()->GetDegree() < degree)
    {
      raised[k] = std::make_unique<KORMathNurbsMultiForm>(*pieces[k]);
      raised[k]->SetDegree(degree, 0, 0);
      pieces[k] = raised[k].get();
    }

  const size_t width = static_cast<size_t>(nbForms);
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  auto weightOf = [](const KORMathNurbsMultiForm& iPiece, size_t iIndex) {
    return iPiece.IsRational() ? iPiece.GetWeights()[iIndex] : 1.0;
  };
  for (size_t k = 0; k < pieces.size(); ++k)
  {
    const KORMathNurbsMultiForm& piece = *pieces[k];
    const KORMathPoint* piecePoles = piece.GetControlPoints();
    const size_t count = static_cast<size_t>(piece.GetNumberOfCPsByForm()) * width;
    size_t from = 0;
    if (k > 0)
    {
      // The junction row: the two end poles meet within the tolerance and become their midpoint.
      const size_t lastRow = poles.size() - width;
      for (size_t f = 0; f < width; ++f)
      {
        KORMathPoint& written = poles[lastRow + f];
        if (written.DistanceTo(piecePoles[f]) > iTolerance)
          KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
        written = 0.5 * (written + piecePoles[f]);
        if (isRational && std::fabs(weightOf(piece, f) - weights[lastRow + f]) > KOREpsg)
          KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
      }
      from = width;
    }
    for (size_t index = from; index < count; ++index)
    {
      poles.push_back(piecePoles[index]);
      if (isRational)
        weights.push_back(weightOf(piece, index));
    }
  }

  // Every piece keeps its own parameter lengths, laid end to end from the first knot.
  std::vector<double> knots;
  std::vector<long> multiplicities;
  const KORFrFFormTools::Knots first = KORFrFFormTools::KnotsOf(*pieces[0]->GetKnotVector());
  knots.push_back(first.values.front());
  multiplicities.push_back(first.multiplicities.front());
  double shift = first.values.front();
  for (size_t k = 0; k < pieces.size(); ++k)
  {
    const KORFrFFormTools::Knots piece = KORFrFFormTools::KnotsOf(*pieces[k]->GetKnotVector());
    const double start = piece.values.front();
    for (size_t j = 1; j + 1 < piece.values.size(); ++j)
    {
      knots.push_back(shift + piece.values[j] - start);
      multiplicities.push_back(piece.multiplicities[j]);
    }
    shift += piece.values.back() - start;
    knots.push_back(shift);
    multiplicities.push_back(k + 1 < pieces.size() ? degree : degree + 1);
  }
  const KORKnotVector knotVector(degree, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), 0);
  // A piece that is not clamped would leave the poles and the knots out of step.
  if (static_cast<size_t>(knotVector.GetNumberOfControlPoints()) * width != poles.size())
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  _isLimited = 0;
  Rebuild(poles.data(), isRational, knotVector, dimension, nbForms, isRational ? weights.data() : nullptr);
  _indexOffset = head.GetIndexOffset();
}

void KORConcatenateNurbsMultiForm(const double& iTolerance, KORFrFNurbsMultiForm** iPieces, const long& iCount,
                                  KORFrFNurbsMultiForm**& oResults, long*& oCounts, long& oResultCount)
{
  oResults = nullptr;
  oCounts = nullptr;
  oResultCount = 0;
  if (!iPieces || iCount < 1)
    return;
  for (long k = 0; k < iCount; ++k)
    if (!iPieces[k] || !iPieces[k]->GetKnotVector() || iPieces[k]->GetNumberOfForms() < 1)
      KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);

  // Only the first form decides where a chain breaks; the concatenation checks the others.
  auto firstPole = [](const KORFrFNurbsMultiForm& iPiece) { return iPiece.GetControlPoints()[0]; };
  auto lastPole = [](const KORFrFNurbsMultiForm& iPiece) {
    return iPiece.GetControlPoints()[iPiece.GetNumberOfCPs() - iPiece.GetNumberOfForms()];
  };
  std::vector<long> counts = {1};
  KORMathPoint end = lastPole(*iPieces[0]);
  for (long k = 1; k < iCount; ++k)
  {
    if (firstPole(*iPieces[k]).DistanceTo(end) > iTolerance)
      counts.push_back(1);
    else
      ++counts.back();
    end = lastPole(*iPieces[k]);
  }

  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> results;
  long start = 0;
  for (const long count : counts)
  {
    results.push_back(std::make_unique<KORFrFNurbsMultiForm>(iPieces + start, count, iTolerance));
    start += count;
  }
  oCounts = new long[static_cast<size_t>(iCount)]();
  std::copy(counts.begin(), counts.end(), oCounts);
  oResults = new KORFrFNurbsMultiForm*[results.size()];
  for (size_t k = 0; k < results.size(); ++k)
    oResults[k] = results[k].release();
  oResultCount = static_cast<long>(counts.size());
}

KORFrFNurbsMultiForm** KORFrFNurbsMultiForm::Explode(const double* iParameters, const long& iCount)
{
  std::unique_ptr<KORMathNurbsMultiForm*[]> pieces(KORMathNurbsMultiForm::Explode(iParameters, iCount));
  const size_t size = static_cast<size_t>(iCount) + 2;
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> owned;
  for (size_t k = 0; k < size && pieces[k]; ++k)
    owned.emplace_back(pieces[k]);
  auto result = std::make_unique<KORFrFNurbsMultiForm*[]>(size);
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> typed;
  for (const auto& piece : owned)
    typed.push_back(std::make_unique<KORFrFNurbsMultiForm>(*piece));
  for (size_t k = 0; k < typed.size(); ++k)
    result[k] = typed[k].release();
  return result.release();
}

KORFrFNurbsMultiForm* KORFrFNurbsMultiForm::PieceBetween(long iStartKnot, long iEndKnot) const
{
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  const long degree = knots.degree;
  const long firstPole = KORFrFFormTools::FirstOccurrence(knots.multiplicities, iStartKnot + 1) - 1 - degree;
  const long lastPole = KORFrFFormTools::FirstOccurrence(knots.multiplicities, iEndKnot) - 1;
  std::vector<double> values(knots.values.begin() + iStartKnot, knots.values.begin() + iEndKnot + 1);
  std::vector<long> multiplicities(knots.multiplicities.begin() + iStartKnot,
                                   knots.multiplicities.begin() + iEndKnot + 1);
  multiplicities.front() = multiplicities.back() = degree + 1;
  const KORKnotVector knotVector(degree, 0, static_cast<long>(values.size()), values.data(), multiplicities.data(), 0);
  const size_t width = static_cast<size_t>(_nbForms);
  const size_t begin = static_cast<size_t>(firstPole) * width;
  const size_t end = static_cast<size_t>(lastPole + 1) * width;
  const std::vector<KORMathPoint> poles(_poles.begin() + static_cast<std::ptrdiff_t>(begin),
                                        _poles.begin() + static_cast<std::ptrdiff_t>(end));
  std::vector<double> weights;
  if (_isRational)
    weights.assign(_weights.begin() + static_cast<std::ptrdiff_t>(begin),
                   _weights.begin() + static_cast<std::ptrdiff_t>(end));
  KORMathSetOfPoints points(static_cast<long>(poles.size()), poles.data());
  return new KORFrFNurbsMultiForm(&points, _isRational, &knotVector, _dimension, _nbForms,
                                  _isRational ? weights.data() : nullptr);
}

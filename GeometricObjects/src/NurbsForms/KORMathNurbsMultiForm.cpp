#include "KORMathNurbsMultiForm.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

void KORMathNurbsMultiForm::Refuse(const char* iFile, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), iFile, iLine, "KORMathNurbsMultiForm");
}

KORMathNurbsMultiForm::KORMathNurbsMultiForm() = default;

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORMathSetOfPoints** iPointSets, const long& iIsRational,
                                             const KORKnotVector* iKnotVector, const long& iDimension,
                                             const long& iNbForms, const double* iWeights)
{
  if (!iPointSets || !iKnotVector || iNbForms < 1)
    Refuse(__FILE__, __LINE__);
  const long count = iPointSets[0] ? iPointSets[0]->GetNumberOfPoints() : -1;
  for (long form = 0; form < iNbForms; ++form)
    if (!iPointSets[form] || iPointSets[form]->GetNumberOfPoints() != count)
      Refuse(__FILE__, __LINE__);
  // A set shorter than the knot vector's pole count would be read past its end.
  if (count != iKnotVector->GetNumberOfControlPoints())
    Refuse(__FILE__, __LINE__);

  const size_t nbForms = static_cast<size_t>(iNbForms);
  std::vector<KORMathPoint> poles(static_cast<size_t>(count) * nbForms);
  std::vector<double> weights(iIsRational ? poles.size() : 0, 1.0);
  for (size_t form = 0; form < nbForms; ++form)
    for (size_t pole = 0; pole < static_cast<size_t>(count); ++pole)
    {
      poles[pole * nbForms + form] = iPointSets[form]->GetPoint(static_cast<long>(pole));
      if (iIsRational && iWeights)
        weights[pole * nbForms + form] = iWeights[form * static_cast<size_t>(count) + pole];
    }
  Fill(poles.data(), iIsRational, *iKnotVector, iDimension, iNbForms, iIsRational ? weights.data() : nullptr);
  if (_knotVector->IsPeriodic())
    RemovePeriodicity();
}

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORMathNurbsMultiForm& iOther)
{
  if (!iOther._knotVector)
    return;
  CopyLimits(iOther);
  Set(iOther.GetControlPoints(), iOther._isRational, iOther._knotVector.get(), iOther._dimension, iOther._nbForms,
      iOther.GetWeights());
  _indexOffset = iOther._indexOffset;
}

KORMathNurbsMultiForm::KORMathNurbsMultiForm(KORMathNurbsMultiForm&& ioOther)
{
  if (!ioOther._knotVector)
    return;
  CopyLimits(ioOther);
  if (ioOther.ArraysAreWhole())
  {
    TakeArrays(ioOther);
    // As the fresh copy of Set: the offset is the multi-form's, not the vector's.
    _knotVector->SetIndexOffset(0);
  }
  else
    Set(ioOther.GetControlPoints(), ioOther._isRational, ioOther._knotVector.get(), ioOther._dimension,
        ioOther._nbForms, ioOther.GetWeights());
  _indexOffset = ioOther._indexOffset;
  ioOther.Empty();
}

KORMathNurbsMultiForm::~KORMathNurbsMultiForm() = default;

KORMathNurbsMultiForm& KORMathNurbsMultiForm::operator=(KORMathNurbsMultiForm&& ioOther)
{
  if (this == &ioOther)
    return *this;
  if (!ioOther._knotVector || !ioOther.ArraysAreWhole())
  {
    KORMathNurbsMultiForm::operator=(static_cast<const KORMathNurbsMultiForm&>(ioOther));
    ioOther.Empty();
    return *this;
  }
  const bool fresh = !_knotVector;
  TakeArrays(ioOther);
  // Set copies into a new vector with no offset, or assigns over the held one, offset included.
  if (fresh)
    _knotVector->SetIndexOffset(0);
  CopyLimits(ioOther);
  _indexOffset = ioOther._indexOffset;
  return *this;
}

bool KORMathNurbsMultiForm::ArraysAreWhole() const
{
  if (!_knotVector || _nbForms < 0)
    return false;
  const size_t count = static_cast<size_t>(_knotVector->GetNumberOfControlPoints()) * static_cast<size_t>(_nbForms);
  // An empty pole array of a form that has forms is refused by Set: the copy path says so.
  if (_poles.size() != count || (_poles.empty() && _nbForms > 0))
    return false;
  return !_isRational || _weights.size() == count;
}

void KORMathNurbsMultiForm::TakeArrays(KORMathNurbsMultiForm& ioOther)
{
  _knotVector = std::move(ioOther._knotVector);
  _poles = std::move(ioOther._poles);
  if (ioOther._isRational)
    _weights = std::move(ioOther._weights);
  else
    _weights.clear();
  _isRational = ioOther._isRational ? 1 : 0;
  _dimension = ioOther._dimension;
  _nbForms = ioOther._nbForms;
  ioOther.Empty();
}

void KORMathNurbsMultiForm::CopyLimits(const KORMathNurbsMultiForm& iOther)
{
  _isLimited = iOther._isLimited;
  if (iOther._isLimited)
  {
    _limitStart = iOther._limitStart;
    _limitEnd = iOther._limitEnd;
  }
}

void KORMathNurbsMultiForm::Empty()
{
  _knotVector.reset();
  _poles.clear();
  _weights.clear();
}

KORMathNurbsMultiForm& KORMathNurbsMultiForm::operator=(const KORMathNurbsMultiForm& iOther)
{
  if (this == &iOther)
    return *this;
  if (!iOther._knotVector)
  {
    _knotVector.reset();
    _poles.clear();
    _weights.clear();
    _dimension = iOther._dimension;
    _nbForms = iOther._nbForms;
    _isRational = iOther._isRational;
    _isLimited = iOther._isLimited;
    _limitStart = iOther._limitStart;
    _limitEnd = iOther._limitEnd;
    _indexOffset = iOther._indexOffset;
    return *this;
  }
  Set(iOther.GetControlPoints(), iOther._isRational, iOther._knotVector.get(), iOther._dimension, iOther._nbForms,
      iOther.GetWeights());
  CopyLimits(iOther);
  _indexOffset = iOther._indexOffset;
  return *this;
}

void KORMathNurbsMultiForm::Set(const KORMathPoint* iPoles, const long& iIsRational, const KORKnotVector* iKnotVector,
                                const long& iDimension, const long& iNbForms, const double* iWeights)
{
  if (!iKnotVector || iNbForms < 0 || (!iPoles && iNbForms > 0))
    Refuse(__FILE__, __LINE__);
  // Copies first: the arguments may be this multi-form's own arrays.
  const size_t count = static_cast<size_t>(iKnotVector->GetNumberOfControlPoints()) * static_cast<size_t>(iNbForms);
  std::vector<KORMathPoint> poles(iPoles, iPoles + count);
  std::vector<double> weights;
  if (iIsRational)
    weights = iWeights ? std::vector<double>(iWeights, iWeights + count) : std::vector<double>(count, 1.0);
  if (!_knotVector)
  {
    auto knotVector = std::make_unique<KORKnotVector>(*iKnotVector);
    _indexOffset = knotVector->GetIndexOffset();
    knotVector->SetIndexOffset(0);
    _knotVector = std::move(knotVector);
  }
  else if (_knotVector.get() != iKnotVector)
    *_knotVector = *iKnotVector;
  _poles = std::move(poles);
  _weights = std::move(weights);
  _isRational = iIsRational ? 1 : 0;
  _dimension = iDimension;
  _nbForms = iNbForms;
}

void KORMathNurbsMultiForm::Fill(const KORMathPoint* iPoles, long iIsRational, const KORKnotVector& iKnotVector,
                                 long iDimension, long iNbForms, const double* iWeights)
{
  _knotVector.reset();
  Set(iPoles, iIsRational, &iKnotVector, iDimension, iNbForms, iWeights);
}

long KORMathNurbsMultiForm::GetNumberOfCPsByForm() const
{
  return _knotVector ? _knotVector->GetNumberOfControlPoints() : 0;
}

size_t KORMathNurbsMultiForm::PoleIndex(long iPole, long iForm, const char* iWhere) const
{
  const long nbPoles = GetNumberOfCPsByForm();
  if (iPole < 1 || iPole > nbPoles)
    KORGeoThrowInputError(0x20006, std::string("PoleRank in ") + iWhere, 1, nbPoles);
  if (iForm < 1 || iForm > _nbForms)
    KORGeoThrowInputError(0x20006, std::string("FormRank in ") + iWhere, 1, _nbForms);
  return static_cast<size_t>(iPole - 1) * static_cast<size_t>(_nbForms) + static_cast<size_t>(iForm - 1);
}

KORMathPoint KORMathNurbsMultiForm::GetOneControlPoint(long iPole, long iForm) const
{
  return _poles[PoleIndex(iPole, iForm, "KORMathNurbsMultiForm::GetOneControlPoint")];
}

double KORMathNurbsMultiForm::GetOneWeight(long iPole, long iForm) const
{
  const size_t index = PoleIndex(iPole, iForm, "KORMathNurbsMultiForm::GetOneWeight");
  return _isRational ? _weights[index] : 0.0;
}

void KORMathNurbsMultiForm::SetOneControlPoint(const long& iPole, const long& iForm, const KORMathPoint& iPoint)
{
  _poles[PoleIndex(iPole, iForm, "KORMathNurbsMultiForm::SetOneControlPoint")] = iPoint;
}

void KORMathNurbsMultiForm::SetOneWeight(const long& iPole, const long& iForm, const double& iWeight)
{
  const size_t index = PoleIndex(iPole, iForm, "KORMathNurbsMultiForm::SetOneWeight");
  // A form without weights has nowhere to keep one.
  if (_isRational)
    _weights[index] = iWeight;
}

void KORMathNurbsMultiForm::GetLimits(double& oStart, double& oEnd) const
{
  oStart = _limitStart;
  oEnd = _limitEnd;
}

void KORMathNurbsMultiForm::SetLimits(const double& iStart, const double& iEnd)
{
  _limitStart = iStart;
  _limitEnd = iEnd;
  _isLimited = 1;
}

std::vector<double> KORMathNurbsMultiForm::Rows() const
{
  const size_t stride = _isRational ? 4 : 3;
  std::vector<double> rows(_poles.size() * stride);
  for (size_t k = 0; k < _poles.size(); ++k)
  {
    const double weight = _isRational ? _weights[k] : 1.0;
    double* row = rows.data() + k * stride;
    row[0] = weight * _poles[k].GetX();
    row[1] = weight * _poles[k].GetY();
    row[2] = weight * _poles[k].GetZ();
    if (_isRational)
      row[3] = weight;
  }
  return rows;
}

void KORMathNurbsMultiForm::Commit(std::unique_ptr<KORKnotVector> iKnotVector, const std::vector<double>& iRows,
                                   long iIsRational)
{
  const size_t stride = iIsRational ? 4 : 3;
  const size_t count = static_cast<size_t>(iKnotVector->GetNumberOfControlPoints()) * static_cast<size_t>(_nbForms);
  std::vector<KORMathPoint> poles(count);
  std::vector<double> weights(iIsRational ? count : 0);
  for (size_t k = 0; k < count; ++k)
  {
    const double* row = iRows.data() + k * stride;
    const double weight = iIsRational ? row[3] : 1.0;
    poles[k] = KORMathPoint(row[0] / weight, row[1] / weight, row[2] / weight);
    if (iIsRational)
      weights[k] = weight;
  }
  _knotVector = std::move(iKnotVector);
  _poles = std::move(poles);
  _weights = std::move(weights);
  _isRational = iIsRational;
}

KORMathNurbsMultiForm* KORMathNurbsMultiForm::GetOneForm(long iForm) const
{
  if (iForm < 0 || iForm >= _nbForms)
    KORGeoThrowInputError(0x20006, "FormIndex in KORMathNurbsMultiForm::GetOneForm", 0, _nbForms - 1);
  const size_t nbPoles = static_cast<size_t>(GetNumberOfCPsByForm());
  std::vector<KORMathPoint> poles(nbPoles);
  std::vector<double> weights(_isRational ? nbPoles : 0);
  for (size_t pole = 0; pole < nbPoles; ++pole)
  {
    const size_t index = pole * static_cast<size_t>(_nbForms) + static_cast<size_t>(iForm);
    poles[pole] = _poles[index];
    if (_isRational)
      weights[pole] = _weights[index];
  }
  auto form = std::make_unique<KORMathNurbsMultiForm>();
  form->Fill(poles.data(), _isRational, *_knotVector, _dimension, 1, _isRational ? weights.data() : nullptr);
  form->_indexOffset = 0;
  return form.release();
}

double KORMathNurbsMultiForm::GetPolygonLength() const
{
  if (_nbForms < 1)
    return 0.0;
  const size_t nbForms = static_cast<size_t>(_nbForms);
  double total = 0.0;
  for (size_t k = nbForms; k < _poles.size(); ++k)
    total += _poles[k].DistanceTo(_poles[k - nbForms]);
  return total / static_cast<double>(_nbForms);
}

int KORMathNurbsMultiForm::IsClosed(const double& iTolerance) const
{
  const double tolerance = std::min(iTolerance, 0.1 * GetPolygonLength());
  const size_t nbForms = static_cast<size_t>(_nbForms);
  if (_poles.size() < nbForms || nbForms == 0)
    return 0;
  const size_t lastRow = _poles.size() - nbForms;
  for (size_t form = 0; form < nbForms; ++form)
    if (_poles[form].DistanceTo(_poles[lastRow + form]) > tolerance)
      return 0;
  return 1;
}

void KORMathNurbsMultiForm::Invert()
{
  if (!_knotVector)
    return;
  const KORKnotVector& current = *_knotVector;
  const long nbKnots = current.GetNumberOfKnots();
  const double* knots = nullptr;
  current.GetKnots(knots);
  std::vector<double> newKnots(static_cast<size_t>(nbKnots));
  std::vector<long> multiplicities(static_cast<size_t>(nbKnots));
  newKnots[0] = knots[0];
  for (long i = 1; i < nbKnots; ++i)
    newKnots[static_cast<size_t>(i)] =
      newKnots[static_cast<size_t>(i - 1)] + (knots[nbKnots - i] - knots[nbKnots - i - 1]);
  for (long i = 0; i < nbKnots; ++i)
    multiplicities[static_cast<size_t>(i)] = current.GetKnotMultiplicity(nbKnots - i);
  auto knotVector = std::make_unique<KORKnotVector>(current.GetDegree(), 0, nbKnots, newKnots.data(),
                                                    multiplicities.data(), 0);

  // The pole rows in reverse order, weights alongside.
  const size_t nbForms = static_cast<size_t>(_nbForms);
  const size_t nbRows = nbForms ? _poles.size() / nbForms : 0;
  std::vector<KORMathPoint> poles(_poles.size());
  std::vector<double> weights(_weights.size());
  for (size_t row = 0; row < nbRows; ++row)
    for (size_t form = 0; form < nbForms; ++form)
    {
      const size_t from = (nbRows - 1 - row) * nbForms + form;
      poles[row * nbForms + form] = _poles[from];
      if (!weights.empty())
        weights[row * nbForms + form] = _weights[from];
    }
  _knotVector = std::move(knotVector);
  _poles = std::move(poles);
  _weights = std::move(weights);
}

namespace
{
// Knot i of n mapped affinely onto [iStart, iEnd], the ends exact.
double RangeMappedKnot(const double* iKnots, long i, long n, double iRatio, double iStart, double iEnd)
{
  if (i == 0)
    return iStart;
  if (i == n - 1)
    return iEnd;
  return (iKnots[i] - iKnots[0]) * iRatio + iStart;
}
} // namespace

bool KORMathNurbsMultiForm::MapsOntoItself(double iStart, double iEnd) const
{
  if (!_knotVector)
    return false;
  const long nbKnots = _knotVector->GetNumberOfKnots();
  const double* knots = nullptr;
  _knotVector->GetKnots(knots);
  const double ratio = (iEnd - iStart) / (knots[nbKnots - 1] - knots[0]);
  for (long i = 0; i < nbKnots; ++i)
  {
    const double mapped = RangeMappedKnot(knots, i, nbKnots, ratio, iStart, iEnd);
    if (std::memcmp(&mapped, knots + i, sizeof(double)) != 0)
      return false;
  }
  return true;
}

void KORMathNurbsMultiForm::ChangeParametricSpace(const double& iStart, const double& iEnd)
{
  if (!_knotVector)
    return;
  // Most range changes map a range onto itself: the same knots need no new vector.
  if (MapsOntoItself(iStart, iEnd))
  {
    _knotVector->ResetOnOwnKnots();
    return;
  }
  const KORKnotVector& current = *_knotVector;
  const long nbKnots = current.GetNumberOfKnots();
  const double* knots = nullptr;
  current.GetKnots(knots);
  const double ratio = (iEnd - iStart) / (knots[nbKnots - 1] - knots[0]);
  // The usual vectors are written on the stack: a range change allocates only its new knot vector.
  constexpr long kLocal = 64;
  double localKnots[kLocal];
  long localMultiplicities[kLocal];
  const size_t heapSize = nbKnots > kLocal ? static_cast<size_t>(nbKnots) : 0;
  std::vector<double> heapKnots(heapSize);
  std::vector<long> heapMultiplicities(heapSize);
  double* newKnots = heapSize ? heapKnots.data() : localKnots;
  long* multiplicities = heapSize ? heapMultiplicities.data() : localMultiplicities;
  for (long i = 0; i < nbKnots; ++i)
  {
    newKnots[i] = RangeMappedKnot(knots, i, nbKnots, ratio, iStart, iEnd);
    multiplicities[i] = current.GetKnotMultiplicity(i + 1);
  }
  auto knotVector = std::make_unique<KORKnotVector>(current.GetDegree(), current.IsPeriodic(), nbKnots, newKnots,
                                                    multiplicities, 0);
  _knotVector = std::move(knotVector);
}

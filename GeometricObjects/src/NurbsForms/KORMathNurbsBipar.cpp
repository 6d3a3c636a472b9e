#include "KORMathNurbsBipar.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <string>

namespace
{
[[noreturn]] void RefuseBipar(const char* iFile, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), iFile, iLine, "KORMathNurbsBipar");
}

// A copy of a knot vector whose index offset moves to oOffset.
std::unique_ptr<KORKnotVector> WithoutOffset(const KORKnotVector& iKnotVector, long& oOffset)
{
  auto copy = std::make_unique<KORKnotVector>(iKnotVector);
  oOffset = copy->GetIndexOffset();
  copy->SetIndexOffset(0);
  return copy;
}

// Index in a u-major grid of iNbV poles per row of pole iPole of form iForm along a direction.
size_t GridRowIndex(bool iAlongU, long iPole, long iForm, long iNbV)
{
  const long i = iAlongU ? iPole : iForm;
  const long j = iAlongU ? iForm : iPole;
  return static_cast<size_t>(i) * static_cast<size_t>(iNbV) + static_cast<size_t>(j);
}

// Offset in the multi-form's rows of the coordinates of pole iPole of form iForm.
size_t RowOffset(long iPole, long iForm, long iNbForms, size_t iStride)
{
  return (static_cast<size_t>(iPole) * static_cast<size_t>(iNbForms) + static_cast<size_t>(iForm)) * iStride;
}
} // namespace

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORMathNurbsBipar* iSurface, const long& iDirection)
{
  if (!iSurface || (iDirection != 1 && iDirection != 2) || !iSurface->GetKnotVectorU() || !iSurface->GetKnotVectorV())
    Refuse(__FILE__, __LINE__);
  const bool alongU = iDirection == 1;
  const long nbU = iSurface->GetNumberOfCPsU();
  const long nbV = iSurface->GetNumberOfCPsV();
  const long nbPoles = alongU ? nbU : nbV;
  const long nbForms = alongU ? nbV : nbU;
  const long isRational = iSurface->IsRational();
  const KORKnotVector& knotVector = alongU ? *iSurface->GetKnotVectorU() : *iSurface->GetKnotVectorV();
  const KORMathPoint* gridPoles = iSurface->GetControlPoints();
  const double* gridWeights = iSurface->GetWeights();
  // Along U the grid is already pole after pole, one form per column: no reordering.
  if (alongU)
    Fill(gridPoles, isRational, knotVector, 3, nbForms, gridWeights);
  else
  {
    std::vector<KORMathPoint> poles(static_cast<size_t>(nbU) * static_cast<size_t>(nbV));
    std::vector<double> weights(isRational ? poles.size() : 0);
    for (long pole = 0; pole < nbPoles; ++pole)
      for (long form = 0; form < nbForms; ++form)
      {
        const size_t index = static_cast<size_t>(pole) * static_cast<size_t>(nbForms) + static_cast<size_t>(form);
        const size_t from = static_cast<size_t>(form) * static_cast<size_t>(nbV) + static_cast<size_t>(pole);
        poles[index] = gridPoles[from];
        if (isRational)
          weights[index] = gridWeights[from];
      }
    Fill(poles.data(), isRational, knotVector, 3, nbForms, isRational ? weights.data() : nullptr);
  }
  // The copy keeps its own offset; the multi-form takes the surface's for the direction.
  _knotVector->SetIndexOffset(knotVector.GetIndexOffset());
  _indexOffset = alongU ? iSurface->GetIndexOffsetU() : iSurface->GetIndexOffsetV();
  _isLimited = alongU ? iSurface->IsLimitedU() : iSurface->IsLimitedV();
  if (alongU)
    iSurface->GetLimitsU(_limitStart, _limitEnd);
  else
    iSurface->GetLimitsV(_limitStart, _limitEnd);
}

KORMathNurbsBipar::KORMathNurbsBipar() = default;

KORMathNurbsBipar::KORMathNurbsBipar(const KORMathSetOfPoints* iPoints, long iIsRational,
                                     const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                                     const long& iNbPolesU, const long& iNbPolesV, const double* iWeights)
{
  if (!iPoints || !iKnotVectorU || !iKnotVectorV)
    RefuseBipar(__FILE__, __LINE__);
  // The grid must be the one the knot vectors describe, and the set must hold all of it.
  if (iNbPolesU != iKnotVectorU->GetNumberOfControlPoints() || iNbPolesV != iKnotVectorV->GetNumberOfControlPoints() ||
      iPoints->GetNumberOfPoints() < iNbPolesU * iNbPolesV)
    RefuseBipar(__FILE__, __LINE__);
  _knotVectorU = WithoutOffset(*iKnotVectorU, _indexOffsetU);
  _knotVectorV = WithoutOffset(*iKnotVectorV, _indexOffsetV);
  _nbPolesU = iNbPolesU;
  _nbPolesV = iNbPolesV;
  const size_t count = static_cast<size_t>(iNbPolesU) * static_cast<size_t>(iNbPolesV);
  _poles.assign(iPoints->GetPoints(), iPoints->GetPoints() + count);
  _isRational = iIsRational ? 1 : 0;
  if (_isRational)
    _weights = iWeights ? std::vector<double>(iWeights, iWeights + count) : std::vector<double>(count, 1.0);
}

KORMathNurbsBipar::KORMathNurbsBipar(const KORMathNurbsBipar& iOther) { *this = iOther; }

KORMathNurbsBipar::KORMathNurbsBipar(KORMathNurbsBipar&& ioOther) noexcept = default;

KORMathNurbsBipar::~KORMathNurbsBipar() = default;

KORMathNurbsBipar& KORMathNurbsBipar::operator=(KORMathNurbsBipar&& ioOther) noexcept = default;

KORMathNurbsBipar& KORMathNurbsBipar::operator=(const KORMathNurbsBipar& iOther)
{
  if (this == &iOther)
    return *this;
  _weights = iOther._weights;
  _poles = iOther._poles;
  _knotVectorU = iOther._knotVectorU ? std::make_unique<KORKnotVector>(*iOther._knotVectorU) : nullptr;
  _knotVectorV = iOther._knotVectorV ? std::make_unique<KORKnotVector>(*iOther._knotVectorV) : nullptr;
  _nbPolesU = iOther._nbPolesU;
  _nbPolesV = iOther._nbPolesV;
  _indexOffsetU = iOther._indexOffsetU;
  _indexOffsetV = iOther._indexOffsetV;
  _isRational = iOther._isRational;
  _isLimitedU = iOther._isLimitedU;
  _isLimitedV = iOther._isLimitedV;
  std::copy_n(iOther._limitsU, 2, _limitsU);
  std::copy_n(iOther._limitsV, 2, _limitsV);
  return *this;
}

long KORMathNurbsBipar::GetDegreeU() const { return _knotVectorU ? _knotVectorU->GetDegree() : 0; }

long KORMathNurbsBipar::GetDegreeV() const { return _knotVectorV ? _knotVectorV->GetDegree() : 0; }

size_t KORMathNurbsBipar::GridIndex(long iIndexU, long iIndexV, const char* iWhere) const
{
  if (iIndexU < 1 || iIndexU > _nbPolesU)
    KORGeoThrowInputError(0x20006, std::string("IndexU in ") + iWhere, 1, _nbPolesU);
  if (iIndexV < 1 || iIndexV > _nbPolesV)
    KORGeoThrowInputError(0x20006, std::string("IndexV in ") + iWhere, 1, _nbPolesV);
  return static_cast<size_t>(iIndexU - 1) * static_cast<size_t>(_nbPolesV) + static_cast<size_t>(iIndexV - 1);
}

const KORMathPoint* KORMathNurbsBipar::GetOneControlPoint(long iIndexU, long iIndexV) const
{
  return &_poles[GridIndex(iIndexU, iIndexV, "KORMathNurbsBipar::GetOneControlPoint")];
}

double KORMathNurbsBipar::GetOneWeight(const long& iIndexU, const long& iIndexV) const
{
  const size_t index = GridIndex(iIndexU, iIndexV, "KORMathNurbsBipar::GetOneWeight");
  return _isRational ? _weights[index] : 0.0;
}

void KORMathNurbsBipar::SetOneWeight(const long& iIndexU, const long& iIndexV, double iWeight)
{
  const size_t index = GridIndex(iIndexU, iIndexV, "KORMathNurbsBipar::SetOneWeight");
  if (_isRational)
    _weights[index] = iWeight;
}

void KORMathNurbsBipar::SetOneControlPoint(const long& iIndexU, const long& iIndexV, const KORMathPoint* iPoint)
{
  const size_t index = GridIndex(iIndexU, iIndexV, "KORMathNurbsBipar::SetOneControlPoint");
  if (iPoint)
    _poles[index] = *iPoint;
}

void KORMathNurbsBipar::GetLimitsU(double& oStart, double& oEnd) const
{
  oStart = _limitsU[0];
  oEnd = _limitsU[1];
}

void KORMathNurbsBipar::GetLimitsV(double& oStart, double& oEnd) const
{
  oStart = _limitsV[0];
  oEnd = _limitsV[1];
}

void KORMathNurbsBipar::SetLimitsU(const double& iStart, const double& iEnd)
{
  _limitsU[0] = iStart;
  _limitsU[1] = iEnd;
  _isLimitedU = 1;
}

void KORMathNurbsBipar::SetLimitsV(const double& iStart, const double& iEnd)
{
  _limitsV[0] = iStart;
  _limitsV[1] = iEnd;
  _isLimitedV = 1;
}

void KORMathNurbsBipar::BecomesRational()
{
  if (_isRational)
    return;
  _weights.assign(_poles.size(), 1.0);
  _isRational = 1;
}

void KORMathNurbsBipar::SetGlobal(const KORMathNurbsMultiForm* iMultiForm, long iDirection)
{
  if (!iMultiForm || !iMultiForm->GetKnotVector() || (iDirection != 1 && iDirection != 2))
    RefuseBipar(__FILE__, __LINE__);
  const bool alongU = iDirection == 1;
  // The forms must be the rows or columns of the other direction: more or fewer would be read out of
  // the grid.
  if (iMultiForm->GetNumberOfForms() != (alongU ? _nbPolesV : _nbPolesU))
    RefuseBipar(__FILE__, __LINE__);
  const long nbPoles = iMultiForm->GetNumberOfCPsByForm();
  const long nbForms = iMultiForm->GetNumberOfForms();
  const long isRational = iMultiForm->IsRational();
  const size_t count = static_cast<size_t>(nbPoles) * static_cast<size_t>(nbForms);
  std::vector<KORMathPoint> poles(count);
  std::vector<double> weights(isRational ? count : 0);
  const KORMathPoint* source = iMultiForm->GetControlPoints();
  const double* sourceWeights = iMultiForm->GetWeights();
  const long nbU = alongU ? nbPoles : nbForms;
  const long nbV = alongU ? nbForms : nbPoles;
  for (long pole = 0; pole < nbPoles; ++pole)
    for (long form = 0; form < nbForms; ++form)
    {
      const size_t from = static_cast<size_t>(pole) * static_cast<size_t>(nbForms) + static_cast<size_t>(form);
      const long i = alongU ? pole : form;
      const long j = alongU ? form : pole;
      const size_t to = static_cast<size_t>(i) * static_cast<size_t>(nbV) + static_cast<size_t>(j);
      poles[to] = source[from];
      if (isRational)
        weights[to] = sourceWeights[from];
    }
  auto knotVector = std::make_unique<KORKnotVector>(*iMultiForm->GetKnotVector());
  double start = 0.0;
  double end = 0.0;
  iMultiForm->GetLimits(start, end);
  if (alongU)
  {
    _knotVectorU = std::move(knotVector);
    _indexOffsetU = iMultiForm->GetIndexOffset();
    _isLimitedU = iMultiForm->IsLimited();
    _limitsU[0] = start;
    _limitsU[1] = end;
  }
  else
  {
    _knotVectorV = std::move(knotVector);
    _indexOffsetV = iMultiForm->GetIndexOffset();
    _isLimitedV = iMultiForm->IsLimited();
    _limitsV[0] = start;
    _limitsV[1] = end;
  }
  _nbPolesU = nbU;
  _nbPolesV = nbV;
  _poles = std::move(poles);
  _weights = std::move(weights);
  _isRational = isRational;
}

template <class Operation>
void KORMathNurbsBipar::AlongDirection(long iDirection, Operation iOperation)
{
  KORMathNurbsMultiForm multiForm(this, iDirection);
  iOperation(multiForm);
  SetGlobal(&multiForm, iDirection);
}

double KORMathNurbsBipar::GetMeanPolygonLengthU() const { return KORMathNurbsMultiForm(this, 1).GetPolygonLength(); }

double KORMathNurbsBipar::GetMeanPolygonLengthV() const { return KORMathNurbsMultiForm(this, 2).GetPolygonLength(); }

void KORMathNurbsBipar::InvertU() { Invert(1); }

void KORMathNurbsBipar::InvertV() { Invert(2); }

void KORMathNurbsBipar::Invert(const long& iDirection)
{
  AlongDirection(iDirection, [](KORMathNurbsMultiForm& ioForm) { ioForm.Invert(); });
}

void KORMathNurbsBipar::IncreaseDegreeU(const long& iIncrement)
{
  AlongDirection(1, [&](KORMathNurbsMultiForm& ioForm) { ioForm.IncreaseDegree(iIncrement); });
}

void KORMathNurbsBipar::IncreaseDegreeV(const long& iIncrement)
{
  AlongDirection(2, [&](KORMathNurbsMultiForm& ioForm) { ioForm.IncreaseDegree(iIncrement); });
}

void KORMathNurbsBipar::DecreaseDegreeU(const long& iDecrement, long iStartOrder, long iEndOrder)
{
  AlongDirection(1, [&](KORMathNurbsMultiForm& ioForm) { ioForm.DecreaseDegree(iDecrement, iStartOrder, iEndOrder); });
}

void KORMathNurbsBipar::DecreaseDegreeV(const long& iDecrement, long iStartOrder, long iEndOrder)
{
  AlongDirection(2, [&](KORMathNurbsMultiForm& ioForm) { ioForm.DecreaseDegree(iDecrement, iStartOrder, iEndOrder); });
}

void KORMathNurbsBipar::SetDegreeU(const long& iDegree, long iStartOrder, long iEndOrder)
{
  AlongDirection(1, [&](KORMathNurbsMultiForm& ioForm) { ioForm.SetDegree(iDegree, iStartOrder, iEndOrder); });
}

void KORMathNurbsBipar::SetDegreeV(const long& iDegree, long iStartOrder, long iEndOrder)
{
  AlongDirection(2, [&](KORMathNurbsMultiForm& ioForm) { ioForm.SetDegree(iDegree, iStartOrder, iEndOrder); });
}

void KORMathNurbsBipar::KnotInsertionU(const double& iKnot, const long& iMultiplicity)
{
  MultipleKnotInsertion(&iKnot, &iMultiplicity, 1, 1);
}

void KORMathNurbsBipar::KnotInsertionV(const double& iKnot, const long& iMultiplicity)
{
  MultipleKnotInsertion(&iKnot, &iMultiplicity, 1, 2);
}

void KORMathNurbsBipar::KnotInsertion(const double& iKnot, const long& iMultiplicity, const long& iDirection)
{
  MultipleKnotInsertion(&iKnot, &iMultiplicity, 1, iDirection);
}

void KORMathNurbsBipar::MultipleKnotInsertion(const double* iKnots, const long* iMultiplicities, const long& iCount,
                                              const long& iDirection)
{
  InsertKnotsOnGrid(iKnots, iMultiplicities, iCount, iDirection);
}

bool KORMathNurbsBipar::GridIsReadInPlace(long iDirection) const
{
  // What the multi-form would refuse, or weights it would make up, goes through it.
  return (iDirection == 1 || iDirection == 2) && _knotVectorU && _knotVectorV &&
         (!_isRational || _weights.size() == _poles.size());
}

std::vector<double> KORMathNurbsBipar::GridRows(long iDirection) const
{
  const bool alongU = iDirection == 1;
  const long nbPoles = alongU ? _nbPolesU : _nbPolesV;
  const long nbForms = alongU ? _nbPolesV : _nbPolesU;
  const size_t stride = _isRational ? 4 : 3;
  std::vector<double> rows(_poles.size() * stride);
  for (long pole = 0; pole < nbPoles; ++pole)
    for (long form = 0; form < nbForms; ++form)
    {
      const size_t from = GridRowIndex(alongU, pole, form, _nbPolesV);
      const KORMathPoint& point = _poles[from];
      double* row = rows.data() + RowOffset(pole, form, nbForms, stride);
      // Only a rational grid's coordinates are weighted: a weight of 1 would change no value.
      const double weight = _isRational ? _weights[from] : 1.0;
      row[0] = _isRational ? weight * point.GetX() : point.GetX();
      row[1] = _isRational ? weight * point.GetY() : point.GetY();
      row[2] = _isRational ? weight * point.GetZ() : point.GetZ();
      if (_isRational)
        row[3] = weight;
    }
  return rows;
}

void KORMathNurbsBipar::CommitGridRows(long iDirection, std::unique_ptr<KORKnotVector> iTarget,
                                       const std::vector<double>& iRows)
{
  const bool alongU = iDirection == 1;
  const long nbForms = alongU ? _nbPolesV : _nbPolesU;
  const size_t stride = _isRational ? 4 : 3;
  const long newPoles = iTarget->GetNumberOfControlPoints();
  const long nbU = alongU ? newPoles : nbForms;
  const long nbV = alongU ? nbForms : newPoles;
  const size_t newCount = static_cast<size_t>(newPoles) * static_cast<size_t>(nbForms);
  // The grid in its own order: row p of the rows holds pole p of every form.
  const size_t stepU = alongU ? static_cast<size_t>(nbForms) * stride : stride;
  const size_t stepV = alongU ? stride : static_cast<size_t>(nbForms) * stride;
  std::vector<KORMathPoint> poles(newCount);
  std::vector<double> weights(_isRational ? newCount : 0);
  KORMathPoint* pole = poles.data();
  double* weight = weights.data();
  for (long i = 0; i < nbU; ++i)
  {
    const double* row = iRows.data() + static_cast<size_t>(i) * stepU;
    for (long j = 0; j < nbV; ++j, row += stepV, ++pole)
    {
      // Only a rational grid's coordinates are divided: a weight of 1 would change no value.
      if (!_isRational)
      {
        *pole = KORMathPoint(row[0], row[1], row[2]);
        continue;
      }
      *pole = KORMathPoint(row[0] / row[3], row[1] / row[3], row[2] / row[3]);
      *weight++ = row[3];
    }
  }
  (alongU ? _knotVectorU : _knotVectorV) = std::move(iTarget);
  (alongU ? _nbPolesU : _nbPolesV) = newPoles;
  _poles = std::move(poles);
  _weights = std::move(weights);
}

void KORMathNurbsBipar::InsertKnotsOnGrid(const double* iKnots, const long* iMultiplicities, long iCount,
                                          long iDirection)
{
  if (!GridIsReadInPlace(iDirection))
  {
    AlongDirection(iDirection, [&](KORMathNurbsMultiForm& ioForm) {
      ioForm.MultipleKnotInsertion(iKnots, iMultiplicities, iCount);
    });
    return;
  }
  const bool alongU = iDirection == 1;
  const long nbForms = alongU ? _nbPolesV : _nbPolesU;
  const long stride = _isRational ? 4 : 3;
  // The multi-form's rows: row p holds pole p of every form, (w x, w y, w z, w) when rational.
  const std::vector<double> rows = GridRows(iDirection);
  std::vector<double> refined;
  std::unique_ptr<KORKnotVector> target = KORMathNurbsMultiForm::InsertKnotsIntoRows(
    alongU ? *_knotVectorU : *_knotVectorV, iKnots, iMultiplicities, iCount, rows.data(), nbForms * stride, refined);
  if (target)
    CommitGridRows(iDirection, std::move(target), refined);
}

bool KORMathNurbsBipar::InsertKnotsOfOnGrid(const KORKnotVector& iTarget, long iDirection)
{
  if (!GridIsReadInPlace(iDirection))
    return false;
  const bool alongU = iDirection == 1;
  const KORKnotVector& current = alongU ? *_knotVectorU : *_knotVectorV;
  if (!KORMathNurbsMultiForm::InsertionMakes(current, iTarget))
    return false;
  const long nbForms = alongU ? _nbPolesV : _nbPolesU;
  const long stride = _isRational ? 4 : 3;
  const std::vector<double> rows = GridRows(iDirection);
  std::vector<double> refined;
  std::unique_ptr<KORKnotVector> target =
    KORMathNurbsMultiForm::InsertKnotsOfIntoRows(current, iTarget, rows.data(), nbForms * stride, refined);
  CommitGridRows(iDirection, std::move(target), refined);
  return true;
}

void KORMathNurbsBipar::KnotRemovalU(const double& iKnot, const long& iCount) { KnotRemoval(iKnot, iCount, 1); }

void KORMathNurbsBipar::KnotRemovalV(const double& iKnot, const long& iCount) { KnotRemoval(iKnot, iCount, 2); }

void KORMathNurbsBipar::KnotRemoval(const double& iKnot, const long& iCount, const long& iDirection)
{
  AlongDirection(iDirection, [&](KORMathNurbsMultiForm& ioForm) { ioForm.NaturalKnotRemoval(iKnot, iCount); });
}

void KORMathNurbsBipar::ActiveSplit(const double* iDomainU, const double* iDomainV)
{
  if (iDomainU)
    AlongDirection(1, [&](KORMathNurbsMultiForm& ioForm) { ioForm.ActiveSplit(iDomainU); });
  if (iDomainV)
    AlongDirection(2, [&](KORMathNurbsMultiForm& ioForm) { ioForm.ActiveSplit(iDomainV); });
}

KORMathNurbsBipar** KORMathNurbsBipar::Explode(const double* iParameters, const long& iCount, const long& iDirection)
{
  KORMathNurbsMultiForm multiForm(this, iDirection);
  std::unique_ptr<KORMathNurbsMultiForm*[]> pieces(multiForm.Explode(iParameters, iCount));
  auto result = new KORMathNurbsBipar*[static_cast<size_t>(iCount) + 2]();
  for (long k = 0; k <= iCount && pieces[static_cast<size_t>(k)]; ++k)
  {
    std::unique_ptr<KORMathNurbsMultiForm> piece(pieces[static_cast<size_t>(k)]);
    auto form = std::make_unique<KORMathNurbsBipar>(*this);
    form->SetGlobal(piece.get(), iDirection);
    result[k] = form.release();
  }
  return result;
}

size_t KORMathNurbsBipar::MyPlaceIsNotOk(size_t iIndex) const
{
  const size_t nbU = static_cast<size_t>(_nbPolesU);
  const size_t nbV = static_cast<size_t>(_nbPolesV);
  return iIndex / nbV + (iIndex % nbV) * nbU;
}

void KORMathNurbsBipar::ExchangeUV()
{
  if (_nbPolesV > 0)
  {
    std::vector<KORMathPoint> poles(_poles.size());
    std::vector<double> weights(_weights.size());
    for (size_t index = 0; index < _poles.size(); ++index)
    {
      const size_t place = MyPlaceIsNotOk(index);
      poles[place] = _poles[index];
      if (!weights.empty())
        weights[place] = _weights[index];
    }
    _poles = std::move(poles);
    _weights = std::move(weights);
  }
  std::swap(_knotVectorU, _knotVectorV);
  std::swap(_nbPolesU, _nbPolesV);
}

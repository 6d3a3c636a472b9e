#include "KORFrFNurbsBipar.h"

#include "KORFrFFormTools.h"
#include "KORFrFHomogenizationTools.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsInterpolation.h"

#include <algorithm>
#include <memory>

namespace
{
// Knots 0, 1, ..., iArcCount with multiplicity iDegree inside: the patches stay independent.
KORKnotVector PatchKnots(long iArcCount, long iDegree)
{
  std::vector<double> knots(static_cast<size_t>(iArcCount + 1));
  for (size_t k = 0; k < knots.size(); ++k)
    knots[k] = static_cast<double>(k);
  std::vector<long> multiplicities(knots.size(), iDegree);
  multiplicities.front() = multiplicities.back() = iDegree + 1;
  return KORKnotVector(iDegree, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), 0);
}
} // namespace

KORFrFNurbsBipar::KORFrFNurbsBipar() = default;

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORFrFNurbsBipar& iOther) : KORMathNurbsBipar(iOther) {}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORMathNurbsBipar& iOther) : KORMathNurbsBipar(iOther) {}

KORFrFNurbsBipar& KORFrFNurbsBipar::operator=(const KORFrFNurbsBipar& iOther)
{
  KORMathNurbsBipar::operator=(iOther);
  return *this;
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, long iIsRational, const KORKnotVector* iKnotsU,
                                   const KORKnotVector* iKnotsV, const long& iNbPolesU, const long& iNbPolesV,
                                   const double* iWeights)
  : KORMathNurbsBipar(iPoles, iIsRational, iKnotsU, iKnotsV, iNbPolesU, iNbPolesV, iWeights)
{
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, const KORKnotVector* iKnotsU,
                                   const KORKnotVector* iKnotsV, const long& iNbPolesU, const long& iNbPolesV)
  : KORMathNurbsBipar(iPoles, 0, iKnotsU, iKnotsV, iNbPolesU, iNbPolesV, nullptr)
{
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORNurbsSurface* iSurface, const KORSurLimits* iLimits)
  : KORMathNurbsBipar(iSurface, iLimits)
{
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORMathSetOfPoints* iPoles, const long& iNbPolesU, const long& iNbPolesV)
{
  if (!iPoles || iNbPolesU < 2 || iNbPolesV < 2)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const KORKnotVector knotsU(iNbPolesU - 1);
  const KORKnotVector knotsV(iNbPolesV - 1);
  KORMathNurbsBipar::operator=(KORMathNurbsBipar(iPoles, 0, &knotsU, &knotsV, iNbPolesU, iNbPolesV, nullptr));
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const long& iArcCountU, const long& iArcCountV, const long& iDegreeU,
                                   const long& iDegreeV, const double* iCoefficients)
{
  if (!iCoefficients || iArcCountU < 1 || iArcCountV < 1 || iDegreeU < 1 || iDegreeV < 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const size_t block = static_cast<size_t>((iDegreeU + 1) * (iDegreeV + 1));
  const size_t nbPatches = static_cast<size_t>(iArcCountU) * static_cast<size_t>(iArcCountV);
  std::vector<double> coefficients(iCoefficients, iCoefficients + nbPatches * 3 * block);
  // Working about the first point keeps the conversion accurate far from the origin.
  const KORMathVector origin(iCoefficients[0], iCoefficients[block], iCoefficients[2 * block]);
  const double shift[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
  for (size_t patch = 0; patch < nbPatches; ++patch)
    for (size_t c = 0; c < 3; ++c)
      coefficients[(patch * 3 + c) * block] -= shift[c];

  auto knotsU = std::make_unique<KORKnotVector>(PatchKnots(iArcCountU, iDegreeU));
  auto knotsV = std::make_unique<KORKnotVector>(PatchKnots(iArcCountV, iDegreeV));
  const std::unique_ptr<KORMathPoint[]> grid(
    FromPolynomialBasisToNurbsBasis(knotsU.get(), knotsV.get(), coefficients.data()));
  _nbPolesU = knotsU->GetNumberOfControlPoints();
  _nbPolesV = knotsV->GetNumberOfControlPoints();
  _poles.assign(grid.get(), grid.get() + _nbPolesU * _nbPolesV);
  for (KORMathPoint& pole : _poles)
    pole += origin;
  _knotVectorU = std::move(knotsU);
  _knotVectorV = std::move(knotsV);
}

KORFrFNurbsBipar::KORFrFNurbsBipar(KORMathNurbsMultiForm* iMultiForms, const long& iCount, const long& iDirection)
{
  if (!iMultiForms || iCount < 1)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  std::vector<KORFrFHomogenizationTools::Form> forms(static_cast<size_t>(iCount));
  for (long k = 0; k < iCount; ++k)
  {
    if (!iMultiForms[k].GetKnotVector() || iMultiForms[k].GetNumberOfForms() < 1)
      KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
    forms[static_cast<size_t>(k)].multiForm = iMultiForms + k;
  }
  KORFrFHomogenizationTools::HomogenizeDegrees(forms, KORFrFHomogenizationTools::HighestDegree(forms));
  KORFrFHomogenizationTools::HomogenizeKnots(forms, 1e-10, -1);

  const KORMathNurbsMultiForm& head = iMultiForms[0];
  const long nbPoles = head.GetNumberOfCPsByForm();
  long nbRows = 0;
  long isRational = 0;
  for (long k = 0; k < iCount; ++k)
  {
    // Homogenised forms share their pole count: anything else would be read past its end.
    if (iMultiForms[k].GetNumberOfCPsByForm() != nbPoles)
      KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
    nbRows += iMultiForms[k].GetNumberOfForms();
    isRational = isRational || iMultiForms[k].IsRational();
  }
  if (nbRows < 2)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);

  const bool alongU = iDirection == 1;
  _nbPolesU = alongU ? nbRows : nbPoles;
  _nbPolesV = alongU ? nbPoles : nbRows;
  _poles.resize(static_cast<size_t>(nbRows * nbPoles));
  if (isRational)
    _weights.assign(_poles.size(), 1.0);
  long row = 0;
  for (long k = 0; k < iCount; ++k)
  {
    const KORMathNurbsMultiForm& multiForm = iMultiForms[k];
    const long nbForms = multiForm.GetNumberOfForms();
    for (long f = 0; f < nbForms; ++f, ++row)
      for (long p = 0; p < nbPoles; ++p)
      {
        const size_t from = static_cast<size_t>(p * nbForms + f);
        const size_t to = static_cast<size_t>(alongU ? row * _nbPolesV + p : p * _nbPolesV + row);
        _poles[to] = multiForm.GetControlPoints()[from];
        if (isRational && multiForm.IsRational())
          _weights[to] = multiForm.GetWeights()[from];
      }
  }
  _isRational = isRational;
  auto across = std::make_unique<KORKnotVector>(nbRows - 1);
  auto along = std::make_unique<KORKnotVector>(*head.GetKnotVector());
  along->SetIndexOffset(0);
  (alongU ? _knotVectorU : _knotVectorV) = std::move(across);
  (alongU ? _knotVectorV : _knotVectorU) = std::move(along);
  (alongU ? _indexOffsetV : _indexOffsetU) = head.GetIndexOffset();
}

KORFrFNurbsBipar::KORFrFNurbsBipar(const KORMathNurbsMultiForm& iForms, const KORKnotVector& iCrossKnots,
                                   const long& iDirection)
{
  const long nbForms = iForms.GetNumberOfForms();
  if (!iForms.GetKnotVector() || nbForms != iCrossKnots.GetNumberOfControlPoints())
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const long nbPoles = iForms.GetNumberOfCPsByForm();
  const bool alongU = iDirection == 1;
  auto own = std::make_unique<KORKnotVector>(*iForms.GetKnotVector(), 1.0, 0.0);
  auto cross = std::make_unique<KORKnotVector>(iCrossKnots, 1.0, 0.0);
  const long crossOffset = cross->GetIndexOffset();
  cross->SetIndexOffset(0);
  own->SetIndexOffset(0);
  _nbPolesU = alongU ? nbPoles : nbForms;
  _nbPolesV = alongU ? nbForms : nbPoles;
  _isRational = iForms.IsRational() ? 1 : 0;
  _poles.resize(static_cast<size_t>(nbPoles * nbForms));
  if (_isRational)
    _weights.resize(_poles.size());
  for (long p = 0; p < nbPoles; ++p)
    for (long f = 0; f < nbForms; ++f)
    {
      const size_t from = static_cast<size_t>(p * nbForms + f);
      const size_t to = static_cast<size_t>(alongU ? p * _nbPolesV + f : f * _nbPolesV + p);
      _poles[to] = iForms.GetControlPoints()[from];
      if (_isRational)
        _weights[to] = iForms.GetWeights()[from];
    }
  double start = 0.0;
  double end = 0.0;
  iForms.GetLimits(start, end);
  if (alongU)
  {
    _knotVectorU = std::move(own);
    _knotVectorV = std::move(cross);
    _indexOffsetU = iForms.GetIndexOffset();
    _indexOffsetV = crossOffset;
    _isLimitedU = iForms.IsLimited();
    _limitsU[0] = start;
    _limitsU[1] = end;
  }
  else
  {
    _knotVectorU = std::move(cross);
    _knotVectorV = std::move(own);
    _indexOffsetU = crossOffset;
    _indexOffsetV = iForms.GetIndexOffset();
    _isLimitedV = iForms.IsLimited();
    _limitsV[0] = start;
    _limitsV[1] = end;
  }
}

KORFrFNurbsBipar::~KORFrFNurbsBipar() = default;

KORFrFNurbsBipar** KORFrFNurbsBipar::Explode(const double* iParameters, const long& iCount, const long& iDirection)
{
  std::unique_ptr<KORMathNurbsBipar*[]> pieces(KORMathNurbsBipar::Explode(iParameters, iCount, iDirection));
  const size_t size = static_cast<size_t>(iCount) + 2;
  std::vector<std::unique_ptr<KORMathNurbsBipar>> owned;
  for (size_t k = 0; k < size && pieces[k]; ++k)
    owned.emplace_back(pieces[k]);
  std::vector<std::unique_ptr<KORFrFNurbsBipar>> typed;
  for (const auto& piece : owned)
    typed.push_back(std::make_unique<KORFrFNurbsBipar>(*piece));
  auto result = std::make_unique<KORFrFNurbsBipar*[]>(size);
  for (size_t k = 0; k < typed.size(); ++k)
    result[k] = typed[k].release();
  return result.release();
}

const KORMathPoint& KORFrFNurbsBipar::Pole(long iIndexU, long iIndexV) const
{
  return _poles[static_cast<size_t>((iIndexU - 1) * _nbPolesV + iIndexV - 1)];
}

void KORFrFNurbsBipar::GetColumnV(const long& iFirst, const long& iLast, KORMathPoint* oPoints,
                                  const long& iOrder) const
{
  if (iOrder != 1 && iOrder != -1)
    return;
  if (!oPoints || iFirst < 1 || iFirst > _nbPolesU || iLast < 1 || iLast > _nbPolesU)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const long step = iLast < iFirst ? -1 : 1;
  size_t k = 0;
  for (long i = iFirst; i != iLast + step; i += step)
    for (long j = 0; j < _nbPolesV; ++j)
      oPoints[k++] = Pole(i, iOrder == 1 ? j + 1 : _nbPolesV - j);
}

void KORFrFNurbsBipar::GetRowsU(const long& iFirst, const long& iLast, KORMathPoint* oPoints, const long& iOrder) const
{
  if (iOrder != 1 && iOrder != -1)
    return;
  if (!oPoints || iFirst < 1 || iFirst > _nbPolesV || iLast < 1 || iLast > _nbPolesV)
    KORFrFFormTools::Refuse(KORFrFFormTools::BiparClassName, __FILE__, __LINE__);
  const long step = iLast < iFirst ? -1 : 1;
  size_t k = 0;
  for (long j = iFirst; j != iLast + step; j += step)
    for (long i = 0; i < _nbPolesU; ++i)
      oPoints[k++] = Pole(iOrder == 1 ? i + 1 : _nbPolesU - i, j);
}

void KORFrFNurbsBipar::NormalReparametrisationForC1(long iKeepU, long iKeepV)
{
  const long keep[2] = {iKeepU, iKeepV};
  for (long direction = 1; direction <= 2; ++direction)
  {
    KORFrFNurbsMultiForm multiForm(this, direction);
    multiForm.NormalReparametrisationForC1(keep[direction - 1]);
    SetGlobal(&multiForm, direction);
  }
}

void KORFrFNurbsBipar::ChangeKnotVector(const KORKnotVector* iTarget, const long& iDirection, long iOption1,
                                        long iOption2)
{
  KORFrFNurbsMultiForm multiForm(this, iDirection);
  multiForm.ChangeKnotVector(iTarget, iOption1, iOption2);
  SetGlobal(&multiForm, iDirection);
}

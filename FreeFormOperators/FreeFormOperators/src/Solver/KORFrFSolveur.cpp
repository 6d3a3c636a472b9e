#include "KORFrFSolveur.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
constexpr double KORFrFSolveurMaxLength = 1e13;

double FrFSolveurDomainLength(const KORKnotVector* iKnots)
{
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  return knots[iKnots->GetNumberOfKnots() - 1] - knots[0];
}

[[noreturn]] void FrFSolveurSingular(int iLine)
{
  KORMathInputError error(0x20001);
  error.SetParameters(2, "KORFrFSolveur", "erreur interne ");
  error.Throw(__FILE__, iLine);
}

size_t FrFSolveurIndex(long iIndex) { return static_cast<size_t>(iIndex); }
} // namespace

KORFrFSolveur::KORFrFSolveur(KORFrFNurbsBipar& ioPatch, const long* iFixed, const KORSkillValue& iSkill)
    : _kind(2), _patch(&ioPatch), _nu(ioPatch.GetNumberOfCPsU()), _nv(ioPatch.GetNumberOfCPsV()), _forms(1)
{
  if (!ioPatch.GetKnotVectorU() || !ioPatch.GetKnotVectorV())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Bipar's not valid");
  _reference.resize(FrFSolveurIndex(_nu * _nv));
  for (long u = 0; u < _nu; ++u)
    for (long v = 0; v < _nv; ++v)
      SetReference(0, u, v, *ioPatch.GetOneControlPoint(u + 1, v + 1));
  KORFrFNurbsBipar normal(ioPatch);
  normal.NormalReparametrisationForC1(1, 1);
  _lu = FrFSolveurDomainLength(normal.GetKnotVectorU());
  _lv = FrFSolveurDomainLength(normal.GetKnotVectorV());
  if (!(_lu <= KORFrFSolveurMaxLength && _lv <= KORFrFSolveurMaxLength))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Bipar's not valid");
  Initialise(iFixed, 4, iSkill);
}

KORFrFSolveur::KORFrFSolveur(KORFrFNurbsMultiForm& ioForm, const long* iFixed, const KORSkillValue& iSkill)
    : _kind(1), _form(&ioForm), _nu(ioForm.GetNumberOfCPsByForm()), _nv(1), _forms(ioForm.GetNumberOfForms())
{
  if (!ioForm.GetKnotVector())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MultiForm's not valid");
  _reference.resize(FrFSolveurIndex(_nu * _forms));
  for (long f = 0; f < _forms; ++f)
    for (long u = 0; u < _nu; ++u)
      SetReference(f, u, 0, ioForm.GetOneControlPoint(u + 1, f + 1));
  KORFrFNurbsMultiForm normal(ioForm);
  normal.NormalReparametrisationForC1(1);
  _lu = FrFSolveurDomainLength(normal.GetKnotVector());
  _lv = 1.0;
  if (!(_lu <= KORFrFSolveurMaxLength))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MultiForm's not valid");
  Initialise(iFixed, 2, iSkill);
}

KORFrFSolveur::~KORFrFSolveur() = default;

void KORFrFSolveur::Initialise(const long* iFixed, long iCountOfFixed, const KORSkillValue& iSkill)
{
  _deferred = iSkill == ADVANCED ? 1 : 0;
  if (iFixed && iCountOfFixed == 4)
    std::copy_n(iFixed, 4, _fixed);
  else if (iFixed)
  {
    _fixed[1] = iFixed[0];
    _fixed[3] = iFixed[1];
  }
  const bool patch = _kind == 2;
  if (_nu - _fixed[1] - _fixed[3] <= 0 || (patch && _nv - _fixed[0] - _fixed[2] <= 0) ||
      std::any_of(_fixed, _fixed + 4, [](long c) { return c < 0; }))
    KORFrFRaise(0x20008, __FILE__, __LINE__, patch ? "Bipar's Degree is not high enough"
                                                   : "MultiForm's Degree is not high enough");
  const long n = _nu * _nv;
  _g0 = std::make_unique<KORMathNxNFullSymMatrix>(n);
  _other = std::make_unique<KORMathNxNFullSymMatrix>(n);
  _g1 = std::make_unique<KORMathNxNFullSymMatrix>(n);
  _g2 = std::make_unique<KORMathNxNFullSymMatrix>(n);
  _energy = std::make_unique<KORMathNxNFullSymMatrix>(n);
  _l2RightHandSide.assign(FrFSolveurIndex(_forms * n * 3), 0.0);
  _otherRightHandSide.assign(FrFSolveurIndex(_forms * n * 3), 0.0);
  if (patch)
    L2NormForSur(KnotsU(), KnotsV(), _g0.get(), _g1.get(), _g2.get(), nullptr);
  else
    L2NormForCrv(KnotsU(), _g0.get(), _g1.get(), _g2.get(), nullptr);
  if (!_deferred)
    ComputeEnergy(1.0, 1.0);
}

const KORKnotVector* KORFrFSolveur::KnotsU() const
{
  return _kind == 2 ? _patch->GetKnotVectorU() : _form->GetKnotVector();
}

const KORKnotVector* KORFrFSolveur::KnotsV() const { return _kind == 2 ? _patch->GetKnotVectorV() : nullptr; }

void KORFrFSolveur::SetReference(long iForm, long iU, long iV, const KORMathPoint& iPoint)
{
  _reference[FrFSolveurIndex(_kind == 2 ? iU * _nv + iV : iForm * _nu + iU)] = iPoint;
}

const KORMathPoint& KORFrFSolveur::Reference(long iForm, long iU, long iV) const
{
  return _reference[FrFSolveurIndex(_kind == 2 ? iU * _nv + iV : iForm * _nu + iU)];
}

void KORFrFSolveur::UnSetL2Term()
{
  _g0->Reset();
  std::fill(_l2RightHandSide.begin(), _l2RightHandSide.end(), 0.0);
  _l2Active = 0;
}

void KORFrFSolveur::SetOtherMatrix(KORMathNxNFullSymMatrix& iMatrix, double* iRightHandSide)
{
  const long n = _nu * _nv;
  if (iMatrix.GetDimension() != n)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSolveur");
  if (!iRightHandSide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetOtherMatrix", "double");
  ++_otherCount;
  for (long i = 0; i < n; ++i)
    for (long j = i; j < n; ++j)
      _other->SetCoef(i, j, iMatrix.GetCoef(i, j));
  std::copy_n(iRightHandSide, 3 * n, _otherRightHandSide.begin());
}

void KORFrFSolveur::SetTargetBoundary(long iSide, KORFrFNurbsMultiForm& iBoundary, long)
{
  if (iSide < 0 || iSide > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSolveur");
  const bool alongU = iSide == 0 || iSide == 2;
  const long count = alongU ? _nu : _nv;
  if (iBoundary.GetNumberOfCPsByForm() < count)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSolveur");
  for (long k = 0; k < count; ++k)
  {
    const long u = alongU ? k : (iSide == 1 ? 0 : _nu - 1);
    const long v = alongU ? (iSide == 0 ? 0 : _nv - 1) : k;
    SetReference(0, u, v, iBoundary.GetOneControlPoint(k + 1, 1));
  }
  _fixed[iSide] = 1;
}

void KORFrFSolveur::ComputeEnergy(double iTension, double iCurvature)
{
  const double tension = iTension * (_lu + _lv) / (_lu * _lv);
  const double curvature = iCurvature * (_lu * _lu + _lv * _lv) / (_lu * _lv * (_lu + _lv));
  const long n = _nu * _nv;
  _energy->Reset();
  for (long i = 0; i < n; ++i)
    for (long j = i; j < n; ++j)
      _energy->SetCoef(i, j, tension * _g1->GetCoef(i, j) + curvature * _g2->GetCoef(i, j));
  if (!_deferred)
    Run();
}

long KORFrFSolveur::CheckDeterminant() const
{
  const long n = _nu * _nv;
  KORMathNxNFullSymMatrix whole(n);
  for (long i = 0; i < n; ++i)
    for (long j = i; j < n; ++j)
      whole.SetCoef(i, j, _g0->GetCoef(i, j) + _other->GetCoef(i, j) + _energy->GetCoef(i, j));
  return whole.Determinant() == 0.0 ? 1 : 0;
}

void KORFrFSolveur::Run()
{
  const long n = _nu * _nv;
  KORMathNxNFullSymMatrix system(n);
  for (long i = 0; i < n; ++i)
    for (long j = i; j < n; ++j)
      system.SetCoef(i, j, _g0->GetCoef(i, j) + _other->GetCoef(i, j) + _energy->GetCoef(i, j));

  // Free control points: 1 in the mask; the fixed ones keep their reference values.
  std::vector<long> mask(FrFSolveurIndex(n), 0), freeIndices;
  for (long v = _fixed[0]; v < _nv - _fixed[2]; ++v)
    for (long u = _fixed[1]; u < _nu - _fixed[3]; ++u)
    {
      mask[FrFSolveurIndex(v * _nu + u)] = 1;
      freeIndices.push_back(v * _nu + u);
    }
  const long k = static_cast<long>(freeIndices.size());
  KORMathNxNFullSymMatrix reduced(k);
  for (long a = 0; a < k; ++a)
    for (long b = a; b < k; ++b)
      reduced.SetCoef(a, b, system.GetCoef(freeIndices[FrFSolveurIndex(a)], freeIndices[FrFSolveurIndex(b)]));
  if (reduced.Determinant() == 0.0)
    FrFSolveurSingular(__LINE__);

  std::vector<double> coordinates(FrFSolveurIndex(n)), product(FrFSolveurIndex(n)), solution(FrFSolveurIndex(3 * n));
  for (long f = 0; f < _forms; ++f)
  {
    double* l2 = _l2RightHandSide.data() + f * n * 3;
    const double* other = _otherRightHandSide.data() + f * n * 3;
    for (int c = 0; c < 3; ++c)
    {
      for (long v = 0; v < _nv; ++v)
        for (long u = 0; u < _nu; ++u)
        {
          double xyz[3];
          Reference(f, u, v).GetCoord(xyz);
          coordinates[FrFSolveurIndex(v * _nu + u)] = xyz[c];
        }
      if (_l2Active)
      {
        _g0->Multiply(coordinates.data(), product.data());
        std::copy(product.begin(), product.end(), l2 + c * n);
      }
      double* b = solution.data() + c * n;
      for (long i = 0; i < n; ++i)
        b[i] = mask[FrFSolveurIndex(i)] ? l2[c * n + i] + other[c * n + i] : coordinates[FrFSolveurIndex(i)];
      if (system.SolveCholesky(b, mask.data()) != 0)
        FrFSolveurSingular(__LINE__);
    }
    WriteBack(f, solution);
  }
}

void KORFrFSolveur::WriteBack(long iForm, const std::vector<double>& iSolution)
{
  const long n = _nu * _nv;
  for (long v = 0; v < _nv; ++v)
    for (long u = 0; u < _nu; ++u)
    {
      const long i = v * _nu + u;
      const KORMathPoint point(iSolution[FrFSolveurIndex(i)], iSolution[FrFSolveurIndex(n + i)],
                               iSolution[FrFSolveurIndex(2 * n + i)]);
      if (_kind == 2)
        _patch->SetOneControlPoint(u + 1, v + 1, &point);
      else
        _form->SetOneControlPoint(u + 1, iForm + 1, point);
    }
}

void KORFrFSolveur::EcartMatrixForLiss(double* iPoints, double* iParameters, long& iCount, double* oRightHandSide,
                                       KORMathNxNFullSymMatrix* oMatrix, long& oWeakArcs, long& oSingular,
                                       long* ioArcs)
{
  if (_kind != 1)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  if (!iPoints || !iParameters || !oRightHandSide || !oMatrix)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EcartMatrixForLiss", "double");
  if (iCount <= 0 || oMatrix->GetDimension() != _nu)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSolveur");
  oSingular = 0;
  const KORKnotVector* knots = KnotsU();
  const long degree = knots->GetDegree();
  KORMathMxNFullMatrix basis(iCount, _nu);
  BasisValuesForAllArcs(knots, iParameters, &basis, nullptr, nullptr, nullptr);

  // A B-spline row is zero outside at most degree + 1 neighbouring columns: only those are summed.
  std::vector<long> firstColumn(FrFSolveurIndex(iCount), 0), lastColumn(FrFSolveurIndex(iCount), -1);
  std::vector<long> hits(FrFSolveurIndex(_nu), 0);
  for (long j = 0; j < iCount; ++j)
  {
    long first = -1, last = -1;
    for (long i = 0; i < _nu; ++i)
      if (basis.GetCoef(j, i) != 0.0)
      {
        first = first < 0 ? i : first;
        last = i;
        ++hits[FrFSolveurIndex(i)];
      }
    if (first >= 0)
      firstColumn[FrFSolveurIndex(j)] = first, lastColumn[FrFSolveurIndex(j)] = last;
  }

  long appended = 0;
  if (_nu > degree + 1)
    for (long i = 0; i < _nu; ++i)
    {
      if (hits[FrFSolveurIndex(i)] > degree - 1)
        continue;
      long first = 0, last = 0;
      knots->ArcsDependingOnOneVertex(i + 1, first, last);
      if (first == 1)
        first = 2;
      if (ioArcs && (appended == 0 || ioArcs[appended] != first))
        ioArcs[++appended] = first;
      oWeakArcs = 1;
    }
  if (ioArcs)
    ioArcs[0] = appended;

  std::vector<double> normal(FrFSolveurIndex(_nu * _nu), 0.0), right(FrFSolveurIndex(3 * _nu), 0.0);
  for (long j = 0; j < iCount; ++j)
    for (long a = firstColumn[FrFSolveurIndex(j)]; a <= lastColumn[FrFSolveurIndex(j)]; ++a)
    {
      const double value = basis.GetCoef(j, a);
      for (long b = a; b <= lastColumn[FrFSolveurIndex(j)]; ++b)
        normal[FrFSolveurIndex(a * _nu + b)] += value * basis.GetCoef(j, b);
      for (int c = 0; c < 3; ++c)
        right[FrFSolveurIndex(c * _nu + a)] += value * iPoints[3 * j + c];
    }
  for (long a = 0; a < _nu; ++a)
    for (long b = a; b < _nu; ++b)
      oMatrix->SetCoef(a, b, normal[FrFSolveurIndex(a * _nu + b)]);
  double smallest = 0.99;
  for (long i = 1; i < _nu; ++i)
    smallest = std::min(smallest, std::fabs(oMatrix->GetCoef(i, i) + _energy->GetCoef(i, i)));
  const double power = std::pow(smallest, static_cast<double>(_nu));
  if (power == 0.0 || std::fabs(oMatrix->Determinant()) < 0.01 * power)
    oSingular = 1;

  std::copy(right.begin(), right.end(), oRightHandSide);
}

void KORFrFSolveur::LocalEcart(KORMathNxNFullSymMatrix& iMatrix, long& oFound, long& oArc)
{
  oFound = 0;
  const long n = iMatrix.GetDimension();
  double largest = 0.0;
  for (long i = 0; i < n; ++i)
    largest = std::max(largest, iMatrix.GetCoef(i, i));
  if (!(largest > 0.0))
    return;
  const KORKnotVector* knots = KnotsU();
  for (long i = 0; i < n; ++i)
    if (iMatrix.GetCoef(i, i) / largest < 0.1)
    {
      long last = 0;
      knots->ArcsDependingOnOneVertex(i % _nu + 1, oArc, last);
      oFound = 1;
    }
}

void KORFrFSolveur::LocalEcart(double* iParametersU, double* iParametersV, long& iCount)
{
  const bool patch = _kind == 2;
  if (!iParametersU || (patch && !iParametersV))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "LocalEcart", "double");
  std::vector<long> hits(FrFSolveurIndex(_nu * _nv), 0);
  const KORKnotVector* knotsU = KnotsU();
  const KORKnotVector* knotsV = KnotsV();
  auto firstPole = [](const KORKnotVector* iKnots, double iParameter) {
    double local = 0.0;
    long arc = 0, pole = 0;
    iKnots->ConvertGlobalToLocalParameter(iParameter, local, arc);
    iKnots->FirstVertexForOneArc(arc, pole);
    return pole - 1;
  };
  for (long s = 1; s + 1 < iCount; ++s)
  {
    const long u0 = firstPole(knotsU, iParametersU[s]);
    const long v0 = patch ? firstPole(knotsV, iParametersV[s]) : 0;
    const long du = knotsU->GetDegree(), dv = patch ? knotsV->GetDegree() : 0;
    for (long v = v0; v <= v0 + dv && v < _nv; ++v)
      for (long u = u0; u <= u0 + du && u < _nu; ++u)
        if (u >= 0 && v >= 0)
          ++hits[FrFSolveurIndex(v * _nu + u)];
  }
  auto rowEmpty = [&](long v) {
    for (long u = 0; u < _nu; ++u)
      if (hits[FrFSolveurIndex(v * _nu + u)])
        return false;
    return true;
  };
  auto columnEmpty = [&](long u) {
    for (long v = 0; v < _nv; ++v)
      if (hits[FrFSolveurIndex(v * _nu + u)])
        return false;
    return true;
  };
  std::fill(_fixed, _fixed + 4, 0);
  if (patch)
  {
    while (_fixed[0] < _nv && rowEmpty(_fixed[0]))
      ++_fixed[0];
    while (_fixed[2] < _nv && rowEmpty(_nv - 1 - _fixed[2]))
      ++_fixed[2];
  }
  while (_fixed[1] < _nu && columnEmpty(_fixed[1]))
    ++_fixed[1];
  while (_fixed[3] < _nu && columnEmpty(_nu - 1 - _fixed[3]))
    ++_fixed[3];
}

#include "KORBasicMatchFrFBipar.h"

#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

namespace
{
constexpr const char* BasicMatchName = "KORBasicMatchFrFBipar";

// The first span of a knot vector, and its first two spans together when the second knot is simple.
void BasicMatchFirstSpans(const KORKnotVector& iKnots, double* oSpans)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long count = iKnots.GetNumberOfKnots();
  if (count < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORKnotVector");
  oSpans[0] = knots[1] - knots[0];
  oSpans[1] = count > 2 && iKnots.GetKnotMultiplicity(2) == 1 ? knots[2] - knots[0] : oSpans[0];
}

// The same at the end of the knot vector.
void BasicMatchLastSpans(const KORKnotVector& iKnots, double* oSpans)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long count = iKnots.GetNumberOfKnots();
  if (count < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORKnotVector");
  oSpans[0] = knots[count - 1] - knots[count - 2];
  oSpans[1] = count > 2 && iKnots.GetKnotMultiplicity(count - 1) == 1 ? knots[count - 1] - knots[count - 3] : oSpans[0];
}

const KORKnotVector& BasicMatchKnots(const KORKnotVector* iKnots)
{
  if (!iKnots)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORKnotVector");
  return *iKnots;
}
} // namespace

KORBasicMatchFrFBipar::KORBasicMatchFrFBipar(KORGeoFactory* iFactory, KORFrFNurbsBipar* iPatch, KORFrFCombMF* iComb)
  : _factory(iFactory), _patch(iPatch), _comb(iComb)
{
  if (!iPatch)
    KORFrFRaise(0x20003, __FILE__, __LINE__, BasicMatchName, "KORFrFNurbsBipar");
  if (!iComb)
    KORFrFRaise(0x20003, __FILE__, __LINE__, BasicMatchName, "KORFrFCombMF");
  InitData();
}

KORBasicMatchFrFBipar::KORBasicMatchFrFBipar(const KORBasicMatchFrFBipar& iOther)
{
  CopyFrom(iOther);
}

KORBasicMatchFrFBipar& KORBasicMatchFrFBipar::operator=(const KORBasicMatchFrFBipar& iOther)
{
  if (this != &iOther)
    CopyFrom(iOther);
  return *this;
}

KORBasicMatchFrFBipar::~KORBasicMatchFrFBipar()
{
  CleanData();
}

void KORBasicMatchFrFBipar::CopyFrom(const KORBasicMatchFrFBipar& iOther)
{
  auto saved = iOther._savedPatch ? std::make_unique<KORMathNurbsBipar>(*iOther._savedPatch) : nullptr;
  auto forms = iOther._combForms ? std::make_unique<KORFrFNurbsMultiForm>(*iOther._combForms) : nullptr;
  CleanData();
  _factory = iOther._factory;
  _savedPatch = saved.release();
  _patch = iOther._patch;
  _comb = iOther._comb;
  _combForms = forms.release();
  _combDegree = iOther._combDegree;
  _patchTransversalDegree = iOther._patchTransversalDegree;
  _patchDegreeV = iOther._patchDegreeV;
  _patchDegreeU = iOther._patchDegreeU;
  _combSpan = iOther._combSpan;
  _combSpan2 = iOther._combSpan2;
  _patchSpan = iOther._patchSpan;
  _patchSpan2 = iOther._patchSpan2;
  for (int k = 0; k < 2; ++k)
  {
    _spansV[k] = iOther._spansV[k];
    _spansU[k] = iOther._spansU[k];
  }
  _combIsRational = iOther._combIsRational;
  _patchIsRational = iOther._patchIsRational;
  _matchedSide = iOther._matchedSide;
  _connectionContinuity = iOther._connectionContinuity;
  _oppositeSideContinuity = iOther._oppositeSideContinuity;
  _diffusion = iOther._diffusion;
  _tension = iOther._tension;
  _nbPolesU = iOther._nbPolesU;
  _nbPolesV = iOther._nbPolesV;
  _nbAlong = iOther._nbAlong;
  _nbAcross = iOther._nbAcross;
}

void KORBasicMatchFrFBipar::InitData()
{
  _tension = 1.0;
  _matchedSide = 0;
  _connectionContinuity = 0;
  _oppositeSideContinuity = 0;
  _diffusion = 0;
  auto saved = std::make_unique<KORMathNurbsBipar>(*_patch);
  std::unique_ptr<KORFrFNurbsMultiForm> forms(_comb->GetMultiForm(1));
  const std::unique_ptr<KORKnotVector> across(_comb->GetTransverseKnotVector());
  const KORKnotVector& knotsAcross = BasicMatchKnots(across.get());
  double combSpans[2];
  BasicMatchFirstSpans(knotsAcross, combSpans);
  const KORKnotVector& knotsV = BasicMatchKnots(_patch->GetKnotVectorV());
  const KORKnotVector& knotsU = BasicMatchKnots(_patch->GetKnotVectorU());
  BasicMatchFirstSpans(knotsV, _spansV);
  BasicMatchLastSpans(knotsU, _spansU);
  _combDegree = knotsAcross.GetDegree();
  _combSpan = combSpans[0];
  _combSpan2 = combSpans[1];
  _patchDegreeV = knotsV.GetDegree();
  _patchDegreeU = knotsU.GetDegree();
  _nbPolesU = _patch->GetNumberOfCPsU();
  _nbPolesV = _patch->GetNumberOfCPsV();
  _combIsRational = forms->IsRational();
  _patchIsRational = _patch->IsRational();
  _savedPatch = saved.release();
  _combForms = forms.release();
  SelectSideData();
}

void KORBasicMatchFrFBipar::CleanData()
{
  delete _savedPatch;
  _savedPatch = nullptr;
  delete _combForms;
  _combForms = nullptr;
}

void KORBasicMatchFrFBipar::SetMatchedSide(long iSide)
{
  if (iSide < 0 || iSide > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "MatchedSide");
  _matchedSide = iSide;
  SelectSideData();
}

void KORBasicMatchFrFBipar::SetConnectionContinuity(long iContinuity)
{
  if (iContinuity < 0 || iContinuity > 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "ConnectionContinuity");
  if (iContinuity == 2 && _connectionContinuity != 2)
  {
    std::unique_ptr<KORFrFNurbsMultiForm> forms(_comb->GetMultiForm(2));
    delete _combForms;
    _combForms = forms.release();
  }
  _connectionContinuity = iContinuity;
}

void KORBasicMatchFrFBipar::SelectSideData()
{
  const bool alongU = _matchedSide == 0 || _matchedSide == 2;
  const double* spans = alongU ? _spansV : _spansU;
  _patchSpan = spans[0];
  _patchSpan2 = spans[1];
  _patchTransversalDegree = alongU ? _patchDegreeV : _patchDegreeU;
  _nbAlong = alongU ? _nbPolesU : _nbPolesV;
  _nbAcross = alongU ? _nbPolesV : _nbPolesU;
}

void KORBasicMatchFrFBipar::MapRow(long i, long r, long& oU, long& oV) const
{
  switch (_matchedSide)
  {
  case 0: oU = i; oV = r; break;
  case 1: oU = r; oV = i; break;
  case 2: oU = i; oV = _nbPolesV - r + 1; break;
  default: oU = _nbPolesU - r + 1; oV = i; break;
  }
}

void KORBasicMatchFrFBipar::GetControlPoint(long i, long r, KORMathPoint*& oPoint) const
{
  long u = 0, v = 0;
  MapRow(i, r, u, v);
  oPoint = new KORMathPoint(*_patch->GetOneControlPoint(u, v));
}

void KORBasicMatchFrFBipar::SetControlPoint(long i, long r, KORMathPoint* iPoint)
{
  long u = 0, v = 0;
  MapRow(i, r, u, v);
  _patch->SetOneControlPoint(u, v, iPoint);
}

void KORBasicMatchFrFBipar::GetWeight(long i, long r, double& oWeight) const
{
  long u = 0, v = 0;
  MapRow(i, r, u, v);
  oWeight = _patch->GetOneWeight(u, v);
}

void KORBasicMatchFrFBipar::SetWeight(long i, long r, double iWeight)
{
  long u = 0, v = 0;
  MapRow(i, r, u, v);
  _patch->SetOneWeight(u, v, iWeight);
}

namespace
{
// The comb and patch data of one pole along the matched border.
struct BasicMatchPole
{
  KORMathPoint comb[3];
  double combWeight[3] = {1.0, 1.0, 1.0};
  double patchWeight[3] = {1.0, 1.0, 1.0};
  KORMathPoint rows[3];
  double factor = 0.0;
  KORMathVector tangent;
};
} // namespace

void KORBasicMatchFrFBipar::Run()
{
  const long continuity = _connectionContinuity;
  const long nL = _nbAlong;
  const long nT = _nbAcross;
  const long combForms = _combForms->GetNumberOfForms();
  if (_combForms->GetNumberOfCPsByForm() < nL || combForms < continuity + 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORFrFCombMF");
  // The second derivative across needs a third row and a degree of 2 at least.
  if (nT < continuity + 1 || (continuity == 2 && _patchTransversalDegree < 2))
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORFrFNurbsBipar");
  if (_patch->GetNumberOfCPsU() != _savedPatch->GetNumberOfCPsU() ||
      _patch->GetNumberOfCPsV() != _savedPatch->GetNumberOfCPsV())
    KORFrFRaise(0x20008, __FILE__, __LINE__, BasicMatchName, "KORFrFNurbsBipar");

  for (long u = 1; u <= _nbPolesU; ++u)
    for (long v = 1; v <= _nbPolesV; ++v)
    {
      _patch->SetOneControlPoint(u, v, _savedPatch->GetOneControlPoint(u, v));
      if (_patchIsRational)
        _patch->SetOneWeight(u, v, _savedPatch->GetOneWeight(u, v));
    }

  const long rowsRead = nT < 3 ? nT : 3;
  std::vector<BasicMatchPole> poles(static_cast<size_t>(nL));
  for (long i = 1; i <= nL; ++i)
  {
    BasicMatchPole& pole = poles[static_cast<size_t>(i - 1)];
    for (long k = 1; k <= combForms && k <= 3; ++k)
    {
      pole.comb[k - 1] = _combForms->GetOneControlPoint(i, k);
      if (_combIsRational)
        pole.combWeight[k - 1] = _combForms->GetOneWeight(i, k);
      if (_patchIsRational)
        pole.patchWeight[k - 1] = pole.combWeight[k - 1];
    }
    for (long r = 1; r <= rowsRead; ++r)
    {
      long u = 0, v = 0;
      MapRow(i, r, u, v);
      pole.rows[r - 1] = *_patch->GetOneControlPoint(u, v);
    }
    if (_patchIsRational)
      for (long r = 1; r <= continuity + 1; ++r)
        SetWeight(i, r, pole.combWeight[r - 1]);
  }

  // Tension factor: with tension 1 the cross tangents keep on average the length of the patch's own.
  const double dc = static_cast<double>(_combDegree);
  const double db = static_cast<double>(_patchTransversalDegree);
  double s1 = 0.0, s2 = 0.0;
  for (BasicMatchPole& pole : poles)
  {
    const double* c = pole.combWeight;
    const double* m = pole.patchWeight;
    pole.factor = (m[0] * c[1] * dc * _patchSpan) / (m[1] * c[0] * db * _combSpan);
    if (nT > 1)
      s1 += (pole.rows[1] - pole.rows[0]).Norm();
    s2 += (pole.factor * (pole.comb[1] - pole.comb[0])).Norm();
  }
  // A comb without cross vectors gives no length to compare with.
  const double b = s2 > KOREpsg ? (s1 / s2) * _tension : _tension;
  for (BasicMatchPole& pole : poles)
    pole.tangent = b * pole.factor * (pole.comb[1] - pole.comb[0]);

  // The curvature row before its tangential part (which curvature continuity leaves free).
  auto curvatureRow = [&](const BasicMatchPole& iPole) {
    const double* c = iPole.combWeight;
    const double* m = iPole.patchWeight;
    const KORMathVector first = iPole.comb[1] - iPole.comb[0];
    const KORMathVector second = iPole.comb[2] - iPole.comb[0];
    const KORMathVector k = (dc - 1.0) * c[0] *
                              ((c[2] / _combSpan2) * second - c[1] * (1.0 / _combSpan2 + 1.0 / _combSpan) * first) -
                            (2.0 * dc * c[1] * (c[1] - c[0]) / _combSpan) * first;
    const KORMathVector l = (2.0 * db * m[1] * (m[1] - m[0]) / _patchSpan) * iPole.tangent +
                            (b * b * m[0] * m[0] * dc * _patchSpan / (c[0] * c[0] * db * _combSpan)) * k;
    return iPole.comb[0] + (_patchSpan2 / (m[2] * (db - 1.0) * m[0])) * l;
  };
  double a = 0.0;
  if (continuity == 2)
  {
    for (const BasicMatchPole& pole : poles)
    {
      const double length2 = pole.tangent.SquareNorm();
      if (length2 > KOREpsg * KOREpsg)
        a += ((pole.rows[2] - curvatureRow(pole)) * pole.tangent) / length2;
    }
    a /= static_cast<double>(nL);
  }

  const long last = continuity + 1;
  const long n = nT - _oppositeSideContinuity - 1;
  const long h = n - continuity - 1;
  for (long i = 1; i <= nL; ++i)
  {
    const BasicMatchPole& pole = poles[static_cast<size_t>(i - 1)];
    KORMathPoint rows[3] = {pole.comb[0], pole.comb[0] + pole.tangent, pole.comb[0]};
    if (continuity == 2)
      rows[2] = curvatureRow(pole) + a * pole.tangent;
    for (long r = 1; r <= last; ++r)
      SetControlPoint(i, r, &rows[r - 1]);
    if (!_diffusion || h <= 0)
      continue;
    const KORMathVector delta = rows[last - 1] - pole.rows[last - 1];
    for (long r = continuity + 2; r <= n; ++r)
    {
      long u = 0, v = 0;
      MapRow(i, r, u, v);
      KORMathPoint moved = *_patch->GetOneControlPoint(u, v) +
                           (static_cast<double>(n - r + 1) / static_cast<double>(h + 1)) * delta;
      _patch->SetOneControlPoint(u, v, &moved);
    }
  }
}

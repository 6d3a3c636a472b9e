#include "KORFrFImposedPointsCoupling.h"

#include "../TangentExtraction/KORFrFTangentExtractionSupport.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORSplineLaw.h"

#include <algorithm>
#include <cmath>

namespace
{
// Opens the law's equations for the life of a scope.
class FrFOpenEquations
{
public:
  explicit FrFOpenEquations(KORLaw* iLaw) : _law(iLaw) { _law->OpenEquation(); }
  ~FrFOpenEquations() { _law->CloseEquation(); }
  FrFOpenEquations(const FrFOpenEquations&) = delete;
  FrFOpenEquations& operator=(const FrFOpenEquations&) = delete;

private:
  KORLaw* _law;
};

// The roots of iEquation = iValue on [0, iLength].
KORMathDiagnostic FrFSolveLevel(const KORMathFunctionX* iEquation, double iValue, double iLength,
                                KORMathSetOfPointsND& oRoots)
{
  const double one = 1.0;
  std::unique_ptr<KORMathFunctionX> shifted(iEquation->FormalCombination(1, &iEquation, &one, -iValue));
  if (!shifted)
    shifted.reset(KORMathFunctionX::CreateCombination(iEquation, 1.0, -iValue));
  return shifted->Solve(KORMathInterval(0.0, iLength), oRoots);
}
} // namespace

KORFrFImposedPointsCoupling::KORFrFImposedPointsCoupling() { SetCouplingType(KORImposedPointsCoupling); }

KORFrFImposedPointsCoupling::KORFrFImposedPointsCoupling(KORGeoFactory* iFactory, long iCount,
                                                         KORFrFCompositeCurve** iGuides, KORFrFCCvLimits* iLimits,
                                                         KORFrFCompositeCurveMapping** iMappings)
  : _factory(iFactory), _guides(iGuides), _guideCount(iCount)
{
  SetCouplingType(KORImposedPointsCoupling);
  ResetOrientations(iCount);
  const std::size_t n = static_cast<std::size_t>(iCount);
  _limits = std::make_unique<KORFrFCCvLimits[]>(n);
  for (std::size_t i = 0; i < n; ++i)
    _limits[i] = iLimits ? iLimits[i] : KORFrFCCvLimits(iGuides[i]);
  _mappings = std::make_unique<KORFrFCompositeCurveMapping*[]>(n);
  if (iMappings)
    std::copy(iMappings, iMappings + iCount, _mappings.get());
  else
  {
    // Made aside first: a mapping that cannot be made leaves none behind.
    std::vector<std::unique_ptr<KORFrFCompositeCurveMapping>> made;
    for (std::size_t i = 0; i < n; ++i)
      made.emplace_back(CreateCompositeCurveMapping(iGuides[i]));
    for (std::size_t i = 0; i < n; ++i)
      _mappings[i] = made[i].release();
    _ownsMappings = 1;
  }
  try
  {
    TakeLaws(ComputeSplineLaws(_tuples, _limits.get()));
  }
  catch (...)
  {
    if (_ownsMappings)
      for (std::size_t i = 0; i < n; ++i)
        Remove(_mappings[i]);
    throw;
  }
}

KORFrFImposedPointsCoupling::~KORFrFImposedPointsCoupling()
{
  if (_ownsMappings && _mappings)
    for (long i = 0; i < _guideCount; ++i)
      Remove(_mappings[i]);
}

const KORMathInterval* KORFrFImposedPointsCoupling::GetCouplingDomain() const
{
  EnsureLaws();
  return &_laws.domain;
}

const KORFrFCompositeCurve* KORFrFImposedPointsCoupling::GetOneCompositeCurve(long iIndex) const
{
  return iIndex >= 0 && iIndex < _guideCount ? _guides[iIndex] : nullptr;
}

const KORMathInterval* KORFrFImposedPointsCoupling::GetWorkingDomain() const
{
  return _workingDomain ? _workingDomain : GetCouplingDomain();
}

KORFrFCompositeCurveMapping** KORFrFImposedPointsCoupling::GetMappings() const { return _mappings.get(); }

KORFrFCCvLimits* KORFrFImposedPointsCoupling::GetLimits() const { return _limits.get(); }

void KORFrFImposedPointsCoupling::CheckIndex(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _guideCount)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
}

// ---------------------------------------------------------------------------------------------- laws

KORFrFImposedPointsCoupling::Laws
KORFrFImposedPointsCoupling::ComputeSplineLaws(const std::vector<Tuple>& iTuples, const KORFrFCCvLimits* iLimits) const
{
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFImposedPointsCoupling", "KORGeoFactory");
  const std::size_t m = iTuples.size();
  const std::size_t n = m + 2;
  const std::size_t guides = static_cast<std::size_t>(_guideCount);
  std::vector<std::vector<double>> values(guides, std::vector<double>(n));
  std::vector<double> x(n, 0.0);
  Laws made;
  for (std::size_t i = 0; i < guides; ++i)
  {
    std::vector<double>& g = values[i];
    const KORFrFCompositeCurveMapping* mapping = _mappings[i];
    g[0] = mapping->InvEval(iLimits[i].GetLimit(0));
    g[n - 1] = mapping->InvEval(iLimits[i].GetLimit(1));
    made.ranges.emplace_back(g[0], g[n - 1]);
    const bool mirrored = GetCurveOrientation(static_cast<long>(i)) < 0;
    for (std::size_t j = 1; j + 1 < n; ++j)
    {
      const double value = mapping->InvEval(iTuples[j - 1][i]);
      g[j] = mirrored ? g[0] + g[n - 1] - value : value;
    }
    for (std::size_t j = 0; j < n; ++j)
      x[j] += g[j] / static_cast<double>(guides);
  }
  // The law needs increasing abscissas: tuples that do not move any guide forwards cannot be met.
  for (std::size_t j = 0; j + 1 < n; ++j)
    if (!(x[j] < x[j + 1]))
      KORFrFRaise(0x20012, __FILE__, __LINE__, "iCCvParam");
  for (std::size_t i = 0; i < guides; ++i)
  {
    KORSplineLaw* law = _factory->CreateSplineLaw(static_cast<long>(n), x.data(), values[i].data());
    made.held.push_back(KORFrFHoldLaw(_factory, law));
    made.laws.push_back(law);
  }
  made.domain = KORMathInterval(x[0], x[n - 1]);
  return made;
}

void KORFrFImposedPointsCoupling::TakeLaws(Laws&& ioLaws) const
{
  _laws = std::move(ioLaws);
  _lawsStale = 0;
}

void KORFrFImposedPointsCoupling::EnsureLaws() const
{
  if (_lawsStale)
    TakeLaws(ComputeSplineLaws(_tuples, _limits.get()));
}

double KORFrFImposedPointsCoupling::Mirror(long iIndex, double iValue) const
{
  const KORMathInterval& range = _laws.ranges[static_cast<std::size_t>(iIndex)];
  return range.GetLow() + range.GetHigh() - iValue;
}

double KORFrFImposedPointsCoupling::GuideValue(long iIndex, double iX) const
{
  const double a = _laws.laws[static_cast<std::size_t>(iIndex)]->Eval(iX);
  return GetCurveOrientation(iIndex) < 0 ? Mirror(iIndex, a) : a;
}

// ---------------------------------------------------------------------------------------------- evaluation

unsigned char KORFrFImposedPointsCoupling::EvalCouplingParameters(double iX, long iIndex, long& oArc,
                                                                   KORCrvParam& oParam) const
{
  CheckIndex(iIndex);
  EnsureLaws();
  oParam = _mappings[iIndex]->Eval(GuideValue(iIndex, iX), oArc);
  return 1;
}

void KORFrFImposedPointsCoupling::EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const
{
  if (!oArcs || !oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", oArcs ? "KORCrvParam" : "long");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
    oParams[i] = _mappings[i]->Eval(GuideValue(i, iX), oArcs[i]);
}

void KORFrFImposedPointsCoupling::EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const
{
  if (!oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalCouplingParameters", "KORFrFCCvParam");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
  {
    long arc = 0;
    const KORCrvParam param = _mappings[i]->Eval(GuideValue(i, iX), arc);
    oParams[i] = KORFrFCCvParam(arc, param, iX);
  }
}

void KORFrFImposedPointsCoupling::SubEvalCouplingParameters(double iX, long* iArcs, KORCrvParam* oParams) const
{
  if (!iArcs || !oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SubEvalCouplingParameters", iArcs ? "KORCrvParam" : "long");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
    oParams[i] = _mappings[i]->SubEval(GuideValue(i, iX), iArcs[i]);
}

void KORFrFImposedPointsCoupling::SubEvalCouplingParameters(double iX, KORFrFCCvParam* ioParams) const
{
  if (!ioParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SubEvalCouplingParameters", "KORFrFCCvParam");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
  {
    ioParams[i].SetCrvParam(_mappings[i]->SubEval(GuideValue(i, iX), ioParams[i].GetCrvIndex()));
    ioParams[i].SetParameter(iX);
  }
}

void KORFrFImposedPointsCoupling::FastEvalCouplingParameters(double iX, long* oArcs, double* oValues) const
{
  if (!oArcs || !oValues)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "FastEvalCouplingParameters", oArcs ? "double" : "long");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
  {
    const KORFrFCompositeCurveMapping* mapping = _mappings[i];
    mapping->Eval(GuideValue(i, iX), oArcs[i], oValues[i]);
  }
}

void KORFrFImposedPointsCoupling::FastSubEvalCouplingParameters(double iX, KORFrFCCvParam* ioParams) const
{
  if (!ioParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "FastSubEvalCouplingParameters", "KORFrFCCvParam");
  EnsureLaws();
  for (long i = 0; i < _guideCount; ++i)
  {
    const KORFrFCompositeCurveMapping* mapping = _mappings[i];
    double u = 0.0;
    mapping->SubEval(GuideValue(i, iX), ioParams[i].GetCrvIndex(), u);
    ioParams[i].SetParameter(u);
  }
}

// ---------------------------------------------------------------------------------------------- inversion

unsigned char KORFrFImposedPointsCoupling::InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                                                      double& oX) const
{
  CheckIndex(iIndex);
  if (!iParam)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "InvEvalCouplingParameters", "KORCrvParam");
  EnsureLaws();
  const KORFrFCompositeCurve* guide = _guides[iIndex];
  const KORFrFCCvParam p(iArc, *iParam, 0.0);
  const KORFrFCCvParam start = _limits[iIndex].GetLimit(0);
  const KORFrFCCvParam end = _limits[iIndex].GetLimit(1);
  // The ends themselves, as the coupling gives them, are inside within the resolution.
  const bool atEnd = guide->IsEqualWithResolution(p, start) || guide->IsEqualWithResolution(p, end);
  if (!atEnd && (!guide->IsSuperior(end, p) || !guide->IsSuperior(p, start)))
    return 0;
  double g = _mappings[iIndex]->InvEval(iArc, iParam);
  if (GetCurveOrientation(iIndex) < 0)
    g = Mirror(iIndex, g);
  KORSplineLaw* law = _laws.laws[static_cast<std::size_t>(iIndex)];
  long count = 0;
  double* parameters = nullptr;
  double* values = nullptr;
  law->GetConstraints(count, parameters, values);
  // The arrays are new ones, the caller's.
  const std::unique_ptr<double[]> t(parameters), v(values);
  g = std::clamp(g, std::min(v[0], v[count - 1]), std::max(v[0], v[count - 1]));
  FrFOpenEquations open(law);
  unsigned char written = 0;
  for (long k = 0; k + 1 < count; ++k)
  {
    const bool last = k + 2 == count;
    const bool inside = v[k] <= g + KOREpsilon && g < v[k + 1] - KOREpsilon;
    if (!inside && !(last && std::fabs(g - v[count - 1]) < KOREpsilon))
      continue;
    const KORMathFunctionX* equation = nullptr;
    law->GetEquation(law->LocateArc(0.5 * (t[k] + t[k + 1])), equation);
    const double length = t[k + 1] - t[k];
    KORMathSetOfPointsND roots(1);
    if (FrFSolveLevel(equation, g, length, roots) != 0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFCompositeCurve");
    if (roots.GetNumberOfPoints() == 1)
    {
      oX = t[k] + roots.GetPoint(0)[0];
      written = 1;
    }
    else if (roots.GetNumberOfPoints() == 0)
    {
      if (std::fabs(equation->Eval(length) - g) < 1e-11)
        oX = t[k + 1], written = 1;
      else if (std::fabs(equation->Eval(0.0) - g) < 1e-11)
        oX = t[k], written = 1;
    }
  }
  return written;
}

unsigned char KORFrFImposedPointsCoupling::InvEvalCouplingParameters(long iIndex, KORFrFCCvParam& ioParam) const
{
  const KORCrvParam param = ioParam.GetCrvParam();
  double x = 0.0;
  if (!InvEvalCouplingParameters(iIndex, ioParam.GetCrvIndex(), &param, x))
    return 0;
  ioParam.SetParameter(x);
  return 1;
}

#include "KORFrFExtractCompositeTangentMultiForm.h"

#include "KORCrvLimits.h"
#include "KORFrFExtractTangentMultiForm.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFTangentExtractionSupport.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSplineLaw.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace
{
constexpr const char* CompositeExtractorName = "KORFrFExtractCompositeTangentMultiForm";
} // namespace

KORFrFExtractCompositeTangentMultiForm::KORFrFExtractCompositeTangentMultiForm(
  KORPCurve** iPCurves, KORCrvLimits** iLimits, long* iOrientations, long iCount, double iTolerance,
  KORMathVector** iVectors, long* iNormFlags)
  : _tolerance(iTolerance), _orientations(iOrientations), _count(iCount), _pcurves(iPCurves), _vectors(iVectors),
    _limits(iLimits), _normFlags(iNormFlags)
{
  if (!iPCurves || !iLimits || !iOrientations || !iVectors || iCount < 1 || !iPCurves[0])
    KORFrFRaise(0x20003, __FILE__, __LINE__, CompositeExtractorName, "KORPCurve");
  _factory = iPCurves[0]->GetContainer();
  _results.assign(static_cast<size_t>(iCount), nullptr);
}

KORFrFExtractCompositeTangentMultiForm::KORFrFExtractCompositeTangentMultiForm(
  KORGeoFactory* iFactory, KORFrFNurbsMultiForm** iCurves, long* iOrientations, long iCount, double iTolerance,
  KORMathVector** iVectors, long* iNormFlags)
  : _factory(iFactory), _tolerance(iTolerance), _orientations(iOrientations), _count(iCount), _vectors(iVectors),
    _curves(iCurves), _normFlags(iNormFlags)
{
  if (!iFactory || !iCurves || !iOrientations || !iVectors || iCount < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, CompositeExtractorName, "KORFrFNurbsMultiForm");
  _results.assign(static_cast<size_t>(iCount), nullptr);
}

// The results array goes with the object; the multiforms are the caller's.
KORFrFExtractCompositeTangentMultiForm::~KORFrFExtractCompositeTangentMultiForm() = default;

double KORFrFExtractCompositeTangentMultiForm::CurveLength(long iCurve) const
{
  if (_pcurves)
  {
    const KORCrvLimits limits = _limits[iCurve] ? *_limits[iCurve] : _pcurves[iCurve]->GetLimits();
    return std::fabs(limits.GetHighParam() - limits.GetLowParam());
  }
  const KORKnotVector* knots = _curves[iCurve] ? _curves[iCurve]->GetKnotVector() : nullptr;
  if (!knots)
    return 0.0;
  const double* values = nullptr;
  knots->GetKnots(values);
  return std::fabs(values[knots->GetNumberOfKnots() - 1] - values[0]);
}

void KORFrFExtractCompositeTangentMultiForm::Run()
{
  long firstFlag = -1, lastFlag = -1, flagged = 0;
  for (long j = 0; j <= _count; ++j)
    if (IsFlagged(j))
    {
      if (firstFlag < 0)
        firstFlag = j;
      lastFlag = j;
      ++flagged;
    }

  std::shared_ptr<KORLaw> law;
  std::vector<double> vertexAbscissas(static_cast<size_t>(_count + 1), 0.0);
  if (flagged >= 2)
  {
    std::vector<double> lawAbscissas, lawNorms;
    double abscissa = 0.0, extra = 0.0, previousAbscissa = 0.0;
    long previous = -1;
    for (long j = 0; j <= _count; ++j)
    {
      if (j > 0)
        abscissa += CurveLength(j - 1);
      vertexAbscissas[static_cast<size_t>(j)] = abscissa + extra;
      const bool between = j > firstFlag && j < lastFlag && !IsFlagged(j);
      if (!_vectors[j] || between)
        continue;
      const long source = j < firstFlag ? firstFlag : (j > lastFlag ? lastFlag : j);
      const double norm = _vectors[source]->Norm();
      if (previous >= 0 && std::fabs(abscissa - previousAbscissa) < KORSqrtEpsg)
      {
        const double angle = _vectors[previous]->GetAngleTo(*_vectors[j]);
        if (angle < std::numbers::pi / 360.0)
        {
          vertexAbscissas[static_cast<size_t>(j)] = vertexAbscissas[static_cast<size_t>(previous)];
          continue;
        }
        const double previousNorm = lawNorms.back();
        extra += std::fabs(angle * 0.5 * (norm + previousNorm));
        vertexAbscissas[static_cast<size_t>(j)] = abscissa + extra;
      }
      lawAbscissas.push_back(abscissa + extra);
      lawNorms.push_back(norm);
      previous = j;
      previousAbscissa = abscissa;
    }
    if (lawAbscissas.size() < 2)
      _commonNorm = lawNorms.empty() ? -1.0 : lawNorms.front();
    else
      law = KORFrFHoldLaw(_factory, _factory->CreateSplineLaw(static_cast<long>(lawAbscissas.size()),
                                                              lawAbscissas.data(), lawNorms.data()));
  }
  else if (flagged == 1)
    _commonNorm = _vectors[firstFlag]->Norm();

  for (long i = 0; i < _count; ++i)
  {
    std::optional<KORMathVector> ends[2];
    for (long k = 0; k < 2; ++k)
    {
      const KORMathVector* given = _vectors[i + k];
      if (!given)
        continue;
      KORMathVector copy = *given;
      if (law || _commonNorm >= 0.0)
      {
        const double length = law ? law->Eval(vertexAbscissas[static_cast<size_t>(i + k)]) : _commonNorm;
        copy.Normalize();
        copy *= length;
      }
      ends[k] = copy;
    }
    double lawStart = vertexAbscissas[static_cast<size_t>(i)];
    double lawEnd = vertexAbscissas[static_cast<size_t>(i + 1)];
    const long orientation = _orientations[i];
    if (orientation == -1)
    {
      std::swap(ends[0], ends[1]);
      std::swap(lawStart, lawEnd);
    }
    const KORMathVector* start = ends[0] ? &*ends[0] : nullptr;
    const KORMathVector* end = ends[1] ? &*ends[1] : nullptr;
    std::unique_ptr<KORFrFExtractTangentMultiForm> extraction;
    if (_pcurves)
      extraction = std::make_unique<KORFrFExtractTangentMultiForm>(_pcurves[i], _limits[i], orientation, _tolerance,
                                                                   start, end, nullptr);
    else
      extraction = std::make_unique<KORFrFExtractTangentMultiForm>(_factory, _curves[i], orientation, _tolerance,
                                                                   start, end, nullptr);
    extraction->ComputeLawOfNorms(0);
    extraction->ComputeErrorLaw();
    extraction->ImposeNormValues();
    if (_commonNorm > 0.0)
      extraction->ImposeMinimalNorm(_commonNorm);
    if (law)
      extraction->ImposeLawOfNorms(law.get(), lawStart, lawEnd);
    extraction->Run();
    _results[static_cast<size_t>(i)] = extraction->GetTangentMultiForm();
  }
}

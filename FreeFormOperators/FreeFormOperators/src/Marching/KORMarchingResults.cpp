#include "KORMarchingOperatorMk2.h"

#include "KORFrFGeneratingShape.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSection.h"
#include "KORMarchingQuinticReduction.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The profile of every output surface at one shape parameter; released with its geometry.
struct MarchingSection
{
  std::unique_ptr<KORFrFMultiFormResult> result;
  MarchingSection(KORFrFGeneratingShape* iShape, double iParameter)
  {
    KORMathSetOfPointsND at(1);
    at.AddPoint(&iParameter);
    KORFrFShapeResult* section = iShape->GetSection(&at);
    if (section && section->GetType() != 1)
    {
      delete section;
      section = nullptr;
    }
    result.reset(static_cast<KORFrFMultiFormResult*>(section));
  }
  ~MarchingSection()
  {
    if (result)
      result->DeletePointedObject(nullptr);
  }
  long Count() const { return result ? result->GetNumberOfMultiForm() : 0; }
  const KORFrFNurbsMultiForm* Form(long iIndex) const { return result->GetNurbsMultiForm(iIndex); }
};

// Every value finite and, for homogeneous rows, every weight positive: else no pole can be made.
void MarchingCheckRows(const KORMathSetOfPointsND& iRows, long iValuesPerPoint)
{
  const long n = iRows.GetDimension();
  for (long i = 0; i < iRows.GetNumberOfPoints(); ++i)
  {
    const double* row = iRows.GetPoint(i);
    for (long k = 0; k < n; ++k)
      if (!std::isfinite(row[k]) || (iValuesPerPoint == 4 && k % 4 == 3 && !(row[k] > 0.0)))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMarchingOperator");
  }
}

// The Cartesian point and weight of a homogeneous or plain point of s values.
KORMathPoint MarchingPoint(const double* iValues, long iValuesPerPoint, double& oWeight)
{
  oWeight = iValuesPerPoint == 4 ? iValues[3] : 1.0;
  return KORMathPoint(iValues[0] / oWeight, iValues[1] / oWeight, iValues[2] / oWeight);
}

// The first derivative of the Cartesian point of homogeneous values (quotient rule), or the values.
void MarchingFirstDerivative(const double* iValues, const double* iFirst, long iValuesPerPoint, double* oFirst)
{
  if (iValuesPerPoint != 4)
  {
    oFirst[0] = iFirst[0];
    oFirst[1] = iFirst[1];
    oFirst[2] = iFirst[2];
    return;
  }
  const double w = iValues[3];
  for (int c = 0; c < 3; ++c)
    oFirst[c] = (iFirst[c] - iFirst[3] * iValues[c] / w) / w;
  oFirst[3] = iFirst[3];
}

void MarchingSecondDerivative(const double* iValues, const double* iFirst, const double* iSecond,
                              long iValuesPerPoint, double* oSecond)
{
  if (iValuesPerPoint != 4)
  {
    oSecond[0] = iSecond[0];
    oSecond[1] = iSecond[1];
    oSecond[2] = iSecond[2];
    return;
  }
  const double w = iValues[3];
  double first[4];
  MarchingFirstDerivative(iValues, iFirst, 4, first);
  for (int c = 0; c < 3; ++c)
    oSecond[c] = (iSecond[c] - 2.0 * iFirst[3] * first[c] - iSecond[3] * iValues[c] / w) / w;
  oSecond[3] = iSecond[3];
}
} // namespace

// Samples every domain afresh into new value sets (the caller's) and the operator's parameter sets.
std::vector<std::unique_ptr<KORMathSetOfPointsND>> KORMarchingOperatorMk2::SampleAll()
{
  // ResetData but for the shape's working domain: Sample sets each domain on its shape before it
  // evaluates, and every working domain set rebuilds the shape's coupling.
  ResetState();
  std::vector<std::unique_ptr<KORMathSetOfPointsND>> values;
  std::vector<KORMathSetOfPointsND*> pointers;
  for (long d = 0; d < _domainCount; ++d)
  {
    _parameters.push_back(new KORMathSetOfPointsND(1, 50));
    values.push_back(std::make_unique<KORMathSetOfPointsND>(GetDimension(), 50));
    pointers.push_back(values.back().get());
  }
  Sample(pointers.data(), _parameters.data());
  for (const auto& set : values)
    MarchingCheckRows(*set, _valuesPerPoint);
  return values;
}

KORFrFMultiFormResult* KORMarchingOperatorMk2::GetResult()
{
  const std::vector<std::unique_ptr<KORMathSetOfPointsND>> values = SampleAll();
  return _shapeMode ? ShapeCubicResult(values) : SectionCubicResult();
}

KORFrFMultiFormResult* KORMarchingOperatorMk2::ShapeCubicResult(const std::vector<std::unique_ptr<KORMathSetOfPointsND>>& iValues)
{
  auto result = std::make_unique<KORFrFMultiFormResult>();
  const long s = _valuesPerPoint;
  std::vector<double> first(static_cast<std::size_t>(GetDimension()));
  std::vector<double> last(first.size());
  for (long d = 0; d < _domainCount; ++d)
  {
    const KORMathSetOfPointsND& rows = *iValues[static_cast<std::size_t>(d)];
    const KORMathSetOfPointsND& parameters = *_parameters[static_cast<std::size_t>(d)];
    const long m = rows.GetNumberOfPoints();
    if (m < 1)
      continue;
    SetCurrentDomain(d);
    const MarchingSection section(DomainShape(d), DomainStartInShape(d));
    EvalFirstDeriv(parameters.GetPoint(0)[0], first.data());
    EvalFirstDeriv(parameters.GetPoint(m - 1)[0], last.data());
    long offset = 0;
    for (long q = 0; q < section.Count(); ++q)
    {
      const KORFrFNurbsMultiForm* profile = section.Form(q);
      const long poles = profile->GetNumberOfCPsByForm();
      if (offset + s * poles > GetDimension())
        break;
      const bool rational = s == 4 || profile->IsRational();
      KORMathSetOfPoints points(poles * m);
      std::vector<double> weights(rational ? static_cast<std::size_t>(poles * m) : 0);
      auto tangents = std::make_unique<KORMathSetOfPointsND>(3 * poles);
      std::vector<double> tangentRows[2] = {std::vector<double>(static_cast<std::size_t>(3 * poles)),
                                            std::vector<double>(static_cast<std::size_t>(3 * poles))};
      for (long c = 0; c < poles; ++c)
      {
        for (long i = 0; i < m; ++i)
        {
          double weight = 1.0;
          points.SetPoint(MarchingPoint(rows.GetPoint(i) + offset + s * c, s, weight), c * m + i);
          if (rational)
            weights[static_cast<std::size_t>(c * m + i)] = s == 4 ? weight : profile->GetOneWeight(c + 1, 1);
        }
        double end[4];
        MarchingFirstDerivative(rows.GetPoint(0) + offset + s * c, first.data() + offset + s * c, s, end);
        std::copy(end, end + 3, tangentRows[0].begin() + 3 * c);
        MarchingFirstDerivative(rows.GetPoint(m - 1) + offset + s * c, last.data() + offset + s * c, s, end);
        std::copy(end, end + 3, tangentRows[1].begin() + 3 * c);
      }
      tangents->AddPoint(tangentRows[0].data());
      tangents->AddPoint(tangentRows[1].data());
      KORFrFNurbsMultiForm* form = new KORFrFNurbsMultiForm(&points, rational ? 1 : 0, profile->GetKnotVector(), 3, m,
                                                            rational ? weights.data() : nullptr);
      KORMathSetOfPointsND* tangentSet = tangents.release();
      KORFrFMultiFormResult entry(&form, &tangentSet, 1);
      result->Add(&entry);
      offset += s * poles;
    }
  }
  return result.release();
}

KORFrFMultiFormResult* KORMarchingOperatorMk2::SectionCubicResult()
{
  auto result = std::make_unique<KORFrFMultiFormResult>();
  if (_parameters.empty() || _parameters[0]->GetNumberOfPoints() < 1)
    return result.release();
  // The sections read their own parameter: the marching parameter moved to the section's domain.
  KORMathSetOfPointsND at(1);
  for (long i = 0; i < _parameters[0]->GetNumberOfPoints(); ++i)
  {
    const double t = _parameters[0]->GetPoint(i)[0] + _starts[0];
    at.AddPoint(&t);
  }
  for (long k = 0; k < _count; ++k)
  {
    KORFrFSection* section = const_cast<KORFrFSection*>(_sections[k]);
    const long surfaces = section->GetNumberOfSurfaces();
    std::unique_ptr<KORFrFNurbsMultiForm*[]> forms(section->GetSection(&at));
    if (!forms)
      continue;
    KORFrFMultiFormResult entry(forms.get(), surfaces);
    result->Add(&entry);
  }
  return result.release();
}

KORFrFNurbsMultiForm** KORMarchingOperatorMk2::GetResult(long& oCount)
{
  std::unique_ptr<KORFrFMultiFormResult> result(GetResult());
  oCount = result->GetNumberOfMultiForm();
  auto* forms = new KORFrFNurbsMultiForm*[static_cast<std::size_t>(std::max(1L, oCount))];
  for (long i = 0; i < oCount; ++i)
    forms[i] = result->GetNurbsMultiForm(i);
  for (long i = 0; i < oCount; ++i)
  {
    if (result->HasTangents())
      delete result->GetTang(i);
    if (result->HasParameters())
      delete result->GetParam(i);
    if (result->HasSecondDerivatives())
      delete result->GetSecondDeriv(i);
  }
  return forms;
}

KORFrFMultiFormResult* KORMarchingOperatorMk2::GetQuinticResult()
{
  // The reduction asks again for sample points: the rows of this result are kept until it returns.
  struct Keeping
  {
    KORMarchingValueTable& table;
    ~Keeping() { table.Close(); }
  } keeping{_kept};
  _kept.Open(GetDimension());
  const std::vector<std::unique_ptr<KORMathSetOfPointsND>> values = SampleAll();
  auto result = std::make_unique<KORFrFMultiFormResult>();
  if (!_shapeMode)
    return result.release();
  const long n = GetDimension();
  const long s = _valuesPerPoint;
  for (long d = 0; d < _domainCount; ++d)
  {
    const KORMathSetOfPointsND& rows = *values[static_cast<std::size_t>(d)];
    if (rows.GetNumberOfPoints() < 1)
      continue;
    SetCurrentDomain(d);
    KORMathSetOfPointsNDWithVectors samples(n + 1);
    std::vector<double> point(static_cast<std::size_t>(n + 1));
    std::vector<double> unit(point.size(), 0.0);
    unit[0] = 1.0;
    for (long i = 0; i < rows.GetNumberOfPoints(); ++i)
    {
      point[0] = _parameters[static_cast<std::size_t>(d)]->GetPoint(i)[0];
      std::copy(rows.GetPoint(i), rows.GetPoint(i) + n, point.begin() + 1);
      samples.AddPointWithVector(point.data(), unit.data());
    }
    KORMarchingQuinticReduction reduction(n + 1, 1.0, 0.0, GetDomainLength(d), _interpolationTolerance, 0.1, this);
    KORMathSetOfPointsND kept(1), keptPoints(n + 1), keptFirst(n + 1), keptSecond(n + 1);
    reduction.Run(samples, kept, keptPoints, keptFirst, keptSecond);
    const long g = kept.GetNumberOfPoints();
    for (long i = 0; i < g; ++i)
      for (long k = 1; k <= n; ++k)
        if (!std::isfinite(keptPoints.GetPoint(i)[k]) || !std::isfinite(keptFirst.GetPoint(i)[k]) ||
            !std::isfinite(keptSecond.GetPoint(i)[k]))
          KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMarchingOperator");
    const MarchingSection section(DomainShape(d), DomainStartInShape(d));
    long offset = 1;
    for (long q = 0; q < section.Count(); ++q)
    {
      const KORFrFNurbsMultiForm* profile = section.Form(q);
      const long poles = profile->GetNumberOfCPsByForm();
      if (offset - 1 + s * poles > n)
        break;
      const bool rational = s == 4 || profile->IsRational();
      KORMathSetOfPoints points(poles * g);
      std::vector<double> weights(rational ? static_cast<std::size_t>(poles * g) : 0);
      auto parameters = std::make_unique<KORMathSetOfPointsND>(kept);
      auto firsts = std::make_unique<KORMathSetOfPointsND>(s * poles);
      auto seconds = std::make_unique<KORMathSetOfPointsND>(s * poles);
      std::vector<double> firstRow(static_cast<std::size_t>(s * poles));
      std::vector<double> secondRow(firstRow.size());
      for (long i = 0; i < g; ++i)
      {
        for (long c = 0; c < poles; ++c)
        {
          const long at = offset + s * c;
          double weight = 1.0;
          points.SetPoint(MarchingPoint(keptPoints.GetPoint(i) + at, s, weight), c * g + i);
          if (rational)
            weights[static_cast<std::size_t>(c * g + i)] = s == 4 ? weight : profile->GetOneWeight(c + 1, 1);
          MarchingFirstDerivative(keptPoints.GetPoint(i) + at, keptFirst.GetPoint(i) + at, s, firstRow.data() + s * c);
          MarchingSecondDerivative(keptPoints.GetPoint(i) + at, keptFirst.GetPoint(i) + at, keptSecond.GetPoint(i) + at,
                                   s, secondRow.data() + s * c);
        }
        firsts->AddPoint(firstRow.data());
        seconds->AddPoint(secondRow.data());
      }
      KORFrFNurbsMultiForm* form = new KORFrFNurbsMultiForm(&points, rational ? 1 : 0, profile->GetKnotVector(), 3, g,
                                                            rational ? weights.data() : nullptr);
      KORMathSetOfPointsND* parameterSet = parameters.release();
      KORMathSetOfPointsND* firstSet = firsts.release();
      KORMathSetOfPointsND* secondSet = seconds.release();
      KORFrFMultiFormResult entry(&form, &parameterSet, &firstSet, &secondSet, 1);
      result->Add(&entry);
      offset += s * poles;
    }
  }
  return result.release();
}

#ifndef KORSurSurRunRecords_h
#define KORSurSurRunRecords_h

#include "KORIntersectionSurSurGen.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurSurResultCurve.h"

#include <vector>

// What a surface/surface run stored, read back for the closed forms' tables to compare runs record by record.
namespace KORSurSurRunRecords
{
struct Record
{
  long type = 0;
  long first = 0;
  long last = 0;
  std::vector<std::vector<double>> points;
  std::vector<std::vector<double>> vectors;
};

struct Outcome
{
  long points = 0;
  long faces = 0;
  std::vector<Record> curves;
};

// The records of the operator's last run: counts, each curve's type, indexes, points and (when stored) vectors.
inline Outcome ReadOutcome(const KORIntersectionSurSurGen& iOperator)
{
  Outcome outcome{iOperator.GetNumberOfPoints(), iOperator.GetNumberOfSurfaces(), {}};
  for (long c = 0; c < iOperator.GetNumberOfCurves(); ++c)
  {
    KORSurSurResultCurve* curve = iOperator.GetCurveSolution(c);
    Record& record = outcome.curves.emplace_back();
    record.type = curve->GetCurveType();
    curve->GetStartingPointsIndex(record.first, record.last);
    const KORMathSetOfPointsND& set = *curve->GetDefinitionPoints();
    const bool withVectors = set.IsAKindOf("KORMathSetOfPointsNDWithVectors");
    for (long k = 0; k < set.GetNumberOfPoints(); ++k)
    {
      record.points.emplace_back(set.GetPoint(k), set.GetPoint(k) + 4);
      if (withVectors)
      {
        const double* vector = static_cast<const KORMathSetOfPointsNDWithVectors&>(set).GetVector(k);
        record.vectors.emplace_back(vector, vector + 4);
      }
    }
  }
  return outcome;
}
} // namespace KORSurSurRunRecords

#endif

#ifndef KORFrFFormTools_h
#define KORFrFFormTools_h

#include <vector>

class KORKnotVector;

// Helpers shared by the free-form multi-forms, bi-parametric forms and their optimisations.
namespace KORFrFFormTools
{
// The names that the refusals of the multi-forms and of the bi-parametric forms carry.
inline constexpr const char* MultiFormClassName = "KORFrFNurbsMultiForm";
inline constexpr const char* BiparClassName = "KORFrFNurbsBipar";

// Internal error 0x20002 with the refusing class's name.
[[noreturn]] void Refuse(const char* iClassName, const char* iFile, int iLine);

// The distinct knots of a knot vector with their multiplicities.
struct Knots
{
  long degree = 0;
  long isPeriodic = 0;
  std::vector<double> values;
  std::vector<long> multiplicities;
};
Knots KnotsOf(const KORKnotVector& iKnotVector);

// Knots within this distance of a value are that value (the multi-form insertion's tolerance).
double RelativeKnotTolerance(double iValue);
// Index of the last knot within the relative tolerance of a value, -1 when there is none.
long FindKnot(const std::vector<double>& iKnots, double iValue);
// The same on increasing knots, by a binary search.
long FindSortedKnot(const std::vector<double>& iKnots, double iValue);
// Brings a value to a multiplicity among distinct knots as the multi-form insertion does: a knot
// within the relative tolerance is raised (never lowered), another value is inserted in order. The
// index of the knot that changed, -1 when none did.
long RaiseOrInsertKnot(std::vector<double>& ioValues, std::vector<long>& ioMultiplicities, double iValue,
                       long iMultiplicity);
// Flattened index of the first occurrence of a knot.
long FirstOccurrence(const std::vector<long>& iMultiplicities, long iKnot);

// Where a parameter of the old knots falls on new knots of the same count: the same fraction of the
// same arc.
double MapThroughKnots(const std::vector<double>& iOld, const std::vector<double>& iNew, double iValue);

// Knots whose removal weight was not computed carry this weight.
inline constexpr double NoWeight = 1e10;

// The knots of a knot-removal pass (0-based indices, increasing): those nearly free (weight below
// iNearlyFree) all at once; otherwise the cheapest one and then, greedily, the cheapest knots outside
// the ranges of those already taken whose weight stays below iBound. Empty when no weight was
// computed.
std::vector<long> SelectKnotsToRemove(const Knots& iKnots, const std::vector<double>& iWeights, double iNearlyFree,
                                      double iBound);
// The knot vector handed to a curve or a surface: a copy with the index offset put back.
KORKnotVector WithIndexOffset(const KORKnotVector& iKnotVector, long iIndexOffset);
// The knot vector once each selected knot has lost one occurrence.
KORKnotVector WithoutOccurrences(const Knots& iKnots, const std::vector<long>& iSelected);
// Sample parameters of the acceptance test of a multi-form: 5 per span (4 in the last one).
std::vector<double> SampleParameters(const std::vector<double>& iKnots);
} // namespace KORFrFFormTools

#endif

#ifndef KORFrFHomogenizationTools_h
#define KORFrFHomogenizationTools_h

#include <vector>

class KORKnotVector;
class KORMathNurbsBipar;
class KORMathNurbsMultiForm;

// The homogenisation of forms of the math classes: what the homogenisation tool runs, and what the
// stack constructor of the free-form surface form runs on the multi-forms it is given.
namespace KORFrFHomogenizationTools
{
// A multi-form, or a bi-parametric form taken in one direction.
struct Form
{
  KORMathNurbsMultiForm* multiForm = nullptr;
  KORMathNurbsBipar* bipar = nullptr;
  bool alongV = false;
};

const KORKnotVector& KnotVectorOf(const Form& iForm);
long HighestDegree(const std::vector<Form>& iForms);
// Raises (or lowers) every form to the degree.
void HomogenizeDegrees(const std::vector<Form>& iForms, long iDegree);
// Brings every form to one knot vector: the range of form iReference (none when -1) first, then the
// common range, then every knot of every form inserted into the others; knots closer than the
// tolerance are one knot, which keeps each form's own value and takes the largest multiplicity.
void HomogenizeKnots(const std::vector<Form>& iForms, double iTolerance, long iReference);
// The same through the general merge alone, which HomogenizeKnots skips where it only inserts the knots
// of one vector into single arcs (the lofts' case): kept callable to check that both agree.
void MergeKnots(const std::vector<Form>& iForms, double iTolerance, long iReference);
} // namespace KORFrFHomogenizationTools

#endif

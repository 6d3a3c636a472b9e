#ifndef KORFrFAcceptance_h
#define KORFrFAcceptance_h

#include <memory>
#include <vector>

class KORMathNurbsBipar;
class KORMathNurbsMultiForm;

// The acceptance test of the free-form optimisations. A form is refined for comparison by inserting
// sample parameters at full multiplicity (its own degree, at most the starting one), which cuts it
// into Bezier pieces whose end poles are points of its shape at the samples, then raised back to the
// starting degree: a trial of lower degree and the starting form then have the same knots and the same
// pole count, and pole i of one faces pole i of the other. The deviation is the largest distance
// between facing poles, which bounds the distance between the two shapes.
namespace KORFrFAcceptance
{
// Deviation that refuses a trial.
inline constexpr double Refused = 1e300;

std::unique_ptr<KORMathNurbsMultiForm> Refined(const KORMathNurbsMultiForm& iForm, const std::vector<double>& iSamples,
                                               long iStartDegree);
std::unique_ptr<KORMathNurbsBipar> Refined(const KORMathNurbsBipar& iForm, const std::vector<double>& iSamplesU,
                                           const std::vector<double>& iSamplesV, long iStartDegreeU,
                                           long iStartDegreeV);

// Largest distance between facing poles of a refined trial and the refined reference; Refused when
// the refinement raises or the pole lists do not face each other.
double Deviation(const KORMathNurbsMultiForm& iTrial, const KORMathNurbsMultiForm& iReference,
                 const std::vector<double>& iSamples, long iStartDegree);
double Deviation(const KORMathNurbsBipar& iTrial, const KORMathNurbsBipar& iReference,
                 const std::vector<double>& iSamplesU, const std::vector<double>& iSamplesV, long iStartDegreeU,
                 long iStartDegreeV);
} // namespace KORFrFAcceptance

#endif

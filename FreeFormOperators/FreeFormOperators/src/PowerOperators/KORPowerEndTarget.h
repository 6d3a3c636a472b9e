#ifndef KORPowerEndTarget_h
#define KORPowerEndTarget_h

class KORKnotVector;

// The new end parameter of a parametric extension: the end knot moved by iRatio percent of the end
// knot span, outwards for a positive ratio. A non-finite ratio, or one that would move the end onto
// or past the opposite end, raises KORFrFOpeInputError 0x20008 ("Ratio").
double KORPowerEndTarget(const KORKnotVector& iKnots, bool iAtStart, double iRatio);

// Refuses (0x20008, "Ratio") a target that leaves no domain between it and the fixed end.
void KORPowerCheckTarget(double iTarget, double iFixedEnd, bool iAtStart);

// What moving an end of the domain [iStart, iEnd] to the target asks for: nothing when the end is
// there already, an extension beyond the end, or a cut inside (checked to leave a domain).
enum class KORPowerEndMove
{
  None,
  Extend,
  Cut
};
KORPowerEndMove KORPowerMoveOf(double iStart, double iEnd, bool iAtStart, double iTarget);

#endif

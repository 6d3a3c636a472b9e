#ifndef KORFrFExtrapolMatchInput_h
#define KORFrFExtrapolMatchInput_h

class KORFrFCoupling;
class KORFrFShapeConstraint;
class KORPLine;

// The checks of the extrapolation and match shapes, run before anything is built or changed; iName
// names the caller in the errors. Each returns what it was given, so that a constructor can run it
// ahead of its base.

// One constraint, non-null, above G0 (0x20008 "Continuity"), with a radius law; one border curve on a
// support.
KORFrFCoupling* KORFrFCheckExtrapolInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                         long iCount, const char* iName);
void KORFrFCheckExtrapolConstraints(KORFrFShapeConstraint** iConstraints, long iCount, const char* iName);
// One constraint, non-null, whose geometry is a p-line on a surface (0x2000c otherwise); two border curves
// on supports.
KORFrFCoupling* KORFrFCheckMatchInput(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount,
                                      const char* iName);
// The p-line of a checked match constraint.
const KORPLine* KORFrFCheckMatchConstraints(KORFrFShapeConstraint** iConstraints, long iCount, const char* iName);

#endif

#ifndef KORCheckIntCurve_h
#define KORCheckIntCurve_h

class KOREdgeCurve;

// While geometry checking is on: the first two curves of an intersection edge curve stay within the
// resolution of each other (else internal error 0x20007 with the largest gap) and neither shrinks to a
// point (else 0x20008). An edge curve with fewer than two curves is not checked. Leaves no geometry.
void KORCheckIntCurve(const KOREdgeCurve* iEdgeCurve);

#endif

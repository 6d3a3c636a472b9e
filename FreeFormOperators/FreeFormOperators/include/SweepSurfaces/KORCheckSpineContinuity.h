#ifndef KORCheckSpineContinuity_h
#define KORCheckSpineContinuity_h

class KORFrFCompositeCurve;

// oDiscontinuous becomes 1 when a junction of the spine's curves is not tangent-continuous; then, unless
// iNoThrow, raises "GeoOpInSweepInvalidSpine_ERR_3001". A null spine raises 0x20003.
void CheckSpineContinuity(KORFrFCompositeCurve* iSpine, int& oDiscontinuous, int iNoThrow);

#endif

#ifndef KORCheckListPCurves_h
#define KORCheckListPCurves_h

class KORPCurve;

// Each p-curve iA[i] against each iB[j], j > i: internal error 0x20007 with the largest gap when they
// are confused within the resolution, or within 100 times it when they share their ends on surfaces
// whose normals there differ by less than 1 radian. Fewer than two p-curves: nothing.
void KORCheckListPCurves(KORPCurve* const* iA, KORPCurve* const* iB, long iCount);

#endif

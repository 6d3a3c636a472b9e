#ifndef KORFrFCoons_h
#define KORFrFCoons_h

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORNurbsSurface;

// Four-sided Coons patches from boundary strips, and the corner compatibility of loops of strips.
//
// A boundary strip is a multi-form of two forms on one knot vector: form 0 the boundary curve, form 1
// the next row of poles towards the inside of the patch. Null arguments raise KORFrFOpeInputError
// 0x20003; strips of another shape or rational strips 0x2000c.

// The surface form of the patch [u0, u1] x [v0, v1] bounded by four strips running counter-clockwise:
// A along v = v0 (u increasing), B along u = u1, C along v = v1 (u decreasing), D along u = u0; the patch
// takes over every strip's boundary and inner row. The strips are read only; the caller owns the result.
KORFrFNurbsBipar* ComputeCoonsBipar(KORFrFNurbsMultiForm* iA, KORFrFNurbsMultiForm* iB, KORFrFNurbsMultiForm* iC,
                                    KORFrFNurbsMultiForm* iD);

// A bicubic Bezier surface made in the factory from two pairs of opposite cubic Bezier boundaries:
// forms 0 and 1 of iMF1 (v = v0 and v = v1, u running along them) and of iMF2 (the two u sides), with a
// zero twist at every corner. Another degree raises 0x20005 (3, 3); a first curve of iMF2 that starts at
// none of the corners of iMF1 raises 0x2000c.
KORNurbsSurface* CoonsFilling(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iMF1, KORFrFNurbsMultiForm* iMF2);

// Corrects the inner rows of a closed loop of n strips (an array of n strips, strip k ending where
// strip k + 1 starts) so that at every corner the cross derivative of each strip is minus the
// neighbour's tangent (s = 1 for four strips, 0.5 otherwise; exactly so when the tangent lies in the
// plane of the other strip's tangent and cross derivative) and the twists seen from both strips
// agree. The strips are worked at degree max(degree, 3) on [0, 1] and come back three degrees higher,
// or at the working degree with iOption 0 when every strip was corrected. A strip whose corner vectors
// are parallel, or whose correction would fold, comes back as a copy. A new array of n new strips,
// all owned by the caller (delete[] for the array).
KORFrFNurbsMultiForm** MFLoopC11Compatibility(long n, KORFrFNurbsMultiForm* iLoop, long iOption);

// For every joint of a chain of n multi-forms, the continuity order (Check_Cn of the two joined
// multi-forms at their joint, iOrder 1 or 2) into oCont[0 .. n - 2], allocated by the caller. Nothing
// for n < 2.
void KORCheckContinuityCrvs(long& n, KORFrFNurbsMultiForm** iForms, long& iOrder, double& iTol, long*& oCont);

#endif

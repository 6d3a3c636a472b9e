#ifndef KOROlvPlacementRead_h
#define KOROlvPlacementRead_h

// The 12 values of data block iKind of a legacy element in the current model (a ditto's placement:
// the 3 x 3 matrix by columns, then the translation), read within the length adresc reports. A
// missing block, one shorter than 12 values or one holding a value that is not finite raises
// KORCSGError with oValues unchanged.
void KOROlvReadPlacement(int iElement, int iKind, double oValues[12]);

#endif

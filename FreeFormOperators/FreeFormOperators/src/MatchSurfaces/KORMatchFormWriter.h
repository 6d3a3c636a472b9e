#ifndef KORMatchFormWriter_h
#define KORMatchFormWriter_h

class KORGeoFactory;
class KORMathDirection;
class KORMathNurbsBipar;
class KORPLine;
class KORSurface;
class KORNurbsSurface;

// Gives the form the longitudinal range [iRange[0], iRange[1]] (on the multiform of its rows in
// iRowDirection) and writes it into the surface.
void KORMatchWriteForm(KORMathNurbsBipar& ioForm, long iRowDirection, const double* iRange, KORNurbsSurface* ioSurface);

// Writes as above a copy of the form whose row iRow off the side iSide has its pole i (from 1 to
// iCount) moved by iX[i - 1] along iMoves[(i - 1) * iMoveStride]: a stride of 1 gives each pole its own
// direction, 0 one direction to all.
void KORMatchWriteMovedRow(const KORMathNurbsBipar& iForm, long iSide, long iRow, long iCount, const double* iX,
                           const KORMathDirection* iMoves, long iMoveStride, long iRowDirection, const double* iRange,
                           KORNurbsSurface* ioSurface);

// The p-line of the surface's side (0 v-minimum, 1 u-minimum, 2 v-maximum, 3 u-maximum) from corner to
// corner of its limits, made in the factory.
KORPLine* KORMatchCreateBorderLine(KORGeoFactory* iFactory, KORSurface* iSurface, long iSide);

#endif

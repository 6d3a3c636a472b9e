#ifndef KORMatchFormWriter_h
#define KORMatchFormWriter_h

class KORGeoFactory;
class KORMathNurbsBipar;
class KORPLine;
class KORSurface;
class KORNurbsSurface;

// Gives the form the longitudinal range [iRange[0], iRange[1]] (on the multiform of its rows in
// iRowDirection) and writes it into the surface.
void KORMatchWriteForm(KORMathNurbsBipar& ioForm, long iRowDirection, const double* iRange, KORNurbsSurface* ioSurface);

// The p-line of the surface's side (0 v-minimum, 1 u-minimum, 2 v-maximum, 3 u-maximum) from corner to
// corner of its limits, made in the factory.
KORPLine* KORMatchCreateBorderLine(KORGeoFactory* iFactory, KORSurface* iSurface, long iSide);

#endif

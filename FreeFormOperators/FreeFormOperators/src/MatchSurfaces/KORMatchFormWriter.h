#ifndef KORMatchFormWriter_h
#define KORMatchFormWriter_h

class KORMathNurbsBipar;
class KORNurbsSurface;

// Gives the form the longitudinal range [iRange[0], iRange[1]] (on the multiform of its rows in
// iRowDirection) and writes it into the surface.
void KORMatchWriteForm(KORMathNurbsBipar& ioForm, long iRowDirection, const double* iRange, KORNurbsSurface* ioSurface);

#endif

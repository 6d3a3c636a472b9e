#include "KORMatchFormWriter.h"

#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"

void KORMatchWriteForm(KORMathNurbsBipar& ioForm, long iRowDirection, const double* iRange, KORNurbsSurface* ioSurface)
{
  KORMathNurbsMultiForm rows(&ioForm, iRowDirection);
  rows.ChangeParametricSpace(iRange[0], iRange[1]);
  ioForm.SetGlobal(&rows, iRowDirection);
  ioForm.SetGlobalNurbsSurface(ioSurface);
}

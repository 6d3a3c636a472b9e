#include "Analysis/KOREquationUse.h"

#include "KORSurface.h"

KORSurfaceEquationOpen::KORSurfaceEquationOpen(const KORSurface* iSurface) : _surface(const_cast<KORSurface*>(iSurface))
{
  _surface->OpenEquation();
}

KORSurfaceEquationOpen::~KORSurfaceEquationOpen() { _surface->CloseEquation(); }

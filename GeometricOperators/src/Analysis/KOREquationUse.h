#ifndef KOREquationUse_h
#define KOREquationUse_h

// Holds a use of a curve's or a surface's cached equations (Lock) for a scope, so that the coordinate
// functions it hands out stay valid; released on every exit. Taking a use changes no geometry, hence
// the const argument.
template <class Geometry>
class KOREquationUse
{
public:
  explicit KOREquationUse(const Geometry* iGeometry) : _geometry(const_cast<Geometry*>(iGeometry))
  {
    _geometry->Lock();
  }
  ~KOREquationUse() { _geometry->Unlock(); }
  KOREquationUse(const KOREquationUse&) = delete;
  KOREquationUse& operator=(const KOREquationUse&) = delete;

private:
  Geometry* _geometry;
};

class KORSurface;

// Holds a surface's patch equations open (OpenEquation) for a scope, closed on every exit.
class KORSurfaceEquationOpen
{
public:
  explicit KORSurfaceEquationOpen(const KORSurface* iSurface);
  ~KORSurfaceEquationOpen();
  KORSurfaceEquationOpen(const KORSurfaceEquationOpen&) = delete;
  KORSurfaceEquationOpen& operator=(const KORSurfaceEquationOpen&) = delete;

private:
  KORSurface* _surface;
};

#endif

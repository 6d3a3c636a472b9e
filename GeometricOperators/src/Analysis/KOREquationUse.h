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

#endif

#ifndef KORLockScope_h
#define KORLockScope_h

// Holds a Lock of a curve's or a surface's equations and gives it back on every exit, errors included.
template <class Geometry>
class KORLockScope
{
public:
  explicit KORLockScope(Geometry* iGeometry) : _geometry(iGeometry) { _geometry->Lock(); }
  KORLockScope(const KORLockScope&) = delete;
  KORLockScope& operator=(const KORLockScope&) = delete;
  ~KORLockScope() { _geometry->Unlock(); }

private:
  Geometry* _geometry;
};

#endif

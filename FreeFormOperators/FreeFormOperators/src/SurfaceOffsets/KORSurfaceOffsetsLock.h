#ifndef KORSurfaceOffsetsLock_h
#define KORSurfaceOffsetsLock_h

// Holds a geometry's equations locked for the guard's life, released on every exit, errors included.
template <class Geometry>
class KORSurfaceOffsetsLock
{
public:
  explicit KORSurfaceOffsetsLock(const Geometry* iGeometry) : _geometry(const_cast<Geometry*>(iGeometry))
  {
    _geometry->Lock();
  }
  ~KORSurfaceOffsetsLock() { _geometry->Unlock(); }
  KORSurfaceOffsetsLock(const KORSurfaceOffsetsLock&) = delete;
  KORSurfaceOffsetsLock& operator=(const KORSurfaceOffsetsLock&) = delete;

private:
  Geometry* _geometry;
};

#endif

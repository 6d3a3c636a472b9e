#ifndef KORFrFCompositeSurface_h
#define KORFrFCompositeSurface_h

#include <vector>

class KORFrFConnectPoint;
class KORFrFConnectSurface;
class KORSurface;

// A patchwork of surfaces to be joined: its connect surfaces and connect points (both owned), numbered
// from 1 in the order they were added.
class KORFrFCompositeSurface
{
public:
  KORFrFCompositeSurface() = default;
  KORFrFCompositeSurface(const long& iSizeMaxSur, const long& iSizeMaxPt);
  KORFrFCompositeSurface(const KORFrFCompositeSurface&) = delete;
  KORFrFCompositeSurface& operator=(const KORFrFCompositeSurface&) = delete;
  virtual ~KORFrFCompositeSurface();

  // Grow the capacities; a smaller or equal value changes nothing.
  void SetSizeMaxSur(const long& iSize);
  void SetSizeMaxPt(const long& iSize);
  long GetSizeMaxSur() const { return _surfaceCapacity; }
  long GetSizeMaxPt() const { return _pointCapacity; }

  // Appends a connect surface on the surface, ranked by its number; a full array grows by one.
  void CreateConnectSurface(KORSurface* iSurface);
  void AddConnectSurface(const KORFrFConnectSurface* iSurface);
  void AddConnectPoint(const KORFrFConnectPoint* iPoint);

  long GetNumberOfConnectSurfaces() const { return static_cast<long>(_surfaces.size()); }
  long GetNumberOfConnectPoints() const { return static_cast<long>(_points.size()); }
  // i from 1 to the count; null outside.
  void GetConnectSurface(const long& i, KORFrFConnectSurface*& oSurface) const;
  void GetConnectPoint(const long& i, KORFrFConnectPoint*& oPoint) const;

private:
  std::vector<KORFrFConnectSurface*> _surfaces;
  std::vector<KORFrFConnectPoint*> _points;
  long _surfaceCapacity = 0;
  long _pointCapacity = 0;
};

#endif

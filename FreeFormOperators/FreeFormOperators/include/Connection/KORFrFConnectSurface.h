#ifndef KORFrFConnectSurface_h
#define KORFrFConnectSurface_h

#include <memory>
#include <vector>

class KORFrFCompositeSurface;
class KORFrFConnectCurve;
class KORFrFNurbsMultiForm;
class KORSurface;

// One surface of a patchwork: for each side (0 v-min, 1 u-min, 2 v-max, 3 u-max) the connect curves it
// touches its neighbours along (owned) and the common target boundary computed for it (owned, null
// until set). The surface and the composite surface are not owned.
class KORFrFConnectSurface
{
public:
  KORFrFConnectSurface();
  // Copies the connect curves and the target boundaries: each connect surface deletes its own.
  KORFrFConnectSurface(const KORFrFConnectSurface& iOther);
  KORFrFConnectSurface& operator=(const KORFrFConnectSurface&) = delete;
  virtual ~KORFrFConnectSurface();

  void Update(const KORFrFCompositeSurface* iOwner, KORSurface* iSurface, const long& iRank);

  // Replace the side's connect curves by copies of the given ones.
  void SetNeighboursForUmin(long& iCount, const KORFrFConnectCurve** iCurves) { SetNeighbours(1, iCount, iCurves); }
  void SetNeighboursForUmax(long& iCount, const KORFrFConnectCurve** iCurves) { SetNeighbours(3, iCount, iCurves); }
  void SetNeighboursForVmin(long& iCount, const KORFrFConnectCurve** iCurves) { SetNeighbours(0, iCount, iCurves); }
  void SetNeighboursForVmax(long& iCount, const KORFrFConnectCurve** iCurves) { SetNeighbours(2, iCount, iCurves); }
  void GetNeighboursForUmin(long& oCount, KORFrFConnectCurve**& oCurves) { GetNeighbours(1, oCount, oCurves); }
  void GetNeighboursForUmax(long& oCount, KORFrFConnectCurve**& oCurves) { GetNeighbours(3, oCount, oCurves); }
  void GetNeighboursForVmin(long& oCount, KORFrFConnectCurve**& oCurves) { GetNeighbours(0, oCount, oCurves); }
  void GetNeighboursForVmax(long& oCount, KORFrFConnectCurve**& oCurves) { GetNeighbours(2, oCount, oCurves); }
  // The connect curves of a side given by number; refuses (0x20008) a side outside 0 to 3.
  void GetNeighbours(long iSide, long& oCount, KORFrFConnectCurve**& oCurves);

  long GetNumberOfConnections() const;
  long GetNumberOfConnectionsOnUMin() const { return Count(1); }
  long GetNumberOfConnectionsOnVMin() const { return Count(0); }
  long GetNumberOfConnectionsOnUMax() const { return Count(3); }
  long GetNumberOfConnectionsOnVMax() const { return Count(2); }
  long GetRank() const { return _rank; }
  const KORFrFCompositeSurface* GetCompositeSurface() const { return _owner; }
  KORSurface* GetSurface() const { return _surface; }

  // The smallest (2 without curves) and largest (0 without curves) continuity of a side's curves;
  // refuse (0x20008) a side outside 0 to 3.
  long GetMinContinuityOnBoundary(const long& iSide) const;
  long GetMaxContinuityOnBoundary(const long& iSide) const;

  // Stores a copy; a side outside 0 to 3 is ignored.
  void SetTargetBoundary(const KORFrFNurbsMultiForm* iBoundary, const long& iSide);
  // Null when not computed; oBoundary is left untouched for a side outside 0 to 3.
  void GetTargetBoundary(const KORFrFNurbsMultiForm*& oBoundary, const long& iSide) const;

private:
  void SetNeighbours(long iSide, long iCount, const KORFrFConnectCurve** iCurves);
  const std::vector<KORFrFConnectCurve*>& CheckedSide(long iSide) const;
  long Count(long iSide) const { return static_cast<long>(_curves[iSide].size()); }
  void DeleteCurves(long iSide);

  std::vector<KORFrFConnectCurve*> _curves[4];
  std::unique_ptr<KORFrFNurbsMultiForm> _targets[4];
  const KORFrFCompositeSurface* _owner = nullptr;
  KORSurface* _surface = nullptr;
  long _rank = 0;
};

#endif

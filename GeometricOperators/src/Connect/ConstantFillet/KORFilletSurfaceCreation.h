#ifndef KORFilletSurfaceCreation_h
#define KORFilletSurfaceCreation_h

class KORConnectPieceMk2;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORGeometry;
class KORLaw;
class KORSurface;
struct KORConnectPieceSupport;

// What a constant fillet piece hands the factory for its surface: where the contacts, the centre and
// the angle stand in its samples, its configuration, its supports and the curves the fillet touches
// them along.
struct KORFilletSurfaceSpec
{
  long indices[4] = {4, 7, 10, 13};
  short configuration = 1;
  double radius = 0.0;
  // A variable fillet's spine and laws; the radius is unused when the spine is set.
  KORCurve* spine = nullptr;
  KORLaw* radiusLaw = nullptr;
  KORLaw* mappingLaw = nullptr;
  KORGeometry* supports[2] = {};
  int orientations[2] = {};
  KORGeometry* contacts[2] = {};
  // The support the reports of the borders go through; -1: the one the caller gives.
  long reportSupport = -1;
  // Whether the support curve of each border made on a p-curve is cut to the made part and set from the
  // p-curve and that border (the pairs of their common parameters: by the confusion of the two curves,
  // found at a tolerance doubled until they are; two lines first by their end points when pairLines).
  bool pairBorders = false;
  bool pairLines = true;
};

// The two surface supports of a piece, as the records hold them, into the surface's creation data.
void KORSetFilletSpecSupports(KORConnectPieceSupport* const iRecords[2], KORFilletSurfaceSpec& ioSpec);

// The fillet surface of a constant fillet piece between iStart and iEnd on support iSupport: the
// first call creates it over the samples covering the piece's range with the borders iFlags asks,
// later calls add the borders still missing. ioSurface and ioStatus are the piece's.
long KORCreateFilletPieceSurface(KORGeoFactory* iFactory, KORConnectPieceMk2& ioPiece, KORConnectPieceSupport* ioRecords[2],
                                 const KORFilletSurfaceSpec& iSpec, KORSurface*& ioSurface, long& ioStatus,
                                 const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                                 KORGeometry* oBorders[4]);

#endif

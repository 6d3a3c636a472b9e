#include "KORTessStore.h"

KORTessStore::~KORTessStore() = default;

unsigned char KORTessStore::DoYouNeed(KORCell*) { return 1; }

void KORTessStore::StoreVertex(KORCell*, const double*, int, void*) {}

void KORTessStore::StoreEdge(KORCell*, int, long, const float*) {}

void KORTessStore::StoreFace(KORFace*, int, int, int, int, long, KORTessPointIter*, long, KORTessStripeIter*, long,
                             KORTessStripeIter*, long, KORTessStripeIter*, long, KORTessTrianIter*)
{
}

void KORTessStore::StoreEdge(KORCell*, int, KORTessEdgeIter*) {}

void KORTessStore::StoreFace(KORFace*, int, int, int, int, long, KORTessPointIter*, long, KORTessIsoparIter*) {}

void KORTessStore::StoreFace(KORFace* iFace, int iNew, int iVolume, int iSide, int iPlane, long iNumberOfPoints,
                             KORTessPointIter* iPoints, long iNumberOfStrips, KORTessStripeIter* iStrips,
                             long iNumberOfFans, KORTessStripeIter* iFans, long iNumberOfPolygons,
                             KORTessStripeIter* iPolygons, long iNumberOfTriangles, KORTessTrianIter* iTriangles, long,
                             KORTessIsoparIter*)
{
  StoreFace(iFace, iNew, iVolume, iSide, iPlane, iNumberOfPoints, iPoints, iNumberOfStrips, iStrips, iNumberOfFans,
            iFans, iNumberOfPolygons, iPolygons, iNumberOfTriangles, iTriangles);
}

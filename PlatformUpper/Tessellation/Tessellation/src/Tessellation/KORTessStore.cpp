#include "KORTessStore.h"

KORTessStore::~KORTessStore() = default;

unsigned char KORTessStore::DoYouNeed(KORCell*) { return 1; }

void KORTessStore::StoreVertex(KORCell*, const double*, int, void*) {}

void KORTessStore::StoreEdge(KORCell*, int, long, const float*) {}

void KORTessStore::StoreFace(KORFace*, int, int, int, int, long, KORTessPointIter*, long, KORTessStripeIter*, long,
                             KORTessStripeIter*, long, KORTessStripeIter*, long, KORTessTrianIter*)
{
}

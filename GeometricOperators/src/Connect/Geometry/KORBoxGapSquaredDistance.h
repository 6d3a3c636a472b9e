#ifndef KORBoxGapSquaredDistance_h
#define KORBoxGapSquaredDistance_h

class KORMathBox;

// The squared distance between two boxes: on each axis the gap between the facing ends when the two
// ranges are apart (their differences d = a0 - b1 and e = a1 - b0 have a product of at least
// KOREpsilon), 0 when they overlap, touch or are apart by less.
double KORBoxGapSquaredDistance(const KORMathBox& iFirst, const KORMathBox& iSecond);

// The same on three ranges given by their ends, low before high.
double KORBoxGapSquaredDistance(const double iLow1[3], const double iHigh1[3], const double iLow2[3],
                                const double iHigh2[3]);

#endif

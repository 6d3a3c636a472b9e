#ifndef KORCrvCrvSweepIndices_h
#define KORCrvCrvSweepIndices_h

#include <functional>
#include <vector>

// The index rules of the loft's homogenisation, apart from the objects they are read from.

// The guide number (from 1, 0 for none) through a vertex of the master profile: (segment, 0) its start,
// (segment, 1) its end.
using KORCrvCrvGuideAt = std::function<long(long iSegment, long iEnd)>;

// The transformation index of each segment of the master profile: which of the shape's section
// transformations carries it, from the guides crossing its vertices.
std::vector<long> KORCrvCrvSegmentTransfoIndices(long iNbGuides, bool iAllClosed, bool iFixedStart, bool iFixedEnd,
                                                 long iNbSegments, const KORCrvCrvGuideAt& iGuideAt);

// Relimitation: the smallest parameter becomes 0, then the largest 1 (the first on ties); fewer than two
// parameters are left alone. The others keep their values.
void KORCrvCrvRelimit(std::vector<double>& ioParameters);

#endif

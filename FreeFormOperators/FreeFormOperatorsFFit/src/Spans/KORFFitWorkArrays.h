#ifndef KORFFitWorkArrays_h
#define KORFFitWorkArrays_h

#include <cstddef>

struct KORFFitKnotData;

// Carves iArrays arrays (at most 20) out of one pool block, each a whole
// number of units long: array i takes iUnits x iPerUnit[i] elements of iElementSizes[i] bytes, after
// the previous one, aligned on its own size. The block grows when needed, and the iPresent arrays
// already there (laid out for iPreviousUnits) keep their content. ioPositions receives each array's
// element position from the base (in its own element size); on entry it holds the current ones when
// arrays are present. Error 36 when the pool refuses or the counts do not fit.
int FRFWLALTB(const void* iBase, long iArrays, long iUnits, const long* iElementSizes, const long* iPerUnit,
              long iPresent, long iPreviousUnits, void*& ioHandle, long& ioCapacity, std::ptrdiff_t* ioPositions,
              int& oError);

// Makes the knot data hold iArcs + iExtraUnits units (never fewer than it holds); error 36.
int FRFWLALDN(long iArcs, long iExtraUnits, KORFFitKnotData& ioData, int& oError);

// The elements per unit of the eleven knot arrays for degree d, inserted knots of multiplicity
// iMultiplicity, the iImposed imposed knots of continuities iContinuities, iSupport spans per column,
// iSpanWeights weights per span and iColumns coordinate columns; oUnits receives the units that a knot
// vector without inserted knots needs beyond its arcs.
int FRFWLWSIZ(long iDegree, long iMultiplicity, long iImposed, const long* iContinuities, long iSupport,
              long iSpanWeights, long iColumns, long* oPerUnit, long& oUnits, int& oError);

#endif

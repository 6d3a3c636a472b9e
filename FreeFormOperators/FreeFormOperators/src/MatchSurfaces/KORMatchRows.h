#ifndef KORMatchRows_h
#define KORMatchRows_h

// Rows of control points counted from a matched border (row 0 the border row) and index i (from 1)
// along it. Sides: 0 v-minimum, 1 u-minimum, 2 v-maximum, 3 u-maximum; (u, v) indices from 1.
struct KORMatchPoleIndex
{
  long u;
  long v;
};

inline KORMatchPoleIndex KORMatchPole(long iSide, long iAlong, long iRow, long iCountU, long iCountV)
{
  switch (iSide)
  {
  case 0:
    return {iAlong, iRow + 1};
  case 1:
    return {iRow + 1, iAlong};
  case 2:
    return {iAlong, iCountV - iRow};
  default:
    return {iCountU - iRow, iAlong};
  }
}

// The direction (1 u, 2 v) of the multiform whose forms run along the border.
inline long KORMatchRowDirection(long iSide)
{
  return iSide == 0 || iSide == 2 ? 1 : 2;
}

#endif

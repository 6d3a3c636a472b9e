#ifndef KORCrossProduct3D_h
#define KORCrossProduct3D_h

// oOut := iA x iB on three doubles each; oOut may not alias an input.
inline void KORCrossProduct3D(const double iA[3], const double iB[3], double oOut[3])
{
  oOut[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oOut[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oOut[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

#endif

#ifndef KORNurbsPatchBlock_h
#define KORNurbsPatchBlock_h

// The coefficient block of one polynomial patch of degrees (p, q) in its local parameters, with all
// its components side by side: entry (k (q + 1) + l) C + m is the coefficient of u^k v^l of component
// m (x, y, z, then the weight w on a rational patch, whose coordinates are then multiplied by it).

// The values of the C components at one parameter and, by order, their first and second partial
// derivatives.
struct KORNurbsPatchJet
{
  double f[4];
  double fu[4];
  double fv[4];
  double fuu[4];
  double fuv[4];
  double fvv[4];
};

// Horner's scheme in v for each row k, then in u over the rows, carrying the derivatives up to Order
// (0, 1 or 2) along. Reads the block once and allocates nothing. P and Q, when not -1, fix the degrees
// at compile time (the loops then unroll).
template <int C, int Order, int P = -1, int Q = -1>
inline void KORNurbsEvalPatchBlock(const double* iBlock, long iDegreeU, long iDegreeV, double iU, double iV,
                                   KORNurbsPatchJet& oJet)
{
  static_assert(C >= 1 && C <= 4 && Order >= 0 && Order <= 2, "3 or 4 components, order 0 to 2");
  if constexpr (P >= 0)
    iDegreeU = P;
  if constexpr (Q >= 0)
    iDegreeV = Q;
  double f[C] = {};
  double fu[C] = {};
  double fv[C] = {};
  double fuu[C] = {};
  double fuv[C] = {};
  double fvv[C] = {};
  const long stride = (iDegreeV + 1) * C;
  for (long k = iDegreeU; k >= 0; --k)
  {
    const double* row = iBlock + k * stride;
    double r[C];
    double rv[C] = {};
    double rvv[C] = {};
    for (int m = 0; m < C; ++m)
      r[m] = row[iDegreeV * C + m];
    for (long l = iDegreeV - 1; l >= 0; --l)
      for (int m = 0; m < C; ++m)
      {
        if constexpr (Order >= 2)
          rvv[m] = rvv[m] * iV + 2.0 * rv[m];
        if constexpr (Order >= 1)
          rv[m] = rv[m] * iV + r[m];
        r[m] = r[m] * iV + row[l * C + m];
      }
    for (int m = 0; m < C; ++m)
    {
      if constexpr (Order >= 2)
      {
        fuu[m] = fuu[m] * iU + 2.0 * fu[m];
        fuv[m] = fuv[m] * iU + fv[m];
        fvv[m] = fvv[m] * iU + rvv[m];
      }
      if constexpr (Order >= 1)
      {
        fu[m] = fu[m] * iU + f[m];
        fv[m] = fv[m] * iU + rv[m];
      }
      f[m] = f[m] * iU + r[m];
    }
  }
  for (int m = 0; m < C; ++m)
  {
    oJet.f[m] = f[m];
    oJet.fu[m] = fu[m];
    oJet.fv[m] = fv[m];
    oJet.fuu[m] = fuu[m];
    oJet.fuv[m] = fuv[m];
    oJet.fvv[m] = fvv[m];
  }
}

// The same for any degrees, with the bicubic case unrolled.
template <int C, int Order>
inline void KORNurbsEvalAnyPatchBlock(const double* iBlock, long iDegreeU, long iDegreeV, double iU, double iV,
                                      KORNurbsPatchJet& oJet)
{
  if (iDegreeU == 3 && iDegreeV == 3)
    KORNurbsEvalPatchBlock<C, Order, 3, 3>(iBlock, 3, 3, iU, iV, oJet);
  else
    KORNurbsEvalPatchBlock<C, Order>(iBlock, iDegreeU, iDegreeV, iU, iV, oJet);
}

// The jet of the three coordinates of a rational patch from that of its four components (numerators
// and weight): the quotient rule, orders up to iOrder.
template <int Order>
inline void KORNurbsRationalJet(const KORNurbsPatchJet& iHomogeneous, KORNurbsPatchJet& oJet)
{
  const double w = iHomogeneous.f[3];
  const double wu = iHomogeneous.fu[3];
  const double wv = iHomogeneous.fv[3];
  for (int m = 0; m < 3; ++m)
  {
    const double p = iHomogeneous.f[m] / w;
    oJet.f[m] = p;
    if constexpr (Order >= 1)
    {
      oJet.fu[m] = (iHomogeneous.fu[m] - p * wu) / w;
      oJet.fv[m] = (iHomogeneous.fv[m] - p * wv) / w;
    }
    if constexpr (Order >= 2)
    {
      const double pu = oJet.fu[m];
      const double pv = oJet.fv[m];
      oJet.fuu[m] = (iHomogeneous.fuu[m] - 2.0 * pu * wu - p * iHomogeneous.fuu[3]) / w;
      oJet.fuv[m] = (iHomogeneous.fuv[m] - pu * wv - pv * wu - p * iHomogeneous.fuv[3]) / w;
      oJet.fvv[m] = (iHomogeneous.fvv[m] - 2.0 * pv * wv - p * iHomogeneous.fvv[3]) / w;
    }
  }
}

#endif

#ifndef DSCstrnBasis_h
#define DSCstrnBasis_h

class DS_pfunc;

// Basis values of elem at npts domain points (coordinate-major, npts per coordinate) with levels derivative
// levels, in the shared scratch arrays: table[partial][point][element dof], partials P, u, v, uu, uv, vv on a
// surface and P, t, tt on a curve. Null when the element or a point is not valid. Valid until the next use
// of the scratch arrays.
const double* DS_cstrn_elem_basis(DS_pfunc* shape, int elem, int npts, int levels, const double* pts);

// Number of partials of levels derivative levels over a domain of domain_dim.
int DS_cstrn_partial_count(int domain_dim, int levels);

#endif

#ifndef DSElemBasisAt_h
#define DSElemBasisAt_h

class DS_pfunc;

// Blocks of basis values that levels derivative levels give on a domain of domain_dim: a curve has one per
// level, a surface 1, 3, 6 or 10 (P; u, v; uu, uv, vv; ...).
int DS_elem_basis_partials(int domain_dim, int levels);

// Basis values of elem at npts domain points (coordinate-major, npts per coordinate), levels derivative
// levels, [partial][point][element dof], in the shared scratch arrays of the shapes (valid until their next
// use); null when the element or a point is not valid or the scratch cannot grow.
double* DS_elem_basis_at(DS_pfunc* shape, int elem, int npts, int levels, const double* pts);

#endif
